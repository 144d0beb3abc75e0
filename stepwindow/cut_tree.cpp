// Rows of a fixed height: painting and hit tests read only the rows in view, so a tree of
// thousands of cuts paints as fast as one of ten.
#include "stepwindow/cut_tree.h"

#include "stepwindow/step_texts.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace wimpel {

namespace {

// Lays the pruned search out as a column of rows, paints it, turns clicks into cutClicked() and
// writes it as SVG. setTree() stores the path and the cuts, and relayout() derives from them the
// rows, the row of each cut and the width, which painting, hit tests, cutRect() and svg() then
// share. setMarks() moves only the marks and leaves the layout alone. A row's y is its index times
// rowHeight throughout.
constexpr int rowHeight = 18;
constexpr int pathX = 12;
constexpr int cutX = 40;
constexpr int labelGap = 6;
const QString plainMark = QStringLiteral("  ◀ einfache Suche");
const QString prunedMark = QStringLiteral("  ◀ mit Vorausschau");

} // namespace

CutTree::CutTree(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Baum der Suche mit Vorausschau"));
    setToolTip(
        QStringLiteral("Ein Klick auf ein Dreieck springt in der einfachen Suche an den Anfang seines Teilbaums"));
}

// Keeps copies of the lists; the marks stay as they are until the next setMarks().
void CutTree::setTree(const QList<int> &newPathKinds, int newPathCalls, const std::vector<CutSubtree> &newCuts)
{
    pathKinds = newPathKinds;
    pathCalls = newPathCalls;
    cuts = newCuts;
    relayout();
}

void CutTree::relayout()
{
    rows.clear();
    cutRows.clear();
    std::size_t next = 0;
    for (int depth = 1; depth <= pathCalls; ++depth) {
        rows.append({depth, -1});
        // The cuts must come in rising depth, since the loop stops at the first cut of another
        // depth and later passes go on from there. With 3 calls and cuts at depths 1, 1 and 3 the
        // rows are call 1, cut 0, cut 1, call 2, call 3, cut 2, and cutRows holds 1, 2, 5.
        for (; next < cuts.size() && cuts[next].depth == depth; ++next) {
            cutRows.append(static_cast<int>(rows.size()));
            rows.append({depth, static_cast<int>(next)});
        }
    }
    setAccessibleDescription(QStringLiteral("%1 Aufrufe auf dem Weg, %2 Schnitte").arg(pathCalls).arg(cuts.size()));
    // As wide as the widest label with both marks, so that no label ends at the tree's edge
    // and the width holds still while the marks move.
    const QFontMetrics metrics = fontMetrics();
    contentWidth = pathX + 10
        + metrics.horizontalAdvance(QStringLiteral("Platz %1: Sorte 10").arg(pathCalls) + prunedMark + plainMark);
    // Has to follow the building of the rows, as cutRect() looks up cutRows.
    for (int cut = 0; cut < cutCount(); ++cut)
        contentWidth = std::max(contentWidth,
                                cutRect(cut).right() + labelGap + metrics.horizontalAdvance(cutLabel(cut) + plainMark));
    contentWidth += 4;
    setMinimumSize(contentWidth, static_cast<int>(rows.size()) * rowHeight + 4);
    updateGeometry();
    update();
}

void CutTree::setKindStyle(const KindStyle &kindStyle)
{
    if (kindStyle == style)
        return;
    style = kindStyle;
    update();
}

void CutTree::setMarks(int newPrunedDepth, int newPlainCut, int newPlainDepth)
{
    if (newPrunedDepth == prunedDepth && newPlainCut == plainCut && newPlainDepth == plainDepth)
        return;
    const bool cutChanged = newPlainCut != plainCut;
    prunedDepth = newPrunedDepth;
    plainCut = newPlainCut;
    plainDepth = newPlainDepth;
    update();
    // The marked cut is the focus for screen readers, so they are told only when it moves to
    // another cut; a return to the path sends nothing. The child number is the cut's index, as in
    // AccessibleCutTree::child().
    if (cutChanged && plainCut >= 0 && QAccessible::isActive()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(plainCut);
        QAccessible::updateAccessibility(&focus);
    }
}

QSize CutTree::sizeHint() const
{
    return {std::max(360, contentWidth), static_cast<int>(rows.size()) * rowHeight + 4};
}

void CutTree::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Label widths are measured in the widget's font, so a new font needs a new layout.
    if (event->type() == QEvent::FontChange)
        relayout();
}

QRect CutTree::prunedRect() const
{
    // Finds the call's own row, not those of its cuts; a depth without a row, such as the 0 before
    // the first setMarks(), gives an empty rectangle.
    for (int index = 0; index < rows.size(); ++index)
        if (rows[index].cut < 0 && rows[index].depth == prunedDepth)
            return {0, index * rowHeight, width(), rowHeight};
    return {};
}

int CutTree::triangleWidth(int cut) const
{
    const double calls = static_cast<double>(cuts[static_cast<std::size_t>(cut)].plainCalls);
    // Adding 1 lets 0 calls give a logarithm of 0 and so the least width, 8. 999 calls give 8 + 42
    // = 50 and 999999 give 92: each tenfold adds about 14 pixels.
    return 8 + static_cast<int>(std::lround(14 * std::log10(calls + 1)));
}

QRect CutTree::cutRect(int cut) const
{
    // An index out of range or a cut without a row ends in an empty rectangle. Otherwise 2 pixels
    // stay free above and below: in row 1 the triangle starts at y 20 and is 14 high.
    const int row = cutRows.value(cut, -1);
    if (row < 0)
        return {};
    return {cutX, row * rowHeight + 2, triangleWidth(cut), rowHeight - 4};
}

QString CutTree::cutLabel(int cut) const
{
    const CutSubtree &subtree = cuts[static_cast<std::size_t>(cut)];
    // For a subtree that was not counted to its end the number is a lower bound, hence the words
    // put before it.
    return QStringLiteral("Platz %1, Sorte %2: %3%4 Aufrufe gespart")
        .arg(subtree.depth)
        .arg(subtree.kind)
        .arg(subtree.counted ? QString() : QStringLiteral("mehr als "), groupedNumber(subtree.plainCalls));
}

QString CutTree::shownLabel(int cut) const
{
    return cut == plainCut ? cutLabel(cut) + plainMark : cutLabel(cut);
}

QRect CutTree::labelRect(int cut) const
{
    const QRect place = cutRect(cut);
    if (place.isNull())
        return {};
    return {place.right() + labelGap, place.top() - 2, fontMetrics().horizontalAdvance(shownLabel(cut)), rowHeight};
}

void CutTree::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor text = palette().color(QPalette::WindowText);
    // One row more on each side, because the joining lines reach into neighbouring rows: a strip
    // from y 90 to 125 touches rows 5 and 6 and paints 4 to 7. Without rows, last is -1 and the
    // loop does not run.
    const int first = std::max(event->rect().top() / rowHeight - 1, 0);
    const int last = std::min(event->rect().bottom() / rowHeight + 1, static_cast<int>(rows.size()) - 1);
    for (int index = first; index <= last; ++index) {
        const Row &row = rows[index];
        const int top = index * rowHeight;
        const int middle = top + rowHeight / 2;
        painter.setPen(text);
        if (row.cut < 0) {
            if (index > 0)
                painter.drawLine(pathX, top - rowHeight / 2, pathX, middle);
            const bool pruned = row.depth == prunedDepth;
            // While the plain search is inside a cut, shownLabel() puts the mark on that cut, so
            // no call's row may carry it as well.
            const bool plain = plainCut < 0 && row.depth == plainDepth;
            // The empty brush has to be set too, as a cut's row painted before leaves its kind's
            // colour in the painter.
            painter.setBrush(pruned ? QBrush(text) : QBrush(Qt::NoBrush));
            painter.drawEllipse(QPointF(pathX, middle), 5, 5);
            // Depths start at 1, the list at 0. A call without an entry gives 0 and is labelled
            // with its place alone.
            const int kind = pathKinds.value(row.depth - 1, 0);
            QString label = kind ? QStringLiteral("Platz %1: Sorte %2").arg(row.depth).arg(kind)
                                 : QStringLiteral("Platz %1").arg(row.depth);
            if (pruned)
                label += prunedMark;
            if (plain)
                label += plainMark;
            painter.drawText(QRect(pathX + 10, top, width(), rowHeight), Qt::AlignVCenter, label);
            continue;
        }
        painter.drawLine(pathX, top - rowHeight / 2, pathX, top + rowHeight);
        painter.drawLine(pathX, middle, cutX, middle);
        const QRect place = cutRect(row.cut);
        const QPolygonF triangle{QPointF(place.left(), middle), QPointF(place.right(), place.top()),
                                 QPointF(place.right(), place.bottom())};
        painter.setBrush(style.colour(cuts[static_cast<std::size_t>(row.cut)].kind));
        painter.drawPolygon(triangle);
        painter.drawText(labelRect(row.cut), Qt::AlignVCenter, shownLabel(row.cut));
    }
}

void CutTree::mousePressEvent(QMouseEvent *event)
{
    // The whole row counts as a hit, whatever the x; calls' rows and the 4 pixels below the last
    // row send no signal.
    const int index = static_cast<int>(event->position().y()) / rowHeight;
    if (index >= 0 && index < rows.size() && rows[index].cut >= 0)
        emit cutClicked(rows[index].cut);
}

// Takes the rows and rectangles of the widget but leaves out both marks, so the document does not
// depend on where the searches are.
QString CutTree::svg() const
{
    const int height = static_cast<int>(rows.size()) * rowHeight + 4;
    QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                                 "font-family=\"sans-serif\" font-size=\"11\">\n")
                      .arg(std::max(720, contentWidth))
                      .arg(height);
    for (int index = 0; index < rows.size(); ++index) {
        const Row &row = rows[index];
        const int top = index * rowHeight;
        const int middle = top + rowHeight / 2;
        if (row.cut < 0) {
            const int kind = pathKinds.value(row.depth - 1, 0);
            out += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"5\" fill=\"none\" stroke=\"black\"/>\n")
                       .arg(pathX)
                       .arg(middle);
            // SVG places text by its baseline, so it goes 4 below the row's middle to look
            // centred.
            out += QStringLiteral("<text x=\"%1\" y=\"%2\">Platz %3%4</text>\n")
                       .arg(pathX + 10)
                       .arg(middle + 4)
                       .arg(row.depth)
                       .arg(kind ? QStringLiteral(": Sorte %1").arg(kind) : QString());
        } else {
            const QRect place = cutRect(row.cut);
            const QColor tint = style.colour(cuts[static_cast<std::size_t>(row.cut)].kind);
            out += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\" stroke=\"black\"/>\n")
                       .arg(pathX)
                       .arg(middle)
                       .arg(cutX);
            out += QStringLiteral("<polygon points=\"%1,%2 %3,%4 %3,%5\" fill=\"%6\" stroke=\"black\"/>\n")
                       .arg(place.left())
                       .arg(middle)
                       .arg(place.right())
                       .arg(place.top())
                       .arg(place.bottom())
                       .arg(tint.name());
            out += QStringLiteral("<text x=\"%1\" y=\"%2\">%3</text>\n")
                       .arg(place.right() + labelGap)
                       .arg(middle + 4)
                       .arg(cutLabel(row.cut).toHtmlEscaped());
        }
        // Written after the circle, so at a call the line stops at the circle's upper edge, 5
        // above its centre; paintEvent() draws the line first and takes it to the centre.
        if (index > 0)
            out += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%1\" y2=\"%3\" stroke=\"black\"/>\n")
                       .arg(pathX)
                       .arg(top - rowHeight / 2)
                       .arg(row.cut < 0 ? middle - 5 : top + rowHeight);
    }
    return out + QStringLiteral("</svg>\n");
}

} // namespace wimpel
