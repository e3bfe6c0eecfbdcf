#pragma once

#include "CFrameWidget.h"
#include "CImageWidget.h"
#include "CLabelWidget.h"
#include "CLayoutWidget.h"
#include "CNavigatorWidget.h"
#include "CObjectMgr.h"
#include "CPageWidget.h"
#include "CProgressWidget.h"
#include "CSelectItemGroupWidget.h"
#include "CSelectItemWidget.h"
#include "CSliderWidget.h"
#include "CSoftkeyWidget.h"
#include "CSpacerWidget.h"
#include "CTextBuf.h"
#include "CTextEditWidget.h"
#include "CTextWidget.h"
#include "CWidgetContext.h"

#include <span>

/// Options of the create operations. Each kind of widget heeds those that concern it, so a screen can pass
/// the same flags to all.
using WidgetFlags = uint32_t;
inline constexpr WidgetFlags WIDGET_FLAGS_NONE = 0;
inline constexpr WidgetFlags WIDGET_FLAG_NO_FILL = 0x01;
inline constexpr WidgetFlags WIDGET_FLAG_CENTRE_X = 0x02;
inline constexpr WidgetFlags WIDGET_FLAG_CENTRE_Y = 0x04;         ///< Pages.
inline constexpr WidgetFlags WIDGET_FLAG_BORDER = 0x08;           ///< Frames: border images and margins.
inline constexpr WidgetFlags WIDGET_FLAG_LEFT_LABEL_TEXT = 0x10;  ///< Soft keys: a text id, not an image id.
inline constexpr WidgetFlags WIDGET_FLAG_RIGHT_LABEL_TEXT = 0x20; ///< Likewise.
inline constexpr WidgetFlags WIDGET_FLAG_SLIDE = 0x40;            ///< Navigators.

inline constexpr WidgetColours kDefaultWidgetColours{0xFF000000, 0xFFFFFFFF, 0xFF404040, 0xFF00FF00};

/// Text capacities, with the terminator: one for titles, items and options, and one for bodies of text.
inline constexpr int kShortTextCapacity = 100;
inline constexpr int kLongTextCapacity = 2048;

/// Makes widgets, configured the standard way, and owns them and their texts until their owner asks for all
/// of its objects to be destroyed.
///
/// Every create operation answers the object factory's code. When a text or a scroll bar cannot be made,
/// `out` may hold a widget that is only partly configured; it goes with its owner like any other. Wherever
/// a text or an image is named by its id, kNoResource means none.
class CWidgetBuilder {
public:
    using OwnerTag = CObjectMgr::OwnerTag;

    CWidgetBuilder(ICCore& core, CResMgr& resources, CFontMgr& fonts, const phone& layout,
                   CTouchRegionMgr& touchRegions);

    /// False when memory ran out during construction, so that some kinds of widget cannot be made.
    bool isReady() const { return m_ready; }

    /// For the widgets that a screen constructs itself.
    CWidgetContext& getContext() { return m_context; }

    void destroyObjectsOfOwner(OwnerTag owner) { m_objects.destroyObjectsOfOwner(owner); }

    // Containers. Frames and layouts start out as large as the screen.

    Result createFrameWidget(CFrameWidget*& out, OwnerTag owner, uint32_t id, int horizontalMargin,
                             int verticalMargin, WidgetFlags flags);
    Result createLayoutWidget(CLayoutWidget*& out, OwnerTag owner, uint32_t id, WidgetFlags flags);
    Result createPageWidget(CPageWidget*& out, OwnerTag owner, uint32_t id, WidgetFlags flags);
    Result createSelectItemGroupWidget(CSelectItemGroupWidget*& out, OwnerTag owner, uint32_t id,
                                       SelectMode mode, int maxChecked, WidgetFlags flags);

    // Things to look at.

    Result createTextBuf(CTextBuf*& out, OwnerTag owner, ResourceId textId, int capacity);
    Result createTextWidget(CTextWidget*& out, OwnerTag owner, uint32_t id, ResourceId textId, int capacity,
                            FontId font, WidgetFlags flags);
    Result createLabelWidget(CLabelWidget*& out, OwnerTag owner, uint32_t id, ResourceId textId, int capacity,
                             FontId font, WidgetFlags flags);
    Result createImageWidget(CImageWidget*& out, OwnerTag owner, uint32_t id, ResourceId imageId,
                             WidgetFlags flags);
    Result createSpacerWidget(CSpacerWidget*& out, OwnerTag owner, uint32_t id, WidgetFlags flags);
    Result createProgressWidget(CProgressWidget*& out, OwnerTag owner, uint32_t id, WidgetFlags flags);
    Result createSliderWidget(CSliderWidget*& out, OwnerTag owner);

    // Things to choose with.

    Result createSelectItemWidget(CSelectItemWidget*& out, OwnerTag owner, uint32_t id, SelectMode type,
                                  ResourceId textId, int capacity, FontId font, bool checked,
                                  WidgetFlags flags);
    /// The text is not copied.
    Result createSelectItemWidgetFromString(CSelectItemWidget*& out, OwnerTag owner, uint32_t id,
                                            SelectMode type, const char16_t* text, int capacity, FontId font,
                                            bool checked, WidgetFlags flags);
    /// The index must name one of the texts.
    Result createNavigatorWidget(CNavigatorWidget*& out, OwnerTag owner, uint32_t id,
                                 std::span<const ResourceId> textIds, int index, bool focusable,
                                 WidgetFlags flags);
    /// Loads only the text at the index, and leaves the others to the owner.
    Result createNavigatorWidgetFromIds(CNavigatorWidget*& out, OwnerTag owner, uint32_t id,
                                        std::span<const ResourceId> textIds, int index, bool focusable,
                                        WidgetFlags flags);
    Result createSoftkeyWidget(CSoftkeyWidget*& out, OwnerTag owner, uint32_t id, ResourceId leftLabel,
                               ResourceId rightLabel, WidgetFlags flags);
    /// Types capitals only, and always fills its background.
    Result createTextEditWidget(CTextEditWidget*& out, OwnerTag owner, uint32_t id,
                                const char16_t* initialText, InputMode mode, int maxLength);

    /// Gives a navigator of the caller's own the standard arrows, font and colours.
    void configureNavigator(CNavigatorWidget& navigator, uint32_t id, int optionCount, int index,
                            bool focusable, WidgetFlags flags) const;

private:
    template <typename... Classes>
    bool registerClasses();
    template <typename T>
    Result createObject(T*& out, OwnerTag owner);
    template <typename Widget>
    Result createWidget(Widget*& out, OwnerTag owner, uint32_t id, WidgetFlags flags);
    template <typename Widget>
    Result createScrollingWidget(Widget*& out, OwnerTag owner, uint32_t id, WidgetFlags flags);
    template <typename Widget>
    Result createWidgetWithText(Widget*& out, OwnerTag owner, uint32_t id, ResourceId textId, int capacity,
                                FontId font, WidgetFlags flags);
    template <typename Widget>
    Result showText(Widget& widget, OwnerTag owner, ResourceId textId, int capacity);
    Result createNavigator(CNavigatorWidget*& out, OwnerTag owner, uint32_t id, size_t optionCount, int index,
                           bool focusable, WidgetFlags flags);
    Result loadShortText(const char16_t*& text, OwnerTag owner, ResourceId textId);

    CWidgetContext m_context;
    CObjectMgr m_objects;
    bool m_ready = false;
};
