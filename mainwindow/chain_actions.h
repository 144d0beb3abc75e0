// What the solution table's menu entries do: copy the chain, and later save and print it.
#pragma once

namespace wimpel {

class TStringGrid;
class WindowActions;

// Binds the chain's entries of actions to the solution table and offers them in its menu.
void connectChainActions(WindowActions &actions, TStringGrid &solutionTable);

} // namespace wimpel
