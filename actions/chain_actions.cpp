// The chain's picture and entries bound to the solution table.
#include "actions/chain_actions.h"

#include "actions/window_actions.h"
#include "arrangement/chain_outcome.h"
#include "chainfiles/chain_files.h"
#include "chainfiles/template_print.h"
#include "widgets/chain_picture.h"
#include "widgets/kind_style.h"
#include "widgets/string_grid.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>

namespace wimpel {

// Wires the table and the picture into a loop: a click on a pennant only moves the table's current
// column, and the table's currentChanged signal then moves the mark in the picture. The chain's
// entries are enabled from the outcome, and their handlers read outcome and picture when
// triggered, not when bound. These are held by reference, so they must outlive the connections,
// which end with the picture.
void connectChainActions(WindowActions &actions, TStringGrid &solutionTable, ChainPicture &picture,
                         const ChainOutcome &outcome)
{
    QObject::connect(solutionTable.selectionModel(), &QItemSelectionModel::currentChanged, &picture,
                     [&picture](const QModelIndex &current) { picture.setCurrentPennant(current.column()); });
    // The signal tells only of later moves, so the mark is set once here from the table's present
    // column.
    picture.setCurrentPennant(solutionTable.col());
    QObject::connect(&picture, &ChainPicture::pennantClicked, &solutionTable, &TStringGrid::setCol);

    actions.attachMenu(&solutionTable, actions.chainEntries());
    actions.attachMenu(&picture, actions.chainEntries());

    // A copy, a file or a page of no pennants would hold nothing; the texts that the table
    // keeps after the empty chain are no chain. A faded chain is still one.
    const auto enableForChain = [&actions, &outcome] {
        // The test for a chain comes first, as kinds is read through it.
        const bool pennants = outcome.chain() && !outcome.chain()->kinds.empty();
        for (QAction *entry :
             {actions.copyChain, actions.saveImage, actions.saveText, actions.print, actions.printTemplate})
            entry->setEnabled(pennants);
    };
    enableForChain();
    // The slot reads outcome, not the picture, so outcome must already hold the new chain when
    // chainChanged is emitted.
    QObject::connect(&picture, &ChainPicture::chainChanged, &picture, enableForChain);
    QObject::connect(actions.copyChain, &QAction::triggered, &picture,
                     [&outcome] { QGuiApplication::clipboard()->setText(chainText(outcome)); });
    // Looked up once: the table must already sit in its window, or window() gives another widget
    // as the dialogs' parent.
    QWidget *window = solutionTable.window();
    QObject::connect(actions.saveImage, &QAction::triggered, &picture,
                     [window, &picture] { saveChainImage(window, picture); });
    QObject::connect(actions.saveText, &QAction::triggered, &picture,
                     [window, &outcome] { saveChainText(window, outcome); });
    QObject::connect(actions.print, &QAction::triggered, &picture, [window, &picture] { printChain(window, picture); });
    QObject::connect(actions.printTemplate, &QAction::triggered, &picture,
                     [window, &outcome, &picture] { printTemplate(window, outcome, picture.kindStyle()); });
}

} // namespace wimpel
