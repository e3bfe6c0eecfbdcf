/*
 * Passes stylus events to the enabled touch regions and carries their keys to the key handler.
 * Regions belong to whoever asked for them; the list holds plain pointers, which a region's
 * destructor takes out. A new region is tagged with the current node, by which it is later enabled
 * or removed, and with a rising serial number, by which the dispatch finds its way.
 */
#include "CTouchRegionMgr.h"

#include "Debug.h"

#include <algorithm>
#include <utility>

CTouchRegionMgr::CTouchRegionMgr(KeyHandler keyHandler) : m_keyHandler(std::move(keyHandler)) {}

CTouchRegionMgr::~CTouchRegionMgr() {
    // Detaches the regions that outlive the list, so that their destructors do not call back into
    // it.
    while (!m_regions.isEmpty())
        removeRegion(*m_regions[0]);
}

void CTouchRegionMgr::setCurrentNode(const CNode* node) {
    // A new node has appeared under a stylus that is still down. Lifting it must not set off a
    // callback there, since the tap began on another screen.
    if (std::exchange(m_currentNode, node) != node && m_stroke == Stroke::Down)
        m_stroke = Stroke::Interrupted;
}

std::unique_ptr<CTouchRegion> CTouchRegionMgr::addRegion(TouchType type, KeyCode key, CTouchTarget* widget) {
    constexpr TouchTypeMask kTypesWithWidget = TOUCH_ITEM | TOUCH_WIDGET | TOUCH_DRAG;
    debugAssert(widget || (type & kTypesWithWidget) == 0);

    // The constructor is private to this friend, so `std::make_unique` cannot reach it.
    std::unique_ptr<CTouchRegion> region(new CTouchRegion(type, key, widget));
    region->m_owner = m_currentNode;
    region->m_serial = ++m_lastSerial;
    // If the list cannot grow, the caller still gets a region, but one without a list, which
    // ignores the stylus.
    if (m_regions.append(region.get()) == RESULT_OK)
        region->m_list = this;
    return region;
}

void CTouchRegionMgr::removeRegion(CTouchRegion& region) {
    if (m_regions.removeValue(&region) != RESULT_OK)
        return;
    region.disable();
    region.m_list = nullptr;
}

void CTouchRegionMgr::removeOwnerRegions(const CNode* owner) {
    // Runs backwards, so that a removal does not shift the entries still to be visited.
    for (int32_t index = m_regions.getCount() - 1; index >= 0; --index) {
        if (m_regions[index]->m_owner == owner)
            removeRegion(*m_regions[index]);
    }
    // The node may be about to be deleted, and its address must not tag later regions.
    if (m_currentNode == owner)
        m_currentNode = nullptr;
}

void CTouchRegionMgr::enableOwnerRegions(const CNode* owner) {
    for (CTouchRegion* region : m_regions)
        region->setEnabled(region->m_owner == owner);
}

void CTouchRegionMgr::enableTypes(TouchTypeMask types) {
    for (CTouchRegion* region : m_regions)
        region->setEnabled((region->getType() & types) != 0);
}

void CTouchRegionMgr::disableTypes(TouchTypeMask types) {
    // Any other mask also enables the types it leaves out: disabling `TOUCH_DRAG` switches all the
    // rest on.
    enableTypes(types == 0 ? 0 : static_cast<TouchTypeMask>(~types));
}

void CTouchRegionMgr::dispatchStylusEvent(EventId id, uint16_t p1, intptr_t p2) {
    // Read before the stroke is updated, because lifting the stylus resets it to `None`.
    const bool skipsCallbacks = m_stroke == Stroke::Interrupted;
    if (id != EVENT_POINTER_MOVE)
        m_stroke = id == EVENT_POINTER_DOWN ? Stroke::Down : Stroke::None;

    // The walk keeps its place by serial number, which no change to the list can invalidate.
    uint64_t visited = 0;
    while (CTouchRegion* region = findNewerThan(visited)) {
        // Noted before the event is handled, which may destroy the region. If region 5 of 3, 5 and
        // 8 removes itself and 8 and adds 9, the walk goes on with 9.
        visited = region->m_serial;
        if (region->isEnabled() && !(skipsCallbacks && region->getType() == TOUCH_CALLBACK))
            region->handleStylusEvent(id, p1, p2);
    }
}

std::span<CTouchRegion* const> CTouchRegionMgr::getRegions() const {
    return {m_regions.begin(), m_regions.end()};
}

CTouchRegion* CTouchRegionMgr::findNewerThan(uint64_t serial) const {
    // The binary search needs the list in ascending order of serial number, so regions may only be
    // appended. Numbers start at 1, so 0 finds the first region.
    const auto* found = std::ranges::upper_bound(m_regions, serial, {}, &CTouchRegion::m_serial);
    return found == m_regions.end() ? nullptr : *found;
}

void CTouchRegionMgr::sendKeyDown(KeyCode key, PointerPosition position) const {
    m_keyHandler(EVENT_KEY_PRESSED, key, position.pack());
    m_keyHandler(EVENT_KEY_DOWN, key, position.pack());
}

void CTouchRegionMgr::sendKeyUp(KeyCode key, PointerPosition position) const {
    m_keyHandler(EVENT_KEY_UP, key, position.pack());
}
