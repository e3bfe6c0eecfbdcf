#pragma once

#include "CNode.h"

#include <array>
#include <cstddef>
#include <memory>
#include <span>

class CTouchRegionMgr;

/// A state of a scene. Each scene numbers its own, in an enum based on this type.
using StateId = int32_t;

inline constexpr StateId kNoState = 0;

enum TransitionKind : int32_t {
    TRANSITION_NONE = 0,
    TRANSITION_PUSH = 1,
    TRANSITION_REPLACE = 2,
    TRANSITION_CLEAR_PUSH = 3,
    TRANSITION_POP = 4,
    TRANSITION_POP_TO = 5,
};

/// A scene: a stack of states, each shown by one child node. Input and updates go to the child on top,
/// system events go to all, and the children draw from the bottom up.
class CStateMachineNode : public CNode {
public:
    static constexpr ClassId kClassId = 0x42621BD4;
    static constexpr size_t kMaxDepth = 10;

    explicit CStateMachineNode(CTouchRegionMgr& touchRegions, ClassId classId = kClassId);
    ~CStateMachineNode() override;

    /// Empties the stack. A scene calls this first, then requests its first state.
    Result init() override;
    void exit() override;
    bool handleEvent(EventId id, uint16_t p1, intptr_t p2) override;
    Result update(int elapsedMs) override;
    bool draw() override;
    const CNode& getFrontNode() const override;

    /// Takes effect at the start of the next update, so a child is never deleted while its code runs.
    /// A later request replaces an earlier one.
    void requestTransition(StateId state, TransitionKind kind);

    /// Makes the state's node, puts it on top and starts it. Nothing is kept after a failure.
    Result push(StateId state);
    /// Like `push`, for a node of the caller's. When the stack is full the node stays the caller's.
    Result pushNode(StateId state, std::unique_ptr<CNode>&& node);
    void pop();
    /// Pops until the state is on top, and pushes it if it was not on the stack.
    Result popTo(StateId state);
    void removeAll();

    /// The lowest child that shows the state, or null.
    CNode* findNode(StateId state) const;
    CNode* getTop() const { return m_depth == 0 ? nullptr : children().back().node.get(); }
    StateId getTopState() const { return m_depth == 0 ? kNoState : children().back().state; }
    size_t getDepth() const { return m_depth; }

protected:
    /// Makes the node that shows the state. Leaving `node` empty fails the push.
    virtual Result createStateNode(std::unique_ptr<CNode>& node, StateId state) = 0;
    /// Called after every update that leaves the top child finished, until a transition removes it.
    virtual void onStateDone(StateId state, CNode& child) = 0;

private:
    struct Child {
        StateId state = kNoState;
        std::unique_ptr<CNode> node;
    };
    struct Transition {
        StateId state = kNoState;
        TransitionKind kind = TRANSITION_NONE;
    };

    std::span<const Child> children() const { return {m_stack.data(), m_depth}; }
    void apply(Transition transition);
    void discard(Child& child);
    void discardTop();
    void updateTop(bool popping);

    CTouchRegionMgr& m_touchRegions;
    std::array<Child, kMaxDepth> m_stack;
    size_t m_depth = 0;
    Transition m_pending;
};
