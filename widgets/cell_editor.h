// The cell editor of a string grid: a line edit that takes every text that reaches it whole
// or not at all, so running out of memory leaves it as it was.
#pragma once

#include <QLineEdit>

namespace wimpel {

// Makes sure that an editor can lay out a text of the given length, or throws
// std::bad_alloc before anything has changed. Qt's text layout is not exception-safe: an
// allocation that fails inside it leaves the editor half-changed and crashes its next paint.
void ensureEditorMemory(qsizetype characters);

class CellEditor : public QLineEdit {
    Q_OBJECT

public:
    explicit CellEditor(QWidget *parent = nullptr);

signals:
    // A paste from the clipboard brought cells, split by tabs or line breaks, which belong in
    // the grid's cells rather than in this one; the editor has left its text as it was.
    void cellsPasted();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    // Ctrl+V and the menu's paste: the clipboard's text into the editor, or its cells on.
    void pasteFromClipboard();
    // Whether a paste from the clipboard in mode is to go ahead: the clipboard holds a text,
    // and the editor has room for it.
    bool pasteFits(int mode) const;
    bool fits(const QString &pasted) const;
    // The length of the text after inserting `inserted` characters in place of the selection.
    qsizetype lengthWith(qsizetype inserted) const;
};

} // namespace wimpel
