/*
 * Encodes float samples into an Ogg Vorbis file held in memory. Samples go to libvorbis in chunks,
 * the packets it yields are queued in a libogg stream, and the pages are copied out at the end.
 * The headers must go in first and the end of the stream must be signalled last, which the stream
 * class ensures through its constructor and finish().
 */
#include "OggEncoder.h"

#include <algorithm>

#include <vorbis/vorbisenc.h>

namespace pack {
namespace {

constexpr float kQuality = 0.9F;
constexpr size_t kFramesPerWrite = 1024;
/// Usually a random number; fixed here so that the bytes repeat.
constexpr int kStreamSerial = 1;

/// One logical stream, from its headers to its last page.
class VorbisStream {
public:
    // libvorbis keeps the pointer to `info`, so `info` must outlive this object.
    explicit VorbisStream(vorbis_info& info) : m_channels(info.channels) {
        vorbis_analysis_init(&m_dsp, &info);
        vorbis_block_init(&m_dsp, &m_block);
        ogg_stream_init(&m_ogg, kStreamSerial);
        writeHeaders();
    }

    // Tears down in reverse order of setup, as the block refers to the analysis state.
    ~VorbisStream() {
        ogg_stream_clear(&m_ogg);
        vorbis_block_clear(&m_block);
        vorbis_dsp_clear(&m_dsp);
    }

    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    // Splits interleaved samples into one plane for each channel. It needs at least one whole
    // frame, since a count of zero tells libvorbis that the stream has ended.
    void write(std::span<const float> samples) {
        const int frames = static_cast<int>(samples.size()) / m_channels;
        float** planes = vorbis_analysis_buffer(&m_dsp, frames);
        for (int i = 0; i < frames * m_channels; ++i)
            planes[i % m_channels][i / m_channels] = samples[i];
        vorbis_analysis_wrote(&m_dsp, frames);
        encodeBlocks();
    }

    Bytes finish() {
        // Zero frames mark the end, which makes libvorbis release the blocks it still holds back.
        vorbis_analysis_wrote(&m_dsp, 0);
        encodeBlocks();
        flushPages();
        return m_file.take();
    }

private:
    void writeHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&m_dsp, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers)
            ogg_stream_packetin(&m_ogg, &header);
        vorbis_comment_clear(&comment);
        // Vorbis requires the audio to begin on a fresh page, so the headers are flushed before
        // any audio packet is queued.
        flushPages();
    }

    void encodeBlocks() {
        while (vorbis_analysis_blockout(&m_dsp, &m_block) == 1) {
            vorbis_analysis(&m_block, nullptr);
            vorbis_bitrate_addblock(&m_block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&m_dsp, &packet) == 1)
                ogg_stream_packetin(&m_ogg, &packet);
        }
    }

    void flushPages() {
        ogg_page page;
        // A page points into the stream's own buffers, so it is copied before the next call.
        while (ogg_stream_flush(&m_ogg, &page) != 0)
            m_file.bytes(ByteSpan(page.header, page.header_len)).bytes(ByteSpan(page.body, page.body_len));
    }

    int m_channels;
    vorbis_dsp_state m_dsp{};
    vorbis_block m_block{};
    ogg_stream_state m_ogg{};
    ByteWriter m_file;
};

} // namespace

Bytes encodeOggVorbis(std::span<const float> samples, int channels) {
    Bytes file;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, kSampleRate, kQuality) == 0) {
        VorbisStream stream(info);
        const size_t step = kFramesPerWrite * channels;
        // 2500 mono samples go in as 1024, 1024 and 452.
        for (size_t done = 0; done < samples.size(); done += step)
            stream.write(samples.subspan(done, std::min(step, samples.size() - done)));
        file = stream.finish();
    }
    vorbis_info_clear(&info);
    return file;
}

} // namespace pack
