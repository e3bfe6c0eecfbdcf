/*
 * Runs the game on a handset in memory and checks it after every frame. launch makes the
 * GameDriver and hooks watchFrame to its frames; from then on, whoever runs a frame also has the
 * debug lines read, the figures updated, the referee asked and the album fed. A fault from there,
 * from close or from an abort goes to fail, which adds the place in the run and leaves the
 * process. launch has to come before playOn or getGame, while close may be called at any time.
 */
#include "AutoplayRun.h"

#include "CGameResultScreen.h"
#include "CGameScene.h"
#include "CGameScreen.h"
#include "CMenuScreen.h"
#include "COptionsScreen.h"
#include "CommandLine.h"
#include "PokerText.h"

#include <zlib.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

/// Adding every picture to the digest would take longer than drawing it.
constexpr uint32_t kFramesPerDigestedPicture = 64;

/// There is one run at a time, as there is one handset.
AutoplayRun* runInProgress = nullptr;

/// An assertion has written its own line and called abort, so this runs in the ordinary flow of the program.
void onAbort(int /*signal*/) {
    // fail does not return, so abort does not get to end the process by the signal, and the exit
    // code is kExitBroken. The pointer is set whenever this handler is installed: the constructor
    // sets it first, and the destructor clears it last.
    runInProgress->fail("the game stopped on an assertion");
}

// std::_Exit runs no destructors, so a fault found inside a frame does not make ~AutoplayRun close
// the game that is still running that frame.
[[noreturn]] void leave(int exitCode, const std::string& line) {
    std::fprintf(stderr, "kelm2-autoplay: %s\n", line.c_str());
    // The game is in the middle of its work, and is left as it stands.
    std::_Exit(exitCode);
}

void makeDirectory(const std::filesystem::path& directory) {
    std::error_code error;
    // An empty path means that nothing is to be written, so there is nothing to make. A directory
    // that exists already is no error either.
    if (!directory.empty())
        std::filesystem::create_directories(directory, error);
    if (error)
        leave(AutoplayRun::kExitBadOption, "The directory " + host::posix::quote(directory.native()) +
                                               " cannot be made: " + error.message() + ".");
}

// Hands its argument back so that it can stand in the initialiser list, where the check comes
// before the handset is built. It looks for a regular file and does not read it.
const std::filesystem::path& requireArchive(const std::filesystem::path& archive) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(archive, ignored))
        leave(AutoplayRun::kExitBroken, "kelm2.big, which belongs beside the program, is missing.");
    return archive;
}

// The old digest is the starting value of the new one, so the order of the pieces matters as well
// as their contents. The size is taken as a number of bytes, so the elements of Bytes must be one
// byte each.
template <typename Bytes>
void addToDigest(uint32_t& digest, const Bytes& bytes) {
    digest =
        static_cast<uint32_t>(crc32_z(digest, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

/// Input that comes faster than the frames is reported and dropped, and the game goes on.
bool isAboutFullQueue(const std::string& assertion) {
    // Goes by the name of the source file in the assertion's text. If that file is renamed, a full
    // queue counts as a fault and ends the run.
    return assertion.find("CSystemEventQueue.cpp") != std::string::npos;
}

/// One step back towards the table, from a screen of the match that is not the result.
void clearAway(MenuPlayer& menus) {
    // When none of these screens is up, nothing is pressed, and playOn runs another frame before
    // it looks again.
    if (menus.isOn<CMenuScreen>() || menus.isOn<COptionsScreen>())
        menus.back();
    else if (menus.isOn<CWidgetScreen>())
        menus.confirm();
}

} // namespace

// The one seed goes to the handset as well as to m_random, so that both the game and the choices
// of its player can be repeated.
AutoplayRun::AutoplayRun(const AutoplayOptions& options, const std::filesystem::path& archive)
    : m_options(options), m_random(options.seed),
      m_handset(options.screen, options.seed, requireArchive(archive)), m_album(options.shotDirectory) {
    makeDirectory(options.saveDirectory);
    makeDirectory(options.shotDirectory);
    m_handset.storage.useDirectory(options.saveDirectory);
    // The archive and the picture on the screen are the handset's memory, and the meter starts after them.
    m_handset.display.lastFrame.bytes.reserve(options.screen.getFrameSize());
    m_heap.emplace();
    runInProgress = this;
    std::signal(SIGABRT, onAbort);
}

AutoplayRun::~AutoplayRun() {
    // Closed while the handler is still in place, so an assertion during the closing is reported
    // like any other.
    close();
    std::signal(SIGABRT, SIG_DFL);
    runInProgress = nullptr;
}

void AutoplayRun::launch() {
    close();
    ++m_figures.launches;
    m_game.emplace(m_handset);
    // Set before the first frame, so that this one is counted and checked too.
    m_game->setFrameListener([this](uint32_t elapsedMs) { watchFrame(elapsedMs); });
    m_game->runFrame();
    if (m_game->hasQuit())
        fail("the game did not start");

    // The count comes from the running game, so parsing could not check the number. An unset
    // option compares as less than any count and passes; with 5 languages, 4 passes and 5 is
    // refused. It leaves with the code for a bad option, as nothing in the game broke.
    const auto languageCount = static_cast<uint32_t>(m_game->getApp().getResMgr().getLanguageCount());
    if (m_options.language >= languageCount)
        leave(kExitBadOption, formatText("--language takes a number from 0 to %u, not '%u'.",
                                         languageCount - 1, *m_options.language));
}

void AutoplayRun::close() {
    if (!m_game)
        return;
    const int exitCode = m_game->close();
    m_game.reset();
    // The game is gone before the debug lines are read, so those that it writes while it ends are
    // read as well.
    m_referee.forgetMatch();
    readDebugLines();
    if (exitCode != 0)
        fail(formatText("the game ended with exit code %d", exitCode));
}

void AutoplayRun::finish() {
    close();
    m_heap->leaveOut([this] { requirePicture(m_album.flush()); });
}

void AutoplayRun::playOn(TablePlayer::Input input, TablePlayer::Strategy strategy, uint32_t frameMs,
                         const std::function<bool()>& isDone) {
    MenuPlayer menus(*m_game, input);
    TablePlayer player(*m_game, input, std::move(strategy));
    ++m_figures.stints;
    // While this is set, watchFrame gives the referee the elapsed time and the frames count as
    // played.
    m_isPlaying = true;
    while (m_game->findActive<CGameScene>()) {
        // An empty isDone must not be called, as std::function would throw. The limit on matches
        // is not looked at here: the result screen ends the stint, and the caller then asks
        // isOver.
        if (menus.isOn<CGameResultScreen>() || (isDone && isDone()) ||
            m_figures.frames >= m_options.frames.value_or(UINT32_MAX))
            break;
        if (menus.isOn<CGameScreen>())
            player.step(frameMs);
        else
            clearAway(menus);
        m_game->runFrame(frameMs);
    }
    m_isPlaying = false;
}

// A limit that was not given does not count, and a limit of 0 is reached before the first frame.
bool AutoplayRun::isOver() const {
    return (m_options.matches && getScore().matches >= *m_options.matches) ||
           (m_options.frames && m_figures.frames >= *m_options.frames);
}

void AutoplayRun::fail(const std::string& fault) {
    // The outcome is ignored on purpose: requirePicture would call fail again from here. The
    // waiting picture is written first, since the process is about to end without finish.
    m_album.flush();
    if (!m_options.shotDirectory.empty() && m_game)
        m_game->saveShot(m_options.shotDirectory / "broken.png");
    // A line ends such as "(seed 7, frame 431, after table-flop-menu)", and with "after the
    // launch" when no screen has been noted yet.
    const std::string place = formatText("seed %u, frame %u", m_options.seed, m_figures.frames);
    leave(kExitBroken, fault + " (" + place + ", after " + m_album.getLatestSubject() + ")");
}

void AutoplayRun::watchFrame(uint32_t elapsedMs) {
    ++m_figures.frames;
    readDebugLines();
    clearRecords();
    measure();
    // Without a time the referee still looks at the frame, but has no elapsed time to hold against
    // the table. That is the case for frames outside playOn, where the table may rightly stand
    // still.
    const std::string fault = m_referee.watch(*m_game, m_isPlaying ? std::optional(elapsedMs) : std::nullopt);
    if (!fault.empty())
        fail(fault);
    m_heap->leaveOut([this] { requirePicture(m_album.watch(*m_game)); });
}

void AutoplayRun::readDebugLines() {
    // The exchange empties the list as it is read, so no line is handled twice although both
    // watchFrame and close come here.
    for (const std::string& assertion : std::exchange(m_debug.assertions, {})) {
        if (!isAboutFullQueue(assertion))
            fail("the game went on after an assertion: " + assertion);
    }
    for (const std::string& line : std::exchange(m_debug.lines, {}))
        addToDigest(m_figures.digest, line);
}

// Keeps the records from growing through a long run. A vibration without a stop tick stays, as it
// is still going on.
void AutoplayRun::clearRecords() {
    m_handset.speaker.forgetClosed();
    std::erase_if(m_handset.vibrator.vibrations,
                  [](const host::scripted::Vibration& vibration) { return vibration.stopTick.has_value(); });
}

void AutoplayRun::measure() {
    m_figures.playedFrames += m_isPlaying ? 1 : 0;
    m_figures.tableFrames += m_game->findActive<CGameScreen>() ? 1 : 0;
    // With 64 frames to a picture, a run of 600 frames adds 9 of them, the last at frame 576.
    if (m_figures.frames % kFramesPerDigestedPicture == 0)
        addToDigest(m_figures.digest, m_handset.display.lastFrame.bytes);

    // Between the rounds of the final the result lies over the table, whose opponent is still loaded.
    if (m_matchesMeasured < getScore().matches && m_game->findActive<CGameResultScreen>() &&
        m_game->findActive<CGameScene>()->getDepth() == 1) {
        m_figures.lastResultBytes = m_heap->getBytes();
        // The exchange gives the count before this match. At the first measurement that is 0 and
        // both figures are set; later it is 1 or more, and the first figure stays. Raising the
        // count also stops the next frames of the same result from being measured again.
        if (std::exchange(m_matchesMeasured, getScore().matches) == 0)
            m_figures.firstResultBytes = m_figures.lastResultBytes;
    }
}

void AutoplayRun::requirePicture(bool isWritten) {
    if (!isWritten)
        fail("a picture cannot be written to " + host::posix::quote(m_options.shotDirectory.native()));
}

// A test compares this text between two runs of one seed, so nothing that varies by itself, such
// as the time taken, may go into it.
std::string AutoplayRun::getSummary() const {
    const Referee::Score& score = getScore();
    std::string summary =
        formatText("matches: %u (%u won; %u in the career, %u of those in the final)\n", score.matches,
                   score.matchesWon, score.careerMatches, score.finalMatches);
    summary += formatText("hands: %u\n", score.hands);
    summary += formatText("frames: %u (%u at the table)\n", m_figures.frames, m_figures.tableFrames);
    if (m_options.play == AutoplayOptions::Play::Monkey) {
        summary += formatText("launches: %u\n", m_figures.launches);
        summary +=
            formatText("tables played on: %u (%u of the frames)\n", m_figures.stints, m_figures.playedFrames);
    }
    summary += formatText("screens and table phases: %u\n", m_album.getSubjects().size());
    summary += formatText("digest: %08x\n", m_figures.digest);
    summary += formatText("heap peak: %d bytes\n", getPeakHeapBytes());
    // Without a measured result both figures would be a meaningless 0.
    if (m_matchesMeasured != 0)
        summary += formatText("heap at the first result: %d bytes, at the last: %d bytes\n",
                              m_figures.firstResultBytes, m_figures.lastResultBytes);
    return summary;
}
