#pragma once

#include "ScriptedDisplay.h"

#include <filesystem>
#include <set>
#include <string>

class GameDriver;

/// Notes each screen and each phase of the table that a run comes to, and can keep a picture of it. The
/// picture is of its last frame, when its animations have played.
class Album {
public:
    /// Without a directory it takes no pictures.
    explicit Album(std::filesystem::path directory) : m_directory(std::move(directory)) {}

    /// Call after every frame. These two are false when a picture could not be written.
    bool watch(const GameDriver& game);
    /// Writes the picture that is still waiting for its screen to go.
    bool flush();

    /// Such as "table-flop-menu", or the scene, its state and the screen: "CGameScene.5-CMenuScreen".
    static std::string getSubject(const GameDriver& game);
    const std::set<std::string>& getSubjects() const { return m_subjects; }
    const std::string& getLatestSubject() const { return m_latestSubject; }

private:
    std::filesystem::path m_directory;
    std::set<std::string> m_subjects;
    std::string m_latestSubject = "the launch";

    /// A subject has a picture for each shape of the screen.
    std::set<std::string> m_pictures;
    std::string m_waitingName;
    host::scripted::Frame m_waitingFrame;
};
