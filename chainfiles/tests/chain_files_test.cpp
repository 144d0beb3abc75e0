// The chain kept in files and on paper: PNG and SVG documents and text files as written and read back,
// writes that fail and leave nothing, the question before a file is replaced, the dialogs
// starting in the home folder and a PDF of one landscape page. The keys that open the
// dialogs in the window are the main window's tests.
#include "arrangement/chain_outcome.h"
#include "chainfiles/chain_files.h"
#include "chainfiles/svg_print_module.h"
#include "testing/answer_box.h"
#include "testing/modal_steps.h"
#include "testing/screen_pixels.h"
#include "testing/start_up_stock.h"
#include "testing/tool_output.h"
#include "widgets/chain_picture.h"
#include "widgets/string_grid.h"
#include "widgets/table_shapes.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <unistd.h>

using namespace wimpel;

Q_DECLARE_METATYPE(wimpel::ImageFormat)
Q_DECLARE_METATYPE(wimpel::Ground)

namespace {

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeContent(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The picture as the window paints it, at the given scale, on the window's background.
QImage paintedAt(ChainPicture &picture, int scale)
{
    QImage image(picture.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    picture.render(&image);
    return image.convertToFormat(QImage::Format_RGB32);
}

// The share of pixels whose channels differ by more than a tenth: renderers differ in
// antialiasing at the edges, not in what they fill.
double differingShare(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 1;
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            const int most =
                std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
            differing += most > 25 ? 1 : 0;
        }
    return double(differing) / (double(left.width()) * left.height());
}

// The pixels within a tenth in each channel of colour.
qint64 pixelsLike(const QImage &image, const QColor &colour)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    qint64 like = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb p = rgb.pixel(x, y);
            like += std::abs(qRed(p) - colour.red()) <= 25 && std::abs(qGreen(p) - colour.green()) <= 25
                    && std::abs(qBlue(p) - colour.blue()) <= 25
                ? 1
                : 0;
        }
    return like;
}

// The pixels of the outermost rows and columns that are not the ground: what a drawing cut
// off at the edge leaves there.
int pixelsOnEdge(const QImage &image, QRgb ground)
{
    int drawn = 0;
    for (int x = 0; x < image.width(); ++x)
        drawn += (image.pixel(x, 0) != ground) + (image.pixel(x, image.height() - 1) != ground);
    for (int y = 0; y < image.height(); ++y)
        drawn += (image.pixel(0, y) != ground) + (image.pixel(image.width() - 1, y) != ground);
    return drawn;
}

// While it lives, no file of the process may grow beyond `bytes`.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limit = previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &previous); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit previous{};
};

enum class Kept { Png, Svg, Text, Pdf };

// What HOME holds, and the folder in which the dialogs start.
enum class Home { Usable, Unset, Missing, AFile, RootFolder };
enum class Start { AtHome, InCurrentFolder, InTmp };
enum class Dialog { Image, Text, Print };

// What the window keeps of a solved chain: the outcome that records it, and the solution
// table and the picture, shaped and placed as the window has them, in a window of their own.
struct SolvedChain {
    QWidget window;
    TStringGrid *solution = new TStringGrid(&window);
    ChainPicture *picture = new ChainPicture(&window);
    ChainOutcome outcome;

    SolvedChain()
    {
        window.resize(870, 640);
        solution->setGeometry(88, 184, 654, 73);
        shapeAsSolutionTable(*solution);
        solution->setHeaderCopiedWithWholeRow(true);
        picture->setGeometry(88, 270, 654, 290);
    }

    // The chain in the table as "Lösung" writes it, positions above kinds, in the outcome,
    // with the stock of its pennants, and in the picture.
    void show(const std::vector<std::int32_t> &chain)
    {
        QList<int> kinds;
        StockModel stock;
        stock.Anzahl = KindCount;
        KindSequence Folge;
        for (std::size_t position = 0; position < chain.size(); ++position) {
            solution->setCell(static_cast<int>(position), 0, std::to_string(position + 1));
            solution->setCell(static_cast<int>(position), 1, std::to_string(chain[position]));
            kinds << chain[position];
            ++stock.Bestand[chain[position]];
            Folge[static_cast<int>(position) + 1] = chain[position];
        }
        solution->setColCount(static_cast<std::int32_t>(chain.size()));
        outcome.recordChain(stock, Folge, static_cast<std::int32_t>(chain.size()));
        picture->setChain(kinds);
    }
};

} // namespace

Q_DECLARE_METATYPE(Kept)
Q_DECLARE_METATYPE(Home)
Q_DECLARE_METATYPE(Start)
Q_DECLARE_METATYPE(Dialog)

class ChainFilesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pngIsADocument_data();
    void pngIsADocument();
    void svgIsADocumentThatRendersAlikeInQtAndLibrsvg();
    void textFileHoldsTheTwoRows();
    void staleChainIsKeptUnfaded();
    void imageTakesTheChosenType_data();
    void imageTakesTheChosenType();
    void failedWriteLeavesNothing_data();
    void failedWriteLeavesNothing();
    void existingFileIsReplacedOnlyWhenAllowed_data();
    void existingFileIsReplacedOnlyWhenAllowed();
    void dialogsStartInTheStartFolder_data();
    void dialogsStartInTheStartFolder();
    void namesTooLongAreRefusedWithABox_data();
    void namesTooLongAreRefusedWithABox();
    void printsOneLandscapePage();
    void printThroughTheDialog();
    void printToAFullDiskThroughTheDialog();
    void failedPrintIsReported();

private:
    QString inFolder(const QString &name) const { return folder->filePath(name); }
    void solveSmallStock();

    QTemporaryDir home;
    QString startedIn; // the current folder at start
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<SolvedChain> solved;
};

void ChainFilesTest::initTestCase()
{
    QVERIFY(home.isValid());
    qputenv("HOME", home.path().toLocal8Bit());
    startedIn = QDir::currentPath();
    setSvgPrintModuleFile(WIMPEL_SVG_PRINT_MODULE);
}

void ChainFilesTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    solved = std::make_unique<SolvedChain>();
    solved->show(startUpChain());
    solved->window.show();
    QVERIFY(QTest::qWaitForWindowActive(&solved->window));
}

void ChainFilesTest::cleanup()
{
    qputenv("HOME", home.path().toLocal8Bit());
    QDir::setCurrent(startedIn);
    solved.reset();
    folder.reset();
}

// The least chain of three, two and one pennants.
void ChainFilesTest::solveSmallStock()
{
    solved->show({1, 2, 1, 2, 1, 3});
}

void ChainFilesTest::pngIsADocument_data()
{
    QTest::addColumn<Ground>("ground");
    QTest::addColumn<QRgb>("corner");
    QTest::newRow("transparent") << Ground::Transparent << qRgba(0, 0, 0, 0);
    QTest::newRow("white ground") << Ground::White << qRgb(255, 255, 255);
}

// A document, not a screenshot: at 192 dpi in both axes, on its ground, without the mark of
// the current pennant, everything drawn clear of the edges, the chosen colours on the
// pennants.
void ChainFilesTest::pngIsADocument()
{
    QFETCH(Ground, ground);
    QFETCH(QRgb, corner);

    const QColor markBlue(0, 0, 255);
    QPalette palette = solved->picture->palette();
    palette.setColor(QPalette::Highlight, markBlue);
    solved->picture->setPalette(palette);
    solved->picture->setCurrentPennant(3);
    QVERIFY2(pixelsLike(paintedAt(*solved->picture, 2), markBlue) > 0, "the screen shows no mark");
    KindStyle style = KindStyle::standard();
    const QColor red(0xD0, 0x10, 0x20);
    style.setColour(startUpChain()[0], red);
    solved->picture->setKindStyle(style);

    const QString path = inFolder("chain.png");
    QVERIFY(writeChainImage(&solved->window, *solved->picture, path, ImageFormat::Png, ground));
    const QImage saved = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(saved.size(), solved->picture->documentSize() * 2);
    QCOMPARE(saved.dotsPerMeterX(), 7559);
    QCOMPARE(saved.dotsPerMeterY(), 7559);
    for (const QPoint &at : {QPoint(0, 0), QPoint(saved.width() - 1, 0), QPoint(0, saved.height() - 1),
                             QPoint(saved.width() - 1, saved.height() - 1)})
        QCOMPARE(saved.pixel(at), corner);
    QCOMPARE(pixelsOnEdge(saved, corner), 0);
    QCOMPARE(pixelsLike(saved, markBlue), 0);
    QVERIFY(pixelsLike(saved, red) > 100);
}

void ChainFilesTest::svgIsADocumentThatRendersAlikeInQtAndLibrsvg()
{
    solveSmallStock(); // with numbers, which the renderers must place alike too
    const QString path = inFolder("chain.svg");
    QVERIFY(writeChainImage(&solved->window, *solved->picture, path, ImageFormat::Svg, Ground::Transparent));
    QCOMPARE(QProcess::execute("xmllint", {"--noout", path}), 0);

    const QSize size = solved->picture->documentSize();
    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBox(), QRect(QPoint(0, 0), size));
    QImage byQt(size, QImage::Format_RGB32);
    byQt.fill(Qt::white);
    QPainter painter(&byQt);
    renderer.render(&painter);
    painter.end();
    QImage drawn(size, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    painter.begin(&drawn);
    solved->picture->drawDocument(painter, Ground::Transparent);
    painter.end();
    // The legend's text, hinted at its pixel size when drawn, is the SVG's at a size in
    // points: its edges differ, a fiftieth of this small document.
    QVERIFY2(differingShare(byQt, drawn) < 0.03, "Qt's rendering is not the document");

    // Transparent where nothing is drawn, which reaches no edge: the cords are whole.
    const QString byLibrsvgPath = inFolder("librsvg.png");
    toolOutput("rsvg-convert",
               {"-w", QString::number(size.width()), "-h", QString::number(size.height()), "-o", byLibrsvgPath, path});
    const QImage byLibrsvg = QImage(byLibrsvgPath).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!byLibrsvg.isNull(), "rsvg-convert (librsvg2-bin) gave no image");
    QCOMPARE(pixelsOnEdge(byLibrsvg, qRgba(0, 0, 0, 0)), 0);
    QImage onWhite(size, QImage::Format_RGB32);
    onWhite.fill(Qt::white);
    painter.begin(&onWhite);
    painter.drawImage(0, 0, byLibrsvg);
    painter.end();
    const double share = differingShare(byQt, onWhite);
    QVERIFY2(share < 0.01, qPrintable(QStringLiteral("%1 of the pixels differ").arg(share)));
}

void ChainFilesTest::textFileHoldsTheTwoRows()
{
    solveSmallStock();
    const QString path = inFolder("chain.txt");
    QVERIFY(writeChainText(&solved->window, solved->outcome, path));
    QCOMPARE(contentOf(path), QByteArray("1\t2\t3\t4\t5\t6\n1\t2\t1\t2\t1\t3\n"));
}

// A chain of the previous stock is still a real chain: the files hold it as it was drawn
// while it was the answer, without the faded look or the tag, and with its own name.
void ChainFilesTest::staleChainIsKeptUnfaded()
{
    solveSmallStock();
    const QString current = inFolder("current.png");
    QVERIFY(writeChainImage(&solved->window, *solved->picture, current, ImageFormat::Png, Ground::Transparent));
    QImage shown = paintedAt(*solved->picture, 2);
    solved->picture->setFaded(true);
    QVERIFY(paintedAt(*solved->picture, 2) != shown);

    const QString png = inFolder("chain.png");
    QVERIFY(writeChainImage(&solved->window, *solved->picture, png, ImageFormat::Png, Ground::Transparent));
    QCOMPARE(QImage(png), QImage(current));
    const QString svg = inFolder("chain.svg");
    QVERIFY(writeChainImage(&solved->window, *solved->picture, svg, ImageFormat::Svg, Ground::Transparent));
    QVERIFY(contentOf(svg).contains("<title>Wimpelkette, 6 Wimpel</title>"));
    QVERIFY(!contentOf(svg).contains("letzte Kette"));
    const QString text = inFolder("chain.txt");
    QVERIFY(writeChainText(&solved->window, solved->outcome, text));
    QCOMPARE(contentOf(text), QByteArray("1\t2\t3\t4\t5\t6\n1\t2\t1\t2\t1\t3\n"));
}

void ChainFilesTest::imageTakesTheChosenType_data()
{
    QTest::addColumn<QStringList>("chosen"); // the file types chosen in turn, by their text
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<Kept>("format");
    QTest::addColumn<QRgb>("corner"); // the ground

    const QString png = QStringLiteral("PNG-Bild (*.png)");
    const QString whitePng = QStringLiteral("PNG, weißer Grund (*.png)");
    const QString svg = QStringLiteral("SVG-Bild (*.svg)");
    const QString whiteSvg = QStringLiteral("SVG, weißer Grund (*.svg)");
    const QRgb transparent = qRgba(0, 0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    QTest::newRow("SVG, a name without an ending") << QStringList{svg} << "Kette"
                                                   << "Kette.svg" << Kept::Svg << transparent;
    QTest::newRow("PNG, a name without an ending") << QStringList{png} << "Kette"
                                                   << "Kette.png" << Kept::Png << transparent;
    QTest::newRow("SVG, then PNG again") << QStringList{svg, png} << "Kette"
                                         << "Kette.png" << Kept::Png << transparent;
    QTest::newRow("PNG on white") << QStringList{whitePng} << "Kette"
                                  << "Kette.png" << Kept::Png << white;
    QTest::newRow("SVG on white") << QStringList{whiteSvg} << "Kette"
                                  << "Kette.svg" << Kept::Svg << white;
    QTest::newRow("SVG on white, then PNG") << QStringList{whiteSvg, png} << "Kette"
                                            << "Kette.png" << Kept::Png << transparent;
}

// In "Bild speichern …" a name typed without an ending takes the chosen type's, and the file
// is of that type on its ground; a PNG says 192 dots per inch in both directions, so that
// printed it keeps its size on screen, and its edges are as soft as the window draws them.
void ChainFilesTest::imageTakesTheChosenType()
{
    QFETCH(QStringList, chosen);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QFETCH(Kept, format);
    QFETCH(QRgb, corner);

    const auto choose = [&](QFileDialog *dialog) {
        auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        for (const QString &type : chosen) {
            const int wanted = types->findText(type);
            QVERIFY2(wanted >= 0, qPrintable(type));
            // As the keys choose it: each step is the user's choice, which the dialog hears.
            for (int step = 0; step < types->count() && types->currentIndex() != wanted; ++step)
                QTest::keyClick(types, types->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
            QCOMPARE(types->currentIndex(), wanted);
        }
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(inFolder(typed));
        static_cast<QDialog *>(dialog)->accept();
    };
    QCOMPARE(
        answerDialogs([this] { saveChainImage(&solved->window, *solved->picture); }, {onDialog<QFileDialog>(choose)}),
        1);
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{saved});
    const QByteArray content = contentOf(inFolder(saved));
    if (format == Kept::Svg) {
        QVERIFY2(content.contains("<svg"), content.left(8).toHex().constData());
        QSvgRenderer renderer(content);
        QVERIFY(renderer.isValid());
        QImage image(renderer.viewBox().size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        QCOMPARE(image.pixel(0, 0), corner);
        return;
    }
    QVERIFY(content.startsWith("\x89PNG\r\n"));
    const QImage image = QImage::fromData(content, "PNG").convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.dotsPerMeterX(), 7559);
    QCOMPARE(image.dotsPerMeterY(), 7559);
    QCOMPARE(image.pixel(0, 0), corner);
    const QRectF first = solved->picture->documentPennant(0);
    const QRect slant(first.topLeft().toPoint() * 2, QSize(qRound(first.width() / 2), qRound(first.height())));
    QVERIFY2(coloursIn(image, slant) > 6, qPrintable(QString::number(coloursIn(image, slant))));
}

void ChainFilesTest::failedWriteLeavesNothing_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<Kept>("kept");
    QTest::addColumn<QString>("reason"); // the system's words for it

    QTest::newRow("through a regular file, PNG") << "through a file" << Kept::Png << "Not a directory";
    QTest::newRow("folder gone, SVG") << "folder gone" << Kept::Svg << "No such file or directory";
    QTest::newRow("disk full, PNG") << "disk full" << Kept::Png << "File too large";
    QTest::newRow("disk full, SVG") << "disk full" << Kept::Svg << "File too large";
    QTest::newRow("disk full, text") << "disk full" << Kept::Text << "File too large";
    QTest::newRow("disk full, PDF") << "disk full" << Kept::Pdf << "File too large";
    QTest::newRow("no permission, text") << "no permission" << Kept::Text << "Permission denied";
}

// The write fails, the user is told where and why, the window runs on, and neither the file
// nor any part of it is left in the folder.
void ChainFilesTest::failedWriteLeavesNothing()
{
    QFETCH(QString, where);
    QFETCH(Kept, kept);
    QFETCH(QString, reason);

    QString path = inFolder("chain.out");
    if (where == "through a file") {
        writeContent(inFolder("file"), "a file, no folder");
        path = inFolder("file/chain.out");
    } else if (where == "folder gone") {
        QVERIFY(QDir(folder->path()).mkdir("gone"));
        path = inFolder("gone/chain.out");
        QVERIFY(QDir(folder->path()).rmdir("gone"));
    } else if (where == "no permission") {
        if (geteuid() == 0)
            QSKIP("root writes into any folder");
        QVERIFY(QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::ExeOwner));
    }
    const QStringList before = QDir(folder->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);

    bool written = true;
    const SeenBox box = answerBox([&] {
        const std::unique_ptr<FileSizeLimit> limit(where == "disk full" ? new FileSizeLimit(64) : nullptr);
        if (kept == Kept::Text)
            written = writeChainText(&solved->window, solved->outcome, path);
        else if (kept == Kept::Pdf)
            written = printChainToPdf(&solved->window, *solved->picture, path);
        else
            written = writeChainImage(&solved->window, *solved->picture, path,
                                      kept == Kept::Png ? ImageFormat::Png : ImageFormat::Svg, Ground::Transparent);
    });
    QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!written);
    QVERIFY(box.shown);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QVERIFY2(box.text.contains(path) && box.text.contains(reason), qPrintable(box.text));
    QCOMPARE(QDir(folder->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), before);
    QVERIFY(solved->window.isVisible());
}

void ChainFilesTest::existingFileIsReplacedOnlyWhenAllowed_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("refused") << QMessageBox::No;
    QTest::newRow("allowed") << QMessageBox::Yes;
}

void ChainFilesTest::existingFileIsReplacedOnlyWhenAllowed()
{
    QFETCH(QMessageBox::StandardButton, answer);

    const QString path = home.filePath("existing.png");
    writeContent(path, "kept");
    bool asked = false;
    QList<ModalStep> steps{onDialog<QFileDialog>([](QFileDialog *dialog) {
                               // Typed, as selectFile() leaves a focused name field alone.
                               dialog->findChild<QLineEdit *>("fileNameEdit")->setText("existing.png");
                               static_cast<QDialog *>(dialog)->accept(); // asks first
                           }),
                           onDialog<QMessageBox>([&asked, answer](QMessageBox *box) {
                               asked = box->text().contains("existing.png");
                               box->button(answer)->click();
                           })};
    // A refusal leaves the file dialog open, and the user cancels it. After a yes the file
    // dialog is gone; it may still stand in front for a moment while the box's loop ends, so
    // no step may wait for it there.
    if (answer == QMessageBox::No)
        steps << onDialog<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
    const int taken = answerDialogs([this] { saveChainImage(&solved->window, *solved->picture); }, steps);
    QVERIFY(asked);
    if (answer == QMessageBox::No) {
        QCOMPARE(taken, 3);
        QCOMPARE(contentOf(path), QByteArray("kept"));
    } else {
        QCOMPARE(taken, 2);
        QCOMPARE(QImage(path).size(), solved->picture->documentSize() * 2);
    }
    QFile::remove(path);
}

void ChainFilesTest::dialogsStartInTheStartFolder_data()
{
    QTest::addColumn<Dialog>("dialog");
    QTest::addColumn<Home>("homeIs");
    QTest::addColumn<bool>("inRootFolder"); // the current folder is / (else a writable one)
    QTest::addColumn<Start>("start");

    QTest::newRow("Bild speichern, home") << Dialog::Image << Home::Usable << false << Start::AtHome;
    QTest::newRow("Als Text speichern, home") << Dialog::Text << Home::Usable << false << Start::AtHome;
    QTest::newRow("Drucken, home") << Dialog::Print << Home::Usable << false << Start::AtHome;
    QTest::newRow("Bild speichern, HOME unset") << Dialog::Image << Home::Unset << false << Start::InCurrentFolder;
    QTest::newRow("Drucken, HOME unset") << Dialog::Print << Home::Unset << false << Start::InCurrentFolder;
    QTest::newRow("Bild speichern, HOME missing") << Dialog::Image << Home::Missing << false << Start::InCurrentFolder;
    QTest::newRow("Drucken, HOME missing") << Dialog::Print << Home::Missing << false << Start::InCurrentFolder;
    QTest::newRow("Als Text speichern, HOME a file") << Dialog::Text << Home::AFile << false << Start::InCurrentFolder;
    QTest::newRow("Bild speichern, HOME /") << Dialog::Image << Home::RootFolder << false << Start::InCurrentFolder;
    QTest::newRow("Bild speichern, HOME unset, in /") << Dialog::Image << Home::Unset << true << Start::InTmp;
    QTest::newRow("Drucken, HOME unset, in /") << Dialog::Print << Home::Unset << true << Start::InTmp;
}

// The dialog starts in the home folder, or without a usable one where a file can be saved but
// never in /; a dialog left in another folder leaves no trace: the next one starts there again.
void ChainFilesTest::dialogsStartInTheStartFolder()
{
    QFETCH(Dialog, dialog);
    QFETCH(Home, homeIs);
    QFETCH(bool, inRootFolder);
    QFETCH(Start, start);

    const QString aFile = inFolder("a file");
    writeContent(aFile, "no folder");
    const QMap<Home, QString> homes{
        {Home::Usable, home.path()}, {Home::Missing, "/nonexistent"}, {Home::AFile, aFile}, {Home::RootFolder, "/"}};
    if (homeIs == Home::Unset)
        qunsetenv("HOME");
    else
        qputenv("HOME", homes[homeIs].toLocal8Bit());
    QVERIFY(QDir::setCurrent(inRootFolder ? "/" : folder->path()));

    QStringList started;
    const auto open = [&] {
        if (dialog == Dialog::Image)
            saveChainImage(&solved->window, *solved->picture);
        else if (dialog == Dialog::Text)
            saveChainText(&solved->window, solved->outcome);
        else
            printChain(&solved->window, *solved->picture);
    };
    const ModalStep elsewhere = onDialog<QFileDialog>([&](QFileDialog *opened) {
        started << opened->directory().absolutePath();
        opened->setDirectory(QDir::rootPath());
        opened->reject();
    });
    const ModalStep suggested = onDialog<QPrintDialog>([&](QPrintDialog *opened) {
        // Printing to a file is the only choice without a printer: its name is the field's.
        started << QFileInfo(opened->findChild<QLineEdit *>("filename")->text()).absolutePath();
        opened->reject();
    });
    const ModalStep step = dialog == Dialog::Print ? suggested : elsewhere;
    QCOMPARE(answerDialogs(open, {step}), 1);
    QCOMPARE(answerDialogs(open, {step}), 1);
    const QString expected = start == Start::AtHome ? home.path() : start == Start::InTmp ? "/tmp" : folder->path();
    QCOMPARE(started, QStringList({QDir(expected).absolutePath(), QDir(expected).absolutePath()}));
}

void ChainFilesTest::namesTooLongAreRefusedWithABox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("says");

    QTest::newRow("name of 256 bytes") << QString(256, u'a') << "Dateiname ist 260 Bytes lang";
    QString deep = home.path();
    while (deep.size() < 4200)
        deep += u'/' + QString(200, u'd');
    QTest::newRow("path past PATH_MAX") << deep + "/Kette.png"
                                        << "Pfad ist";
}

// Qt's own dialog would do nothing at all; the box says what the system refuses, and the
// dialog stays open for another name.
void ChainFilesTest::namesTooLongAreRefusedWithABox()
{
    QFETCH(QString, typed);
    QFETCH(QString, says);

    QString shown;
    const int taken = answerDialogs([this] { saveChainImage(&solved->window, *solved->picture); },
                                    {onDialog<QFileDialog>([&typed](QFileDialog *dialog) {
                                         dialog->findChild<QLineEdit *>("fileNameEdit")->setText(typed);
                                         static_cast<QDialog *>(dialog)->accept();
                                     }),
                                     onDialog<QMessageBox>([&shown](QMessageBox *box) {
                                         shown = box->text();
                                         box->accept();
                                     }),
                                     onDialog<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); })});
    QCOMPARE(taken, 3);
    QVERIFY2(shown.contains(says), qPrintable(shown));
    QCOMPARE(QDir(home.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void ChainFilesTest::printsOneLandscapePage()
{
    const QString path = inFolder("chain.pdf");
    QVERIFY(printChainToPdf(&solved->window, *solved->picture, path));
    const QString info = QString::fromUtf8(toolOutput("pdfinfo", {path}));
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
    const QRegularExpressionMatch size = QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+)").match(info);
    QVERIFY(size.hasMatch());
    QVERIFY(size.captured(1).toDouble() > size.captured(2).toDouble());
}

// Without a printer, the dialog prints to a PDF file in the home folder, in landscape.
void ChainFilesTest::printThroughTheDialog()
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("a printer is installed: this test would print on it");
    const QString path = home.filePath("Wimpelkette.pdf");
    bool landscape = false;
    const int taken = answerDialogs([this] { printChain(&solved->window, *solved->picture); },
                                    {onDialog<QPrintDialog>([&landscape](QPrintDialog *dialog) {
                                        landscape =
                                            dialog->printer()->pageLayout().orientation() == QPageLayout::Landscape;
                                        dialog->accept();
                                    })});
    QCOMPARE(taken, 1);
    QVERIFY(landscape);
    QVERIFY2(QString::fromUtf8(toolOutput("pdfinfo", {path})).contains(QRegularExpression("Pages:\\s+1\\n")),
             qPrintable(path));
    QFile::remove(path);
}

// The PDF of the print dialog's "print to file" is written as every other file: on a full
// disk, the box names the file and the system's reason, and no part of the file is left.
void ChainFilesTest::printToAFullDiskThroughTheDialog()
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("a printer is installed: this test would print on it");
    QString shown;
    const int taken = answerDialogs(
        [this] {
            const FileSizeLimit limit(1024);
            printChain(&solved->window, *solved->picture);
        },
        {onDialog<QPrintDialog>([](QPrintDialog *dialog) { dialog->accept(); }),
         onDialog<QMessageBox>([&shown](QMessageBox *box) {
             shown = box->text();
             box->accept();
         })});
    QCOMPARE(taken, 2);
    const QString path = home.filePath("Wimpelkette.pdf");
    QVERIFY2(shown.contains(path) && shown.contains("File too large"), qPrintable(shown));
    QCOMPARE(QDir(home.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void ChainFilesTest::failedPrintIsReported()
{
    const QString path = inFolder("gone/chain.pdf");
    bool printed = true;
    const SeenBox box = answerBox([&] { printed = printChainToPdf(&solved->window, *solved->picture, path); });
    QVERIFY(!printed);
    QVERIFY2(box.shown && box.text.contains(path), qPrintable(box.text));
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(ChainFilesTest)
#include "chain_files_test.moc"
