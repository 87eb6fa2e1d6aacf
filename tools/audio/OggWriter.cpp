/*
 * Encodes one channel of samples to Ogg Vorbis in memory, then writes the bytes to disk in one go.
 * The library calls must keep their order: set up the encoder, queue the three header packets,
 * feed audio in blocks while draining finished packets, mark the end, then release the objects.
 * Packets become pages, which writePage appends to the output string.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
int serialFor(const std::string& title) {
    unsigned h = 2166136261u; // FNV-1a
    for (unsigned char c : title) h = (h ^ c) * 16777619u;
    // Clearing the top bit keeps the serial from being negative.
    return int(h & 0x7fffffff);
}

void writePage(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header), size_t(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), size_t(page.body_len));
}
} // namespace

bool writeOggVorbis(const std::string& path, const std::vector<float>& samples, int sampleRate, float quality,
                    const std::string& title) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, sampleRate, quality) != 0) {
        vorbis_info_clear(&vi);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "TITLE", title.c_str());
    vorbis_comment_add_tag(&vc, "ARTIST", "Gearhaven");

    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, serialFor(title));

    std::string out;
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    // Flushing here closes the header pages, since Vorbis requires audio to begin on a fresh page.
    ogg_page page;
    while (ogg_stream_flush(&os, &page) != 0) writePage(out, page);

    // Takes out whatever packets are ready; pageout holds back a part-filled page, which waits for
    // more audio or the final flush.
    auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &packet) != 0) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page) != 0) writePage(out, page);
            }
        }
    };

    const size_t block = 1024;
    for (size_t at = 0; at < samples.size(); at += block) {
        const size_t n = std::min(block, samples.size() - at);
        float** buffer = vorbis_analysis_buffer(&vd, int(n));
        std::memcpy(buffer[0], samples.data() + at, n * sizeof(float));
        vorbis_analysis_wrote(&vd, int(n));
        drain();
    }
    // Writing zero samples tells the encoder the stream has ended; the drain after it collects the
    // last blocks.
    vorbis_analysis_wrote(&vd, 0);
    drain();
    while (ogg_stream_flush(&os, &page) != 0) writePage(out, page);

    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);

    // A failed write leaves a file already at the path untouched, as only a complete temporary
    // file is renamed. fclose is checked too because buffered bytes may fail only then.
    const std::string tmp = path + ".tmp";
    FILE* file = std::fopen(tmp.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        std::remove(tmp.c_str());
        return false;
    }
    return std::rename(tmp.c_str(), path.c_str()) == 0;
}
