/*
 * Encodes a StereoBuffer to disk, either as Ogg Vorbis through libvorbis and libogg or as 16-bit
 * PCM WAV. The Ogg path sets up a stereo VBR encoder, writes the three header packets onto pages
 * of their own, and then feeds the audio in blocks. Each finished block passes through analysis,
 * bitrate management and paging until the end-of-stream page is written. Both writers truncate any
 * existing file and report failure only through their bool result.
 */
#include "audio_files.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "dsp.h"

namespace synth {

namespace {

constexpr int ENCODE_BLOCK = 4096;

void writePage(std::ofstream& out, const ogg_page& page) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

}  // namespace

bool writeOggVorbis(const std::string& path, const StereoBuffer& sound, uint32_t serial, float quality,
                    const std::string& title) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;

    vorbis_info info;
    vorbis_info_init(&info);
    // Two channels at SAMPLE_RATE with the caller's quality; on failure only info needs clearing,
    // since nothing else has been set up yet.
    if (vorbis_encode_init_vbr(&info, 2, SAMPLE_RATE, quality) != 0) {
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", title.c_str());

    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, static_cast<int>(serial));

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) writePage(out, page);

    size_t done = 0;
    bool finished = false;
    // Runs until a page carrying the end-of-stream flag is written; an empty sound reaches the
    // zero-count branch on the first pass.
    while (!finished) {
        // For 10000 frames the counts run 4096, 4096, 1808 and then 0, and that 0 tells the
        // encoder the stream has ended.
        size_t count = std::min<size_t>(ENCODE_BLOCK, sound.frames() - done);
        if (count == 0) {
            vorbis_analysis_wrote(&dsp, 0);  // end of stream
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            std::copy_n(sound.left.begin() + static_cast<long>(done), count, buffer[0]);
            std::copy_n(sound.right.begin() + static_cast<long>(done), count, buffer[1]);
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            done += count;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    writePage(out, page);
                    if (ogg_page_eos(&page)) finished = true;
                }
            }
        }
    }

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return static_cast<bool>(out.flush());
}

bool writeWav(const std::string& path, const StereoBuffer& sound) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff)); };
    auto u16 = [&](uint16_t v) { out.put(static_cast<char>(v & 0xff)); out.put(static_cast<char>(v >> 8)); };
    uint32_t dataBytes = static_cast<uint32_t>(sound.frames() * 4);
    out.write("RIFF", 4);
    // The RIFF size counts everything after this field: the remaining 36 header bytes plus the
    // sample data, at four bytes per frame.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    // A 16-byte fmt chunk: format 1 (PCM), 2 channels, sample rate, bytes per second, 4-byte
    // frames and 16 bits per sample, all little-endian through u16 and u32.
    u32(16);
    u16(1);
    u16(2);
    u32(SAMPLE_RATE);
    u32(SAMPLE_RATE * 4);
    u16(4);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    // Samples are interleaved left then right; each is clamped to [-1, 1], scaled by 32767 and
    // rounded, so 0.5 becomes 16384 and -1.0 becomes -32767, and the cast through int16 keeps the
    // two's-complement bits.
    for (size_t i = 0; i < sound.frames(); ++i)
        for (float v : {sound.left[i], sound.right[i]})
            u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f))));
    return static_cast<bool>(out.flush());
}

}  // namespace synth
