#pragma once

#include "CExecutable.h"
#include "CSystem.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class CRegistry;

/// News that delivers itself to the listeners subscribed to its identifier: at once through send, or on a
/// schedule from an executable registry, where it deletes itself after its last run.
class CEvent : public CExecutable {
public:
    static constexpr ClassId kClassId = hashString("CEvent");
    static constexpr Handle kEveryListener = CSystem::kNoHandle;

    CEvent() : CEvent(nullptr, 0, kEveryListener, 0, 1) {}
    CEvent(CClass* sender, uint32_t eventId, Handle target, int32_t interval, int32_t runsLeft)
        : CEvent(kClassId, sender, eventId, target, interval, runsLeft) {}

    void execute() override { send(); }

    /// Offers the event to its target, or to every listener in descending priority. A listener may
    /// unsubscribe itself or others meanwhile.
    void send();

    uint32_t getEventId() const { return m_eventId; }
    void setEventId(uint32_t eventId) { m_eventId = eventId; }
    CClass* getSender() const { return m_sender; }
    void setSender(CClass* sender) { m_sender = sender; }
    Handle getTarget() const { return m_target; }
    void setTarget(Handle target) { m_target = target; }

    /// In the last send.
    bool isHandled() const { return m_handled; }
    void setHandled(bool handled) { m_handled = handled; }
    /// In any send.
    bool wasHandledOnce() const { return m_handledOnce; }
    void setHandledOnce(bool handledOnce) { m_handledOnce = handledOnce; }

protected:
    CEvent(ClassId classId, CClass* sender, uint32_t eventId, Handle target, int32_t interval,
           int32_t runsLeft);

private:
    CRegistry* findListeners() const;
    void offerTo(Handle listener);

    uint32_t m_eventId;
    CClass* m_sender;
    Handle m_target;
    bool m_handled = false;
    bool m_handledOnce = false;
};

/// An event that carries values, three at a time, and runs once.
class CMessage : public CEvent {
public:
    static constexpr ClassId kClassId = hashString("CMessage");

    using Triple = std::array<int32_t, 3>;

    CMessage(CClass* sender, uint32_t eventId, Handle target, std::span<const Triple> triples)
        : CEvent(kClassId, sender, eventId, target, 0, 1), m_triples(triples.begin(), triples.end()) {}

    std::span<const Triple> getTriples() const { return m_triples; }
    void setTriples(std::vector<Triple> triples) { m_triples = std::move(triples); }

private:
    std::vector<Triple> m_triples;
};
