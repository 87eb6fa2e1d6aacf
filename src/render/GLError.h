#pragma once

// Names and clears every pending GL error on standard error and in "log.txt".
void checkGLError(const char* file, int line);
