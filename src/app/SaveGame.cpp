#include "app/SaveGame.h"

#include "app/ButtonStateManager.h"
#include "app/FpsManager.h"
#include "app/Game.h"
#include "app/Ticks.h"
#include "scene/TimeManager.h"
#include "gui/BotbarManager.h"
#include "gui/GUIManager.h"
#include "gui/TutorialWindowManager.h"
#include "object/TypeRenames.h"
#include "gui/windows/CommerceBuildingWindow.h"
#include "gui/menus/LoadMenuWindowManager.h"
#include "scene/MiniMapManager.h"
#include "gui/MessageManager.h"
#include "gui/TopbarManager.h"
#include "platform/SteamManager.h"
#include "scene/InhabitantManager.h"
#include "scene/Map.h"
#include "scene/Scene.h"
#include "scene/World.h"
#include "world/ObjectManager.h"
#include "script/LuaManager.h"
#include "script/ScriptException.h"
#include "script/TextLookup.h"
#include "util/FileHelpers.h"
#include "util/Paths.h"
#include "util/SaveFields.h"
#include "util/SaveReader.h"

#include <FreeImage.h>
#include <tinyxml2.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace fs = std::filesystem;

namespace {
// A decimal integer at the start of the text, as "%d" reads it, refusing values that do not
// fit an int.
bool leadingInt(const char* text, int& value) {
    if (!text) return false;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    if (end == text || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    value = int(v);
    return true;
}

// The whole text is one decimal integer.
bool wholeInt(const char* text, int& value) {
    if (!leadingInt(text, value)) return false;
    char* end = nullptr;
    std::strtol(text, &end, 10);
    return *end == '\0';
}

bool leadingFloat(const char* text, float& value) {
    if (!text) return false;
    char* end = nullptr;
    const float v = std::strtof(text, &end);
    if (end == text || !std::isfinite(v)) return false;
    value = v;
    return true;
}

std::string formatDouble(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

void setInt(tinyxml2::XMLElement* e, const char* name, int value) {
    e->SetAttribute(name, std::to_string(value).c_str());
}

// Hands the saved script state to the script; whether the load may go on. A save goes on only
// with its state taken; a start state may hold none, and the script then starts the mission
// afresh. A Read that fails takes nothing (the failure is logged where it is raised).
bool readScriptState(LuaManager* lua, const tinyxml2::XMLElement* script, int index, bool fromSave) {
    if (!script) return !fromSave;
    try {
        return lua->read(script->Attribute("code"), index, !fromSave) || !fromSave;
    } catch (const ScriptException&) {
        return false;
    }
}
} // namespace

namespace {
// The number of characters of a UTF-8 text, or -1 when it is not valid UTF-8 (overlong forms,
// surrogates and values beyond U+10FFFF included).
long utf8Length(const std::string& text) {
    long count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + std::size_t(extra) >= text.size()) return -1;
        unsigned long code = extra == 0 ? c : c & (0x3Fu >> extra);
        for (int k = 1; k <= extra; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + std::size_t(k)]);
            if ((next & 0xC0) != 0x80) return -1;
            code = (code << 6) | (next & 0x3F);
        }
        static constexpr unsigned long kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return -1;
        i += std::size_t(extra) + 1;
    }
    return count;
}
} // namespace

bool SaveGame::isBareName(const std::string& name) {
    if (name.empty() || name.size() > kMaxNameBytes || name[0] == '.' || name.find("..") != std::string::npos)
        return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\') return false;
    // Characters, as the name box counts them, so that every name it takes is listed too.
    const long length = utf8Length(name);
    return length > 0 && std::size_t(length) <= kMaxNameLength;
}

std::tm SaveGame::localNow() {
    const std::time_t t = std::time(nullptr);
    std::tm now{};
    localtime_r(&t, &now);
    return now;
}

std::string SaveGame::defaultName(const std::tm& now) {
    return "newSave_" + std::to_string(now.tm_year + 1900) + "-" + std::to_string(now.tm_mon + 1) + "-" +
           std::to_string(now.tm_mday) + "-" + std::to_string(now.tm_hour) + "-" + std::to_string(now.tm_min);
}

bool SaveGame::write(Game& game, const std::string& name) {
    if (!isBareName(name)) {
        game.reportSaveProblem(getText("Menu", "SaveNameRefused"));
        return false;
    }
    Scene* scene = game.getScene();
    LuaManager* lua = game.getLuaManager();
    if (!scene || !lua) {
        game.reportSaveProblem(getText("Menu", "SaveFailed"));
        return false;
    }
    const std::string text = savefields::printBuilt([&game](tinyxml2::XMLDocument& doc) { describe(game, doc); });
    if (!writeFileAtomically(Paths::resolve("Save/" + name + ".xml"), text)) {
        game.reportSaveProblem(getText("Menu", "SaveFailed"));
        return false;
    }
    scene->clearUnsavedProgress();
    return true;
}

void SaveGame::describe(Game& game, tinyxml2::XMLDocument& doc) {
    Scene* scene = game.getScene();
    LuaManager* lua = game.getLuaManager();
    tinyxml2::XMLElement* header = doc.NewElement("header");
    doc.InsertEndChild(header);
    setInt(header, "version", kFormatVersion);
    const LuaRef index = lua->getMissionInfos(-1, "index");
    const LuaRef missionName = lua->getMissionInfos(-1, "name");
    setInt(header, "index", index.isNumber() ? index.toInt("index") : 0);
    header->SetAttribute("name", missionName.isString() ? missionName.toString("name").c_str() : "");
    header->SetAttribute("map", scene->getMap()->getMapName().c_str());
    header->SetAttribute("time", formatDouble(scene->getTimeManager()->getTime()).c_str());
    setInt(header, "pop", scene->getPopulation());
    setInt(header, "difficulty", game.getDifficulty());
    const std::tm now = localNow();
    setInt(header, "year", now.tm_year + 1900);
    setInt(header, "month", now.tm_mon + 1);
    setInt(header, "day", now.tm_mday);
    setInt(header, "hour", now.tm_hour);
    setInt(header, "min", now.tm_min);
    // The game's date, for the questions that name a save; the lists read this line only.
    const Date& today = scene->getTimeManager()->getDate();
    setInt(header, "gameDay", today.m_iDay);
    setInt(header, "gameMonth", today.m_iMonth);
    setInt(header, "gameYear", today.m_iYear);

    tinyxml2::XMLElement* state = doc.NewElement("game");
    doc.InsertEndChild(state);
    game.getGUIManager()->save(doc, state);
    scene->save(doc, state);
    if (g_steamManager) g_steamManager->save(doc, state);

    tinyxml2::XMLElement* script = doc.NewElement("lua");
    doc.InsertEndChild(script);
    script->SetAttribute("code", lua->write().c_str());
}

std::string SaveGame::quotedCause(const std::string& cause, std::size_t limit) {
    if (cause.size() <= limit) return cause;
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(cause[end]) & 0xC0) == 0x80) --end;
    return cause.substr(0, end) + "…";
}

bool SaveGame::read(Game& game, const std::string& name, bool fromSave) {
    auto refuse = [&game] {
        game.reportSaveProblem(getText("Menu", "LoadFailed"));
        return false;
    };
    if (!isBareName(name)) return refuse();
    const std::string path = fromSave ? Paths::resolve("Save/" + name + ".xml") : "Missions/" + name + ".xml";
    // Everything is checked before the running game is touched. A save is the player's file:
    // a regular file of a bounded size, never a link or a pipe.
    std::string text, problem;
    if (fromSave) {
        if (!readPlayerFile(path, kSaveFileLimit, text, problem)) {
            std::cerr << "The save " << path << " cannot be read: " << problem << "." << std::endl;
            return refuse();
        }
    } else {
        // Checked before it is opened: opening a pipe would wait for a writer.
        std::error_code ec;
        if (!fs::is_regular_file(path, ec)) return refuse();
        std::ifstream in(path, std::ios::binary);
        if (!in) return refuse();
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The city's objects stay text until the scene reads them, one batch at a time.
    SaveReader reader(std::move(text));
    const auto unreadable = [&] {
        std::cerr << "The save " << path << " cannot be read: " << reader.problem() << "." << std::endl;
        return refuse();
    };
    if (!reader.problem().empty()) return unreadable();
    tinyxml2::XMLDocument& doc = reader.document();
    tinyxml2::XMLElement* header = doc.FirstChildElement("header");
    if (!header) return refuse();
    const int version = formatVersion(header);
    if (version < 0) return refuse();
    if (version > kFormatVersion) {
        std::cerr << "The save " << path << " is of format version " << version << "; this game reads up to "
                  << kFormatVersion << "." << std::endl;
        game.reportSaveProblem(getText("Menu", "LoadTooNew"));
        return false;
    }
    // The upgrade steps change the document anywhere, the objects included.
    if (version < kFormatVersion) {
        reader.parseWhole();
        if (!reader.problem().empty()) return unreadable();
        header = doc.FirstChildElement("header");
    }
    upgradeSave(doc, version);
    int index = 1;
    if (const char* text = header->Attribute("index"); text && !wholeInt(text, index)) return refuse();
    LuaManager* lua = game.getLuaManager();
    if (!lua || index < 1 || index > lua->getNbMissions()) return refuse();
    if (const tinyxml2::XMLElement* script = doc.FirstChildElement("lua")) {
        const char* code = script->Attribute("code");
        if (const std::size_t length = code ? std::strlen(code) : 0; length > kMaxScriptStateLength) {
            std::cerr << "The save " << path << " holds a mission state of " << length << " bytes, over the "
                      << kMaxScriptStateLength << " a mission's can take." << std::endl;
            game.reportSaveProblem(getText("Menu", "LoadMissionState"));
            return false;
        }
    }
    tinyxml2::XMLElement* state = doc.FirstChildElement("game");
    // A save without its city would start the mission afresh while claiming to have loaded.
    if (fromSave && (!state || !state->FirstChildElement("scene"))) {
        std::cerr << "The save " << path << " holds no city." << std::endl;
        return refuse();
    }

    return apply(game, doc, path, fromSave, true);
}

bool SaveGame::apply(Game& game, tinyxml2::XMLDocument& doc, const std::string& path, bool fromSave,
                     bool keepRunningOnFailure) {
    tinyxml2::XMLElement* header = doc.FirstChildElement("header");
    int index = 1;
    wholeInt(header->Attribute("index"), index);
    int difficulty = -1;
    if (!wholeInt(header->Attribute("difficulty"), difficulty) || difficulty < 0 || difficulty > 2) difficulty = -1;
    tinyxml2::XMLElement* state = doc.FirstChildElement("game");
    tinyxml2::XMLElement* script = doc.FirstChildElement("lua");
    LuaManager* lua = game.getLuaManager();
    // The mission's map is read before anything is replaced: a map that cannot be read leaves
    // the running game, or the list, as it was.
    if (!game.readMap(game.missionMap(index))) return false;
    // Some values are checked only as the city is read, after the running one is gone: a copy
    // of it, taken now as the text its save would hold, brings it back if this save is refused
    // then, read as that save would be.
    const bool keepRunning = keepRunningOnFailure && game.getScene() && lua;
    const std::string running =
        keepRunning ? savefields::printBuilt([&game](tinyxml2::XMLDocument& copy) { describe(game, copy); }) : "";
    const auto restoreRunning = [&] {
        SaveReader copy(running);
        return copy.problem().empty() && apply(game, copy.document(), "the running city", true, false);
    };
    // Once the mission is replaced, a save that fails takes the half-read city with it: the
    // player is back in the city they left, or, when none ran, at the main menu's list of saves,
    // where such a load starts; either way with the reason, never in a city missing part of
    // its save.
    GUIManager* gui = game.getGUIManager();
    const auto giveUp = [&](const std::string& cause, const std::string& told) {
        std::cerr << "The save " << path << " cannot be read: " << cause << "." << std::endl;
        if (!keepRunning || !restoreRunning()) {
            game.deleteScene();
            gui->setInGame(false);
            gui->showOnly("LoadMenu");
            if (auto* list = static_cast<LoadMenuWindowManager*>(gui->getWindow("LoadMenu"))) {
                list->refreshSaveList();
                list->showMessage(told);
            }
        }
        game.reportSaveProblem(told);
        return false;
    };

    if (gui->isStarted()) {
        gui->getBotbarManager()->closeAllCategories();
        gui->getTopbarManager()->getMessageManager()->clear();
    }
    ButtonStateManager* buttons = game.getButtonStateManager();
    buttons->onRightButtonDown();
    buttons->onRightButtonUp();

    // The save's difficulty becomes the player's: the profile is written when that changes it.
    if (difficulty >= 0 && difficulty != game.getDifficulty()) {
        game.setDifficulty(difficulty);
        game.writeProfile();
    }
    // The save's objects replace the mission's, which are then never made.
    const tinyxml2::XMLElement* savedScene = state ? state->FirstChildElement("scene") : nullptr;
    // The restart builds on the map read above; were it refused, nothing is replaced yet.
    if (!game.restartMission(index, true, savedScene && savedScene->FirstChildElement("objManager"))) return false;
    // The mission's fresh start opens its first tutorial page; a saved city goes on from
    // where it was saved.
    if (fromSave && gui->isStarted()) {
        gui->getTutorialWindow()->close();
    }
    const std::string mapName = gui->getMapName();
    if (state) {
        try {
            gui->reset();
            gui->load(doc, state);
            if (game.getScene()) game.getScene()->load(doc, state);
            // The saved cities replace the mission's: their rows are filled anew.
            if (game.getScene() && gui->isStarted()) {
                gui->getCommerceWindow()->retireCityRows();
                gui->getCommerceWindow()->buildCityRows();
            }
            if (g_steamManager) g_steamManager->load(doc, state);
        } catch (const SaveError& error) {
            return giveUp(error.what(), getText("Menu", "LoadFailed") + " (" + quotedCause(error.what()) + ")");
        } catch (const std::exception& error) {
            // Not the save's fault (memory, a thread that cannot start): the reason is logged.
            return giveUp(error.what(), getText("Menu", "LoadInterrupted"));
        }
    }
    // The mission and its map are the checked header's, whatever the GUI state said.
    gui->setMissionIndex(index);
    gui->setMapName(mapName);
    if (!fromSave && game.getScene()) game.getScene()->initNewGame(lua);
    // A saved city goes on with its mission's progress (objectives met, tributes paid): a
    // save whose progress the script cannot take is refused, never run as a fresh mission.
    if (!readScriptState(lua, script, index, fromSave))
        return giveUp("the script cannot read its mission state", getText("Menu", "LoadMissionState"));

    if (Scene* scene = game.getScene()) {
        // What could not come back is said, never silently lost.
        if (const int leftOut = scene->getObjectManager()->getObjectsLeftOutOnLoad(); leftOut > 0)
            game.reportSaveProblem(getText("Menu", "LoadLeftOut") + " (" + std::to_string(leftOut) + ")");
        if (const int leftOut = scene->getWorld()->getLeftOutOnLoad(); leftOut > 0)
            game.reportSaveProblem(getText("Menu", "LoadTradeLeftOut") + " (" + std::to_string(leftOut) + ")");
        if (const int leftOut = scene->getWorld()->getCitiesLeftOutOnLoad(); leftOut > 0)
            game.reportSaveProblem(getTextWithParams({"Menu", "LoadCitiesLeftOut"}, {"count", "max"},
                                                     {std::to_string(leftOut), std::to_string(World::kMaxCities)}));
        if (const int ignored = gui->isStarted() ? gui->getBotbarManager()->getIgnoredOnLoad() : 0; ignored > 0)
            game.reportSaveProblem(
                getTextWithParams({"Menu", "LoadBarButtonsIgnored"}, {"count"}, {std::to_string(ignored)}));
        scene->getMiniMapManager()->updateTiles(scene->getMap()->getTiles());
        // The top bar shows the loaded city's people now, not the last city's until the next day.
        scene->getInhabitantManager()->updateTopBar(scene->getObjectManager());
        scene->clearUnsavedProgress();
    }
    game.getFpsManager()->setLastTick(getTicks());
    gui->setInGame(true);
    return true;
}

int SaveGame::formatVersion(const tinyxml2::XMLElement* header) {
    const char* text = header->Attribute("version");
    if (!text) return 0;
    int version = -1;
    return wholeInt(text, version) && version >= 0 ? version : -1;
}

namespace {
// Version 1 is version 0 with its version written in the header.
void upgradeTo1(tinyxml2::XMLDocument& document) { setInt(document.FirstChildElement("header"), "version", 1); }

// Version 2 has four more resources, the wonders' unique resources, at the end of the list:
// every per-resource list gains their entries as a new building would have them (a store's
// orders accept them up to the orders' size, a market needs none of them).
void addUniqueResourceEntries(tinyxml2::XMLElement* element) {
    constexpr int kResourcesOfVersion1 = 21, kResourcesOfVersion2 = 25;
    for (tinyxml2::XMLElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement())
        addUniqueResourceEntries(child);
    const std::string name = element->Name();
    const char* item = name == "filters"        ? "filterEl"
                       : name == "allResNeed"   ? "needRes"
                       : name == "historicSpec" ? "historic"
                                                : nullptr;
    if (!item) return;
    int count = 0;
    for (const tinyxml2::XMLElement* x = element->FirstChildElement(item); x; x = x->NextSiblingElement(item)) ++count;
    // Only the lists of one entry per resource (other history tables have their own length).
    if (count != kResourcesOfVersion1) return;
    // A history table's new rows have as many samples as its first row, all 0.
    int samples = 0;
    if (const tinyxml2::XMLElement* first = element->FirstChildElement(item))
        for (const tinyxml2::XMLElement* v = first->FirstChildElement("value"); v; v = v->NextSiblingElement("value"))
            ++samples;
    const char* maxSize = element->Attribute("maxSize");
    for (; count < kResourcesOfVersion2; ++count) {
        tinyxml2::XMLElement* entry = element->GetDocument()->NewElement(item);
        if (name == "filters") {
            entry->SetAttribute("type", 0);
            entry->SetAttribute("qty", maxSize ? maxSize : "0");
        } else if (name == "allResNeed") {
            entry->SetAttribute("resType", count);
            entry->SetAttribute("needed", 0);
        } else {
            entry->SetAttribute("index", count);
            for (int i = 0; i < samples; ++i) {
                tinyxml2::XMLElement* value = entry->InsertNewChildElement("value");
                value->SetAttribute("index", i);
                value->SetAttribute("value", 0);
            }
        }
        element->InsertEndChild(entry);
    }
}
tinyxml2::XMLElement* findElement(tinyxml2::XMLElement* element, const char* name) {
    if (std::string(element->Name()) == name) return element;
    for (tinyxml2::XMLElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement())
        if (tinyxml2::XMLElement* found = findElement(child, name)) return found;
    return nullptr;
}
tinyxml2::XMLElement* namedChild(tinyxml2::XMLElement* parent, const char* item, const char* name) {
    for (tinyxml2::XMLElement* x = parent ? parent->FirstChildElement(item) : nullptr; x;
         x = x->NextSiblingElement(item))
        if (const char* n = x->Attribute("name"); n && std::string(n) == name) return x;
    return nullptr;
}
// In version 2 the steam network's buildings are worked by hands, among the industry, and
// the automata keep the wonders alone.
void moveSteamToWorkers(tinyxml2::XMLElement* game) {
    tinyxml2::XMLElement* all = findElement(game, "allCategoriesPrio");
    tinyxml2::XMLElement* automata = namedChild(all, "bigCategory", "Automatons");
    tinyxml2::XMLElement* steam = namedChild(automata, "category", "Steam");
    if (!steam) return;
    if (tinyxml2::XMLElement* industry = namedChild(namedChild(all, "bigCategory", "Workers"), "category", "Industry"))
        for (const tinyxml2::XMLElement* b = steam->FirstChildElement("building"); b;
             b = b->NextSiblingElement("building")) {
            tinyxml2::XMLElement* moved = industry->GetDocument()->NewElement("building");
            moved->SetAttribute("name", b->Attribute("name"));
            moved->SetAttribute("priority", 2);
            industry->InsertEndChild(moved);
        }
    automata->DeleteChild(steam);
    if (tinyxml2::XMLElement* wonders = namedChild(automata, "category", "Wonders"))
        wonders->SetAttribute("priority", 0);
}

void upgradeTo2(tinyxml2::XMLDocument& document) {
    if (tinyxml2::XMLElement* game = document.FirstChildElement("game")) {
        addUniqueResourceEntries(game);
        moveSteamToWorkers(game);
    }
    setInt(document.FirstChildElement("header"), "version", 2);
}

// In version 3 the politics tab keeps the request and the tribute itself: an older save's
// tab takes the tribute the top bar kept, and no request runs.
void upgradeTo3(tinyxml2::XMLDocument& document) {
    tinyxml2::XMLElement* game = document.FirstChildElement("game");
    tinyxml2::XMLElement* gui = game ? game->FirstChildElement("guiManager") : nullptr;
    if (gui && !gui->FirstChildElement("statPoliticManager")) {
        tinyxml2::XMLElement* politic = document.NewElement("statPoliticManager");
        tinyxml2::XMLElement* topbar = gui->FirstChildElement("topBarManager");
        for (const tinyxml2::XMLElement* r = topbar ? topbar->FirstChildElement("resource") : nullptr; r;
             r = r->NextSiblingElement("resource"))
            politic->InsertEndChild(r->DeepClone(&document));
        tinyxml2::XMLElement* request = politic->InsertNewChildElement("element");
        request->SetAttribute("res", -1);
        request->SetAttribute("value", 0);
        request->SetAttribute("requestActive", 0);
        const tinyxml2::XMLElement* tribute = topbar ? topbar->FirstChildElement("element") : nullptr;
        const char* index = tribute ? tribute->Attribute("tributeIndex") : nullptr;
        request->SetAttribute("tributeIndex", index ? index : "-1");
        if (topbar) gui->InsertAfterChild(topbar, politic);
        else gui->InsertEndChild(politic);
    }
    setInt(document.FirstChildElement("header"), "version", 3);
}

// In version 4 the game keeps the counters of the store achievements, all 0 in an older save.
void upgradeTo4(tinyxml2::XMLDocument& document) {
    tinyxml2::XMLElement* game = document.FirstChildElement("game");
    if (game && !game->FirstChildElement("steamManager")) {
        tinyxml2::XMLElement* counters = document.NewElement("steamManager");
        for (const char* name :
             {"faeProd", "potatoeProd", "fishProd", "nbRebellion", "nbTreeChop", "request1", "request2", "request3"})
            counters->SetAttribute(name, 0);
        game->InsertEndChild(counters);
    }
    setInt(document.FirstChildElement("header"), "version", 4);
}

// Gives every attribute that names a renamed type, alone or as the last step of a window
// path, the type's name of today.
void renameTypes(tinyxml2::XMLElement* element) {
    for (; element; element = element->NextSiblingElement()) {
        for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a; a = a->Next()) {
            const std::string value = a->Value();
            const std::size_t slash = value.rfind('/');
            const std::size_t from = slash == std::string::npos ? 0 : slash + 1;
            const std::string renamed = value.substr(0, from) + typeNameNow(value.substr(from));
            if (renamed != value) element->SetAttribute(a->Name(), renamed.c_str());
        }
        renameTypes(element->FirstChildElement());
    }
}

// The labour categories a save keeps list their workplaces: the workshops that came with
// version 5 join theirs, or an older city would never staff them.
void addNewWorkshops(tinyxml2::XMLElement* game) {
    tinyxml2::XMLElement* workers = namedChild(findElement(game, "allCategoriesPrio"), "bigCategory", "Workers");
    const std::pair<const char*, std::vector<const char*>> added[] = {
        {"Food", {"Building_Greenhouse"}},
        {"Industry", {"Building_Hardware", "Building_Jewelery", "Building_SilkwormsRanch", "Building_Tailor"}},
    };
    for (const auto& [name, types] : added) {
        tinyxml2::XMLElement* category = namedChild(workers, "category", name);
        if (!category) continue;
        for (const char* type : types) {
            if (namedChild(category, "building", type)) continue;
            tinyxml2::XMLElement* building = category->GetDocument()->NewElement("building");
            building->SetAttribute("name", type);
            building->SetAttribute("priority", 2);
            category->InsertEndChild(building);
        }
    }
}

// In version 5 the market, the emporium, the fishery and the abbey bear the names of their
// construction bar buttons, and the city's own workshops of jewels, utensils, silk, outfits
// and greenhouse pumpkins take workers.
void upgradeTo5(tinyxml2::XMLDocument& document) {
    if (tinyxml2::XMLElement* game = document.FirstChildElement("game")) {
        renameTypes(game);
        addNewWorkshops(game);
    }
    setInt(document.FirstChildElement("header"), "version", 5);
}

// In version 6 the history keeps two more series, after the others: the money that came in and
// went out beside the lines of its own (the emperor's loan, the trade roads), 0 in an older save.
void upgradeTo6(tinyxml2::XMLDocument& document) {
    constexpr int kSeriesOfVersion5 = 23, kSeriesOfVersion6 = 25, kSamples = 20;
    tinyxml2::XMLElement* game = document.FirstChildElement("game");
    if (tinyxml2::XMLElement* history = game ? findElement(game, "historicManager") : nullptr) {
        int count = 0;
        tinyxml2::XMLElement* last = nullptr;
        for (tinyxml2::XMLElement* x = history->FirstChildElement("historic"); x; x = x->NextSiblingElement("historic"))
            ++count, last = x;
        // Only a history of the older length grows; another is refused as it stands.
        for (int id = count == kSeriesOfVersion5 ? count : kSeriesOfVersion6; id < kSeriesOfVersion6; ++id) {
            tinyxml2::XMLElement* series = document.NewElement("historic");
            series->SetAttribute("enumID", id);
            for (int i = 0; i < kSamples; ++i) {
                tinyxml2::XMLElement* value = series->InsertNewChildElement("value");
                value->SetAttribute("index", i);
                value->SetAttribute("value", 0);
            }
            last = history->InsertAfterChild(last, series)->ToElement();
        }
    }
    setInt(document.FirstChildElement("header"), "version", 6);
}

// In version 7 the objects keep the days since a building last fell, counted from the load in
// an older save, and each labour category the jobs no road reaches, none apart in an older save.
void upgradeTo7(tinyxml2::XMLDocument& document) {
    if (tinyxml2::XMLElement* game = document.FirstChildElement("game")) {
        if (tinyxml2::XMLElement* objects = findElement(game, "objManager"))
            objects->SetAttribute("daysWithoutCollapse", 0);
        if (tinyxml2::XMLElement* categories = findElement(game, "allCategoriesPrio"))
            for (tinyxml2::XMLElement* pool = categories->FirstChildElement("bigCategory"); pool;
                 pool = pool->NextSiblingElement("bigCategory"))
                for (tinyxml2::XMLElement* category = pool->FirstChildElement("category"); category;
                     category = category->NextSiblingElement("category"))
                    category->SetAttribute("jobsWithoutRoad", 0);
    }
    setInt(document.FirstChildElement("header"), "version", 7);
}

// In version 8 the calendar keeps the player's speed; an older save runs at the normal speed
// every save started with before.
void upgradeTo8(tinyxml2::XMLDocument& document) {
    if (tinyxml2::XMLElement* game = document.FirstChildElement("game"))
        if (tinyxml2::XMLElement* calendar = findElement(game, "timeManager"))
            if (!calendar->FirstChildElement("speed"))
                calendar->InsertEndChild(document.NewElement("speed"))->ToElement()->SetAttribute("index", 1);
    setInt(document.FirstChildElement("header"), "version", 8);
}

// kUpgrades[v] turns a document of version v into one of version v + 1.
constexpr std::array<void (*)(tinyxml2::XMLDocument&), SaveGame::kFormatVersion> kUpgrades = {
    upgradeTo1, upgradeTo2, upgradeTo3, upgradeTo4, upgradeTo5, upgradeTo6, upgradeTo7, upgradeTo8};
} // namespace

void SaveGame::upgradeSave(tinyxml2::XMLDocument& document, int fromVersion) {
    for (int version = std::max(fromVersion, 0); version < kFormatVersion; ++version)
        kUpgrades[size_t(version)](document);
}

namespace {
// The game's date of a header that keeps one; a date out of the calendar counts as none, as in a
// save made before the header kept it.
void readGameDate(const tinyxml2::XMLElement& header, SaveInfos& save) {
    int day = 0, month = 0, year = 0;
    if (!wholeInt(header.Attribute("gameDay"), day) || !wholeInt(header.Attribute("gameMonth"), month) ||
        !wholeInt(header.Attribute("gameYear"), year) || day < 1 || day > 30 || month < 1 || month > 12 || year < 0)
        return;
    save.gameDay = day;
    save.gameMonth = month;
    save.gameYear = year;
}

// The header element of the file's first line, parsed into doc; null when there is none.
// Only the first line, of a regular file that is no link: listing must never block or read
// beyond the player's folder.
const tinyxml2::XMLElement* headerLine(const std::string& file, tinyxml2::XMLDocument& doc) {
    std::string line, problem;
    if (!readPlayerFileStart(file, SaveGame::kMaxHeaderLine + 1, line, problem)) return nullptr;
    line = line.substr(0, line.find('\n'));
    if (line.size() > SaveGame::kMaxHeaderLine) return nullptr;
    if (doc.Parse(line.c_str(), line.size()) != tinyxml2::XML_SUCCESS) return nullptr;
    return doc.FirstChildElement("header");
}
} // namespace

SaveGame::HeaderKind SaveGame::headerKind(const std::string& folder, const std::string& fileName) {
    const std::string file = Paths::resolve(folder + "/" + fileName);
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) return HeaderKind::Missing;
    if (readHeader(folder, fileName)) return HeaderKind::Readable;
    tinyxml2::XMLDocument doc;
    const tinyxml2::XMLElement* header = headerLine(file, doc);
    return header && formatVersion(header) > kFormatVersion ? HeaderKind::Newer : HeaderKind::Unreadable;
}

std::optional<SaveInfos> SaveGame::readHeader(const std::string& folder, const std::string& fileName) {
    const std::string file = Paths::resolve(folder + "/" + fileName);
    tinyxml2::XMLDocument doc;
    const tinyxml2::XMLElement* header = headerLine(file, doc);
    if (!header) return std::nullopt;
    // A save of a later format is not one this game can load.
    if (const int version = formatVersion(header); version < 0 || version > kFormatVersion) return std::nullopt;
    SaveInfos save;
    const char* name = header->Attribute("name");
    const char* map = header->Attribute("map");
    if (!name || !map || !leadingInt(header->Attribute("index"), save.index) ||
        !leadingFloat(header->Attribute("time"), save.time) || !leadingInt(header->Attribute("pop"), save.pop) ||
        !leadingInt(header->Attribute("year"), save.year) || !leadingInt(header->Attribute("month"), save.month) ||
        !leadingInt(header->Attribute("day"), save.day) || !leadingInt(header->Attribute("hour"), save.hour) ||
        !leadingInt(header->Attribute("min"), save.min))
        return std::nullopt;
    save.name = name;
    save.map = map;
    readGameDate(*header, save);
    save.base = fileName.substr(0, fileName.rfind('.'));
    save.path = folder + "/" + fileName;
    return save;
}

std::vector<SaveInfos> SaveGame::scanFolder(const std::string& folder) {
    std::vector<SaveInfos> saves;
    std::vector<std::string> names;
    std::string problem;
    const std::string path = Paths::resolve(folder + "/");
    std::error_code ec;
    if (!listPlayerFolder(path, names, problem) && fs::exists(fs::symlink_status(path, ec)))
        std::cerr << "The saves of " << path << " cannot be listed: " << problem << "." << std::endl;
    for (const std::string& fileName : names) {
        const std::size_t dot = fileName.rfind('.');
        const std::string extension = dot == std::string::npos ? fileName : fileName.substr(dot + 1);
        // A base name the save window would refuse cannot be loaded either.
        if (extension != "xml" || dot == std::string::npos || !isBareName(fileName.substr(0, dot))) continue;
        if (std::optional<SaveInfos> save = readHeader(folder, fileName)) saves.push_back(std::move(*save));
    }
    std::sort(saves.begin(), saves.end(), isNewerSave);
    return saves;
}

bool SaveGame::writeBmp(const std::vector<unsigned char>& bgr, int width, int height, const std::string& path) {
    if (width <= 0 || height <= 0 || bgr.size() < std::size_t(width) * std::size_t(height) * 3) return false;
    FIBITMAP* bitmap = FreeImage_ConvertFromRawBits(const_cast<unsigned char*>(bgr.data()), width, height, width * 3,
                                                    24, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK, false);
    if (!bitmap) return false;
    FIMEMORY* memory = FreeImage_OpenMemory();
    bool ok = memory && FreeImage_SaveToMemory(FIF_BMP, bitmap, memory);
    std::string bytes;
    if (ok) {
        BYTE* data = nullptr;
        DWORD size = 0;
        ok = FreeImage_AcquireMemory(memory, &data, &size) && data;
        if (ok) bytes.assign(reinterpret_cast<const char*>(data), size);
    }
    if (memory) FreeImage_CloseMemory(memory);
    FreeImage_Unload(bitmap);
    return ok && writeFileAtomically(path, bytes);
}
