#include <gtest/gtest.h>

#include <numeric>

#include "shell/core/OverlayLayout.h"

namespace {
// A text of fixed-width characters, broken at explicit line ends only: line i is heights[i]
// pixel sizes tall (a taller fallback font for another script), its ascent three quarters.
class FakeMeasurer : public overlay::TextMeasurer {
public:
    FakeMeasurer(std::vector<int> lineLengths, std::vector<double> heights)
        : m_lengths(std::move(lineLengths)), m_heights(std::move(heights)) {}

    int textLength() const { return std::accumulate(m_lengths.begin(), m_lengths.end(), 0); }

    void setPixelSize(int pixels) override { m_pixels = pixels; }

    int breakLine(int start, int) override {
        ++breaks;
        int end = 0;
        for (int length : m_lengths) {
            end += length;
            if (end > start) return end;
        }
        return start;
    }

    overlay::LineExtent measure(int start, int end) override {
        ++measures;
        int offset = 0;
        size_t i = 0;
        while (offset + m_lengths[i] <= start) offset += m_lengths[i++];
        const double h = m_heights[i] * m_pixels;
        return {0.75 * h, 0.25 * h, static_cast<double>(end - start)};
    }

    int breaks = 0;
    int measures = 0;

private:
    std::vector<int> m_lengths;
    std::vector<double> m_heights;
    int m_pixels = 0;
};
}  // namespace

TEST(OverlayLayout, EveryLineTakesItsOwnHeightInTheFit) {
    // Four lines at 80 pixels: one Latin line of 80, three of a taller script of 120: 440 in
    // all. The first line's height times the count (320) would fit in 0.8 x 500; the real
    // block does not until the size has shrunk to 18 x 4 (72 + 3 x 108 = 396 <= 400).
    FakeMeasurer measurer({5, 5, 5, 5}, {1.0, 1.5, 1.5, 1.5});
    const overlay::Layout layout = overlay::layoutOverlay(measurer, 20, 1360, 500, 4);
    EXPECT_EQ(layout.factor, 18);
    ASSERT_EQ(layout.lines.size(), 4u);
    EXPECT_EQ(layout.lines[1].height, 108);
    EXPECT_DOUBLE_EQ(layout.lines[1].ascent, 81);
    // Stacked one under the other, the block centred.
    EXPECT_DOUBLE_EQ(layout.lines[0].top, (500 - 396) / 2.0);
    for (size_t i = 1; i < layout.lines.size(); ++i)
        EXPECT_DOUBLE_EQ(layout.lines[i].top, layout.lines[i - 1].top + layout.lines[i - 1].height);
}

TEST(OverlayLayout, ABlockTooTallEvenAtTheSmallestSizeStartsAtTheTop) {
    std::vector<int> lengths(400, 3);
    FakeMeasurer measurer(lengths, std::vector<double>(400, 2.0));
    const overlay::Layout layout = overlay::layoutOverlay(measurer, 1200, 1360, 500, 4);
    EXPECT_EQ(layout.factor, 1);
    // Lines of 8 pixels on 500: the 63 that are on screen, the last one cut by the foot.
    ASSERT_EQ(layout.lines.size(), 63u);
    EXPECT_DOUBLE_EQ(layout.lines.front().top, 0);
    EXPECT_DOUBLE_EQ(layout.lines.back().top, 62 * 8);
}

TEST(OverlayLayout, AHugeTextIsMeasuredOnlyAsFarAsItCanBeSeen) {
    // A backlog of 200,000 lines. Each size gives up at the first line past 0.8 x height, and
    // the last, factor 1 (4 pixels a line), stops at the foot of the screen.
    const int count = 200000;
    FakeMeasurer measurer(std::vector<int>(count, 40), std::vector<double>(count, 1.0));
    const overlay::Layout layout = overlay::layoutOverlay(measurer, 40 * count, 1360, 768, 4);
    EXPECT_EQ(layout.factor, 1);
    ASSERT_EQ(layout.lines.size(), 768u / 4);
    EXPECT_DOUBLE_EQ(layout.lines.back().top + layout.lines.back().height, 768);
    // At most a screenful of lines at each of the 20 sizes.
    EXPECT_LE(measurer.measures, 20 * (768 / 4 + 1));
    EXPECT_EQ(measurer.breaks, measurer.measures);
}

TEST(OverlayLayout, AFailingSizeStopsAtTheLineThatMakesItTooTall) {
    // Three lines of 4 x factor pixels in 0.8 x 150 = 120: at factors 20 to 16 the second line
    // makes the block too tall and the third is not looked at; 15 to 11 fail on the third; the
    // text fits at 10 (3 x 40 = 120).
    FakeMeasurer measurer({5, 5, 5}, {1.0, 1.0, 1.0});
    const overlay::Layout layout = overlay::layoutOverlay(measurer, 15, 1360, 150, 4);
    EXPECT_EQ(layout.factor, 10);
    EXPECT_EQ(layout.lines.size(), 3u);
    EXPECT_EQ(measurer.measures, 5 * 2 + 5 * 3 + 3);
}

TEST(OverlayLayout, HeightsRoundUpSoNoLineIsCut) {
    FakeMeasurer measurer({4}, {1.01});
    const overlay::Layout layout = overlay::layoutOverlay(measurer, 4, 1360, 788, 4);
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_EQ(layout.lines.front().height, 81);  // 80.8
}
