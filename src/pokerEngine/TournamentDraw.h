#pragma once

class CRandGen;
struct CareerRecord;

/// Draws the bracket of the final tournament and its guest into the record. The player has the first seat of
/// every round, and all the other matches are decided here and now.
void drawTournament(CareerRecord& career, CRandGen& random);
