// The chain picture: layout on resize, drawing (of the rows a paint needs), the tag beside a
// faded chain, the click on a pennant and its name for screen readers.
#include "widgets/chain_picture.h"

#include "arrangement/stock_model.h"
#include "widgets/kind_legend.h"
#include "widgets/kind_tint.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace wimpel {

namespace {

// How far the cords' and outlines' antialiased edges reach beyond a row's rectangles.
constexpr double edgeReach = 2;
// Around a pennant in its stamp, for the outline's antialiased edge.
constexpr double stampMargin = 1;

QPolygonF triangle(const QRectF &pennant)
{
    return QPolygonF({pennant.topLeft(), pennant.topRight(), QPointF(pennant.center().x(), pennant.bottom())});
}

// Two thirds of the way from the background to the text: a soft grey on a light theme, a
// light one on a dark theme, seen on both.
QColor cordColour(const QPalette &palette)
{
    const QColor text = palette.color(QPalette::WindowText);
    const QColor back = palette.color(QPalette::Window);
    const auto mixed = [](int ink, int paper) { return (2 * ink + paper + 1) / 3; };
    return QColor(mixed(text.red(), back.red()), mixed(text.green(), back.green()), mixed(text.blue(), back.blue()));
}

// A document's lines and texts: the cords' grey of a light theme, and black.
const QColor documentLines(0x55, 0x55, 0x55);
const QColor documentText(Qt::black);

const QString tagCaption = QStringLiteral("letzte Kette");
constexpr double tagGap = 6; // between the chain and the tag

} // namespace

QRectF tagBeside(const QList<QRectF> &pennants, const QSizeF &tag, const QSizeF &area)
{
    if (pennants.isEmpty())
        return {};
    const QRectF &last = pennants.last();
    const QRectF bounds(QPointF(0, 0), area);
    QRectF box(QPointF(last.right() + tagGap, last.center().y() - tag.height() / 2), tag);
    if (box.top() < 0)
        box.moveTop(0);
    if (bounds.contains(box))
        return box;
    box.moveTopLeft(QPointF(pennants.first().left(), last.bottom() + tagGap));
    if (bounds.contains(box))
        return box;
    // No room beside the chain: over the end of its last row, at the picture's right edge.
    box.moveTopLeft(QPointF(area.width() - tag.width(), std::max(0.0, last.center().y() - tag.height() / 2)));
    return box;
}

ChainPicture::ChainPicture(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    nameForScreenReaders();
}

void ChainPicture::setChain(const QList<int> &chain)
{
    kinds = chain;
    faded = false;
    relayout();
    nameForScreenReaders();
    emit chainChanged();
}

const QList<int> &ChainPicture::chain() const
{
    return kinds;
}

void ChainPicture::setFaded(bool on)
{
    if (faded == on)
        return;
    faded = on;
    update();
    nameForScreenReaders();
}

bool ChainPicture::isFaded() const
{
    return faded;
}

void ChainPicture::setCurrentPennant(int index)
{
    if (current == index)
        return;
    // Only the two pennants' rectangles change.
    for (const int changed : {current, index}) {
        if (changed >= 0 && changed < pennants.pennants.size())
            update(pennants.pennants[changed].toAlignedRect());
    }
    current = index;
}

int ChainPicture::currentPennant() const
{
    return current;
}

const PennantLayout &ChainPicture::layout() const
{
    return pennants;
}

int ChainPicture::pennantAt(const QPointF &place) const
{
    const auto hit = std::find_if(pennants.pennants.begin(), pennants.pennants.end(),
                                  [&place](const QRectF &pennant) { return pennant.contains(place); });
    return hit == pennants.pennants.end() ? -1 : static_cast<int>(hit - pennants.pennants.begin());
}

void ChainPicture::setKindStyle(const KindStyle &kindStyle)
{
    if (style == kindStyle)
        return;
    style = kindStyle;
    stamps = {};
    update();
    nameForScreenReaders();
}

const KindStyle &ChainPicture::kindStyle() const
{
    return style;
}

void ChainPicture::setLargestPennantWidth(double width)
{
    if (largestWidth == width)
        return;
    largestWidth = width;
    relayout();
}

void ChainPicture::draw(QPainter &painter) const
{
    drawArea(painter, QRectF(rect()), false);
}

QRectF ChainPicture::tagPlace() const
{
    if (!faded || kinds.isEmpty())
        return {};
    const QSizeF caption = QFontMetricsF(numberFont()).boundingRect(tagCaption).size();
    return tagBeside(pennants.pennants, caption + QSizeF(12, 6), size());
}

void ChainPicture::drawArea(QPainter &painter, const QRectF &area, bool fadedLook) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (fadedLook)
        painter.setOpacity(fadedOpacity);
    painter.setFont(numberFont());
    drawPennants(painter, area, cordColour(palette()), true);
    if (current >= 0 && current < pennants.pennants.size()) {
        // Inside the pennant's rectangle, which no other pennant shares.
        const QRectF &pennant = pennants.pennants[current];
        const double width = std::max(2.0, pennant.width() / 12);
        painter.setPen(QPen(palette().color(QPalette::Highlight), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(triangle(pennant.adjusted(width, width / 2, -width, -width)));
    }

    painter.restore();
}

// The rows that the area reaches into: their cords, then their pennants, each placed as its
// kind's stamp in pixels (the screen, a PNG), or drawn as lines and shapes (SVG, print).
void ChainPicture::drawPennants(QPainter &painter, const QRectF &area, const QColor &lines, bool mayStamp) const
{
    const auto [first, end] = pennantsBetween(pennants, area.top() - edgeReach, area.bottom() + edgeReach);
    if (first == end)
        return;
    painter.setPen(QPen(lines, 1.5));
    for (int row = first / pennants.columns; row * pennants.columns < end; ++row)
        painter.drawLine(pennants.cords[row]);

    const QRectF reach = area.adjusted(-edgeReach, -edgeReach, edgeReach, edgeReach);
    // The device's pixels per picture pixel, also where a widget's paint is redirected into
    // an image of another pixel ratio; a painter that turns or shears draws the pennants.
    const QTransform toDevice = painter.deviceTransform();
    const qreal ratio = toDevice.m11();
    const bool stamped = mayStamp && painter.paintEngine()->type() == QPaintEngine::Raster
        && toDevice.type() <= QTransform::TxScale && ratio > 0 && ratio == toDevice.m22();
    for (int index = first; index < end; ++index) {
        const QRectF &pennant = pennants.pennants[index];
        if (!reach.intersects(pennant))
            continue;
        if (stamped)
            painter.drawImage(pennant.topLeft() - QPointF(stampMargin, stampMargin), stampOf(kinds[index], ratio));
        else
            drawPennant(painter, pennant, kinds[index], lines);
    }
}

void ChainPicture::drawPennant(QPainter &painter, const QRectF &pennant, int kind, const QColor &lines) const
{
    const QColor fill = style.colour(kind);
    painter.setPen(QPen(lines, 0.75));
    painter.setBrush(fill);
    painter.drawPolygon(triangle(pennant));
    if (pennants.numbered && kind >= 1 && kind <= numbers.size()) {
        const QStaticText &number = numbers[kind - 1];
        painter.setPen(textColourOn(fill));
        painter.drawStaticText(numberPlace(pennant, number.size()).topLeft(), number);
    }
}

// The layout puts every pennant at whole pixels, so a stamp shows exactly what drawing the
// pennant there would.
const QImage &ChainPicture::stampOf(int kind, qreal ratio) const
{
    if (stampRatio != ratio) {
        stamps = {};
        stampRatio = ratio;
    }
    QImage &stamp = stamps[kind >= 1 && kind <= KindCount ? kind - 1 : KindCount];
    if (!stamp.isNull())
        return stamp;
    const QSizeF size = pennants.pennants.front().size();
    const QRectF pennant(QPointF(stampMargin, stampMargin), size);
    const QSizeF whole = size + QSizeF(2 * stampMargin, 2 * stampMargin);
    stamp = QImage(
        QSize(static_cast<int>(std::ceil(whole.width() * ratio)), static_cast<int>(std::ceil(whole.height() * ratio))),
        QImage::Format_ARGB32_Premultiplied);
    stamp.setDevicePixelRatio(ratio);
    stamp.fill(Qt::transparent);
    QPainter painter(&stamp);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(numberFont());
    drawPennant(painter, pennant, kind, cordColour(palette()));
    return stamp;
}

double ChainPicture::documentMargin() const
{
    return pennants.pennants.isEmpty() ? 0 : std::ceil(pennants.pennants.front().width() / 2);
}

// From the layout's origin to the farthest cord's end and the lowest tip.
QSizeF ChainPicture::chainExtent() const
{
    QSizeF extent;
    for (const QRectF &pennant : pennants.pennants)
        extent = extent.expandedTo(QSizeF(pennant.right(), pennant.bottom()));
    for (const QLineF &cord : pennants.cords)
        extent = extent.expandedTo(QSizeF(cord.x2(), cord.y2()));
    return extent;
}

// As wide as the chain, but never so narrow that each kind takes a line.
KindLegend ChainPicture::documentLegend() const
{
    const QFont font = numberFont();
    const double leastWidth = 24 * QFontMetricsF(font).height();
    return KindLegend(kinds, style, font, std::max(chainExtent().width(), leastWidth));
}

QSize ChainPicture::documentSize() const
{
    const double margin = documentMargin();
    const QSizeF chain = chainExtent();
    const QSizeF legend = documentLegend().size();
    const double width = std::max(chain.width(), legend.width()) + 2 * margin;
    const double height = chain.height() + legend.height() + 3 * margin;
    return QSize(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)));
}

QRectF ChainPicture::documentPennant(int index) const
{
    const double margin = documentMargin();
    return pennants.pennants.value(index).translated(margin, margin);
}

void ChainPicture::drawDocument(QPainter &painter, Ground ground) const
{
    painter.save();
    if (ground == Ground::White)
        painter.fillRect(QRect(QPoint(0, 0), documentSize()), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(numberFont());
    const double margin = documentMargin();
    painter.translate(margin, margin);
    drawPennants(painter, QRectF(QPointF(0, 0), chainExtent()), documentLines, false);
    painter.translate(0, chainExtent().height() + margin);
    documentLegend().draw(painter, documentText, documentLines);
    painter.restore();
}

void ChainPicture::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    drawArea(painter, event->rect(), faded);
    const QRectF tag = tagPlace();
    if (tag.isEmpty() || !tag.intersects(event->rect()))
        return;
    painter.setFont(numberFont());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBrush(palette().color(QPalette::Window));
    painter.drawRect(tag);
    painter.drawText(tag, Qt::AlignCenter, tagCaption);
}

void ChainPicture::resizeEvent(QResizeEvent *)
{
    relayout();
}

void ChainPicture::mousePressEvent(QMouseEvent *event)
{
    const int index = event->button() == Qt::LeftButton ? pennantAt(event->position()) : -1;
    if (index >= 0)
        emit pennantClicked(index);
    QWidget::mousePressEvent(event);
}

void ChainPicture::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        relayout();
    QWidget::changeEvent(event);
}

void ChainPicture::relayout()
{
    // No chain, no numbers: the number font, one more font to load, waits for the first chain.
    const QFont font = kinds.isEmpty() ? QFont() : numberFont();
    const QSizeF numberSize =
        kinds.isEmpty() ? QSizeF() : QFontMetricsF(font).size(Qt::TextSingleLine, QStringLiteral("10"));
    pennants = layOutPennants(static_cast<int>(kinds.size()), size(), numberSize, largestWidth);
    numbers.clear();
    stamps = {};
    if (pennants.numbered) {
        for (int kind = 1; kind <= KindCount; ++kind) {
            QStaticText number(QString::number(kind));
            number.setTextFormat(Qt::PlainText);
            number.prepare(QTransform(), font);
            numbers.append(number);
        }
    }
    update();
}

QString ChainPicture::chainName() const
{
    return kinds.isEmpty() ? QStringLiteral("Wimpelkette, leer")
                           : QStringLiteral("Wimpelkette, %1 Wimpel").arg(kinds.size());
}

void ChainPicture::setNamePrefix(const QString &prefix)
{
    namePrefix = prefix;
    nameForScreenReaders();
}

// The name says what the picture shows; the description adds the first kinds, which a
// screen reader reads from an image without the table.
void ChainPicture::nameForScreenReaders()
{
    constexpr qsizetype describedKinds = 20;
    QString name = faded && !kinds.isEmpty() ? chainName() + QStringLiteral(", ") + tagCaption : chainName();
    if (!namePrefix.isEmpty())
        name = namePrefix + QStringLiteral(": ") + name;
    QStringList first;
    for (qsizetype index = 0; index < std::min(kinds.size(), describedKinds); ++index) {
        // A kind the user named by its name, the others by their numbers, as the table has them.
        const int kind = kinds[index];
        first << (style.name(kind) == KindStyle::standardName(kind) ? QString::number(kind) : style.name(kind));
    }
    if (kinds.size() > describedKinds)
        first << QStringLiteral("…");
    setAccessibleName(name);
    setAccessibleDescription(first.isEmpty() ? name : name + QStringLiteral(": ") + first.join(QStringLiteral(", ")));
}

// The window's font by the family it resolves to, so that an image file names a font that
// other renderers find as well.
QFont ChainPicture::numberFont() const
{
    QFont font(QFontInfo(this->font()).family());
    font.setPixelSize(QFontInfo(this->font()).pixelSize());
    return font;
}

} // namespace wimpel
