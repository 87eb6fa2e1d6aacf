/*
 * Builds the scene's animated parts from one XML file and fills their frame lists from the texture
 * atlases named there. The scene event only stores the file name; loadPartialAnimations then
 * creates the parts, passes each listed atlas to loadTextureAtlas and finally counts and sorts the
 * frames. Part and frame count share a key, which is also the text before the slash in an atlas
 * image's name. Lookups by object type split that key again, so the underscores in it matter.
 */
#include "visual/PartialAnimationManager.h"

#include "events/EventBus.h"
#include "events/Event_SceneLoading.h"
#include "visual/PartialAnimation.h"
#include "visual/TextureNumbers.h"
#include "visual/TotalAnimation.h"
#include "visual/VisualDataFile.h"
#include "util/Checks.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

using namespace tinyxml2;

namespace {
// A missing attribute and one that does not parse as a number both give the default.
float readFloatOr(const XMLElement* element, const char* name, float defaultValue = 0.f) {
    float value = defaultValue;
    return element->QueryFloatAttribute(name, &value) == XML_SUCCESS ? value : defaultValue;
}

int readIntOr(const XMLElement* element, const char* name, int defaultValue) {
    int value = defaultValue;
    return queryIntAttribute(element, name, &value) == XML_SUCCESS ? value : defaultValue;
}

// The match is exact and case-sensitive, so "True" counts as 0, as does an absent attribute.
int symmetryFromString(const char* text) {
    if (!text) return 0;
    if (std::strcmp(text, "true") == 0) return 1;
    if (std::strcmp(text, "invisible") == 0) return 2;
    return 0;
}

// The attribute name varies from call to call, so the caller supplies the text that the failed
// check reports.
float requiredDepth(const XMLElement* xPartialAnimation, const char* name, const char* assertion) {
    float value = 0.f;
    FATAL_CHECK(xPartialAnimation->QueryFloatAttribute(name, &value) == XML_SUCCESS, assertion);
    return value;
}
} // namespace

// Null is tested first because strcmp must not receive it; an absent attribute thus reads as
// Invisible.
int animationStateFromString(const char* text) {
    if (!text) return AnimationState::Invisible;
    if (std::strcmp(text, "FirstFrame") == 0) return AnimationState::FirstFrame;
    if (std::strcmp(text, "RunningOnce") == 0) return AnimationState::RunningOnce;
    if (std::strcmp(text, "RunningLoop") == 0) return AnimationState::RunningLoop;
    return AnimationState::Invisible;
}

// The global is read once, here: a table assigned to it later does not reach this manager.
PartialAnimationManager::PartialAnimationManager(const TextureNumbers* textureNumbers)
    : m_pTextureNumbers(textureNumbers ? textureNumbers : g_textureNumbers) {
    m_subscriptions.add(g_eventBus.subscribe<Event_SceneLoading>(this, &PartialAnimationManager::onSceneLoading));
}

PartialAnimationManager::~PartialAnimationManager() { clear(); }

// Parts hold their frame list as a plain pointer and do not free it, so the lists are deleted
// separately. Clones made from these parts point to the same lists and must not play on after this
// call. Emptying the containers lets the destructor call this again without deleting twice.
void PartialAnimationManager::clear() {
    for (auto& entry : m_mParts) delete entry.second;
    m_mParts.clear();
    m_mFrameCounts.clear();
    for (TotalAnimation* frames : m_vFrameLists) delete frames;
    m_vFrameLists.clear();
}

void PartialAnimationManager::onSceneLoading(const Event_SceneLoading& event) {
    m_sPartialAnimationFile = event.m_sPartialAnimationFile;
}

// Needs the file name set first, by the event or the setter. It adds to what is already held, so
// call clear() before loading again: parts kept from an earlier load would receive their atlas
// frames a second time.
void PartialAnimationManager::loadPartialAnimations() {
    XMLDocument PartialAnimationsfile;
    parseVisualDataFile(PartialAnimationsfile, m_sPartialAnimationFile,
                        "PartialAnimationsfile.Parse(myBuf)== XML_SUCCESS");
    XMLElement* xPartialAnimationsElement = PartialAnimationsfile.FirstChildElement("partialanimations");
    FATAL_CHECK(xPartialAnimationsElement != nullptr, "xPartialAnimationsElement != nullptr");

    // Only the first step filters by element name; the following ones take any sibling. The
    // "filenames" element therefore has to stand before the first "partialanimation", or it would
    // be read as a part.
    for (XMLElement* xPartialAnimation = xPartialAnimationsElement->FirstChildElement("partialanimation");
         xPartialAnimation; xPartialAnimation = xPartialAnimation->NextSiblingElement()) {
        // Object "Building_Mill" with name "Smoke" gives "Building_Mill_Smoke". The object name
        // needs exactly one underscore for getPartialAnimationsOfObject to split the key in the
        // right place.
        const std::string key = std::string(requiredAttribute(xPartialAnimation, "object")) + "_" +
                                requiredAttribute(xPartialAnimation, "name");
        static const char* const directions[4] = {"North", "East", "South", "West"};
        std::array<float2, 4> positions;
        std::array<bool, 4> enabled;
        std::array<int, 4> symmetries;
        // Array index d is the direction number used throughout: 0 North, 1 East, 2 South, 3 West.
        // The symmetry attribute is spelt "Symetry", and data files must match that spelling.
        for (int d = 0; d < 4; ++d) {
            const std::string dir = directions[d];
            positions[size_t(d)] = float2(readFloatOr(xPartialAnimation, ("relativePosition" + dir + "X").c_str()),
                                          readFloatOr(xPartialAnimation, ("relativePosition" + dir + "Y").c_str()));
            enabled[size_t(d)] = readFlexibleBool(xPartialAnimation, (dir + "State").c_str(), true);
            symmetries[size_t(d)] = symmetryFromString(xPartialAnimation->Attribute((dir + "Symetry").c_str()));
        }
        const bool depthPerDirection = readFlexibleBool(xPartialAnimation, "depthRectangular", false);
        std::array<float, 4> depths;
        if (depthPerDirection) {
            // South takes "depthWest" and West takes "depthSouth".
            depths = {
                requiredDepth(
                    xPartialAnimation, "depthNorth",
                    "xPartialAnimation->QueryFloatAttribute(\"depthNorth\", &fDepthNorth) == XMLError::XML_NO_ERROR"),
                requiredDepth(
                    xPartialAnimation, "depthEast",
                    "xPartialAnimation->QueryFloatAttribute(\"depthEast\", &fDepthEast) == XMLError::XML_NO_ERROR"),
                requiredDepth(
                    xPartialAnimation, "depthWest",
                    "xPartialAnimation->QueryFloatAttribute(\"depthWest\", &fDepthSouth) == XMLError::XML_NO_ERROR"),
                requiredDepth(
                    xPartialAnimation, "depthSouth",
                    "xPartialAnimation->QueryFloatAttribute(\"depthSouth\", &fDepthWest) == XMLError::XML_NO_ERROR")};
        } else {
            // The single depth is repeated in all four slots, so m_vDepths can be indexed by
            // direction in either mode.
            const float depth =
                requiredDepth(xPartialAnimation, "depth",
                              "xPartialAnimation->QueryFloatAttribute(\"depth\", &fDepth) == XMLError::XML_NO_ERROR");
            depths = {depth, depth, depth, depth};
        }
        // Without CanPause the timer attributes are ignored. With TimerMini 500 and no TimerMax
        // the range arrives as 500 to 0, which the constructor turns into 500 to 500.
        const bool canPause = readFlexibleBool(xPartialAnimation, "CanPause", false);
        const int pauseMin = canPause ? readIntOr(xPartialAnimation, "TimerMini", 0) : 0;
        const int pauseMax = canPause ? readIntOr(xPartialAnimation, "TimerMax", 0) : 0;

        // The test comes before the allocations, so a repeated key leaves nothing to free; its
        // attributes up to this point are still read and its depth still checked.
        if (m_mParts.count(key)) {
            std::printf("Animation: %s\n", key.c_str());
            continue; // the first part of a key stays; nothing of the later one is kept
        }
        // The list is recorded in m_vFrameLists at once, as that is the owner clear() deletes
        // from; the part only borrows it.
        TotalAnimation* frames = new TotalAnimation();
        m_vFrameLists.push_back(frames);
        m_mParts[key] = new PartialAnimation(
            Sprite(), frames, positions, enabled,
            animationStateFromString(requiredAttribute(xPartialAnimation, "stateInitial")),
            animationStateFromString(requiredAttribute(xPartialAnimation, "stateAfter")),
            animationStateFromString(requiredAttribute(xPartialAnimation, "disabled")), depthPerDirection, depths,
            canPause, pauseMin, pauseMax, symmetries, readIntOr(xPartialAnimation, "Level", -1),
            readIntOr(xPartialAnimation, "Variance", -1),
            readFlexibleBool(xPartialAnimation, "AffectedByActive", false));
        // This entry must exist before the atlases are read, because loadTextureAtlas skips keys
        // without a count.
        m_mFrameCounts[key] = 0;
    }

    // Atlases are read after all parts exist, since an image whose key has no part yet is dropped.
    XMLElement* xFilenames = xPartialAnimationsElement->FirstChildElement("filenames");
    FATAL_CHECK(xFilenames != nullptr, "xFilenames != nullptr");
    for (XMLElement* xFilename = xFilenames->FirstChildElement("filename"); xFilename;
         xFilename = xFilename->NextSiblingElement())
        loadTextureAtlas(requiredAttribute(xFilename, "value"));

    // Sorting waits until every atlas is in, as one animation's frames may be spread over several.
    // The stable sort keeps reading order among frames with equal numbers, such as those that got
    // 0 for lack of digits.
    for (auto& [key, part] : m_mParts) {
        part->m_pFrames->m_iFrameCount = m_mFrameCounts[key];
        std::stable_sort(part->m_pFrames->m_vFrames.begin(), part->m_pFrames->m_vFrames.end(), compareFrameNumber);
    }
}

void PartialAnimationManager::loadTextureAtlas(std::string fileName) {
    XMLDocument Animationfile;
    parseVisualDataFile(Animationfile, fileName, "Animationfile.Parse(myBuf)== XML_SUCCESS");
    XMLElement* xTextureAtlasElement = Animationfile.FirstChildElement("TextureAtlas");
    FATAL_CHECK(xTextureAtlasElement != nullptr, "xTextureAtlasElement != nullptr");
    // One texture number serves the whole atlas and becomes the layer of each frame's cell.
    const int texture = atlasTextureNumber(m_pTextureNumbers, requiredAttribute(xTextureAtlasElement, "imagePath"));

    for (XMLElement* xSubTexture = xTextureAtlasElement->FirstChildElement("SubTexture"); xSubTexture;
         xSubTexture = xSubTexture->NextSiblingElement()) {
        const std::string name = requiredAttribute(xSubTexture, "name");
        // "Building_Mill_Smoke/0012" gives "Building_Mill_Smoke". Without a slash find returns
        // npos, and the whole name is the key.
        const std::string key = name.substr(0, name.find('/'));
        const auto part = m_mParts.find(key);
        if (part == m_mParts.end() || !m_mFrameCounts.count(key)) continue;
        // The number counts only if the last four characters are all digits: "Smoke/0012" gives
        // 12, while "Smoke/12" ends in "e/12" and stays 0.
        int number = 0;
        if (name.size() >= 4 &&
            std::all_of(name.end() - 4, name.end(), [](unsigned char c) { return std::isdigit(c); }))
            number = std::stoi(name.substr(name.size() - 4));

        int2 iPosition, iSize;
        FATAL_CHECK(queryIntAttribute(xSubTexture, "x", &iPosition.x) == XML_SUCCESS,
                    "xSubTexture->QueryIntAttribute(\"x\", &iPosition.x) == XMLError::XML_NO_ERROR");
        FATAL_CHECK(queryIntAttribute(xSubTexture, "y", &iPosition.y) == XML_SUCCESS,
                    "xSubTexture->QueryIntAttribute(\"y\", &iPosition.y) == XMLError::XML_NO_ERROR");
        FATAL_CHECK(queryIntAttribute(xSubTexture, "width", &iSize.x) == XML_SUCCESS,
                    "xSubTexture->QueryIntAttribute(\"width\", &iSize.x) == XMLError::XML_NO_ERROR");
        FATAL_CHECK(queryIntAttribute(xSubTexture, "height", &iSize.y) == XML_SUCCESS,
                    "xSubTexture->QueryIntAttribute(\"height\", &iSize.y) == XMLError::XML_NO_ERROR");
        AnimationFrame* frame = new AnimationFrame();
        frame->number = number;
        frame->size = iSize;
        // The cell holds the bottom edge, as Sprite's m_vCell expects: y 100 with height 40 is
        // stored as 140.
        frame->cell = int3(iPosition.x, iPosition.y + iSize.y, texture);
        // An image without frame attributes counts as untrimmed: offset 0 and a full frame as
        // large as the stored picture.
        frame->frameX = readIntOr(xSubTexture, "frameX", 0);
        frame->frameY = readIntOr(xSubTexture, "frameY", 0);
        frame->frameWidth = readIntOr(xSubTexture, "frameWidth", iSize.x);
        frame->frameHeight = readIntOr(xSubTexture, "frameHeight", iSize.y);
        part->second->m_pFrames->m_vFrames.push_back(frame);
        ++m_mFrameCounts[key];
    }
}

// For "Building_Mill_Smoke" the second underscore is at index 13, so the type is "Building_Mill"
// and the result key "Smoke". Further underscores stay in the part name, and keys with fewer than
// two are passed over. The pointers lead to the manager's own records, so a change made through
// one is seen by later callers.
std::map<std::string, PartialAnimation*> PartialAnimationManager::getPartialAnimationsOfObject(
    std::string typeName) const {
    std::map<std::string, PartialAnimation*> result;
    for (const auto& [key, part] : m_mParts) {
        const size_t first = key.find('_');
        const size_t second = first == std::string::npos ? std::string::npos : key.find('_', first + 1);
        if (key.substr(0, second) == typeName && second != std::string::npos)
            result.emplace(key.substr(second + 1), part);
    }
    return result;
}
