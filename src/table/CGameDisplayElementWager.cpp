/*
 * Moves one player's bet onto the table and off to the pot, as chip columns chosen by a betting
 * level. startMove sets the level and mode, and layoutColumns then stages the columns that change
 * in m_targets, while m_columns holds those already lying there. When the timer in update ends, or
 * setShown reveals the opponent's chips, the targets replace the columns. Collecting moves the
 * settled columns off the screen and then resets the level to 0. The level depends on the other
 * player's pile, so the two wagers have to be kept in step.
 */
#include "CGameDisplayElementWager.h"

#include "CGameApp.h"
#include "CGameDisplay.h"
#include "CUtility.h"

#include <algorithm>

namespace {

using enum LayoutWord;

constexpr int kPlaceMs = 500;
constexpr int kCollectMs = 600;

// Levels are row numbers in the table of heights in getWantedHeights.
constexpr int kSmallBlindLevel = 1;
constexpr int kBigBlindLevel = 2;
constexpr int kFirstBetLevel = 3;

struct WagerLayout {
    struct Offset {
        LayoutWord x;
        LayoutWord y;
    };
    LayoutWord x;
    LayoutWord y;
    LayoutWord width;
    LayoutWord height;
    std::array<Offset, CGameDisplayElementWager::kColumnCount> columns;
    /// By a column's height.
    std::array<ResourceId, 3> images;
};

constexpr WagerLayout kHumanLayout = {
    HumanWagerX,
    HumanWagerY,
    HumanWagerWidth,
    HumanWagerHeight,
    {{{HumanChipColumn1X, HumanChipColumn1Y},
      {HumanChipColumn2X, HumanChipColumn2Y},
      {HumanChipColumn3X, HumanChipColumn3Y}}},
    {IMAGE_PLAYER_CHIPS_LOW, IMAGE_PLAYER_CHIPS_MEDIUM, IMAGE_PLAYER_CHIPS_HIGH},
};

constexpr WagerLayout kOpponentLayout = {
    OpponentWagerX,
    OpponentWagerY,
    OpponentWagerWidth,
    OpponentWagerHeight,
    {{{OpponentChipColumn1X, OpponentChipColumn1Y},
      {OpponentChipColumn2X, OpponentChipColumn2Y},
      {OpponentChipColumn3X, OpponentChipColumn3Y}}},
    {IMAGE_OPPONENT_CHIPS_LOW, IMAGE_OPPONENT_CHIPS_MEDIUM, IMAGE_OPPONENT_CHIPS_HIGH},
};

const WagerLayout& getLayout(PlayerType owner) {
    return owner == PlayerType::Human ? kHumanLayout : kOpponentLayout;
}

} // namespace

void CGameDisplayElementWager::startMove(WagerMove move, bool isCall) {
    if (move == WagerMove::Collect)
        collect();
    else if (std::ranges::all_of(m_targets,
                                 [](const Column& target) { return target.height == Height::None; }))
        place(move, isCall);
    invalidate();
}

// Only placed chips start the timer, so a second collect does not restart a move under way. As the
// mode is no longer a placing one, layoutColumns commits columns still on their way in, and they
// leave with the rest.
void CGameDisplayElementWager::collect() {
    if (m_moveMode == WagerMove::Place || m_moveMode == WagerMove::PlaceByChoice) {
        m_move.start(kCollectMs);
        m_visible = true;
    }
    m_moveMode = WagerMove::Collect;
    layoutColumns(true);
}

void CGameDisplayElementWager::place(WagerMove move, bool isCall) {
    // Has to be read before m_level changes. It makes a blind move in visibly even if it puts the
    // player all-in.
    const bool isFirstBeforeFlop = m_level == 0 && getDealer().getState() <= DealerState::DealFlop;
    m_level = getNextLevel(isCall);
    // layoutColumns stages nothing unless the mode is a placing one, so the mode is set before the
    // call.
    m_moveMode = move;
    m_visible = true;
    // The opponent's figure puts its chips down itself.
    if (isHuman())
        m_move.start(kPlaceMs);
    else
        m_move.stop();
    // The columns of an all-in do not move in: they are there once the move, or the figure's gesture, is
    // over.
    if (isFirstBeforeFlop || !isGoingAllIn())
        layoutColumns(true);
}

// Before the flop the blinds give levels 1 and 2, a raise then 3 and a raise over it 4; a call of
// that also gives 4. After the flop the first bet starts at 3. At kMaxLevel further raises leave
// the pile as it is.
int CGameDisplayElementWager::getNextLevel(bool isCall) const {
    const PokerPlayer& player = getDealer().getPlayer(m_owner);
    const int otherLevel = getDisplay().getWager(player.getOpponent().getType()).getLevel();
    if (m_level == 0 && otherLevel == 0) {
        if (!isBeforeFlop())
            return kFirstBetLevel;
        return player.hasButton() ? kSmallBlindLevel : kBigBlindLevel;
    }
    if (isCall)
        return otherLevel;
    // A player who cannot cover the big blind stays at the small blind's level when facing it,
    // instead of rising to 2.
    const bool isShort =
        player.getBankroll() + player.getAccumulatedBet() < getApp().getGameStructure().getBigBlind();
    return otherLevel == kSmallBlindLevel && isShort ? kSmallBlindLevel : std::min(otherLevel + 1, kMaxLevel);
}

bool CGameDisplayElementWager::isBeforeFlop() const {
    return getDealer().getState() < DealerState::BeginFlopBetting;
}

bool CGameDisplayElementWager::isGoingAllIn() const {
    const PokerPlayer& player = getDealer().getPlayer(m_owner);
    // The menu's cost counts for the human alone. For the opponent it is 0, so the comparison
    // holds only when the bankroll is empty.
    const int32_t cost = isHuman() ? getDisplay().getActionMenu().getChosenCost() : 0;
    return player.isAllIn() || cost >= player.getBankroll();
}

/// None leaves a column as it is.
auto CGameDisplayElementWager::getWantedHeights() const -> std::array<Height, kColumnCount> {
    using enum Height;
    constexpr std::array<std::array<Height, kColumnCount>, kMaxLevel + 1> kHeights = {{
        {None, None, None},
        {Low, None, None},
        {Low, Low, None},
        {Medium, None, None},
        {Medium, Medium, None},
        {Medium, High, None},
        {High, High, None},
        {High, High, High},
    }};
    std::array<Height, kColumnCount> heights = kHeights[m_level];
    // Before the flop the first bet is a raise of the big blind, whose second column stays.
    if (m_level == kFirstBetLevel && isBeforeFlop())
        heights[1] = Low;
    return heights;
}

// Staging comes before committing, so a call without animation does both and the columns are there
// at once. With animation the targets wait in m_targets until a later call commits them.
void CGameDisplayElementWager::layoutColumns(bool animate) {
    const bool isPlaced = m_moveMode == WagerMove::Place || m_moveMode == WagerMove::PlaceByChoice;
    if (isPlaced)
        stageTargets();
    if (!isPlaced || !animate)
        commitTargets();
    if (m_level == 0 || (m_moveMode == WagerMove::Collect && !animate))
        m_columns = m_targets = {};
    invalidate();
}

void CGameDisplayElementWager::stageTargets() {
    const std::array<Height, kColumnCount> wanted = getWantedHeights();
    for (int i = 0; i < kColumnCount; ++i) {
        // Only columns that change are staged, and one already on its way in is kept. Going from
        // level 3 to 4 after the flop, the first stays Medium and just the second is staged.
        if (wanted[i] != m_columns[i].height && m_targets[i].height == Height::None)
            m_targets[i] = {wanted[i], getDisplay().getChipVariant(m_level + i)};
    }
}

void CGameDisplayElementWager::commitTargets() {
    for (int i = 0; i < kColumnCount; ++i) {
        if (m_targets[i].height != Height::None)
            m_columns[i] = std::exchange(m_targets[i], {});
    }
}

// collect may start the timer, which then runs on over empty columns until it ends or place
// restarts or stops it.
void CGameDisplayElementWager::clear() {
    collect();
    m_level = 0;
    layoutColumns(false);
}

void CGameDisplayElementWager::setShown(bool shown) {
    m_visible = shown;
    // During a collection, layoutColumns without animation would wipe the columns before they have
    // left the screen.
    if (shown && !isCollecting())
        layoutColumns(false);
}

void CGameDisplayElementWager::update(int elapsedMs) {
    CMenuFollower::update(elapsedMs);
    // This comes before the timer advances, so a chosen bet turns into Place one update after its
    // move has ended, and hasArrived is false until then.
    if (isMoving())
        invalidate();
    else if (m_moveMode == WagerMove::PlaceByChoice)
        m_moveMode = WagerMove::Place;

    if (!m_move.advance(elapsedMs))
        return;
    if (m_moveMode == WagerMove::Collect) {
        m_level = 0;
        m_visible = false;
    }
    layoutColumns(false);
}

CRect CGameDisplayElementWager::getRestingRect() const {
    const WagerLayout& layout = getLayout(m_owner);
    return {getWord(layout.x), getWord(layout.y), getWord(layout.width), getWord(layout.height)};
}

CRect CGameDisplayElementWager::getMovingRect() const {
    const CRect rest = getRestingRect();
    // lerpRect may leave sides that do not change unwritten, so the rectangle has to start as the
    // resting one.
    CRect rect = rest;
    if (isCollecting()) {
        const int offScreenX = -(getWord(OpponentRestX) + getWord(OpponentShift) + rest.width);
        lerpRect(rect, rest, {offScreenX, rest.y, rest.width, rest.height}, m_move.getValue());
    } else if (isMoving()) {
        const int entryX = CUtility::getScreenWidth() / 2 + getWord(HumanWagerEntryX);
        lerpRect(rect, {entryX, CUtility::getScreenHeight(), rest.width, rest.height}, rest,
                 m_move.getValue());
    }
    return rect;
}

void CGameDisplayElementWager::draw() {
    if (!takeDirty())
        return;
    // Settled columns move only when collected. While a bet comes in they stay at rest, and a
    // column about to be replaced is drawn until its target is committed.
    drawColumns(m_columns, isCollecting() ? getMovingRect() : getRestingRect());
    if (m_visible)
        drawColumns(m_targets, getMovingRect());
}

void CGameDisplayElementWager::drawColumns(const Columns& columns, const CRect& place) const {
    const WagerLayout& layout = getLayout(m_owner);
    const int x = place.x + (isHuman() ? getShift(getWord(HumanWagerShift)) : getDisplay().getOpponentX());
    // Columns stand on the foot of a low stack, so taller images grow upwards. If low is 20 and
    // high 50, with place.y at 100 and no offset, they are drawn at 100 and 70.
    const int bottom = place.y + getPainter().getHeight(layout.images[toInt(Height::Low)]);
    for (int i = 0; i < kColumnCount; ++i) {
        // None has no entry in the images, so it must be skipped before the lookup.
        if (columns[i].height == Height::None)
            continue;
        const ResourceId image = layout.images[toInt(columns[i].height)];
        const int height = getPainter().getHeight(image);
        debugAssert(height > 0);
        getPainter().drawChipStack(image, columns[i].variant, x + getWord(layout.columns[i].x),
                                   bottom + getWord(layout.columns[i].y) - height);
    }
}
