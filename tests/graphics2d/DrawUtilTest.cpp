#include "CDrawUtil.h"
#include "CNativeImage.h"
#include "Canvas.h"
#include "ICGraphics2d.h"

#include <gmock/gmock.h>

namespace {

using namespace CDrawUtil;
using testing::Each;
using testing::ElementsAre;

class DrawUtil : public testing::Test {
protected:
    Canvas canvas{8, 5};
    const CRect screen{0, 0, 8, 5};
};

TEST_F(DrawUtil, AFillIsOpaqueClippedAndLeavesTheDisplaysColour) {
    const CColor before{CColor::kFull, 1, 2, 3};
    ICGraphics2d::getInstance()->setColor(before);
    fillRect({-2, -2, 4, 3}, 0x00FF8000 | 'a');
    fillRect({6, 3, 100, 100}, 'b');
    fillRect({20, 0, 5, 5}, 'c');
    EXPECT_THAT(canvas.getSketch(), ElementsAre("aa......", "........", "........", "......bb", "......bb"));
    EXPECT_EQ(canvas.getPixel(0, 0), 0xFFFF8000 | 'a');
    EXPECT_EQ(ICGraphics2d::getInstance()->getColor(), before);
}

TEST_F(DrawUtil, AFrameHasTheSidesThatAreNotSkipped) {
    const struct {
        CRect clip;
        int thickness;
        uint32_t skip;
        Sketch expected;
    } cases[] = {
        {screen, 2, kSkipNone, {".######.", ".######.", ".##..##.", ".######.", ".######."}},
        {screen, 1, kSkipTop | kSkipLeft, {"......#.", "......#.", "......#.", "......#.", ".######."}},
        {screen, 1, kSkipBottom | kSkipLeft, {".######.", "......#.", "......#.", "......#.", "......#."}},
        {screen, 1, kSkipRight, {".######.", ".#......", ".#......", ".#......", ".######."}},
        {{0, 1, 4, 4}, 1, kSkipNone, {"........", ".#......", ".#......", ".#......", ".###...."}},
    };
    for (const auto& frame : cases) {
        canvas.clear();
        drawFrame(frame.clip, {1, 0, 6, 5}, '#', frame.thickness, frame.skip);
        EXPECT_EQ(canvas.getSketch(), frame.expected);
    }
}

TEST_F(DrawUtil, TilesAreCutAtTheAreasEdgesAndTheClip) {
    CNativeImage tile(canvas.getBlitter());
    tileImage(screen, nullptr, 0, 0, 8, 5);
    tileImage(screen, &tile, 0, 0, 8, 5);
    EXPECT_THAT(canvas.getSketch(), Each("........"));

    ASSERT_TRUE(tile.create(encodeBmp(sketch({"abc", "def"})), 0, {}));
    tileImage({1, 0, 7, 5}, &tile, 0, 1, 7, 4);
    EXPECT_THAT(canvas.getSketch(), ElementsAre("........", ".bcabca.", ".efdefd.", ".bcabca.", "........"));
}

} // namespace
