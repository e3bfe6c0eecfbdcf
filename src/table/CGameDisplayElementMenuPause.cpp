/*
 * Draws the pause icon in the bottom left corner and keeps a touch region for the left soft key
 * over it.
 */
#include "CGameDisplayElementMenuPause.h"

#include "CGameApp.h"
#include "CUtility.h"

void CGameDisplayElementMenuPause::createRegion() {
    if (!m_region)
        m_region = getApp().getTouchRegionMgr().addRegion(TOUCH_KEY, KEY_SOFT_LEFT);
    m_region->enable();
}

void CGameDisplayElementMenuPause::draw() {
    constexpr int kLeftMargin = 1;
    const int height = getPainter().getHeight(IMAGE_PAUSE_ICON);
    const CRect rect(kLeftMargin, CUtility::getScreenHeight() - height,
                     getPainter().getWidth(IMAGE_PAUSE_ICON), height);
    getPainter().drawImage(IMAGE_PAUSE_ICON, rect.x, rect.y);
    // The region takes its rectangle from the drawn icon, so it has its place only after a draw.
    if (m_region)
        m_region->setRectFrom(rect);
}
