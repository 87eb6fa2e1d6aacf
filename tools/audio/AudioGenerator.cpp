// Writes the game's music and sound effects:
//   <gen>/Resources/Music/music/<track>.ogg   (22050 Hz mono)
//   <gen>/Resources/Sound/sound/<effect>.ogg  (22050 Hz mono)
// The lists that name them are data/Resources/XML/musics.xml and sounds.xml.
#include "Compositions.h"
#include "Effects.h"
#include "OggWriter.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
constexpr int kMusicRate = 22050;
constexpr int kSoundRate = 22050;

struct Piece {
    const char* name;
    // Takes the sample rate. The same rate must go to the writer, or the piece would play at the
    // wrong speed and pitch.
    Track (*compose)(int);
};

const Piece kMusic[] = {
    {"hymneMENU", composeHymn},
    {"Clockwork", composeClockwork},
    {"Canal", composeCanal},
    {"Foundry", composeFoundry},
    {"MarketWaltz", composeMarketWaltz},
    {"Mission_Success", composeMissionSuccess},
    {"Mission_Fail", composeMissionFail},
    {"musette", composeMusette},
    {"balmacabre", composeBalMacabre},
};
} // namespace

int main(int argc, char** argv) {
    // A wrong call returns 2, which sets it apart from the 1 returned when a file could not be
    // written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const fs::path root(argv[1]);
    const fs::path musicDir = root / "Resources" / "Music" / "music";
    const fs::path soundDir = root / "Resources" / "Sound" / "sound";
    // With an error code the calls do not throw, and folders that already exist are no error. If a
    // folder cannot be made, the writes into it fail and are counted below.
    std::error_code ec;
    fs::create_directories(musicDir, ec);
    fs::create_directories(soundDir, ec);

    // Failures are counted instead of ending the run, so one bad file does not keep the others
    // from being written.
    int failures = 0;
    for (const Piece& piece : kMusic) {
        const Track track = piece.compose(kMusicRate);
        // The piece's name serves as the file's stem, so "Canal" becomes Canal.ogg.
        const std::string path = (musicDir / (std::string(piece.name) + ".ogg")).string();
        if (!writeOggVorbis(path, track.samples(), kMusicRate, 0.1f, piece.name)) {
            std::fprintf(stderr, "could not write %s\n", path.c_str());
            ++failures;
        }
    }
    for (const Effect& effect : makeEffects(kSoundRate)) {
        const std::string path = (soundDir / (effect.file + ".ogg")).string();
        if (!writeOggVorbis(path, effect.samples, kSoundRate, 0.3f, effect.file)) {
            std::fprintf(stderr, "could not write %s\n", path.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
