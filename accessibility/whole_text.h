// The accessible text of a text that only shows, read whole from where it comes: its items by
// boundary type, its ranges and attribute runs, each answered in time bounded by the text's
// length; no selection, the caret at 0 and no geometry.
#pragma once

#include <QAccessibleTextInterface>

#include <functional>

namespace wimpel {

class WholeText : public QAccessibleTextInterface {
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

private:
    std::function<QString()> source;
};

} // namespace wimpel
