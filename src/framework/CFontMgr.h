#pragma once

#include "ResourceRef.h"

#include <array>
#include <memory>

class CGraphicFont;
class CResMgr;

enum class FontId {
    Primary = 0,
    Secondary = 1, ///< Reached through aliases, so the archive decides what it looks like.
};

/// Owns the game's two fonts, and makes each when it is first asked for.
class CFontMgr {
public:
    explicit CFontMgr(CResMgr& resources);
    ~CFontMgr();

    /// Null when the font's glyph table or sheet is missing.
    CGraphicFont* getFont(FontId id = FontId::Primary);
    void releaseFont(FontId id);

private:
    struct Slot {
        ImageRef sheet;
        std::unique_ptr<CGraphicFont> font;
    };

    Slot makeFont(FontId id);

    CResMgr& m_resources;
    std::array<Slot, 2> m_slots;
};
