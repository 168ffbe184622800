#include <gtest/gtest.h>

#include "shell/core/DisplayPlatform.h"

namespace {
struct Case {
    const char* what;
    displayplatform::Environment
        env;  // QT_QPA_PLATFORM, XDG_SESSION_TYPE, WAYLAND_DISPLAY, DISPLAY
    const char* platform;
    bool warn;
};

const Case kCases[] = {
    {"X11 session", {"", "x11", "", ":0"}, "", false},
    {"no session type, X display only", {"", "", "", ":0"}, "", false},
    {"nothing set", {"", "", "", ""}, "", false},
    {"Wayland session with XWayland", {"", "wayland", "wayland-0", ":0"}, "xcb", false},
    {"Wayland socket without session type", {"", "", "wayland-0", ":1"}, "xcb", false},
    {"Wayland session type without socket", {"", "wayland", "", ":0"}, "xcb", false},
    {"Wayland without X display", {"", "wayland", "wayland-0", ""}, "", true},
    {"user's wayland", {"wayland", "wayland", "wayland-0", ":0"}, "", false},
    {"user's xcb without X display", {"xcb", "wayland", "wayland-0", ""}, "", false},
    {"user's offscreen", {"offscreen", "wayland", "wayland-0", ":0"}, "", false},
    {"user's fallback list", {"wayland;xcb", "", "wayland-0", ":0"}, "", false},
    {"other session type", {"", "tty", "", ""}, "", false},
};
}  // namespace

TEST(DisplayPlatform, WaylandGoesThroughXWhenItCanAndTheUserHasNotChosen) {
    for (const Case& c : kCases) {
        const displayplatform::Choice choice = displayplatform::choose(c.env);
        EXPECT_EQ(choice.platform, QByteArray(c.platform)) << c.what;
        EXPECT_EQ(choice.warnNativeWayland, c.warn) << c.what;
    }
}
