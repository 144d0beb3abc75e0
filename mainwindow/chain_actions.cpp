// The chain's entries bound to the solution table.
#include "mainwindow/chain_actions.h"

#include "mainwindow/window_actions.h"
#include "widgets/cell_clipboard.h"
#include "widgets/string_grid.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

namespace wimpel {

void connectChainActions(WindowActions &actions, TStringGrid &solutionTable)
{
    actions.attachMenu(&solutionTable, actions.chainEntries());
    QObject::connect(actions.copyChain, &QAction::triggered, &solutionTable, [&solutionTable] {
        const auto rows = solutionTable.copiedRows(TStringGrid::CopiedColumns::All);
        QGuiApplication::clipboard()->setText(copiedText(rows));
    });
}

} // namespace wimpel
