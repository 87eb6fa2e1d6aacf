#include "render/GLError.h"

#include "util/FileHelpers.h"
#include "util/Paths.h"

#include <GL/glew.h>

#include <iostream>
#include <string>

const char* glErrorName(unsigned code) {
    switch (code) {
    case GL_INVALID_ENUM: return "INVALID_ENUM";
    case GL_INVALID_VALUE: return "INVALID_VALUE";
    case GL_INVALID_OPERATION: return "INVALID_OPERATION";
    case GL_OUT_OF_MEMORY: return "OUT_OF_MEMORY";
    case GL_INVALID_FRAMEBUFFER_OPERATION: return "INVALID_FRAMEBUFFER_OPERATION";
    default: return "";
    }
}

void checkGLError(const char* file, int line) {
    std::string lines;
    for (GLenum code = glGetError(); code != GL_NO_ERROR; code = glGetError()) {
        const std::string text = std::string("GL_") + glErrorName(code) + " - " + file + ":" + std::to_string(line);
        std::cerr << text << std::endl;
        lines += text + "\n";
    }
    // The log is opened by every check, also with nothing to add, so that it exists once
    // the drawing has begun.
    appendToPlayerFile(Paths::resolve("log.txt"), lines);
}
