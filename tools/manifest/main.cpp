// install_manifest <run folder>: writes the manifest of the game laid out there.
#include "util/GameStop.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: install_manifest <run folder>" << std::endl;
        return 2;
    }
    std::string problem;
    if (!writeInstallManifest(argv[1], problem)) {
        std::cerr << "install_manifest: " << problem << std::endl;
        return 1;
    }
    return 0;
}
