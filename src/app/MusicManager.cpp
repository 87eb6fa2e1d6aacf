#include "app/MusicManager.h"

std::atomic<bool> g_musicStopExpected{false};
std::atomic<bool> g_musicPlaylistActive{false};
std::atomic<float> g_musicTimer{0.f};
