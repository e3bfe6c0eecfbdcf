#pragma once

#include "GameDriver.h"

#include <cstdint>
#include <functional>

class CGameDisplayElementActionMenu;

/// Plays at the table as a person would: it looks at the menu, and answers with keys or with the stylus only.
///
///     TablePlayer player(game, TablePlayer::Input::Stylus, TablePlayer::playByTheOdds);
///     while (game.findActive<CGameScreen>())
///         player.step();
class TablePlayer {
public:
    enum class Input { Keys, Stylus };

    /// What the menu does not offer becomes a check or a call.
    enum class Action {
        Fold,
        CheckOrCall,
        BetOrRaise,
        Maximum, ///< All-in, or as much as the game type allows.
    };
    struct Move {
        Action action = Action::CheckOrCall;
        /// How often the amount of a bet or raise is turned up from its minimum.
        int steps = 0;
    };
    using Strategy = std::function<Move(CGameApp&)>;

    static Move checkOrCall(CGameApp& app);
    static Move shove(CGameApp& app);
    /// Bets strong hands, calls with fair ones and gives weak ones up.
    static Move playByTheOdds(CGameApp& app);
    /// Makes every kind of move, with a generator of its own.
    static Strategy playAtRandom(uint32_t seed);

    TablePlayer(GameDriver& game, Input input, Strategy strategy = checkOrCall)
        : m_game(game), m_input(input), m_strategy(std::move(strategy)) {}

    /// The table must be on top. Makes a move or goes on to the next hand if the table waits for that, and
    /// otherwise lets one frame pass.
    void step(uint32_t frameMs = GameDriver::kFrameMs);

    bool isMyTurn() const;
    bool isAskedToContinue() const;
    /// Stops short when another screen comes over the table.
    void play(Move move);
    void pressContinue();

    /// Chooses the line of the menu that has this text; false when there is none.
    bool chooseLine(ResourceId text);
    void turnAmount(int steps);

private:
    const CGameDisplayElementActionMenu& getMenu() const;
    void tap(const CRect& rect);

    GameDriver& m_game;
    Input m_input;
    Strategy m_strategy;
};
