/*
 * Reads the animations file and its texture atlases into animations keyed by name, then answers
 * queries per object type. The scene-loading event only stores the file name; loadAnimations does
 * the reading and needs that name set before. It loads each listed atlas, which creates the
 * animations and appends their frames, and afterwards a pass over all animations adds offsets,
 * counts variants and sorts frames. The manager owns the animations and deletes them in its
 * destructor, so pointers handed out must not outlive it.
 */
#include "visual/TotalAnimationManager.h"

#include "events/EventBus.h"
#include "events/Event_SceneLoading.h"
#include "visual/TextureNumbers.h"
#include "visual/TotalAnimation.h"
#include "visual/VisualDataFile.h"
#include "util/Checks.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cctype>

using namespace tinyxml2;

namespace {
bool allDigits(const std::string& text) {
    // The parameter is unsigned char because isdigit is undefined for negative values, which a
    // plain char may hold.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

int readIntOr(const XMLElement* element, const char* name, int defaultValue) {
    int value = defaultValue;
    // A missing attribute and an unreadable one both give the default.
    return queryIntAttribute(element, name, &value) == XML_SUCCESS ? value : defaultValue;
}

float readFloatOr(const XMLElement* element, const char* name) {
    float value = 0.f;
    return element->QueryFloatAttribute(name, &value) == XML_SUCCESS ? value : 0.f;
}
} // namespace

// "Unit_Carrier00_Walking_North" has its second "_" at 14, so the digits start at 12: the type is
// "Unit_Carrier", the variant 0 and the position 12. At least two characters must stand between
// the underscores. The outputs are written only on success.
bool splitAnimationKey(const std::string& key, std::string& typeName, int& variant, size_t& variantPosition) {
    const size_t first = key.find('_');
    if (first == std::string::npos) return false;
    const size_t second = key.find('_', first + 1);
    if (second == std::string::npos || second < first + 3) return false;
    const std::string digits = key.substr(second - 2, 2);
    if (!allDigits(digits)) return false;
    typeName = key.substr(0, second - 2);
    variant = std::stoi(digits);
    variantPosition = second - 2;
    return true;
}

// The global numbering is read once, here; setting it later does not reach a manager that already
// exists.
TotalAnimationManager::TotalAnimationManager(const TextureNumbers* textureNumbers)
    : m_pTextureNumbers(textureNumbers ? textureNumbers : g_textureNumbers) {
    m_subscriptions.add(g_eventBus.subscribe<Event_SceneLoading>(this, &TotalAnimationManager::onSceneLoading));
}

TotalAnimationManager::~TotalAnimationManager() {
    for (auto& entry : m_mAnimations) delete entry.second;
    m_mAnimations.clear();
}

void TotalAnimationManager::onSceneLoading(const Event_SceneLoading& event) {
    m_sAnimationFile = event.m_sAnimationFile;
}

void TotalAnimationManager::loadAnimations() {
    XMLDocument Animationsfile;
    parseVisualDataFile(Animationsfile, m_sAnimationFile, "Animationsfile.Parse(myBuf)== XML_SUCCESS");
    XMLElement* xAnimationsElement = Animationsfile.FirstChildElement("animations");
    FATAL_CHECK(xAnimationsElement != nullptr, "xAnimationsElement != nullptr");
    XMLElement* xFilenames = xAnimationsElement->FirstChildElement("filenames");
    FATAL_CHECK(xFilenames != nullptr, "xFilenames != nullptr");
    // The atlases must be loaded first, since the last loop fills in only the animations that
    // exist by then.
    for (XMLElement* xFilename = xFilenames->FirstChildElement("filename"); xFilename;
         xFilename = xFilename->NextSiblingElement())
        loadTextureAtlas(requiredAttribute(xFilename, "value"));

    std::map<std::string, std::array<float2, 4>> offsets;
    for (XMLElement* xAnimation = xAnimationsElement->FirstChildElement("animation"); xAnimation;
         xAnimation = xAnimation->NextSiblingElement()) {
        const std::string key =
            std::string(requiredAttribute(xAnimation, "object")) + "_" + requiredAttribute(xAnimation, "animationName");
        static const char* const names[4][2] = {{"offsetNorthX", "offsetNorthY"},
                                                {"offsetEastX", "offsetEastY"},
                                                {"offsetSouthX", "offsetSouthY"},
                                                {"offsetWestX", "offsetWestY"}};
        std::array<float2, 4> values;
        for (int d = 0; d < 4; ++d)
            values[size_t(d)] = float2(readFloatOr(xAnimation, names[d][0]), readFloatOr(xAnimation, names[d][1]));
        offsets.emplace(key, values); // the first element of a key wins
    }

    for (auto& [key, animation] : m_mAnimations) {
        // Without its direction, "Unit_Carrier00_Walking_North" becomes "Unit_Carrier00_Walking",
        // the form of the offset keys. The animations of all directions of a state thus get the
        // same four offsets; places 4 to 7 of the array are left as they were.
        const auto found = offsets.find(key.substr(0, key.rfind('_')));
        if (found != offsets.end())
            for (size_t d = 0; d < 4; ++d) animation->m_vOffsets[d] = found->second[d];
        std::string typeName;
        int variant = 0;
        size_t position = 0;
        if (splitAnimationKey(key, typeName, variant, position)) {
            int& count = m_mVarianceCounts[typeName];
            // The count is the highest variant plus one, so variants 00 and 02 alone give 3.
            count = std::max(count, variant + 1);
        }
        // Sorting waits until here because the frames of one animation may be spread over several
        // atlases. Being stable, it keeps frames that compare equal in the order they were read.
        std::stable_sort(animation->m_vFrames.begin(), animation->m_vFrames.end(), compareFrameNumber);
    }
}

void TotalAnimationManager::loadTextureAtlas(std::string fileName) {
    XMLDocument Animationfile;
    parseVisualDataFile(Animationfile, fileName, "Animationfile.Parse(myBuf)== XML_SUCCESS");
    XMLElement* xTextureAtlasElement = Animationfile.FirstChildElement("TextureAtlas");
    FATAL_CHECK(xTextureAtlasElement != nullptr, "xTextureAtlasElement != nullptr");
    const int texture = atlasTextureNumber(m_pTextureNumbers, requiredAttribute(xTextureAtlasElement, "imagePath"));

    for (XMLElement* xSubTexture = xTextureAtlasElement->FirstChildElement("SubTexture"); xSubTexture;
         xSubTexture = xSubTexture->NextSiblingElement()) {
        const std::string name = requiredAttribute(xSubTexture, "name");
        const size_t slash = name.rfind('/');
        const std::string key = name.substr(0, slash);
        // For "Unit_Carrier00_Walking_North/0007" the key is the part before the slash and the
        // frame number text is "0007". An underscore may also introduce the number, as in
        // "/frame_0007".
        const size_t numberStart = name.find_last_of("/_");
        const std::string numberText = numberStart == std::string::npos ? name : name.substr(numberStart + 1);
        std::string typeName;
        int variant = 0;
        size_t position = 0;
        // At most eight digits are let through, so the stoi below cannot overflow an int.
        const bool valid =
            allDigits(numberText) && numberText.size() < 9 && splitAnimationKey(key, typeName, variant, position);
        SOFT_CHECK(valid,
                   ("animation frame " + name + " has no type, two-digit variant or frame number; skipped").c_str());
        if (!valid) continue;

        int2 iPosition, iSize;
        FATAL_CHECK(queryIntAttribute(xSubTexture, "x", &iPosition.x) == XML_SUCCESS,
                    "xSubTexture->QueryIntAttribute(\"x\", &iPosition.x) == XMLError::XML_NO_ERROR");
        FATAL_CHECK(queryIntAttribute(xSubTexture, "y", &iPosition.y) == XML_SUCCESS,
                    "xSubTexture->QueryIntAttribute(\"y\", &iPosition.y) == XMLError::XML_NO_ERROR");
        FATAL_CHECK(queryIntAttribute(xSubTexture, "width", &iSize.x) == XML_SUCCESS,
                    "xSubTexture->QueryIntAttribute(\"width\", &iSize.x) == XMLError::XML_NO_ERROR");
        FATAL_CHECK(queryIntAttribute(xSubTexture, "height", &iSize.y) == XML_SUCCESS,
                    "xSubTexture->QueryIntAttribute(\"height\", &iSize.y) == XMLError::XML_NO_ERROR");

        // The reference is to the map's own slot, which is null for a new key, so the assignment
        // below stores the new animation in the map.
        TotalAnimation*& animation = m_mAnimations[key];
        if (!animation) animation = new TotalAnimation();
        AnimationFrame* frame = new AnimationFrame();
        frame->number = std::stoi(numberText);
        // The picture is cut by one pixel in each dimension. An atlas rectangle at x 10, y 20 of
        // 64 by 32 gives the size 63 by 31 and the cell (11, 51): one column in, and on the
        // rectangle's last row, as 20 + 32 - 1 = 51.
        frame->size = int2(iSize.x - 1, iSize.y - 1);
        frame->cell = int3(iPosition.x + 1, iPosition.y + iSize.y - 1, texture);
        frame->frameX = readIntOr(xSubTexture, "frameX", 0);
        frame->frameY = readIntOr(xSubTexture, "frameY", 0);
        // Without a frame size in the atlas, the cut size is used, not the width and height given
        // there.
        frame->frameWidth = readIntOr(xSubTexture, "frameWidth", iSize.x - 1);
        frame->frameHeight = readIntOr(xSubTexture, "frameHeight", iSize.y - 1);
        animation->addFrame(frame);
    }
}

std::unordered_map<std::string, TotalAnimation*> TotalAnimationManager::getAnimationsOfObject(
    std::string typeName) const {
    std::unordered_map<std::string, TotalAnimation*> result;
    for (const auto& [key, animation] : m_mAnimations) {
        std::string keyType;
        int variant = 0;
        size_t position = 0;
        // The whole type name is compared, so "Unit_Carrier" does not pick up the animations of
        // "Unit_CarrierBig".
        if (splitAnimationKey(key, keyType, variant, position) && keyType == typeName)
            result.emplace(key.substr(position), animation);
    }
    return result;
}

// The counts are entered by loadAnimations, not by loadTextureAtlas, so a call before it gives 0.
int TotalAnimationManager::getVarianceCount(const std::string& typeName) { return m_mVarianceCounts[typeName]; }
