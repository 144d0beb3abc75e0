// The chain's picture and entries bound to the solution table.
#include "mainwindow/chain_actions.h"

#include "mainwindow/window_actions.h"
#include "widgets/cell_clipboard.h"
#include "widgets/chain_picture.h"
#include "widgets/string_grid.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>

namespace wimpel {

void connectChainActions(WindowActions &actions, TStringGrid &solutionTable, ChainPicture &picture)
{
    // The picture is the context object, so the connection ends with it and the captured reference
    // is not used afterwards.
    QObject::connect(solutionTable.selectionModel(), &QItemSelectionModel::currentChanged, &picture,
                     [&picture](const QModelIndex &current) { picture.setCurrentPennant(current.column()); });
    // The signal reports only later changes, so the present column is handed over once here.
    picture.setCurrentPennant(solutionTable.col());
    // A click only moves the table's current cell; the connection above then brings the new column
    // back to the picture.
    QObject::connect(&picture, &ChainPicture::pennantClicked, &solutionTable, &TStringGrid::setCol);

    actions.attachMenu(&solutionTable, actions.chainEntries());
    actions.attachMenu(&picture, actions.chainEntries());
    QObject::connect(actions.copyChain, &QAction::triggered, &solutionTable, [&solutionTable] {
        const auto rows = solutionTable.copiedRows(TStringGrid::CopiedColumns::All);
        QGuiApplication::clipboard()->setText(copiedText(rows));
    });
}

} // namespace wimpel
