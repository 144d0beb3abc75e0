// The accessible text of a line edit: Qt 6.4's own never returns for a word or sentence at
// the end of the text and gives attribute runs of length zero.
#pragma once

#include "accessibility/bounded_text.h"

#include <QPointer>

class QLineEdit;

namespace wimpel {

class LineEditText : public BoundedText {
public:
    explicit LineEditText(QLineEdit *edit);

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

protected:
    QString wholeText() const override;

private:
    QPointer<QLineEdit> edit;
};

// The state of a line edit's interface: Qt's for the widget, with editable, selectable text.
inline QAccessible::State withEditableText(QAccessible::State state)
{
    state.editable = true;
    state.selectableText = true;
    return state;
}

} // namespace wimpel
