// The cell texts of a string grid and the model through which its view shows them: row 1 is
// the model's one row, row 0 the horizontal header.
#pragma once

#include "widgets/cell_change.h"
#include "widgets/kind_style.h"
#include "widgets/kind_tint.h"

#include <QAbstractTableModel>

#include <array>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <utility>

namespace wimpel {

// Whether a cell, or a header section, is drawn faded: a bool in data() and headerData().
constexpr int FadedRole = Qt::UserRole + 1;

class StringGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit StringGridModel(QObject *parent = nullptr);

    // Any column and row may hold a text, whether the column count shows it or not.
    QString text(int col, int row) const;
    void setText(int col, int row, const QString &text);
    // Runs writes, which must not run this again, and gives back the cells whose texts they
    // changed, with the text before the first write and after the last, row 0 first and
    // by column within a row.
    CellChanges changesOf(const std::function<void()> &writes);

    // Shows count columns, one when count is below 1; texts beyond it are kept.
    void setShownColumns(int count);
    void setEditable(bool on);
    // Set before the views show the model: they hear of no change.
    void setKindTints(KindTints tints);
    // The kinds' tints come from the style's colours, made readable; the stock table's
    // headers name their kinds in their tooltip and accessible description.
    void setKindStyle(const KindStyle &style);
    // Columns from `first` on are faded (FadedRole). A look, not data: the views hear of no
    // change, which would write the cells' texts into an open editor again.
    void setFadedFrom(int first);
    int fadedFrom() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    // The columns of one grid row written since the views last heard of it.
    struct ChangedColumns {
        int first = -1;
        int last = -1;
        void add(int col);
    };

    void publishChanges();
    // The background and text colour of a cell of the given kind, or nothing for other roles.
    QVariant tintRole(std::optional<int> kind, int role) const;

    std::map<std::pair<int, int>, QString> texts; // keyed by row, then column
    int shownColumns = 5;
    bool editable = false;
    KindTints kindTints = KindTints::None;
    KindStyle kindStyle = KindStyle::standard();
    std::array<QColor, KindCount> tints; // of kinds 1 to 10, as kindStyle gives them
    int firstFaded = std::numeric_limits<int>::max();
    ChangedColumns changedHeader;
    ChangedColumns changedCells;
    bool publishPending = false;
    // While changesOf runs: each written cell's text before its first write.
    std::optional<std::map<std::pair<int, int>, QString>> textsBefore;
};

} // namespace wimpel
