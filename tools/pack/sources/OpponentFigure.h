#pragma once

#include "OpponentDrawing.h"
#include "OpponentScript.h"
#include "SpriteTable.h"

namespace pack {

/// Turns an opponent's poses and animations into an archetype. Only what is asked for is built, so a common
/// animation that an opponent never plays costs it no sprites.
class OpponentFigure {
public:
    OpponentFigure(const OpponentScript& script, OpponentDrawing& drawing, SpriteTable& sprites);

    /// Builds the animation that `reference` names, and gives its number.
    uint8_t addAnimation(const Entry& reference);
    int durationMs(uint8_t animation) const;

    /// Its frames hold the sprite table's keys.
    Archetype archetype() const;

    /// Every combination of parts that the animations show, side by side.
    Bitmap contactSheet() const;

private:
    /// What one layer of the doll shows while a step's poses are being laid over each other.
    struct Layer {
        std::string name;
        bool mirrored = false;
        std::optional<Archetype::Part> part = {};
    };
    using Layers = std::vector<Layer>;

    uint8_t nextNumber(const std::string& animation);
    void appendSteps(Archetype::Animation& animation, const Entry& steps, int depth);
    Archetype::Step readStep(const Entry& step);
    void applyPose(Layers& layers, const Entry& pose);
    std::optional<Archetype::Part> place(const Entry& part, bool mirrored);
    int16_t addFrame(const Layers& layers);
    static Layer* findLayer(Layers& layers, const std::string& name, const Entry& reference);

    const OpponentScript& m_script;
    OpponentDrawing& m_drawing;
    SpriteTable& m_sprites;
    int m_pacePercent;
    /// From the back to the front.
    Layers m_atRest;
    std::vector<std::string> m_overWager;
    std::map<std::string, uint8_t> m_numbers;
    uint8_t m_nextNumber = 0;
    Archetype m_archetype;
};

} // namespace pack
