#pragma once

#include "CTouchRegion.h"
#include "CVector.h"

#include <functional>
#include <memory>
#include <span>

/// The list of all touch regions, which receives every stylus event in place of the scene tree.
/// A region belongs to the node that was current when it was made; scenes enable only the top node's.
class CTouchRegionMgr {
public:
    /// Receives the key events that taps turn into, at once and not through the queue.
    using KeyHandler = std::function<void(EventId id, uint16_t p1, intptr_t p2)>;

    explicit CTouchRegionMgr(KeyHandler keyHandler);
    ~CTouchRegionMgr();
    CTouchRegionMgr(const CTouchRegionMgr&) = delete;
    CTouchRegionMgr& operator=(const CTouchRegionMgr&) = delete;

    /// Whether the handset has a stylus. Screens and widgets make regions only if it has.
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }

    const CNode* getCurrentNode() const { return m_currentNode; }
    /// A stylus that is down belongs to the node that it touched: lifting it calls none of the new node's
    /// callbacks. Otherwise the tap that closes a screen would also act on the one beneath.
    void setCurrentNode(const CNode* node);

    /// A new region of the current node, disabled and with an empty rectangle. It is in the list for as
    /// long as the caller holds it, which must not be longer than `widget` lives. Never null.
    [[nodiscard]] std::unique_ptr<CTouchRegion> addRegion(TouchType type, KeyCode key = KEY_NONE,
                                                          CTouchTarget* widget = nullptr);
    /// The region stays valid for its holder, but never reacts again.
    void removeRegion(CTouchRegion& region);
    /// Removes the regions of a node that is about to be deleted, and forgets the node.
    void removeOwnerRegions(const CNode* owner);

    /// Enables the node's regions and disables all others.
    void enableOwnerRegions(const CNode* owner);
    /// Enables the regions of these types and disables all others.
    void enableTypes(TouchTypeMask types);
    /// Disables the regions of these types and enables all others. An empty mask disables every region.
    void disableTypes(TouchTypeMask types);

    /// Hands the event to every enabled region, oldest first. Their actions may add and remove regions.
    void dispatchStylusEvent(EventId id, uint16_t p1, intptr_t p2);

    /// Oldest first.
    std::span<CTouchRegion* const> getRegions() const;

private:
    friend class CTouchRegion;

    enum class Stroke { None, Down, Interrupted };

    CTouchRegion* findNewerThan(uint64_t serial) const;
    void sendKeyDown(KeyCode key, PointerPosition position) const;
    void sendKeyUp(KeyCode key, PointerPosition position) const;

    KeyHandler m_keyHandler;
    CVector<CTouchRegion*> m_regions;
    const CNode* m_currentNode = nullptr;
    uint64_t m_lastSerial = 0;
    Stroke m_stroke = Stroke::None;
    bool m_touchEnabled = false;
};
