// Writes a debug line for each event, and paints the screen green with one white pixel in its last corner.
// Select turns the green to red, and S plays the file "sound.ogg" that lies beside the program.

#include "CBinRes.h"
#include "Debug.h"
#include "FileUtil.h"
#include "ICGraphics2d.h"
#include "ICMediaPlayer.h"
#include "OggDecoder.h"
#include "TestApp.h"
#include "WinMain.h"

namespace {

constexpr int32_t kFull = CColor::kFull;

// Asked anew on each call, since the surface changes its size when the window is turned.
host::Size getSurfaceSize() {
    host::Size size;
    ICGraphics2d::getInstance()->getRenderSurface()->getSize(size.width, size.height);
    return size;
}

// The second parameter is unpacked as a position before the event is known; only the stylus cases
// use the result. The wording of each line matters, because the window tests compare the output
// letter by letter.
void report(EventId id, uint16_t p1, intptr_t p2) {
    const PointerPosition at = PointerPosition::unpack(p2);
    switch (id) {
    case EVENT_KEY_DOWN:
        return debugPrint("key down %d", p1);
    case EVENT_KEY_UP:
        return debugPrint("key up %d", p1);
    case EVENT_POINTER_DOWN:
        return debugPrint("stylus down %d,%d", at.x, at.y);
    case EVENT_POINTER_MOVE:
        return debugPrint("stylus move %d,%d", at.x, at.y);
    case EVENT_POINTER_UP:
        return debugPrint("stylus up %d,%d", at.x, at.y);
    case EVENT_SCREEN_RESIZED:
        return debugPrint("screen %dx%d", getSurfaceSize().width, getSurfaceSize().height);
    case EVENT_SUSPEND:
        return debugPrint("suspend");
    case EVENT_RESUME:
        return debugPrint("resume");
    case EVENT_QUIT:
        return debugPrint("quit");
    default:
        return;
    }
}

class Probe : public TestApp {
public:
    Probe() {
        onEvent = [this](EventId id, uint16_t p1, intptr_t p2) {
            report(id, p1, p2);
            if (id == EVENT_KEY_DOWN && p1 == KEY_SELECT)
                m_color = {kFull, kFull, 0, 0};
            // The sound starts on release, after the report above, so a failed start prints
            // "silent" behind both key lines.
            if (id == EVENT_KEY_UP && p1 == 'S')
                playSound();
        };
        onUpdate = [this](int32_t) { watchSound(); };
        onDraw = [this] { draw(); };
    }

private:
    // Reads, decodes and starts the sound in one go. The returned id is kept for watchSound to
    // poll; when the player returns none, nothing is left to watch and "silent" is printed at
    // once.
    void playSound() {
        CBinRes file;
        ByteArray pcm;
        debugAssert(file.loadFile(makeAppPath(u"sound.ogg")) && decodeOggToPcm(file.getPayload(), pcm));
        ICMediaPlayer& player = *ICMediaPlayer::getInstance();
        player.vibrate(100, 0);
        m_sound = player.play(pcm, 0);
        if (m_sound == ICMediaPlayer::kNone)
            debugPrint("silent");
    }

    // Runs on each update. Forgetting the id once the sound has ended makes "played" appear a
    // single time per sound.
    void watchSound() {
        if (m_sound == ICMediaPlayer::kNone || ICMediaPlayer::getInstance()->isPlaying(m_sound))
            return;
        debugPrint("played");
        m_sound = ICMediaPlayer::kNone;
    }

    // The white pixel is painted last, over the fill. Being in the far corner, it shows whether
    // the whole surface reaches the window: on a 240x320 surface it lies at 239,319.
    void draw() const {
        ICGraphics2d& graphics = *ICGraphics2d::getInstance();
        const host::Size size = getSurfaceSize();
        graphics.setColor(m_color);
        graphics.fillRect({0, 0, size.width, size.height});
        graphics.setColorArgb(kFull, kFull, kFull, kFull);
        graphics.fillRect({size.width - 1, size.height - 1, 1, 1});
    }

    // The channels are alpha, red, green and blue, so this is opaque green; moving the full value
    // from the third place to the second gives the red of Select.
    CColor m_color = {kFull, 0, kFull, 0};
    MediaId m_sound = ICMediaPlayer::kNone;
};

} // namespace

int main(int argc, char** argv) {
    return WinMain({argv, static_cast<size_t>(argc)}, [] { return std::make_unique<Probe>(); });
}
