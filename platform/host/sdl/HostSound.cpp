/*
 * Opens the speaker and the vibrator on first use and keeps them in the shared Desktop, where
 * later calls find the same device again.
 */
#include "HostSound.h"

#include "Desktop.h"

namespace host {

using sdl::Desktop;

std::unique_ptr<SoundStream> openSoundStream(std::function<void()> onDone) {
    Desktop& desktop = Desktop::get();
    sdl::Speaker& speaker =
        desktop.speaker ? *desktop.speaker : desktop.speaker.emplace(!desktop.options.debug);
    return speaker.openStream(std::move(onDone));
}

bool startVibrator() {
    std::optional<sdl::Vibrator>& vibrator = Desktop::get().vibrator;
    return (vibrator ? *vibrator : vibrator.emplace()).start();
}

// Does not open the device: with no earlier start there is nothing to stop.
void stopVibrator() {
    if (std::optional<sdl::Vibrator>& vibrator = Desktop::get().vibrator)
        vibrator->stop();
}

} // namespace host
