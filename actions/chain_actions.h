// The chain's picture and its menu entries bound to the solution table: the picture marks
// the table's current cell and a click on it moves that cell; the entries copy, save and
// print the chain.
#pragma once

namespace wimpel {

class ChainOutcome;
class ChainPicture;
class TStringGrid;
class WindowActions;

// Binds the picture to the solution table, and the chain's entries of actions to both; each
// offers them in its menu. The entries copy, save and print the chain of outcome, which the
// picture shows; they follow the picture's changes of chain.
void connectChainActions(WindowActions &actions, TStringGrid &solutionTable, ChainPicture &picture,
                         const ChainOutcome &outcome);

} // namespace wimpel
