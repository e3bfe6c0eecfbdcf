#pragma once

#include "CGameDisplay.h"
#include "CGameScreen.h"
#include "GameDriver.h"
#include "TablePlayer.h"

#include <functional>
#include <string_view>
#include <vector>

/// The real game with the table as its only screen. In place of the screens that would come over the table,
/// it notes each result, deals with it as they would, and plays on.
class LoneTable {
public:
    struct Match {
        GameType type = GameType::NoLimit;
        int32_t opponent = 0; ///< A career draws its own.
        bool isCareer = false;
        int32_t level = 0;
    };

    explicit LoneTable(const host::ScreenMode& mode = {}, uint32_t seed = 1);

    /// Gives up the match that is running, if any. The human holds the button in the first hand.
    void start(const Match& match);
    /// Deals the first hand again, while the intro banner runs. Cards are written "As Kd": the human's two,
    /// the opponent's two and the board. `humanStack` is the human's share of the chips in play.
    void rig(std::string_view cards, int32_t humanStack);
    void rig(std::string_view cards) { rig(cards, getApp().getGameStructure().getBuyIn()); }

    /// Each answers false when it has waited an hour of the game's time in vain.
    bool runUntil(const std::function<bool()>& isDone, uint32_t frameMs = GameDriver::kFrameMs);
    bool playUntil(TablePlayer& player, const std::function<bool()>& isDone,
                   uint32_t frameMs = GameDriver::kFrameMs);

    GameDriver& getGame() { return m_game; }
    CGameApp& getApp() const { return m_game.getApp(); }
    CGameDisplay& getDisplay() const { return getApp().getGameDisplay(); }
    Dealer& getDealer() const { return getApp().getDealer(); }
    /// Null once the match is over.
    CGameScreen* getScreen() const { return m_game.findActive<CGameScreen>(); }

    /// What the table has asked for, oldest first.
    struct Notes {
        std::vector<NodeResult> results;
        std::vector<SignatureChip> chips;
        std::vector<TutorialPage> pages;
    };
    const Notes& getNotes() const { return m_notes; }

private:
    Notes m_notes;
    GameHandset m_handset;
    GameDriver m_game;
};
