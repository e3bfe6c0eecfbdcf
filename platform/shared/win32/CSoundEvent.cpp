/*
 * Opens a stream whose callback marks the sound finished, then writes the samples to it.
 */
#include "CSoundEvent.h"

bool CSoundEvent::start(std::span<const uint8_t> pcm, host::StreamVolume volume) {
    m_stream = host::openSoundStream([this] { waveOutDoneCallback(); });
    if (!m_stream)
        return false;
    // Set before the write, so that no sample plays at another volume.
    m_stream->setVolume(volume);
    m_stream->write(pcm);
    return true;
}
