/*
 * Runs a screen as a tree of widgets that the builder owns on the screen's behalf. createLayout
 * makes the soft keys, frame, layout and title in that order, and layoutScreen fits them to the
 * screen, again after a resize or rotation. Keys go from handleEvent down to the root, while
 * accept, back and value changes arrive with a widget's handle and end in the virtual handlers.
 * The soft keys are placed and drawn apart from the root. After exit the widget pointers are null,
 * and keys, updates and drawing do nothing.
 */
#include "CWidgetScreen.h"

#include "CUtility.h"
#include "ICCore.h"
#include "WidgetImages.h"

namespace {

constexpr uint32_t kNoId = 0;
/// Between an overlay's frame and the soft keys' labels.
constexpr int kOverlayGap = 2;

} // namespace

// Covers a screen that is destroyed without exit. The builder must still exist at this point.
CWidgetScreen::~CWidgetScreen() {
    m_builder.destroyObjectsOfOwner(this);
}

// The widgets are gone after the first call, so each pointer to them has to be cleared with it.
void CWidgetScreen::exit() {
    m_builder.destroyObjectsOfOwner(this);
    m_root = nullptr;
    m_layout = nullptr;
    m_title = nullptr;
    m_softkeys = nullptr;
    m_touchRegion.reset();
}

void CWidgetScreen::setFrameMargins(int horizontal, int vertical) {
    m_frameMarginX = horizontal;
    m_frameMarginY = vertical;
}

Result CWidgetScreen::createLayout(ResourceId titleId, ResourceId leftLabel, ResourceId rightLabel,
                                   WidgetFlags flags) {
    // Comes first because the layout is given m_softkeys below.
    if (const Result error = createSoftkeys(leftLabel, rightLabel, flags))
        return error;

    CFrameWidget* root = nullptr;
    if (const Result error = m_builder.createFrameWidget(root, this, kNoId, 0, 0, flags))
        return error;
    // The callback holds this screen, which is sound as long as the frame is destroyed no later
    // than the screen; the destructor sees to that.
    root->setPreDrawCallback([this](CWidget&) { drawScreenBackground(); });
    root->setSelected(true);

    CLayoutWidget* layout = nullptr;
    if (const Result error = m_builder.createLayoutWidget(layout, this, CFrameWidget::kContentId, flags))
        return error;
    layout->setSoftkeyWidget(m_softkeys);
    if (const Result error = createTitle(*layout, titleId, flags))
        return error;

    // The members are set only once all parts exist, so a first build that fails leaves getRoot()
    // and getLayout() null. layoutScreen needs m_root to size the frame.
    root->setContent(layout);
    m_root = root;
    m_layout = layout;
    layoutScreen();
    return RESULT_OK;
}

Result CWidgetScreen::createSoftkeys(ResourceId leftLabel, ResourceId rightLabel, WidgetFlags flags) {
    m_softkeys = nullptr;
    if (!context().core().areSoftKeysShown() || (leftLabel == kNoResource && rightLabel == kNoResource))
        return RESULT_OK;
    if (const Result error =
            m_builder.createSoftkeyWidget(m_softkeys, this, kNoId, leftLabel, rightLabel, flags))
        return error;
    // Overrides the builder, which leaves soft keys unfilled. An overlay's background does not
    // reach the bar, so there the bar fills its own.
    m_softkeys->setNoBackgroundFill(!m_overlay);
    return RESULT_OK;
}

Result CWidgetScreen::createTitle(CLayoutWidget& layout, ResourceId titleId, WidgetFlags flags) {
    m_title = nullptr;
    if (titleId == kNoResource)
        return RESULT_OK;
    if (const Result error = m_builder.createTextWidget(m_title, this, kNoId, titleId, kShortTextCapacity,
                                                        FontId::Primary, flags | WIDGET_FLAG_CENTRE_X))
        return error;
    if (!m_overlay) {
        m_title->setNoBackgroundFill(true);
        m_title->setTitleStyle(true);
        m_title->setScrollArrows(false);
    }
    layout.addChildAt(m_title, DOCK_TOP);
    return RESULT_OK;
}

CPageComposer CWidgetScreen::composePage(ResourceId titleId, ResourceId leftLabel, ResourceId rightLabel,
                                         WidgetFlags flags) {
    // m_layout may be dereferenced only after success; otherwise the composer carries the error.
    if (const Result error = createLayout(titleId, leftLabel, rightLabel, flags))
        return {m_builder, error};
    return {m_builder, this, *m_layout, flags};
}

void CWidgetScreen::layoutScreen() {
    const CRect screen = CUtility::getScreenRect();
    // The bar is placed first, since an ordinary frame gives up its height. An overlay ignores
    // that height.
    const int softkeysHeight = m_softkeys ? placeSoftkeys(screen) : 0;
    if (m_root)
        m_root->setRect(m_overlay ? overlayRect() : insetRect(screen, 0, 0, 0, softkeysHeight));
    placeTouchRegion(m_touchRegion, screen);
}

/// Answers the height of the bar.
int CWidgetScreen::placeSoftkeys(const CRect& screen) {
    m_softkeys->setLeftCorner(Corner::BottomLeft);
    m_softkeys->setRightCorner(Corner::BottomRight);
    const int height = m_softkeys->getPreferredHeight();
    // Sits at the bottom edge: with getBottom() at 320 and a height of 20, the bar starts at y
    // 300.
    m_softkeys->setRect({screen.x, screen.getBottom() - height, screen.width, height});
    m_softkeys->validateLayout();
    return height;
}

// Each margin falls back on its own. With margins 0 and 30 and a label 18 wide, the insets are 18
// + 2 = 20 and 30.
CRect CWidgetScreen::overlayRect() const {
    const CImage* label = context().image(IMAGE_SOFT_KEY_CONFIRM);
    return insetRect(CUtility::getScreenRect(),
                     m_frameMarginX != 0 ? m_frameMarginX : widthOf(label) + kOverlayGap,
                     m_frameMarginY != 0 ? m_frameMarginY : heightOf(label) + kOverlayGap);
}

// A second call keeps the region and only places it again.
void CWidgetScreen::addTouchZone() {
    if (!m_touchRegion)
        m_touchRegion = context().addTouchRegion(TOUCH_KEY, KEY_SELECT);
    placeTouchRegion(m_touchRegion, CUtility::getScreenRect());
}

KeyCode CWidgetScreen::mapDigitKey(KeyCode key) {
    switch (key) {
    case KEY_2:
        return KEY_UP;
    case KEY_4:
        return KEY_LEFT;
    case KEY_5:
        return KEY_SELECT;
    case KEY_6:
        return KEY_RIGHT;
    case KEY_8:
        return KEY_DOWN;
    default:
        return key;
    }
}

bool CWidgetScreen::handleEvent(EventId id, uint16_t p1, intptr_t p2) {
    switch (id) {
    case EVENT_KEY_PRESSED:
    case EVENT_KEY_DOWN:
    case EVENT_KEY_UP:
        // Digits are mapped here and not in sendKeyToWidgets, so a subclass can call that directly
        // to keep them.
        return sendKeyToWidgets(id, mapDigitKey(p1), p2);
    case EVENT_ACCEPT:
    case EVENT_BACK:
    case EVENT_VALUE_CHANGED:
        return deliverWidgetEvent(id, p2);
    case EVENT_SCREEN_RESIZED:
    case EVENT_SCREEN_ROTATED:
        layoutScreen();
        return true;
    case EVENT_PAINT:
    case EVENT_RESUME:
    case EVENT_PAUSE:
    case EVENT_REFRESH:
    case EVENT_REDRAW:
        return true;
    default:
        return false;
    }
}

// Any id other than pressed or down is taken as key up, so pass only the three key events.
bool CWidgetScreen::sendKeyToWidgets(EventId id, KeyCode key, intptr_t arg) {
    if (!m_root)
        return false;
    if (id == EVENT_KEY_PRESSED)
        return m_root->keyPress(key, arg);
    return id == EVENT_KEY_DOWN ? m_root->keyDown(key, arg) : m_root->keyUp(key, arg);
}

bool CWidgetScreen::deliverWidgetEvent(EventId id, WidgetHandle handle) {
    if (!m_root)
        return false;
    CWidget* sender = m_root->findByHandle(handle);
    // A handle that is no longer found belongs to a widget that has gone, and its event is
    // dropped, back included. kNoWidget passes with a null sender.
    if (!sender && handle != kNoWidget)
        return false;
    if (id == EVENT_ACCEPT)
        return onAccept(sender);
    return id == EVENT_BACK ? onBack() : onValueChanged(sender);
}

bool CWidgetScreen::onAccept(CWidget* /*sender*/) {
    setResult(NODE_RESULT_OK);
    return true;
}

bool CWidgetScreen::onBack() {
    setResult(NODE_RESULT_BACK);
    return true;
}

Result CWidgetScreen::update(int elapsedMs) {
    return m_root ? Result{m_root->updateIfVisible(elapsedMs)} : RESULT_OK;
}

// The root goes first: its callback paints the background, which on an ordinary screen spans the
// soft keys' area too and would cover labels drawn before it.
bool CWidgetScreen::draw() {
    if (m_root)
        m_root->repaint();
    if (m_softkeys)
        m_softkeys->repaint();
    return true;
}

void CWidgetScreen::drawScreenBackground() const {
    const CImage* background =
        context().image(context().layout().getImageId(LayoutWord::MenuBackgroundImage));
    drawImage(background, m_overlay ? overlayRect() : CUtility::getScreenRect(), 0, 0);
}
