#pragma once

#include "CClass.h"
#include "Events.h"
#include "Result.h"

#include <cstdint>

/// How a node ended. A node that can end in other ways adds constants of this type.
using NodeResult = int32_t;

inline constexpr NodeResult NODE_RESULT_RUNNING = 0;
inline constexpr NodeResult NODE_RESULT_OK = 1;
inline constexpr NodeResult NODE_RESULT_BACK = 2;

/// A scene or a screen: one node of the tree that receives events, is updated and draws every frame.
/// A node finishes by setting its result, and its parent decides what follows.
class CNode : public CClass {
public:
    static constexpr ClassId kClassId = 0x02642625;

    explicit CNode(ClassId classId = kClassId) : CClass(classId) {}
    CNode(const CNode&) = delete;
    CNode& operator=(const CNode&) = delete;

    /// A node whose start fails is deleted without `exit`.
    virtual Result init() { return RESULT_OK; }
    virtual void exit() {}

    /// Answers whether the event was handled.
    virtual bool handleEvent(EventId /*id*/, uint16_t /*p1*/, intptr_t /*p2*/) { return false; }
    virtual Result update(int /*elapsedMs*/) { return RESULT_OK; }
    /// Answers whether anything was drawn, in which case the nodes above must repaint.
    virtual bool draw() { return false; }

    /// The node that the player deals with while this one is on top: itself, unless it has children.
    virtual const CNode& getFrontNode() const { return *this; }

    void setResult(NodeResult result) { m_result = result; }
    NodeResult getResult() const { return m_result; }
    void clearResult() { m_result = NODE_RESULT_RUNNING; }

private:
    NodeResult m_result = NODE_RESULT_RUNNING;
};
