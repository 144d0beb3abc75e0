// The cell editor of a string grid.
#include "widgets/cell_delegate.h"

#include "widgets/cell_editor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace wimpel {

namespace {
constexpr int paleTintAlpha = 64;
constexpr int focusFrameWidth = 2;
constexpr int unfocusedFrameWidth = 1;
} // namespace

CellDelegate::CellDelegate(QObject *parent) : QStyledItemDelegate(parent)
{
}

QLineEdit *CellDelegate::editor() const
{
    return lastEditor;
}

QWidget *CellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *edit = new CellEditor(parent);
    // Not textChanged: writing the cell's own text into the editor is no change of it.
    // createEditor is const by its signature; committing changes nothing of the delegate.
    auto *self = const_cast<CellDelegate *>(this);
    connect(edit, &QLineEdit::textEdited, self, [self, edit] { emit self->commitData(edit); });
    connect(edit, &CellEditor::cellsPasted, self, &CellDelegate::cellsPasted);
    lastEditor = edit;
    return edit;
}

void CellDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // The model reports back each change that the editor made; setting the same text again
    // would move the caret to the end and drop the undo history.
    auto *edit = static_cast<QLineEdit *>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    if (edit->text() != text)
        edit->setText(text);
}

void CellDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    model->setData(index, static_cast<QLineEdit *>(editor)->text(), Qt::EditRole);
}

bool CellDelegate::eventFilter(QObject *object, QEvent *event)
{
    // Shift+Tab mostly arrives as Backtab, which the base class sends back; as Tab with Shift
    // it would go forward. With Ctrl, Tab goes on to the grid, which leaves the table.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        auto *widget = static_cast<QWidget *>(object);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && key->modifiers().testFlag(Qt::ControlModifier))
            return false;
        if (key->key() == Qt::Key_Tab && key->modifiers().testFlag(Qt::ShiftModifier)) {
            emit commitData(widget);
            emit closeEditor(widget, EditPreviousItem);
            return true;
        }
        // The base class commits and closes on Enter through the event queue, after keys
        // that came in the same burst, which then reach an editor already closed.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            emit commitData(widget);
            emit closeEditor(widget, SubmitModelCache);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

// paint() lays the cell's background itself: under the pale tint of a table without the
// focus, and never beside the full highlight of the focused one.
void CellDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->backgroundBrush = QBrush();
}

// A table without the focus shows its marked cells in a pale tint of the highlight over the
// cell's own background and frames its current cell thinly, so that the current cell stands
// out among the kind tints too, some of which are as pale a blue. The focused table shows
// its marked cells in the full highlight and frames its current cell strongly.
void CellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    const QWidget *focus = QApplication::focusWidget();
    const bool focused = view && focus && (focus == view || view->isAncestorOf(focus));
    const QVariant background = index.data(Qt::BackgroundRole);
    const bool marked = option.state.testFlag(QStyle::State_Selected);
    QStyleOptionViewItem look(option);
    if (marked && !focused) {
        look.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        QColor tint = option.palette.color(QPalette::Active, QPalette::Highlight);
        tint.setAlpha(paleTintAlpha);
        // The view has already laid the row's highlight under the cell.
        painter->fillRect(option.rect,
                          background.canConvert<QBrush>() ? qvariant_cast<QBrush>(background)
                                                          : option.palette.brush(QPalette::Base));
        painter->fillRect(option.rect, tint);
    } else if (!marked && background.canConvert<QBrush>()) {
        painter->fillRect(option.rect, qvariant_cast<QBrush>(background));
    }
    QStyledItemDelegate::paint(painter, look, index);

    const bool current = view && index == view->currentIndex();
    if (focused ? option.state.testFlag(QStyle::State_HasFocus) : current) {
        const QPalette::ColorRole frameRole = focused ? QPalette::WindowText : QPalette::Highlight;
        const int width = focused ? focusFrameWidth : unfocusedFrameWidth;
        painter->save();
        painter->setPen(QPen(option.palette.color(QPalette::Active, frameRole), width));
        painter->setBrush(Qt::NoBrush);
        const qreal inset = width / 2.0;
        painter->drawRect(QRectF(option.rect).adjusted(inset, inset, -inset, -inset));
        painter->restore();
    }
}

} // namespace wimpel
