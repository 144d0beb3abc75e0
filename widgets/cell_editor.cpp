// The cell editor's checks before each way in which a text reaches it.
#include "widgets/cell_editor.h"

#include "widgets/cell_clipboard.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <new>

namespace wimpel {

namespace {
// A line edit takes about 90 bytes per character at the peak of a paste: the text, an undo
// step per character and the layout's glyphs. The rest is room for the clipboard's copies.
constexpr qsizetype bytesPerCharacter = 128;
} // namespace

void ensureEditorMemory(qsizetype characters)
{
    if (characters <= 0)
        return;
    if (characters > std::numeric_limits<qsizetype>::max() / bytesPerCharacter)
        throw std::bad_alloc();
    // One block of the whole size, given back at once: where the address space or memory is
    // bounded, it fails as the layout would, but before it starts. Called through a volatile
    // pointer, the allocation cannot be dropped as unused.
    void *(*volatile allocate)(std::size_t) = std::malloc;
    void *room = allocate(static_cast<std::size_t>(characters * bytesPerCharacter));
    if (!room)
        throw std::bad_alloc();
    std::free(room);
}

CellEditor::CellEditor(QWidget *parent) : QLineEdit(parent)
{
    setFrame(false);
    setMaxLength(std::numeric_limits<int>::max());
}

void CellEditor::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        pasteFromClipboard();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CellEditor::pasteFromClipboard()
{
    if (isReadOnly())
        return;
    const QString pasted = readClipboardText();
    if (holdsCellBreaks(pasted))
        emit cellsPasted();
    else if (fits(pasted))
        paste();
}

// On X11 the middle button pastes the selection.
void CellEditor::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()
        && !pasteFits(QClipboard::Selection)) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void CellEditor::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Qt's own paste action, which goes the way of the keys. Qt 6.4 names none of its
    // entries; each ends in a tab and its key's text.
    const QString pasteKey = u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    const QList<QAction *> entries = menu->actions();
    const auto pasteEntry = std::find_if(
        entries.begin(), entries.end(), [&pasteKey](const QAction *entry) { return entry->text().endsWith(pasteKey); });
    if (pasteEntry != entries.end()) {
        (*pasteEntry)->disconnect(this);
        connect(*pasteEntry, &QAction::triggered, this, &CellEditor::pasteFromClipboard);
    }
    menu->popup(event->globalPos());
}

void CellEditor::dropEvent(QDropEvent *event)
{
    if (event->mimeData()->hasText())
        ensureEditorMemory(lengthWith(event->mimeData()->text().size()));
    QLineEdit::dropEvent(event);
}

void CellEditor::inputMethodEvent(QInputMethodEvent *event)
{
    ensureEditorMemory(lengthWith(event->commitString().size() + event->preeditString().size()));
    QLineEdit::inputMethodEvent(event);
}

bool CellEditor::pasteFits(int mode) const
{
    // The line edit reads the clipboard once more, without a wait now that the owner has
    // answered.
    return fits(readClipboardText(static_cast<QClipboard::Mode>(mode)));
}

bool CellEditor::fits(const QString &pasted) const
{
    if (isReadOnly() || pasted.isEmpty())
        return false;
    ensureEditorMemory(lengthWith(pasted.size()));
    return true;
}

qsizetype CellEditor::lengthWith(qsizetype inserted) const
{
    return text().size() - selectionLength() + inserted;
}

} // namespace wimpel
