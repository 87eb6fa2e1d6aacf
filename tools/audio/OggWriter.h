#pragma once
#include <string>
#include <vector>

// Encodes a mono float buffer (-1..1) as OGG Vorbis at the given VBR quality (-0.1..1) and
// writes it to the path. The stream serial number is fixed per file name so that the output
// is the same on every run. False when the encoder or the file fails.
bool writeOggVorbis(const std::string& path, const std::vector<float>& samples, int sampleRate, float quality,
                    const std::string& title);
