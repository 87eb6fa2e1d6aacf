#pragma once
#include "Canvas.h"

#include <string>
#include <vector>

// Packs named images into one page, row by row, and writes the page with its CEGUI image-set
// file. Images keep their pixel size (the set is not auto-scaled).
class ImagesetWriter {
public:
    ImagesetWriter(std::string name, int pageWidth);
    void add(const std::string& name, const Canvas& image);
    // Writes <dir>/<name>.png and <dir>/<name>.imageset; false on a write failure.
    bool write(const std::string& dir) const;

private:
    struct Entry {
        std::string name;
        Canvas image;
        int x, y;
    };
    std::string m_sName;
    int m_iPageWidth;
    int m_iCursorX = 0, m_iCursorY = 0, m_iRowHeight = 0;
    std::vector<Entry> m_vEntries;
};
