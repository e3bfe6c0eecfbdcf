/*
 * Runs a scene as a stack of child nodes. A requested transition waits in `m_pending` until the
 * next update, which applies it before updating the top child and reporting a finished one through
 * `onStateDone`. Pushing and popping also keep the touch regions in step, so that the stylus
 * reaches the child in front. Whatever removes a child drops its regions before deleting it, since
 * they refer to it by address.
 */
#include "CStateMachineNode.h"

#include "CTouchRegionMgr.h"
#include "Debug.h"

#include <utility>

namespace {

void requestRepaint(CNode& node) {
    node.handleEvent(EVENT_PAINT, 0, 0);
}

} // namespace

CStateMachineNode::CStateMachineNode(CTouchRegionMgr& touchRegions, ClassId classId)
    : CNode(classId), m_touchRegions(touchRegions) {}

CStateMachineNode::~CStateMachineNode() {
    removeAll();
}

Result CStateMachineNode::init() {
    removeAll();
    // Drops a request made before the start, so a scene has to ask for its first state after this
    // call.
    m_pending = {};
    return RESULT_OK;
}

void CStateMachineNode::exit() {
    removeAll();
}

bool CStateMachineNode::handleEvent(EventId id, uint16_t p1, intptr_t p2) {
    switch (id) {
    case EVENT_KEY_DOWN:
    case EVENT_KEY_PRESSED:
    case EVENT_KEY_UP:
    case EVENT_ACCEPT:
    case EVENT_BACK:
    case EVENT_VALUE_CHANGED:
        return getTop() && getTop()->handleEvent(id, p1, p2);
    case EVENT_PAINT:
    case EVENT_SCREEN_ROTATED:
    case EVENT_SCREEN_RESIZED:
    case EVENT_SUSPEND:
    case EVENT_RESUME:
    case EVENT_PAUSE:
    case EVENT_REFRESH:
    case EVENT_REDRAW:
        for (const Child& child : children())
            child.node->handleEvent(id, p1, p2);
        return true;
    default:
        return false;
    }
}

Result CStateMachineNode::update(int elapsedMs) {
    // The request is cleared before it is applied, so a new one made by a child's `init` or `exit`
    // survives until the next update.
    apply(std::exchange(m_pending, {}));
    if (CNode* top = getTop()) {
        top->update(elapsedMs);
        if (top->getResult() != NODE_RESULT_RUNNING)
            onStateDone(getTopState(), *top);
    }
    return RESULT_OK;
}

bool CStateMachineNode::draw() {
    bool drew = false;
    for (const Child& child : children()) {
        // Whatever a lower child has drawn may cover those above. If the middle one of three
        // draws, the third is told to repaint, while the bottom one is left alone.
        if (drew)
            requestRepaint(*child.node);
        // `draw` comes first in the expression, or the short circuit would skip it once something
        // had drawn.
        drew = child.node->draw() || drew;
    }
    return drew;
}

const CNode& CStateMachineNode::getFrontNode() const {
    // A top child that is itself a stack answers with its own front node, so the search ends at
    // the innermost one.
    return getTop() ? getTop()->getFrontNode() : *this;
}

void CStateMachineNode::requestTransition(StateId state, TransitionKind kind) {
    m_pending = {state, kind};
}

Result CStateMachineNode::push(StateId state) {
    std::unique_ptr<CNode> node;
    const Result result = createStateNode(node, state);
    return result == RESULT_OK ? pushNode(state, std::move(node)) : result;
}

Result CStateMachineNode::pushNode(StateId state, std::unique_ptr<CNode>&& node) {
    // Checked before the move below, which is what leaves the node with the caller on failure.
    if (!node || m_depth == kMaxDepth)
        return RESULT_BAD_ARGUMENT;

    CNode& top = *node;
    m_stack[m_depth++] = {state, std::move(node)};
    updateTop(false);
    // A mask of 0 disables all regions in the list. This and the next line must precede `init`, so
    // that the regions it makes belong to the new child and are not switched off again.
    m_touchRegions.disableTypes(0);
    m_touchRegions.setCurrentNode(&top);

    const Result result = top.init();
    // A child that failed to start is dropped without a call to `exit`, and the one below comes to
    // the front again.
    if (result != RESULT_OK)
        discardTop();
    return result;
}

void CStateMachineNode::pop() {
    if (CNode* top = getTop())
        top->exit();
    // Checked anew, because `exit` may have emptied the stack.
    if (m_depth != 0)
        discardTop();
}

Result CStateMachineNode::popTo(StateId state) {
    // With states 1, 2, 3 on the stack, asking for 1 pops 3 and then 2. Asking for 4 pops all
    // three, then pushes 4.
    while (m_depth != 0 && getTopState() != state)
        pop();
    return m_depth == 0 ? push(state) : RESULT_OK;
}

void CStateMachineNode::removeAll() {
    // The stack is empty from here on, so nothing that a child does on its way out reaches a deleted one.
    for (Child& child : std::span(m_stack).first(std::exchange(m_depth, 0))) {
        child.node->exit();
        discard(child);
    }
}

CNode* CStateMachineNode::findNode(StateId state) const {
    for (const Child& child : children()) {
        if (child.state == state)
            return child.node.get();
    }
    return nullptr;
}

void CStateMachineNode::apply(Transition transition) {
    switch (transition.kind) {
    case TRANSITION_NONE:
        break;
    case TRANSITION_PUSH:
        push(transition.state);
        break;
    case TRANSITION_REPLACE:
        // The child below comes to the front for a moment, and stays there if the push fails.
        pop();
        push(transition.state);
        break;
    case TRANSITION_CLEAR_PUSH:
        removeAll();
        push(transition.state);
        break;
    case TRANSITION_POP:
        pop();
        break;
    case TRANSITION_POP_TO:
        popTo(transition.state);
        break;
    default:
        debugFail();
    }
}

void CStateMachineNode::discard(Child& child) {
    m_touchRegions.removeOwnerRegions(child.node.get());
    child = {};
}

void CStateMachineNode::discardTop() {
    // The depth drops first, so `getTop` no longer finds the child while it is being deleted.
    discard(m_stack[--m_depth]);
    updateTop(true);
}

void CStateMachineNode::updateTop(bool popping) {
    CNode* top = getTop();
    if (!top)
        return;
    if (popping) {
        // Regions belong to the innermost node that was current when they were made, so a nested
        // stack must be asked for its front.
        const CNode& front = top->getFrontNode();
        m_touchRegions.enableOwnerRegions(&front);
        m_touchRegions.setCurrentNode(&front);
    }
    // A child that finished before it was covered would otherwise be reported as done again on the
    // next update.
    top->clearResult();

    // A child that has just been pushed is not started yet, and gets no events.
    for (const Child& child : children().first(popping ? m_depth : m_depth - 1))
        requestRepaint(*child.node);
}
