#pragma once

// What the announcement's wash must do on the desktop it is shown on.
namespace wash {

struct Desktop {
    bool trayShown = false;       // a tray shows the "▼" item, and so its menu
    bool composited = true;       // a compositor blends the wash with what lies under it
    bool waylandSession = false;  // the wash is an X window over a Wayland desktop
};

// The wash carries its own two answer buttons wherever it stops or hides what lies under it
// (nothing composites it, so it is opaque; or a Wayland session, where clicks do not pass
// through it to native windows), and wherever no tray offers the menu.
bool answerButtonsShown(const Desktop& desktop);

}  // namespace wash
