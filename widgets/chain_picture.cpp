// The chain picture: layout on resize, drawing (of the rows a paint needs), the click on a
// pennant and its name for screen readers.
#include "widgets/chain_picture.h"

#include "arrangement/stock_model.h"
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

constexpr double fadedOpacity = 0.3;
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

} // namespace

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

void ChainPicture::setLargestPennantWidth(double width)
{
    if (largestWidth == width)
        return;
    largestWidth = width;
    relayout();
}

void ChainPicture::draw(QPainter &painter) const
{
    drawArea(painter, QRectF(rect()));
}

void ChainPicture::drawArea(QPainter &painter, const QRectF &area) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (faded)
        painter.setOpacity(fadedOpacity);
    painter.setFont(numberFont());
    drawPennants(painter, area);
    if (current >= 0 && current < pennants.pennants.size()) {
        // Inside the pennant's rectangle, which no other pennant shares.
        const QRectF &pennant = pennants.pennants[current];
        const double width = std::max(2.0, pennant.width() / 12);
        painter.setPen(QPen(palette().color(QPalette::Highlight), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(triangle(pennant.adjusted(width, width / 2, -width, -width)));
    }

    if (faded && !kinds.isEmpty()) {
        painter.setOpacity(1);
        const QString caption = QStringLiteral("letzte Kette");
        QRectF box = QFontMetricsF(painter.font()).boundingRect(caption).adjusted(-6, -3, 6, 3);
        box.moveCenter(QRectF(rect()).center());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setBrush(palette().color(QPalette::Window));
        painter.drawRect(box);
        painter.drawText(box, Qt::AlignCenter, caption);
    }
    painter.restore();
}

// The rows that the area reaches into: their cords, then their pennants, each placed as its
// kind's stamp in pixels (the screen, a PNG), or drawn as lines and shapes (SVG, print).
void ChainPicture::drawPennants(QPainter &painter, const QRectF &area) const
{
    const auto [first, end] = pennantsBetween(pennants, area.top() - edgeReach, area.bottom() + edgeReach);
    if (first == end)
        return;
    painter.setPen(QPen(cordColour(palette()), 1.5));
    for (int row = first / pennants.columns; row * pennants.columns < end; ++row)
        painter.drawLine(pennants.cords[row]);

    const QRectF reach = area.adjusted(-edgeReach, -edgeReach, edgeReach, edgeReach);
    // The device's pixels per picture pixel, also where a widget's paint is redirected into
    // an image of another pixel ratio; a painter that turns or shears draws the pennants.
    const QTransform toDevice = painter.deviceTransform();
    const qreal ratio = toDevice.m11();
    const bool stamped = painter.paintEngine()->type() == QPaintEngine::Raster && toDevice.type() <= QTransform::TxScale
        && ratio > 0 && ratio == toDevice.m22();
    for (int index = first; index < end; ++index) {
        const QRectF &pennant = pennants.pennants[index];
        if (!reach.intersects(pennant))
            continue;
        if (stamped)
            painter.drawImage(pennant.topLeft() - QPointF(stampMargin, stampMargin), stampOf(kinds[index], ratio));
        else
            drawPennant(painter, pennant, kinds[index]);
    }
}

void ChainPicture::drawPennant(QPainter &painter, const QRectF &pennant, int kind) const
{
    painter.setPen(QPen(cordColour(palette()), 0.75));
    painter.setBrush(kindTint(kind).value_or(palette().color(QPalette::Base)));
    painter.drawPolygon(triangle(pennant));
    if (pennants.numbered && kind >= 1 && kind <= numbers.size()) {
        const QStaticText &number = numbers[kind - 1];
        painter.setPen(tintedTextColor());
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
    drawPennant(painter, pennant, kind);
    return stamp;
}

void ChainPicture::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    drawArea(painter, event->rect());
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

// The name says what the picture shows; the description adds the first kinds, which a
// screen reader reads from an image without the table.
void ChainPicture::nameForScreenReaders()
{
    constexpr qsizetype describedKinds = 20;
    QString name = QStringLiteral("Wimpelkette, %1 Wimpel").arg(kinds.size());
    if (kinds.isEmpty())
        name = QStringLiteral("Wimpelkette, leer");
    else if (faded)
        name += QStringLiteral(", letzte Kette");
    QStringList first;
    for (qsizetype index = 0; index < std::min(kinds.size(), describedKinds); ++index)
        first << QString::number(kinds[index]);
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
