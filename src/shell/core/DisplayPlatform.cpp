/*
 * Decides from four environment variables whether to ask Qt for the xcb platform or to warn that
 * the program runs natively on Wayland. fromProcess reads the variables and choose turns them into
 * a Choice.
 */
#include "shell/core/DisplayPlatform.h"

#include <QtGlobal>

namespace displayplatform {

bool waylandSession(const Environment& env) {
    return env.sessionType == "wayland" || !env.waylandDisplay.isEmpty();
}

Choice choose(const Environment& env) {
    Choice choice;
    // A set QT_QPA_PLATFORM or a non-Wayland session returns the empty Choice, which leaves the
    // pick to Qt.
    if (!env.qpaPlatform.isEmpty() || !waylandSession(env)) return choice;
    if (!env.xDisplay.isEmpty())
        choice.platform = "xcb";
    else
        choice.warnNativeWayland = true;
    return choice;
}

Environment fromProcess() {
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("XDG_SESSION_TYPE"), qgetenv("WAYLAND_DISPLAY"),
            qgetenv("DISPLAY")};
}

const char* nativeWaylandWarning() {
    return "tickora: running natively on Wayland, as there is no X display (DISPLAY): the "
           "Control Panel's saved position is not applied, and the announcement neither stays "
           "above other windows nor lets clicks through to them.";
}

}  // namespace displayplatform
