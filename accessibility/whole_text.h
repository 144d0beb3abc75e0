// The accessible text of a text that only shows, read whole from where it comes: its items by
// boundary type, its ranges and attribute runs, each answered in time bounded by the text's
// length; no selection, the caret at 0 and no geometry; and an editing interface that refuses
// every change. Without one, Qt 6.4's bridge edits the text itself and reads far outside it
// for offsets outside the text.
#pragma once

#include <QAccessibleTextInterface>

#include <functional>

namespace wimpel {

class WholeText : public QAccessibleTextInterface, public QAccessibleEditableTextInterface {
public:
    // source gives the whole text at the time of each question.
    explicit WholeText(std::function<QString()> source);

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
    std::function<QString()> source;
};

// A text helper as the text or the editing interface that it implements, for an accessible
// interface's interface_cast; nullptr for any other type.
template <typename Text> void *textInterfaceOf(Text *helper, QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(helper);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(helper);
    return nullptr;
}

} // namespace wimpel
