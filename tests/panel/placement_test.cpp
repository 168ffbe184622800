/*
 * Tests reachablePosition, which keeps a saved top-left position for the panel when enough of its
 * title bar would lie on one of the given screens, and otherwise falls back to (150, 150). The
 * cases cover each screen edge, two screens side by side, a screen gone since the position was
 * saved, no screens at all, and coordinates at the int limits.
 */
#include "panel/core/Placement.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

// Makes gtest print a failing point as "x,y".
void PrintTo(const QPoint& p, std::ostream* os) {
    *os << p.x() << "," << p.y();
}

namespace {
// The panel size used in every case.
const QSize kPanel(700, 500);
const QRect kLaptop(0, 0, 1360, 740);
// Starts where the laptop's screen ends, with its top 200 pixels higher.
const QRect kMonitor(1360, -200, 1920, 1050);  // right of it, higher up
// Saved coordinates at the int limits, where adding the panel size would pass the int range; each
// must fall back.
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
}  // namespace

// With the 1360-wide screen, x 1310 leaves 50 pixels of the 700-wide title bar on screen and is
// kept, x 1330 leaves 30 and falls back; the left edge behaves the same at -650 and -670. A top of
// 12 is kept, 0 and 760 are not.
TEST(Placement, KeepsAPositionWhoseTitleBarCanBeReached) {
    const QPoint firstLaunch(150, 150);
    struct Case {
        const char* what;
        QPoint saved;
        QList<QRect> screens;
        QPoint expected;
    } cases[] = {
        {"on the screen", {310, 200}, {kLaptop}, {310, 200}},
        {"title bar just below the top", {40, 12}, {kLaptop}, {40, 12}},
        {"title bar above the top", {40, 0}, {kLaptop}, firstLaunch},
        {"below the bottom", {40, 760}, {kLaptop}, firstLaunch},
        {"mostly off the right edge", {1310, 300}, {kLaptop}, {1310, 300}},
        {"too little left on the right", {1330, 300}, {kLaptop}, firstLaunch},
        {"mostly off the left edge", {-650, 300}, {kLaptop}, {-650, 300}},
        {"too little left on the left", {-670, 300}, {kLaptop}, firstLaunch},
        {"on a second screen", {2500, -100}, {kLaptop, kMonitor}, {2500, -100}},
        {"across both screens", {1000, 300}, {kLaptop, kMonitor}, {1000, 300}},
        {"on a screen no longer attached", {2500, -100}, {kLaptop}, firstLaunch},
        {"no screen at all", {310, 200}, {}, firstLaunch},
        {"past the largest int", {kMax, kMax}, {kLaptop}, firstLaunch},
        {"a huge top", {310, kMax}, {kLaptop}, firstLaunch},
        {"a huge left", {kMax, 200}, {kLaptop}, firstLaunch},
        {"below the smallest int", {kMin, kMin}, {kLaptop}, firstLaunch},
        {"a huge negative left", {kMin, 200}, {kLaptop, kMonitor}, firstLaunch},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reachablePosition(c.saved, kPanel, c.screens), c.expected) << c.what;
}
