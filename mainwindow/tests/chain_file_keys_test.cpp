// The keys of the chain's files in the window: Ctrl+S opens the dialog that saves the
// picture and Ctrl+P the print dialog wherever the focus stands, except in an open cell
// editor, where they are the editor's own; and the dialogs speak German.
#include "chainfiles/svg_print_module.h"
#include "mainwindow/tests/shown_form.h"
#include "testing/grid_harness.h"
#include "testing/modal_steps.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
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
    void dialogsSpeakGerman();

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

// Qt's own texts in the save dialog and the question before a file is replaced are German,
// whatever the language the system names (the suite runs this also with LANG=C and
// LANG=en_US.UTF-8).
void ChainFileKeysTest::dialogsSpeakGerman()
{
    const QString path = home.filePath("existing.png");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("kept") == 4);
    file.close();
    const auto shown = [](const QAbstractButton *button) { return button ? button->text().remove(u'&') : QString(); };
    QStringList fileButtons;
    QStringList question;
    const QList<ModalStep> steps{onDialog<QFileDialog>([&](QFileDialog *dialog) {
                                     const auto *buttons = dialog->findChild<QDialogButtonBox *>();
                                     fileButtons << shown(buttons->button(QDialogButtonBox::Save))
                                                 << shown(buttons->button(QDialogButtonBox::Cancel));
                                     dialog->findChild<QLineEdit *>("fileNameEdit")->setText("existing.png");
                                     static_cast<QDialog *>(dialog)->accept();
                                 }),
                                 onDialog<QMessageBox>([&](QMessageBox *box) {
                                     question << box->text() << shown(box->button(QMessageBox::Yes))
                                              << shown(box->button(QMessageBox::No));
                                     box->button(QMessageBox::No)->click();
                                 }),
                                 onDialog<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); })};
    QCOMPARE(answerDialogs([] { press(Qt::Key_S, Qt::ControlModifier); }, steps), 3);
    QCOMPARE(fileButtons, (QStringList{"Speichern", "Abbrechen"}));
    QCOMPARE(question.size(), 3);
    QVERIFY2(question[0].contains("existiert bereits"), qPrintable(question[0]));
    QCOMPARE(question.mid(1), (QStringList{"Ja", "Nein"}));
    QFile::remove(path);
}

QTEST_MAIN(ChainFileKeysTest)
#include "chain_file_keys_test.moc"
