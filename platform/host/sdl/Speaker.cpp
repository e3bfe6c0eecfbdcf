#include "Speaker.h"

#include "Descriptor.h"

#include <fcntl.h>

#include <optional>

namespace host::sdl {
namespace {

/// 32 ms, about one frame.
constexpr Uint16 kBufferSamples = 256;
constexpr Uint8 kChannels = 2;

static_assert(sizeof(Mixer::StereoSample) == kChannels * kBytesPerSample);

/// Discards standard error for as long as it lives.
class MutedStandardError {
public:
    MutedStandardError() : m_saved(::dup(STDERR_FILENO)) {
        const posix::Descriptor nowhere(::open("/dev/null", O_WRONLY | O_CLOEXEC));
        if (m_saved && nowhere)
            ::dup2(nowhere.get(), STDERR_FILENO);
    }
    ~MutedStandardError() {
        if (m_saved)
            ::dup2(m_saved.get(), STDERR_FILENO);
    }

private:
    posix::Descriptor m_saved;
};

void fillBuffer(void* mixer, Uint8* buffer, int size) {
    static_cast<Mixer*>(mixer)->mix(
        {reinterpret_cast<Mixer::StereoSample*>(buffer), size / sizeof(Mixer::StereoSample)});
}

} // namespace

Speaker::Speaker(bool quiet) {
    std::optional<MutedStandardError> muted;
    if (quiet)
        muted.emplace();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    SDL_AudioSpec format{};
    format.freq = kSampleRate;
    format.format = AUDIO_S16SYS;
    format.channels = kChannels;
    format.samples = kBufferSamples;
    format.callback = fillBuffer;
    format.userdata = &m_mixer;
    m_device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    if (m_device != 0)
        SDL_PauseAudioDevice(m_device, SDL_FALSE);
}

Speaker::~Speaker() {
    if (m_device != 0)
        SDL_CloseAudioDevice(m_device);
}

std::unique_ptr<SoundStream> Speaker::openStream(std::function<void()> onDone) {
    return m_device != 0 ? m_mixer.openStream(std::move(onDone)) : nullptr;
}

} // namespace host::sdl
