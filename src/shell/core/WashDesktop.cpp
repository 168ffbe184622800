/*
 * Hides the answer buttons only on a composited X desktop with a tray.
 */
#include "shell/core/WashDesktop.h"

namespace wash {

bool answerButtonsShown(const Desktop& desktop) {
    return !desktop.composited || desktop.waylandSession || !desktop.trayShown;
}

}  // namespace wash
