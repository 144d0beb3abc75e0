// "Sorten benennen …": the dialog of the kinds' names and colours, and what its OK does: the
// style kept in the settings file and taken into use.
#pragma once

class QWidget;

namespace wimpel {

class CurrentKindStyle;
class WindowActions;

// Binds the entry nameKinds of actions to the dialog, opened over window. OK with a changed
// style writes the settings file (chainfiles/kind_settings.h) and makes the style current;
// a file that cannot be written is reported in a box with its path and the reason, and the
// style is still used until the program ends.
void connectKindNames(WindowActions &actions, CurrentKindStyle &current, QWidget *window);

} // namespace wimpel
