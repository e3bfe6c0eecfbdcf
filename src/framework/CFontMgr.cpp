/*
 * Builds a font on first request from two resources, a glyph table and a sheet image, and keeps it
 * in a slot together with its hold on the sheet. The enum value indexes both the table of sources
 * and the slots. A failed build leaves the slot empty, so the next request tries again.
 */
#include "CFontMgr.h"

#include "CGraphicFont.h"
#include "CResMgr.h"
#include "Debug.h"

#include <utility>

namespace {

struct FontSource {
    ResourceId glyphs;
    ResourceId sheet;
};

constexpr std::array<FontSource, 2> kFontSources = {{
    {DATA_FONT_0_GLYPHS, IMAGE_FONT_0_SHEET},
    {ALIAS_FONT_1_GLYPHS, ALIAS_FONT_1_SHEET},
}};

size_t indexOf(FontId id) {
    const auto index = static_cast<size_t>(id);
    debugAssert(index < kFontSources.size());
    return index;
}

} // namespace

CFontMgr::CFontMgr(CResMgr& resources) : m_resources(resources) {}

CFontMgr::~CFontMgr() = default;

CGraphicFont* CFontMgr::getFont(FontId id) {
    Slot& slot = m_slots[indexOf(id)];
    if (!slot.font)
        slot = makeFont(id);
    return slot.font.get();
}

void CFontMgr::releaseFont(FontId id) {
    m_slots[indexOf(id)] = {};
}

CFontMgr::Slot CFontMgr::makeFont(FontId id) {
    const FontSource& source = kFontSources[indexOf(id)];
    auto font = tryMakeUnique<CGraphicFont>();
    ImageRef sheet = m_resources.getImage(source.sheet);
    const DataRef glyphs = m_resources.getData(source.glyphs);
    if (!font || !sheet || !glyphs || !font->load(glyphs->getPayload()))
        return {};
    // The font gets a bare pointer, so the slot must keep the sheet's reference for as long as the
    // font is in use.
    font->setImage(sheet.get());
    return {std::move(sheet), std::move(font)};
}
