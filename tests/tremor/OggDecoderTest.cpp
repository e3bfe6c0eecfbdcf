/*
 * Checks Ogg Vorbis decoding by encoding a tone in memory and comparing the decoded samples with
 * it, then by feeding the decoder streams that it has to refuse. Two further tests look at the
 * parts beneath it: the limit on codebook sizes, with a setup header packed bit by bit, and the
 * reading and seeking in a block of memory.
 */
#include "OggDecoder.h"

#include "OggCodebooks.h"
#include "OggEncoder.h"
#include "OggMemorySource.h"
#include "ScriptedDebug.h"

#include <gtest/gtest.h>
#include <ogg/ogg.h>

#include <cmath>
#include <cstdio>

namespace {

// A sine between -0.5 and 0.5 with a period of about 18 samples.
std::vector<float> makeTone(size_t sampleCount) {
    std::vector<float> samples(sampleCount);
    for (size_t i = 0; i < sampleCount; ++i)
        samples[i] = std::sin(static_cast<float>(i) * 0.35F) / 2;
    return samples;
}

TEST(OggDecoder, GivesBackWhatWasEncoded) {
    for (const size_t sampleCount : {300, 4001, 40000}) {
        const std::vector<float> tone = makeTone(sampleCount);
        ByteArray pcm;
        ASSERT_TRUE(decodeOggToPcm(pack::encodeOggVorbis(tone), pcm));
        // Two bytes per sample and no padding: 4001 samples give exactly 8002 bytes.
        ASSERT_EQ(pcm.size(), sampleCount * 2);

        // The codec is lossy, so the mean error is limited instead of asking for equal samples.
        // The low byte comes first: 0x00 and 0xC0 make 0xC000, which is -16384 as int16_t, or
        // -0.5.
        double squaredError = 0;
        for (size_t i = 0; i < sampleCount; ++i)
            squaredError +=
                std::pow(static_cast<int16_t>(pcm[2 * i] | pcm[2 * i + 1] << 8) / 32768.0 - tone[i], 2);
        EXPECT_LT(std::sqrt(squaredError / static_cast<double>(sampleCount)), 0.03) << sampleCount;
    }
}

TEST(OggDecoder, RefusesAnythingButAWholeMonoStream) {
    const pack::Bytes whole = pack::encodeOggVorbis(makeTone(400000));
    pack::Bytes damaged = whole;
    // One changed byte breaks the checksum of its Ogg page, so that whole page is lost from the
    // middle of the stream.
    damaged[damaged.size() / 2] ^= 0xFF;

    const struct {
        const char* name;
        pack::Bytes bytes;
        size_t assertionLines;
    } cases[] = {
        {"empty", {}, 1},
        {"not Ogg", pack::Bytes(500, 'x'), 1},
        {"cut in its headers", {whole.begin(), whole.begin() + 200}, 1},
        {"a page lost", damaged, 0},
        {"stereo", pack::encodeOggVorbis(makeTone(8000), 2), 0},
    };
    for (const auto& c : cases) {
        const host::scripted::DebugCapture debug;
        ByteArray pcm;
        EXPECT_FALSE(decodeOggToPcm(c.bytes, pcm)) << c.name;
        // No samples may be left over, even when the fault lies well inside the stream.
        EXPECT_TRUE(pcm.empty()) << c.name;
        EXPECT_EQ(debug.assertions.size(), c.assertionLines) << c.name;
    }
}

/// One page with a setup header of two codebooks: a small one with a lattice, then one of so many entries.
pack::Bytes makeSetupPage(unsigned long entries) {
    constexpr unsigned long kSync = 0x564342;
    // Each pair is a value and its width in bits, written lowest bit first. Counts are stored less
    // one: the 1 after "vorbis" means two codebooks. {1, 6} is a used entry's flag with its
    // five-bit length, {0, 1} an unused entry.
    const std::vector<std::vector<std::pair<unsigned long, int>>> fields = {
        {{5, 8}, {'v', 8}, {'o', 8}, {'r', 8}, {'b', 8}, {'i', 8}, {'s', 8}, {1, 8}},
        {{kSync, 24}, {2, 16}, {4, 24}, {0, 1}, {1, 1}, {1, 6}, {0, 1}, {1, 6}, {0, 1}}, // sparse lengths
        {{1, 4}, {0, 32}, {0, 32}, {2, 4}, {0, 1}, {7, 3}, {7, 3}},                      // a side of two
        {{kSync, 24}, {1, 16}, {entries, 24}},
    };
    oggpack_buffer bits{};
    oggpack_writeinit(&bits);
    for (const auto& group : fields) {
        for (const auto& [value, width] : group)
            oggpack_write(&bits, value, width);
    }
    ogg_packet packet{};
    packet.packet = oggpack_get_buffer(&bits);
    packet.bytes = oggpack_bytes(&bits);

    ogg_stream_state stream{};
    ogg_page page{};
    ogg_stream_init(&stream, 1);
    ogg_stream_packetin(&stream, &packet);
    // Flushing forces out a page that is too small to be sent otherwise.
    ogg_stream_flush(&stream, &page);
    // The page points into the stream's memory, so it is copied before the stream is cleared.
    pack::Bytes bytes(page.header, page.header + page.header_len);
    bytes.insert(bytes.end(), page.body, page.body + page.body_len);
    ogg_stream_clear(&stream);
    oggpack_writeclear(&bits);
    return bytes;
}

TEST(OggCodebooks, AFewBytesMayNotAskForMillionsOfEntries) {
    // 2097144 entries leave 8 of 2097152 for the first codebook, with its four entries of two
    // dimensions.
    constexpr unsigned long kRoom = (1 << 21) - 8;
    EXPECT_TRUE(hasModestCodebooks(makeSetupPage(kRoom)));
    EXPECT_FALSE(hasModestCodebooks(makeSetupPage(kRoom + 1)));
}

TEST(OggMemorySource, ReadsNothingOutsideItsData) {
    const uint8_t data[] = {1, 2, 3, 4, 5};
    OggMemorySource source{data};
    uint8_t out[8]{};
    // The offset counts back from the end: 5 - 2 = 3, so the bytes 4 and 5 are read. The returned
    // 2 counts bytes.
    oggMemorySeek(&source, 2, SEEK_END);
    EXPECT_EQ(oggMemoryRead(out, 2, 4, &source), 2U);
    EXPECT_EQ(out[0], 4);
    EXPECT_EQ(oggMemoryTell(&source), 5);
    // At the end, past it and before the start. Moving a bad position to the start would let the
    // last read return a byte.
    for (const int offset : {0, 9, -99}) {
        oggMemorySeek(&source, offset, SEEK_CUR);
        EXPECT_EQ(oggMemoryRead(out, 1, 1, &source), 0U);
    }
}

} // namespace
