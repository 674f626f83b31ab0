#pragma once
// The desktop's own wish for less motion, where it can be read safely: GTK's
// gtk-enable-animations in the player's GTK settings files
// ($XDG_CONFIG_HOME/gtk-3.0/settings.ini and gtk-4.0/settings.ini, ~/.config
// when the variable is unset or not absolute). The files are read as plain
// text; nothing is run. GNOME keeps its own switch in dconf, which is not
// read: a desktop that says nothing leaves the game's default.

#include <optional>
#include <string>

namespace host {

// What a GTK settings.ini says of animations: true (on), false (off) or
// nothing when it does not say. GTK reads the key only in the [Settings]
// group, as true, false, 1 or 0; a later line of the key wins. A file GTK
// would refuse as a whole (a line that is no group, key or comment), or a
// value it would not read, says nothing, with one warning naming `file`
// and the line.
std::optional<bool> gtkAnimationsSetting(const std::string& text, const std::string& file);

// Whether the player's GTK settings turn animations off. Files that are
// missing or not regular files say nothing.
bool desktopPrefersReducedMotion();

} // namespace host
