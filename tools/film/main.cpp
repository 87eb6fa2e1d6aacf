// Renders the introduction film "CINEMATIQUE_INTRODUCTION.mp4" into the generated data (copied
// beside the game), or with --test-clip the short coloured clip of the player's tests, and has
// ffmpeg encode the raw frames into H.264 (yuv420p, one thread, bit-exact: the same bytes every
// build).
#include "FilmFrames.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

namespace {
bool encode(const std::string& out, int width, int height, int fps, int frames,
            const std::function<Frame(int)>& frameAt) {
    const std::string command = std::string(GH_FFMPEG) + " -v error -y -f rawvideo -pixel_format rgb24 -video_size " +
                                std::to_string(width) + "x" + std::to_string(height) + " -framerate " +
                                std::to_string(fps) +
                                " -i - -c:v libx264 -preset medium -crf 20 -pix_fmt yuv420p -threads 1 "
                                "-bitexact -movflags +faststart -an \"" +
                                out + ".tmp.mp4\"";
    FILE* pipe = popen(command.c_str(), "w");
    if (!pipe) return false;
    bool written = true;
    for (int i = 0; i < frames && written; ++i) {
        const Frame frame = frameAt(i);
        written = std::fwrite(frame.rgb.data(), 1, frame.rgb.size(), pipe) == frame.rgb.size();
    }
    if (pclose(pipe) != 0 || !written) return false;
    std::error_code ec;
    std::filesystem::rename(out + ".tmp.mp4", out, ec);
    return !ec;
}
} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--test-clip") {
        // Two seconds at ten frames a second: long enough for a test to look at a picture.
        const Frame quarters = colourQuarters(160, 90);
        if (encode(argv[2], 160, 90, 10, 20, [&](int) { return quarters; })) return 0;
        std::cerr << "film_generator: the test clip could not be encoded" << std::endl;
        return 1;
    }
    if (argc != 2) {
        std::cerr << "usage: film_generator <gen dir> | --test-clip <file>" << std::endl;
        return 2;
    }
    constexpr int kWidth = 960, kHeight = 540, kFps = 25, kFrames = 8 * kFps;
    const std::string out = (std::filesystem::path(argv[1]) / "CINEMATIQUE_INTRODUCTION.mp4").string();
    std::filesystem::create_directories(argv[1]);
    if (encode(out, kWidth, kHeight, kFps, kFrames,
               [&](int i) { return introFrame(kWidth, kHeight, float(i) / float(kFrames - 1)); }))
        return 0;
    std::cerr << "film_generator: the film could not be encoded" << std::endl;
    return 1;
}
