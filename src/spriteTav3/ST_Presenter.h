#pragma once

#include "CRect.h"
#include "ST_Defines.h"
#include "ST_Timeline.h"

#include <cstdint>

class ST_Home;

/// Shows one animated figure: a character of an archetype, playing one of the archetype's animations. The
/// character must be loaded in the home before an animation is started or the figure is drawn.
class ST_Presenter {
public:
    static constexpr int kNoAnimation = -1;

    explicit ST_Presenter(ST_Home& home) : m_home(home) {}

    /// After a change of archetype, set one of its animations before the next draw.
    void setArchetypeCharacter(int archetype, int character);
    void setCharacter(int character) { m_character = character; }
    /// Where the figure's origin lies, relative to the position that a draw is given.
    void setOffset(int x, int y);

    /// Plays the animation from its start, with the figure turned about its origin by `flags`. With
    /// kNoAnimation the figure is hidden, and the flags and the clock stay as they are.
    void setAnimation(int animation, ST_Transform flags, bool loop);
    void changeAnimation(int animation) { setAnimation(animation, m_flags, m_timeline.isLooping()); }
    void stopAnimation() { changeAnimation(kNoAnimation); }

    void update(int elapsedMs);
    void seekFrame(int entry) { m_timeline.seekFrame(entry); }
    void reverse() { m_timeline.reverse(); }

    void draw() const { drawAt(0, 0); }
    void drawAt(int x, int y) const;
    void drawClipped(int x, int y, const CRect& clip) const;

    int getArchetype() const { return m_archetype; }
    int getCharacter() const { return m_character; }
    int getAnimation() const { return m_animation; }
    ST_Transform getFlags() const { return m_flags; }
    int getOffsetX() const { return m_offsetX; }
    int getOffsetY() const { return m_offsetY; }
    const ST_Timeline& getTimeline() const { return m_timeline; }

private:
    /// Asserts that the archetype and the character are loaded.
    const ST_Archetype& getLoadedArchetype() const;
    void drawCurrentFrame() const;
    void drawPart(const ST_Part& part) const;

    ST_Home& m_home;
    int m_archetype = 0;
    int m_character = 0;
    ST_Transform m_flags = kSpriteUnturned;
    int m_animation = kNoAnimation;
    int16_t m_offsetX = 0;
    int16_t m_offsetY = 0;
    ST_Timeline m_timeline;
};
