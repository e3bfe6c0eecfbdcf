#pragma once

#include "ResourceRef.h"

class CKeysetResource;
class CResMgr;

/// Loads the resources that a keyset lists, a slice of time per frame, so that a loading screen keeps
/// moving. Each stays cached, with one reference, until `releaseMembers` or `unloadMembers`.
class CResBank {
public:
    enum class State { Idle = 0, Loading = 1, Failed = 2, Done = 3 };

    static constexpr uint32_t kSliceMs = 100;

    explicit CResBank(CResMgr& resources) : m_resources(resources) {}

    /// Does nothing while loading, or for the identifier 0.
    void begin(ResourceId keysetId);
    /// Loads members until kSliceMs have passed. The first that is missing fails the bank.
    void step();

    State getState() const { return m_state; }
    /// Includes a member that failed.
    int getLoadedCount() const { return m_loaded; }
    int getTotal() const { return m_total; }
    /// 100 unless loading.
    int getPercent() const;

    /// These two answer whether the keyset exists.
    bool releaseMembers(ResourceId keysetId);
    bool unloadMembers(ResourceId keysetId);

private:
    void loadNextMember();

    CResMgr& m_resources;
    ResourceRef<const CKeysetResource> m_keyset;
    int m_loaded = 0;
    int m_total = 0;
    State m_state = State::Idle;
};
