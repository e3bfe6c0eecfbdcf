#pragma once

class AutoplayRun;

/// Plays match after match until the run is over, now by keys and now by stylus: single matches with random
/// legal moves, or the career by the odds at the table that the game suggests.
void playAsRegular(AutoplayRun& run);

/// From the main menu or the career's to the table. The run fails when the way is not found.
void startSingleMatch(AutoplayRun& run);
void startCareerMatch(AutoplayRun& run);
