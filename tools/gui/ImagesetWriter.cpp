/*
 * Places images left to right in rows as they are added, then composes the page and its XML
 * description in one go. Each add fixes the image's position from the shared cursor, so the order
 * of calls decides the layout, and write only reads what was stored.
 */
#include "ImagesetWriter.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

ImagesetWriter::ImagesetWriter(std::string name, int pageWidth) : m_sName(std::move(name)), m_iPageWidth(pageWidth) {}

void ImagesetWriter::add(const std::string& name, const Canvas& image) {
    for (const Entry& e : m_vEntries)
        if (e.name == name) throw std::runtime_error("image defined twice: " + name);
    // One pixel of air between images keeps linear filtering from bleeding neighbours in.
    if (m_iCursorX + image.width() > m_iPageWidth) {
        m_iCursorX = 0;
        m_iCursorY += m_iRowHeight + 1;
        m_iRowHeight = 0;
    }
    m_vEntries.push_back({name, image, m_iCursorX, m_iCursorY});
    m_iCursorX += image.width() + 1;
    m_iRowHeight = std::max(m_iRowHeight, image.height());
}

bool ImagesetWriter::write(const std::string& dir) const {
    // The page height is the smallest power of two that holds the last row: rows of 96 pixels at 0
    // and 97 need 193, giving 256.
    int height = 1;
    while (height < m_iCursorY + m_iRowHeight) height *= 2;
    Canvas page(m_iPageWidth, height);
    for (const Entry& e : m_vEntries) page.paste(e.image, e.x, e.y);
    // The picture goes first; if it fails, no imageset file is written.
    if (!page.savePng(dir + "/" + m_sName + ".png")) return false;

    std::ofstream out(dir + "/" + m_sName + ".imageset");
    out << "<?xml version=\"1.0\" ?>\n<Imageset version=\"2\" name=\"" << m_sName << "\" imagefile=\"" << m_sName
        << ".png\" nativeHorzRes=\"1280\" nativeVertRes=\"720\" autoScaled=\"false\">\n";
    for (const Entry& e : m_vEntries)
        out << "    <Image name=\"" << e.name << "\" xPos=\"" << e.x << "\" yPos=\"" << e.y << "\" width=\""
            << e.image.width() << "\" height=\"" << e.image.height() << "\" />\n";
    out << "</Imageset>\n";
    return bool(out);
}
