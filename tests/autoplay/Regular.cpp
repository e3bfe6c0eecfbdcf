/*
 * Plays matches through the menus as a person would, from the launch to quitting. playAsRegular
 * repeats playMatch until the run is over, and requireWay turns a missing path into a failed run.
 * Inputs, opponents and frame times are drawn from the run.
 */
#include "Regular.h"

#include "AutoplayRun.h"
#include "CGameResultScreen.h"
#include "CGameScene.h"

namespace {

/// Those whom a new player may challenge.
constexpr int32_t kFirstOpponents[] = {2, 3, 4};
constexpr uint32_t kFrameTimesMs[] = {GameDriver::kFrameMs, 50, 100, 250};

void requireWay(AutoplayRun& run, bool isFound, const char* goal) {
    if (!isFound)
        run.fail(std::string("found no way ") + goal);
}

void playMatch(AutoplayRun& run) {
    const bool isCareer = run.getOptions().play == AutoplayOptions::Play::Career;
    // After a round of the final, the next one's table is up already.
    if (!run.getGame().findActive<CGameScene>())
        isCareer ? startCareerMatch(run) : startSingleMatch(run);

    const TablePlayer::Input input = run.drawInput();
    const uint32_t frameMs = run.drawFrom(kFrameTimesMs);
    run.playOn(input, isCareer ? TablePlayer::playByTheOdds : TablePlayer::playAtRandom(run.draw(UINT32_MAX)),
               frameMs);

    MenuPlayer menus(run.getGame(), input);
    // Without a result screen the match must have been cut off by the end of the run; otherwise
    // the run fails.
    if (menus.isOn<CGameResultScreen>())
        requireWay(run, menus.leaveResults(), "on from the result");
    else
        requireWay(run, run.isOver(), "to the result");
}

} // namespace

void startSingleMatch(AutoplayRun& run) {
    MenuPlayer menus(run.getGame(), run.drawInput());
    // Drawn ahead of the call because C++ leaves the order of evaluating arguments open, and two
    // draws in one call could swap.
    const GameType type = run.drawGameType();
    requireWay(run, menus.startSingleMatch(type, run.drawFrom(kFirstOpponents)), "to a single match");
}

void startCareerMatch(AutoplayRun& run) {
    MenuPlayer menus(run.getGame(), run.drawInput());
    requireWay(run, menus.startCareerMatch(run.drawGameType()), "to a career match");
}

void playAsRegular(AutoplayRun& run) {
    run.launch();
    MenuPlayer menus(run.getGame());
    requireWay(run, menus.startUp(static_cast<int>(run.getOptions().language.value_or(0))),
               "to the main menu");
    while (!run.isOver())
        playMatch(run);
    // A run that ends at the table finishes there, without going through the menus to quit.
    if (!run.getGame().findActive<CGameScene>())
        requireWay(run, menus.quit(), "out of the game");
    run.finish();
}
