#pragma once

// Names and clears every pending GL error on standard error and in "log.txt".
void checkGLError(const char* file, int line);

// The name a GL error code is logged with; empty for codes outside the table.
const char* glErrorName(unsigned code);
