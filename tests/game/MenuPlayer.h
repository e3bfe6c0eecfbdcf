#pragma once

#include "ScreenReader.h"
#include "TablePlayer.h"

#include <functional>

/// Finds its way through the game's menus as a person would, with keys or with the stylus only.
/// Every step answers whether it got where it was going.
///
///     MenuPlayer menus(game);
///     TablePlayer player(game, TablePlayer::Input::Keys, TablePlayer::playByTheOdds);
///     menus.startUp() && menus.startSingleMatch(GameType::Limit, 3) && menus.playMatch(player) &&
///         menus.leaveResults() && menus.quit();
class MenuPlayer : public ScreenReader {
public:
    using Input = TablePlayer::Input;

    explicit MenuPlayer(GameDriver& game, Input input = Input::Keys) : ScreenReader(game), m_input(input) {}

    // Single steps, each of which waits for the screen that follows.

    /// Chooses the item that has this text.
    bool choose(ResourceId item) { return choose(getText(item)); }
    bool choose(const std::string& item);
    /// Turns one of the screen's navigators, counted from the top, until it shows the text.
    bool turnTo(size_t navigator, ResourceId option);
    /// Turns it one option forwards or backwards, and waits for its slide.
    bool turn(size_t navigator, SlideDirection direction);
    /// The stylus taps the soft key's label, or else the middle of the screen.
    void confirm();
    /// The stylus taps the left soft key's label, which the screen must have.
    void back();

    /// Lets frames pass until the screen is on top, for ten seconds at most.
    template <typename Screen>
    bool waitFor() {
        return waitUntil([&] { return isOn<Screen>(); });
    }
    bool waitUntil(const std::function<bool()>& isDone);

    // Journeys.

    /// From a game that has just been made to the first screen after the splash.
    bool passOpening(int language = 0, bool withSound = true);
    /// Likewise, and on through any notices to the main menu.
    bool startUp(int language = 0, bool withSound = true);
    /// These three start from the main menu or from the career's. The opponent must be on offer.
    bool startSingleMatch(GameType type, int32_t opponent);
    /// Plays on in a final that is under way; otherwise takes the level or, by default, the table suggested.
    bool startCareerMatch(GameType type, int32_t level = kSuggestedLevel);
    bool quit();

    /// Plays until the result is on top, and dismisses whatever comes over the table.
    bool playMatch(TablePlayer& player, uint32_t frameMs = GameDriver::kFrameMs);
    /// From the result, through chips and bracket, to a menu or to the table of the final's next round.
    bool leaveResults();
    /// From the table, through the pause menu, back to a menu.
    bool abandonMatch();

    static constexpr int32_t kSuggestedLevel = -1;

private:
    bool focus(CWidget& widget);
    bool openMainMenu();
    /// False when no region of the screen stands for the key.
    bool tapRegionOf(KeyCode key);
    void tap(const CRect& area);

    Input m_input;
};
