// The cells of a string grid: their look with and without the focus over their kind tints,
// and their editor, a line edit without a length limit whose every change reaches the cell
// at once.
#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class QLineEdit;

namespace wimpel {

class CellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit CellDelegate(QObject *parent = nullptr);

    // The editor last opened, while it lives.
    QLineEdit *editor() const;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

signals:
    // The open editor was given cells to paste, which the grid pastes instead.
    void cellsPasted();

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    mutable QPointer<QLineEdit> lastEditor;
};

} // namespace wimpel
