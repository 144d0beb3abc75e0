// The chain picture: where its pennants hang for chains of every length up to 500, that
// each shows in its kind's tint and in chain order, with numbers wherever they fit, the
// faded last chain, the current pennant, a paint of part of the picture, colours from the
// palette, antialiased edges, a click on a pennant, and the chain as a document with its
// legend.
#include "testing/colour_measures.h"
#include "testing/screen_pixels.h"
#include "widgets/chain_picture.h"
#include "widgets/kind_legend.h"
#include "widgets/kind_tint.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>

using namespace wimpel;

namespace {

// The picture's size in the window at its stored size, and in a window of 1500 by 950.
const QSizeF storedArea(654, 296);
const QSizeF grownArea(1284, 606);

// A chain of the given length with the kinds 1 to 10 in turn.
QList<int> chainOf(int length)
{
    QList<int> kinds;
    for (int i = 0; i < length; ++i)
        kinds << i % 10 + 1;
    return kinds;
}

QSizeF numberSizeIn(const QFont &font)
{
    return QFontMetricsF(font).size(Qt::TextSingleLine, QStringLiteral("10"));
}

// A point of the pennant's triangle that no number and no outline covers.
QPoint fillPoint(const QRectF &pennant)
{
    return QPointF(pennant.center().x(), pennant.top() + pennant.height() * 0.62).toPoint();
}

QImage drawn(const ChainPicture &picture)
{
    QImage image(picture.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    picture.draw(painter);
    return image;
}

// The picture as it shows on screen.
QImage shown(ChainPicture &picture)
{
    QImage image(picture.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    picture.render(&image);
    return image;
}

// Pixels darker than every tint, cord and outline: text.
int darkPixels(const QImage &image, QRect area)
{
    area &= image.rect();
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 60 ? 1 : 0;
    return dark;
}

// Collects the regions of the paints of the object it watches.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QRegion &painted) : painted(painted) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        return false;
    }

private:
    QRegion &painted;
};

} // namespace

class ChainPictureTest : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void tooSmallAnArea_data();
    void tooSmallAnArea();
    void drawsTintsInOrderAndNumbers_data();
    void drawsTintsInOrderAndNumbers();
    void fadedLastChain();
    void tagStandsBesideTheChain_data();
    void tagStandsBesideTheChain();
    void marksTheCurrentPennant_data();
    void marksTheCurrentPennant();
    void markRepaintsOnlyItsPennants_data();
    void markRepaintsOnlyItsPennants();
    void linesTakeThePalettesColours_data();
    void linesTakeThePalettesColours();
    void edgesAreAntialiasedOnScreen();
    void clickNamesThePennant_data();
    void clickNamesThePennant();
    void legendNamesAndCountsTheChainsKinds_data();
    void legendNamesAndCountsTheChainsKinds();
    void legendElidesLongNames();
    void documentIsTheChainWithoutTheScreensLooks();

private:
    QFont windowFont() const
    {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(11);
        return font;
    }
};

void ChainPictureTest::layout_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QSizeF>("area");
    QTest::addColumn<double>("largest"); // width allowed
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<double>("width"); // of each pennant
    QTest::addColumn<bool>("numbered");

    // Short chains keep the pennants' largest size; longer ones shrink to fit, and carry
    // numbers as long as the numbers fit.
    // clang-format off
    QTest::newRow("1") << 1 << storedArea << 40.0 << 1 << 1 << 40.0 << true;
    QTest::newRow("2") << 2 << storedArea << 40.0 << 2 << 1 << 40.0 << true;
    QTest::newRow("25") << 25 << storedArea << 40.0 << 14 << 2 << 40.0 << true;
    QTest::newRow("100") << 100 << storedArea << 40.0 << 17 << 6 << 33.54 << true;
    QTest::newRow("101") << 101 << storedArea << 40.0 << 17 << 6 << 33.54 << true;
    QTest::newRow("500") << 500 << storedArea << 40.0 << 39 << 13 << 14.60 << false;
    QTest::newRow("25, twice as large allowed") << 25 << storedArea << 80.0 << 9 << 3 << 63.50 << true;
    QTest::newRow("25, grown") << 25 << grownArea << 80.0 << 14 << 2 << 80.0 << true;
    QTest::newRow("500, grown") << 500 << grownArea << 80.0 << 38 << 14 << 29.28 << true;
    // clang-format on
}

void ChainPictureTest::layout()
{
    QFETCH(int, length);
    QFETCH(QSizeF, area);
    QFETCH(double, largest);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(double, width);
    QFETCH(bool, numbered);

    const PennantLayout layout = layOutPennants(length, area, numberSizeIn(windowFont()), largest);
    QCOMPARE(layout.pennants.size(), length);
    QCOMPARE(layout.numbered, numbered);
    QCOMPARE(layout.cords.size(), rows);
    QCOMPARE(layout.columns, columns);
    QVERIFY2(qAbs(layout.pennants.front().width() - width) < 0.01,
             qPrintable(QString::number(layout.pennants.front().width())));

    const QRectF whole(QPointF(0, 0), area);
    for (qsizetype i = 0; i < length; ++i) {
        const QRectF &pennant = layout.pennants[i];
        QVERIFY2(whole.contains(pennant), qPrintable(QString::number(i)));
        QVERIFY(qAbs(pennant.width() - width) < 0.01);
        // Row by row, left to right: the next pennant stands right of this one, or first
        // in the row below it.
        const int row = static_cast<int>(i) / columns;
        const int column = static_cast<int>(i) % columns;
        QCOMPARE(qFuzzyIsNull(pennant.left()), column == 0);
        QCOMPARE(pennant.top(), layout.cords[row].y1());
        if (i + 1 < length) {
            const QRectF &next = layout.pennants[i + 1];
            if (column + 1 < columns)
                QVERIFY(next.top() == pennant.top() && next.left() > pennant.right());
            else
                QVERIFY(next.top() > pennant.bottom() && qFuzzyIsNull(next.left()));
        }
        for (qsizetype j = i + 1; j < length; ++j)
            QVERIFY2(!pennant.intersects(layout.pennants[j]), qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));
    }
    // Each cord runs from the left edge past its row's last pennant, inside the area.
    for (int row = 0; row < rows; ++row) {
        const QLineF &cord = layout.cords[row];
        const QRectF &last = layout.pennants[std::min(length, (row + 1) * columns) - 1];
        QCOMPARE(cord.x1(), 0.0);
        QVERIFY(cord.x2() > last.right() && cord.x2() <= area.width());
    }
}

void ChainPictureTest::tooSmallAnArea_data()
{
    QTest::addColumn<QSizeF>("area");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("numbered");

    QTest::newRow("a low window, 100") << QSizeF(654, 40) << 100 << false;
    QTest::newRow("a low window, 20") << QSizeF(654, 40) << 20 << true;
    QTest::newRow("a sliver, 500") << QSizeF(654, 3) << 500 << false;
    QTest::newRow("no room") << QSizeF(654, 0) << 10 << false;
}

// A client area shrunk below the stored size shrinks the picture; what fits still holds
// every pennant, and the numbers go where they would not fit.
void ChainPictureTest::tooSmallAnArea()
{
    QFETCH(QSizeF, area);
    QFETCH(int, length);
    QFETCH(bool, numbered);

    const PennantLayout layout = layOutPennants(length, area, numberSizeIn(windowFont()));
    QCOMPARE(layout.numbered, numbered);
    QCOMPARE(layout.pennants.size(), area.isEmpty() ? 0 : length);
    for (const QRectF &pennant : layout.pennants)
        QVERIFY(QRectF(QPointF(0, 0), area).contains(pennant));
}

void ChainPictureTest::drawsTintsInOrderAndNumbers_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QSizeF>("area");
    QTest::addColumn<double>("largest");
    for (const int length : {1, 25, 100, 101, 500})
        QTest::addRow("%d", length) << length << storedArea << largestPennantWidth;
    QTest::newRow("500, grown") << 500 << grownArea << 2 * largestPennantWidth;
}

void ChainPictureTest::drawsTintsInOrderAndNumbers()
{
    QFETCH(int, length);
    QFETCH(QSizeF, area);
    QFETCH(double, largest);

    ChainPicture picture;
    picture.setFont(windowFont());
    picture.resize(area.toSize());
    picture.setLargestPennantWidth(largest);
    const QList<int> kinds = chainOf(length);
    picture.setChain(kinds);
    const QImage image = drawn(picture);

    const PennantLayout &layout = picture.layout();
    QCOMPARE(layout.pennants.size(), length);
    for (int i = 0; i < length; ++i) {
        const QRectF &pennant = layout.pennants[i];
        QCOMPARE(image.pixelColor(fillPoint(pennant)), kindTint(kinds[i]).value());
        const QRect number = numberPlace(pennant, numberSizeIn(windowFont())).toAlignedRect();
        const int dark = darkPixels(image, number);
        QVERIFY2(layout.numbered ? dark > 5 : dark == 0,
                 qPrintable(QStringLiteral("pennant %1: %2 dark pixels").arg(i).arg(dark)));
    }
}

void ChainPictureTest::fadedLastChain()
{
    ChainPicture picture;
    picture.setFont(windowFont());
    picture.resize(storedArea.toSize());
    picture.setChain(chainOf(30));
    QCOMPARE(picture.accessibleName(), QStringLiteral("Wimpelkette, 30 Wimpel"));
    QVERIFY(picture.tagPlace().isEmpty());

    picture.setFaded(true);
    QVERIFY(picture.isFaded());
    QCOMPARE(picture.accessibleName(), QStringLiteral("Wimpelkette, 30 Wimpel, letzte Kette"));
    QCOMPARE(picture.chainName(), QStringLiteral("Wimpelkette, 30 Wimpel"));
    const QImage image = shown(picture);
    const QRectF &second = picture.layout().pennants[1];
    const QColor faded = image.pixelColor(fillPoint(second));
    const QColor tint = kindTint(2).value();
    QVERIFY2(faded != tint && faded.lightness() > tint.lightness() + 40, qPrintable(faded.name()));
    // The tag stands right beside the end of the chain, in the window's text colour.
    const QRectF tag = picture.tagPlace();
    const QRectF &last = picture.layout().pennants.last();
    QVERIFY2(tag.left() > last.right() && tag.left() < last.right() + 10, qPrintable(QString::number(tag.left())));
    QVERIFY(tag.top() < last.center().y() && tag.bottom() > last.center().y());
    QVERIFY(darkPixels(image, tag.toAlignedRect()) > 20);

    // Files and pages get the chain itself: unfaded, without the tag.
    const QImage kept = drawn(picture);
    QCOMPARE(kept.pixelColor(fillPoint(second)), tint);
    QCOMPARE(darkPixels(kept, tag.toAlignedRect()), 0);

    // A new chain is the answer again.
    picture.setChain(chainOf(3));
    QVERIFY(!picture.isFaded());
    picture.setChain({});
    QCOMPARE(picture.accessibleName(), QStringLiteral("Wimpelkette, leer"));
}

void ChainPictureTest::tagStandsBesideTheChain_data()
{
    QTest::addColumn<QSizeF>("area");
    QTest::addColumn<QRectF>("tag");

    // Two pennants of 40 x 48 in a row, a tag of 80 x 20.
    QTest::newRow("right of the last pennant") << QSizeF(654, 300) << QRectF(92, 14, 80, 20);
    QTest::newRow("no room on the right: under the last row") << QSizeF(100, 100) << QRectF(0, 54, 80, 20);
    QTest::newRow("no room at all: at the right edge") << QSizeF(100, 60) << QRectF(20, 14, 80, 20);
}

void ChainPictureTest::tagStandsBesideTheChain()
{
    QFETCH(QSizeF, area);
    QFETCH(QRectF, tag);
    const QList<QRectF> pennants{QRectF(0, 0, 40, 48), QRectF(46, 0, 40, 48)};
    QCOMPARE(tagBeside(pennants, QSizeF(80, 20), area), tag);
    QVERIFY(tagBeside({}, QSizeF(80, 20), area).isEmpty());
}

void ChainPictureTest::marksTheCurrentPennant_data()
{
    QTest::addColumn<int>("current");
    QTest::newRow("inside the chain") << 4;
    QTest::newRow("the first pennant") << 0;
}

void ChainPictureTest::marksTheCurrentPennant()
{
    QFETCH(int, current);
    ChainPicture picture;
    picture.resize(storedArea.toSize());
    picture.setChain(chainOf(12));
    const QImage unmarked = drawn(picture);
    picture.setCurrentPennant(current);
    const QImage marked = drawn(picture);

    // Only the marked pennant's rectangle changes.
    const QRect inside = picture.layout().pennants[current].toAlignedRect();
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x)
            if (!inside.contains(x, y) && marked.pixel(x, y) != unmarked.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("changed at %1, %2").arg(x).arg(y)));
    QVERIFY(marked.copy(inside) != unmarked.copy(inside));
}

void ChainPictureTest::markRepaintsOnlyItsPennants_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("inside the chain") << 4 << 150;
    QTest::newRow("from the first pennant") << 0 << 5;
    QTest::newRow("to the first pennant") << 5 << 0;
}

// Moving the mark asks for a paint of the two pennants alone, and that paint draws them as
// a whole paint would: the screen shows the mark moved with nothing else repainted.
void ChainPictureTest::markRepaintsOnlyItsPennants()
{
    QFETCH(int, from);
    QFETCH(int, to);
    ChainPicture picture;
    picture.resize(storedArea.toSize());
    picture.setChain(chainOf(200));
    picture.setCurrentPennant(from);
    picture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picture));
    QTRY_VERIFY(screenShowsPainted(picture));
    QRegion painted;
    PaintWatch watch(painted);
    picture.installEventFilter(&watch);
    picture.setCurrentPennant(to);
    QTRY_VERIFY(!painted.isEmpty());
    const QRegion pennants =
        QRegion(picture.layout().pennants[from].toAlignedRect()).united(picture.layout().pennants[to].toAlignedRect());
    QCOMPARE(painted, pennants);
    QTRY_VERIFY(screenShowsPainted(picture));

    QImage partly(picture.size(), QImage::Format_ARGB32_Premultiplied);
    partly.fill(Qt::transparent);
    picture.render(&partly, {}, pennants);
    QImage whole(picture.size(), QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    picture.render(&whole);
    for (const QRect &pennant : pennants)
        QCOMPARE(partly.copy(pennant), whole.copy(pennant));
}

void ChainPictureTest::linesTakeThePalettesColours_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("text");
    QTest::newRow("light") << QColor(0xEF, 0xEF, 0xEF) << QColor(Qt::black);
    QTest::newRow("dark") << QColor(0x35, 0x35, 0x35) << QColor(Qt::white);
}

// The cords show against the window's background on a light theme and on a dark one.
void ChainPictureTest::linesTakeThePalettesColours()
{
    QFETCH(QColor, window);
    QFETCH(QColor, text);

    ChainPicture picture;
    QPalette palette = picture.palette();
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    picture.setPalette(palette);
    picture.resize(storedArea.toSize());
    picture.setChain(chainOf(12));
    QImage image(picture.size(), QImage::Format_RGB32);
    image.fill(window);
    QPainter painter(&image);
    picture.draw(painter);
    painter.end();

    // The cord between the first two pennants, where nothing else is drawn.
    const QRectF &first = picture.layout().pennants[0];
    const QRectF &second = picture.layout().pennants[1];
    const QPoint onCord(qRound((first.right() + second.left()) / 2), qRound(first.top()));
    const int contrast = std::abs(image.pixelColor(onCord).lightness() - window.lightness());
    QVERIFY2(contrast > 100, qPrintable(image.pixelColor(onCord).name()));

    // The tag beside a faded chain is written in the text colour, on the window's.
    picture.setFaded(true);
    QImage tagged(picture.size(), QImage::Format_RGB32);
    tagged.fill(window);
    picture.render(&tagged);
    const QRect tag = picture.tagPlace().toAlignedRect() & tagged.rect();
    int inText = 0;
    for (int y = tag.top(); y <= tag.bottom(); ++y)
        for (int x = tag.left(); x <= tag.right(); ++x)
            inText += difference(tagged.pixelColor(x, y), text) < 10 ? 1 : 0;
    QVERIFY2(inText > 20, qPrintable(QString::number(inText)));
}

// On screen the cords and the pennants' edges blend into the ground, as the antialiased
// drawing leaves them: hard edges would hold only the ground, the cord, the outline and the
// fill.
void ChainPictureTest::edgesAreAntialiasedOnScreen()
{
    ChainPicture picture;
    QPalette palette = picture.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    picture.setPalette(palette);
    picture.setAutoFillBackground(true);
    picture.resize(storedArea.toSize());
    picture.setChain(chainOf(12));
    picture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picture));
    QTRY_VERIFY(screenShowsPainted(picture));
    const QImage screen = onScreen(picture);

    // The left slant of the first pennant, clear of its number.
    const QRectF &first = picture.layout().pennants[0];
    const QRect slant = QRectF(first.topLeft(), QSizeF(first.width() / 4, first.height() / 2)).toAlignedRect();
    QVERIFY2(coloursIn(screen, slant) > 6, qPrintable(QString::number(coloursIn(screen, slant))));
    // The cord, 1.5 pixels wide along the top edge, between the first two pennants: two
    // thirds of the way from the white ground to the black text (grey 85) where it covers a
    // pixel whole, lighter where it covers the top row's three quarters.
    const QRectF &second = picture.layout().pennants[1];
    const int top = qRound(first.top());
    for (int x = qRound(first.right()) + 1; x < qRound(second.left()) - 1; ++x) {
        const int grey = qGray(screen.pixel(x, top));
        QVERIFY2(grey > 105 && grey < 235, qPrintable(QStringLiteral("grey %1 at %2").arg(grey).arg(x)));
    }
}

void ChainPictureTest::clickNamesThePennant_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("the first pennant") << 0;
    QTest::newRow("inside the chain") << 17;
    QTest::newRow("the last pennant") << 29;
}

void ChainPictureTest::clickNamesThePennant()
{
    QFETCH(int, index);
    ChainPicture picture;
    picture.resize(storedArea.toSize());
    picture.setChain(chainOf(30));
    QSignalSpy clicked(&picture, &ChainPicture::pennantClicked);

    const QRectF pennant = picture.layout().pennants[index];
    QTest::mouseClick(&picture, Qt::LeftButton, Qt::NoModifier, fillPoint(pennant));
    // Between two pennants and with the right button: no pennant.
    QTest::mouseClick(&picture, Qt::LeftButton, Qt::NoModifier,
                      QPointF(pennant.right() + 2, pennant.center().y()).toPoint());
    QTest::mouseClick(&picture, Qt::RightButton, Qt::NoModifier, fillPoint(pennant));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().toInt(), index);
}

void ChainPictureTest::legendNamesAndCountsTheChainsKinds_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("lines");
    QTest::newRow("wide: one line") << 1000.0 << 1;
    QTest::newRow("narrow: an entry a line") << 10.0 << 3;
}

// The kinds of the chain only, in kind order, each with its name and count; entries wrap
// into lines no wider than asked.
void ChainPictureTest::legendNamesAndCountsTheChainsKinds()
{
    QFETCH(double, width);
    QFETCH(int, lines);
    KindStyle style = KindStyle::standard();
    style.setName(7, "blau");
    const KindLegend legend({7, 1, 7, 3, 7, 1}, style, windowFont(), width);
    QStringList texts;
    QList<double> tops;
    for (const KindLegend::Entry &entry : legend.entries()) {
        texts << entry.text;
        if (!tops.contains(entry.caption.top()))
            tops << entry.caption.top();
        QVERIFY(entry.swatch.right() < entry.caption.left());
        QVERIFY(entry.caption.right() <= legend.size().width());
    }
    QCOMPARE(texts, QStringList({"Sorte 1: 2", "Sorte 3: 1", "blau: 3"}));
    QCOMPARE(tops.size(), lines);
}

// A name of the 100 characters the settings allow is elided: its entry keeps within a
// narrow legend's width, and within a wide one's, and keeps its count.
void ChainPictureTest::legendElidesLongNames()
{
    KindStyle style = KindStyle::standard();
    style.setName(2, QString("Baumwolle mit Punkten ").repeated(5).left(100));
    for (const double width : {200.0, 5000.0}) {
        const KindLegend legend({2, 1, 2}, style, windowFont(), width);
        const KindLegend::Entry &entry = legend.entries().last();
        QVERIFY2(entry.text.startsWith("Baumwolle") && entry.text.contains(QChar(0x2026)) && entry.text.endsWith(": 2"),
                 qPrintable(entry.text));
        QVERIFY(entry.caption.right() - entry.swatch.left()
                <= std::min(width, 23 * QFontMetricsF(windowFont()).height()));
    }
}

// Drawn as a document, a faded chain with a current pennant shows neither: no mark, no
// fade, no tag, in the same grey lines on a dark theme as on a light one.
void ChainPictureTest::documentIsTheChainWithoutTheScreensLooks()
{
    const auto document = [this](bool dark) {
        ChainPicture picture;
        picture.setFont(windowFont());
        QPalette palette = picture.palette();
        palette.setColor(QPalette::Window, dark ? QColor(0x35, 0x35, 0x35) : QColor(0xEF, 0xEF, 0xEF));
        palette.setColor(QPalette::WindowText, dark ? Qt::white : Qt::black);
        palette.setColor(QPalette::Highlight, Qt::blue);
        picture.setPalette(palette);
        picture.resize(storedArea.toSize());
        picture.setChain(chainOf(30));
        picture.setCurrentPennant(4);
        picture.setFaded(dark);
        QImage image(picture.documentSize(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        picture.drawDocument(painter, Ground::Transparent);
        return image;
    };
    const QImage light = document(false);
    QCOMPARE(document(true), light);
    int blue = 0;
    for (int y = 0; y < light.height(); ++y)
        for (int x = 0; x < light.width(); ++x)
            blue += light.pixel(x, y) == qRgb(0, 0, 255) ? 1 : 0;
    QCOMPARE(blue, 0);
}

QTEST_MAIN(ChainPictureTest)
#include "chain_picture_test.moc"
