#pragma once

#include "MachineWriter.h"
#include "OpponentFigure.h"

namespace pack {

/// Builds the states that can be reached from "rest" and "blind", adding their animations to the figure.
/// Refuses a machine that the game has no room for, and one that could keep the dealer waiting.
Machine buildMachine(const OpponentScript& script, OpponentFigure& figure);

} // namespace pack
