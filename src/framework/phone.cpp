/*
 * Fills the layout table from two constant lists: words 1 to 56 are the same on every screen,
 * words 57 to 196 have a column for each of three screen shapes. Setting the screen size empties
 * both halves, writes the common words and the logo's anchors, then copies the column that suits
 * the size. Each anchor is packed into three words and unpacked again on reading. Until a size is
 * set, the table holds zeros and three image placeholders.
 */
#include "phone.h"

#include <algorithm>

namespace {

using enum LayoutWord;

// The x fraction, the y fraction, and both pixel offsets packed into one word. Ten anchors take
// the 30 words from 9 to 38.
constexpr int kWordsPerAnchor = 3;
// Stands in the image words until a layout fills them; SpareImage58 keeps it in all three layouts.
// It is not kNoResource, which is 0, so a test for that does not catch it.
constexpr int32_t kUnsetImage = 0x7FFF;

// The border between the two halves: clear empties the words before it, reset this one and those
// after it.
constexpr LayoutWord kFirstScreenWord = Spare57;

// A word with one value for every screen. Rows may stand in any order, since each names the word
// it writes.
struct CommonWord {
    LayoutWord word;
    int32_t value;
};

/// A word's value on each shape of screen.
struct ScreenWord {
    constexpr ScreenWord(LayoutWord name, int32_t everywhere)
        : ScreenWord(name, everywhere, everywhere, everywhere) {}
    // Takes the values in the order of the table's columns; swapping two would still compile and
    // mix up the layouts.
    constexpr ScreenWord(LayoutWord name, int32_t onPortraitShort, int32_t onPortrait, int32_t onLandscape)
        : word(name), portraitShort(onPortraitShort), portrait(onPortrait), landscape(onLandscape) {}

    LayoutWord word;
    int32_t portraitShort;
    int32_t portrait;
    int32_t landscape;
};

// clang-format off
constexpr std::array<ScreenAnchor, phone::kLogoPositionCount> kLogoPositions = {{
    {512, 512, -68, -50},
    {512, 512,  -7, -50},
    {512, 512,  13, -50},
    {938, 512,   0, -50},
    {938,   0, -11, -19},
    {853, 512, -22, -50},
    {768,   0, -34, -19},
    {682, 512, -45, -50},
    {597,   0, -56, -19},
    {512, 512, -68, -50},
}};

// Words 9 to 38 are left out because they come from the logo's anchors. This list has no
// compile-time check: a word without a row stays at the 0 that clear gave it.
constexpr CommonWord kCommonWords[] = {
    {LogoHopperWidth,             61},
    {LogoHopperHeight,           100},
    {LogoHopperOverhang,          19},
    {LogoMiddleWidth,             20},
    {LogoMiddleHeight,           100},
    {LogoRightWidth,              54},
    {LogoRightHeight,            100},
    {LogoPieceCount,               3},
    {Spare39,                    143},
    {Spare40,                     44},
    {HumanWagerWidth,             63},
    {HumanWagerHeight,            72},
    {OpponentWagerWidth,          29},
    {OpponentWagerHeight,         45},
    {HumanChipColumn1X,            0},
    {OpponentChipColumn1X,         0},
    {HumanChipColumn1Y,            4},
    {OpponentChipColumn1Y,         1},
    {HumanChipColumn2X,           33},
    {OpponentChipColumn2X,        15},
    {HumanChipColumn2Y,            0},
    {OpponentChipColumn2Y,         0},
    {HumanChipColumn3X,           16},
    {OpponentChipColumn3X,         7},
    {HumanChipColumn3Y,           12},
    {OpponentChipColumn3Y,         3},
};

// Must hold a row for each word from 57 to 196, in order, or the assertion below stops the build.
// A change of layout therefore leaves no value of the previous one behind.
constexpr ScreenWord kScreenWords[] = {
    //                          short  tall  wide, or one value for all three
    {Spare57,                      1},
    {SpareImage58,              kUnsetImage},
    {SplashImage,               IMAGE_SPLASH_PORTRAIT, IMAGE_SPLASH_PORTRAIT, IMAGE_SPLASH_LANDSCAPE},
    {MenuBackgroundImage,       IMAGE_MENU_BACKGROUND_PORTRAIT, IMAGE_MENU_BACKGROUND_PORTRAIT,
                                IMAGE_MENU_BACKGROUND_LANDSCAPE},
    {MinRowHeight,                 0},
    {StyledItemHeight,            20},
    {ItemHighlightRise,            6},
    {TitleBarY,                    4},
    {TitleTextY,                  23},
    {TextPageMarginX,              5},
    {TitleExtraHeight,             5},
    {SpacerHeight,                12},
    {Spare69,                      6},
    {NavigatorArrowGap,           16},
    {NavigatorArrowY,              0},
    {Spare72,                    162,  179,  141},
    {Spare73,                     96},
    {CommunityCardSkewTop,       -10},
    {CommunityCardSkewBottom,      2},
    {HoleCardSkewTop,             -3},
    {HoleCardSkewBottom,           3},
    {FeltSkew,                   -15,  -15,    0},
    {MaxRailHeight,              200},
    {Spare80,                      4,    4,   17},
    {HoleCardSkewWidth,           15},
    {CommunityCardsY,            197,  212,  174},
    {CommunityCardRankY,           2},
    {CommunityCardSuitY,          18},
    {PotShift,                   -28,  -28,    0},
    {TableShift,                 -13,  -13,    0},
    {HumanWagerShift,            -36,  -36,    0},
    {OpponentWagerShift,         -12,  -12,    0},
    {HumanButtonShift,           -18,  -18,    0},
    {OpponentButtonShift,        -18,  -18,    0},
    {HandCardRankY,                3},
    {HandCardSuitY,               20},
    {HandCard1X,                   4},
    {HandCard2X,                  44},
    {PotY,                       235,  250,  212},
    {HumanWagerX,                100,  100,  136},
    {OpponentWagerX,              82,   82,  134},
    {HumanWagerY,                245,  260,  222},
    {OpponentWagerY,             182,  199,  161},
    {OpponentWagerEntryY,        100},
    {HumanWagerEntryX,           -31},
    {OpponentWagerEntryX,        -14},
    {OpponentStacksX,            145,  151,  195},
    {OpponentStacksBottom,       177,  194,  156},
    {OpponentStacksRowStep,        5},
    {Spare106,                    64},
    {AmountArrowInset,             5},
    {PanelX,                       0},
    {PanelY,                       1},
    {PanelCardGap,                 0},
    {OpponentPlateX,               0},
    {OpponentPlateY,              38},
    {HumanPlateX,                  0},
    {HumanPlateY,                115,  116,  116},
    {PlateChipIconX,               1},
    {PlateChipIconY,               0},
    {PanelCardsX,                 35},
    {PanelOpponentCardsY,          0},
    {PanelHumanCardsY,            77},
    {WinnerBadgeX,                 1},
    {OpponentWinnerBadgeY,        30},
    {HumanWinnerBadgeY,          104},
    {OddsBarX,                     2},
    {OddsBarMarginBottom,          2},
    {OddsSegmentX,                 5},
    {OddsSegmentStep,             14},
    {OddsSegmentY,                 4},
    {OddsLabelBottom,             -1},
    {Spare129,                    10},
    {Spare130,                     2},
    {PanelHumanNameY,            117},
    {PanelOpponentNameY,          39},
    {PanelHumanStackY,           135},
    {PanelOpponentStackY,         57},
    {Spare135,                    61},
    {Spare136,                    61},
    {SmallCardRankY,               3},
    {SmallCardSuitY,               2},
    {WallY,                      -17,    0,  -38},
    {CentrePieceY,                20},
    {Spare141,                    60},
    {OpponentOriginX,            118,  118,  158},
    {OpponentOriginY,            155,  172,  134},
    {OpponentRestX,               10,   10,    0},
    {OpponentShift,               30,   30,    0},
    {DealerY,                    194,  211,  173},
    {HumanHoleCard1X,             65},
    {HumanHoleCard2X,            111},
    {HumanHoleCardsDrop,         120,  135,  135},
    {HumanHoleCardsY,            314,  346,  308},
    {OpponentHoleCard1X,         101,  101,  141},
    {OpponentHoleCard2X,         106,  106,  146},
    {OpponentHoleCardsRise,       23},
    {OpponentHoleCardsY,         171,  188,  150},
    {Spare155,                   100},
    {Spare156,                    50},
    {OpponentButtonX,             42,   42,   60},
    {OpponentButtonY,            167,  184,  146},
    {HumanButtonX,                15,   15,   33},
    {HumanButtonY,               240,  257,  219},
    {BubbleX,                      2},
    {BubbleY,                      2},
    {BubbleMinTextWidth,          60},
    {TiltBarX,                     4},
    {TiltBarMarginBottom,          8},
    {HandResultRise,              33},
    {ContinueKeyRise,             20},
    {ContinueKeyMarginRight,       2},
    {HumanCardFrameCount,          5},
    {OpponentCardFrameCount,       6},
    {DealerBeyondScreenX,         50},
    {ActionMenuAtTop,              0,    0,    1},
    {HighlightCycleMs,           100},
    {HighlightPaletteSize,        16},
    {CallTextMs,                1500},
    {CallAmountMs,              1500},
    {CallFadeMs,                 200},
    {CallOverlapMs,              100},
    {ActionTextOffsetY,           -1},
    {OddsBarRise,                 10},
    {BracketMarginX,               2,    2,   25},
    {BracketY,                    15},
    {BracketHeight,              128},
    {BracketFinalistSpread,        7},
    {BracketCupRise,              15},
    {SignatureChipSpacerHeight,  130},
    {Spare187,                    70},
    {Spare188,                    20},
    {Spare189,                    20},
    {Spare190,                   133},
    {SignatureChipY,              65},
    {PortraitMarginX,             25,   25,   60},
    {PortraitBottom,             165,  150,  150},
    {PortraitSpacerHeight,       150,  120,  120},
    {FocusRuleDistance,           18},
    {FocusRuleDrop,                0},
};
// clang-format on

constexpr bool listsEveryScreenWordInOrder() {
    // Counts up from 57 by one for each row, so a gap, a duplicate or a swap fails at the first
    // row out of place.
    int expected = static_cast<int>(kFirstScreenWord);
    for (const ScreenWord& row : kScreenWords) {
        if (static_cast<int>(row.word) != expected++)
            return false;
    }
    // Catches a list that ends too early, which the loop would accept: 140 rows take the count
    // from 57 to 197, one past the last word.
    return expected == phone::kWordCount + 1;
}
static_assert(listsEveryScreenWordInOrder());

} // namespace

// A screen of 240 by 300 gets the short portrait layout, 240 by 320 the taller one and 320 by 240
// the landscape one. A width of 240 counts as portrait whatever the height, and so does a square
// screen.
void phone::setScreenSize(int width, int height) {
    constexpr int kPortraitWidth = 240;
    // Only these exact heights count as short; 240 by 299 gets the taller layout.
    constexpr std::array kShortHeights = {298, 300};

    // Both must run before the filling, because they would wipe what it wrote.
    clear();
    reset();
    setCommonMetrics();
    // Tested first, because these sizes also meet the next condition and would get the taller
    // layout.
    if (width == kPortraitWidth && std::ranges::count(kShortHeights, height) != 0)
        setLayoutPortraitShort();
    else if (width == kPortraitWidth || width <= height)
        setLayoutPortrait();
    else
        setLayoutLandscape();
}

// Reads an anchor back from its words, for the caller to apply to the screen's size. Position 3 is
// {938, 512, 0, -50}: on 240 by 320 it lies at x = 240 * 938 / 1024 = 219 and y = 160 - 50 = 110.
ScreenAnchor phone::getLogoPosition(int index) const {
    debugAssert(index >= 0 && index < kLogoPositionCount);
    const int32_t* words = &m_words[indexOf(LogoPositionsFirst)] + index * kWordsPerAnchor;
    // The casts to 16 bits bring the signs back. Position 0 is packed as 0xFFCEFFBC: the low half
    // gives -68, the high half -50.
    return {words[0], words[1], static_cast<int16_t>(words[2]), static_cast<int16_t>(words[2] >> 16)};
}

// Index 0 is word 1, so the index of word 57 is also the count of the words before it, 56.
void phone::clear() {
    std::fill_n(m_words.begin(), indexOf(kFirstScreenWord), 0);
}

void phone::setCommonMetrics() {
    for (const CommonWord& row : kCommonWords)
        at(row.word) = row.value;

    // The anchors fill indexes 8 to 37 without a gap and end right before Spare39.
    size_t next = indexOf(LogoPositionsFirst);
    for (const ScreenAnchor& anchor : kLogoPositions) {
        m_words[next++] = anchor.xFraction;
        m_words[next++] = anchor.yFraction;
        // Without the cast to unsigned, a negative x offset would spread its sign over the upper
        // half and destroy the y offset.
        m_words[next++] = anchor.yOffset << 16 | static_cast<uint16_t>(anchor.xOffset);
    }
}

void phone::reset() {
    std::fill(m_words.begin() + indexOf(kFirstScreenWord), m_words.end(), 0);
    // Has to follow the fill, which would set these back to 0.
    at(SpareImage58) = at(SplashImage) = at(MenuBackgroundImage) = kUnsetImage;
}

// The column is a pointer to a member of ScreenWord, so one loop serves all three layouts. Words 1
// to 56 are not touched.
template <typename Column>
void phone::setLayout(Column column) {
    for (const ScreenWord& row : kScreenWords)
        at(row.word) = row.*column;
}

void phone::setLayoutPortraitShort() {
    setLayout(&ScreenWord::portraitShort);
}

void phone::setLayoutPortrait() {
    setLayout(&ScreenWord::portrait);
}

// The only layout with ActionMenuAtTop at 1. Its Shift words are all 0, so they move nothing aside
// for the menu.
void phone::setLayoutLandscape() {
    setLayout(&ScreenWord::landscape);
}
