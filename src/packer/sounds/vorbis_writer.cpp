/*
 * Compresses a sound held in memory to Ogg Vorbis and returns the finished file as a string.
 * `EncodeVorbis` hands the samples to an `Encoder` in slices; they pass through Vorbis as blocks
 * and packets, then through Ogg as pages, whose bytes gather in one string. The order is fixed:
 * the headers in the constructor, the slices from first to last, then `Finish` once, which moves
 * the string out.
 */
#include "packer/sounds/vorbis_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace packer::sounds {
namespace {

/// From -0.1 to 1. This is about 220 kbit/s in stereo.
constexpr float kQuality = 0.7f;
constexpr std::size_t kSamplesAtATime = 4096;

class Encoder {
public:
    Encoder(std::size_t channels, const std::string& title) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, static_cast<long>(channels), kSampleRate, kQuality) != 0) {
            throw std::runtime_error("the sound cannot be compressed");
        }
        vorbis_analysis_init(&analysis, &info);
        vorbis_block_init(&analysis, &block);
        ogg_stream_init(&stream, /*serialno=*/1);
        WriteHeaders(title);
    }
    // The states own heap memory and point at one another, so a copy would free the same memory
    // twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // Clears in the reverse order of the setup, because the block refers to the analysis and the
    // analysis to the info.
    ~Encoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&analysis);
        vorbis_info_clear(&info);
    }

    // `count` must be above 0, since 0 means the end of the sound to `Compress`.
    void Write(const Channels& channels, std::size_t first, std::size_t count) {
        float** buffers = vorbis_analysis_buffer(&analysis, static_cast<int>(count));
        for (std::size_t i = 0; i < channels.size(); ++i) std::copy_n(&channels[i][first], count, buffers[i]);
        Compress(count);
    }

    std::string Finish() {
        // A count of 0 tells Vorbis that the input has ended, so it releases the samples it still
        // held back and marks the last packet.
        Compress(0);
        TakePages(ogg_stream_flush);
        return std::move(bytes);
    }

private:
    void WriteHeaders(const std::string& title) {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        vorbis_comment_add_tag(&comment, "TITLE", title.c_str());
        ogg_packet headers[3];
        vorbis_analysis_headerout(&analysis, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
        // Flushing ends the page here, because Ogg Vorbis demands that audio starts on a fresh
        // page after the headers.
        TakePages(ogg_stream_flush);
        vorbis_comment_clear(&comment);
    }

    void Compress(std::size_t count) {
        vorbis_analysis_wrote(&analysis, static_cast<int>(count));
        // Blocks overlap and vary in size, so one slice may yield no packet or several.
        while (vorbis_analysis_blockout(&analysis, &block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&block, &packet);
            ogg_stream_packetin(&stream, &packet);
        }
        TakePages(ogg_stream_pageout);
    }

    // `next` is `ogg_stream_pageout`, which waits until a page is worth writing, or
    // `ogg_stream_flush`, which forces out the rest. A page's memory belongs to the stream and
    // lasts only until the next call, so its bytes are copied at once.
    void TakePages(int (*next)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; next(&stream, &page) != 0;) {
            bytes.append(page.header, page.header + page.header_len);
            bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info;
    vorbis_dsp_state analysis;
    vorbis_block block;
    ogg_stream_state stream;
    std::string bytes;
};

}  // namespace

std::string EncodeVorbis(const Channels& channels, const std::string& name) {
    Encoder encoder(channels.size(), name);
    // The first channel sets the length for the others. 10000 samples go out as slices of 4096,
    // 4096 and 1808.
    const std::size_t length = channels[0].size();
    for (std::size_t first = 0; first < length; first += kSamplesAtATime) {
        encoder.Write(channels, first, std::min(kSamplesAtATime, length - first));
    }
    return encoder.Finish();
}

}  // namespace packer::sounds
