#pragma once

#include "Album.h"
#include "AutoplayOptions.h"
#include "HeapMeter.h"
#include "MenuPlayer.h"
#include "Referee.h"
#include "ScriptedDebug.h"

#include <functional>
#include <optional>
#include <random>

/// One handset, on which the game is started as often as its player likes. Every frame is checked, whoever
/// runs it, and the first thing that is wrong ends the program.
class AutoplayRun {
public:
    static constexpr int kExitBroken = 1;
    static constexpr int kExitBadOption = 2;

    struct Figures {
        uint32_t launches = 0;
        uint32_t frames = 0;
        uint32_t tableFrames = 0;
        /// Those in playOn, and how often it was called.
        uint32_t playedFrames = 0;
        uint32_t stints = 0;
        /// Of every debug line, and of a picture now and then.
        uint32_t digest = 0;
        /// What the heap held when the first and the latest result came up with the table gone.
        int64_t firstResultBytes = 0;
        int64_t lastResultBytes = 0;
    };

    AutoplayRun(const AutoplayOptions& options, const std::filesystem::path& archive);
    ~AutoplayRun();
    AutoplayRun(const AutoplayRun&) = delete;
    AutoplayRun& operator=(const AutoplayRun&) = delete;

    /// Ends the game, if it runs, and starts it again.
    void launch();
    void close();
    /// Closes the game, and writes the last picture.
    void finish();

    /// Plays the match as a person would, clearing away whatever covers the table, until `isDone`, the
    /// result or the end of the run. The table must keep moving meanwhile.
    void playOn(TablePlayer::Input input, TablePlayer::Strategy strategy, uint32_t frameMs,
                const std::function<bool()>& isDone = {});
    /// Whether one of the limits has been reached.
    bool isOver() const;

    /// Writes one line to standard error, with the place in the run, and ends the program.
    [[noreturn]] void fail(const std::string& fault);

    /// From 0 to `count` - 1. Every choice that a player makes comes from here.
    uint32_t draw(uint32_t count) { return static_cast<uint32_t>(m_random() % count); }
    template <typename Item, size_t Count>
    const Item& drawFrom(const Item (&items)[Count]) {
        return items[draw(Count)];
    }
    TablePlayer::Input drawInput() {
        return draw(2) == 0 ? TablePlayer::Input::Keys : TablePlayer::Input::Stylus;
    }
    /// The type of the options, if they name one.
    GameType drawGameType() { return m_options.type.value_or(static_cast<GameType>(draw(kGameTypeCount))); }

    const AutoplayOptions& getOptions() const { return m_options; }
    GameDriver& getGame() { return *m_game; }
    const Figures& getFigures() const { return m_figures; }
    const Referee::Score& getScore() const { return m_referee.getScore(); }
    const Album& getAlbum() const { return m_album; }
    int64_t getPeakHeapBytes() const { return m_heap->getPeakBytes(); }
    /// A few lines for standard output.
    std::string getSummary() const;

private:
    void watchFrame(uint32_t elapsedMs);
    void readDebugLines();
    void clearRecords();
    void measure();
    void requirePicture(bool isWritten);

    AutoplayOptions m_options;
    std::mt19937 m_random;
    GameHandset m_handset;
    host::scripted::DebugCapture m_debug;
    Referee m_referee;
    Album m_album;
    Figures m_figures;
    std::optional<HeapMeter> m_heap;
    uint32_t m_matchesMeasured = 0;
    bool m_isPlaying = false;
    std::optional<GameDriver> m_game;
};
