// The chain's picture and entries bound to the solution table.
#include "actions/chain_actions.h"

#include "actions/window_actions.h"
#include "chainfiles/chain_files.h"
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
    QObject::connect(solutionTable.selectionModel(), &QItemSelectionModel::currentChanged, &picture,
                     [&picture](const QModelIndex &current) { picture.setCurrentPennant(current.column()); });
    picture.setCurrentPennant(solutionTable.col());
    QObject::connect(&picture, &ChainPicture::pennantClicked, &solutionTable, &TStringGrid::setCol);

    actions.attachMenu(&solutionTable, actions.chainEntries());
    actions.attachMenu(&picture, actions.chainEntries());

    // An image or a page of no pennants would hold nothing.
    const auto enableForChain = [&actions, &picture] {
        actions.saveImage->setEnabled(!picture.chain().isEmpty());
        actions.print->setEnabled(!picture.chain().isEmpty());
    };
    enableForChain();
    QObject::connect(&picture, &ChainPicture::chainChanged, &picture, enableForChain);
    QObject::connect(actions.copyChain, &QAction::triggered, &solutionTable, [&solutionTable] {
        const auto rows = solutionTable.copiedRows(TStringGrid::CopiedColumns::All);
        QGuiApplication::clipboard()->setText(copiedText(rows));
    });
    QWidget *window = solutionTable.window();
    QObject::connect(actions.saveImage, &QAction::triggered, &picture,
                     [window, &picture] { saveChainImage(window, picture); });
    QObject::connect(actions.saveText, &QAction::triggered, &solutionTable,
                     [window, &solutionTable] { saveChainText(window, solutionTable); });
    QObject::connect(actions.print, &QAction::triggered, &picture, [window, &picture] { printChain(window, picture); });
}

} // namespace wimpel
