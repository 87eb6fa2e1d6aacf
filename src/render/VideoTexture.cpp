/*
 * Keeps one GL texture of fixed size for video frames: the constructor allocates it and upload
 * overwrites its pixels in place. Both leave no 2D texture bound, and all calls, the destructor
 * included, need a current GL context.
 */
#include "render/VideoTexture.h"

#include <GL/glew.h>

VideoTexture::VideoTexture(int width, int height, const void* pixels) : m_iWidth(width), m_iHeight(height) {
    glGenTextures(1, &m_iName);
    glBindTexture(GL_TEXTURE_2D, m_iName);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // An RGB texture: the decoder's fourth byte is not alpha and must not show through.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
}

VideoTexture::~VideoTexture() { glDeleteTextures(1, &m_iName); }

void VideoTexture::upload(const void* pixels) {
    glBindTexture(GL_TEXTURE_2D, m_iName);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Reads m_iWidth * m_iHeight * 4 bytes, so a 640 by 480 frame must supply 1228800, rows
    // tightly packed.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, m_iWidth, m_iHeight, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
    glBindTexture(GL_TEXTURE_2D, 0);
}
