// The chain picture: layout on resize, drawing, the tag beside a faded chain, the click on a
// pennant and its name for screen readers.
#include "widgets/chain_picture.h"

#include "widgets/kind_tint.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

namespace wimpel {

namespace {

const QColor cordColour(0x55, 0x55, 0x55);

QPolygonF triangle(const QRectF &pennant)
{
    return QPolygonF({pennant.topLeft(), pennant.topRight(), QPointF(pennant.center().x(), pennant.bottom())});
}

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
    current = index;
    update();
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

void ChainPicture::draw(QPainter &painter) const
{
    drawChain(painter, false);
}

QRectF ChainPicture::tagPlace() const
{
    if (!faded || kinds.isEmpty())
        return {};
    const QSizeF caption = QFontMetricsF(numberFont()).boundingRect(tagCaption).size();
    return tagBeside(pennants.pennants, caption + QSizeF(12, 6), size());
}

void ChainPicture::drawChain(QPainter &painter, bool fadedLook) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (fadedLook)
        painter.setOpacity(fadedOpacity);

    painter.setPen(QPen(cordColour, 1.5));
    painter.drawLines(pennants.cords);

    painter.setFont(numberFont());
    const QFontMetricsF metrics(painter.font());
    const QPen outline(cordColour, 0.75);
    const QColor none = palette().color(QPalette::Base);
    for (qsizetype index = 0; index < pennants.pennants.size(); ++index) {
        const QRectF &pennant = pennants.pennants[index];
        const int kind = kinds[index];
        painter.setPen(outline);
        painter.setBrush(kindTint(kind).value_or(none));
        painter.drawPolygon(triangle(pennant));
        if (pennants.numbered) {
            const QString number = QString::number(kind);
            painter.setPen(tintedTextColor());
            painter.drawText(numberPlace(pennant, metrics.size(Qt::TextSingleLine, number)), Qt::AlignCenter, number);
        }
    }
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

void ChainPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawChain(painter, faded);
    const QRectF tag = tagPlace();
    if (tag.isEmpty())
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
    if (event->type() == QEvent::FontChange)
        relayout();
    QWidget::changeEvent(event);
}

void ChainPicture::relayout()
{
    const QSizeF numberSize = QFontMetricsF(numberFont()).size(Qt::TextSingleLine, QStringLiteral("10"));
    pennants = layOutPennants(static_cast<int>(kinds.size()), size(), numberSize);
    update();
}

QString ChainPicture::chainName() const
{
    return kinds.isEmpty() ? QStringLiteral("Wimpelkette, leer")
                           : QStringLiteral("Wimpelkette, %1 Wimpel").arg(kinds.size());
}

void ChainPicture::nameForScreenReaders()
{
    setAccessibleName(faded && !kinds.isEmpty() ? chainName() + QStringLiteral(", ") + tagCaption : chainName());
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
