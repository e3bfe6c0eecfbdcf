#pragma once

#include "Debug.h"
#include "PokerCodes.h"
#include "ResourceIds.h"

#include <array>

/// The game types in the order in which they are offered. The first is chosen until the player changes it.
inline constexpr std::array kGameTypeChoices = {GameType::NoLimit, GameType::PotLimit, GameType::Limit};
inline constexpr std::array kGameTypeChoiceTexts = {TEXT_NO_LIMIT, TEXT_POT_LIMIT, TEXT_LIMIT};

constexpr ResourceId getGameTypeText(GameType type) {
    for (size_t index = 0; index < kGameTypeChoices.size(); ++index) {
        if (kGameTypeChoices[index] == type)
            return kGameTypeChoiceTexts[index];
    }
    debugFail();
}
