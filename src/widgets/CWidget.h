#pragma once

#include "CClass.h"
#include "CLinkList.h"
#include "CRect.h"
#include "CTouchTarget.h"
#include "Events.h"
#include "WidgetGeometry.h"

#include <cstdint>
#include <functional>
#include <string_view>

class CFont;
class CImage;
class CWidgetContext;

/// A preferred size that means all the room on offer.
inline constexpr int WIDGET_SIZE_FILL = -100;

/// What travels between a widget and its parent.
enum WidgetEvent {
    WIDGET_EVENT_LAYOUT = 1,
    WIDGET_EVENT_REDRAW,
    WIDGET_EVENT_SCROLL,        ///< a is the ScrollDirection, b the pixels.
    WIDGET_EVENT_ACCEPT,        ///< a is the key, b the WidgetHandle.
    WIDGET_EVENT_BACK,          ///< a is the key, b the WidgetHandle.
    WIDGET_EVENT_VALUE_CHANGED, ///< a is the new index, b the WidgetHandle.
};

enum ScrollDirection : uint16_t { SCROLL_UP = 1, SCROLL_DOWN = 2 };

/// Stands for a widget in an event. A queued event may outlive its widget, so it carries a number that is
/// never given out again instead of an address.
using WidgetHandle = intptr_t;
inline constexpr WidgetHandle kNoWidget = 0;

/// ARGB values.
struct WidgetColours {
    uint32_t primary = 0xFF000000;   ///< The background fill, and ordinary text.
    uint32_t secondary = 0xFFFFFFFF; ///< The font's second colour; bars, thumbs and lines.
    uint32_t inner = 0xFF000000;     ///< Tracks, and frames without the focus.
    uint32_t focus = 0xFFFFFFFF;     ///< Focused text and outer frames.

    bool operator==(const WidgetColours&) const = default;
};

enum class BackgroundPlacement { TopLeft, Centred };

/// A node of a screen's widget tree. Keys go down the tree to the focused leaf; requests for layout,
/// redrawing and scrolling go up, as do accept, back and value changed, which the root posts to the
/// application. A widget is laid out and drawn only when something has asked for it.
class CWidget : public CClass, public CTouchTarget {
public:
    static constexpr ClassId kClassId = hashString("CWidget");
    using DrawCallback = std::function<void(CWidget&)>;

    /// Leaves the parent, lets go of the children and deletes the owned ones.
    ~CWidget() override;
    CWidget(const CWidget&) = delete;
    CWidget& operator=(const CWidget&) = delete;

    // Events. The key operations answer whether the key was used.

    virtual bool handleEvent(WidgetEvent type, int a, intptr_t b);
    virtual bool keyPress(KeyCode /*key*/, intptr_t /*arg*/) { return false; }
    virtual bool keyDown(KeyCode /*key*/, intptr_t /*arg*/) { return false; }
    virtual bool keyUp(KeyCode /*key*/, intptr_t /*arg*/) { return false; }
    virtual bool handleOtherEvent(EventId /*id*/, uint16_t /*p1*/, intptr_t /*p2*/) { return false; }
    virtual void postToApp(EventId id, uint16_t p1, intptr_t p2);

    enum class Towards { Parent, Children };
    virtual void propagate(WidgetEvent type, Towards towards, int a, intptr_t b);

    // Requests climb to the root, but stop at a widget that is busy with that very work.

    virtual bool requestLayout();
    virtual bool requestRedraw();
    virtual bool requestScroll(int direction, int amount);
    void invalidateLayout() { requestLayout(); }
    void invalidate() { requestRedraw(); }
    bool needsLayout() const { return has(WIDGET_STATE_NEEDS_LAYOUT); }
    bool needsRedraw() const { return has(WIDGET_STATE_NEEDS_REDRAW); }

    // The work itself. Each answers whether there was any.

    bool validateLayout();
    bool paint();
    /// Paints whether or not anything has changed.
    bool repaint();
    bool updateIfVisible(int elapsedMs) { return isVisible() && update(elapsedMs); }
    /// Advances timers and animations, and answers whether anything changed.
    virtual bool update(int elapsedMs) = 0;

    // Geometry. The three getters lay the widget out first if it needs it.

    int getPreferredWidth();
    int getPreferredHeight();
    const CRect& getRect();
    void setRect(const CRect& rect);
    Alignment getHorizontalAlignment() const { return m_horizontalAlignment; }
    void setHorizontalAlignment(Alignment alignment);
    Alignment getVerticalAlignment() const { return m_verticalAlignment; }
    void setVerticalAlignment(Alignment alignment);
    /// How many pixels of the content lie above the rectangle.
    int getScrollOffset() const { return m_scrollOffset; }
    void setScrollOffset(int offset);

    // Focus and activation are held only by a widget that has the matching attribute.

    bool isFocusable() const { return has(WIDGET_ATTR_FOCUSABLE); }
    void setFocusable(bool on);
    bool isFocused() const { return isFocusable() && has(WIDGET_STATE_FOCUSED); }
    virtual void setFocused(bool on);
    bool isActivatable() const { return has(WIDGET_ATTR_ACTIVATABLE); }
    void setActivatable(bool on);
    bool isActive() const { return isActivatable() && has(WIDGET_STATE_ACTIVE); }
    virtual void setActive(bool on);
    /// Makes the widget both focusable and activatable, or neither.
    void setSelectable(bool on);
    /// Makes the widget both focused and active, or neither.
    void setSelected(bool on);

    bool isVisible() const { return has(WIDGET_STATE_VISIBLE); }
    void setVisible(bool on);
    bool isEnabled() const { return has(WIDGET_STATE_ENABLED); }
    void setEnabled(bool on);
    /// Whether it is drawn and given keys.
    bool isVisibleAndEnabled() const { return isVisible() && isEnabled(); }

    // Appearance.

    const WidgetColours& getColours() const { return m_colours; }
    void setColours(const WidgetColours& colours);
    bool hasNoBackgroundFill() const { return has(WIDGET_ATTR_NO_FILL); }
    void setNoBackgroundFill(bool on);
    const CImage* getBackgroundImage() const { return m_backgroundImage; }
    void setBackgroundImage(const CImage* image, BackgroundPlacement placement);
    const DrawCallback& getPreDrawCallback() const { return m_preDraw; }
    void setPreDrawCallback(DrawCallback callback);
    const DrawCallback& getPostDrawCallback() const { return m_postDraw; }
    void setPostDrawCallback(DrawCallback callback);

    // Identity.

    /// Chosen by the screen, which tells senders apart by it: a small number, an index or a text id.
    uint32_t getId() const { return m_id; }
    void setId(uint32_t id) { m_id = id; }
    WidgetHandle getHandle() const { return m_handle; }
    /// Free for the widget's owner.
    intptr_t getUserWord() const { return m_userWord; }
    void setUserWord(intptr_t word) { m_userWord = word; }

    // The tree. Children ascend by order key; equal keys keep the order in which they were added.

    void addChild(CWidget* child, int orderKey);
    /// Refuses an embedded child, and deletes an owned one.
    void removeChild(CWidget* child);
    CWidget* findChildById(uint32_t id) const;
    /// Searches this widget and everything below it.
    CWidget* findByHandle(WidgetHandle handle);

    CWidget* getParent() const { return m_parent; }
    void setParent(CWidget* parent) { m_parent = parent; }
    int getOrderKey() const { return m_orderKey; }
    void setOrderKey(int key) { m_orderKey = key; }
    const CLinkList<CWidget>& children() const { return m_children; }
    CWidget* getFirstChild() const;
    CWidget* getLastChild() const;
    CWidget* getNextSibling() const;
    CWidget* getPrevSibling() const;

    /// An embedded widget is a part of its parent, which alone places, draws and focuses it.
    bool isEmbedded() const { return has(WIDGET_ATTR_EMBEDDED); }
    void setEmbedded(bool on);
    /// An owned widget that is not embedded is deleted by its parent.
    bool isOwned() const { return has(WIDGET_ATTR_OWNED); }
    void setOwned(bool on) { set(WIDGET_ATTR_OWNED, on); }

    /// Only a container has a focused child.
    virtual void setFocusedChild(CWidget* /*child*/) {}

    // The stylus. A widget that is scrolled out of view keeps its last region, and ignores taps on it.

    bool isSelectedByTap() const override;
    void focusByTap() override;

protected:
    CWidget(CWidgetContext& context, ClassId classId);

    /// Sets the preferred size, which starts at zero, and places the children inside the rectangle.
    virtual void layout() = 0;
    virtual void draw() = 0;
    virtual void onAddedToParent() {}
    /// The last moment to forget a child. It may be half destroyed, so only its address is of use.
    virtual void onChildLeaving(const CWidget& /*child*/) {}

    CWidgetContext& context() const { return m_context; }
    /// The rectangle as it stands, for use inside layout and draw.
    const CRect& rect() const { return m_rect; }
    /// For a layout that places its own widget.
    void overrideRect(const CRect& rect) { m_rect = rect; }
    void setPreferredSize(int width, int height);

    /// Where content of this size goes by the widget's alignments. The vertical one takes in the scrolling.
    int alignedX(int width) const;
    int alignedY(int height) const;

    void drawBackground() const;
    /// Fills the part of the area that lies inside the widget.
    void fillClipped(const CRect& area, uint32_t colour) const;
    /// Draws one line in the primary colour, or in the focus colour while the widget has the focus.
    void drawText(CFont& font, std::u16string_view text, int x, int y) const;
    /// Draws one line in the given colour.
    void drawText(CFont& font, std::u16string_view text, const CRect& clip, int x, int y,
                  uint32_t colour) const;

    /// Sends accept, back or value changed towards the root.
    void report(WidgetEvent type, int keyOrIndex, const CWidget* concerned);

private:
    enum Attribute : uint32_t {
        WIDGET_ATTR_EMBEDDED = 1 << 0,
        WIDGET_ATTR_OWNED = 1 << 1,
        WIDGET_ATTR_NO_FILL = 1 << 2,
        WIDGET_ATTR_FOCUSABLE = 1 << 3,
        WIDGET_ATTR_ACTIVATABLE = 1 << 4,
    };
    enum State : uint32_t {
        WIDGET_STATE_VISIBLE = 1 << 0,
        WIDGET_STATE_ENABLED = 1 << 1,
        WIDGET_STATE_FOCUSED = 1 << 2,
        WIDGET_STATE_ACTIVE = 1 << 3,
        WIDGET_STATE_NEEDS_REDRAW = 1 << 4,
        WIDGET_STATE_NEEDS_LAYOUT = 1 << 5,
        WIDGET_STATE_IN_LAYOUT = 1 << 6,
        WIDGET_STATE_IN_DRAW = 1 << 7,
    };

    bool has(Attribute bit) const { return (m_attributes & bit) != 0; }
    bool has(State bit) const { return (m_state & bit) != 0; }
    void set(Attribute bit, bool on) { m_attributes = on ? m_attributes | bit : m_attributes & ~bit; }
    void set(State bit, bool on) { m_state = on ? m_state | bit : m_state & ~bit; }

    bool isOnScreen() const;
    void forward(WidgetEvent type, EventId atRoot, int a, intptr_t b);
    void unlinkChild(CWidget& child);
    void releaseChild(CWidget& child);

    CWidgetContext& m_context;
    const WidgetHandle m_handle;
    uint32_t m_id = 0;
    intptr_t m_userWord = 0;
    uint32_t m_attributes = 0;
    uint32_t m_state =
        WIDGET_STATE_VISIBLE | WIDGET_STATE_ENABLED | WIDGET_STATE_NEEDS_REDRAW | WIDGET_STATE_NEEDS_LAYOUT;

    WidgetColours m_colours;
    const CImage* m_backgroundImage = nullptr;
    BackgroundPlacement m_backgroundPlacement = BackgroundPlacement::TopLeft;
    DrawCallback m_preDraw;
    DrawCallback m_postDraw;

    CRect m_rect;
    Alignment m_horizontalAlignment = ALIGN_START;
    Alignment m_verticalAlignment = ALIGN_START;
    int m_preferredWidth = 0;
    int m_preferredHeight = 0;
    int m_scrollOffset = 0;

    CWidget* m_parent = nullptr;
    int m_orderKey = 0;
    CLinkList<CWidget> m_children;
    CLinkListNode<CWidget> m_node;
};

/// The widget as the class that it is known to be exactly. Any other class stops the program.
template <typename Widget>
Widget& widgetCast(CWidget* widget) {
    debugAssert(widget != nullptr && widget->getClassId() == Widget::kClassId);
    return static_cast<Widget&>(*widget);
}
