/*
 * Checks the table of layout words and image ids that setScreenSize fills in for a given screen
 * size. The tests read words back by index and compare them with known numbers, with each other,
 * or with what remains after half of the table is emptied.
 */
#include "phone.h"

#include <gtest/gtest.h>

namespace {

using enum LayoutWord;

phone layoutFor(int width, int height) {
    phone layout;
    layout.setScreenSize(width, height);
    return layout;
}

TEST(Layout, FollowsTheShapeOfTheScreen) {
    // Each layout has its own height for the pot, so this one word tells which layout was chosen.
    constexpr int kShort = 235;
    constexpr int kTall = 250;
    constexpr int kWide = 212;
    // A screen wider than high gets the wide layout, except that 241 by 300 shows width alone does
    // not matter; a square counts as tall. The short layout belongs to exact sizes: 298 and 300
    // select it at a width of 240, but 299 does not.
    const struct {
        int width, height, potY;
    } cases[] = {{240, 320, kTall}, {320, 240, kWide},  {240, 298, kShort},
                 {240, 299, kTall}, {240, 300, kShort}, {240, 200, kTall},
                 {400, 240, kWide}, {320, 320, kTall},  {241, 300, kTall}};

    phone layout;
    for (const auto& [width, height, potY] : cases) {
        SCOPED_TRACE(testing::Message() << width << " by " << height);
        layout.setScreenSize(width, height);
        EXPECT_EQ(layout[PotY], potY);
        EXPECT_EQ(layout.getImageId(SplashImage),
                  potY == kWide ? IMAGE_SPLASH_LANDSCAPE : IMAGE_SPLASH_PORTRAIT);
        EXPECT_EQ(layout.getImageId(MenuBackgroundImage),
                  potY == kWide ? IMAGE_MENU_BACKGROUND_LANDSCAPE : IMAGE_MENU_BACKGROUND_PORTRAIT);
    }
}

TEST(Layout, RelatedWordsAgreeInEveryLayout) {
    for (const phone& layout : {layoutFor(240, 300), layoutFor(240, 320), layoutFor(320, 240)}) {
        // The entry starts half the width to the left of its origin, which centres it.
        EXPECT_EQ(layout[HumanWagerEntryX], -(layout[HumanWagerWidth] / 2));
        EXPECT_EQ(layout[OpponentWagerEntryX], -(layout[OpponentWagerWidth] / 2));
        EXPECT_EQ(layout[HumanHoleCardsY], layout[DealerY] + layout[HumanHoleCardsDrop]);
        EXPECT_EQ(layout[OpponentHoleCardsY], layout[DealerY] - layout[OpponentHoleCardsRise]);
    }
}

TEST(Layout, TheLogoHopsFromTheRightEdgeToStandBesideItsOtherPieces) {
    const phone layout = layoutFor(240, 320);
    const auto x = [&](int index) { return layout.getLogoPosition(index).getX(240); };
    const auto y = [&](int index) { return layout.getLogoPosition(index).getY(320); };

    EXPECT_EQ(x(3), 219);
    for (int hop = 4; hop < phone::kLogoPositionCount; ++hop) {
        EXPECT_LT(x(hop), x(hop - 1));
        // Even hops are at the top, partly above the screen, and odd ones at 110.
        EXPECT_EQ(y(hop), hop % 2 == 0 ? -19 : 110);
    }
    // The last hop ends at the resting place of the first piece, and the other pieces follow, each
    // shifted by the width of the one before.
    EXPECT_EQ(x(9), 52);
    EXPECT_EQ(x(0), 52);
    EXPECT_EQ(x(1), x(0) + layout[LogoHopperWidth]);
    EXPECT_EQ(x(2), x(1) + layout[LogoMiddleWidth]);
}

TEST(Layout, ItsTwoHalvesAreEmptiedSeparately) {
    phone layout = layoutFor(240, 320);
    layout.reset();
    EXPECT_EQ(layout[OpponentChipColumn3Y], 3);
    EXPECT_EQ(layout[Spare57], 0);
    // An emptied image word holds 0x7FFF instead of 0.
    EXPECT_EQ(layout[SplashImage], 0x7FFF);
    EXPECT_EQ(layout[FocusRuleDistance], 0);

    // Fills both halves again, so that the word which clear must leave alone is 1 and not 0.
    layout.setLayoutLandscape();
    layout.clear();
    EXPECT_EQ(layout[OpponentChipColumn3Y], 0);
    EXPECT_EQ(layout[Spare57], 1);
}

} // namespace
