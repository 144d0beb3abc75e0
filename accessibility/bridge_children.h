// That a child of an accessible object went, told on the accessibility bus: Qt 6.4's bridge
// tells a child's end only to clients that listen for state changes, which a client that
// follows the children alone never hears.
#pragma once

#include <QAccessible>

namespace wimpel {

// A children-changed removal from parent of the child with that id at index, while the bridge
// is on the bus; the interface of the child may be gone already.
void announceChildRemoved(QAccessibleInterface *parent, int index, QAccessible::Id child);

} // namespace wimpel
