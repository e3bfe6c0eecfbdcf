#pragma once

#include "Events.h"

#include <cstdint>
#include <vector>

class AutoplayRun;
class GameDriver;

/// Presses, taps, drags, turns, suspends and resumes at random, and starts the game again whenever it quits.
///
/// It works in spells, each with a mood and a pace of its own, because input that is evenly random gets
/// nowhere: it would leave every match long before the end. Between spells a careful player may take the
/// table over as it stands, and must be able to finish the hand.
class Monkey {
public:
    explicit Monkey(AutoplayRun& run) : m_run(run) {}

    /// Until the run is over.
    void play();

private:
    struct Mood;

    void launch();
    void prepareCareer();
    void runSpell();
    void handTableOver();

    void act(const Mood& mood);
    void pressKey(const Mood& mood);
    void releaseKeys(uint32_t percent);
    void putStylusDown();
    void moveStylus();
    void liftStylus();
    void setSuspended(bool suspended);
    PointerPosition drawPosition();

    bool chance(uint32_t percent);
    GameDriver& game();

    AutoplayRun& m_run;
    std::vector<KeyCode> m_heldKeys;
    PointerPosition m_stylus;
    bool m_isStylusDown = false;
    bool m_isSuspended = false;
};
