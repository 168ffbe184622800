#pragma once

#include <QString>

#include "tickora_version.h"

// The running program's version, as the About box, the Self Test and the update check show it.
namespace appversion {
inline int majorNumber() {
    return TICKORA_VERSION_MAJOR;
}
inline int minorNumber() {
    return TICKORA_VERSION_MINOR;
}
inline int bugNumber() {
    return TICKORA_VERSION_PATCH;
}
inline QString shortText() {
    return QStringLiteral(TICKORA_VERSION);
}
inline QString longText() {
    return QStringLiteral(TICKORA_VERSION " Linux");
}
}  // namespace appversion
