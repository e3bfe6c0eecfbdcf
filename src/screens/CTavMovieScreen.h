#pragma once

#include "CNode.h"
#include "CWidgetContext.h"
#include "LogoMovie.h"
#include "ResourceRef.h"

#include <array>
#include <memory>

class CGameApp;

/// Plays a scripted movie on black. A confirm key or a tap skips to its next cue, or else to its end.
class CTavMovieScreen final : public CNode {
public:
    /// The movie's scripts and cues are not copied.
    explicit CTavMovieScreen(CGameApp& app, const Movie& movie = getLogoMovie());

    Result init() override;
    bool handleEvent(EventId id, uint16_t p1, intptr_t p2) override;
    Result update(int elapsedMs) override;
    bool draw() override;

private:
    struct Track {
        const MovieEntry& getEntry() const { return script[static_cast<size_t>(index)]; }

        std::span<const MovieEntry> script;
        int index = -1; ///< Before the first entry, until the movie starts.
        int timeLeftMs = 0;
    };
    enum class Loading { On, Off };

    void runTracks(int elapsedMs, Loading loading);
    /// False when the track has reached its end, or an image that cannot be loaded.
    bool runTrack(Track& track, int elapsedMs, Loading loading);
    bool loadSlot(const MovieEntry& entry);
    void skipToNextCue();
    void finish();

    void drawTrack(const Track& track) const;
    /// Draws the entry's image `doneMs` into its way from its position to another.
    void drawSlot(const MovieEntry& entry, int toPosition, int doneMs) const;

    CWidgetContext& m_context;
    std::array<Track, Movie::kTrackCount> m_tracks;
    std::array<ImageRef, Movie::kSlotCount> m_slots;
    std::span<const int32_t> m_cuesAhead;
    int m_elapsedMs = 0;
    std::unique_ptr<CTouchRegion> m_touchRegion;
};
