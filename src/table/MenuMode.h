#pragma once

#include "CGameDisplayInterpolation.h"

/// Where the action menu and the players' panel are. The whole table makes room for them.
enum class MenuMode {
    Hidden = 0,
    Appearing = 1,
    Shown = 2,
    Disappearing = 3,
    None = 4, ///< Before the first match.
};

inline constexpr int kMenuSlideMs = 600;

constexpr bool isSliding(MenuMode mode) {
    return mode == MenuMode::Appearing || mode == MenuMode::Disappearing;
}

/// How much of `fullShift` applies in this mode, at this progress of the slide. Whatever moves with the menu
/// takes its shift from here, so that no two pieces of the table sit a pixel apart.
constexpr int getMenuShift(MenuMode mode, int progress, int fullShift) {
    switch (mode) {
    case MenuMode::Appearing:
        return fullShift * progress / kProgressEnd;
    case MenuMode::Shown:
        return fullShift;
    case MenuMode::Disappearing:
        return fullShift * (kProgressEnd - progress) / kProgressEnd;
    default:
        return 0;
    }
}
