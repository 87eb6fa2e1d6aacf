// Tests that need the real GL context of the game (run under Xvfb on Mesa).
#include "support/GameHarness.h"

#include "RenderTestSupport.h"
#include "render/FrameRenderer.h"
#include "render/GLError.h"
#include "render/RenderHelpers.h"
#include "render/ShaderManager.h"
#include "render/SpriteInstance.h"
#include "render/TextureManager.h"
#include "util/Paths.h"
#include "visual/AtlasInfo.h"
#include "visual/ObjectTextureDataManager.h"
#include "visual/Sprite.h"

#include <FreeImage.h>
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {
std::string logText() { return readTextFile(Paths::resolve("log.txt")); }

// A pixel read back has red in bits 16 to 23, green in 8 to 15 and blue in the lowest byte.
int red(std::uint32_t c) { return int(c >> 16 & 0xff); }
int green(std::uint32_t c) { return int(c >> 8 & 0xff); }
int blue(std::uint32_t c) { return int(c & 0xff); }

// The inputs each renderer looks up by name: the contract of the shipped shader sources.
struct ProgramInputs {
    const char* name;
    std::vector<const char*> attributes, uniforms;
};
// A driver drops inputs that a shader declares but does not use, and their location becomes -1, so
// each name here has to have an effect in its program. textureSampler0 and textureSampler18 are
// the two ends of a numbered row of samplers.
const std::vector<ProgramInputs> kPrograms = {
    {"background program",
     {"vertex", "position", "cell", "size"},
     {"fTimeIn", "textureSampler", "cameraPos", "cameraZoom"}},
    {"map program", {"vertex", "position", "cell", "size"}, {"atlasSize", "matrixValueMultiply", "matrixValueAdd"}},
    {"transitions program",
     {"vertex", "position", "cell", "size"},
     {"resolution", "atlasSize", "matrixValueMultiply", "matrixValueAdd", "textureSampler0"}},
    {"basic program",
     {"vertex", "position", "cell", "size", "fShaderValue", "fState"},
     {"matrixValueMultiply", "matrixValueAdd", "atlasSize", "fTimeIn", "textureSampler0", "textureSampler18",
      "textureDot"}},
    {"grid program", {"coord2d"}, {"resolution", "cameraPos", "cameraZoom"}},
};

// Draws sprites the way the scene's renderers do: a unit quad, six indices and one instance
// record per sprite.
class InstancedQuad {
public:
    // Needs a current GL context and a linked program. The vertex array remembers the attribute
    // layout and the index buffer, so draw() only has to bind it again.
    explicit InstancedQuad(GLuint program) : m_program(program) {
        // The corners run top left, top right, bottom right, bottom left, with y up. The indices
        // make two triangles that share the diagonal from corner 0 to corner 2.
        const float quad[8] = {0, 1, 1, 1, 1, 0, 0, 0};
        const unsigned indices[6] = {0, 1, 2, 2, 3, 0};
        glUseProgram(program);
        glGenVertexArrays(1, &m_vao);
        glBindVertexArray(m_vao);
        glGenBuffers(3, m_buffers);
        glBindBuffer(GL_ARRAY_BUFFER, m_buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
        const GLint vertex = glGetAttribLocation(program, "vertex");
        glVertexAttribPointer(GLuint(vertex), 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        glEnableVertexAttribArray(GLuint(vertex));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STATIC_DRAW);
        // glVertexAttribPointer ties an attribute to the buffer bound at that moment, so the
        // record buffer has to be bound before the loop, although it has no content yet.
        glBindBuffer(GL_ARRAY_BUFFER, m_buffers[2]);
        const struct {
            const char* name;
            int count;
            size_t offset;
        } attributes[] = {{"position", 2, SpriteAttribute::Position},
                          {"cell", 3, SpriteAttribute::Cell},
                          {"size", 2, SpriteAttribute::Size},
                          {"fShaderValue", 1, SpriteAttribute::ShaderValue},
                          {"fState", 1, SpriteAttribute::State}};
        for (const auto& a : attributes) {
            const GLint location = glGetAttribLocation(program, a.name);
            // The map program, for one, is not expected to have fShaderValue and fState. A missing
            // input is skipped, because -1 turned into an unsigned index would raise a GL error.
            if (location < 0) continue;
            // With a buffer bound, the pointer argument is a byte offset into a record, and the
            // stride leads to the same field of the next record.
            glVertexAttribPointer(GLuint(location), a.count, GL_FLOAT, GL_FALSE, GLsizei(SpriteAttribute::Stride),
                                  reinterpret_cast<const void*>(a.offset));
            glEnableVertexAttribArray(GLuint(location));
            // The attribute moves on once per instance instead of once per vertex, so all four
            // corners of a quad read the same sprite's record.
            glVertexAttribDivisor(GLuint(location), 1);
        }
        // This binding does not belong to the vertex array and can be cleared freely. The index
        // buffer's binding does belong to it, so it is left alone.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }
    // Deleting needs the GL context, so an object of this class has to be declared after the
    // harness and thereby destroyed before it.
    ~InstancedQuad() {
        glDeleteBuffers(3, m_buffers);
        glDeleteVertexArrays(1, &m_vao);
    }
    // Sprites are drawn in the order of the list, so the caller sorts them if they overlap.
    void draw(const std::vector<Sprite>& sprites) {
        std::vector<SpriteInstance> records;
        packSpriteInstances(sprites, records);
        glUseProgram(m_program);
        glBindVertexArray(m_vao);
        glBindBuffer(GL_ARRAY_BUFFER, m_buffers[2]);
        // The buffer is allocated anew for each call, so the number of sprites may change from one
        // draw to the next. The attributes refer to the buffer's name and remain valid.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(records.size() * sizeof(SpriteInstance)), records.data(),
                     GL_STREAM_DRAW);
        glDrawElementsInstanced(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr, GLsizei(records.size()));
        glBindVertexArray(0);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glUseProgram(0);
    }

private:
    GLuint m_program, m_vao = 0, m_buffers[3] = {0, 0, 0};
};

// One screen pixel per world pixel, the world origin in the middle of the screen.
void setView(GLuint program, int w, int h) {
    // The program is left in use on purpose: glUniform calls act on the current program, and the
    // callers set atlasSize right after this.
    glUseProgram(program);
    // With this zoom the factors shrink to 2 / w and 2 / h. Device coordinates span 2 units across
    // the screen, so that is one pixel per world unit.
    const float zoom = float(w + h) / 2.f;
    glUniform2f(glGetUniformLocation(program, "matrixValueMultiply"), float(w + h) / (float(w) * zoom),
                float(w + h) / (float(h) * zoom));
    glUniform2f(glGetUniformLocation(program, "matrixValueAdd"), 0.f, 0.f);
}

Sprite terrainTile(int2 tile, int atlasIndex, float atlasHeight) {
    Sprite s;
    // One step in x moves a tile right and down, one step in y left and down: tile (1, 0) is at
    // (64, -32) and tile (0, 1) at (-64, -32).
    s.m_vPosition = float2(float((tile.x - tile.y) * 64), float(-(tile.x + tile.y) * 32));
    // The map reader's cell: x, bottom edge minus the atlas height, layer 0.
    const float bottom = float(64 * (atlasIndex / 8) + 64);
    // The atlas has eight cells of 128 x 64 in a row. Index 8 is the first cell of the second row:
    // x 0 and bottom edge 128, which gives -896 in an atlas 1024 high. Index 4 gives x 512 and 64
    // - 1024 = -960.
    s.m_vCell = float3(float(128 * (atlasIndex % 8)), bottom - atlasHeight, 0.f);
    s.m_vSize = float2(128, 64);
    return s;
}

// Writes a picture for looking at, and only if the variable names a path; a normal run returns at
// once.
void saveShot(int w, int h) {
    const char* path = std::getenv("GEARHAVEN_SHOT");
    if (!path) return;
    std::vector<unsigned char> pixels(size_t(w) * size_t(h) * 4);
    glReadPixels(0, 0, w, h, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
    // glReadPixels delivers the bottom row first, which is also FreeImage's order, so the last
    // argument says that the rows are not top-down.
    FIBITMAP* bitmap = FreeImage_ConvertFromRawBits(pixels.data(), w, h, w * 4, 32, FI_RGBA_RED_MASK,
                                                    FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK, false);
    FreeImage_Save(FIF_PNG, bitmap, path);
    FreeImage_Unload(bitmap);
}
} // namespace

TEST(GLError, NamesEachPendingErrorInTheLogAndOnStandardError) {
    GameHarness harness;
    harness.init();
    // The log from the start-up is removed first, so that its existence afterwards shows that a
    // check with no error pending still creates the file, and leaves it empty.
    std::remove(Paths::resolve("log.txt").c_str());
    checkGLError("Test/Nothing", 1);
    EXPECT_TRUE(std::filesystem::exists(Paths::resolve("log.txt")));
    EXPECT_EQ(logText(), "");

    // GL keeps the error until someone asks for it, so it is still pending when the capture starts
    // on the next line.
    glEnable(0x7fff); // not a capability
    testing::internal::CaptureStderr();
    checkGLError("Test/Deliberate", 42);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "GL_INVALID_ENUM - Test/Deliberate:42\n");
    EXPECT_EQ(logText(), "GL_INVALID_ENUM - Test/Deliberate:42\n");
    // The check has taken the error out of GL; otherwise it would be reported again at the next,
    // innocent place.
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    // The names come without their "GL_", which is added when the message is put together.
    EXPECT_STREQ(glErrorName(GL_INVALID_FRAMEBUFFER_OPERATION), "INVALID_FRAMEBUFFER_OPERATION");
    EXPECT_STREQ(glErrorName(GL_OUT_OF_MEMORY), "OUT_OF_MEMORY");
    EXPECT_STREQ(glErrorName(GL_STACK_OVERFLOW), ""); // outside the table: "GL_ - file:line"
}

TEST(ShaderManager, EveryShippedProgramBuildsWithTheInputsItsRendererLooksUp) {
    GameHarness harness;
    harness.init();
    ShaderManager shaders;
    shaders.loadShaders("shaderList.xml");
    for (const ProgramInputs& p : kPrograms) {
        const ShaderProgram* program = shaders.getProgram(p.name);
        ASSERT_NE(program, nullptr) << p.name;
        GLint linked = 0;
        // A program object exists even when linking failed, so the pointer alone proves nothing
        // and GL is asked for the result.
        glGetProgramiv(program->m_iProgram, GL_LINK_STATUS, &linked);
        EXPECT_EQ(linked, GL_TRUE) << p.name;
        for (const char* a : p.attributes)
            EXPECT_GE(glGetAttribLocation(program->m_iProgram, a), 0) << p.name << " " << a;
        for (const char* u : p.uniforms)
            EXPECT_GE(glGetUniformLocation(program->m_iProgram, u), 0) << p.name << " " << u;
    }
    // The log gets this heading for mere warnings too, so the shipped shaders have to compile
    // without any message.
    EXPECT_EQ(logText().find("SHADER COMPILATION"), std::string::npos) << logText();
}

TEST(ShaderManager, ABrokenShaderStopsTheListAndLogsItsMessages) {
    GameHarness harness;
    harness.init();
    mountRenderFixtures();
    ShaderManager shaders;
    testing::internal::CaptureStderr();
    shaders.loadShaders("brokenShaders.xml");
    const std::string err = testing::internal::GetCapturedStderr();
    // The list is worked through in order: P1 was finished before the failure and stays usable,
    // while P2 and P3 are both absent.
    EXPECT_NE(shaders.getProgram("P1"), nullptr);
    EXPECT_EQ(shaders.getPrograms().count("P2"), 0u);
    EXPECT_EQ(shaders.getPrograms().count("P3"), 0u);
    // First and last position being equal means that the message does not occur twice. They would
    // also be equal if it were missing, which the next line rules out.
    EXPECT_EQ(err.find("Error from fragment shader compiling"), err.rfind("Error from fragment shader compiling"));
    EXPECT_NE(err.find("Error from fragment shader compiling"), std::string::npos);
    const std::string log = logText();
    const size_t begin = log.find("--------SHADER COMPILATION--------");
    const size_t end = log.find("--------END SHADER COMPILATION--------");
    // These two have to stop the test, because substr() below throws when it is given a start that
    // was not found.
    ASSERT_NE(begin, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    EXPECT_NE(log.substr(begin, end - begin).find("undefinedValue"), std::string::npos) << log;
}

TEST(ShaderManager, WarningsAreLoggedAndTheFirstProgramOfANameStays) {
    // Mesa answers a cached shader without compiling it, and so without its warnings.
    ScopedEnvironmentVariable noCache("MESA_SHADER_CACHE_DISABLE", "true");
    GameHarness harness;
    harness.init();
    mountRenderFixtures();
    ShaderManager shaders;
    shaders.loadShaders("warnShaders.xml");
    const ShaderProgram* w = shaders.getProgram("W");
    ASSERT_NE(w, nullptr);
    // Two programs in the list are called W; the fragment file tells which of them was kept.
    EXPECT_EQ(w->m_sFragmentFile, "shaders/warn.frag");
    EXPECT_NE(shaders.getProgram("X"), nullptr); // any element after the first program counts
    EXPECT_NE(logText().find("--------SHADER COMPILATION--------"), std::string::npos);
}

TEST(TextureManager, StartUpLoadsTheGeneratedImagesIntoTheirArrays) {
    GameHarness harness;
    harness.init();
    // The global manager is created by the harness's init(), and the reference below must not be
    // made from a null pointer.
    ASSERT_NE(g_textureManager, nullptr);
    const TextureManager& tm = *g_textureManager;
    EXPECT_NE(tm.getMapTextureArray(), 0u);
    EXPECT_EQ(tm.getMapAtlasSize(), int2(1024, 1024));
    ASSERT_FALSE(tm.getObjectTextureArrays().empty());
    EXPECT_EQ(tm.getObjectAtlasSize(), int2(2048, 2048));
    EXPECT_EQ(tm.getTextureNumber("objects_0.png"), 0);
    EXPECT_EQ(tm.getTextureNumber("missing.png"), -1);
    const int count = int(tm.getTextureNumbers().size());
    // Division rounded up: 10 images at 4 to an array would give (10 + 3) / 4 = 3, the last array
    // being only partly filled.
    EXPECT_EQ(int(tm.getObjectTextureArrays().size()), (count + tm.getTexturePack() - 1) / tm.getTexturePack());
    EXPECT_EQ(tm.getDotSize(), int2(16, 16));
    EXPECT_EQ(tm.getBackgroundSize(), int2(512, 512));
    // The transition program scales by the map atlas size.
    EXPECT_EQ(tm.getTransitionSize(), tm.getMapAtlasSize());
    // The log doubles as the list of GL errors, so an empty one means that every checked step of
    // the start-up went through.
    EXPECT_EQ(logText(), "") << "GL errors during the texture loading";
}

TEST(TextureManager, ObjectImagesArePackedNToAnArrayInListOrder) {
    GameHarness harness;
    harness.init();
    TempFolder folder;
    std::string list = "<textures><texturePack value=\"4\"/>";
    for (int i = 0; i < 10; ++i) {
        // Four images go to an array, so images 0 to 7 fill the first two, and image 8 opens the
        // third with another size, which the atlas size below picks up.
        const int size = i >= 8 ? 8 : 16;
        // One 24-bit image: it is converted before GL reads 4 bytes a pixel.
        FIBITMAP* bitmap = FreeImage_Allocate(size, size, i == 3 ? 24 : 32);
        FreeImage_Save(FIF_PNG, bitmap, folder.file("img" + std::to_string(i) + ".png").c_str());
        FreeImage_Unload(bitmap);
        // The last entry has index 9 but names img2.png a second time; img9.png is written and not
        // listed.
        list +=
            "<texture index=\"" + std::to_string(i) + "\" filename=\"img" + std::to_string(i == 9 ? 2 : i) + ".png\"/>";
    }
    writeTextFile(folder.file("objecttextures.xml"), list + "</textures>");
    // Mounted in front, so this objecttextures.xml is found before the game's own. It is unmounted
    // after the loading so that later tests get the game's list again.
    PHYSFS_mount(folder.path().c_str(), nullptr, 0);
    TextureManager tm;
    std::vector<std::pair<int, int>> progress;
    // The hook is expected once for each of the ten entries, the repeated one included, and its
    // last call reports 10 of 10.
    tm.setProgressHook([&](int loaded, int total) { progress.emplace_back(loaded, total); });
    tm.loadObjectTextures(GL_COMPRESSED_RGBA_S3TC_DXT5_EXT);
    PHYSFS_unmount(folder.path().c_str());
    // Ten entries at four to an array make 4 + 4 + 2.
    EXPECT_EQ(tm.getObjectTextureArrays().size(), 3u);
    EXPECT_EQ(tm.getObjectAtlasSize(), int2(8, 8)); // that of texture 8, the third array's first
    EXPECT_EQ(tm.getTextureNumber("img8.png"), 8);
    EXPECT_EQ(tm.getTextureNumber("img2.png"), 2); // listed twice: the first position
    ASSERT_EQ(progress.size(), 10u);
    EXPECT_EQ(progress.back(), std::make_pair(10, 10));
    GLint layers = 0;
    glBindTexture(GL_TEXTURE_2D_ARRAY, tm.getObjectTextureArrays()[2]);
    // The query answers for the texture bound to the target, so the third array is bound just for
    // this.
    glGetTexLevelParameteriv(GL_TEXTURE_2D_ARRAY, 0, GL_TEXTURE_DEPTH, &layers);
    glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
    // The last array holds its two pages and no empty layers.
    EXPECT_EQ(layers, 2);
    EXPECT_EQ(logText(), "");
}

namespace {
// The texels of a layer as the card decodes them, RGBA.
std::vector<unsigned char> layerTexels(GLuint array, int layer, int size) {
    // glGetTexImage returns every layer of an array at once, so the buffer must hold all of them
    // before the wanted one is cut out. A buffer for a single layer would be overrun. The layer
    // has to lie between 0 and the depth minus 1.
    GLint layers = 0;
    glBindTexture(GL_TEXTURE_2D_ARRAY, array);
    glGetTexLevelParameteriv(GL_TEXTURE_2D_ARRAY, 0, GL_TEXTURE_DEPTH, &layers);
    std::vector<unsigned char> all(size_t(size) * size_t(size) * 4 * size_t(layers));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA, GL_UNSIGNED_BYTE, all.data());
    glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
    const size_t bytes = size_t(size) * size_t(size) * 4;
    return {all.begin() + std::ptrdiff_t(bytes * size_t(layer)),
            all.begin() + std::ptrdiff_t(bytes * size_t(layer + 1))};
}
} // namespace

TEST(TextureManager, MostlyEmptyImagesHoldTheTexelsOfTheWholeImageInEitherCompression) {
    GameHarness harness;
    harness.init();
    TempFolder folder;
    // A page mostly empty: a sprite across squares, a lone pixel, and a pixel of no alpha but
    // some colour, which filtering at a sprite's edge reads.
    constexpr int size = 64;
    // FreeImage_Allocate clears the bitmap, so everything not drawn below has neither colour nor
    // alpha.
    FIBITMAP* bitmap = FreeImage_Allocate(size, size, 32);
    const auto put = [&](int x, int y, std::uint32_t bgra) {
        // Rows count from the bottom, and in memory the number 0xAARRGGBB lies as blue, green,
        // red, alpha, which is what GL_BGRA reads.
        reinterpret_cast<std::uint32_t*>(FreeImage_GetScanLine(bitmap, y))[x] = bgra;
    };
    // S3TC works in blocks of 4 x 4 pixels. The sprite starts at (10, 5), so its edges cut through
    // blocks and leave some partly empty. The colours stay within a byte: 39 * 6 = 234 and 29 * 8
    // = 232.
    for (int y = 5; y < 30; ++y)
        for (int x = 10; x < 40; ++x) put(x, y, 0xff000000u | std::uint32_t(x * 6) << 16 | std::uint32_t(y * 8));
    put(50, 60, 0x80ff8040u);
    put(3, 45, 0x0000ff00u);
    FreeImage_Save(FIF_PNG, bitmap, folder.file("page.png").c_str());
    // The same page under a second name, for loadTransitionTexture() at the end of the test.
    FreeImage_Save(FIF_PNG, bitmap, folder.file("transition_texture.png").c_str());
    std::vector<unsigned char> pixels(size_t(size) * size_t(size) * 4);
    // At 32 bits a row is 64 * 4 = 256 bytes without padding, so the bitmap can be copied as one
    // block. This must happen before it is unloaded.
    std::memcpy(pixels.data(), FreeImage_GetBits(bitmap), pixels.size());
    FreeImage_Unload(bitmap);
    writeTextFile(folder.file("objecttextures.xml"),
                  "<textures><texturePack value=\"4\"/><texture index=\"0\" filename=\"page.png\"/></textures>");
    PHYSFS_mount(folder.path().c_str(), nullptr, 0);
    for (GLenum format : {GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, GL_COMPRESSED_RGBA_S3TC_DXT1_EXT}) {
        SCOPED_TRACE(format == GL_COMPRESSED_RGBA_S3TC_DXT1_EXT ? "DXT1" : "DXT5");
        TextureManager tm;
        tm.loadObjectTextures(format);
        ASSERT_EQ(tm.getObjectTextureArrays().size(), 1u);
        // The same image handed to the driver whole.
        GLuint whole = 0;
        glGenTextures(1, &whole);
        glBindTexture(GL_TEXTURE_2D_ARRAY, whole);
        // A null pointer only reserves the storage; the pixels follow in the next call, for the
        // single layer 0.
        glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GLint(format), size, size, 1, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, 0, size, size, 1, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
        const std::vector<unsigned char> expected = layerTexels(whole, 0, size);
        glDeleteTextures(1, &whole);
        // The decoded texels are compared, not the compressed bytes, and exactly: leaving out the
        // empty parts of a page must not change a single texel.
        EXPECT_EQ(layerTexels(tm.getObjectTextureArrays()[0], 0, size), expected);
    }
    // A single texture, the transitions', goes in the same way.
    TextureManager tm;
    tm.loadTransitionTexture();
    GLuint whole = 0;
    glGenTextures(1, &whole);
    // Leaves the texture it read bound to the target, which is cleared once the comparison is
    // done.
    const auto texels = [&](GLuint texture) {
        std::vector<unsigned char> read(pixels.size());
        glBindTexture(GL_TEXTURE_2D, texture);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
        return read;
    };
    glBindTexture(GL_TEXTURE_2D, whole);
    // Compressed as DXT5 like the transition texture it is compared with; another format would
    // decode to other texels.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, size, size, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                 pixels.data());
    EXPECT_EQ(texels(tm.getTransitionTexture()), texels(whole));
    glBindTexture(GL_TEXTURE_2D, 0);
    glDeleteTextures(1, &whole);
    PHYSFS_unmount(folder.path().c_str());
    EXPECT_EQ(logText(), "");
}

TEST(ObjectTextureDataManager, SortsSpritesByTheirFirstWordAndKeepsTheFirstOfAName) {
    GameHarness harness;
    harness.init();
    mountRenderFixtures();
    // The numbers map an image's file name to its position in the texture list, and that position
    // becomes the layer of its sprites. The texture manager must therefore have loaded its list
    // first.
    ObjectTextureDataManager data(&g_textureManager->getNumbers());
    data.setTextureDataFile("textureData.xml");
    data.loadTexturesData();

    const auto& buildings = data.getBuildingSprites();
    // Has to hold before at() is used, which throws on a missing key.
    ASSERT_EQ(buildings.count("Building_Well"), 1u); // the extension is not part of the key
    const AtlasInfo* well = buildings.at("Building_Well");
    EXPECT_EQ(well->m_fX, 10.f);
    EXPECT_EQ(well->m_fY, 60.f); // top edge plus height
    EXPECT_EQ(well->m_fLayer, 0.f);
    EXPECT_EQ(well->m_fW, 30.f);
    EXPECT_EQ(well->m_fH, 40.f);
    EXPECT_EQ(buildings.at("Building_Townhall_0_0_North")->m_fLayer, -1.f); // image not listed
    EXPECT_EQ(buildings.count("Unit_Carrier_Walk"), 0u);
    EXPECT_EQ(buildings.count("Transition_Full_0"), 0u);
    EXPECT_EQ(buildings.count("Lonely"), 0u);

    // Returns the names in the map's own order, so the comparisons below check at once that
    // nothing is missing, nothing extra came in and the order is right.
    auto keys = [](const AtlasMap& m) {
        std::vector<std::string> k;
        for (const auto& e : m) k.push_back(e.first);
        return k;
    };
    EXPECT_EQ(keys(data.getBuildingSpritesOfObject("Building_HousePoor")),
              (std::vector<std::string>{"Building_HousePoor_1", "Building_HousePoor_2"}));
    EXPECT_EQ(keys(data.getBuildingSpritesOfObject("Building_Road")),
              (std::vector<std::string>{"Building_Road_0_0_North"}));
    // The object is asked for by its "Building_" name although the sprites begin with
    // "Rectangular_"; only the part after the first word has to fit.
    EXPECT_EQ(keys(data.getRectangularSpritesOfObject("Building_HousePoor")),
              (std::vector<std::string>{"Rectangular_HousePoor_3"}));
    EXPECT_EQ(keys(data.getSubspriteSprites()), (std::vector<std::string>{"Subsprite_Tree_N"}));
    EXPECT_EQ(keys(data.getCircuitSprites()), (std::vector<std::string>{"Circuit_NNNN_Road_0_0"}));
    // Only "Transition" sprites come from the transition file, and only from it.
    EXPECT_EQ(keys(data.getTransitionSprites()), (std::vector<std::string>{"Transition_Full_0"}));
    EXPECT_EQ(data.getTransitionSprites().at("Transition_Full_0")->m_fW, 128.f);
}

TEST(ObjectTextureDataManagerDeathTest, ASpriteWithoutAnIntegerSizeStops) {
    GameHarness harness;
    harness.init();
    mountRenderFixtures();
    ObjectTextureDataManager data(&g_textureManager->getNumbers());
    // The expected text is a regular expression over the assertion's message, hence the escaped
    // brackets. It quotes the checked expression itself, so rewording that line in the loader
    // means changing it here too. The process that dies is a child, not the test run.
    EXPECT_DEATH(data.loadObjectAtlas("atlas/nowidth.xml"),
                 "xSprite->QueryIntAttribute\\(\"w\", &iTextureSize.x\\) == XMLError::XML_NO_ERROR");
}

TEST(Render, TerrainDiamondsAndABuildingDrawThroughTheShippedShaders) {
    GameHarness harness;
    harness.init();
    ShaderManager shaders;
    shaders.loadShaders("shaderList.xml");
    GLint viewport[4];
    // The size is taken from the context instead of being fixed; the view and all the pixel
    // positions below are derived from it.
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int w = viewport[2], h = viewport[3];
    const TextureManager& tm = *g_textureManager;

    beginFrame();
    // Terrain: grass at (0, 0), water at (1, 0), sand at (0, 1) and grass around them.
    const GLuint map = shaders.getProgram("map program")->m_iProgram;
    InstancedQuad terrain(map);
    setView(map, w, h);
    // Goes to the program that setView() has just left in use.
    glUniform2f(glGetUniformLocation(map, "atlasSize"), float(tm.getMapAtlasSize().x), float(tm.getMapAtlasSize().y));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_ARRAY, tm.getMapTextureArray());
    std::vector<Sprite> tiles;
    const float atlasH = float(tm.getMapAtlasSize().y);
    for (int y = -3; y <= 4; ++y)
        for (int x = -3; x <= 4; ++x) {
            int index = 0;                   // grass
            if (x == 1 && y == 0) index = 8; // water
            if (x == 0 && y == 1) index = 4; // sand
            tiles.push_back(terrainTile({x, y}, index, atlasH));
        }
    // Tiles further up the screen are drawn first, so nearer ones cover them. The stable sort
    // keeps the order of tiles at the same height, which makes the picture repeatable.
    std::stable_sort(tiles.begin(), tiles.end(),
                     [](const Sprite& a, const Sprite& b) { return a.m_vPosition.y > b.m_vPosition.y; });
    terrain.draw(tiles);

    // A townhall from the object atlas, through the object program.
    ObjectTextureDataManager data(&tm.getNumbers());
    data.setTextureDataFile("texturesData.xml");
    data.loadTexturesData();
    const auto townhall = data.getBuildingSpritesOfObject("Building_Townhall");
    ASSERT_EQ(townhall.count("Building_Townhall_0_0_North"), 1u);
    const AtlasInfo* image = townhall.at("Building_Townhall_0_0_North");
    const GLuint basic = shaders.getProgram("basic program")->m_iProgram;
    InstancedQuad objects(basic);
    setView(basic, w, h);
    glUniform2f(glGetUniformLocation(basic, "atlasSize"), float(tm.getObjectAtlasSize().x),
                float(tm.getObjectAtlasSize().y));
    // Array i goes to texture unit i and to the sampler of that number. Unit 19 belongs to the dot
    // texture, which leaves room for samplers 0 to 18.
    for (size_t i = 0; i < tm.getObjectTextureArrays().size(); ++i) {
        glUniform1i(glGetUniformLocation(basic, ("textureSampler" + std::to_string(i)).c_str()), GLint(i));
        glActiveTexture(GLenum(GL_TEXTURE0 + i));
        glBindTexture(GL_TEXTURE_2D_ARRAY, tm.getObjectTextureArrays()[i]);
    }
    // Samplers start out at unit 0. Left there, this one would share a unit with textureSampler0,
    // and GL refuses to draw when a plain and an array sampler use the same unit.
    glUniform1i(glGetUniformLocation(basic, "textureDot"), 19);
    glActiveTexture(GL_TEXTURE19);
    glBindTexture(GL_TEXTURE_2D, tm.getDotTexture());
    glActiveTexture(GL_TEXTURE0);
    Sprite building;
    // The building's left edge is 630 pixels left of the centre, so the window must be at least
    // 1260 pixels wide for it to be drawn whole.
    building.m_vPosition = float2(-630.f, -150.f);
    image->getCell(building.m_vCell);
    building.m_vSize = float2(image->m_fW, image->m_fH);
    objects.draw({building});
    // Fetches the errors of all the drawing above into the log; without this call the last check
    // of the test could not see them.
    checkGLError("Test/Render", __LINE__);

    // Pixel (sx, sy) of the world point (x, y): the origin is the screen's centre, y up.
    auto at = [&](float x, float y) { return harness.readPixel(w / 2 + int(x), h / 2 - int(y)); };
    // A tile's centre is (64, 32) from its world point. Water at (64, -32) is therefore read at
    // (128, 0), and sand at (-64, -32) exactly in the middle of the screen.
    const std::uint32_t grass = at(64, 32), water = at(64 + 64, 32 - 32), sand = at(64 - 64, 32 - 32);
    // The channels are compared with each other rather than with fixed colours, so the generated
    // art may change its shades as long as grass stays green, water blue and sand yellowish.
    EXPECT_GT(green(grass), red(grass));
    EXPECT_GT(green(grass), blue(grass));
    EXPECT_GT(blue(water), red(water));
    EXPECT_GT(red(sand), 150);
    EXPECT_GT(red(sand), blue(sand));
    // The roof of the townhall: its green-grey tiles over the grass.
    const std::uint32_t roof = at(-630.f + image->m_fW * 0.3f, -150.f + image->m_fH * 0.45f);
    EXPECT_GT(blue(roof) + green(roof), 2 * red(roof));
    EXPECT_LT(green(roof), 200);
    // The checks above do not end the test when they fail, so the picture is also written for a
    // run with wrong colours.
    saveShot(w, h);
    EXPECT_EQ(logText(), "");
}
