/*
 * Checks, one table row at a time, which platform displayplatform::choose forces, whether it
 * warns, and what waylandSession reports for each mix of the four environment values. In this
 * table, xcb is forced only for a Wayland desktop (known by session type or socket) that has an X
 * display and no platform set by the user. Wayland without an X display warns instead, and any
 * platform the user set is left alone.
 */
#include <gtest/gtest.h>

#include "shell/core/DisplayPlatform.h"

namespace {
struct Case {
    const char* what;
    displayplatform::Environment
        env;  // QT_QPA_PLATFORM, XDG_SESSION_TYPE, WAYLAND_DISPLAY, DISPLAY
    // The expected platform; an empty string means nothing is forced.
    const char* platform;
    bool warn;
    bool waylandSession;  // the desktop is a Wayland one, whatever the program runs on
};

const Case kCases[] = {
    {"X11 session", {"", "x11", "", ":0"}, "", false, false},
    {"no session type, X display only", {"", "", "", ":0"}, "", false, false},
    {"nothing set", {"", "", "", ""}, "", false, false},
    {"Wayland session with XWayland", {"", "wayland", "wayland-0", ":0"}, "xcb", false, true},
    {"Wayland socket without session type", {"", "", "wayland-0", ":1"}, "xcb", false, true},
    {"Wayland session type without socket", {"", "wayland", "", ":0"}, "xcb", false, true},
    {"Wayland without X display", {"", "wayland", "wayland-0", ""}, "", true, true},
    {"user's wayland", {"wayland", "wayland", "wayland-0", ":0"}, "", false, true},
    {"user's xcb without X display", {"xcb", "wayland", "wayland-0", ""}, "", false, true},
    {"user's offscreen", {"offscreen", "wayland", "wayland-0", ":0"}, "", false, true},
    {"user's fallback list", {"wayland;xcb", "", "wayland-0", ":0"}, "", false, true},
    {"other session type", {"", "tty", "", ""}, "", false, false},
};
}  // namespace

TEST(DisplayPlatform, WaylandGoesThroughXWhenItCanAndTheUserHasNotChosen) {
    for (const Case& c : kCases) {
        const displayplatform::Choice choice = displayplatform::choose(c.env);
        // The row's description labels any failure, since every row runs inside this one test.
        EXPECT_EQ(choice.platform, QByteArray(c.platform)) << c.what;
        EXPECT_EQ(choice.warnNativeWayland, c.warn) << c.what;
        EXPECT_EQ(displayplatform::waylandSession(c.env), c.waylandSession) << c.what;
    }
}
