#pragma once

#include "CRect.h"
#include "ST_Bounds.h"
#include "ST_Defines.h"
#include "ST_DrawContext.h"
#include "ST_PointTest.h"

#include <cstdint>

class CResMgr;
class ST_Presenter;

/// The sprite library's store: owns the image sprites and the archetypes, and loads and releases them by
/// character. Missing or bad data, and indices out of range, fail assertions.
///
///     home.construct();
///     home.loadArchetypeCharacter(archetype, character);
///     while (home.getWaitingCount() > 0 && !failed)        // one call a frame
///         home.loadPendingImages(budgetMs, failed);
class ST_Home {
public:
    /// For findGroupImage.
    static constexpr int kAnyTransform = -1;

    explicit ST_Home(CResMgr& resources) : m_resources(resources) {}
    ST_Home(const ST_Home&) = delete;
    ST_Home& operator=(const ST_Home&) = delete;

    /// Reads the sprite table; the archive must be open.
    void construct();
    void destroy();

    /// Reads the archetype if need be, and queues the character's images for loadPendingImages.
    void loadArchetypeCharacter(int archetype, int character);
    /// Loads queued images until the budget is spent, but at least one. False when this call loaded the last
    /// of them or met one that cannot be loaded; `failed` tells which.
    bool loadPendingImages(uint32_t budgetMs, bool& failed);
    /// The sprites that still wait for their image.
    int getWaitingCount() const { return m_waitingCount; }

    /// Releases the images that no other character uses, and the archetype with its last character. Sprites
    /// that wait go on waiting.
    void dumpArchetypeCharacter(int archetype, int character);
    void dumpAllArchetypeCharacters();

    const ST_Archetype& getArchetype(int archetype) const { return m_archetypes[archetype]; }
    const ST_ImageSprite& getImageSprite(int sprite) const { return m_imageSprites[sprite]; }
    const ST_ImageInfo& getImageInfo(int sprite) const { return m_imageTable[sprite]; }

    /// The image of the first member of the sprite's group that has this transform or, with kAnyTransform,
    /// that has an image. May be null.
    ST_ImageHandle findGroupImage(int sprite, int transform) const;
    void setSpriteImage(int sprite, const ST_ImageHandle& image);

    /// Sets `context` up with its origin at (`x`, `y`) plus the presenter's offset, and draws through it
    /// until endDraw.
    void beginDraw(int x, int y, const CRect& clip, ST_DrawContext& context, const ST_Presenter& presenter);
    /// Draws the sprite turned by its own transform and the figure's. A sprite without an image draws
    /// nothing.
    void drawImageSprite(int x, int y, int sprite, ST_Transform figureTransform) const;
    void endDraw(const ST_Presenter& presenter);

    ST_Bounds& getBounds() { return m_bounds; }
    ST_PointTest& getPointTest() { return m_pointTest; }

private:
    void loadArchetype(int archetype);
    void queueImages(const ST_Character& character);
    bool loadImage(int sprite);
    void setWaiting(int sprite, bool waiting);
    bool isSpriteInUse(int sprite) const;

    CResMgr& m_resources;
    ST_Array<ST_ImageInfo> m_imageTable;
    ST_Array<ST_ImageSprite> m_imageSprites;
    ST_Array<ST_Archetype> m_archetypes;
    ST_BitSet m_waiting;
    int m_waitingCount = 0; ///< The bits set in m_waiting.
    ST_DrawContext* m_drawContext = nullptr;
    ST_PointTest m_pointTest;
    ST_Bounds m_bounds;
};
