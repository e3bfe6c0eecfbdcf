#pragma once

#include "MenuPlayer.h"

#include <gmock/gmock.h>

#include <functional>
#include <initializer_list>
#include <optional>

/// The whole game, driven by keys and stylus alone. What a test wants to be true beforehand, it puts into
/// the saved files.
class SceneFixture : public testing::Test {
protected:
    using Input = MenuPlayer::Input;
    enum class Outcome { Win, Lose };

    /// Ends the run in progress, if any, and begins another on the same handset.
    void launch(Input input = Input::Keys);
    /// Writes a saved game that has a name and a bracket, has seen the tutorial, and is then edited.
    void prepareCareer(const std::function<void(CareerRecord&)>& edit);
    /// A career that has reached the final, and has got so far in it.
    void prepareFinal(FinalProgress progress, int32_t bankroll);

    void pressInOneFrame(std::initializer_list<KeyCode> keys);

    /// Plays to the result screen, knowing the cards that are to come.
    bool play(Outcome outcome);
    /// Plays until something other than the table is on top.
    void playUntilInterrupted(Outcome outcome);

    CGameApp& app() { return m_game->getApp(); }
    CareerRecord& career() { return app().getGameStructure().getCareer(); }
    CareerRecord readSavedCareer() const;
    bool isAnythingAudible() const;

    GameHandset m_handset;
    std::optional<GameDriver> m_game;
    std::optional<MenuPlayer> m_menus;

private:
    TablePlayer makePlayer(Outcome outcome);

    Input m_input = Input::Keys;
};
