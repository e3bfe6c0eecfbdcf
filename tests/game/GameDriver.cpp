/*
 * Prepares a scripted handset for a repeatable run and drives the game on it. The clock is set and
 * the archive imported before a driver starts the app, since the game takes its seed from that
 * clock.
 */
#include "GameDriver.h"

#include "CRootNode.h"
#include "Debug.h"
#include "Screenshot.h"
#include "ScriptedClock.h"

GameHandset::GameHandset(const host::ScreenMode& mode, uint32_t seed)
    : GameHandset(mode, seed, KELM2_ARCHIVE) {}

GameHandset::GameHandset(const host::ScreenMode& mode, uint32_t seed, const std::filesystem::path& archive)
    : Handset(mode) {
    host::scripted::setTickCount(0);
    host::scripted::setUnixTime(seed);
    const bool archiveFound = storage.import(archive);
    debugAssert(archiveFound);
}

GameDriver::GameDriver(host::scripted::Handset& handset)
    : AppDriver(handset, CGameApp::createInstance), m_handset(handset) {}

std::vector<CNode*> GameDriver::getActiveNodes() const {
    std::vector<CNode*> nodes;
    // Follows the top of each state machine down. The walk ends at a node that is no state
    // machine, or at one with nothing on top.
    for (CNode* node = &getApp().getRootNode(); node;) {
        nodes.push_back(node);
        const auto* scene = dynamic_cast<CStateMachineNode*>(node);
        node = scene ? scene->getTop() : nullptr;
    }
    return nodes;
}

bool GameDriver::saveShot(const std::filesystem::path& path, int scale) const {
    return writePng(m_handset.display.lastFrame, path, scale);
}
