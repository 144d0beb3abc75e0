// The accessible text of a line edit: its items and ranges are those of any whole text, its
// selection, caret and geometry the line edit's, and its edits go through the line edit as a
// paste would. Offsets from outside are clamped into the text. Qt 6.4's own never returns for a
// word or sentence at the end of the text and gives attribute runs of length zero.
#pragma once

#include "accessibility/text_items.h"
#include "accessibility/whole_text.h"

#include <QPointer>
#include <QTextLayout>

class QLineEdit;

namespace wimpel {

class LineEditText : public QAccessibleTextInterface, public QAccessibleEditableTextInterface {
public:
    explicit LineEditText(QLineEdit *edit);

    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    // Selects the range, or puts the caret at its start when it is empty.
    void select(TextRange range);

    QString lineText() const;
    // The distance from the text's start to offset, as the line edit lays the text out.
    qreal advanceTo(const QString &text, int offset) const;

    QPointer<QLineEdit> edit;
    WholeText whole; // answers the questions about the text itself
    // The text laid out once, for the geometry of every offset: Qt 6.4's bridge asks it for
    // each offset of a range in turn, and shaping each offset's prefix afresh cost six times
    // what reading the laid-out line does.
    mutable QTextLayout layout;
};

// The state of a line edit's interface: Qt's for the widget, with editable, selectable text.
inline QAccessible::State withEditableText(QAccessible::State state)
{
    state.editable = true;
    state.selectableText = true;
    return state;
}

} // namespace wimpel
