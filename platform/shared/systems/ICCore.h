#pragma once

#include "CClass.h"
#include "Events.h"
#include "SoleInstance.h"

#include <cstdint>
#include <memory>

/// The way back to the applet, to post an event or end the program, and a few facts about the handset.
class ICCore : public CClass, public SoleInstance<ICCore> {
public:
    static constexpr ClassId kClassId = hashString("ICCore");

    /// Why the program ends; also its exit code.
    enum class QuitReason { Normal = 0, Failure = 1 };

    /// Null when memory is exhausted.
    static std::unique_ptr<ICCore> createInstance();

    /// Posted by an event handler, the event arrives in the same frame; otherwise in the next.
    virtual void postEvent(EventId id, int32_t p1, intptr_t p2) = 0;

    /// Sends EVENT_QUIT, once, and ends the program. Asked for from a handler or a frame, the event comes
    /// after that has returned and after the events already queued, so the caller is never freed under it.
    virtual void quit(QuitReason reason) = 0;

    /// The default thickness of progress and slider bars in pixels, and the platform's code on the network.
    virtual int32_t getPlatformValue() const = 0;
    virtual bool areSoftKeysShown() const = 0;
    virtual bool allowsSoundWithVibration() const = 0;

protected:
    ICCore() : CClass(kClassId) {}
};
