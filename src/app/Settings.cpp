/*
 * Loads the player's settings and key bindings when the game starts, publishes them on the event
 * bus, and writes back what the player changes. Event_GameLoading drives the start: a file that
 * cannot be parsed is set aside, the values are checked against the shipped settings, wrong ones
 * are mended, and the key map is filled before Event_SendSettings goes out. Later requests for the
 * resolution or the camera settings are answered from the members, which Event_ApplySettings
 * updates along with the file. The settings file's name is stored first, since finding the shipped
 * copy and judging the key binding file's name both depend on it.
 */
#include "app/Settings.h"

#include "events/EventBus.h"
#include "events/Event_ApplySettings.h"
#include "events/Event_AskForCameraSettings.h"
#include "events/Event_AskForResolution.h"
#include "events/Event_GameLoading.h"
#include "events/Event_SendBackCameraSettings.h"
#include "events/Event_SendBackResolution.h"
#include "events/Event_SendSettings.h"
#include "object/TypeRenames.h"
#include "platform/SteamApi.h"
#include "platform/SteamManager.h"
#include "util/Checks.h"
#include "util/FileHelpers.h"
#include "util/Paths.h"
#include "util/XmlNumbers.h"

#include <SDL.h>
#include <tinyxml2.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <unordered_map>

using namespace tinyxml2;

// Turns the name used in a binding file into an SDL scancode by a lookup in a table built on the
// first call and kept after it. Names match whole and by case: "SDL_SCANCODE_C" gives
// SDL_SCANCODE_A + 2, while "C" alone is not found.
int scancodeFromName(std::string name) {
    static const std::unordered_map<std::string, int> table = [] {
        std::unordered_map<std::string, int> t;
        const std::string p = "SDL_SCANCODE_";
        for (char c = 'A'; c <= 'Z'; ++c) t[p + c] = SDL_SCANCODE_A + (c - 'A');
        // SDL numbers the digit keys 1 to 9 and then 0, so 0 cannot be reached by counting from
        // SDL_SCANCODE_1 and has its own entry. The keypad digits below follow the same order.
        t[p + "0"] = SDL_SCANCODE_0;
        for (char c = '1'; c <= '9'; ++c) t[p + c] = SDL_SCANCODE_1 + (c - '1');
        for (int i = 1; i <= 12; ++i) t[p + "F" + std::to_string(i)] = SDL_SCANCODE_F1 + i - 1;
        // F13 does not follow F12 in SDL's numbering, so these keys are counted from their own
        // start: i = 14 gives SDL_SCANCODE_F13 + 1.
        for (int i = 13; i <= 15; ++i) t[p + "F" + std::to_string(i)] = SDL_SCANCODE_F13 + i - 13;
        t[p + "KP_0"] = SDL_SCANCODE_KP_0;
        for (int i = 1; i <= 9; ++i) t[p + "KP_" + std::to_string(i)] = SDL_SCANCODE_KP_1 + i - 1;
        const std::pair<const char*, int> named[] = {
            {"KP_PERIOD", SDL_SCANCODE_KP_PERIOD},
            {"KP_DIVIDE", SDL_SCANCODE_KP_DIVIDE},
            {"KP_MULTIPLY", SDL_SCANCODE_KP_MULTIPLY},
            {"KP_MINUS", SDL_SCANCODE_KP_MINUS},
            {"KP_PLUS", SDL_SCANCODE_KP_PLUS},
            {"KP_ENTER", SDL_SCANCODE_KP_ENTER},
            {"KP_EQUALS", SDL_SCANCODE_KP_EQUALS},
            {"KP_BACKSPACE", SDL_SCANCODE_KP_BACKSPACE},
            {"KP_TAB", SDL_SCANCODE_KP_TAB},
            {"KP_SPACE", SDL_SCANCODE_KP_SPACE},
            {"KP_COLON", SDL_SCANCODE_KP_COLON},
            {"RETURN", SDL_SCANCODE_RETURN},
            {"ESCAPE", SDL_SCANCODE_ESCAPE},
            {"SPACE", SDL_SCANCODE_SPACE},
            {"COMMA", SDL_SCANCODE_COMMA},
            {"SLASH", SDL_SCANCODE_SLASH},
            {"SEMICOLON", SDL_SCANCODE_SEMICOLON},
            {"EQUALS", SDL_SCANCODE_EQUALS},
            {"LEFTBRACKET", SDL_SCANCODE_LEFTBRACKET},
            {"BACKSLASH", SDL_SCANCODE_BACKSLASH},
            {"RIGHTBRACKET", SDL_SCANCODE_RIGHTBRACKET},
            {"DELETE", SDL_SCANCODE_DELETE},
            {"UP", SDL_SCANCODE_UP},
            {"DOWN", SDL_SCANCODE_DOWN},
            {"RIGHT", SDL_SCANCODE_RIGHT},
            {"LEFT", SDL_SCANCODE_LEFT},
            {"INSERT", SDL_SCANCODE_INSERT},
            {"HOME", SDL_SCANCODE_HOME},
            {"END", SDL_SCANCODE_END},
            {"PAGEUP", SDL_SCANCODE_PAGEUP},
            {"PAGEDOWN", SDL_SCANCODE_PAGEDOWN},
            {"NUMLOCKCLEAR", SDL_SCANCODE_NUMLOCKCLEAR},
            {"SCROLLLOCK", SDL_SCANCODE_SCROLLLOCK},
            {"LSHIFT", SDL_SCANCODE_LSHIFT},
            {"RSHIFT", SDL_SCANCODE_RSHIFT},
            {"LCTRL", SDL_SCANCODE_LCTRL},
            {"RCTRL", SDL_SCANCODE_RCTRL},
            {"LALT", SDL_SCANCODE_LALT},
            {"RALT", SDL_SCANCODE_RALT},
            {"LGUI", SDL_SCANCODE_LGUI},
            {"RGUI", SDL_SCANCODE_RGUI},
            {"MENU", SDL_SCANCODE_MENU},
        };
        for (const auto& [n, code] : named) t[p + n] = code;
        t["SDL_SCANCODE_PUASE"] = SDL_SCANCODE_PAUSE; // spelled so in the binding files
        t["SDL_MOUSEWHEEL"] = 0x403;                  // never matches a keyboard scancode
        return t;
    }();
    auto it = table.find(name);
    // An unknown name gives 0, which is SDL_SCANCODE_UNKNOWN, and no error; a caller that must
    // tell the two apart has to test for it.
    return it == table.end() ? 0 : it->second;
}

// Only subscribes and creates an empty key map. The members read from the files get their values
// in onGameLoading, so a request dispatched before that event is not answered from the player's
// file.
Settings::Settings() : m_pKeyMap(std::make_shared<KeyMap>()) {
    m_subscriptions.add(g_eventBus.subscribe<Event_GameLoading>(this, &Settings::onGameLoading));
    m_subscriptions.add(g_eventBus.subscribe<Event_AskForResolution>(this, &Settings::onAskForResolution));
    m_subscriptions.add(g_eventBus.subscribe<Event_AskForCameraSettings>(this, &Settings::onAskForCameraSettings));
    m_subscriptions.add(g_eventBus.subscribe<Event_ApplySettings>(this, &Settings::onApplySettings));
}

namespace {
// Only a file that cannot be parsed is set aside; bad values are mended one by one.
bool settingsReadable(const std::string& path) {
    XMLDocument doc;
    std::string problem;
    // A well-formed document without a "settings" root counts as unreadable too, because there
    // would be no element to read from or to mend.
    return parsePlayerXml(doc, path, kSettingsFileLimit, problem) && doc.FirstChildElement("settings") != nullptr;
}

// Parsing is the whole test here: the "key" elements stand at the top level of the document, so
// there is no root to ask for, and a file without any key is accepted as one that binds nothing.
bool keyBindingsReadable(const std::string& path) {
    XMLDocument doc;
    std::string problem;
    return parsePlayerXml(doc, path, kSettingsFileLimit, problem);
}

// A failed write is reported but does not stop the game, as the values already live in the
// members. The reason is returned so that onApplySettings can keep it.
WriteFailure writeSettingsFile(XMLDocument& file, const std::string& path) {
    WriteFailure failure = WriteFailure::None;
    if (!saveXmlAtomically(file, path, failure))
        std::cerr << "Could not write the settings file " << path << ": the changes last only until the game ends."
                  << std::endl;
    return failure;
}

// The element of that name under the root, created when the player's file lacks it.
XMLElement* childOrNew(XMLDocument& document, XMLElement* root, const char* name) {
    if (XMLElement* e = root->FirstChildElement(name)) return e;
    // A tinyxml2 node belongs to the document that made it and can be linked only within that
    // document, so root must be an element of the same one.
    XMLElement* e = document.NewElement(name);
    root->InsertEndChild(e);
    return e;
}

// Reads each setting of the player's file, checked for its type and range. A value that is
// missing or wrong takes the shipped default, with a message, and is mended in the file.
class SettingsReader {
public:
    // Keeps a reference and pointers into both documents, so they must outlive the reader, and
    // neither may be cleared or reloaded while it is in use.
    SettingsReader(XMLDocument& file, XMLElement* root, const XMLElement* defaults, std::string path)
        : m_file(file), m_root(root), m_defaults(defaults), m_sPath(std::move(path)) {}

    // True once at least one value was replaced in the document in memory. The reader does not
    // touch the disk; readSettingsFile asks this to decide whether to write.
    bool mended() const { return m_bMended; }

    // tinyxml2 takes numbers as well as "true" and "false" here, so the 1 and 0 that
    // onApplySettings writes are read back as booleans.
    void readBool(const char* name, bool& out) {
        XMLElement* e = m_root->FirstChildElement(name);
        if (e && e->QueryBoolAttribute("value", &out) == XML_SUCCESS) return;
        mend(name, "value");
        FATAL_CHECK(defaultOf(name)->QueryBoolAttribute("value", &out) == XML_SUCCESS,
                    "the shipped settings hold every setting");
    }
    // The range includes both ends, and NaN fails the comparisons, so it is mended as well. The
    // query stores the value before the range is tested: a music volume of "1.5" puts 1.5 into
    // out, fails against 0 to 1, and is then overwritten by the shipped default.
    void readFloat(const char* name, float lo, float hi, float& out) {
        XMLElement* e = m_root->FirstChildElement(name);
        if (e && e->QueryFloatAttribute("value", &out) == XML_SUCCESS && out >= lo && out <= hi) return;
        mend(name, "value");
        FATAL_CHECK(defaultOf(name)->QueryFloatAttribute("value", &out) == XML_SUCCESS,
                    "the shipped settings hold every setting");
    }
    // The attribute is a parameter because "resolution" keeps x and y on one element. They are
    // judged apart: with a bad x and a good y, only x takes its default.
    void readInt(const char* name, const char* attribute, int lo, int hi, int& out) {
        XMLElement* e = m_root->FirstChildElement(name);
        if (e && e->QueryIntAttribute(attribute, &out) == XML_SUCCESS && out >= lo && out <= hi) return;
        mend(name, attribute);
        FATAL_CHECK(defaultOf(name)->QueryIntAttribute(attribute, &out) == XML_SUCCESS,
                    "the shipped settings hold every setting");
    }
    // A text of at most `limit` bytes that the check accepts.
    std::string readString(const char* name, std::size_t limit,
                           const std::function<bool(const std::string&)>& accepted) {
        XMLElement* e = m_root->FirstChildElement(name);
        const char* value = e ? e->Attribute("value") : nullptr;
        // The limit counts bytes, not characters, and is tested before the check runs. An empty
        // accepted function lets through any text that is short enough.
        if (value && std::strlen(value) <= limit && (!accepted || accepted(value))) return value;
        mend(name, "value");
        const char* fallback = defaultOf(name)->Attribute("value");
        FATAL_CHECK(fallback != nullptr, "the shipped settings hold every setting");
        // The shipped text is returned without passing the limit or the check, so the shipped file
        // itself has to keep to them.
        return fallback;
    }

private:
    // A setting that is read must exist in the shipped file, even if the player's file has it, as
    // soon as the player's value is refused. Adding a new read call therefore means adding the
    // element to the shipped settings.
    const XMLElement* defaultOf(const char* name) const {
        const XMLElement* e = m_defaults->FirstChildElement(name);
        FATAL_CHECK(e != nullptr, "the shipped settings hold every setting");
        return e;
    }
    // Copies the default as raw text rather than as a converted number, so the player's file gets
    // the very spelling of the shipped one. A missing element is created on the way.
    void mend(const char* name, const char* attribute) {
        const char* fallback = defaultOf(name)->Attribute(attribute);
        FATAL_CHECK(fallback != nullptr, "the shipped settings hold every setting");
        std::cerr << "The setting \"" << name << "\" in " << m_sPath << " is missing or not valid; the default \""
                  << fallback << "\" is used." << std::endl;
        childOrNew(m_file, m_root, name)->SetAttribute(attribute, fallback);
        m_bMended = true;
    }

    // The player's document, which mend changes; m_defaults below is only read.
    XMLDocument& m_file;
    XMLElement* m_root;
    const XMLElement* m_defaults;
    std::string m_sPath;
    bool m_bMended = false;
};

// Refuses control characters and DEL. The bytes are taken as unsigned so that those of UTF-8
// letters, 0x80 and above, pass; as signed characters they would be negative and fall under 0x20.
// An empty text passes.
bool isPrintable(const std::string& text) {
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

// The comparison is exact, so "english" is refused and mended. Steam's name for simplified Chinese
// is not in the list, which is why readSettingsFile stores "Chinese" in its place.
bool isKnownLanguage(const std::string& language) {
    for (const char* known : {"English", "French", "German", "Chinese", "Spanish", "Russian"})
        if (language == known) return true;
    return false;
}
} // namespace

// Returns the path to read for a player's file, after moving a broken copy out of the way. The
// result is not a promise that the file can be read: setting it aside may fail, or no fresh copy
// may arrive, so both callers parse it again and have a fallback.
std::string Settings::openPlayerFile(const std::string& name, bool (*readable)(const std::string&)) {
    Paths::registerPlayerFile(name);
    const std::string path = Paths::resolve(name);
    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as
    // existing and goes through the readable test. A file that does not exist is not broken, and
    // there is nothing to set aside.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec)) || readable(path)) return path;
    // The player's copy is broken: keep it aside and start again from the shipped default.
    const std::string broken = setAsideBroken(path);
    if (broken.empty()) {
        std::cerr << "The file " << path << " could not be read, nor set aside; the shipped default is used."
                  << std::endl;
        return path;
    }
    std::cerr << "The file " << path << " could not be read; it was set aside as " << broken
              << " and replaced by the default." << std::endl;
    // The name is resolved afresh because the file that the first path led to has been moved away.
    return Paths::resolve(name);
}

// Needs m_sFilename, whose folder is the one allowed. With settings in "Resources/", the name
// "Resources/Keys.xml" passes, while "Resources/.xml", "Resources/a/b.xml", "Keys.xml" and the
// settings file itself are refused.
bool Settings::isKeyBindingName(const std::string& name) const {
    // A bare "<name>.xml" beside the settings file: the file the setting owns, and so may set
    // aside, is never a save or another file of the player.
    const std::string folder = std::filesystem::path(m_sFilename).parent_path().string() + "/";
    if (name.rfind(folder, 0) != 0) return false;
    const std::string leaf = name.substr(folder.size());
    const std::string extension = ".xml";
    // The length is tested first, since a leaf shorter than the extension would make the unsigned
    // subtraction wrap around. The compare gives 0 for equal text, so any other result means a
    // different ending; ".XML" is different too.
    if (leaf.size() <= extension.size() || leaf.compare(leaf.size() - extension.size(), extension.size(), extension))
        return false;
    // Refusing the settings file's own name keeps loadKeyBindings from treating it as a bindings
    // file and setting it aside.
    return leaf[0] != '.' && leaf.find('/') == std::string::npos && Paths::isContainedName(leaf) &&
           folder + leaf != m_sFilename;
}

// The file name must be stored before anything else, as the calls below read it from the member.
void Settings::onGameLoading(const Event_GameLoading& loading) {
    std::cout << "Settings" << std::endl;
    m_sFilename = "Resources/" + loading.m_sSettingsFile;
    readSettingsFile(openPlayerFile(m_sFilename, settingsReadable));

    // Sent after the reading is done, so that receivers get the mended values and a key map that
    // is already filled.
    g_eventBus.dispatch(std::make_shared<Event_SendSettings>(
        m_bFullscreen, m_iResolution.x, m_iResolution.y, m_sWindowName, m_pKeyMap, m_fCameraPositionSensitivity,
        m_fCameraZoomSensitivity, m_fMusicVolume, m_fSoundsVolume));
    std::cout << "Settings" << std::endl;
}

// Loads the settings delivered with the game, not the player's copy. They are the last resort for
// the values, so a failure here is fatal, where a bad player's file is merely replaced.
void Settings::readShippedSettings(XMLDocument& defaults) const {
    FATAL_CHECK(defaults.LoadFile(Paths::shipped(m_sFilename).c_str()) == XML_SUCCESS,
                "file.LoadFile(m_sFilename.c_str()) == XML_SUCCESS");
    FATAL_CHECK(defaults.FirstChildElement("settings") != nullptr, "xSettingsElement != nullptr");
}

// Reads the settings into the members and writes the file back only if something was mended or the
// first launch was marked. The shipped document is loaded first because it serves both as the
// source of single defaults and as a replacement for the whole file.
void Settings::readSettingsFile(const std::string& path) {
    XMLDocument defaults;
    readShippedSettings(defaults);
    XMLDocument file;
    std::string problem;
    if (!parsePlayerXml(file, path, kSettingsFileLimit, problem) || !file.FirstChildElement("settings")) {
        // Set aside a moment ago and not copied back: the shipped values, written anew.
        std::cerr << "The settings file " << path << " cannot be read (" << problem
                  << "); the shipped settings are used." << std::endl;
        // Gives the steps below a document with a "settings" root to work on, so they need no
        // separate path for a missing file.
        defaults.DeepCopy(&file);
    }
    XMLElement* xSettingsElement = file.FirstChildElement("settings");
    // Created only now, since the copy above replaces the content of the document and would leave
    // an earlier root pointer dangling.
    SettingsReader read(file, xSettingsElement, defaults.FirstChildElement("settings"), path);

    // Sizes a desktop can show; anything else could not open a window.
    read.readInt("resolution", "x", kMinWidth, kMaxSide, m_iResolution.x);
    read.readInt("resolution", "y", kMinHeight, kMaxSide, m_iResolution.y);
    read.readBool("resolutionAuto", m_bIsResolutionAuto);
    // The desktop's size replaces the stored resolution in memory alone; the file keeps its
    // numbers. They also serve as the fallback when SDL cannot tell the size, which is why they
    // are read first even in automatic mode.
    if (m_bIsResolutionAuto) {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0) m_iResolution = {mode.w, mode.h};
        else
            std::cerr << "The desktop's size cannot be read (" << SDL_GetError() << "); the window opens at "
                      << m_iResolution.x << "x" << m_iResolution.y << "." << std::endl;
    }
    read.readBool("fullscreen", m_bFullscreen);
    read.readBool("vSync", m_bVSync);
    read.readBool("transparencyQuality", m_bCompressAlpha);
    m_sWindowName = read.readString("windowname", 128, isPrintable);
    // Taken from the shipped settings and not from the player's, whose value may name another
    // file. It has to be stored before loadKeyBindings runs, which falls back to it.
    const XMLElement* shippedBindings = defaults.FirstChildElement("settings")->FirstChildElement("keybinding");
    const char* shippedName = shippedBindings ? shippedBindings->Attribute("value") : nullptr;
    FATAL_CHECK(shippedName != nullptr, "the shipped settings hold every setting");
    m_sShippedKeyBindings = Paths::shipped(shippedName);
    loadKeyBindings(
        read.readString("keybinding", 255, [this](const std::string& name) { return isKeyBindingName(name); }));
    read.readFloat("cameraPositionSensitivity", kMinSensitivity, kMaxPositionSensitivity, m_fCameraPositionSensitivity);
    read.readFloat("cameraZoomSensitivity", kMinSensitivity, kMaxZoomSensitivity, m_fCameraZoomSensitivity);
    read.readFloat("musicVolume", 0.f, 1.f, m_fMusicVolume);
    read.readFloat("soundVolume", 0.f, 1.f, m_fSoundsVolume);
    m_sLanguage = read.readString("language", 32, isKnownLanguage);
    // Asked after the last read call; a setting read below this line would be mended in memory
    // without causing a write.
    bool write = read.mended();

    // The presence of the element marks a launch as done; its value is not looked at. It is added
    // without Steam as well, so Steam's language is adopted only if Steam runs on that first
    // launch.
    if (xSettingsElement->FirstChildElement("firstLaunch") == nullptr) {
        if (g_steamManager) {
            std::string steam = SteamApps()->GetCurrentGameLanguage();
            // Steam reports names in lower case: "french" becomes "French" and matches, while a
            // language outside the list, or an empty answer, leads to "English".
            if (!steam.empty()) steam[0] = char(std::toupper(static_cast<unsigned char>(steam[0])));
            const bool known = steam == "French" || steam == "English" || steam == "German" || steam == "Schinese" ||
                               steam == "Spanish" || steam == "Russian";
            m_sLanguage = known ? steam : "English";
            // Chinese turns the transparency setting off, both in the member for this run and in
            // the file for the next; onApplySettings keeps the same rule.
            if (m_sLanguage == "Schinese") {
                m_bCompressAlpha = false;
                childOrNew(file, xSettingsElement, "transparencyQuality")->SetAttribute("value", "0");
                m_sLanguage = "Chinese";
            }
            // Stored in the file too, because later starts skip this block and read the language
            // from there.
            childOrNew(file, xSettingsElement, "language")->SetAttribute("value", m_sLanguage.c_str());
        }
        XMLElement* first = file.NewElement("firstLaunch");
        first->SetAttribute("Value", "true");
        xSettingsElement->InsertEndChild(first);
        write = true;
    }
    if (write) writeSettingsFile(file, path);
}

// Fills the key map from the player's bindings or, if those cannot be read, from the shipped ones.
// If both fail, the map is left as it is and the game goes on.
void Settings::loadKeyBindings(std::string fileName) {
    std::string sKeyBindingFilename = openPlayerFile(fileName, keyBindingsReadable);
    XMLDocument keyBindingFile;
    std::string problem;
    if (!parsePlayerXml(keyBindingFile, sKeyBindingFilename, kSettingsFileLimit, problem)) {
        // A player's folder that cannot hold the file (read-only, full, a link) still plays
        // with the shipped keys.
        std::cerr << "The key bindings " << sKeyBindingFilename << " cannot be read (" << problem
                  << "); the shipped key bindings are used." << std::endl;
        sKeyBindingFilename = m_sShippedKeyBindings;
        keyBindingFile.Clear();
        // An empty shipped name is treated like an unreadable file, so the message below covers
        // both cases.
        if (sKeyBindingFilename.empty() ||
            !parsePlayerXml(keyBindingFile, sKeyBindingFilename, kSettingsFileLimit, problem)) {
            std::cerr << "The shipped key bindings " << sKeyBindingFilename << " cannot be read (" << problem
                      << "); no key is bound." << std::endl;
            return;
        }
    }
    // A file of before the type renames names at least one type by a name gone since (the
    // shipped one bound M to "Building_Market"): its names are all read as they were meant then.
    bool beforeRenames = false;
    // A pass of its own before any key is bound: one retired name in the last key changes how the
    // first key's types are read. The scan ends at the first such name.
    for (const XMLElement* key = keyBindingFile.FirstChildElement("key"); key && !beforeRenames;
         key = key->NextSiblingElement("key"))
        for (const char* attribute : {"action", "standardAction"})
            if (const char* type = key->Attribute(attribute); type && isRetiredTypeName(type)) beforeRenames = true;
    const auto meant = [beforeRenames](const char* type) { return beforeRenames ? typeNameNow(type) : type; };
    for (XMLElement* key = keyBindingFile.FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        const char* value = key->Attribute("value");
        const char* name = key->Attribute("name");
        const char* action = key->Attribute("action");
        const char* standard = key->Attribute("standardAction");
        // All four attributes are needed to build an entry. A faulty key costs only itself; the
        // ones after it are still bound.
        if (!value || !name || !action || !standard) {
            std::cerr << "A key binding of " << sKeyBindingFilename
                      << " lacks its value, name or action; it is skipped." << std::endl;
            continue;
        }
        // A name the table does not know gives 0, so such keys compete for the one entry of
        // scancode 0, under the rule below.
        const int scancode = scancodeFromName(value);
        // The first binding of a scancode wins.
        m_pKeyMap->emplace(scancode, KeyInformation(scancode, name, meant(action), meant(standard)));
    }
}

// The answer comes from the member, so after onApplySettings it is the newly chosen size, even if
// writing the file failed.
void Settings::onAskForResolution(const Event_AskForResolution&) {
    g_eventBus.dispatch(std::make_shared<Event_SendBackResolution>(m_iResolution.x, m_iResolution.y));
}

// The resolution travels with the two sensitivities, so a receiver does not need a second request.
void Settings::onAskForCameraSettings(const Event_AskForCameraSettings&) {
    g_eventBus.dispatch(std::make_shared<Event_SendBackCameraSettings>(
        m_fCameraPositionSensitivity, m_fCameraZoomSensitivity, m_iResolution.x, m_iResolution.y));
}

// Starts from the file as it is now and changes only the settings the event carries, so the key
// bindings, the window name and the camera sensitivities survive. The values are stored as sent;
// one outside the ranges SettingsReader accepts would give way to the default at the next start.
void Settings::onApplySettings(const Event_ApplySettings& apply) {
    const std::string path = Paths::resolve(m_sFilename);
    XMLDocument file;
    std::string problem;
    if (!parsePlayerXml(file, path, kSettingsFileLimit, problem) || !file.FirstChildElement("settings")) {
        // Gone or spoiled since the start: the shipped values carry the player's choices.
        file.Clear();
        readShippedSettings(file);
    }
    XMLElement* root = file.FirstChildElement("settings");
    auto child = [&](const char* name) { return childOrNew(file, root, name); };

    XMLElement* xResolutionElement = child("resolution");
    xResolutionElement->SetAttribute("x", apply.m_iWidth);
    xResolutionElement->SetAttribute("y", apply.m_iHeight);
    m_iResolution = {apply.m_iWidth, apply.m_iHeight};
    child("fullscreen")->SetAttribute("value", apply.m_bFullscreen ? 1 : 0);
    m_bFullscreen = apply.m_bFullscreen;
    child("resolutionAuto")->SetAttribute("value", apply.m_bResolutionAuto ? 1 : 0);
    m_bIsResolutionAuto = apply.m_bResolutionAuto;
    child("vSync")->SetAttribute("value", apply.m_bVSync ? 1 : 0);
    m_bVSync = apply.m_bVSync;
    // Kept in a variable because the language, handled further down, may override this value.
    XMLElement* xAlpha = child("transparencyQuality");
    xAlpha->SetAttribute("value", apply.m_bTransparencyQuality ? 1 : 0);
    m_bCompressAlpha = apply.m_bTransparencyQuality;
    child("musicVolume")->SetAttribute("value", formatFloat(apply.m_fMusicVolume).c_str());
    m_fMusicVolume = apply.m_fMusicVolume;
    child("soundVolume")->SetAttribute("value", formatFloat(apply.m_fSoundsVolume).c_str());
    m_fSoundsVolume = apply.m_fSoundsVolume;
    // The running game keeps its language until the next start.
    child("language")->SetAttribute("value", apply.m_sLanguage.c_str());
    // Has to come after the player's transparency choice was stored, or that choice would replace
    // the 0 set here.
    if (apply.m_sLanguage == "Chinese") {
        xAlpha->SetAttribute("value", "0");
        m_bCompressAlpha = false;
    }
    // Keeps the outcome of the latest write, None when it succeeded. The members were already
    // updated, so a failure costs the changes only at the next start.
    m_lastApplyFailure = writeSettingsFile(file, path);
}
