#pragma once

#include "CFontMgr.h"
#include "CTouchRegionMgr.h"
#include "CWidget.h"
#include "ResourceKinds.h"
#include "phone.h"

#include <memory>

class CResMgr;
class ICCore;

/// All that widgets know of the application. Whatever it refers to must outlive every widget.
class CWidgetContext {
public:
    CWidgetContext(ICCore& core, CResMgr& resources, CFontMgr& fonts, const phone& layout,
                   CTouchRegionMgr& touchRegions)
        : m_core(core), m_resources(resources), m_fonts(fonts), m_layout(layout),
          m_touchRegions(touchRegions) {}
    CWidgetContext(const CWidgetContext&) = delete;
    CWidgetContext& operator=(const CWidgetContext&) = delete;

    ICCore& core() const { return m_core; }
    CResMgr& resources() const { return m_resources; }
    const phone& layout() const { return m_layout; }
    int word(LayoutWord word) const { return m_layout[word]; }

    /// Stays loaded for good. Null when the archive lacks it, and for kNoResource.
    CImage* image(ResourceId id) const;
    /// Null when the archive lacks it.
    CGraphicFont* font(FontId id = FontId::Primary) const { return m_fonts.getFont(id); }

    /// An enabled region of the current node, with no area yet. Null on a handset without a stylus.
    std::unique_ptr<CTouchRegion> addTouchRegion(TouchType type, KeyCode key,
                                                 CTouchTarget* widget = nullptr) const;

    WidgetHandle issueHandle() { return ++m_lastHandle; }

private:
    ICCore& m_core;
    CResMgr& m_resources;
    CFontMgr& m_fonts;
    const phone& m_layout;
    CTouchRegionMgr& m_touchRegions;
    WidgetHandle m_lastHandle = kNoWidget;
};

/// Does nothing without a region.
inline void placeTouchRegion(const std::unique_ptr<CTouchRegion>& region, const CRect& rect) {
    if (region)
        region->setRectFrom(rect);
}
