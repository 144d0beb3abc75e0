// "Sorten benennen …" in the window: a name and a colour chosen, kept over a restart and shown
// by the picture and the stock table; a cancel that keeps nothing; a settings folder that
// cannot be written, reported.
#include "actions/window_actions.h"
#include "mainwindow/tests/shown_form.h"
#include "testing/modal_steps.h"
#include "widgets/chain_picture.h"
#include "widgets/current_kind_style.h"
#include "widgets/kind_style_dialog.h"
#include "widgets/kind_tint.h"

#include <QAction>
#include <QClipboard>
#include <QColorDialog>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

using namespace wimpel;

namespace {

const QColor fabricRed(0xD0, 0x10, 0x20);

// The picture's colour inside the first pennant of the kind, where no number or mark is.
QColor pennantColour(TForm1 &form, int kind)
{
    const QList<int> &chain = form.picture->chain();
    const auto index = chain.indexOf(kind);
    if (index < 0)
        return {};
    const QRectF pennant = form.picture->layout().pennants[index];
    const QImage image = form.picture->grab().toImage();
    return image.pixelColor(QPointF(pennant.center().x(), pennant.top() + pennant.height() * 0.62).toPoint());
}

} // namespace

class KindNamesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void nameAndColourOutlastARestart();
    void cancelKeepsNothing();
    void standardRestoresEveryKind();
    void unwritableFolderIsReported();
    void pastedTabOutlastsARestart();

private:
    QString settingsFile() const { return config->filePath("wimpel/sorten.ini"); }
    // Opens the dialog from the stock table's entry and runs the steps on it.
    int nameKinds(const QList<ModalStep> &steps);

    std::unique_ptr<QTemporaryDir> config;
    std::unique_ptr<TForm1> form;
};

void KindNamesTest::init()
{
    config = std::make_unique<QTemporaryDir>();
    QVERIFY(config->isValid());
    qputenv("XDG_CONFIG_HOME", config->path().toLocal8Bit());
    QVERIFY(showNewForm(form));
}

void KindNamesTest::cleanup()
{
    form.reset();
    config.reset();
}

int KindNamesTest::nameKinds(const QList<ModalStep> &steps)
{
    return answerDialogs([this] { form->actions->nameKinds->trigger(); }, steps);
}

void KindNamesTest::nameAndColourOutlastARestart()
{
    QVERIFY(form->actions->stockEntries().contains(form->actions->nameKinds));
    const int taken = nameKinds({onDialog<KindStyleDialog>([](KindStyleDialog *dialog) {
                                     dialog->nameField(3)->setText("rot");
                                     dialog->colourButton(3)->click();
                                 }),
                                 onDialog<QColorDialog>([](QColorDialog *dialog) {
                                     dialog->setCurrentColor(fabricRed);
                                     dialog->accept();
                                 }),
                                 onDialog<KindStyleDialog>([](KindStyleDialog *dialog) { dialog->accept(); })});
    QCOMPARE(taken, 3);
    QCOMPARE(form->kindStyle->style().name(3), "rot");
    QVERIFY(QFileInfo::exists(settingsFile()));

    form.reset();
    QVERIFY(showNewForm(form));
    QCOMPARE(form->kindStyle->style().colour(3), fabricRed);
    form->Button1->click();
    QTRY_VERIFY(!form->picture->chain().isEmpty());
    QCOMPARE(pennantColour(*form, 3), fabricRed);
    QCOMPARE(pennantColour(*form, 2), KindStyle::standard().colour(2));
    // Screen readers hear the name where the picture describes its first kinds.
    QVERIFY2(form->picture->accessibleDescription().startsWith("Wimpelkette, 172 Wimpel: 1, 2, rot, 2, rot, 4,"),
             qPrintable(form->picture->accessibleDescription()));
    const QAbstractItemModel &stock = *form->SG_Wimpelsorten->model();
    QCOMPARE(stock.headerData(2, Qt::Horizontal, Qt::ToolTipRole).toString(), "rot");
    QCOMPARE(stock.headerData(2, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(), readableTint(fabricRed));
    QCOMPARE(stock.headerData(2, Qt::Horizontal).toString(), "3"); // the numbers stay
}

void KindNamesTest::cancelKeepsNothing()
{
    const int taken = nameKinds({onDialog<KindStyleDialog>([](KindStyleDialog *dialog) {
        dialog->nameField(1)->setText("blau");
        dialog->reject();
    })});
    QCOMPARE(taken, 1);
    QVERIFY(form->kindStyle->style() == KindStyle::standard());
    QVERIFY(QDir(config->path()).isEmpty());
}

void KindNamesTest::standardRestoresEveryKind()
{
    KindStyle style = KindStyle::standard();
    for (int kind = 1; kind <= KindCount; ++kind) {
        style.setName(kind, QStringLiteral("Stoff %1").arg(kind));
        style.setColour(kind, Qt::black);
    }
    form->kindStyle->setStyle(style);
    KindStyle shown;
    KindStyle restored;
    nameKinds({onDialog<KindStyleDialog>([&](KindStyleDialog *dialog) {
        shown = dialog->style();
        dialog->standardButton()->click();
        restored = dialog->style();
        dialog->accept();
    })});
    QVERIFY(shown == style);
    QVERIFY(restored == KindStyle::standard());
    QVERIFY(form->kindStyle->style() == KindStyle::standard());
}

// The box names the file and the system's reason; the names hold until the program ends.
void KindNamesTest::unwritableFolderIsReported()
{
    const QString aFile = config->filePath("a file");
    QFile file(aFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    qputenv("XDG_CONFIG_HOME", aFile.toLocal8Bit());
    QString said;
    const int taken = nameKinds({onDialog<KindStyleDialog>([](KindStyleDialog *dialog) {
                                     dialog->nameField(5)->setText("Himmel");
                                     dialog->accept();
                                 }),
                                 onDialog<QMessageBox>([&said](QMessageBox *box) {
                                     said = box->text();
                                     box->accept();
                                 })});
    QCOMPARE(taken, 2);
    QVERIFY2(said.contains(aFile + "/wimpel/sorten.ini") && said.contains("Not a directory"), qPrintable(said));
    QCOMPARE(form->kindStyle->style().name(5), "Himmel");
}

// A name pasted from a table holds a tab, which the line edit keeps: the file must still be
// one that the next start reads.
void KindNamesTest::pastedTabOutlastsARestart()
{
    QGuiApplication::clipboard()->setText("Stoff\trot");
    const int taken = nameKinds({onDialog<KindStyleDialog>([](KindStyleDialog *dialog) {
        dialog->nameField(3)->clear();
        dialog->nameField(3)->paste();
        dialog->accept();
    })});
    QCOMPARE(taken, 1);
    form.reset();
    QVERIFY(showNewForm(form));
    QCOMPARE(form->kindStyle->style().name(3), "Stoff rot");
}

QTEST_MAIN(KindNamesTest)
#include "kind_names_test.moc"
