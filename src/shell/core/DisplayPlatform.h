#pragma once

#include <QByteArray>

// Which of Qt's window-system platforms the program runs on. Under Wayland a client gets no
// global window position and cannot keep a window above others or let clicks through it, so
// the program goes through the desktop's X server (XWayland) when it can.
namespace displayplatform {

// The variables that decide it, as the process found them (unset and empty are alike).
struct Environment {
    QByteArray qpaPlatform;     // QT_QPA_PLATFORM
    QByteArray sessionType;     // XDG_SESSION_TYPE
    QByteArray waylandDisplay;  // WAYLAND_DISPLAY
    QByteArray xDisplay;        // DISPLAY
};

struct Choice {
    QByteArray platform;             // the platform to ask Qt for; empty: Qt's own choice
    bool warnNativeWayland = false;  // running natively on Wayland: say what does not work
};

// The desktop is a Wayland one (a session type or a socket says so), whether or not the program
// runs through its X server.
bool waylandSession(const Environment& env);

// A Wayland session with an X display runs through X ("xcb"); one without runs natively and
// warns. A platform the user chose is always kept, and so is Qt's own choice elsewhere.
Choice choose(const Environment& env);

// The environment of this process.
Environment fromProcess();

// The one line said on standard error when the program runs natively on Wayland.
const char* nativeWaylandWarning();

}  // namespace displayplatform
