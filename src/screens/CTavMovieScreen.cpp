/*
 * Steps several scripts against one clock and draws the entry each of them has reached. Time comes
 * in through update() or, on a confirm key, as the gap to the next cue; both go through
 * runTracks(), which moves each track on and calls finish() as soon as one cannot go on. The
 * tracks share the image slots, so one script may load what another draws. init() runs a step of
 * zero time, which puts the tracks on their first timed entries before anything is drawn.
 */
#include "CTavMovieScreen.h"

#include "CDrawUtil.h"
#include "CGameApp.h"
#include "CUtility.h"
#include "CWidgetBuilder.h"
#include "WidgetImages.h"

namespace {

constexpr uint32_t kBackground = 0xFF000000;

/// What every track runs once the movie is over, until the scene removes the screen.
constexpr auto kIdleScript = [] {
    // finish() leaves no time on the first entry, so the next update moves past it; the other 19
    // waits last about 622 seconds. Reaching this End just calls finish() again.
    constexpr size_t kWaitCount = 20;
    std::array<MovieEntry, kWaitCount + 1> script{};
    script.fill({MovieOpcode::Wait, INT16_MAX});
    script.back() = {MovieOpcode::End};
    return script;
}();

} // namespace

CTavMovieScreen::CTavMovieScreen(CGameApp& app, const Movie& movie)
    : m_context(app.getWidgetBuilder().getContext()), m_cuesAhead(movie.cuesMs) {
    // The spans still point into the movie's arrays, which must outlive the screen.
    for (size_t track = 0; track < m_tracks.size(); ++track)
        m_tracks[track].script = movie.scripts[track];
}

Result CTavMovieScreen::init() {
    // Must come before update(), which can already set a result if an image fails to load.
    clearResult();
    m_touchRegion = m_context.addTouchRegion(TOUCH_KEY, KEY_SELECT);
    return update(0);
}

bool CTavMovieScreen::handleEvent(EventId id, uint16_t p1, intptr_t /*p2*/) {
    if (id == EVENT_KEY_PRESSED && CUtility::isConfirmKey(p1))
        skipToNextCue();
    else if (id == EVENT_KEY_PRESSED && CUtility::isCancelKey(p1))
        setResult(NODE_RESULT_BACK);
    return true;
}

Result CTavMovieScreen::update(int elapsedMs) {
    m_elapsedMs += elapsedMs;
    // A cue at the present moment counts as passed, so the distance to the one in front is always
    // above zero when a skip uses it.
    while (!m_cuesAhead.empty() && m_cuesAhead.front() <= m_elapsedMs)
        m_cuesAhead = m_cuesAhead.subspan(1);
    runTracks(elapsedMs, Loading::On);
    return RESULT_OK;
}

void CTavMovieScreen::runTracks(int elapsedMs, Loading loading) {
    for (Track& track : m_tracks) {
        if (!runTrack(track, elapsedMs, loading)) {
            // finish() replaces all the tracks, so the loop must not go on with the rest.
            finish();
            return;
        }
    }
}

bool CTavMovieScreen::runTrack(Track& track, int elapsedMs, Loading loading) {
    // Time overrun is carried into the next entry: with 50 ms left and 80 elapsed, the balance is
    // -30, and a next entry of 200 ms starts with 170. Entries of zero duration, such as the
    // loads, run through in the same call. With Loading::Off a Load is stepped over and its slot
    // stays as it is.
    track.timeLeftMs -= elapsedMs;
    while (track.timeLeftMs <= 0) {
        ++track.index;
        const MovieEntry& entry = track.getEntry();
        if (entry.opcode == MovieOpcode::End)
            return false;
        track.timeLeftMs += entry.durationMs;
        if (entry.opcode == MovieOpcode::Load && loading == Loading::On && !loadSlot(entry))
            return false;
    }
    return true;
}

bool CTavMovieScreen::loadSlot(const MovieEntry& entry) {
    ImageRef& slot = m_slots[entry.slot];
    slot = m_context.resources().getImage(static_cast<ResourceId>(entry.value));
    return static_cast<bool>(slot);
}

void CTavMovieScreen::skipToNextCue() {
    if (m_cuesAhead.empty()) {
        finish();
        return;
    }
    runTracks(m_cuesAhead.front() - m_elapsedMs, Loading::Off);
    m_elapsedMs = m_cuesAhead.front();
    m_cuesAhead = m_cuesAhead.subspan(1);
}

void CTavMovieScreen::finish() {
    // The idle script draws nothing, so the slots can be emptied right after.
    m_tracks.fill({.script = kIdleScript, .index = 0});
    m_slots = {};
    setResult(NODE_RESULT_OK);
}

bool CTavMovieScreen::draw() {
    const CRect screen = CUtility::getScreenRect();
    CDrawUtil::fillRect(screen, kBackground);
    for (const Track& track : m_tracks)
        drawTrack(track);
    placeTouchRegion(m_touchRegion, screen);
    return true;
}

void CTavMovieScreen::drawTrack(const Track& track) const {
    const MovieEntry& entry = track.getEntry();
    switch (entry.opcode) {
    case MovieOpcode::Wait:
        break;
    case MovieOpcode::Draw:
    case MovieOpcode::Draw2:
    case MovieOpcode::Draw3:
        drawSlot(entry, entry.value, 0);
        break;
    case MovieOpcode::Move:
        // The time left counts down, so 150 left of 200 ms means 50 done, a quarter of the way to
        // the next position.
        drawSlot(entry, entry.value + 1, entry.durationMs - track.timeLeftMs);
        break;
    default:
        debugFail();
    }
}

void CTavMovieScreen::drawSlot(const MovieEntry& entry, int toPosition, int doneMs) const {
    const CRect screen = CUtility::getScreenRect();
    const ScreenAnchor from = m_context.layout().getLogoPosition(entry.value);
    const ScreenAnchor to = m_context.layout().getLogoPosition(toPosition);
    const auto between = [&](int start, int end) {
        // Multiplying first keeps the fraction: from 300 to 260 after 50 of 200 ms gives 290. The
        // divisor is not zero, since runTrack() does not stop on an entry without duration.
        return start + (end - start) * doneMs / entry.durationMs;
    };
    drawImage(m_slots[entry.slot].get(), screen, between(from.getX(screen.width), to.getX(screen.width)),
              between(from.getY(screen.height), to.getY(screen.height)));
}
