/*
 * Keeps the list of saves, the selection and the thumbnail in step. refreshSaveList scans the
 * folder and clones one entry per record, so position n in m_vSaves and in m_vEntries means the
 * same save, and m_iSelected indexes both. Selecting an entry changes its look, the banner and the
 * picture. The picture is one texture made in init and refilled by loadThumbnail, or by
 * clearPicture when there is nothing to show. init has to come before any thumbnail can appear.
 */
#include "gui/menus/SaveListWindow.h"

#include "app/SaveGame.h"
#include "script/TextLookup.h"
#include "util/FileHelpers.h"
#include "util/Paths.h"

#include <CEGUI/CEGUI.h>
#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

namespace {
const char* const kSelectedLook = "GuiButton2/sauvegarde_fond";
const char* const kOtherLook = "GuiButton2/sauvegarde_fondHover";
// Pixels between a message's lines and the label's edges, so no glyph touches them.
constexpr float kMessagePadding = 4.f;

// An image CEGUI does not know leaves the entry with the look it has.
void setLook(CEGUI::Window* entry, const char* image) {
    if (entry && isKnownImage(image)) entry->setProperty("Image", image);
}
} // namespace

SaveListWindow::SaveListWindow(GUIManager* gui, std::string prefix, std::string textureName, std::string imageName,
                               bool doubleClicks)
    : WindowManager(gui), m_sPrefix(std::move(prefix)), m_sTextureName(std::move(textureName)),
      m_sImageName(std::move(imageName)), m_bDoubleClicks(doubleClicks) {}

SaveListWindow::~SaveListWindow() {
    // The entries go with the root; their subscriptions with them.
    m_vEntries.clear();
}

void SaveListWindow::init(const std::string& layout) {
    WindowManager::init(layout);
    setUpPicture();
    setVisible(true);
}

std::vector<std::string> SaveListWindow::requiredChildren() const {
    std::vector<std::string> paths = declaredPaths(ChildPaths::all, path(""));
    // EntryInfos is relative to an entry, so it is not in ChildPaths::all and is added here below
    // the prototype, from which each entry gets it.
    paths.push_back(path(ChildPaths::Prototype) + "/" + ChildPaths::EntryInfos);
    return paths;
}

int2 SaveListWindow::getSaveImageSize() const {
    const CEGUI::Window* picture = findChild(path(ChildPaths::Picture));
    if (!picture) return int2(0, 0);
    const CEGUI::Sizef size = picture->getPixelSize();
    return int2(int(size.d_width), int(size.d_height));
}

void SaveListWindow::showMessage(const std::string& text) {
    CEGUI::Window* message = findChild(path(ChildPaths::Message));
    if (!message) return;
    CEGUI::URect area = message->getArea();
    // Taken once, before the label is resized below. Measured again later, the height of a long
    // message would become the least height of all that follow.
    if (m_fMessageHeight < 0.f) m_fMessageHeight = area.d_max.d_y.d_offset - area.d_min.d_y.d_offset;
    message->setText(toGui(escapeMarkup(text)));
    message->setVisible(!text.empty());
    // The layout wraps the text at the label's width; its height follows the lines.
    const float lines = std::strtof(message->getProperty("VertExtent").c_str(), nullptr);
    const float height = std::max(m_fMessageHeight, std::ceil(lines) + kMessagePadding);
    area.d_min.d_y = area.d_max.d_y - CEGUI::UDim(0.f, height);
    message->setArea(area);
}

// The count goes back to 0 with the windows, so the next entries are named from Save_Window_0
// again.
void SaveListWindow::destroyEntries() {
    destroyWindows(m_vEntries);
    m_iEntryCount = 0;
}

void SaveListWindow::refreshSaveList() {
    m_vSaves = SaveGame::scanFolder(m_sFolder);
    destroyEntries();
    CEGUI::Window* container = findChild(path(ChildPaths::Container));
    CEGUI::Window* prototype = findChild(path(ChildPaths::Prototype));
    if (!container || !prototype) return;
    std::string markup;
    for (const SaveInfos& save : m_vSaves) {
        const std::string name = "Save_Window_" + std::to_string(m_iEntryCount);
        CEGUI::Window* entry = prototype->clone(true);
        m_vEntries.push_back(entry);
        // A clone carries the prototype's name, and CEGUI refuses two children of one name under
        // the same parent. The entry is renamed before it is added to the container, where the
        // prototype already is.
        entry->setName(name);
        if (entry->isChild(ChildPaths::EntryInfos))
            entry->getChild(ChildPaths::EntryInfos)
                ->setText(toGui(escapeMarkup(saveEntryText(
                    save, getTextWithParams({"Menu", "SavePopulation"}, {"value"}, {std::to_string(save.pop)}),
                    saveMissionTitle(save)))));
        entry->setVisible(true);
        entry->subscribeEvent(CEGUI::Window::EventMouseButtonDown,
                              CEGUI::Event::Subscriber(&SaveListWindow::onEntryPressed, this));
        // A quick second press is a double click to CEGUI: the load windows open their
        // confirmation, the save window takes it as one more press.
        if (m_bDoubleClicks)
            entry->subscribeEvent(CEGUI::Window::EventMouseDoubleClick,
                                  CEGUI::Event::Subscriber(&SaveListWindow::onSaveDoubleClicked, this));
        else
            entry->subscribeEvent(CEGUI::Window::EventMouseDoubleClick,
                                  CEGUI::Event::Subscriber(&SaveListWindow::onEntryPressed, this));
        container->addChild(entry);
        // One entry a line: the list runs down and scrolls, however many saves there are.
        markup += "[window = '" + name + "']\n";
        ++m_iEntryCount;
    }
    if (!m_vSaves.empty()) {
        m_iSelected = 0;
        setLook(m_vEntries[0], kSelectedLook);
        setChildText(escapeMarkup(m_vSaves[0].base), path(ChildPaths::Banner));
        loadThumbnail(m_vSaves[0].base);
    } else {
        // No record to point at: the Yes buttons must find nothing selected.
        m_iSelected = -1;
        setChildText("", path(ChildPaths::Banner));
        clearPicture();
    }
    // Each tag makes CEGUI draw the named child as part of the text, so the text, not a position,
    // places the entries. It is set last, when all the children it names exist.
    container->setText(toGui(markup));
}

// The old entry loses its look before the new one gets it, so selecting the same entry again still
// ends with it highlighted.
void SaveListWindow::selectSave(int n) {
    if (n < 0 || n >= int(m_vEntries.size())) return;
    if (m_iSelected >= 0 && m_iSelected < int(m_vEntries.size()))
        setLook(m_vEntries[std::size_t(m_iSelected)], kOtherLook);
    setLook(m_vEntries[std::size_t(n)], kSelectedLook);
    setChildText(escapeMarkup(m_vSaves[std::size_t(n)].base), path(ChildPaths::Banner));
    m_iSelected = n;
    loadThumbnail(m_vSaves[std::size_t(n)].base);
}

// "Save_Window_12" gives "12" and selects entry 12. A rest that is empty or not wholly a number
// selects nothing, though the name still counts as an entry's; selectSave ignores a number outside
// the list.
bool SaveListWindow::selectClickedEntry(const std::string& name) {
    if (name.find("Save_Window") == std::string::npos) return false;
    const std::string number = name.substr(name.rfind('_') + 1);
    char* end = nullptr;
    const long n = std::strtol(number.c_str(), &end, 10);
    if (end != number.c_str() && *end == '\0') selectSave(int(n));
    return true;
}

// The pointer goes into m_vSaves and holds only until the next refreshSaveList.
const SaveInfos* SaveListWindow::selectedSave() const {
    if (m_iSelected < 0 || m_iSelected >= int(m_vSaves.size())) return nullptr;
    return &m_vSaves[std::size_t(m_iSelected)];
}

void SaveListWindow::deleteSelectedSave() {
    const SaveInfos* save = selectedSave();
    if (!save) return;
    std::error_code ec;
    // With the error code a failed removal does not throw; the file stays and the next refresh
    // lists it again.
    std::filesystem::remove(Paths::resolve(save->path), ec);
}

// ------------------------------------------------------------------------------ picture

void SaveListWindow::setUpPicture() {
    CEGUI::Window* picture = findChild(path(ChildPaths::Picture));
    if (!picture) return;
    const CEGUI::Sizef size = picture->getPixelSize();
    m_iPictureWidth = int(size.d_width);
    m_iPictureHeight = int(size.d_height);
    // A picture without a size gets no texture. m_pTexture then stays null on a first init, and
    // loadThumbnail and clearPicture return at once.
    if (m_iPictureWidth <= 0 || m_iPictureHeight <= 0) return;
    // The thumbnails are twice the picture's size; the picture shows them scaled down.
    const CEGUI::Sizef texels(float(2 * m_iPictureWidth), float(2 * m_iPictureHeight));
    CEGUI::Renderer* renderer = CEGUI::System::getSingleton().getRenderer();
    // The destructor leaves the texture and the image with CEGUI, so a window made again finds its
    // names taken. Both are replaced, the image because it would still refer to the destroyed
    // texture.
    if (renderer->isTextureDefined(m_sTextureName)) renderer->destroyTexture(m_sTextureName);
    m_pTexture = &renderer->createTexture(m_sTextureName, texels);
    clearPicture();
    CEGUI::ImageManager& images = CEGUI::ImageManager::getSingleton();
    if (images.isDefined(m_sImageName)) images.destroy(m_sImageName);
    auto& image = static_cast<CEGUI::BasicImage&>(images.create("BasicImage", m_sImageName));
    image.setTexture(m_pTexture);
    image.setArea(CEGUI::Rectf(0.f, 0.f, texels.d_width, texels.d_height));
    picture->setProperty("Image", m_sImageName);
}

void SaveListWindow::clearPicture() {
    if (!m_pTexture) return;
    const int w = 2 * m_iPictureWidth, h = 2 * m_iPictureHeight;
    // Four bytes a texel, all zero: a picture of 200 by 150 needs 400 * 300 * 4 = 480000 bytes.
    const std::vector<unsigned char> transparent(std::size_t(w) * std::size_t(h) * 4, 0);
    m_pTexture->loadFromMemory(transparent.data(), CEGUI::Sizef(float(w), float(h)), CEGUI::Texture::PF_RGBA);
    redrawPicture();
}

void SaveListWindow::redrawPicture() {
    if (CEGUI::Window* picture = findChild(path(ChildPaths::Picture))) picture->invalidate(true);
}

void SaveListWindow::onThumbnailWritten(const std::string& base) {
    const SaveInfos* save = selectedSave();
    if (save && save->base == base) loadThumbnail(base);
}

bool SaveListWindow::isPlausibleBitmap(const std::string& bytes) {
    // "BM", the file header (14 bytes) and at least the 40-byte information header.
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') return false;
    // Reads the lowest byte first, as bitmaps store it: 64, 1, 0, 0 gives 1 * 256 + 64 = 320. The
    // unsigned cast keeps bytes above 127 from turning negative.
    auto int32At = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + std::size_t(i)]);
        return std::int32_t(v);
    };
    auto int16At = [&](std::size_t at) {
        return int(static_cast<unsigned char>(bytes[at])) | int(static_cast<unsigned char>(bytes[at + 1])) << 8;
    };
    // A negative height marks a bitmap stored from the top row down, so only its size counts. It
    // is widened to 64 bits first because the lowest 32-bit value has no positive counterpart.
    const std::int64_t width = int32At(18), height = std::abs(std::int64_t(int32At(22)));
    const int bits = int16At(28);
    if (width <= 0 || height <= 0 || width > kMaxThumbnailSide || height > kMaxThumbnailSide) return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
    // An uncompressed picture must be in the file; a compressed one must at least not claim
    // more pixels than its rows could hold.
    const std::int64_t row = (width * bits + 31) / 32 * 4;
    const std::int32_t compression = int32At(30);
    // Rows are padded to a multiple of 4 bytes: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32
    // * 4 = 32 bytes, so 5 rows need a file of at least 160 bytes.
    return compression != 0 || row * height <= std::int64_t(bytes.size());
}

void SaveListWindow::loadThumbnail(const std::string& base) {
    if (!m_pTexture) return;
    const std::string file = Paths::resolve("SaveImage/" + base + ".bmp");
    // The thumbnail is the player's file: a small regular file holding a bitmap of a sane
    // size, checked before anything is decoded.
    std::string bytes, problem;
    if (!readPlayerFile(file, kImageFileLimit, bytes, problem) || !isPlausibleBitmap(bytes)) {
        // Every failure below clears the picture too, so the thumbnail of the save selected before
        // never stands beside this one's name.
        clearPicture();
        return;
    }
    // The stream reads from bytes without copying them, so bytes must live until it is closed; the
    // loaded bitmap has its own pixels.
    FIMEMORY* memory = FreeImage_OpenMemory(reinterpret_cast<BYTE*>(bytes.data()), DWORD(bytes.size()));
    FIBITMAP* loaded = memory ? FreeImage_LoadFromMemory(FIF_BMP, memory, 0) : nullptr;
    if (memory) FreeImage_CloseMemory(memory);
    if (!loaded) {
        clearPicture();
        return;
    }
    // A thumbnail of another size (an older screen size) is fitted to the picture rather
    // than leaving stale texels around it.
    const int w = 2 * m_iPictureWidth, h = 2 * m_iPictureHeight;
    // Both branches make a new bitmap, so loaded can be released right after whichever was taken.
    FIBITMAP* fitted = int(FreeImage_GetWidth(loaded)) == w && int(FreeImage_GetHeight(loaded)) == h
                           ? FreeImage_Clone(loaded)
                           : FreeImage_Rescale(loaded, w, h, FILTER_BILINEAR);
    FreeImage_Unload(loaded);
    // Whatever the file's depth, the loop below can then count on four bytes a pixel.
    FIBITMAP* rgba = fitted ? FreeImage_ConvertTo32Bits(fitted) : nullptr;
    if (fitted) FreeImage_Unload(fitted);
    if (!rgba) {
        clearPicture();
        return;
    }
    std::vector<unsigned char> pixels(std::size_t(w) * std::size_t(h) * 4);
    // FreeImage keeps the bottom row first and blue first; CEGUI wants the top row and red.
    for (int y = 0; y < h; ++y) {
        const BYTE* line = FreeImage_GetScanLine(rgba, h - 1 - y);
        for (int x = 0; x < w; ++x) {
            unsigned char* p = &pixels[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
            p[0] = line[x * 4 + FI_RGBA_RED];
            p[1] = line[x * 4 + FI_RGBA_GREEN];
            p[2] = line[x * 4 + FI_RGBA_BLUE];
            // The thumbnail is drawn opaque, whatever alpha the file holds.
            p[3] = 255;
        }
    }
    FreeImage_Unload(rgba);
    m_pTexture->loadFromMemory(pixels.data(), CEGUI::Sizef(float(w), float(h)), CEGUI::Texture::PF_RGBA);
    redrawPicture();
}
