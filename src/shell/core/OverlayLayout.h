#pragma once

#include <vector>

namespace overlay {

// Where the announcement's text is: the margin left of every line and the start of the
// size factor, which shrinks until the text fits.
inline constexpr int kMargin = 20;
inline constexpr int kStartFactor = 20;

// A line's extents in every font that draws it, fallback fonts for other scripts included.
struct LineExtent {
    double ascent = 0;
    double descent = 0;
    double width = 0;  // where the line ends, measured from its start
};

// Breaks and measures the announcement's text for the layout, at one pixel size at a time.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Starts laying out the whole text afresh at this size.
    virtual void setPixelSize(int pixels) = 0;
    // Where the line that begins at start ends when broken to fit width; start itself when
    // nothing more can be placed. Lines are asked for in text order, each from where the
    // previous one ended.
    virtual int breakLine(int start, int width) = 0;
    // The extents of the text from start to end, at the current size.
    virtual LineExtent measure(int start, int end) = 0;
};

struct Line {
    int start = 0;
    int end = 0;
    int height = 0;     // ascent + descent, rounded up to whole pixels
    int spare = 0;      // the line width less the line's own width, whole pixels
    double ascent = 0;  // from the top edge to the baseline
    double x = 0;       // left edge
    double top = 0;     // top edge, the vertical axis pointing down
};

struct Layout {
    int factor = kStartFactor;
    int pixelSize = 0;
    std::vector<Line> lines;
};

// The font's pixel size for a size factor: factor x scale, never below one pixel so a tiny
// screen still gets a font. Pixels, not points: the fit is worked out on screen pixels, and so
// the same text breaks into the same lines whatever the screen's density.
int pixelSizeFor(int factor, int scale);

// Lays out a text of textLength characters on a width x height area: lines broken at
// width - 20, each centred between 20 and width, the block centred vertically. The size starts
// at 20 x scale pixels and shrinks while the lines' heights together exceed 0.8 x height (each
// line as tall as its tallest font, so that a script drawn in a taller fallback font fits too);
// the factor stops at 1, where a block still taller than the area starts at its top, so that
// the beginning of the text stays on screen. Only the lines that can decide the fit or be seen
// are broken and measured: at a size that fails, none past the first that makes the block too
// tall; at factor 1, none that starts below the area. So a text of any length costs no more
// than a screenful at each size, and the lines returned are those on screen.
Layout layoutOverlay(TextMeasurer& measurer, int textLength, int width, int height, int scale);

}  // namespace overlay
