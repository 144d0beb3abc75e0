// The cell texts of a string grid and the model through which its view shows them.
#include "widgets/string_grid_model.h"

#include <QScopeGuard>

#include <algorithm>

namespace wimpel {

namespace {
// Keeps the texts in a map by row and column and answers the view's data() and headerData() calls
// from it. Writes by setText and by an editor's setData take one path: the map changes at once,
// the column joins a pending range, and a queued publishChanges tells the views later. changesOf
// wraps a batch of such writes and compares the first and last text of each written cell. Column
// count, tints and fading affect how texts are shown, not what is stored.
constexpr int headerRow = 0;
constexpr int cellRow = 1;

// Far more than a cell can show; laying out a pasted megabyte would take most of a second
// at every repaint. Reading and editing a cell always see its whole text.
constexpr qsizetype longestDrawnText = 4096;

// Kept, not asked at each paint: a readable tint is searched for step by step.
std::array<QColor, KindCount> tableTints(const KindStyle &style)
{
    std::array<QColor, KindCount> tints;
    // Kinds count from 1 and the array from 0, so kind 1 is kept at index 0.
    for (int kind = 1; kind <= KindCount; ++kind)
        tints[static_cast<std::size_t>(kind - 1)] = style.tableTint(kind);
    return tints;
}
} // namespace

// The tints are computed from kindStyle, which must therefore stay declared before tints in the
// class: members are initialized in the order of their declaration.
StringGridModel::StringGridModel(QObject *parent) : QAbstractTableModel(parent), tints(tableTints(kindStyle))
{
}

QVariant StringGridModel::tintRole(std::optional<int> kind, int role) const
{
    // Guards the array index below. headerData passes column + 1 unchecked, so columns past the
    // last kind end here, without a tint.
    if (!kind || *kind < 1 || *kind > KindCount)
        return {};
    if (role == Qt::BackgroundRole)
        return tints[static_cast<std::size_t>(*kind - 1)];
    if (role == Qt::ForegroundRole)
        return tintedTextColor();
    return {};
}

QString StringGridModel::text(int col, int row) const
{
    const auto found = texts.find({row, col});
    return found == texts.end() ? QString() : found->second;
}

void StringGridModel::setText(int col, int row, const QString &text)
{
    // This must come before the map changes. Only the first write to a cell is recorded: for "a",
    // then "b", then "c", the text kept is "a".
    if (textsBefore && !textsBefore->contains({row, col}))
        textsBefore->emplace(std::pair{row, col}, this->text(col, row));
    // An empty text is stored as no entry at all, which text() reads back as an empty string.
    if (text.isEmpty())
        texts.erase({row, col});
    else
        texts.insert_or_assign({row, col}, text);

    // A text at another place is stored and can be read back, but no view shows it, so there is
    // nothing to announce.
    if (col < 0 || (row != headerRow && row != cellRow))
        return;
    (row == headerRow ? changedHeader : changedCells).add(col);
    // A solve writes a thousand cells in a row: the views hear of them once, on the next turn
    // of the event loop, while text() answers with the new texts at once.
    if (!publishPending) {
        publishPending = true;
        QMetaObject::invokeMethod(this, &StringGridModel::publishChanges, Qt::QueuedConnection);
    }
}

CellChanges StringGridModel::changesOf(const std::function<void()> &writes)
{
    // A nested run would discard the outer run's record at emplace() and then end the outer
    // recording with its own reset.
    Q_ASSERT(!textsBefore);
    textsBefore.emplace();
    // Writes that end in an exception still stop the recording.
    const auto stop = qScopeGuard([this] { textsBefore.reset(); });
    writes();
    CellChanges changes;
    // The keys are row first, while a cell change takes the column first.
    for (auto &[place, before] : *textsBefore) {
        QString after = text(place.second, place.first);
        // A cell written and then set back, such as "5" to "7" to "5", is no change.
        if (after != before)
            changes.append({place.second, place.first, std::move(before), std::move(after)});
    }
    return changes;
}

void StringGridModel::setShownColumns(int count)
{
    count = std::max(count, 1);
    if (count > shownColumns) {
        // Qt takes both ends as inclusive: growing from 5 to 8 columns inserts 5 to 7.
        beginInsertColumns({}, shownColumns, count - 1);
        shownColumns = count;
        endInsertColumns();
    } else if (count < shownColumns) {
        beginRemoveColumns({}, count, shownColumns - 1);
        shownColumns = count;
        endRemoveColumns();
    }
}

void StringGridModel::setEditable(bool on)
{
    editable = on;
}

void StringGridModel::setKindTints(KindTints tints)
{
    kindTints = tints;
}

void StringGridModel::setKindStyle(const KindStyle &style)
{
    if (style == kindStyle)
        return;
    kindStyle = style;
    tints = tableTints(kindStyle);
    // No text has changed, so just the place that carries tints is announced, and nothing when the
    // table shows none.
    if (kindTints == KindTints::HeaderByColumn)
        emit headerDataChanged(Qt::Horizontal, 0, shownColumns - 1);
    else if (kindTints == KindTints::CellsByText)
        emit dataChanged(index(0, 0), index(0, shownColumns - 1), {Qt::BackgroundRole});
}

void StringGridModel::setFadedFrom(int first)
{
    firstFaded = first;
}

int StringGridModel::fadedFrom() const
{
    return firstFaded;
}

int StringGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

int StringGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : shownColumns;
}

QVariant StringGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return text(index.column(), cellRow).left(longestDrawnText);
    if (role == Qt::EditRole)
        return text(index.column(), cellRow);
    if (role == FadedRole)
        return index.column() >= firstFaded;
    // The kind is worked out from the text at each call, so a new text brings its own tint without
    // further bookkeeping.
    if (kindTints == KindTints::CellsByText && (role == Qt::BackgroundRole || role == Qt::ForegroundRole))
        return tintRole(namedKind(text(index.column(), cellRow)), role);
    return {};
}

bool StringGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Editability is checked here and not in setText, so the program can still fill a read-only
    // grid.
    if (!index.isValid() || role != Qt::EditRole || !editable)
        return false;
    setText(index.column(), cellRow, value.toString());
    return true;
}

QVariant StringGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole)
        return text(section, headerRow).left(longestDrawnText);
    if (role == FadedRole)
        return section >= firstFaded;
    if (kindTints != KindTints::HeaderByColumn)
        return {};
    const int kind = section + 1;
    if ((role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole) && kind >= 1 && kind <= KindCount)
        return kindStyle.name(kind);
    return tintRole(kind, role);
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags shown = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return editable ? shown | Qt::ItemIsEditable : shown;
}

void StringGridModel::ChangedColumns::add(int col)
{
    // A first of -1 means nothing was written. Adding 4 and then 2 gives the range 2 to 4, which
    // also covers column 3 although it was not written.
    first = first < 0 ? col : std::min(first, col);
    last = std::max(last, col);
}

void StringGridModel::publishChanges()
{
    publishPending = false;
    // Writes may lie beyond the shown columns, and the count may have shrunk since. With 10
    // columns shown, a range of 3 to 12 is announced as 3 to 9, and one starting at 10 not at all.
    const int lastShown = shownColumns - 1;
    if (changedCells.first >= 0 && changedCells.first <= lastShown)
        emit dataChanged(index(0, changedCells.first), index(0, std::min(changedCells.last, lastShown)));
    if (changedHeader.first >= 0 && changedHeader.first <= lastShown)
        emit headerDataChanged(Qt::Horizontal, changedHeader.first, std::min(changedHeader.last, lastShown));
    changedCells = {};
    changedHeader = {};
}

} // namespace wimpel
