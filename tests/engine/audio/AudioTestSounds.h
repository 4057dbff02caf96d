/*
 * Builds short test sounds in memory, one function for WAV and one for Ogg Vorbis, so that
 * decoding can be tested without sound files. Both give a sine of 440 Hz and return the complete
 * file as bytes. The WAV is written field by field; the Ogg goes through libvorbis for compression
 * and libogg for packing into pages.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <vorbis/vorbisenc.h>

namespace engine::test {

// A mono sine of `seconds` at `rate`, as 16-bit PCM in a WAV file.
inline std::vector<unsigned char> SineWav(int rate, float seconds, float amplitude = 0.5f) {
    const auto frames = static_cast<std::uint32_t>(static_cast<float>(rate) * seconds);
    std::vector<unsigned char> out;
    out.reserve(44 + static_cast<std::size_t>(frames) * 2); // the header and the samples
    // Low byte first, as WAV needs whatever the byte order of the machine: 44100 (0xAC44) gives 44
    // AC 00 00.
    auto u32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    auto u16 = [&out](std::uint16_t v) {
        out.push_back(static_cast<unsigned char>(v));
        out.push_back(static_cast<unsigned char>(v >> 8));
    };
    auto tag = [&out](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    // This size leaves out the first 8 bytes: 44 of header less 8 is 36, plus two bytes a frame.
    u32(36 + frames * 2);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(static_cast<std::uint32_t>(rate));
    // Bytes per second, then bytes per frame, then bits per sample.
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double s = amplitude * std::sin(2.0 * M_PI * 440.0 * i / rate);
        // Goes through the signed type first, so that negative samples keep their two's complement
        // bits.
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(s * 32767.0)));
    }
    return out;
}

// A stereo sine of `seconds` at `rate`, encoded as Ogg Vorbis.
inline std::vector<unsigned char> SineOgg(int rate, float seconds) {
    std::vector<unsigned char> out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    vorbis_encode_init_vbr(&vi, 2, rate, 0.4f);
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);
    auto emit = [&out](const ogg_page& page) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    ogg_packet header, comment, code;
    vorbis_analysis_headerout(&vd, &vc, &header, &comment, &code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comment);
    ogg_stream_packetin(&os, &code);
    ogg_page page;
    // Flushing ends the page, so that the audio starts on a page of its own, as Vorbis requires.
    while (ogg_stream_flush(&os, &page) != 0)
        emit(page);

    const int frames = static_cast<int>(static_cast<float>(rate) * seconds);
    int done = 0;
    bool eos = false;
    while (!eos) {
        const int n = std::min(1024, frames - done);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&vd, n);
            for (int i = 0; i < n; ++i) {
                // `done + i` counts from the start of the sound, so the sine runs on unbroken from
                // block to block.
                const float s =
                    0.5f * static_cast<float>(std::sin(2.0 * M_PI * 440.0 * (done + i) / rate));
                buffer[0][i] = s;
                buffer[1][i] = s;
            }
            vorbis_analysis_wrote(&vd, n);
            done += n;
        } else {
            // Zero samples tell the encoder that the sound is over; it marks the last packet,
            // whose page then ends the loop through `eos`.
            vorbis_analysis_wrote(&vd, 0);
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page) != 0) {
                    emit(page);
                    if (ogg_page_eos(&page))
                        eos = true;
                }
            }
        }
    }
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    // Cleared last, as the encoder state refers to it.
    vorbis_info_clear(&vi);
    return out;
}

} // namespace engine::test
