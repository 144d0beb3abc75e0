// The keys of the chain's files in the window: Ctrl+S opens the dialog that saves the
// picture and Ctrl+P the print dialog wherever the focus stands, except in an open cell
// editor, where they are the editor's own.
#include "chainfiles/svg_print_module.h"
#include "mainwindow/tests/shown_form.h"
#include "testing/grid_harness.h"
#include "testing/modal_steps.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace wimpel;

class ChainFileKeysTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keysOpenTheDialogs_data();
    void keysOpenTheDialogs();

private:
    QTemporaryDir home;
    std::unique_ptr<TForm1> form;
};

// The dialogs open in an empty home folder, and the print dialog comes with the module.
void ChainFileKeysTest::initTestCase()
{
    QVERIFY(home.isValid());
    qputenv("HOME", home.path().toLocal8Bit());
    setSvgPrintModuleFile(WIMPEL_SVG_PRINT_MODULE);
}

// Solved, so that there is a chain to save and print.
void ChainFileKeysTest::init()
{
    QVERIFY(showNewForm(form));
    QTest::mouseClick(form->Button1, Qt::LeftButton);
}

void ChainFileKeysTest::cleanup()
{
    form.reset();
}

void ChainFileKeysTest::keysOpenTheDialogs_data()
{
    QTest::addColumn<QString>("focus"); // "editor": the stock table's open cell editor
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("opens");

    QTest::newRow("Ctrl+S in the stock table") << "SG_Wimpelsorten" << int(Qt::Key_S) << true;
    QTest::newRow("Ctrl+S in the count field") << "SpE_Anzahl" << int(Qt::Key_S) << true;
    QTest::newRow("Ctrl+S on Zufall") << "Button2" << int(Qt::Key_S) << true;
    QTest::newRow("Ctrl+S in a cell editor") << "editor" << int(Qt::Key_S) << false;
    QTest::newRow("Ctrl+P in the solution table") << "SG_Loesung" << int(Qt::Key_P) << true;
    QTest::newRow("Ctrl+P in a cell editor") << "editor" << int(Qt::Key_P) << false;
}

void ChainFileKeysTest::keysOpenTheDialogs()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, opens);

    QVERIFY(focusOn(*form, focus));
    QString opened;
    const auto close = [&opened](QWidget *dialog) {
        opened = dialog->metaObject()->className();
        QTimer::singleShot(0, dialog, &QWidget::close);
    };
    answerDialogs([key] { press(Qt::Key(key), Qt::ControlModifier); }, {{[](QWidget *) { return true; }, close}});
    QCOMPARE(opened, opens ? (key == Qt::Key_S ? "QFileDialog" : "QPrintDialog") : "");
}

QTEST_MAIN(ChainFileKeysTest)
#include "chain_file_keys_test.moc"
