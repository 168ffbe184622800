/*
 * Checks which desktops show the wash's own answer buttons. Only a composited X desktop with a
 * shown tray hides them, because the tray's menu answers there. Without a compositor the opaque
 * wash covers the tray, and on Wayland clicks stop at the wash.
 */
#include <gtest/gtest.h>

#include "shell/core/WashDesktop.h"

TEST(WashDesktop, TheWashAnswersItselfWhereverItStopsOrHidesWhatLiesUnderIt) {
    struct Case {
        const char* what;
        wash::Desktop desktop;  // tray shown, composited, Wayland session
        bool buttons;
    };
    const Case cases[] = {
        {"composited X desktop with a tray: the tray's menu answers", {true, true, false}, false},
        {"composited X desktop without a tray", {false, true, false}, true},
        {"no compositor, a tray: the opaque wash hides it", {true, false, false}, true},
        {"no compositor, no tray", {false, false, false}, true},
        {"Wayland session with a tray: clicks stop at the wash", {true, true, true}, true},
        {"Wayland session without a tray", {false, true, true}, true},
        {"Wayland session, X side not composited", {true, false, true}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(wash::answerButtonsShown(c.desktop), c.buttons) << c.what;
}
