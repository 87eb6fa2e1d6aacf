/*
 * Collects images and regions in memory, then places, checks and saves them all in write().
 * Placement goes through pointers into the entry list, so the list keeps its order of addition
 * while each entry learns its page and corner. Those stored positions then drive the pasting, the
 * sprite lines and placements(). Size and region errors are thrown before the first file is
 * written.
 */
#include "AtlasWriter.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>

bool writeText(const std::string& path, const std::string& text) {
    // Binary mode keeps line ends the same on every platform. If the file can't be opened, the
    // insertion does nothing and the result is false.
    std::ofstream out(path, std::ios::binary);
    out << text;
    return bool(out);
}

void AtlasWriter::add(const std::string& name, const Canvas& image) {
    // Stores a copy, so the caller may go on changing its canvas.
    m_vEntries.push_back({name, std::make_shared<Canvas>(image)});
}

void AtlasWriter::addRegion(const std::string& name, const std::string& of, int x, int y, int width, int height) {
    // The source name and the bounds are checked in write(), not here.
    m_vRegions.push_back({name, of, x, y, width, height});
}

std::vector<std::string> AtlasWriter::write(const std::string& imageDir, const std::string& xmlDir) {
    // Tallest first packs shelves tightly; ties keep the order of addition.
    std::vector<Entry*> order;
    for (Entry& e : m_vEntries) order.push_back(&e);
    std::stable_sort(order.begin(), order.end(),
                     [](const Entry* a, const Entry* b) { return a->image->height() > b->image->height(); });
    const int pad = 2; // keeps linear filtering from bleeding between neighbours
    int page = 0, x = 0, y = 0, shelf = 0;
    for (Entry* e : order) {
        const int w = e->image->width(), h = e->image->height();
        // Such an image would not fit even on an empty page. With a page of 1024, the limit is
        // 1022 a side.
        if (w + pad > m_iPageSize || h + pad > m_iPageSize)
            throw std::runtime_error("image larger than an atlas page: " + e->name);
        // On a page of 100, images of 60 x 40 and 30 x 40 take x 0 and 62; a third of 20 x 10
        // would end at 116, so it opens a shelf at y 42.
        if (x + w + pad > m_iPageSize) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        if (y + h + pad > m_iPageSize) {
            ++page;
            x = y = shelf = 0;
        }
        e->page = page;
        e->x = x;
        e->y = y;
        x += w + pad;
        // As heights only fall, the first image of a shelf sets its height.
        shelf = std::max(shelf, h + pad);
    }
    std::map<std::string, const Entry*> byName;
    // If a name was added twice, regions refer to the later image.
    for (const Entry& e : m_vEntries) byName[e.name] = &e;
    for (const Region& r : m_vRegions) {
        const auto source = byName.find(r.of);
        if (source == byName.end()) throw std::runtime_error("a region of no image: " + r.name);
        const Canvas& image = *source->second->image;
        if (r.x < 0 || r.y < 0 || r.x + r.width > image.width() || r.y + r.height > image.height())
            throw std::runtime_error("a region beyond its image: " + r.name);
    }
    std::vector<std::string> names;
    // Without images page is still 0, so the empty case is handled apart and writes nothing.
    const int pages = m_vEntries.empty() ? 0 : page + 1;
    for (int p = 0; p < pages; ++p) {
        Canvas canvas(m_iPageSize, m_iPageSize);
        const std::string image = m_sPrefix + "_" + std::to_string(p) + ".png";
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"" + image + "\">\n";
        for (const Entry& e : m_vEntries) {
            if (e.page != p) continue;
            canvas.paste(*e.image, e.x, e.y);
            char line[512];
            std::snprintf(line, sizeof line, "    <sprite n=\"%s\" x=\"%d\" y=\"%d\" w=\"%d\" h=\"%d\"/>\n",
                          e.name.c_str(), e.x, e.y, e.image->width(), e.image->height());
            xml += line;
        }
        for (const Region& r : m_vRegions) {
            const Entry* source = byName.at(r.of);
            // A region belongs to its source's page, and its corner is shifted by the source's: x
            // 64 in an image placed at 62 becomes 126.
            if (source->page != p) continue;
            char line[512];
            std::snprintf(line, sizeof line, "    <sprite n=\"%s\" x=\"%d\" y=\"%d\" w=\"%d\" h=\"%d\"/>\n",
                          r.name.c_str(), source->x + r.x, source->y + r.y, r.width, r.height);
            xml += line;
        }
        xml += "</TextureAtlas>\n";
        if (!canvas.savePng(imageDir + "/" + image)) throw std::runtime_error("cannot write " + image);
        if (!writeText(xmlDir + "/" + m_sPrefix + "_" + std::to_string(p) + ".xml", xml))
            throw std::runtime_error("cannot write the atlas file of " + image);
        names.push_back(image);
    }
    return names;
}

std::vector<AtlasWriter::Placement> AtlasWriter::placements() const {
    std::vector<Placement> placed;
    // Before write() every position is 0. Regions are not listed.
    for (const Entry& e : m_vEntries) placed.push_back({e.name, e.page, e.x, e.y, e.image->width(), e.image->height()});
    return placed;
}
