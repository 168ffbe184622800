#include "shell/core/OverlayLayout.h"

#include <algorithm>
#include <cmath>

namespace overlay {

int pixelSizeFor(int factor, int scale) {
    return std::max(1, factor * scale);
}

namespace {
// 0.8 x height < block, in whole numbers so the boundary is exact.
bool tooTall(long long block, int height) {
    return 5 * block > 4LL * height;
}

// Breaks lines in text order as long as they can change the outcome: up to the first line that
// makes the block too tall for the area (a fit at this size fails then, whatever follows), or,
// where the size cannot shrink any further, up to the first line that starts below the area.
// Returns whether the text fits at this size.
bool breakLines(TextMeasurer& measurer, int textLength, int lineWidth, int height,
                bool smallestSize, std::vector<Line>& lines) {
    lines.clear();
    long long block = 0;
    int offset = 0;
    while (offset < textLength) {
        if (smallestSize && block >= height) return false;
        const int end = measurer.breakLine(offset, lineWidth);
        if (end <= offset) break;
        const LineExtent e = measurer.measure(offset, end);
        Line line;
        line.start = offset;
        line.end = end;
        line.height = static_cast<int>(std::ceil(e.ascent + e.descent));
        line.spare = static_cast<int>(lineWidth - e.width);
        line.ascent = e.ascent;
        lines.push_back(line);
        block += line.height;
        offset = end;
        if (!smallestSize && tooTall(block, height)) return false;
    }
    return !tooTall(block, height);
}

long long blockHeight(const std::vector<Line>& lines) {
    long long block = 0;
    for (const Line& line : lines) block += line.height;
    return block;
}
}  // namespace

Layout layoutOverlay(TextMeasurer& measurer, int textLength, int width, int height, int scale) {
    Layout layout;
    const int lineWidth = width - kMargin;
    for (int factor = kStartFactor;; --factor) {
        layout.factor = factor;
        layout.pixelSize = pixelSizeFor(factor, scale);
        measurer.setPixelSize(layout.pixelSize);
        const bool smallest = factor <= 1;
        if (breakLines(measurer, textLength, lineWidth, height, smallest, layout.lines) || smallest)
            break;
    }
    if (layout.lines.empty()) return layout;

    const double block = static_cast<double>(blockHeight(layout.lines));
    double top = std::max(0.0, (height - block) / 2.0);
    for (Line& line : layout.lines) {
        line.x = kMargin + static_cast<int>(line.spare / 2.0);
        line.top = top;
        top += line.height;
    }
    return layout;
}

}  // namespace overlay
