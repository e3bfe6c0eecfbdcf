/*
 * Names what the game is showing and saves one picture per subject and screen size. After a frame,
 * watch() works out the subject from the active nodes and holds the frame back until the name
 * changes, so that the last frame of a subject's first stretch is saved. The caller has to call
 * flush() at the end, or the picture still waiting is lost.
 */
#include "Album.h"

#include "CGameDisplay.h"
#include "CGameScreen.h"
#include "CStateMachineNode.h"
#include "GameDriver.h"
#include "PokerText.h"
#include "Screenshot.h"

#include <algorithm>
#include <typeinfo>

namespace {

/// The compiler's name for a class of the global namespace is its length and then the name itself.
std::string getClassName(const CNode& node) {
    // The class is the node's real one, since CNode has virtual methods. CMenuScreen is reported
    // as 11CMenuScreen, and the digits are cut off.
    const std::string_view name = typeid(node).name();
    return std::string(name.substr(name.find_first_not_of("0123456789")));
}

std::string_view getStage(DealerState state) {
    using enum DealerState;
    // Each entry gives the last state of a stage, and the first that is not below the state wins.
    // The entries must therefore stay in the order of the enumeration. States after AwardPot fall
    // through to the result.
    constexpr std::pair<DealerState, std::string_view> kLastStates[] = {
        {HoleCardsDealt, "deal"},  {PreFlopBettingOver, "pre-flop"}, {FlopBettingOver, "flop"},
        {TurnBettingOver, "turn"}, {RiverBettingOver, "river"},      {AwardPot, "showdown"},
    };
    for (const auto& [last, name] : kLastStates) {
        if (state <= last)
            return name;
    }
    return "result";
}

// Builds names such as table-flop-all-in or table-turn-menu. The intro hides everything else, and
// a split pot leaves out both the status of the hand and the menu.
std::string getTablePhase(CGameApp& app) {
    CGameDisplay& display = app.getGameDisplay();
    if (display.getIntro().isRunning())
        return "table-intro";
    const Dealer& dealer = app.getDealer();
    std::string phase = "table-" + std::string(getStage(dealer.getState()));
    if (display.isPotSplit())
        return phase + "-split";
    if (dealer.getHandStatus() != HandStatus::Active)
        phase += dealer.getHandStatus() == HandStatus::Folded ? "-folded" : "-all-in";
    const CGameDisplayElementActionMenu& menu = display.getActionMenu();
    // An item for going back marks the menu of amounts, as opposed to the first menu.
    if (menu.isOpen())
        phase += std::ranges::count(menu.getItems(), TEXT_ACTION_BACK) != 0 ? "-amount" : "-menu";
    return phase;
}

} // namespace

std::string Album::getSubject(const GameDriver& game) {
    const std::vector<CNode*> nodes = game.getActiveNodes();
    const CNode& top = *nodes.back();
    if (dynamic_cast<const CGameScreen*>(&top))
        return getTablePhase(game.getApp());
    // A scene that has just been made has no screen yet.
    if (dynamic_cast<const CStateMachineNode*>(&top))
        return {};
    // Relies on a screen lying directly above its state machine, so at least two nodes must be
    // active here.
    const auto& scene = static_cast<const CStateMachineNode&>(*nodes[nodes.size() - 2]);
    return getClassName(scene) + "." + std::to_string(scene.getTopState()) + "-" + getClassName(top);
}

bool Album::watch(const GameDriver& game) {
    const std::string subject = getSubject(game);
    const host::scripted::Frame& frame = game.getHandset().display.lastFrame;
    // Nothing to name or nothing drawn yet is not a failure.
    if (subject.empty() || frame.bytes.empty())
        return true;
    // Subjects are noted even without a directory, in which case no picture is kept.
    m_subjects.insert(subject);
    m_latestSubject = subject;
    if (m_directory.empty())
        return true;

    const std::string name = subject + formatText("-%dx%d", frame.mode.size.width, frame.mode.size.height);
    // The size is part of the name, so turning the screen gives a new picture. Only a failed write
    // makes this return false.
    if (name != m_waitingName && !flush())
        return false;
    // While the name stays the same, each frame replaces the one before. A name that has already
    // been saved is skipped, so going from one subject to another and back saves the first just
    // once.
    if (!m_pictures.contains(name)) {
        m_waitingName = name;
        m_waitingFrame = frame;
    }
    return true;
}

bool Album::flush() {
    // Emptying the name first makes a second call in a row do nothing.
    const std::string name = std::exchange(m_waitingName, {});
    if (name.empty())
        return true;
    // Inserted before the file is numbered, so the numbers start at 001.
    m_pictures.insert(name);
    return writePng(m_waitingFrame, m_directory / (formatText("%03u-", m_pictures.size()) + name + ".png"));
}
