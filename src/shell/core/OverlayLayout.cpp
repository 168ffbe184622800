#include "shell/core/OverlayLayout.h"

#include <algorithm>
#include <cmath>

namespace overlay {

int pixelSizeFor(int factor, int scale) {
    return std::max(1, factor * scale);
}

namespace {
std::vector<Line> breakLines(TextMeasurer& measurer, int textLength, int lineWidth) {
    std::vector<Line> lines;
    int offset = 0;
    while (offset < textLength) {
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
        offset = end;
    }
    return lines;
}

long long blockHeight(const std::vector<Line>& lines) {
    long long block = 0;
    for (const Line& line : lines) block += line.height;
    return block;
}

// 0.8 x height < the lines' heights together, in whole numbers so the boundary is exact.
bool tooTall(const std::vector<Line>& lines, int height) {
    return 5 * blockHeight(lines) > 4LL * height;
}
}  // namespace

Layout layoutOverlay(TextMeasurer& measurer, int textLength, int width, int height, int scale) {
    Layout layout;
    const int lineWidth = width - kMargin;
    for (int factor = kStartFactor;; --factor) {
        layout.factor = factor;
        layout.pixelSize = pixelSizeFor(factor, scale);
        measurer.setPixelSize(layout.pixelSize);
        layout.lines = breakLines(measurer, textLength, lineWidth);
        if (factor <= 1 || !tooTall(layout.lines, height)) break;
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
