#include "Monkey.h"

#include "AutoplayRun.h"
#include "CGameScene.h"
#include "CMenuScreen.h"
#include "Regular.h"
#include "TournamentDraw.h"

#include <algorithm>

/// Each is a chance in percent, for one frame.
struct Monkey::Mood {
    uint32_t key;
    uint32_t anyKey; ///< That a key is not one of those that lead onwards.
    uint32_t stylus;
    uint32_t release; ///< For each key that is held, and for the stylus.
    uint32_t upset;   ///< A turn or a suspend.
};

namespace {

constexpr KeyCode kOnwardKeys[] = {KEY_SELECT, KEY_SELECT, KEY_SELECT, KEY_SELECT, KEY_UP,   KEY_UP,
                                   KEY_UP,     KEY_DOWN,   KEY_DOWN,   KEY_LEFT,   KEY_RIGHT};
constexpr KeyCode kOtherKeys[] = {
    KEY_BACK, KEY_BACK,  KEY_SOFT_LEFT, KEY_SOFT_RIGHT, KEY_DOWN,  KEY_DOWN,      KEY_0,          KEY_1,
    KEY_2,    KEY_3,     KEY_4,         KEY_5,          KEY_6,     KEY_7,         KEY_8,          KEY_9,
    KEY_STAR, KEY_POUND, KEY_TALK,      KEY_END,        KEY_POWER, KEY_VOLUME_UP, KEY_VOLUME_DOWN};

struct Pace {
    uint32_t shortestMs;
    uint32_t longestMs;
};
constexpr Pace kPaces[] = {{0, 1000}, {0, 1000}, {0, 1000}, {500, 1000}, {100, 300}, {15, 40}, {0, 2}};

constexpr uint32_t kLongestSpellFrames = 200;
/// In so many spells the window is closed once, wherever the game stands.
constexpr uint32_t kSpellsPerClosing = 60;
constexpr uint32_t kEvenChance = 50;
constexpr uint32_t kSecondRoundPercent = 10;
constexpr uint32_t kAimedTapPercent = 75;
constexpr uint32_t kTurnWhileSuspendedPercent = 20;
constexpr uint32_t kStaySuspendedPercent = 30;
constexpr uint32_t kHandOverPercent = 15;
constexpr uint32_t kHandOverFrameMs = 200;
/// A stylus may land this far outside the screen.
constexpr int kMargin = 8;
constexpr int kLongestDragStep = 40;

} // namespace

void Monkey::play() {
    launch();
    while (!m_run.isOver()) {
        if (game().hasQuit() || m_run.draw(kSpellsPerClosing) == 0)
            launch();
        else if (game().findActive<CGameScene>() && chance(kHandOverPercent))
            handTableOver();
        runSpell();
    }
    m_run.finish();
}

void Monkey::launch() {
    m_heldKeys.clear();
    m_isStylusDown = m_isSuspended = false;
    const AutoplayOptions& options = m_run.getOptions();
    // A directory holds somebody's own career.
    if (options.saveDirectory.empty() && m_run.getFigures().launches != 0 && chance(kEvenChance))
        prepareCareer();
    m_run.launch();
    if (!options.language && !options.type)
        return;

    // The language and the game type that were asked for are chosen with care, once for each launch.
    if (!MenuPlayer(game()).startUp(static_cast<int>(options.language.value_or(0))))
        m_run.fail("found no way to the main menu");
    if (options.type)
        chance(kEvenChance) ? startCareerMatch(m_run) : startSingleMatch(m_run);
}

/// Saves a career that random play would take too long to come by: far on, near to a chip or nearly broke.
void Monkey::prepareCareer() {
    constexpr int32_t kBankrolls[] = {1500, 4500, 10000, 11000, 60000, 999'000};
    constexpr uint32_t kHandStreakForChip = 5;
    constexpr uint32_t kMatchStreakForChip = 8;
    m_run.launch();
    CareerRecord& career = game().getApp().getGameStructure().getCareer();
    career = CareerRecord::makeDefault();
    career.setPlayerName(u"Monkey");
    drawTournament(career, game().getApp().getRandGen());
    career.gameType = m_run.drawGameType();
    career.level = career.highestLevel =
        chance(kEvenChance) ? kFinalLevel : static_cast<int32_t>(m_run.draw(kFinalLevel));
    career.bankroll = m_run.drawFrom(kBankrolls);
    career.handsWonInARow = static_cast<int32_t>(m_run.draw(kHandStreakForChip));
    career.matchesWonInARow = static_cast<int32_t>(m_run.draw(kMatchStreakForChip));
    if (career.level == kFinalLevel) {
        career.finalProgress = static_cast<FinalProgress>(m_run.draw(kFinalRoundCount));
        career.bankroll =
            std::max(career.bankroll, GameStructure::getBlindLevel(career.gameType, kFinalLevel).buyIn);
    }
    if (!career.isValid() || !game().getApp().saveCareer())
        m_run.fail("a career could not be prepared");
}

void Monkey::runSpell() {
    static constexpr Mood kMoods[] = {
        {.key = 60, .anyKey = 0, .stylus = 0, .release = 80, .upset = 0},   // bent on playing
        {.key = 60, .anyKey = 5, .stylus = 0, .release = 80, .upset = 0},   // the same, with slips
        {.key = 0, .anyKey = 0, .stylus = 70, .release = 70, .upset = 0},   // tapping
        {.key = 5, .anyKey = 20, .stylus = 50, .release = 15, .upset = 1},  // dragging
        {.key = 20, .anyKey = 20, .stylus = 5, .release = 4, .upset = 1},   // leaning on the keys
        {.key = 80, .anyKey = 50, .stylus = 50, .release = 50, .upset = 8}, // frantic
    };
    const Mood& mood = m_run.drawFrom(kMoods);
    const Pace& pace = m_run.drawFrom(kPaces);
    for (uint32_t left = 1 + m_run.draw(kLongestSpellFrames);
         left != 0 && !game().hasQuit() && !m_run.isOver(); --left) {
        act(mood);
        // Now and then a second round of input arrives before the frame.
        if (chance(kSecondRoundPercent))
            act(mood);
        game().runFrame(pace.shortestMs + m_run.draw(pace.longestMs - pace.shortestMs + 1));
    }
}

void Monkey::handTableOver() {
    setSuspended(false);
    releaseKeys(100);
    liftStylus();
    game().runFrame();

    const uint32_t handsBefore = m_run.getScore().hands;
    const Dealer& dealer = game().getApp().getDealer();
    const TablePlayer::Input input = m_run.drawInput();
    m_run.playOn(input, TablePlayer::playAtRandom(m_run.draw(UINT32_MAX)), kHandOverFrameMs, [&] {
        return m_run.getScore().hands > handsBefore && dealer.getState() < DealerState::HandSettled;
    });
}

void Monkey::act(const Mood& mood) {
    if (m_isSuspended) {
        // Whatever happens to the handset meanwhile waits in the queue.
        if (chance(kTurnWhileSuspendedPercent))
            game().turn();
        setSuspended(chance(kStaySuspendedPercent));
        return;
    }
    if (chance(mood.key))
        pressKey(mood);
    releaseKeys(mood.release);

    if (m_isStylusDown)
        moveStylus();
    else if (chance(mood.stylus))
        putStylusDown();
    if (chance(mood.release))
        liftStylus();

    if (chance(mood.upset))
        chance(kEvenChance) ? game().turn() : setSuspended(true);
}

void Monkey::pressKey(const Mood& mood) {
    const KeyCode key = chance(mood.anyKey) ? m_run.drawFrom(kOtherKeys) : m_run.drawFrom(kOnwardKeys);
    // A key that goes down twice is one whose release was lost.
    game().keyDown(key);
    if (std::ranges::count(m_heldKeys, key) == 0)
        m_heldKeys.push_back(key);
}

void Monkey::releaseKeys(uint32_t percent) {
    std::vector<KeyCode> stillHeld;
    for (const KeyCode key : m_heldKeys)
        chance(percent) ? game().keyUp(key) : stillHeld.push_back(key);
    m_heldKeys = std::move(stillHeld);
}

void Monkey::putStylusDown() {
    m_stylus = drawPosition();
    m_isStylusDown = true;
    game().stylusDown(m_stylus.x, m_stylus.y);
}

void Monkey::moveStylus() {
    const host::Size screen = game().getHandset().display.mode.size;
    const auto stray = [&](int from, int limit) {
        const int step = static_cast<int>(m_run.draw(2 * kLongestDragStep + 1)) - kLongestDragStep;
        return static_cast<int16_t>(std::clamp(from + step, -kMargin, limit + kMargin));
    };
    m_stylus = {stray(m_stylus.x, screen.width), stray(m_stylus.y, screen.height)};
    game().stylusMove(m_stylus.x, m_stylus.y);
}

void Monkey::liftStylus() {
    if (std::exchange(m_isStylusDown, false))
        game().stylusUp(m_stylus.x, m_stylus.y);
}

void Monkey::setSuspended(bool suspended) {
    if (std::exchange(m_isSuspended, suspended) != suspended)
        suspended ? game().deactivate() : game().activate();
}

/// Mostly within one of the touch regions, whether or not that is enabled.
PointerPosition Monkey::drawPosition() {
    const host::Size screen = game().getHandset().display.mode.size;
    CRect area = {-kMargin, -kMargin, screen.width + 2 * kMargin, screen.height + 2 * kMargin};
    const std::span<CTouchRegion* const> regions = game().getApp().getTouchRegionMgr().getRegions();
    if (!regions.empty() && chance(kAimedTapPercent)) {
        const CRect& aim = regions[m_run.draw(static_cast<uint32_t>(regions.size()))]->getRect();
        if (!aim.isEmpty())
            area = aim;
    }
    return {static_cast<int16_t>(area.x + static_cast<int>(m_run.draw(area.width))),
            static_cast<int16_t>(area.y + static_cast<int>(m_run.draw(area.height)))};
}

bool Monkey::chance(uint32_t percent) {
    return m_run.draw(100) < percent;
}

GameDriver& Monkey::game() {
    return m_run.getGame();
}
