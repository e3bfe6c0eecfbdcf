#pragma once

#include <cstdint>

class CAnimState;
class CArrayInputStream;
class CGameApp;
class CRandGen;
class ST_Presenter;

/// Posts an event to a state of the opponent's animation machine, after a time drawn between two bounds.
class CAnimTimer {
public:
    /// False when the record is malformed. A short one sets the stream's error flag.
    bool parse(CArrayInputStream& stream);
    void start(CRandGen& random);
    void tick(CGameApp& app, CAnimState& state, int elapsedMs);

private:
    enum class Type : uint8_t {
        Periodic = 0,
        // These two wait for a looping animation to stop, and hold the figure still while they run.
        FirstAnimation = 1,
        LastAnimation = 2,
        Inert = 3,
    };

    bool holdsAnimation() const { return m_type == Type::FirstAnimation || m_type == Type::LastAnimation; }
    void armIfStopped(ST_Presenter& presenter, CAnimState& state);
    void fire(CGameApp& app, CAnimState& state);

    Type m_type = Type::Inert;
    int32_t m_minMs = -1;
    int32_t m_maxMs = -1;
    int32_t m_remainingMs = 0;
    bool m_armed = false;
};
