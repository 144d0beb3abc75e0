// The bunting template as printed to PDF and read back with poppler's tools: its page
// count, the 10 cm test square and a 20 cm pennant at their real size, and the dialog's
// choices, from its defaults through the print dialog into the pages.
#include "arrangement/chain_outcome.h"
#include "chainfiles/plan_page.h"
#include "chainfiles/svg_print_module.h"
#include "chainfiles/template_dialog.h"
#include "chainfiles/template_print.h"
#include "testing/modal_steps.h"
#include "testing/start_up_stock.h"
#include "testing/tool_output.h"
#include "widgets/kind_style.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace wimpel;

namespace {

int pageCount(const QString &pdf)
{
    const QRegularExpressionMatch pages =
        QRegularExpression("Pages:\\s+(\\d+)\\n").match(QString::fromUtf8(toolOutput("pdfinfo", {pdf})));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// Page `page` (from 1) rendered at 72 dots per inch: one pixel a point.
QImage pageAt72(const QString &pdf, int page, const QString &folder)
{
    const QString stem = QDir(folder).filePath(QStringLiteral("page%1").arg(page));
    toolOutput(
        "pdftoppm",
        {"-r", "72", "-f", QString::number(page), "-l", QString::number(page), "-png", "-singlefile", pdf, stem});
    return QImage(stem + ".png").convertToFormat(QImage::Format_RGB32);
}

// The longest unbroken runs of pixels that match, across and down: a filled shape's inner
// width and height, where antialiased edges elsewhere on the page hold its colour only in
// stray pixels.
QSize longestRuns(const QImage &image, const std::function<bool(QColor)> &match)
{
    const auto matches = [&](int x, int y) { return match(image.pixelColor(x, y)); };
    QSize longest;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0, run = 0; x < image.width(); ++x) {
            run = matches(x, y) ? run + 1 : 0;
            longest.setWidth(std::max(longest.width(), run));
        }
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0, run = 0; y < image.height(); ++y) {
            run = matches(x, y) ? run + 1 : 0;
            longest.setHeight(std::max(longest.height(), run));
        }
    return longest;
}

// The colour, give or take a renderer's rounding.
std::function<bool(QColor)> near(const QColor &colour)
{
    return [colour](QColor seen) {
        return std::abs(seen.red() - colour.red()) <= 2 && std::abs(seen.green() - colour.green()) <= 2
            && std::abs(seen.blue() - colour.blue()) <= 2;
    };
}

// Black, or covered by it for more than a fifth: a line thinner than a pixel stays dark
// along its length, and its antialiased ends do not count.
bool dark(QColor seen)
{
    return std::max({seen.red(), seen.green(), seen.blue()}) < 200;
}

struct Word {
    QString text;
    QRectF box; // points
};

// The words of page `page` where pdftotext finds them.
QList<Word> wordsOf(const QString &pdf, int page)
{
    const QString html = QString::fromUtf8(
        toolOutput("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-bbox", pdf, "-"}));
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QList<Word> words;
    for (const QRegularExpressionMatch &match : word.globalMatch(html)) {
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        words.append({match.captured(5), QRectF(topLeft, bottomRight)});
    }
    return words;
}

const PageSetup a4{QPageLayout::Portrait, QPageSize(QPageSize::A4), QMarginsF(5, 5, 5, 5)};

// The outcome of a press of "Lösung" that found `chain`.
ChainOutcome outcomeOf(const std::vector<std::int32_t> &chain)
{
    StockModel stock;
    stock.Anzahl = KindCount;
    KindSequence Folge;
    for (std::size_t position = 0; position < chain.size(); ++position) {
        ++stock.Bestand[chain[position]];
        Folge[static_cast<int>(position) + 1] = chain[position];
    }
    ChainOutcome outcome;
    outcome.recordChain(stock, Folge, static_cast<std::int32_t>(chain.size()));
    return outcome;
}

} // namespace

class TemplatePrintTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void pagesAtRealSize_data();
    void pagesAtRealSize();
    void smallPaperFlowsThePlanOntoTwoPages();
    void longNamesKeepToTheirPlaces();
    void labelsStandOutOnDarkFabric();
    void namesAreTextsNotPatterns();
    void dialogStartsWithTheDefaults();
    void dialogsChoicesReachThePages();

private:
    QTemporaryDir home;
    QTemporaryDir folder;
    QWidget window;
};

void TemplatePrintTest::initTestCase()
{
    QVERIFY(home.isValid() && folder.isValid());
    qputenv("HOME", home.path().toLocal8Bit());
    setSvgPrintModuleFile(WIMPEL_SVG_PRINT_MODULE);
}

void TemplatePrintTest::pagesAtRealSize_data()
{
    QTest::addColumn<PennantsPerPage>("perPage");
    QTest::addColumn<int>("pages");
    // 20 × 25 cm fill the width of upright A4 within its margins: one pennant a page either way.
    QTest::newRow("one a page") << PennantsPerPage::One << 1 + 172;
    QTest::newRow("as many as fit") << PennantsPerPage::AsManyAsFit << 1 + 172;
}

// The start stock's chain of 172 pennants at the default 20 × 25 cm on A4.
void TemplatePrintTest::pagesAtRealSize()
{
    QFETCH(PennantsPerPage, perPage);
    QFETCH(int, pages);
    TemplateChoice choice;
    choice.perPage = perPage;
    const KindStyle style = KindStyle::standard();
    const QString pdf = folder.filePath("template.pdf");
    QVERIFY(printTemplateToPdf(&window, startUpChain(), choice, style, a4, pdf));
    QCOMPARE(pageCount(pdf), pages);

    // 10 cm are 283.5 points, 20 cm 566.9: the square's inside, which its outline narrows by
    // less than a point, and the outline along the pennant's top edge, its longest dark line,
    // which reaches half the outline's width beyond and, at whole pixels, one more.
    const QSize square = longestRuns(pageAt72(pdf, 1, folder.path()), near(QColor(testSquareFill)));
    qInfo("test square: %d x %d pt", square.width(), square.height());
    QVERIFY2(std::abs(square.width() - 283) <= 2 && std::abs(square.height() - 283) <= 2,
             qPrintable(QStringLiteral("%1 x %2").arg(square.width()).arg(square.height())));
    // The legend stands right below the small chain, within a row and a half of its last row:
    // the chain's numbers are the page's small words, a row of them a line.
    QList<double> rows;
    double legendTop = 0;
    for (const Word &word : wordsOf(pdf, 1)) {
        if (word.box.height() < 8 && !rows.contains(word.box.top()))
            rows << word.box.top();
        if (word.text == "Sorte" && legendTop == 0 && !rows.isEmpty())
            legendTop = word.box.top();
    }
    std::sort(rows.begin(), rows.end());
    QVERIFY(rows.size() > 2 && legendTop > rows.last());
    QVERIFY2(legendTop - rows.last() < 1.5 * (rows[1] - rows[0]),
             qPrintable(QStringLiteral("%1 below the last row").arg(legendTop - rows.last())));

    const int pennant = longestRuns(pageAt72(pdf, 2, folder.path()), dark).width();
    qInfo("pennant: %d pt wide", pennant);
    QVERIFY2(std::abs(pennant - 567) <= 2, qPrintable(QString::number(pennant)));
}

// On A5 across the test square finds no room below the chain and the legend: it goes with
// the cutting list onto a second plan page, which the page numbers count.
void TemplatePrintTest::smallPaperFlowsThePlanOntoTwoPages()
{
    TemplateChoice choice;
    choice.width = 100;
    choice.height = 120;
    choice.perPage = PennantsPerPage::AsManyAsFit;
    const PageSetup a5{QPageLayout::Landscape, QPageSize(QPageSize::A5), QMarginsF(5, 5, 5, 5)};
    const QString pdf = folder.filePath("a5.pdf");
    QVERIFY(printTemplateToPdf(&window, startUpChain(), choice, KindStyle::standard(), a5, pdf));
    // Two pennants a page: 2 plan pages and 86 of pennants.
    QCOMPARE(pageCount(pdf), 2 + 86);
    const auto text = [&pdf](int page) {
        return QString::fromUtf8(
            toolOutput("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-layout", pdf, "-"}));
    };
    const QString first = text(1);
    QVERIFY2(first.contains("Schnur") && first.contains("Seite 1 von 88") && !first.contains("Zuschnitt"),
             qPrintable(first));
    const QString second = text(2);
    QVERIFY2(second.contains("Zuschnitt") && second.contains("Prüfquadrat") && second.contains("Seite 2 von 88"),
             qPrintable(second));
    QVERIFY(text(88).contains("Seite 88 von 88"));
}

// Every kind named with the 100 characters the settings allow, on 10 × 12 cm pennants four to
// an upright A4 page: each label stays inside its triangle, and on the plan no word reaches
// past the page or from the cutting list into the test square.
void TemplatePrintTest::longNamesKeepToTheirPlaces()
{
    KindStyle style = KindStyle::standard();
    for (int kind = 1; kind <= KindCount; ++kind)
        style.setName(kind, QStringLiteral("%1 Baumwolle mit Punkten ").arg(kind).repeated(5).left(100));
    TemplateChoice choice;
    choice.width = 100;
    choice.height = 120;
    choice.perPage = PennantsPerPage::AsManyAsFit;
    const QString pdf = folder.filePath("long-names.pdf");
    QVERIFY(printTemplateToPdf(&window, startUpChain(), choice, style, a4, pdf));
    constexpr double point = 72 / 25.4; // points per millimetre
    constexpr double margin = 5;
    const double footer = (margin + 287 - 8) * point;

    const QList<Word> plan = wordsOf(pdf, 1);
    QVERIFY(!plan.isEmpty());
    const auto square = std::find_if(plan.begin(), plan.end(), [](const Word &w) { return w.text == "Prüfquadrat"; });
    QVERIFY(square != plan.end());
    const double squareLeft = (margin + 200 - testSquareSide) * point;
    const double squareTop = square->box.top() - 10 * point;
    for (const Word &word : plan) {
        QVERIFY2(word.box.right() <= (margin + 200) * point + 1, qPrintable(word.text));
        if (word.box.bottom() > squareTop)
            QVERIFY2(word.box.right() <= squareLeft || word.box.left() >= squareLeft, qPrintable(word.text));
    }

    const QList<Word> pennants = wordsOf(pdf, 2);
    QVERIFY(!pennants.isEmpty());
    for (const Word &word : pennants) {
        if (word.box.top() > footer)
            continue;
        const double x = word.box.center().x() / point - margin;
        const double cellLeft = std::floor(x / choice.width) * choice.width;
        const double cellTop = std::floor((word.box.top() / point - margin) / choice.height) * choice.height;
        const double depth = word.box.bottom() / point - margin - cellTop;
        const double half = choice.width / 2 * (1 - depth / choice.height);
        const double centre = margin + cellLeft + choice.width / 2;
        QVERIFY2(word.box.left() >= (centre - half) * point && word.box.right() <= (centre + half) * point,
                 qPrintable(word.text));
    }
}

// On black fabric the label "1 · Sorte k" below the seam line is light, as the picture's
// numbers are: black on black would print nothing to read.
void TemplatePrintTest::labelsStandOutOnDarkFabric()
{
    KindStyle style = KindStyle::standard();
    for (int kind = 1; kind <= KindCount; ++kind)
        style.setColour(kind, Qt::black);
    const QString pdf = folder.filePath("dark.pdf");
    QVERIFY(printTemplateToPdf(&window, startUpChain(), TemplateChoice(), style, a4, pdf));
    const QImage page = pageAt72(pdf, 2, folder.path());
    QVERIFY(!page.isNull());
    // The label's band, 11 to 17 mm below the top edge, 3 cm either side of the middle.
    constexpr double point = 72 / 25.4;
    const QRect band(QPointF(75 * point, 16 * point).toPoint(), QPointF(135 * point, 22 * point).toPoint());
    int light = 0;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            light += page.pixelColor(x, y).lightness() > 128 ? 1 : 0;
    QVERIFY2(light >= 10, qPrintable(QString::number(light)));
}

// A name is the user's text: one that reads like a placeholder stays as typed in the legend,
// the cutting list and on the pennants.
void TemplatePrintTest::namesAreTextsNotPatterns()
{
    KindStyle style = KindStyle::standard();
    style.setName(3, "Tuch %1");
    const QString pdf = folder.filePath("pattern.pdf");
    QVERIFY(printTemplateToPdf(&window, startUpChain(), TemplateChoice(), style, a4, pdf));
    const QString plan = QString::fromUtf8(toolOutput("pdftotext", {"-f", "1", "-l", "1", pdf, "-"}));
    QVERIFY2(plan.contains("Tuch %1: 44") && plan.contains("Tuch %1\n"), qPrintable(plan));
}

void TemplatePrintTest::dialogStartsWithTheDefaults()
{
    TemplateDialog dialog(&window);
    QCOMPARE(dialog.choice(), TemplateChoice());
    // Every control has a name for screen readers and a letter of its own.
    QSet<QChar> letters;
    for (QDoubleSpinBox *field : dialog.findChildren<QDoubleSpinBox *>()) {
        QVERIFY(!field->accessibleName().isEmpty());
        QCOMPARE(field->suffix(), QStringLiteral(" cm"));
    }
    for (QLabel *label : dialog.findChildren<QLabel *>())
        if (label->buddy())
            letters << label->text().at(label->text().indexOf('&') + 1).toLower();
    for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
        if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button))
            letters << button->text().at(button->text().indexOf('&') + 1).toLower();
    QCOMPARE(letters.size(), 4 + 2 + 2);

    // Enter in a field is OK, Escape is Cancel.
    for (const auto &[key, result] :
         {std::pair{Qt::Key_Return, QDialog::Accepted}, {Qt::Key_Escape, QDialog::Rejected}}) {
        TemplateDialog keyed(&window);
        keyed.show();
        QVERIFY(QTest::qWaitForWindowActive(&keyed));
        QTest::keyClick(QApplication::focusWidget(), key);
        QTRY_VERIFY(!keyed.isVisible());
        QCOMPARE(keyed.result(), result);
    }
}

// 40 × 60 cm, as many as fit, through the dialogs: nine parts of each of 6 pennants on A4,
// one a page, after the plan.
void TemplatePrintTest::dialogsChoicesReachThePages()
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("a printer is installed: this test would print on it");
    const ChainOutcome outcome = outcomeOf({1, 2, 1, 2, 1, 3});
    const auto setTo = [](TemplateDialog *dialog, const QString &name, double value) {
        for (QDoubleSpinBox *field : dialog->findChildren<QDoubleSpinBox *>())
            if (field->accessibleName() == name)
                field->setValue(value);
    };
    TemplateChoice chosen;
    QPageSize paper;
    const int taken = answerDialogs([&] { printTemplate(&window, outcome, KindStyle::standard()); },
                                    {onDialog<TemplateDialog>([&](TemplateDialog *dialog) {
                                         setTo(dialog, "Breite des Wimpels", 40);
                                         setTo(dialog, "Höhe des Wimpels", 60);
                                         setTo(dialog, "Schnur an jedem Ende", 75.5);
                                         dialog->findChildren<QRadioButton *>().last()->click();
                                         chosen = dialog->choice();
                                         dialog->accept();
                                     }),
                                     onDialog<QPrintDialog>([&paper](QPrintDialog *dialog) {
                                         dialog->printer()->setPageSize(QPageSize(QPageSize::A4));
                                         paper = dialog->printer()->pageLayout().pageSize();
                                         dialog->accept();
                                     })});
    QCOMPARE(taken, 2);
    QCOMPARE(chosen.width, 400);
    QCOMPARE(chosen.height, 600);
    QCOMPARE(chosen.cordEnd, 755);
    QCOMPARE(chosen.perPage, PennantsPerPage::AsManyAsFit);
    QCOMPARE(pageCount(home.filePath("Wimpelvorlage.pdf")), 1 + 9 * 6);
}

QTEST_MAIN(TemplatePrintTest)
#include "template_print_test.moc"
