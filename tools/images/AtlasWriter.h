#pragma once
#include "Canvas.h"

#include <memory>
#include <string>
#include <vector>

// Packs named images into square atlas pages (shelves, tallest first) and writes each page
// as "<prefix>_<n>.png" with its atlas sprite file "<prefix>_<n>.xml":
//   <TextureAtlas imagePath="<prefix>_<n>.png"><sprite n="Name" x= y= w= h=/>...</TextureAtlas>
// with x, y the top-left corner in the page, y counted from the top.
class AtlasWriter {
public:
    AtlasWriter(std::string prefix, int pageSize) : m_sPrefix(std::move(prefix)), m_iPageSize(pageSize) {}

    void add(const std::string& name, const Canvas& image);
    // A second sprite over part of an image already added (x, y from its top-left corner):
    // it costs no room in the pages.
    void addRegion(const std::string& name, const std::string& of, int x, int y, int width, int height);
    // Packs and writes the pages; returns the page image names in order.
    std::vector<std::string> write(const std::string& imageDir, const std::string& xmlDir);

    // Where each image landed, once written.
    struct Placement {
        std::string name;
        int page, x, y, width, height;
    };
    std::vector<Placement> placements() const;

private:
    struct Entry {
        std::string name;
        std::shared_ptr<Canvas> image;
        int page = 0, x = 0, y = 0;
    };
    std::string m_sPrefix;
    int m_iPageSize;
    struct Region {
        std::string name, of;
        int x, y, width, height;
    };
    std::vector<Entry> m_vEntries;
    std::vector<Region> m_vRegions;
};

// Writes a text file; false on failure.
bool writeText(const std::string& path, const std::string& text);
