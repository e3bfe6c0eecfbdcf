// Inputs that only the whole game can use: the saved files, and resources whose sizes and wording the screens
// compute with.

#include "CCrc32.h"
#include "CFlow.h"
#include "CGameResultScreen.h"
#include "CShellScene.h"
#include "LoneTable.h"
#include "RealArchive.h"
#include "TestPlatform.h"

#include <algorithm>

namespace {

/// Presses keys without looking at the screen, which the input may have made unreadable.
class Tour {
public:
    explicit Tour(GameHandset& handset) : m_game(handset) {}

    CGameApp& getApp() const { return m_game.getApp(); }

    bool startUp() {
        return confirmUntil([&] { return m_game.findActive<CShellScene>(); });
    }

    /// Each starts on the main menu's first item, and the first two end there.
    void visitOptions() { press("DDS DLRB UU"); }
    void visitOtherMenus() { press("DSRDRB DDSSDSB DDST.TS UUUUU"); }
    void visitCareer() { press("S DSDS DSRS UUS"); }

    /// From the choice of a table through one hand, after which the loser is made bust, to the result and
    /// beyond.
    bool playCareerMatch(PlayerType winner) {
        Dealer& dealer = getApp().getDealer();
        if (!confirmUntil([&] { return dealer.getState() == DealerState::HandSettled; }))
            return false;
        PokerPlayer& loser = winner == PlayerType::Human ? dealer.getComputer() : dealer.getHuman();
        if (!dealer.isAnyoneBusted())
            loser.pay(loser.getBankroll());
        const bool finished = confirmUntil([&] { return m_game.findActive<CGameResultScreen>(); });
        press("SSSS");
        return finished;
    }

private:
    static constexpr uint32_t kLongestFrameMs = 1000;
    static constexpr int kMaxConfirmations = 80;

    /// Select, Back and the four arrows by their initials; T turns the handset and a dot waits.
    void press(std::string_view keys) {
        static const std::map<char, KeyCode> kKeys = {{'S', KEY_SELECT}, {'B', KEY_BACK}, {'U', KEY_UP},
                                                      {'D', KEY_DOWN},   {'L', KEY_LEFT}, {'R', KEY_RIGHT}};
        for (const char initial : keys) {
            if (const auto key = kKeys.find(initial); key != kKeys.end()) {
                m_game.keyDown(key->second);
                m_game.keyUp(key->second);
            } else if (initial == 'T') {
                m_game.turn();
            }
            if (initial != ' ')
                m_game.runFrame(kLongestFrameMs);
            // A screen's answer reaches its scene a frame later.
            if (initial == 'S' || initial == 'B')
                m_game.runFrame(kLongestFrameMs);
        }
    }

    template <typename Condition>
    bool confirmUntil(Condition isDone) {
        for (int count = 0; count < kMaxConfirmations && !m_game.hasQuit() && !isDone(); ++count)
            press("S");
        return isDone();
    }

    GameDriver m_game;
};

/// The input is a saved file without its checksum.
class SavedFileTarget : public FuzzTarget {
protected:
    static Bytes seal(ByteSpan contents) {
        return pack::ByteWriter().u32(CCrc32::compute(contents)).bytes(contents).take();
    }
};

class PreferencesTarget : public SavedFileTarget {
public:
    Seeds makeSeeds() override { return {pack::ByteWriter().zeros(8).u8(1).u8(0).u8(7).zeros(5).take()}; }

    bool run(ByteSpan input) override {
        GameHandset handset;
        handset.storage.put("prefs.dat", seal(input));
        Tour tour(handset);
        const bool started = tour.startUp();
        const bool accepted = !tour.getApp().getOptionsMgr().isCorrupt();
        tour.visitOptions();

        COptionsMgr later;
        require(later.load() && !later.isCorrupt(), "the preferences that the game leaves can be loaded");
        return started && accepted;
    }
};

class SavedGameTarget : public SavedFileTarget {
public:
    Seeds makeSeeds() override {
        CareerRecord beginner = CareerRecord::makeDefault();
        beginner.setPlayerName(u"Al");

        CareerRecord finalist = beginner;
        finalist.bankroll = 20000;
        finalist.level = finalist.highestLevel = kFinalLevel;
        finalist.finalProgress = FinalProgress::SemiFinal;
        finalist.chipEarned.fill(1);
        finalist.tutorialSeen.fill(1);

        CareerRecord veteran = finalist;
        veteran.finalProgress = FinalProgress::Final;
        veteran.bankroll = veteran.handsWon = veteran.handsPlayed = veteran.finalsWon = INT32_MAX;
        veteran.showdowns = veteran.showdownsWon = veteran.matchesWon = veteran.matchesLost = INT32_MAX;
        return {makeFile(beginner), makeFile(finalist), makeFile(veteran)};
    }

    bool run(ByteSpan input) override {
        if (input.size() < kRecordOffset + CareerRecord::kSize ||
            !CareerRecord::fromBytes(input.subspan<kRecordOffset, CareerRecord::kSize>()).isValid())
            return load(input);

        GameHandset handset;
        handset.storage.put("savegame.dat", seal(input));
        Tour tour(handset);
        if (!tour.startUp())
            return false;
        tour.visitCareer();
        // The first byte, which the game only keeps, decides the match.
        const bool played =
            tour.playCareerMatch(input[0] % 2 == 0 ? PlayerType::Human : PlayerType::Computer);
        require(loadCareer(), "a career that was accepted stays acceptable");
        return played;
    }

private:
    static constexpr size_t kRecordOffset = sizeof(CSaveGameMgr::SuspendedMatch);

    static Bytes makeFile(const CareerRecord& career) {
        return pack::ByteWriter().zeros(kRecordOffset).bytes(career.toBytes()).take();
    }

    /// A file that will be turned away is not worth a tour.
    static bool load(ByteSpan input) {
        TestPlatform platform;
        platform.handset.storage.put("savegame.dat", seal(input));
        return loadCareer();
    }

    static bool loadCareer() {
        CSaveGameMgr savedGame;
        CareerRecord career;
        return savedGame.load(career) && !savedGame.isCorrupt();
    }
};

/// Takes the game through its screens, on the real archive with the changes that the input stands for.
class ChangedArchiveTarget : public FuzzTarget {
public:
    bool run(ByteSpan input) final {
        if (input.empty())
            return false;
        pack::ArchiveBuilder archive = m_real.copy();
        change(archive, input);
        GameHandset handset;
        handset.storage.put("kelm2.big", archive.build());
        Tour tour(handset);
        if (!tour.startUp())
            return false;
        tour.visitOptions();
        tour.visitOtherMenus();
        tour.visitCareer();
        return tour.playCareerMatch(PlayerType::Human);
    }

protected:
    virtual void change(pack::ArchiveBuilder& archive, ByteSpan input) const = 0;

    const RealArchive& m_real = RealArchive::get();
};

/// Each three bytes are the width, the height and the number of colours of an image, repeated until every
/// image has had its turn. No width takes the image away, no height leaves it alone, no colours make it
/// native.
class ImageSizesTarget : public ChangedArchiveTarget {
public:
    Seeds makeSeeds() override { return {{1, 1, 1}, {40, 20, 16, 7, 0, 0, 3, 90, 2}}; }

private:
    void change(pack::ArchiveBuilder& archive, ByteSpan input) const override {
        size_t position = 0;
        const auto next = [&] { return input[position++ % input.size()]; };
        for (const auto& [number, entry] : m_real.getEntries()) {
            const bool isImage = entry.tag == pack::kTagNativeImage || entry.tag == pack::kTagPalettizedImage;
            if (!isImage || number >= pack::numberOf(kFirstSpriteImage))
                continue;
            const pack::Bitmap shape{.width = next(), .height = next(), .palette = pack::Palette(next())};
            if (shape.width == 0)
                archive.addRecord(number, {});
            else if (shape.height > 0)
                archive.addImage(number, pack::Bitmap::filled(shape.width, shape.height, 0, shape.palette));
        }
    }
};

/// The input's texts, which zeros separate, stand in turn for all those of the first language.
class WordingTarget : public ChangedArchiveTarget {
public:
    Seeds makeSeeds() override {
        return {{'a'}, pack::toBytes("%s%n %999d\n\n$"), pack::toBytes(std::string(60, 'W') + '\0' + "a b")};
    }

private:
    void change(pack::ArchiveBuilder& archive, ByteSpan input) const override {
#define KELM2_LIST_ID(name, id) name,
        std::vector<ResourceId> ids = {KELM2_TEXT_IDS(KELM2_LIST_ID)};
#undef KELM2_LIST_ID
        std::vector<pack::AggregateMember> members;
        ByteSpan rest;
        for (const ResourceId id : ids) {
            if (rest.empty())
                rest = input;
            const size_t length =
                std::min<size_t>(std::ranges::find(rest, 0) - rest.begin() + 1, rest.size());
            members.push_back({id, makePlainRecord(rest.first(length))});
            rest = rest.subspan(length);
        }
        archive.addRecord(pack::ArchiveBuilder::languageBankId(0),
                          makePlainRecord(pack::makeAggregate(members)));
    }
};

/// The input is the glyph table that every screen is laid out by.
class MetricsTarget : public ChangedArchiveTarget {
public:
    Seeds makeSeeds() override {
        const auto makeTable = [](int size) {
            return pack::encodeGlyphTable(
                {size, size, size, {{u'e', 0, 0, 8, 12, 0, 0, size}}, {{u' ', size}}});
        };
        return {makeTable(8), makeTable(1)};
    }

private:
    void change(pack::ArchiveBuilder& archive, ByteSpan input) const override {
        archive.addRecord(DATA_FONT_0_GLYPHS, makePlainRecord(input));
    }
};

/// An opponent's animation machine, which is told of every event in every state.
class MachineTarget : public FuzzTarget {
public:
    MachineTarget() { m_table.start({}); }

    Seeds makeSeeds() override { return m_real.getPayloads(DATA_ANIMATION_MACHINE_0, 1); }

    bool run(ByteSpan input) override {
        constexpr int kStepMs = 700;
        CFlow& flow = m_table.getApp().getFlow();
        m_table.getApp().getRandGen().seed(1);
        if (!flow.parse(input))
            return false;
        flow.reset();
        for (int state = 0; state < flow.getStateCount(); ++state) {
            for (int event = 0; event <= toInt(OpponentEvent::None); ++event) {
                flow.setState(state);
                flow.postEvent(static_cast<OpponentEvent>(event));
                flow.update(kStepMs);
                flow.update(kStepMs);
            }
            flow.draw();
        }
        return true;
    }

private:
    const RealArchive& m_real = RealArchive::get();
    LoneTable m_table;
};

} // namespace

std::vector<NamedTarget> getGameTargets() {
    return {{"machine", createTarget<MachineTarget>},    {"preferences", createTarget<PreferencesTarget>},
            {"savegame", createTarget<SavedGameTarget>}, {"sizes", createTarget<ImageSizesTarget>},
            {"wording", createTarget<WordingTarget>},    {"metrics", createTarget<MetricsTarget>}};
}
