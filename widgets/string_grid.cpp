// A string grid widget over a model of its own: row 1 as the view's one row, row 0 as its
// horizontal header.
#include "widgets/string_grid.h"

#include "widgets/cell_clipboard.h"
#include "widgets/cell_delegate.h"
#include "widgets/cell_editor.h"
#include "widgets/grid_accessibility_events.h"
#include "widgets/grid_children.h"
#include "widgets/grid_header.h"
#include "widgets/string_grid_model.h"

#include <QAccessible>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>

namespace wimpel {

namespace {
constexpr int gridLineWidth = 1;
constexpr int defaultRowHeight = 24;
constexpr int defaultColWidth = 64;

// A key that starts editing a cell by typing into it: a character or Backspace. Ctrl or Alt
// alone make a shortcut; both together are AltGr on some platforms and type a character.
bool typesIntoCell(const QKeyEvent *event)
{
    if (event->key() == Qt::Key_Backspace)
        return true;
    const auto chord = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (chord == Qt::ControlModifier || chord == Qt::AltModifier)
        return false;
    const QString text = event->text();
    return !text.isEmpty() && text.front().category() != QChar::Other_Control;
}
} // namespace

TStringGrid::TStringGrid(QWidget *parent)
    : QTableView(parent), cells(new StringGridModel(this)), delegate(new CellDelegate(this))
{
    // Set before the model, whose first columns have the headers measured.
    setHorizontalHeader(new GridHeader(this));
    verticalHeader()->hide();
    setModel(cells);
    setItemDelegate(delegate);
    new GridAccessibilityEvents(this, cells);

    // A sunken border two pixels wide, whatever the style draws for its own frames.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(ScrollPerItem);
    horizontalScrollBar()->setTracking(false); // the table follows the thumb when it is let go
    setSelectionMode(ContiguousSelection);
    // The grid opens its editor itself, on the keys and clicks of a grid.
    setEditTriggers(NoEditTriggers);
    // Tab and Shift+Tab reach focusNextPrevChild below, which alone decides where they go;
    // with tab-key navigation the view would also move its current cell on them by itself.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);

    // Section sizes hold the cell and its grid line; the grid's widths and heights do not.
    QHeaderView *header = horizontalHeader();
    header->setSectionsClickable(false);
    header->setSectionsMovable(false);
    header->setHighlightSections(false);
    header->setMinimumSectionSize(0);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setTextElideMode(Qt::ElideNone);
    header->setFixedHeight(defaultRowHeight + gridLineWidth);

    QHeaderView *rows = verticalHeader();
    rows->setMinimumSectionSize(0);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(defaultRowHeight + gridLineWidth);

    setDefaultColWidth(defaultColWidth);
    setCol(0);

    // Cells pasted into the open editor go where the grid pastes them, from the editor's
    // cell on, which keeps the text that the editor showed.
    connect(delegate, &CellDelegate::cellsPasted, this, [this] {
        closeCellEditor();
        pasteClipboard();
    });
}

std::string TStringGrid::cell(int col, int row) const
{
    return cellText(col, row).toStdString();
}

QString TStringGrid::cellText(int col, int row) const
{
    return cells->text(col, row);
}

void TStringGrid::setCell(int col, int row, const std::string &text)
{
    cells->setText(col, row, QString::fromStdString(text));
}

void TStringGrid::setCellText(int col, int row, const QString &text)
{
    cells->setText(col, row, text);
}

void TStringGrid::setColCount(std::int32_t count)
{
    // The selection model moves a current cell beyond the new count to the last one left.
    cells->setShownColumns(count);
}

int TStringGrid::colCount() const
{
    return cells->columnCount();
}

void TStringGrid::setDefaultColWidth(int width)
{
    QHeaderView *header = horizontalHeader();
    header->setDefaultSectionSize(width + gridLineWidth);
    for (int section = 0; section < header->count(); ++section)
        header->resizeSection(section, width + gridLineWidth);
}

void TStringGrid::setColWidth(int col, int width)
{
    horizontalHeader()->resizeSection(col, width + gridLineWidth);
}

int TStringGrid::colWidth(int col) const
{
    const QHeaderView *header = horizontalHeader();
    const int size = col >= 0 && col < header->count() ? header->sectionSize(col) : header->defaultSectionSize();
    return size - gridLineWidth;
}

void TStringGrid::setEditing(bool on)
{
    editing = on;
    cells->setEditable(on);
}

void TStringGrid::setTabs(bool on)
{
    tabs = on;
}

void TStringGrid::setHorizontalScrollBarShown(bool on)
{
    setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TStringGrid::setKindTints(KindTints tints)
{
    cells->setKindTints(tints);
}

void TStringGrid::setKindStyle(const KindStyle &style)
{
    cells->setKindStyle(style);
}

void TStringGrid::setFadedFrom(int first)
{
    if (first == cells->fadedFrom())
        return;
    cells->setFadedFrom(first);
    viewport()->update();
    horizontalHeader()->viewport()->update();
}

int TStringGrid::fadedFrom() const
{
    return cells->fadedFrom();
}

void TStringGrid::setHeaderCopiedWithWholeRow(bool on)
{
    headerCopiedWithWholeRow = on;
}

int TStringGrid::col() const
{
    return currentIndex().column();
}

int TStringGrid::row() const
{
    return 1;
}

// Through the view, which then also marks from this cell when Shift and an arrow key follow.
void TStringGrid::setCol(int col)
{
    setCurrentIndex(cells->index(0, col));
}

// A current cell set by the program marks that cell alone, whatever keys are held: Shift+Tab
// moves the current cell with Shift down.
QItemSelectionModel::SelectionFlags TStringGrid::selectionCommand(const QModelIndex &index, const QEvent *event) const
{
    return event ? QTableView::selectionCommand(index, event) : QItemSelectionModel::ClearAndSelect;
}

void TStringGrid::setDescription(const QString &text)
{
    if (text == accessibleDescription())
        return;
    // Qt tells of the table's new description; the current cell's follows it.
    setAccessibleDescription(text);
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        event.setChild(gridChildIndex(col(), 1, colCount()));
        QAccessible::updateAccessibility(&event);
    }
}

QString TStringGrid::description() const
{
    return accessibleDescription();
}

QLineEdit *TStringGrid::cellEditor() const
{
    return state() == EditingState ? delegate->editor() : nullptr;
}

void TStringGrid::closeCellEditor()
{
    if (QLineEdit *editor = cellEditor())
        closeEditor(editor, QAbstractItemDelegate::NoHint);
}

CellChanges TStringGrid::changesOf(const std::function<void()> &writes)
{
    return cells->changesOf(writes);
}

void TStringGrid::keyPressEvent(QKeyEvent *event)
{
    if (leavesTable(event))
        return;
    // An open editor keeps its own clipboard keys; these are the closed grid's. A read-only
    // grid takes a paste, cut and Delete too, so that they go nowhere else.
    if (state() != EditingState) {
        const std::pair<QKeySequence::StandardKey, void (TStringGrid::*)()> commands[] = {
            {QKeySequence::Cut, &TStringGrid::cutSelection},
            {QKeySequence::Paste, &TStringGrid::pasteClipboard},
            {QKeySequence::Delete, &TStringGrid::clearMarkedCells},
        };
        if (event->matches(QKeySequence::Copy)) {
            copySelection();
            return;
        }
        for (const auto &[key, command] : commands) {
            if (event->matches(key)) {
                (this->*command)();
                return;
            }
        }
    }
    // An open editor passes on the keys it does not use; they must not open it again.
    if (editing && state() != EditingState) {
        switch (event->key()) {
        case Qt::Key_F2:
            startEditing(EditorStart::CaretAtEnd);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            startEditing(EditorStart::TextSelected);
            return;
        default:
            if (typesIntoCell(event)) {
                if (QLineEdit *editor = startEditing(EditorStart::TextSelected))
                    QCoreApplication::sendEvent(editor, event);
                return;
            }
        }
    }
    QTableView::keyPressEvent(event);
}

void TStringGrid::inputMethodEvent(QInputMethodEvent *event)
{
    const bool composes = !event->commitString().isEmpty() || !event->preeditString().isEmpty();
    if (editing && state() != EditingState && composes) {
        if (QLineEdit *editor = startEditing(EditorStart::TextSelected))
            QCoreApplication::sendEvent(editor, event);
        return;
    }
    QTableView::inputMethodEvent(event);
}

bool TStringGrid::focusNextPrevChild(bool next)
{
    if (!tabs)
        return QTableView::focusNextPrevChild(next);
    const int count = colCount();
    setCol((col() + (next ? 1 : count - 1)) % count);
    return true;
}

void TStringGrid::mousePressEvent(QMouseEvent *event)
{
    pressedCurrentCell = currentCellUnder(event);
    QTableView::mousePressEvent(event);
}

void TStringGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    pressedCurrentCell = currentCellUnder(event);
    QTableView::mouseDoubleClickEvent(event);
}

void TStringGrid::mouseReleaseEvent(QMouseEvent *event)
{
    const bool opens = pressedCurrentCell.isValid() && indexAt(event->position().toPoint()) == pressedCurrentCell;
    pressedCurrentCell = QPersistentModelIndex();
    QTableView::mouseReleaseEvent(event);
    if (opens)
        startEditing(EditorStart::TextSelected);
}

void TStringGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Tab and Shift+Tab in the editor close it and then act as they do in the grid.
    const bool next = hint == QAbstractItemDelegate::EditNextItem;
    const bool moves = next || hint == QAbstractItemDelegate::EditPreviousItem;
    QTableView::closeEditor(editor, moves ? QAbstractItemDelegate::NoHint : hint);
    endTyping();
    if (moves)
        focusNextPrevChild(next);
}

// QTableView's own versions only add accessibility events that number the cells its way
// (corner, headers, then cells); GridAccessibilityEvents sends them numbered as our
// accessible table numbers its children.
void TStringGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QAbstractItemView::currentChanged(current, previous);
}

void TStringGrid::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QAbstractItemView::selectionChanged(selected, deselected);
}

// The open editor passes Ctrl+Tab on to the grid, since a line edit has no use for it.
bool TStringGrid::leavesTable(const QKeyEvent *event)
{
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (!tab || !event->modifiers().testFlag(Qt::ControlModifier))
        return false;
    closeCellEditor();
    const bool next = event->key() == Qt::Key_Tab && !event->modifiers().testFlag(Qt::ShiftModifier);
    QTableView::focusNextPrevChild(next);
    return true;
}

QList<int> TStringGrid::markedColumns() const
{
    QList<int> columns;
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
        columns << index.column();
    if (columns.isEmpty())
        columns << col();
    std::sort(columns.begin(), columns.end());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    return columns;
}

QList<QStringList> TStringGrid::copiedRows(CopiedColumns which) const
{
    QList<int> columns;
    if (which == CopiedColumns::Selected) {
        columns = markedColumns();
    } else {
        for (int column = 0; column < colCount(); ++column)
            columns << column;
    }

    const auto textsOfRow = [this, &columns](int row) {
        QStringList texts;
        for (const int column : columns)
            texts << cells->text(column, row);
        return texts;
    };
    QList<QStringList> rows;
    if (headerCopiedWithWholeRow && columns.size() == colCount())
        rows << textsOfRow(0);
    rows << textsOfRow(1);
    return rows;
}

void TStringGrid::copySelection() const
{
    QGuiApplication::clipboard()->setText(copiedText(copiedRows(CopiedColumns::Selected)));
}

void TStringGrid::cutSelection()
{
    if (!editing)
        return;
    copySelection();
    reportEdit(Edit::Cut, [this] { emptyMarkedCells(); });
}

void TStringGrid::pasteClipboard()
{
    if (editing)
        reportEdit(Edit::Paste, [this] { pasteIntoRow(); });
}

void TStringGrid::clearMarkedCells()
{
    if (editing)
        reportEdit(Edit::Delete, [this] { emptyMarkedCells(); });
}

void TStringGrid::emptyMarkedCells()
{
    for (const int column : markedColumns())
        cells->setText(column, 1, {});
}

bool TStringGrid::markedCellsHoldText() const
{
    const QList<int> columns = markedColumns();
    return std::any_of(columns.begin(), columns.end(), [this](int column) { return !cellText(column, 1).isEmpty(); });
}

void TStringGrid::pasteIntoRow()
{
    const int first = col();
    const QStringList texts = pastedTexts(readClipboardText(), colCount() - first);
    for (qsizetype i = 0; i < texts.size(); ++i)
        cells->setText(first + static_cast<int>(i), 1, texts[i]);
}

void TStringGrid::reportEdit(Edit edit, const std::function<void()> &writes)
{
    const CellChanges changes = changesOf(writes);
    if (!changes.isEmpty())
        emit edited(edit, changes);
}

void TStringGrid::endTyping()
{
    if (!typing)
        return;
    const OpenedCell ended = *std::exchange(typing, std::nullopt);
    const QString after = cellText(ended.col, 1);
    if (after != ended.before)
        emit edited(Edit::Typing, {{ended.col, 1, ended.before, after}});
}

QLineEdit *TStringGrid::startEditing(EditorStart start)
{
    // Before the view changes anything: the editor opens with the cell's whole text.
    ensureEditorMemory(cellText(col(), 1).size());
    if (!edit(currentIndex(), AllEditTriggers, nullptr))
        return nullptr;
    typing = OpenedCell{col(), cellText(col(), 1)};
    QLineEdit *editor = delegate->editor();
    if (start == EditorStart::CaretAtEnd)
        editor->end(false);
    else
        editor->selectAll();
    return editor;
}

QPersistentModelIndex TStringGrid::currentCellUnder(const QMouseEvent *event) const
{
    if (!editing || state() == EditingState || event->button() != Qt::LeftButton
        || event->modifiers() != Qt::NoModifier)
        return {};
    const QModelIndex hit = indexAt(event->position().toPoint());
    return hit.isValid() && hit == currentIndex() ? hit : QModelIndex();
}

} // namespace wimpel
