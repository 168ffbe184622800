#pragma once

#include <QString>

namespace folders {
// The user's preferences folder: $XDG_CONFIG_HOME, else ~/.config. Made when missing.
QString preferences();
// The path of a file in the preferences folder.
QString preferencesChild(const QString& name);
// share/tickora beside the installed program (also the layout of the build tree);
// empty when there is none.
QString resources();
}  // namespace folders
