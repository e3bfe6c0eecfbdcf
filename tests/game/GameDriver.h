#pragma once

#include "AppDriver.h"
#include "CGameApp.h"
#include "CNode.h"

#include <filesystem>
#include <vector>

/// A fresh scripted handset with the real archive on it. The game seeds its cards from the clock, so the
/// seed, which is the time to begin with, decides a whole run.
class GameHandset : public host::scripted::Handset {
public:
    explicit GameHandset(const host::ScreenMode& mode = {}, uint32_t seed = 1);
    /// With that archive in place of the one that was built.
    GameHandset(const host::ScreenMode& mode, uint32_t seed, const std::filesystem::path& archive);
};

/// One run of the real game. A second driver on the same handset finds the first one's saved files.
///
///     GameHandset handset;
///     GameDriver game(handset);
///     game.runFrame();
///     game.pressKey(KEY_SELECT);
///     game.saveShot("sound-question.png");
class GameDriver : public AppDriver {
public:
    explicit GameDriver(host::scripted::Handset& handset);

    CGameApp& getApp() const { return *CGameApp::getInstance(); }
    host::scripted::Handset& getHandset() const { return m_handset; }

    /// The nodes that input passes through, from the root to the screen on top.
    std::vector<CNode*> getActiveNodes() const;

    /// The innermost active node of that class, or null.
    template <typename Node>
    Node* findActive() const {
        Node* found = nullptr;
        for (CNode* node : getActiveNodes()) {
            if (auto* candidate = dynamic_cast<Node*>(node))
                found = candidate;
        }
        return found;
    }

    /// Writes the last frame presented as a PNG file.
    bool saveShot(const std::filesystem::path& path, int scale = 1) const;

private:
    host::scripted::Handset& m_handset;
};
