#pragma once

#include "Debug.h"
#include "ResourceIds.h"

#include <array>
#include <cstdint>

/// The numbered words of the layout table. Unless a name says otherwise, a word is in pixels; "Shift" is
/// how far something moves sideways while the action menu is up. Nothing reads the "Spare" words.
enum class LayoutWord {
    // The logo movie.
    LogoHopperWidth = 1,
    LogoHopperHeight = 2,
    LogoHopperOverhang = 3,
    LogoMiddleWidth = 4,
    LogoMiddleHeight = 5,
    LogoRightWidth = 6,
    LogoRightHeight = 7,
    LogoPieceCount = 8,
    LogoPositionsFirst = 9, ///< Ten positions of three words each: see phone::getLogoPosition.
    LogoPositionsLast = 38,
    Spare39 = 39,
    Spare40 = 40,

    // The two wagers: their sizes, and their three chip columns from the wager's corner.
    HumanWagerWidth = 41,
    HumanWagerHeight = 42,
    OpponentWagerWidth = 43,
    OpponentWagerHeight = 44,
    HumanChipColumn1X = 45,
    OpponentChipColumn1X = 46,
    HumanChipColumn1Y = 47,
    OpponentChipColumn1Y = 48,
    HumanChipColumn2X = 49,
    OpponentChipColumn2X = 50,
    HumanChipColumn2Y = 51,
    OpponentChipColumn2Y = 52,
    HumanChipColumn3X = 53,
    OpponentChipColumn3X = 54,
    HumanChipColumn3Y = 55,
    OpponentChipColumn3Y = 56,

    // Menus and widgets.
    Spare57 = 57,
    SpareImage58 = 58,
    SplashImage = 59,         ///< See phone::getImageId.
    MenuBackgroundImage = 60, ///< Likewise.
    MinRowHeight = 61,
    StyledItemHeight = 62,
    ItemHighlightRise = 63,
    TitleBarY = 64,
    TitleTextY = 65,
    TextPageMarginX = 66,
    TitleExtraHeight = 67,
    SpacerHeight = 68,
    Spare69 = 69,
    NavigatorArrowGap = 70,
    NavigatorArrowY = 71,

    // Perspective: how far the top and bottom rows lean, for a card one width away from the centre.
    Spare72 = 72,
    Spare73 = 73,
    CommunityCardSkewTop = 74,
    CommunityCardSkewBottom = 75,
    HoleCardSkewTop = 76,
    HoleCardSkewBottom = 77,
    FeltSkew = 78, ///< Of its bottom row, with the menu up.
    MaxRailHeight = 79,
    Spare80 = 80,
    HoleCardSkewWidth = 81,

    // The community cards; glyphs from the card's top.
    CommunityCardsY = 82,
    CommunityCardRankY = 83,
    CommunityCardSuitY = 84,

    PotShift = 85,
    TableShift = 86, ///< The felt and the community cards; the wall moves half as far.
    HumanWagerShift = 87,
    OpponentWagerShift = 88,
    HumanButtonShift = 89,
    OpponentButtonShift = 90, ///< Subtracted, unlike the others.

    // The glyphs on the player's enlarged cards, from the picture's corner.
    HandCardRankY = 91,
    HandCardSuitY = 92,
    HandCard1X = 93,
    HandCard2X = 94,

    // The pot, the wagers at rest, and where a bet comes from (x from the screen's centre).
    PotY = 95,
    HumanWagerX = 96,
    OpponentWagerX = 97,
    HumanWagerY = 98,
    OpponentWagerY = 99,
    OpponentWagerEntryY = 100,
    HumanWagerEntryX = 101,
    OpponentWagerEntryX = 102,

    // The opponent's bankroll, as stacks of chips.
    OpponentStacksX = 103,
    OpponentStacksBottom = 104,
    OpponentStacksRowStep = 105,

    Spare106 = 106,
    AmountArrowInset = 107,

    // The players' panel; all but the first two from the panel's corner.
    PanelX = 108,
    PanelY = 109,
    PanelCardGap = 110,
    OpponentPlateX = 111,
    OpponentPlateY = 112,
    HumanPlateX = 113,
    HumanPlateY = 114,
    PlateChipIconX = 115,
    PlateChipIconY = 116,
    PanelCardsX = 117,
    PanelOpponentCardsY = 118,
    PanelHumanCardsY = 119,
    WinnerBadgeX = 120,
    OpponentWinnerBadgeY = 121,
    HumanWinnerBadgeY = 122,

    // The odds bar; its segments from the bar's corner.
    OddsBarX = 123,
    OddsBarMarginBottom = 124,
    OddsSegmentX = 125,
    OddsSegmentStep = 126,
    OddsSegmentY = 127,
    OddsLabelBottom = 128, ///< From the segments' top.
    Spare129 = 129,
    Spare130 = 130,

    // The texts of the players' panel, and the glyphs of its small cards.
    PanelHumanNameY = 131,
    PanelOpponentNameY = 132,
    PanelHumanStackY = 133,
    PanelOpponentStackY = 134,
    Spare135 = 135,
    Spare136 = 136,
    SmallCardRankY = 137,
    SmallCardSuitY = 138,

    // The room and the opponent's figure.
    WallY = 139,
    CentrePieceY = 140, ///< From the wall's top.
    Spare141 = 141,
    OpponentOriginX = 142,
    OpponentOriginY = 143,
    OpponentRestX = 144, ///< From its origin.
    OpponentShift = 145,

    // The deal: the centres of the four hole cards.
    DealerY = 146,
    HumanHoleCard1X = 147,
    HumanHoleCard2X = 148,
    HumanHoleCardsDrop = 149, ///< Below the dealer.
    HumanHoleCardsY = 150,
    OpponentHoleCard1X = 151,
    OpponentHoleCard2X = 152,
    OpponentHoleCardsRise = 153, ///< Above the dealer.
    OpponentHoleCardsY = 154,
    Spare155 = 155,
    Spare156 = 156,

    // The dealer button.
    OpponentButtonX = 157,
    OpponentButtonY = 158,
    HumanButtonX = 159,
    HumanButtonY = 160,

    // The speech bubble and the tilt meter.
    BubbleX = 161,
    BubbleY = 162,
    BubbleMinTextWidth = 163,
    TiltBarX = 164,
    TiltBarMarginBottom = 165,

    // The result of a hand, from the screen's bottom and right edges.
    HandResultRise = 166,
    ContinueKeyRise = 167,
    ContinueKeyMarginRight = 168,

    // Cards in flight.
    HumanCardFrameCount = 169,
    OpponentCardFrameCount = 170,
    DealerBeyondScreenX = 171,

    // The action menu. Its call line fades back and forth between its text and the amount.
    ActionMenuAtTop = 172, ///< 1 or 0.
    HighlightCycleMs = 173,
    HighlightPaletteSize = 174,
    CallTextMs = 175,
    CallAmountMs = 176,
    CallFadeMs = 177,
    CallOverlapMs = 178,
    ActionTextOffsetY = 179,

    OddsBarRise = 180, ///< Room for the pause icon.

    // The bracket of the final.
    BracketMarginX = 181,
    BracketY = 182,
    BracketHeight = 183,
    BracketFinalistSpread = 184,
    BracketCupRise = 185,

    // The signature chips.
    SignatureChipSpacerHeight = 186,
    Spare187 = 187,
    Spare188 = 188,
    Spare189 = 189,
    Spare190 = 190,
    SignatureChipY = 191,

    // The choice of an opponent.
    PortraitMarginX = 192,
    PortraitBottom = 193,
    PortraitSpacerHeight = 194,

    // The rules (scroll arrows) above and below a focused line of text.
    FocusRuleDistance = 195,
    FocusRuleDrop = 196, ///< Only for a line without a minimum height.
};

/// A place on a screen of any size: a fraction of the size, in 1/1024, plus an offset in pixels.
struct ScreenAnchor {
    static constexpr int kWhole = 1024;

    int32_t xFraction = 0;
    int32_t yFraction = 0;
    int16_t xOffset = 0;
    int16_t yOffset = 0;

    constexpr int getX(int screenWidth) const { return xOffset + screenWidth * xFraction / kWhole; }
    constexpr int getY(int screenHeight) const { return yOffset + screenHeight * yFraction / kWhole; }
};

/// The layout table: every number that depends on the shape of the screen. It is rebuilt when the screen
/// turns, so read a word when it is needed and keep no copy.
class phone {
public:
    static constexpr int kWordCount = 196;
    static constexpr int kLogoPositionCount = 10;

    phone() { reset(); }

    /// Rebuilds the whole table with the layout that suits the size.
    void setScreenSize(int width, int height);

    int32_t operator[](LayoutWord word) const { return m_words[indexOf(word)]; }
    ResourceId getImageId(LayoutWord word) const { return static_cast<ResourceId>((*this)[word]); }
    /// 0 to 2 are where the logo's three pieces rest; 3 to 9 are the path of the one that hops.
    ScreenAnchor getLogoPosition(int index) const;

    /// These two empty and fill words 1 to 56, which do not depend on the screen.
    void clear();
    void setCommonMetrics();

    /// These four empty and fill words 57 to 196.
    void reset();
    void setLayoutPortraitShort();
    void setLayoutPortrait();
    void setLayoutLandscape();

private:
    static constexpr size_t indexOf(LayoutWord word) {
        const size_t index = static_cast<size_t>(word) - 1;
        debugAssert(index < kWordCount);
        return index;
    }

    int32_t& at(LayoutWord word) { return m_words[indexOf(word)]; }
    template <typename Column>
    void setLayout(Column column);

    std::array<int32_t, kWordCount> m_words{};
};
