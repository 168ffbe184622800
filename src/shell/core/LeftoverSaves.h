#pragma once

#include <QString>

// Removes the temporary files that saves of the program's files left when the program was
// killed part-way: in folder, the configuration folder, and beside the file that a link in a
// file's place leads to. Only temporary names are removed (see textfile::temporaryTarget),
// and only with the lock held, when no save of this folder's files can be under way.
void removeLeftoverSaves(const QString& folder);
