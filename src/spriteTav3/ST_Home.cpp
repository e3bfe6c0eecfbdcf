/*
 * Keeps a record for each image sprite and archetype, and fills in images through a queue.
 * construct reads the sprite table that the other methods index. Loading a character sets a
 * waiting bit for its sprites whose group has no image yet, and loadPendingImages clears those
 * bits over repeated calls. A sprite keeps its image while a loaded character lists it. Drawing
 * runs between beginDraw and endDraw, through the caller's context.
 */
#include "ST_Home.h"

#include "CResMgr.h"
#include "Debug.h"
#include "PlatformTime.h"
#include "ST_ArchetypeReader.h"
#include "ST_DataStream.h"
#include "ST_Presenter.h"

#include <algorithm>

namespace {

bool hasLoadedCharacter(const ST_Archetype& archetype) {
    return std::any_of(archetype.characters.begin(), archetype.characters.end(),
                       [](const ST_Character& character) { return character.loaded; });
}

// The bits combine by exclusive or, so two equal turns cancel. For example, with a transposed
// sprite (4) in a mirrored figure (2), the figure's flip becomes upside down (1) and the result is
// 5. Both flips together are left alone, since the exchange would clear them.
ST_Transform combineTransforms(ST_Transform sprite, ST_Transform figure) {
    constexpr ST_Transform kFlips = kSpriteUpsideDown | kSpriteMirrored;
    // A transposed sprite's axes are exchanged, so a single flip of the figure is the other flip to it.
    const int flips = figure & kFlips;
    if (sprite & kSpriteTransposed && flips != 0 && flips != kFlips)
        figure ^= kFlips;
    return sprite ^ (figure & (kFlips | kSpriteTransposed));
}

} // namespace

void ST_Home::construct() {
    debugPrint("%s", R"(\_/ SPRITETAV \_/: construct() begin)");
    ST_DataStream stream(m_resources);
    stream.open(DATA_SPRITE_TABLE);

    m_archetypes = ST_Array<ST_Archetype>(kArchetypeCount);
    m_imageTable = ST_Array<ST_ImageInfo>(kImageSpriteCount);
    m_imageSprites = ST_Array<ST_ImageSprite>(kImageSpriteCount);
    m_waiting = ST_BitSet(kImageSpriteCount);
    m_waitingCount = 0;

    for (int index = 0; index < kImageSpriteCount; ++index) {
        ST_ImageSprite& sprite = m_imageSprites[index];
        m_imageTable[index].resourceId = kFirstSpriteImage + stream.readS16();
        sprite.transform = stream.readS8();
        sprite.group = stream.readS8();

        // The low four bits of group are the place in the group, the high four its size: 0x42 at
        // index 10 is the third of four neighbours, 8 to 11. findGroupImage walks that range
        // without a check of its own, so it must lie inside the table.
        const int groupStart = index - sprite.getGroupPosition();
        debugAssert(groupStart >= 0 && groupStart + sprite.getGroupSize() <= kImageSpriteCount);
    }
    stream.close();
    debugPrint("%s", R"(/^\ SPRITETAV /^\: initialize() return)");
}

void ST_Home::destroy() {
    // Must come first, as it walks the archetypes and sprites released below.
    dumpAllArchetypeCharacters();
    m_archetypes.releaseWith();
    m_imageTable.releaseWith();
    m_imageSprites.releaseWith();
    m_waiting.releaseWith();
    m_waitingCount = 0;
}

void ST_Home::loadArchetypeCharacter(int archetype, int character) {
    debugPrint("%s %d,%d", R"(\_/ SPRITETAV \_/: loadArchetypeCharacter() begin -)", archetype, character);
    if (!m_archetypes[archetype].loaded)
        loadArchetype(archetype);

    // Taken only after loadArchetype, which replaces the whole record and its characters.
    ST_Character& variant = m_archetypes[archetype].characters[character];
    if (!variant.loaded) {
        debugPrint("%s - %d", " |  SPRITETAV  | : loadArchetypeCharacter() loading images for character",
                   character);
        // Set before any image arrives: it keeps the character's sprites in use, and lets a
        // presenter draw the figure while some images still wait.
        variant.loaded = true;
        queueImages(variant);
    }
    debugPrint("%s", R"(/^\ SPRITETAV /^\: loadArchetypeCharacter() return)");
}

void ST_Home::loadArchetype(int archetype) {
    ST_DataStream stream(m_resources);
    stream.open(DATA_ARCHETYPE_0 + archetype);
    debugPrint(
        "%s :%d",
        " |  SPRITETAV  | : loadArchetypeCharacter() loading positional and replacement data for archetype",
        archetype);
    m_archetypes[archetype] = readArchetype(stream);
}

void ST_Home::queueImages(const ST_Character& character) {
    for (int sprite = 0; sprite < kImageSpriteCount; ++sprite) {
        if (!character.sprites.testBit(sprite) || m_imageSprites[sprite].image)
            continue;
        if (const ST_ImageHandle shared = findGroupImage(sprite, kAnyTransform))
            setSpriteImage(sprite, shared);
        else
            setWaiting(sprite, true);
    }
}

bool ST_Home::loadPendingImages(uint32_t budgetMs, bool& failed) {
    failed = false;
    // True here means only that nothing failed; a caller has to look at getWaitingCount to know
    // that the queue is empty.
    if (m_waitingCount == 0)
        return true;

    const uint32_t start = platformGetTickCount();
    for (int sprite = 0; sprite < kImageSpriteCount; ++sprite) {
        if (!m_waiting.testBit(sprite))
            continue;
        // On failure the sprite keeps its waiting bit, and as each call scans from the first
        // sprite, the next call tries it again.
        if (!loadImage(sprite)) {
            debugPrint("ASSERT FAILURE: %s:%d", "Failed somehow to load image for imagespriteID ", sprite);
            failed = true;
            return false;
        }
        setWaiting(sprite, false);
        // Checked after a load, so a budget of 0 still loads one image. The unsigned difference
        // stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32 ms.
        if (platformGetTickCount() - start >= budgetMs)
            break;
    }
    return m_waitingCount > 0;
}

bool ST_Home::loadImage(int sprite) {
    // An earlier load may have given the group its image since this sprite was queued.
    ST_ImageHandle image = findGroupImage(sprite, kAnyTransform);
    if (!image)
        image = ST_ImageHandle::wrap(m_resources.createImage(m_imageTable[sprite].resourceId));
    if (!image)
        return false;
    setSpriteImage(sprite, image);
    return true;
}

void ST_Home::setWaiting(int sprite, bool waiting) {
    // Keeps the count equal to the bits set, for a second character may queue a sprite that
    // already waits.
    if (m_waiting.testBit(sprite) == waiting)
        return;
    m_waiting.setBit(sprite, waiting);
    m_waitingCount += waiting ? 1 : -1;
}

void ST_Home::dumpArchetypeCharacter(int archetype, int character) {
    debugPrint("%s :%d,%d", R"(\_/ SPRITETAV \_/: dumpArchetypeCharacter() begin)", archetype, character);
    if (ST_Archetype& figure = m_archetypes[archetype]; figure.loaded) {
        // Cleared first, so that neither the search below nor isSpriteInUse counts this character.
        figure.characters[character].loaded = false;
        if (!hasLoadedCharacter(figure)) {
            debugPrint("%s - %d", R"(\_/ SPRITETAV \_/: dumpArchetypeCharacter()  dumping archetype)",
                       archetype);
            figure = {};
        }
    }
    for (int sprite = 0; sprite < kImageSpriteCount; ++sprite) {
        if (m_imageSprites[sprite].image && !isSpriteInUse(sprite))
            m_imageSprites[sprite].image.release();
    }
    debugPrint("%s", R"(/^\ SPRITETAV /^\: dumpArchetypeCharacter() return)");
}

void ST_Home::dumpAllArchetypeCharacters() {
    debugPrint("%s", R"(\_/ SPRITETAV \_/: dumpAllArchetypeCharacters() begin)");
    for (int archetype = 0; archetype < m_archetypes.getCount(); ++archetype) {
        // Dumping the last loaded character resets the record and so ends the loop: with 0 and 2
        // loaded, it stops after 2.
        for (int character = 0; m_archetypes[archetype].loaded; ++character)
            dumpArchetypeCharacter(archetype, character);
    }
    debugPrint("%s", R"(/^\ SPRITETAV /^\: dumpAllArchetypeCharacters() return)");
}

bool ST_Home::isSpriteInUse(int sprite) const {
    for (const ST_Archetype& archetype : m_archetypes) {
        for (const ST_Character& character : archetype.characters) {
            if (character.loaded && character.sprites.testBit(sprite))
                return true;
        }
    }
    return false;
}

ST_ImageHandle ST_Home::findGroupImage(int sprite, int transform) const {
    const int first = sprite - m_imageSprites[sprite].getGroupPosition();
    const int end = first + m_imageSprites[sprite].getGroupSize();
    for (int index = first; index < end; ++index) {
        const ST_ImageSprite& member = m_imageSprites[index];
        // With a given transform the first match decides, even if its image is null.
        if (transform == kAnyTransform ? static_cast<bool>(member.image) : member.transform == transform)
            return member.image;
    }
    return {};
}

void ST_Home::setSpriteImage(int sprite, const ST_ImageHandle& image) {
    m_imageSprites[sprite].image.assign(image);
    const bool transposed = m_imageSprites[sprite].transform & kSpriteTransposed;
    m_imageTable[sprite].width = static_cast<int16_t>(transposed ? image.getHeight() : image.getWidth());
    m_imageTable[sprite].height = static_cast<int16_t>(transposed ? image.getWidth() : image.getHeight());
}

void ST_Home::beginDraw(int x, int y, const CRect& clip, ST_DrawContext& context,
                        const ST_Presenter& presenter) {
    context = {clip, x, y};
    context.moveOrigin(presenter.getOffsetX(), presenter.getOffsetY());
    // Only the pointer is kept, so the context must live until endDraw, and one draw must end
    // before the next begins.
    m_drawContext = &context;
}

void ST_Home::drawImageSprite(int x, int y, int sprite, ST_Transform figureTransform) const {
    debugAssert(m_drawContext != nullptr);
    const ST_ImageSprite& source = m_imageSprites[sprite];
    if (source.image)
        m_drawContext->drawImage(source.image, combineTransforms(source.transform, figureTransform), x, y);
}

void ST_Home::endDraw(const ST_Presenter& presenter) {
    debugAssert(m_drawContext != nullptr);
    // Undoes beginDraw's shift and leaves the caller's context at the position it was given,
    // provided that the presenter's offset has not changed since.
    m_drawContext->moveOrigin(-presenter.getOffsetX(), -presenter.getOffsetY());
    m_drawContext = nullptr;
}
