// The kind tints: the colour of each kind and its text's contrast, the texts that name a
// kind, which cells of which table the model tints, and that the tints show in both tables
// without hiding the current cell's looks.
#include "testing/colour_measures.h"
#include "testing/grid_harness.h"
#include "widgets/kind_style.h"
#include "widgets/kind_tint.h"
#include "widgets/string_grid.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <climits>

using namespace wimpel;

namespace {

// The style shades header sections with a gradient of a few steps.
bool near(const QColor &a, const QColor &b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

QString describe(const QColor &seen, const QColor &expected)
{
    return QStringLiteral("seen %1, expected %2").arg(seen.name(), expected.name());
}

QColor activeColour(const QWidget &widget, QPalette::ColorRole role)
{
    return widget.palette().color(QPalette::Active, role);
}

QColor tintOf(int kind)
{
    return kindTint(kind).value_or(QColor());
}

// A solution table whose current cell, column 0, holds no kind, with the kinds 1 to 10 in
// columns 1 to 10 and texts that name no kind after them.
const QStringList namelessTexts{"0", "11", "03", " 3", "$A", "", "x"};

std::unique_ptr<Harness> tintedSolutionTable()
{
    auto harness = solutionTable();
    TStringGrid *grid = harness->grid;
    grid->setKindTints(KindTints::CellsByText);
    grid->setCell(0, 1, "x");
    for (int kind = 1; kind <= 10; ++kind)
        grid->setCell(kind, 1, std::to_string(kind));
    for (int i = 0; i < namelessTexts.size(); ++i)
        grid->setCell(11 + i, 1, namelessTexts[i].toStdString());
    return harness;
}

// A pixel of a cell away from its text, which stands at the left.
QPoint cellBackground(const TStringGrid &grid, int col)
{
    const QRect cell = grid.visualRect(grid.model()->index(0, col));
    return {cell.right() - 4, cell.center().y()};
}

} // namespace

class KindTintTest : public QObject {
    Q_OBJECT

private slots:
    void tintOfEachKind_data();
    void tintOfEachKind();
    void tintsAreApart_data();
    void tintsAreApart();
    void textKeepsContrastOnEveryTint_data();
    void textKeepsContrastOnEveryTint();
    void tableTintOfAnyColourKeepsContrast_data();
    void tableTintOfAnyColourKeepsContrast();
    void modelTakesTheStylesColoursAndNames();
    void noTintOutsideTheKinds_data();
    void noTintOutsideTheKinds();
    void textsThatNameAKind_data();
    void textsThatNameAKind();
    void textsThatNameNoKind_data();
    void textsThatNameNoKind();

    void modelTintsOnlyWhereAsked_data();
    void modelTintsOnlyWhereAsked();

    void stockHeaderShowsTints();
    void solutionCellsShowTints();
    void currentCellStandsOutOnEveryTint_data();
    void currentCellStandsOutOnEveryTint();
};

void KindTintTest::tintOfEachKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QColor>("tint");
    // Paul Tol's muted hues two fifths of the way to white, and his pale grey.
    const QStringList expected{"#e0a3ad", "#857ab8", "#ebe0ad", "#70ad85", "#b8e0f5",
                               "#b87a99", "#8fccc2", "#c2c285", "#cc8fc2", "#dddddd"};
    for (int kind = 1; kind <= 10; ++kind)
        QTest::addRow("kind %d", kind) << kind << QColor(expected[kind - 1]);
}

void KindTintTest::tintOfEachKind()
{
    QFETCH(int, kind);
    QFETCH(QColor, tint);
    QVERIFY(kindTint(kind).has_value());
    QCOMPARE(kindTint(kind)->name(), tint.name());
}

void KindTintTest::tintsAreApart_data()
{
    QTest::addColumn<Matrix>("vision");
    QTest::newRow("common vision") << commonVision;
    QTest::newRow("protanopia") << protanopia;
    QTest::newRow("deuteranopia") << deuteranopia;
    QTest::newRow("tritanopia") << tritanopia;
}

// Neighbours in a chain are never of one kind; any two tints must look clearly apart, also
// without one kind of cone (a difference of 8 is over three times the least one seen).
void KindTintTest::tintsAreApart()
{
    QFETCH(Matrix, vision);
    const auto seen = [&vision](int kind) { return seenWith(vision, tintOf(kind)); };
    double least = 1000;
    for (int a = 1; a <= 10; ++a) {
        for (int b = a + 1; b <= 10; ++b) {
            const double apart = difference(seen(a), seen(b));
            least = std::min(least, apart);
            QVERIFY2(apart >= 8, qPrintable(QStringLiteral("kinds %1 and %2: %3").arg(a).arg(b).arg(apart)));
        }
    }
    qInfo("least difference %.1f", least);
}

void KindTintTest::textKeepsContrastOnEveryTint_data()
{
    QTest::addColumn<int>("kind");
    for (int kind = 1; kind <= 10; ++kind)
        QTest::addRow("kind %d", kind) << kind;
}

// WCAG AA asks 4.5:1 for text of normal size; the cells' text is small.
void KindTintTest::textKeepsContrastOnEveryTint()
{
    QFETCH(int, kind);
    const double ratio = contrastRatio(tintOf(kind), tintedTextColor());
    QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
    qInfo("contrast %.2f:1", ratio);
}

void KindTintTest::tableTintOfAnyColourKeepsContrast_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("readable"); // black text keeps 4.5:1 on the colour itself
    for (int kind = 1; kind <= 10; ++kind)
        QTest::addRow("standard kind %d", kind) << KindStyle::standard().colour(kind) << true;
    QTest::newRow("black") << QColor(Qt::black) << false;
    QTest::newRow("white") << QColor(Qt::white) << true;
    QTest::newRow("red") << QColor(Qt::red) << true;
    QTest::newRow("green") << QColor(Qt::green) << true;
    QTest::newRow("blue") << QColor(Qt::blue) << false;
    QTest::newRow("yellow") << QColor(Qt::yellow) << true;
    QTest::newRow("cyan") << QColor(Qt::cyan) << true;
    QTest::newRow("magenta") << QColor(Qt::magenta) << true;
    QTest::newRow("navy") << QColor(0, 0, 0x80) << false;
    QTest::newRow("dark red") << QColor(0x80, 0, 0) << false;
}

// The tables keep black text readable whatever colour the user picks: a readable colour is
// shown as it is, any other mixed with white, its hue kept.
void KindTintTest::tableTintOfAnyColourKeepsContrast()
{
    QFETCH(QColor, colour);
    QFETCH(bool, readable);
    const QColor tint = readableTint(colour);
    const double ratio = contrastRatio(tint, Qt::black);
    QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2").arg(ratio).arg(tint.name())));
    QCOMPARE(tint == colour, readable);
    // Mixing with white keeps the order of the channels.
    QCOMPARE(tint.red() >= tint.green(), colour.red() >= colour.green());
    QCOMPARE(tint.green() >= tint.blue(), colour.green() >= colour.blue());
}

// The colours chosen tint the tables, made readable; the stock table's headers name their
// kinds to the mouse and to screen readers; the views hear of the change.
void KindTintTest::modelTakesTheStylesColoursAndNames()
{
    KindStyle style = KindStyle::standard();
    style.setName(3, "schwarz");
    style.setColour(3, Qt::black);
    for (const KindTints tints : {KindTints::HeaderByColumn, KindTints::CellsByText}) {
        TStringGrid grid;
        grid.setKindTints(tints);
        grid.setColCount(10);
        grid.setCell(2, 1, "3");
        const QAbstractItemModel &model = *grid.model();
        QSignalSpy header(&model, &QAbstractItemModel::headerDataChanged);
        QSignalSpy cells(&model, &QAbstractItemModel::dataChanged);
        QCoreApplication::processEvents();
        header.clear();
        cells.clear();
        grid.setKindStyle(style);
        const bool byHeader = tints == KindTints::HeaderByColumn;
        QCOMPARE(header.size(), byHeader ? 1 : 0);
        QCOMPARE(cells.size(), byHeader ? 0 : 1);
        const QVariant background = byHeader ? model.headerData(2, Qt::Horizontal, Qt::BackgroundRole)
                                             : model.index(0, 2).data(Qt::BackgroundRole);
        QCOMPARE(background.value<QColor>(), readableTint(Qt::black));
        QCOMPARE(model.headerData(2, Qt::Horizontal, Qt::ToolTipRole).toString(), byHeader ? "schwarz" : "");
        QCOMPARE(model.headerData(2, Qt::Horizontal, Qt::AccessibleDescriptionRole).toString(),
                 byHeader ? "schwarz" : "");
        QCOMPARE(model.headerData(3, Qt::Horizontal, Qt::ToolTipRole).toString(), byHeader ? "Sorte 4" : "");
    }
}

void KindTintTest::noTintOutsideTheKinds_data()
{
    QTest::addColumn<int>("kind");
    for (const int kind : {0, -1, 11, 12, 100, INT_MIN, INT_MAX})
        QTest::addRow("%d", kind) << kind;
}

void KindTintTest::noTintOutsideTheKinds()
{
    QFETCH(int, kind);
    QVERIFY(!kindTint(kind).has_value());
}

void KindTintTest::textsThatNameAKind_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    for (int kind = 1; kind <= 10; ++kind)
        QTest::addRow("%d", kind) << QString::number(kind) << kind;
}

void KindTintTest::textsThatNameAKind()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QCOMPARE(namedKind(text), std::optional<int>(kind));
}

void KindTintTest::textsThatNameNoKind_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("0") << "0";
    QTest::newRow("11") << "11";
    QTest::newRow("-1") << "-1";
    QTest::newRow("leading zero") << "03";
    QTest::newRow("leading blank") << " 3";
    QTest::newRow("trailing blank") << "3 ";
    QTest::newRow("plus sign") << "+3";
    QTest::newRow("hexadecimal $") << "$A";
    QTest::newRow("hexadecimal 0x") << "0x3";
    QTest::newRow("line break") << "3\n";
    QTest::newRow("NUL after") << QString(QStringLiteral("3") + QChar(0));
    QTest::newRow("Arabic-Indic digit") << "\u0663";
    QTest::newRow("letter") << "a";
    QTest::newRow("a megabyte of digits") << QString(1 << 20, u'1');
}

void KindTintTest::textsThatNameNoKind()
{
    QFETCH(QString, text);
    QCOMPARE(namedKind(text), std::nullopt);
}

void KindTintTest::modelTintsOnlyWhereAsked_data()
{
    QTest::addColumn<KindTints>("tints");
    QTest::addColumn<bool>("header");
    QTest::addColumn<bool>("cells");
    QTest::newRow("none") << KindTints::None << false << false;
    QTest::newRow("header by column") << KindTints::HeaderByColumn << true << false;
    QTest::newRow("cells by text") << KindTints::CellsByText << false << true;
}

// The header is tinted by its column whatever it holds; a cell by the kind its text names.
void KindTintTest::modelTintsOnlyWhereAsked()
{
    QFETCH(KindTints, tints);
    QFETCH(bool, header);
    QFETCH(bool, cells);
    TStringGrid grid;
    checkModel(grid);
    grid.setKindTints(tints);
    grid.setColCount(12);
    const QStringList rowOne{"3", "10", "1", "0", "11", "03", "", "x", "2", "9", "4", "5"};
    for (int col = 0; col < 12; ++col) {
        grid.setCell(col, 0, "x");
        grid.setCell(col, 1, rowOne[col].toStdString());
    }
    // The kind that each column's header and cell stand for, 0 for none.
    const int headerKinds[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0};
    const int cellKinds[12] = {3, 10, 1, 0, 0, 0, 0, 0, 2, 9, 4, 5};
    const QAbstractItemModel &model = *grid.model();
    for (int col = 0; col < 12; ++col) {
        const QModelIndex index = model.index(0, col);
        const std::optional<QColor> headerTint = header ? kindTint(headerKinds[col]) : std::nullopt;
        const std::optional<QColor> cellTint = cells ? kindTint(cellKinds[col]) : std::nullopt;
        const QVariant headerBackground = model.headerData(col, Qt::Horizontal, Qt::BackgroundRole);
        const QVariant cellBackground = index.data(Qt::BackgroundRole);
        QCOMPARE(headerBackground.isValid(), headerTint.has_value());
        QCOMPARE(cellBackground.isValid(), cellTint.has_value());
        if (headerTint) {
            QCOMPARE(headerBackground.value<QColor>(), *headerTint);
            QCOMPARE(model.headerData(col, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), tintedTextColor());
        }
        if (cellTint) {
            QCOMPARE(cellBackground.value<QColor>(), *cellTint);
            QCOMPARE(index.data(Qt::ForegroundRole).value<QColor>(), tintedTextColor());
        }
        QCOMPARE(model.headerData(col, Qt::Horizontal).toString(), "x");
        QCOMPARE(index.data().toString(), rowOne[col]);
    }
}

// The style draws header sections with a gradient of its own; the tint must still show,
// against the style's own colour in an untinted header.
void KindTintTest::stockHeaderShowsTints()
{
    auto untinted = stockTable();
    auto harness = stockTable();
    TStringGrid &grid = *harness->grid;
    grid.setKindTints(KindTints::HeaderByColumn);
    untinted->window.show();
    QVERIFY(showFocused(*harness));
    const QImage header = untinted->grid->horizontalHeader()->viewport()->grab().toImage();
    const QColor plain = header.pixelColor(headerCentre(*untinted->grid, 0) + QPoint(20, 0));
    const QImage tinted = grid.horizontalHeader()->viewport()->grab().toImage();
    const QImage cells = grid.viewport()->grab().toImage();
    // The style lightens and pales the section's colour a little; the kind's own tint must
    // still be the nearest of all.
    for (int col = 0; col < 10; ++col) {
        const QColor seen = tinted.pixelColor(headerCentre(grid, col) + QPoint(20, 0));
        QVERIFY2(difference(seen, plain) >= 5, qPrintable(describe(seen, plain)));
        for (int other = 1; other <= 10; ++other) {
            if (other != col + 1)
                QVERIFY2(difference(seen, tintOf(col + 1)) < difference(seen, tintOf(other)),
                         qPrintable(QStringLiteral("kind %1 looks like kind %2").arg(col + 1).arg(other)));
        }
    }
    // Row 1 holds counts, not kinds: no tint there.
    for (int col = 1; col < 10; ++col)
        QCOMPARE(cells.pixelColor(cellBackground(grid, col)), activeColour(grid, QPalette::Base));
}

void KindTintTest::solutionCellsShowTints()
{
    auto harness = tintedSolutionTable();
    TStringGrid &grid = *harness->grid;
    QVERIFY(showFocused(*harness));
    const QImage cells = grid.viewport()->grab().toImage();
    for (int kind = 1; kind <= 10; ++kind)
        QCOMPARE(cells.pixelColor(cellBackground(grid, kind)), tintOf(kind));
    for (int i = 0; i < namelessTexts.size(); ++i)
        QCOMPARE(cells.pixelColor(cellBackground(grid, 11 + i)), activeColour(grid, QPalette::Base));

    // The header row holds positions, not kinds.
    const QImage header = grid.horizontalHeader()->viewport()->grab().toImage();
    const QColor plain = header.pixelColor(headerCentre(grid, 0) + QPoint(8, 0));
    for (int col = 1; col <= 10; ++col)
        QCOMPARE(header.pixelColor(headerCentre(grid, col) + QPoint(8, 0)), plain);
}

void KindTintTest::currentCellStandsOutOnEveryTint_data()
{
    QTest::addColumn<int>("kind");
    for (int kind = 1; kind <= 10; ++kind)
        QTest::addRow("kind %d", kind) << kind;
}

// Focused, the current cell has the full highlight and a frame in the text colour; without
// the focus, a pale highlight over its tint and a thin frame in the highlight's colour,
// neither of which any tint has.
void KindTintTest::currentCellStandsOutOnEveryTint()
{
    QFETCH(int, kind);
    auto harness = tintedSolutionTable();
    TStringGrid &grid = *harness->grid;
    QVERIFY(showFocused(*harness));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(grid, kind));
    QCOMPARE(grid.col(), kind);
    const QRect cell = grid.visualRect(grid.model()->index(0, kind));
    const QPoint fill = cellBackground(grid, kind);
    const QPoint edge(cell.left(), cell.center().y());
    const QPoint insideEdge(cell.left() + 1, cell.center().y());
    const QColor highlight = activeColour(grid, QPalette::Highlight);

    const QImage focused = grid.viewport()->grab().toImage();
    QVERIFY2(near(focused.pixelColor(fill), highlight, 3), qPrintable(describe(focused.pixelColor(fill), highlight)));
    QCOMPARE(focused.pixelColor(insideEdge), activeColour(grid, QPalette::WindowText));

    harness->other->setFocus();
    const QImage unfocused = grid.viewport()->grab().toImage();
    const QColor pale = unfocused.pixelColor(fill);
    QCOMPARE(unfocused.pixelColor(edge), highlight);
    QVERIFY2(!near(pale, highlight, 8), qPrintable(pale.name()));
    for (int other = 1; other <= 10; ++other)
        QVERIFY2(!near(pale, tintOf(other), 8), qPrintable(describe(pale, tintOf(other))));
    QVERIFY(pale.lightness() > highlight.lightness());
    QVERIFY(contrastRatio(pale, tintedTextColor()) >= 4.5);
    // The next cell keeps its tint.
    const QColor next = kind < 10 ? tintOf(kind + 1) : activeColour(grid, QPalette::Base);
    QCOMPARE(unfocused.pixelColor(cellBackground(grid, kind + 1)), next);
}

QTEST_MAIN(KindTintTest)
#include "kind_tint_test.moc"
