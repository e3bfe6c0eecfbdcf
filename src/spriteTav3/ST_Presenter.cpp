/*
 * Plays an animation of one archetype and draws its current frame. setAnimation hands the
 * durations to the timeline, update moves it on, and a draw looks up the entry that the timeline
 * shows, finds its frame and sends the parts through the home between beginDraw and endDraw. The
 * archetype is fetched from the home by index each time, so nothing here keeps it loaded.
 */
#include "ST_Presenter.h"

#include "CDrawUtil.h"
#include "Debug.h"
#include "ST_DrawContext.h"
#include "ST_Home.h"

#include <utility>

void ST_Presenter::setArchetypeCharacter(int archetype, int character) {
    m_archetype = archetype;
    m_character = character;
}

void ST_Presenter::setOffset(int x, int y) {
    m_offsetX = static_cast<int16_t>(x);
    m_offsetY = static_cast<int16_t>(y);
}

void ST_Presenter::setAnimation(int animation, ST_Transform flags, bool loop) {
    constexpr uint8_t kNormalSpeed = 1;
    debugPrint("%s - %d", R"(\_/ SPRITETAV \_/: setAnimation() begin with animation )", animation);
    m_animation = animation;
    if (animation != kNoAnimation) {
        m_timeline.init(m_home.getArchetype(m_archetype).animations[animation].durations, kNormalSpeed,
                        ST_Timeline::Direction::Forward, loop);
        m_flags = flags;
    }
    debugPrint("%s", R"(/^\ SPRITETAV /^\: setAnimation() return)");
}

void ST_Presenter::update(int elapsedMs) {
    if (m_animation != kNoAnimation)
        m_timeline.advance(elapsedMs);
}

void ST_Presenter::drawAt(int x, int y) const {
    drawClipped(x, y, CDrawUtil::getScreenRect());
}

void ST_Presenter::drawClipped(int x, int y, const CRect& clip) const {
    ST_DrawContext context;
    m_home.beginDraw(x, y, clip, context, *this);
    drawCurrentFrame();
    m_home.endDraw(*this);
}

const ST_Archetype& ST_Presenter::getLoadedArchetype() const {
    const ST_Archetype& archetype = m_home.getArchetype(m_archetype);
    if (!archetype.loaded) {
        debugPrint("ASSERT FAILURE: %s:%d", "archetype not loaded", m_archetype);
        debugFail();
    }
    if (!archetype.characters[m_character].loaded) {
        debugPrint("ASSERT FAILURE: %s:%d:%d", "archetype,character not loaded", m_archetype, m_character);
        debugFail();
    }
    return archetype;
}

void ST_Presenter::drawCurrentFrame() const {
    // Checked before the early return, so even a hidden figure needs its character loaded to be
    // drawn.
    const ST_Archetype& archetype = getLoadedArchetype();
    if (m_animation == kNoAnimation || m_timeline.getFrameCount() == 0)
        return;
    const ST_Animation& animation = archetype.animations[m_animation];
    const ST_Frame& frame = archetype.frames[animation.frames[m_timeline.getCurrentFrame()]];
    // Runs from the bottom part to the top one, as later draws cover earlier ones.
    for (int part = frame.getCount() - 1; part >= 0; --part)
        drawPart(frame[part]);
}

void ST_Presenter::drawPart(const ST_Part& part) const {
    const ST_ImageInfo& size = m_home.getImageInfo(part.sprite);
    // Mirroring about the origin turns the span from x to x + width into -x - width to -x: a part
    // at 10 that is 30 wide lands at -40.
    int x = m_flags & kSpriteMirrored ? -part.x - size.width : part.x;
    int y = m_flags & kSpriteUpsideDown ? -part.y - size.height : part.y;
    // Comes after the flips, whose sizes belong to the axes before the exchange.
    if (m_flags & kSpriteTransposed)
        std::swap(x, y);
    m_home.drawImageSprite(x, y, part.sprite, m_flags);
}
