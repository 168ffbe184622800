#include "panel/core/Placement.h"

#include <algorithm>

namespace {
// The frame is not known before the window is shown: a usual title bar's height.
constexpr int kTitleBarHeight = 24;
// How much of the title bar must show to drag the window back by it.
constexpr int kGrip = 40;
// Beyond every screen, and small enough that no sum below overflows.
constexpr int kFar = 1 << 24;
}  // namespace

QPoint reachablePosition(const QPoint& saved, const QSize& size, const QList<QRect>& screens) {
    const int left = std::clamp(saved.x(), -kFar, kFar);
    const int top = std::clamp(saved.y(), -kFar, kFar);
    const int wide = std::clamp(size.width(), 0, kFar);
    // The title bar's middle line, above the content area.
    const int y = top - kTitleBarHeight / 2;
    for (const QRect& screen : screens) {
        if (y < screen.top() || y > screen.bottom()) continue;
        const int shown =
            std::min(left + wide, screen.left() + screen.width()) - std::max(left, screen.left());
        if (shown >= std::min(kGrip, wide)) return {left, top};
    }
    return {150, 150};
}
