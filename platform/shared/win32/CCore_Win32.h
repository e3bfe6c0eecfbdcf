/*
 * Offers the core service on behalf of the applet, which does the queueing and quitting; only the
 * soft key flag is kept here.
 */
#pragma once

#include "ICCore.h"

class CApplet;

class CCore_Win32 : public ICCore {
public:
    explicit CCore_Win32(CApplet& applet) : m_applet(applet) {}

    void postEvent(EventId id, int32_t p1, intptr_t p2) override;
    void quit(QuitReason reason) override;

    int32_t getPlatformValue() const override { return kPlatformValue; }
    bool areSoftKeysShown() const override { return m_softKeysShown; }
    void setSoftKeysShown(bool shown) { m_softKeysShown = shown; }
    bool allowsSoundWithVibration() const override { return true; }

private:
    static constexpr int32_t kPlatformValue = 6;

    /* Held by reference, so the applet must outlive this object. */
    CApplet& m_applet;
    bool m_softKeysShown = true;
};
