#include "OggDecoder.h"

#include "Debug.h"
#include "OggCodebooks.h"
#include "OggMemorySource.h"

#include <tremor/ivorbisfile.h>

#include <array>
#include <cstring>

namespace {

constexpr int kEveryLogicalStream = -1;
constexpr int64_t kBytesPerSample = 2;
constexpr size_t kPieceSize = 512;

/// A packet takes a byte at least and yields half of the longest block at most. A stream that claims more
/// is lying, and gets no memory for it.
constexpr int64_t kMaxSamplesPerByte = 4096;

/// True when the stream holds exactly as much as `pcm`.
bool readExactly(OggVorbis_File& decoder, std::span<uint8_t> pcm) {
    alignas(int16_t) std::array<char, kPieceSize> piece{};
    for (;;) {
        const long size = ov_read(&decoder, piece.data(), kPieceSize, nullptr);
        if (size <= 0)
            return pcm.empty();
        if (size > std::ssize(pcm))
            return false;
        std::memcpy(pcm.data(), piece.data(), size);
        pcm = pcm.subspan(size);
    }
}

} // namespace

bool decodeOggToPcm(std::span<const uint8_t> ogg, ByteArray& pcm) {
    OggMemorySource source{ogg};
    OggVorbis_File decoder{};
    const ov_callbacks callbacks = {oggMemoryRead, oggMemorySeek, oggMemoryClose, oggMemoryTell};
    if (!hasModestCodebooks(ogg) || ov_open_callbacks(&source, &decoder, nullptr, 0, callbacks) != 0) {
        debugReportFailure();
        return false;
    }

    const int64_t sampleCount = ov_pcm_total(&decoder, kEveryLogicalStream);
    ByteArray decoded;
    const bool succeeded = sampleCount >= 0 && sampleCount <= std::ssize(ogg) * kMaxSamplesPerByte &&
                           decoded.allocate(sampleCount * kBytesPerSample) && readExactly(decoder, decoded);
    ov_clear(&decoder);
    if (succeeded)
        pcm = std::move(decoded);
    return succeeded;
}
