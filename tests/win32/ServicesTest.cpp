/*
 * Tests the file, drawing and media services through the instances that getInstance() gives out,
 * on a simulated handset. A test that needs the handset builds a TestPlatform first, alone or as a
 * base of its fixture, sets up storage, display, speaker or vibrator, calls the service and then
 * looks at what reached the device. The tests move simulated time themselves, so durations can be
 * checked to the frame. Where a call has to end the program, a death test looks for the class name
 * in its message.
 */
#include "CFile_Win32.h"
#include "ICFileMgr.h"
#include "ICGraphics2d.h"
#include "ICMediaPlayer.h"
#include "Screenshot.h"
#include "TemporaryDirectory.h"
#include "TestPlatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {

using Bytes = std::vector<uint8_t>;
using testing::ElementsAre;

static_assert(ICCore::kClassId == 0x02D75845 && ICFile::kClassId == 0x02D70FA5);
static_assert(ICFileMgr::kClassId == 0x70FA1BDF && ICMediaPlayer::kClassId == 0xF4F71410);
static_assert(ICGraphics2d::kClassId == 0x66E79740 && ICRenderSurface::kClassId == 0xC9403F77);

/// The same tests run on files in memory and, with a true parameter, on the disk.
class Files : public testing::TestWithParam<bool>, public TestPlatform {
protected:
    // The body runs once the base's handset and `directory` exist and before the test opens a
    // file, so all files of one test land in the same place.
    Files() {
        if (GetParam())
            handset.storage.useDirectory(directory.getPath());
    }

    // ASSERT_TRUE leaves only this helper when the file does not open; the calling test goes on.
    void write(std::u16string_view path, FileMode mode, const Bytes& bytes) {
        std::unique_ptr<ICFile> file = files.open(path, mode);
        ASSERT_TRUE(file && file->isOpen());
        EXPECT_EQ(file->write(bytes), std::ssize(bytes));
        EXPECT_TRUE(file->flush());
        files.close(std::move(file));
    }

    // The path must name an existing file. The buffer is one byte longer than getSize() says, so a
    // read that delivers too much shows in the result.
    Bytes read(std::u16string_view path) {
        Bytes bytes(files.getSize(path) + 1);
        bytes.resize(files.open(path, FILE_MODE_READ)->read(bytes));
        return bytes;
    }

    TemporaryDirectory directory;
    ICFileMgr& files = *ICFileMgr::getInstance();
};

INSTANTIATE_TEST_SUITE_P(InMemoryAndOnDisk, Files, testing::Bool());

TEST_P(Files, OpenAsTheModeSays) {
    EXPECT_FALSE(files.open(u"/game/a", FILE_MODE_READ) || files.open(u"", FILE_MODE_WRITE));
    EXPECT_FALSE(files.exists(u"/game/a"));
    EXPECT_EQ(files.getSize(u"/game/a"), 0);

    // WRITE_EXISTING creates a missing file and otherwise overwrites from the start without
    // cutting: {9} over {1, 2, 3} leaves {9, 2, 3}. WRITE empties the file first, so only {7}
    // remains.
    write(u"/game/a", FILE_MODE_WRITE_EXISTING, {1, 2, 3});
    write(u"/game/a", FILE_MODE_WRITE_EXISTING, {9});
    EXPECT_THAT(read(u"/game/a"), ElementsAre(9, 2, 3));
    write(u"/game/a", FILE_MODE_WRITE, {7});
    EXPECT_THAT(read(u"/game/a"), ElementsAre(7));
    EXPECT_EQ(std::filesystem::exists(directory / "a"), GetParam());
}

TEST_P(Files, SeekFromEachOrigin) {
    write(u"/game/a", FILE_MODE_WRITE, Bytes(10));
    const std::unique_ptr<ICFile> file = files.open(u"/game/a", FILE_MODE_READ);
    EXPECT_TRUE(file->seek(4, SeekOrigin::Start) && file->seek(-1, SeekOrigin::Current));
    EXPECT_EQ(file->tell(), 3);
    EXPECT_TRUE(file->seek(-2, SeekOrigin::End));
    // The position is 10 - 2 = 8 here, so -9 would lead to -1. Such a seek is refused and leaves
    // the position at 8.
    EXPECT_FALSE(file->seek(-9, SeekOrigin::Current));
    EXPECT_EQ(file->tell(), 8);
}

TEST_P(Files, OnlyReplaceTakesAnExistingTarget) {
    write(u"/game/a", FILE_MODE_WRITE, {1});
    write(u"/game/b", FILE_MODE_WRITE, {2});
    // Both renames must fail, as one target exists and the other is empty. replace() then puts the
    // 1 of a into b, and the last rename carries it on to c.
    EXPECT_FALSE(files.rename(u"/game/a", u"/game/b") || files.rename(u"/game/a", u""));
    EXPECT_THAT(read(u"/game/b"), ElementsAre(2));
    EXPECT_TRUE(files.replace(u"/game/a", u"/game/b") && files.rename(u"/game/b", u"/game/c"));
    EXPECT_THAT(read(u"/game/c"), ElementsAre(1));
    EXPECT_TRUE(files.deleteFile(u"/game/c"));
    EXPECT_FALSE(files.deleteFile(u"/game/c") || files.exists(u"/game/a") || files.exists(u"/game/b"));
}

TEST(FileManager, LivesInTheProgramsDirectoryAndMakesNoOthers) {
    TestPlatform platform;
    platform.handset.storage.programPath = u"/home/zo\u00EB/bin/kelm2";
    ICFileMgr& files = *ICFileMgr::getInstance();
    EXPECT_EQ(files.getAppDirectory(), u"/home/zo\u00EB/bin");
    EXPECT_EQ(files.getSaveDirectory(), files.getAppDirectory());
    EXPECT_EQ(files.getPathSeparator(), u"/");
    EXPECT_EQ(files.getFreeSpace(), INT32_MAX);
    // Each call must end the process with a message that names the class. EXPECT_DEATH runs it in
    // a child process, so the loop goes on.
    for (const auto operation :
         {&ICFileMgr::createDirectory, &ICFileMgr::deleteDirectory, &ICFileMgr::isDirectory})
        EXPECT_DEATH((files.*operation)(u"saves"), "CFileMgr_Win32");
}

TEST(FileManager, AClosedFileFailsEverything) {
    CFile_Win32 file;
    Bytes bytes(1);
    EXPECT_FALSE(file.isOpen() || file.seek(0, SeekOrigin::Start) || file.flush());
    // Joined by a bitwise or, the results give 0 only if each of them is 0.
    EXPECT_EQ(file.read(bytes) | file.write(bytes) | file.tell(), 0);
}

TEST(ScriptedStorage, APowerCutLosesWhatWasNotFlushed) {
    TestPlatform platform;
    host::scripted::Storage& storage = platform.handset.storage;
    const std::unique_ptr<ICFile> file = ICFileMgr::getInstance()->open(u"/game/a", FILE_MODE_WRITE);
    file->write(Bytes{1});
    file->flush();
    // The interruption comes in the middle of the next write: of {2, 3} only the 2 is stored, and
    // the flush fails. Cycling the power then takes the storage back to the flushed {1}.
    storage.interruptAtStep(0);
    EXPECT_EQ(file->write(Bytes{2, 3}), 1);
    EXPECT_FALSE(file->flush());
    EXPECT_EQ(storage.get("a"), (Bytes{1, 2}));
    storage.cyclePower();
    EXPECT_EQ(storage.get("a"), (Bytes{1}));
}

TEST(Display, FillsInTheScreensFormat) {
    constexpr host::PixelLayout k555 = {16, 0x7C00, 0x03E0, 0x001F};
    // Colour parts go up to 1024, alpha first. On 565 a green of 512 becomes 512 / 16 = 32, or
    // 0x0400, and a blue of 1023 becomes 31, which together make 0x041F. On 888 the parts 4, 8 and
    // 12 become 1, 2 and 3. With an unknown format the buffer stays zero.
    const struct {
        host::PixelLayout layout;
        CColor color;
        PixelFormat format;
        uint32_t pixel;
    } cases[] = {
        {host::kLayout565, {1024, 1024, 0, 0}, PIXELFORMAT_RGB565, 0xF800},
        {host::kLayout565, {1020, 0, 512, 1023}, PIXELFORMAT_RGB565, 0x041F},
        {host::kLayout888, {1023, 1023, 1023, 1023}, PIXELFORMAT_XRGB8888, 0xFFFFFFFF},
        {host::kLayout888, {1024, 4, 8, 12}, PIXELFORMAT_XRGB8888, 0xFF010203},
        {k555, {1024, 1024, 0, 0}, PIXELFORMAT_UNKNOWN, 0},
    };
    for (const auto& c : cases) {
        const TestPlatform platform({{240, 320}, c.layout});
        ICGraphics2d& graphics = *ICGraphics2d::getInstance();
        EXPECT_EQ(graphics.getRenderSurface()->getPixelFormat(), c.format);
        graphics.setColor(c.color);
        graphics.fillRect({3, 2, 1, 1});

        const LockedPixels pixels = platform.lockBackBuffer();
        const int size = c.layout.getBytesPerPixel();
        // The whole buffer is compared, so a stray pixel fails the test too. The filled one is in
        // row 2, column 3.
        Bytes expected(240 * 320 * size);
        std::memcpy(&expected[2 * pixels.pitch + 3 * size], &c.pixel, size);
        EXPECT_TRUE(Bytes(pixels.bits.begin(), pixels.bits.end()) == expected) << c.pixel;
    }
}

TEST(Display, AFillStaysOnTheSurfaceAndLastsFromFrameToFrame) {
    TestPlatform platform({{4, 3}, host::kLayout888});
    ICGraphics2d& graphics = *ICGraphics2d::getInstance();
    graphics.setColorArgb(1024, 0, 0, 1024);
    // The first rectangle covers columns and rows -5 to 0, so only pixel (0, 0) is on the surface;
    // of the second only (3, 2) is. The third lies below it and the last has a negative size. This
    // marks 0 and 2 * 4 + 3 = 11 in `shown`.
    for (const CRect rect :
         {CRect(-5, -5, 6, 6), CRect(3, 2, 99, 99), CRect(0, 900, 2, 2), CRect(2, 1, -2, -1)})
        graphics.fillRect(rect);
    platform.driver.runFor(90);

    std::string shown;
    for (int i = 0; i < 12; ++i)
        shown += platform.handset.display.lastFrame.getPixel(i % 4, i / 4) == 0x0000FF ? '#' : '.';
    EXPECT_EQ(shown, "#..........#");
    EXPECT_TRUE(writePng(platform.capture(), TemporaryDirectory() / "screen.png", 2));

    // An alpha of 1020 is still drawn in the test above, but 1019 ends the program.
    graphics.setColorArgb(1019, 0, 0, 0);
    EXPECT_DEATH(graphics.fillRect({0, 0, 1, 1}), "CGraphics2d_WinMobile_Lite");
}

TEST(Display, WithoutAScreenNothingIsDrawn) {
    TestPlatform platform;
    ICGraphics2d& graphics = *ICGraphics2d::getInstance();
    ICRenderSurface& surface = *graphics.getRenderSurface();
    surface.release();
    EXPECT_EQ(graphics.getRenderSurface(), nullptr);

    surface.makeCurrent();
    // The sizes start at 1 to show that a failed getSize() sets both to 0.
    int32_t width = 1;
    int32_t height = 1;
    LockedPixels pixels;
    EXPECT_TRUE(surface.isValid());
    EXPECT_FALSE(surface.getSize(width, height));
    EXPECT_EQ(width | height, 0);
    EXPECT_NE(surface.lock(pixels), RESULT_OK);

    const int frameCount = platform.handset.display.frameCount;
    graphics.beginDraw();
    graphics.fillRect({0, 0, 9, 9});
    graphics.endDraw();
    graphics.flush();
    graphics.present();
    EXPECT_EQ(platform.handset.display.frameCount, frameCount);

    platform.handset.display.failsToOpen = true;
    EXPECT_FALSE(graphics.init());
    EXPECT_EQ(graphics.getRenderSurface(), nullptr);

    platform.handset.display.failsToOpen = false;
    graphics.setColorArgb(1, 2, 3, 4);
    // reset() brings the surface back after the failed init() and returns the colour to opaque
    // black.
    graphics.reset();
    EXPECT_TRUE(graphics.getRenderSurface()->getSize(width, height));
    EXPECT_EQ(graphics.getColor(), (CColor{1024, 0, 0, 0}));
}

class Media : public testing::Test, public TestPlatform {
protected:
    // A millisecond of sound takes 16 bytes, so playFor(50) plays 800 bytes.
    MediaId playFor(size_t milliseconds) { return player.play(Bytes(milliseconds * 16), 0); }

    ICMediaPlayer& player = *ICMediaPlayer::getInstance();
    const std::vector<host::scripted::Sound>& sounds = handset.speaker.getSounds();
};

TEST_F(Media, SoundsPlayTogetherUntilTheyEndOrAreStopped) {
    EXPECT_EQ(playFor(50), 1);
    EXPECT_EQ(playFor(500), 2);
    EXPECT_EQ(playFor(500), 3);
    // passTime() moves the handset but not the player: the sound has ended, yet its stream stays
    // open until update(). stopSound() closes a stream at once.
    handset.passTime(50);
    EXPECT_FALSE(player.isPlaying(1) || sounds[0].closed);
    player.update(50);
    player.stopSound(2);
    EXPECT_TRUE(sounds[0].closed && sounds[1].closed && sounds[2].isAudible());
    EXPECT_TRUE(player.isPlaying(3) && player.isPlaying(ICMediaPlayer::kAny));

    player.setSoundOn(false);
    EXPECT_FALSE(player.isSoundOn() || player.isPlaying(ICMediaPlayer::kAny));
    EXPECT_EQ(playFor(50), ICMediaPlayer::kNone);
    player.setSoundOn(true);
    EXPECT_EQ(playFor(0), ICMediaPlayer::kNone);
    handset.speaker.isPresent = false;
    EXPECT_EQ(playFor(50), ICMediaPlayer::kNone);
    EXPECT_FALSE(player.isPlaying(ICMediaPlayer::kAny));
}

TEST_F(Media, TheVolumeReachesPlayingAndNewSounds) {
    playFor(50);
    // The volume is held within 0 to 10, and the level is stored * 65535 / 10, rounded down: 5
    // gives 32767.
    const std::tuple<int, int, uint16_t> cases[] = {{0, 0, 0},       {1, 1, 6553},    {5, 5, 32767},
                                                    {10, 10, 65535}, {15, 10, 65535}, {-1, 0, 0}};
    for (const auto& [asked, stored, level] : cases) {
        player.setVolume(asked);
        playFor(50);
        EXPECT_EQ(player.getVolume(), stored);
        // The front sound began before the loop and shows that a change reaches what already
        // plays; the back one has just started.
        EXPECT_EQ(sounds.front().volume, (host::StreamVolume{level, level}));
        EXPECT_EQ(sounds.back().volume, sounds.front().volume);
    }
}

TEST_F(Media, APauseHoldsTheSoundsAndEndsTheVibration) {
    const MediaId sound = playFor(50);
    player.vibrate(500, 0);
    player.pauseAll();
    // The pause outlasts the 50 ms sound, which must still have its time left afterwards. The
    // vibration would have 200 ms left but is not taken up again.
    driver.runFor(300);
    player.resumeAll();
    EXPECT_TRUE(player.isPlaying(sound));
    EXPECT_FALSE(handset.vibrator.isOn());
    driver.runFor(60);
    EXPECT_FALSE(player.isPlaying(sound));
}

TEST_F(Media, AVibrationYieldsOnlyToOneAtLeastAsImportant) {
    const MediaId first = player.vibrate(500, 3);
    // A smaller number is more important: 5 is refused while 3 runs, and an equal 3 takes over.
    // The refused request uses up no id.
    EXPECT_EQ(player.vibrate(900, 5), ICMediaPlayer::kNone);
    const MediaId second = player.vibrate(100, 3);
    EXPECT_EQ(second, first + 1);
    player.stopVibration(first);

    // After 16 frames, at 480 ms, the vibration is still on, and after the 17th, at 510 ms, it is
    // over, although the second request was for 100 ms. The handset records one vibration for
    // both.
    for (int frame = 1; frame <= 17; ++frame) {
        EXPECT_TRUE(player.isVibrating(second) && handset.vibrator.isOn());
        driver.runFrame(30);
    }
    EXPECT_FALSE(player.isVibrating(ICMediaPlayer::kAny) || handset.vibrator.isOn());
    EXPECT_EQ(handset.vibrator.vibrations.size(), 1U);
}

TEST_F(Media, NothingVibratesWhenSwitchedOffAbsentOrShutDown) {
    EXPECT_EQ(player.vibrate(0, 0), ICMediaPlayer::kNone);
    player.vibrate(500, 0);
    player.setVibrationOn(false);
    EXPECT_FALSE(player.isVibrationOn() || handset.vibrator.isOn());
    EXPECT_EQ(player.vibrate(500, 0), ICMediaPlayer::kNone);

    player.setVibrationOn(true);
    handset.vibrator.isPresent = false;
    EXPECT_EQ(player.vibrate(500, 0), ICMediaPlayer::kNone);

    handset.vibrator.isPresent = true;
    EXPECT_NE(player.vibrate(500, 0), ICMediaPlayer::kNone);
    // The sound is long enough that only close() can have silenced it.
    playFor(500);
    driver.close();
    EXPECT_FALSE(handset.vibrator.isOn() || sounds.back().isAudible());
}

} // namespace
