#pragma once

// The GL texture the film's pictures are copied into: width x height pixels of 32 bits, blue,
// green, red and an unused byte in memory order (libvlc's "RV32" on a little-endian machine),
// drawn opaque.
class VideoTexture {
public:
    VideoTexture(int width, int height, const void* pixels);
    ~VideoTexture();
    VideoTexture(const VideoTexture&) = delete;
    VideoTexture& operator=(const VideoTexture&) = delete;

    void upload(const void* pixels);
    unsigned int getName() const { return m_iName; }

private:
    unsigned int m_iName = 0;
    int m_iWidth, m_iHeight;
};
