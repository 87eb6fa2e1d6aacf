/*
 * Reads the world's images from the mounted archive and turns them into GL textures. Two XML lists
 * name the images of the terrain and object arrays, while the dot, background and transition
 * textures have fixed file names. Each image takes the same path: readImage decodes it to 32-bit
 * pixels, the loader reserves texture storage without data, and uploadImage fills it. The loaders
 * need a current GL context and the archive mounted first, which loadTextures sees to. Storage and
 * upload must use the same format, so the S3TC fallback is applied before both.
 */
#include "render/TextureManager.h"

#include "render/GLError.h"
#include "render/ImageInformation.h"
#include "util/Checks.h"
#include "util/FileHelpers.h"

#include <FreeImage.h>
#include <GL/glew.h>
#include <SDL.h>
#include <physfs.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <vector>

using namespace tinyxml2;

TextureManager* g_textureManager = nullptr;

namespace {
const char* const FILE_NAME = "TextureManager/TextureManager";

// Drivers without S3TC get the plain format: the textures then cost more memory, but show.
GLenum compressed(GLenum format) { return GLEW_EXT_texture_compression_s3tc ? format : GL_RGBA; }

// A missing attribute gives an empty text instead of null, since the callers build a std::string
// from the result and that must not be given a null pointer.
const char* requiredText(XMLElement* element, const char* name) {
    const char* value = element->Attribute(name);
    return value ? value : "";
}

// Images go in by squares of this many pixels, a whole number of compressed blocks.
constexpr int kImageTile = 16;

// Tells whether the square at (x, y) is zero in all four channels. A pixel with alpha 0 but some
// colour left counts as filled. The pitch is in pixels, and the whole square must lie inside the
// image.
bool emptyTile(const std::uint32_t* pixels, int pitch, int x, int y) {
    for (int row = y; row < y + kImageTile; ++row)
        for (int column = x; column < x + kImageTile; ++column)
            if (pixels[size_t(row) * size_t(pitch) + size_t(column)] != 0) return false;
    return true;
}

// Compressing is most of a texture's cost, and the driver compresses block by block whatever
// it is given. The atlas pages and the terrain's alpha are mostly empty: their runs of squares
// that are wholly zero go in as ready-made blocks of transparent black, which is what the
// driver makes of them, and only the rest is given to the driver. The image goes into the
// bound GL_TEXTURE_2D, or into layer `layer` of the bound GL_TEXTURE_2D_ARRAY.
void uploadImage(GLenum target, GLenum format, int layer, const ImageInformation& image) {
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(FreeImage_GetBits(image.m_pBitmap));
    // FreeImage gives the pitch in bytes; divided by 4 it counts 32-bit pixels, the unit of the
    // pointer steps and of GL_UNPACK_ROW_LENGTH.
    const int pitch = int(FreeImage_GetPitch(image.m_pBitmap) / 4);
    const auto plain = [&](int x, int y, int w, int h, const void* data) {
        if (target == GL_TEXTURE_2D_ARRAY)
            glTexSubImage3D(target, 0, x, y, layer, w, h, 1, GL_BGRA, GL_UNSIGNED_BYTE, data);
        else glTexSubImage2D(target, 0, x, y, w, h, GL_BGRA, GL_UNSIGNED_BYTE, data);
    };
    const int width = image.m_iWidth, height = image.m_iHeight;
    const bool dxt1 = format == GL_COMPRESSED_RGBA_S3TC_DXT1_EXT;
    // The square path needs a block-compressed format and sides that are multiples of 16. A 1024
    // by 512 DXT5 image qualifies; one 100 pixels wide does not (100 % 16 = 4) and goes in whole,
    // as does any image in the GL_RGBA fallback.
    const bool tiled = (dxt1 || format == GL_COMPRESSED_RGBA_S3TC_DXT5_EXT) && width % kImageTile == 0 &&
                       height % kImageTile == 0 && pitch == width;
    if (!tiled) return plain(0, 0, width, height, pixels);
    // DXT5: all-zero bytes are alpha 0 and black. DXT1: both colours black, each texel index 3,
    // the transparent one.
    const size_t blockBytes = dxt1 ? 8 : 16;
    // Enough blocks for one full-width row of squares, the longest run there can be, so every run
    // can be sent from the start of the same buffer. At width 1024 that is 256 blocks across times
    // 4 down, 1024 blocks or 16384 bytes in DXT5.
    const size_t blocksPerRow = size_t(width / 4) * size_t(kImageTile / 4);
    std::vector<unsigned char> transparent(blocksPerRow * blockBytes, 0);
    // The last four bytes of a DXT1 block hold the 2-bit texel indices, so 0xff makes each one 3.
    // The two equal colours before them select the three-colour mode, the only one where index 3
    // is transparent.
    if (dxt1)
        for (size_t b = 0; b < blocksPerRow; ++b) std::memset(&transparent[b * blockBytes + 4], 0xff, 4);
    const auto clear = [&](int x, int y, int w, int h) {
        // GL rejects a compressed upload whose byte count does not match its area. A run of 48 by
        // 16 pixels is 12 * 4 = 48 blocks: 768 bytes in DXT5, 384 in DXT1.
        const auto bytes = GLsizei(size_t(w / 4) * size_t(h / 4) * blockBytes);
        if (target == GL_TEXTURE_2D_ARRAY)
            glCompressedTexSubImage3D(target, 0, x, y, layer, w, h, 1, format, bytes, transparent.data());
        else glCompressedTexSubImage2D(target, 0, x, y, w, h, format, bytes, transparent.data());
    };
    // A run is usually narrower than the image, so GL must be told the full row length to find the
    // run's next pixel row. The setting is global and is put back to 0 afterwards, or later
    // uploads would step through their data wrongly.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, pitch);
    for (int y = 0; y < height; y += kImageTile) {
        // Each square is looked at once: the one that ends a run starts the next.
        bool empty = emptyTile(pixels, pitch, 0, y);
        // Joins neighbouring squares of the same kind into one upload. With width 64 and squares
        // empty, empty, filled, empty, the calls are clear at 0 for 32 pixels, plain at 32 for 16
        // and clear at 48 for 16. Runs do not continue into the next row of squares.
        for (int x = 0; x < width;) {
            int end = x + kImageTile;
            bool next = empty;
            while (end < width && (next = emptyTile(pixels, pitch, end, y)) == empty) end += kImageTile;
            if (empty) clear(x, y, end - x, kImageTile);
            else plain(x, y, end - x, kImageTile, pixels + size_t(y) * size_t(pitch) + size_t(x));
            x = end;
            empty = next;
        }
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}
} // namespace

TextureManager::TextureManager() = default;

TextureManager::~TextureManager() {
    // Only with a context: tests build managers without one.
    if (!SDL_GL_GetCurrentContext()) return;
    if (m_iMapTextureArray) glDeleteTextures(1, &m_iMapTextureArray);
    if (!m_vObjectTextureArrays.empty())
        glDeleteTextures(GLsizei(m_vObjectTextureArrays.size()), m_vObjectTextureArrays.data());
    const GLuint singles[3] = {m_iDotTexture, m_iBackgroundTexture, m_iTransitionTexture};
    for (GLuint t : singles)
        if (t) glDeleteTextures(1, &t);
}

void TextureManager::loadTextures() {
    mountShippedArchive("Resources/Image.a");
    loadMapTextures();
    // The alpha choice is read here, so setCompressAlpha has an effect only when called before
    // loading.
    loadObjectTextures(m_bCompressAlpha ? GL_COMPRESSED_RGBA_S3TC_DXT5_EXT : GL_COMPRESSED_RGBA_S3TC_DXT1_EXT);
    loadDotTexture();
    loadBackgroundTexture();
    loadTransitionTexture();
}

std::unique_ptr<ImageInformation> TextureManager::readImage(const std::string& sTextureFilename, int index) {
    FATAL_CHECK(PHYSFS_exists(sTextureFilename.c_str()), "PHYSFS_exists(sTextureFilename.c_str())");
    PHYSFS_File* file = PHYSFS_openRead(sTextureFilename.c_str());
    FATAL_CHECK(file != nullptr, "PHYSFS_openRead(sTextureFilename.c_str()) != nullptr");
    const PHYSFS_sint64 length = PHYSFS_fileLength(file);
    // PhysicsFS reports a length it cannot determine as -1. The buffer is then empty and the
    // comparison of read with length below fails, as it does for a short read.
    std::vector<BYTE> bytes(size_t(length > 0 ? length : 0));
    const PHYSFS_sint64 read = PHYSFS_readBytes(file, bytes.data(), bytes.size());
    if (read != length) stopOnUnreadableArchiveFile(sTextureFilename);
    PHYSFS_close(file);

    // FreeImage reads straight from this buffer without copying it, so bytes must stay alive and
    // unchanged until the memory handle is closed.
    FIMEMORY* memory = FreeImage_OpenMemory(bytes.data(), DWORD(bytes.size()));
    const FREE_IMAGE_FORMAT fif = FreeImage_GetFileTypeFromMemory(memory, 0);
    if (fif == FIF_UNKNOWN) FreeImage_CloseMemory(memory);
    FATAL_CHECK(fif != FIF_UNKNOWN, "fif != FIF_UNKNOWN");
    FIBITMAP* bitmap = FreeImage_FIFSupportsReading(fif) ? FreeImage_LoadFromMemory(fif, memory, 0) : nullptr;
    FreeImage_CloseMemory(memory);
    FATAL_CHECK(bitmap != nullptr, "FreeImage_LoadFromMemory(fif, memory) != nullptr");
    // GL reads 4 bytes a pixel: any other depth would be read past its end.
    if (FreeImage_GetBPP(bitmap) != 32) {
        // The conversion returns a new bitmap and leaves the old one to the caller. The old one is
        // unloaded before the result is tested, so it is released even when the conversion fails.
        FIBITMAP* converted = FreeImage_ConvertTo32Bits(bitmap);
        FreeImage_Unload(bitmap);
        bitmap = converted;
        FATAL_CHECK(bitmap != nullptr, "FreeImage_ConvertTo32Bits(bitmap) != nullptr");
    }
    auto image = std::make_unique<ImageInformation>(bitmap, index);
    image->m_iWidth = int(FreeImage_GetWidth(bitmap));
    image->m_iHeight = int(FreeImage_GetHeight(bitmap));
    return image;
}

// Fills the terrain array in list order: an image's layer is its position in the list, not its
// index attribute, which must still be present and an integer. The first image fixes the size of
// both layers.
void TextureManager::loadMapTextures() {
    const DataFileScope dataFileScope0("maptextures.xml");
    char* myBuf = readPhysfsFile("maptextures.xml");
    XMLDocument Mapfile;
    const bool parsed = Mapfile.Parse(myBuf) == XML_SUCCESS;
    // The document keeps its own copy of the text, so the buffer can go at once, before a failed
    // check could skip the delete.
    delete[] myBuf;
    FATAL_CHECK(parsed, "Mapfile.Parse(myBuf)== XML_SUCCESS");
    XMLElement* xTextures = Mapfile.FirstChildElement("textures");
    FATAL_CHECK(xTextures != nullptr, "xTexturesElement != nullptr");
    XMLElement* xTextureElement = xTextures->FirstChildElement("texture");
    FATAL_CHECK(xTextureElement != nullptr, "xTextureElement != nullptr");

    const int layers = 2;
    int i = 0;
    for (; xTextureElement; xTextureElement = xTextureElement->NextSiblingElement(), ++i) {
        int iTextureIndex = 0;
        FATAL_CHECK(xTextureElement->QueryIntAttribute("index", &iTextureIndex) == XML_SUCCESS,
                    "xTextureElement->QueryIntAttribute(\"index\",&iTextureIndex) == "
                    "XMLError::XML_NO_ERROR");
        const std::string filename = requiredText(xTextureElement, "filename");
        auto image = readImage(filename, i);
        if (i == 0) {
            glGenTextures(1, &m_iMapTextureArray);
            glBindTexture(GL_TEXTURE_2D_ARRAY, m_iMapTextureArray);
            // The null pointer only reserves storage for both layers; the pixels follow layer by
            // layer through uploadImage.
            glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GLint(compressed(GL_COMPRESSED_RGBA_S3TC_DXT5_EXT)), image->m_iWidth,
                         image->m_iHeight, layers, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            m_iMapAtlasSize = int2(image->m_iWidth, image->m_iHeight);
            checkGLError(FILE_NAME, __LINE__);
        }
        // The terrain array has two layers; an image that does not fit is refused.
        SOFT_CHECK(i < layers, ("map texture \"" + filename + "\" beyond the two layers").c_str());
        const bool fits = image->m_iWidth <= m_iMapAtlasSize.x && image->m_iHeight <= m_iMapAtlasSize.y;
        SOFT_CHECK(fits, ("map texture \"" + filename + "\" larger than the first one").c_str());
        // An upload outside the reserved size or layers would be a GL error, so a refused image is
        // skipped here whatever the soft checks do. It still uses up its position in the list.
        if (i >= layers || !fits) continue;
        glBindTexture(GL_TEXTURE_2D_ARRAY, m_iMapTextureArray);
        checkGLError(FILE_NAME, __LINE__);
        uploadImage(GL_TEXTURE_2D_ARRAY, compressed(GL_COMPRESSED_RGBA_S3TC_DXT5_EXT), i, *image);
        checkGLError(FILE_NAME, __LINE__);
    }
    glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
}

// Spreads the object images over arrays of iTexturePack layers and records each file name with its
// number. With a pack of 32 and 70 images, arrays start at c = 0, 32 and 64 and get 32, 32 and
// min(32, 70 - 64) = 6 layers; image 69 lands in array 2, layer 5. As with the terrain, the
// position in the list counts and not the index attribute.
void TextureManager::loadObjectTextures(unsigned internalFormat) {
    const DataFileScope dataFileScope1("objecttextures.xml");
    char* myBuf = readPhysfsFile("objecttextures.xml");
    XMLDocument Objectfile;
    const bool parsed = Objectfile.Parse(myBuf) == XML_SUCCESS;
    delete[] myBuf;
    FATAL_CHECK(parsed, "Objectfile.Parse(myBuf)== XML_SUCCESS");
    XMLElement* xTextures = Objectfile.FirstChildElement("textures");
    FATAL_CHECK(xTextures != nullptr, "xTexturesElement != nullptr");
    XMLElement* xTexturePack = xTextures->FirstChildElement("texturePack");
    FATAL_CHECK(xTexturePack != nullptr, "xTexturePack != nullptr");
    int iTexturePack = 0;
    FATAL_CHECK(xTexturePack->QueryIntAttribute("value", &iTexturePack) == XML_SUCCESS,
                "xTexturePack->QueryIntAttribute(\"value\",&iTexturePack) == XMLError::XML_NO_ERROR");
    // The pack size divides every texture number.
    FATAL_CHECK(iTexturePack > 0, "iTexturePack > 0");
    m_numbers.setTexturePack(iTexturePack);
    XMLElement* xTextureElementNb = xTextures->FirstChildElement("texture");
    FATAL_CHECK(xTextureElementNb != nullptr, "xTextureElementNb != nullptr");
    int total = 0;
    // Counted ahead because the last array's layer count and the progress hook need the total.
    // Both loops step over sibling elements of whatever name, so c ends exactly at total.
    for (XMLElement* e = xTextureElementNb; e; e = e->NextSiblingElement()) ++total;

    const GLenum format = compressed(internalFormat);
    int c = 0;
    for (XMLElement* xTextureElement = xTextureElementNb; xTextureElement;
         xTextureElement = xTextureElement->NextSiblingElement(), ++c) {
        int iTextureIndex = 0;
        FATAL_CHECK(xTextureElement->QueryIntAttribute("index", &iTextureIndex) == XML_SUCCESS,
                    "xTextureElement->QueryIntAttribute(\"index\",&iTextureIndex) == "
                    "XMLError::XML_NO_ERROR");
        const std::string filename = requiredText(xTextureElement, "filename");
        auto image = readImage(filename, c);
        if (c % iTexturePack == 0) {
            // Tested before the new array is added, so the nineteenth still passes.
            SOFT_CHECK(int(m_vObjectTextureArrays.size()) < MaxObjectArrays,
                       "more object texture arrays than a draw call can sample");
            GLuint array = 0;
            glGenTextures(1, &array);
            glBindTexture(GL_TEXTURE_2D_ARRAY, array);
            // The last array holds only the pages left: the card keeps no empty layers.
            const int layers = std::min(iTexturePack, total - c);
            glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GLint(format), image->m_iWidth, image->m_iHeight, layers, 0, GL_BGRA,
                         GL_UNSIGNED_BYTE, nullptr);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
            glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
            glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            // Replaced at each new array, so the fit test below compares with the array being
            // filled. After loading it holds the size of the last array.
            m_iObjectAtlasSize = int2(image->m_iWidth, image->m_iHeight);
            m_vObjectTextureArrays.push_back(array);
        }
        // Loading many images takes long; pumping events in between keeps the system from treating
        // the window as hung.
        SDL_PumpEvents();
        // Every image of an array shares the size of its first one.
        const bool fits = image->m_iWidth <= m_iObjectAtlasSize.x && image->m_iHeight <= m_iObjectAtlasSize.y;
        SOFT_CHECK(fits, ("object texture \"" + filename + "\" larger than its array").c_str());
        if (fits) uploadImage(GL_TEXTURE_2D_ARRAY, format, c % iTexturePack, *image);
        std::cout << c << std::endl;
        checkGLError(FILE_NAME, __LINE__);
        // The name is recorded even if the upload was refused, so it still resolves to its list
        // position.
        m_numbers.add(filename, c);
        if (m_progressHook) {
            // The hook may draw with textures of its own, so it runs with no array bound. The
            // array must be bound again afterwards: only the first image of a pack binds it, and
            // the following uploads go to whatever is bound.
            glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
            m_progressHook(c + 1, total);
            glBindTexture(GL_TEXTURE_2D_ARRAY, m_vObjectTextureArrays.back());
        }
    }
    glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
}

// Creates one repeating, linearly filtered 2D texture, reports its pixel size through size and
// hands the GL name to the caller. internalFormat must already have been through compressed()
// where it is an S3TC format, since it is used as given for both storage and upload.
unsigned TextureManager::loadSingleTexture(const std::string& fileName, unsigned internalFormat, int2& size) {
    auto image = readImage(fileName, 0);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(internalFormat), image->m_iWidth, image->m_iHeight, 0, GL_BGRA,
                 GL_UNSIGNED_BYTE, nullptr);
    uploadImage(GL_TEXTURE_2D, internalFormat, 0, *image);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, 0);
    size = int2(image->m_iWidth, image->m_iHeight);
    checkGLError(FILE_NAME, __LINE__);
    return texture;
}

void TextureManager::loadDotTexture() {
    m_iDotTexture = loadSingleTexture("dot_texture.png", compressed(GL_COMPRESSED_RGBA_S3TC_DXT5_EXT), m_iDotSize);
}

void TextureManager::loadBackgroundTexture() {
    // Kept uncompressed, so uploadImage sends it in a single call.
    m_iBackgroundTexture = loadSingleTexture("background.png", GL_RGBA, m_iBackgroundSize);
}

void TextureManager::loadTransitionTexture() {
    m_iTransitionTexture =
        loadSingleTexture("transition_texture.png", compressed(GL_COMPRESSED_RGBA_S3TC_DXT5_EXT), m_iTransitionSize);
}
