/*
 * Shows a picture, an optional text and a bar, and turns a percentage set from outside into a
 * result. init creates the widgets through the shared builder and then places them; update copies
 * the percentage to the bar and ends the screen once it is complete. Repaint and shape events mark
 * the screen, and the next draw paints it whole. The widgets belong to this screen by owner, and
 * exit or the destructor has the builder destroy them.
 */
#include "CProgressScreen.h"

#include "CDrawUtil.h"
#include "CGameApp.h"
#include "CUtility.h"
#include "ScreenEvents.h"

#include <utility>

namespace {

constexpr uint32_t kBackground = 0xFF000000;
constexpr uint32_t kNoId = 0;
constexpr WidgetFlags kFlags = WIDGET_FLAG_NO_FILL | WIDGET_FLAG_CENTRE_X;
constexpr int kRowGap = 5;

} // namespace

CProgressScreen::CProgressScreen(CGameApp& app) : m_builder(app.getWidgetBuilder()) {}

CProgressScreen::~CProgressScreen() {
    m_builder.destroyObjectsOfOwner(this);
}

void CProgressScreen::setParams(ResourceId image, ResourceId text) {
    m_imageId = image;
    m_textId = text;
}

Result CProgressScreen::init() {
    clearResult();
    m_percent = 0;
    if (const Result error = createWidgets())
        return error;
    // Set before placing, since placeWidgets asks the bar for its preferred height.
    m_bar->setThickness(2 * m_bar->getDefaultThickness());
    placeWidgets();
    return RESULT_OK;
}

Result CProgressScreen::createWidgets() {
    if (const Result error = m_builder.createImageWidget(m_picture, this, kNoId, m_imageId, kFlags))
        return error;
    if (m_textId != kNoResource) {
        if (const Result error = m_builder.createTextWidget(m_text, this, kNoId, m_textId, kLongTextCapacity,
                                                            FontId::Primary, kFlags))
            return error;
    }
    return m_builder.createProgressWidget(m_bar, this, kNoId, kFlags);
}

void CProgressScreen::placeWidgets() {
    const CRect screen = CUtility::getScreenRect();
    m_bar->setLength(screen.width * 3 / 4);

    const int pictureHeight = m_picture->getPreferredHeight();
    // Centres the picture: on a screen 320 high, a picture 100 high starts at 110, and the row
    // below it at 215.
    const int pictureY = (screen.height - pictureHeight) / 2;
    m_picture->setRect({0, pictureY, screen.width, pictureHeight});
    const int y = pictureY + pictureHeight + kRowGap;
    if (m_text)
        m_text->setRect({0, y, screen.width, pictureHeight});
    m_bar->setRect({0, y, screen.width, m_bar->getPreferredHeight()});
}

void CProgressScreen::exit() {
    m_builder.destroyObjectsOfOwner(this);
    // The widgets are gone by now. Null pointers make setBarShown, update and draw pass them over
    // until the next init.
    m_picture = nullptr;
    m_text = nullptr;
    m_bar = nullptr;
}

void CProgressScreen::setBarShown(bool shown) {
    if (m_bar)
        m_bar->setEnabled(shown);
}

bool CProgressScreen::handleEvent(EventId id, uint16_t p1, intptr_t /*p2*/) {
    if (isKeyEvent(id)) {
        if (id == EVENT_KEY_PRESSED && CUtility::isCancelKey(p1))
            setResult(NODE_RESULT_BACK);
        return true;
    }
    if (!isRepaintEvent(id) && !isScreenShapeEvent(id))
        return false;
    if (isScreenShapeEvent(id) && m_bar)
        placeWidgets();
    m_needsPaint = true;
    return true;
}

Result CProgressScreen::update(int /*elapsedMs*/) {
    if (m_bar)
        m_bar->setPercent(m_percent);
    // A result that is already set, such as a cancel, is not overwritten when the bar fills
    // afterwards.
    if (m_percent >= kComplete && getResult() == NODE_RESULT_RUNNING)
        setResult(NODE_RESULT_OK);
    return RESULT_OK;
}

bool CProgressScreen::draw() {
    // Reads and clears the mark in one step. A marked screen gets its background and all enabled
    // widgets; otherwise only the enabled widgets that ask for it are repainted.
    const bool fromScratch = std::exchange(m_needsPaint, false);
    if (fromScratch)
        CDrawUtil::fillRect(CUtility::getScreenRect(), kBackground);
    for (CWidget* widget : getWidgets()) {
        if (widget && widget->isEnabled() && (fromScratch || widget->needsRedraw()))
            widget->repaint();
    }
    return true;
}
