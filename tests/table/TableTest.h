#pragma once

#include "LoneTable.h"

#include <gmock/gmock.h>

#include <optional>

/// A table at which the test deals the first hand and decides for the opponent.
class TableTest : public testing::Test {
protected:
    using Action = TablePlayer::Action;
    using Input = TablePlayer::Input;

    /// For the stretches whose timing a test does not look at.
    static constexpr uint32_t kLongFrameMs = 200;
    static constexpr int32_t kBuyIn = 1500;
    static constexpr std::string_view kHumanWins = "As Ad Ks Kd 2c 7h 9d Jc 3s";
    static constexpr std::string_view kOpponentWins = "Ks Kd As Ad 2c 7h 9d Jc 3s";
    static constexpr std::string_view kSplit = "2s 3d 2h 3c Ac Kh Qd Jc Ts";

    struct Setup {
        LoneTable::Match match = {};
        std::string_view cards = kHumanWins;
        int32_t humanStack = 0; ///< 0 for the buy-in.
        Input input = Input::Keys;
        host::ScreenMode screen = {{240, 320}, host::kLayout888};
    };

    /// On a fresh handset. The blinds are 20 and 40, and the human has the button.
    void sitDown(const Setup& setup) {
        table.emplace(setup.screen);
        player.emplace(game(), setup.input);
        table->start(setup.match);
        table->rig(setup.cards,
                   setup.humanStack != 0 ? setup.humanStack : app().getGameStructure().getBuyIn());
    }

    /// Meanwhile the opponent checks or calls, and the human does nothing.
    void waitFor(const std::function<bool()>& isDone, uint32_t frameMs = kLongFrameMs) {
        const bool happened = table->runUntil(
            [&] {
                if (isOpponentsTurn())
                    makeOpponent(opponent().getAmountToCall() > 0 ? ActionCode::Call : ActionCode::Check);
                return isDone();
            },
            frameMs);
        ASSERT_TRUE(happened) << "in dealer state " << toInt(dealer().getState());
    }
    void waitForTurn() {
        waitFor([&] { return player->isMyTurn(); });
    }
    void waitForResult(uint32_t frameMs = kLongFrameMs) {
        waitFor([&] { return player->isAskedToContinue(); }, frameMs);
    }
    /// Both check or call until it is the human's turn with so many cards on the board.
    void checkDownTo(int boardCount) {
        for (waitForTurn(); app().getTable().getNumCards() < boardCount && !HasFatalFailure(); waitForTurn())
            player->play({Action::CheckOrCall});
    }
    void checkDown() {
        checkDownTo(kBoardCardCount);
        player->play({Action::CheckOrCall});
        waitForResult();
    }

    bool isOpponentsTurn() {
        return isBetting(dealer().getState()) && dealer().isAIToAct() &&
               app().getBettingState().getRoundFinished() == BetStatus::AwaitingAction &&
               app().getPlayerAction().getState() == PlayerAction::State::Empty;
    }
    /// Waits for its turn. A seat carries out a complete pending action instead of making its own choice.
    void makeOpponent(ActionCode action, int32_t amount = 0) {
        ASSERT_TRUE(table->runUntil([&] { return isOpponentsTurn(); }, kLongFrameMs));
        app().getPlayerAction().setAction(action);
        if (app().getPlayerAction().getState() == PlayerAction::State::AwaitingAmount)
            app().getPlayerAction().setAmount(amount);
    }

    GameDriver& game() { return table->getGame(); }
    CGameApp& app() { return table->getApp(); }
    CGameDisplay& display() { return table->getDisplay(); }
    CGameDisplayElementActionMenu& menu() { return display().getActionMenu(); }
    Dealer& dealer() { return table->getDealer(); }
    PokerPlayer& human() { return dealer().getHuman(); }
    PokerPlayer& opponent() { return dealer().getComputer(); }
    std::u16string text(ResourceId id) { return std::u16string(app().getResMgr().pinString(id)); }

    std::optional<LoneTable> table;
    std::optional<TablePlayer> player;
};
