#include "platform/SteamApi.h"

#include "util/FileHelpers.h"
#include "util/Paths.h"
#include "util/XmlNumbers.h"

#include <tinyxml2.h>

#include <filesystem>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <iostream>
#include <map>
#include <vector>

using namespace tinyxml2;

namespace {
constexpr uint32 kAppId = 480;
const char* const kStatsFile = "stats.xml";

struct AvgRate {
    double count = 0.0;
    double length = 0.0;
};

struct Store {
    bool started = false;
    std::map<std::string, int32> ints;
    std::map<std::string, float> floats;
    std::map<std::string, AvgRate> rates;
    std::map<std::string, bool> achievements;
    std::multimap<int, CCallbackBase*> callbacks;
    std::deque<std::function<void()>> pending;
    std::string displayScratch;
    // Achievements set since the last store, announced once the store succeeds.
    std::vector<std::string> pendingAchievements;
    // Stores asked for since the file was last written: the file is written once for all of
    // them at the next pump (a burst of counts within a frame would otherwise write and sync
    // it once per count), and each is answered with the outcome of that write.
    int unansweredStores = 0;
    // Counts not yet in the file, also after a failed write: they are tried again with the
    // next store and at shut-down.
    bool dirty = false;
    // False while a damaged statistics file could not be set aside.
    bool writable = true;
};

Store& store() {
    static Store s;
    return s;
}

// Queues `times` deliveries of a callback to everything registered for its id.
void post(int id, std::function<void(CCallbackBase*)> deliver, int times = 1) {
    store().pending.push_back([id, deliver, times] {
        for (int n = 0; n < times; ++n) {
            std::vector<CCallbackBase*> targets;
            auto range = store().callbacks.equal_range(id);
            for (auto it = range.first; it != range.second; ++it) targets.push_back(it->second);
            for (CCallbackBase* cb : targets) deliver(cb);
        }
    });
}

// Reads the statistics of a parsed file into the store's tables; the reason when an element
// or a value cannot be taken as it stands (the tables are then left as they were).
std::string takeStats(XMLDocument& doc, Store& s) {
    XMLElement* root = doc.RootElement();
    if (!root || std::strcmp(root->Name(), "stats") != 0) return "its root element is not <stats>";
    Store read;
    for (XMLElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const char* name = e->Attribute("name");
        const std::string kind = e->Name();
        if (!name || !*name) return "a <" + kind + "> element has no name";
        XMLError error = XML_SUCCESS;
        if (kind == "int") error = e->QueryIntAttribute("value", &read.ints[name]);
        else if (kind == "float") error = e->QueryFloatAttribute("value", &read.floats[name]);
        else if (kind == "rate") {
            AvgRate& rate = read.rates[name];
            error = e->QueryDoubleAttribute("count", &rate.count);
            if (error == XML_SUCCESS) error = e->QueryDoubleAttribute("length", &rate.length);
        } else if (kind == "achievement") error = e->QueryBoolAttribute("achieved", &read.achievements[name]);
        else return "unknown element <" + kind + ">";
        if (error != XML_SUCCESS) return "the value of " + std::string(name) + " cannot be read";
    }
    s.ints.swap(read.ints);
    s.floats.swap(read.floats);
    s.rates.swap(read.rates);
    s.achievements.swap(read.achievements);
    return {};
}

void readStatsFile() {
    Store& s = store();
    s.ints.clear();
    s.floats.clear();
    s.rates.clear();
    s.achievements.clear();
    s.pendingAchievements.clear();
    s.writable = true;
    s.dirty = false;
    const std::string path = Paths::resolve(kStatsFile);
    XMLDocument doc;
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return;
    // The player's file: only a small regular file is read.
    std::string problem;
    if (parsePlayerXml(doc, path, kSettingsFileLimit, problem)) problem = takeStats(doc, s);
    if (problem.empty()) return;
    // A damaged file is never written over: it is kept aside first, and when that fails the
    // statistics of this run stay in memory only.
    const std::string broken = setAsideBroken(path);
    if (std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
        s.writable = false;
        std::cerr << "The statistics file " << path << " is damaged (" << problem
                  << ") and could not be set aside; this run's statistics will not be written over it." << std::endl;
        return;
    }
    std::cerr << "The statistics file " << path << " is damaged (" << problem << "); it was kept as " << broken
              << " and the statistics start again from zero." << std::endl;
}

bool writeStatsFile() {
    Store& s = store();
    if (!s.writable) return false;
    XMLDocument doc;
    XMLElement* root = doc.NewElement("stats");
    doc.InsertEndChild(root);
    for (auto& [n, v] : s.ints) {
        XMLElement* e = doc.NewElement("int");
        e->SetAttribute("name", n.c_str());
        e->SetAttribute("value", v);
        root->InsertEndChild(e);
    }
    for (auto& [n, v] : s.floats) {
        XMLElement* e = doc.NewElement("float");
        e->SetAttribute("name", n.c_str());
        e->SetAttribute("value", formatFloat(v).c_str());
        root->InsertEndChild(e);
    }
    for (auto& [n, v] : s.rates) {
        XMLElement* e = doc.NewElement("rate");
        e->SetAttribute("name", n.c_str());
        e->SetAttribute("count", formatDouble(v.count).c_str());
        e->SetAttribute("length", formatDouble(v.length).c_str());
        root->InsertEndChild(e);
    }
    for (auto& [n, v] : s.achievements) {
        XMLElement* e = doc.NewElement("achievement");
        e->SetAttribute("name", n.c_str());
        e->SetAttribute("achieved", v ? 1 : 0);
        root->InsertEndChild(e);
    }
    return saveXmlAtomically(doc, Paths::resolve(kStatsFile));
}

// Writes what is not yet in the file, then queues the answers of the stores it settles: an
// answer is only given once the write is done, so a failed write is never announced as stored.
bool flushStats() {
    Store& s = store();
    if (!s.dirty) return true;
    const EResult result = writeStatsFile() ? k_EResultOK : k_EResultFail;
    if (s.unansweredStores > 0)
        post(
            k_iUserStatsStored,
            [result](CCallbackBase* cb) {
                UserStatsStored_t r{uint64(kAppId), result};
                cb->Run(&r);
            },
            s.unansweredStores);
    s.unansweredStores = 0;
    if (result != k_EResultOK) return false;
    s.dirty = false;
    for (const std::string& name : s.pendingAchievements)
        post(k_iUserAchievementStored, [name](CCallbackBase* cb) {
            UserAchievementStored_t r{uint64(kAppId), false, {}, 0, 0};
            std::snprintf(r.m_rgchAchievementName, sizeof r.m_rgchAchievementName, "%s", name.c_str());
            cb->Run(&r);
        });
    s.pendingAchievements.clear();
    return true;
}
} // namespace

std::string steamLanguageFromLocale(const std::string& locale) {
    const std::string lang = locale.substr(0, 2);
    if (lang == "fr") return "french";
    if (lang == "de") return "german";
    if (lang == "es") return "spanish";
    if (lang == "ru") return "russian";
    if (locale.rfind("zh_CN", 0) == 0 || locale.rfind("zh_SG", 0) == 0) return "schinese";
    if (lang == "zh") return "tchinese";
    if (locale.rfind("pt_BR", 0) == 0) return "brazilian";
    if (lang == "pt") return "portuguese";
    if (lang == "it") return "italian";
    if (lang == "ja") return "japanese";
    if (lang == "ko") return "koreana";
    if (lang == "pl") return "polish";
    return "english";
}

bool SteamAPI_Init() {
    store().started = true;
    store().pending.clear();
    return true;
}

void SteamAPI_RunCallbacks() {
    if (store().unansweredStores > 0) flushStats();
    // Callbacks may post further callbacks; those wait for the next pump.
    std::deque<std::function<void()>> now;
    now.swap(store().pending);
    for (auto& deliver : now) deliver();
}

void SteamAPI_Shutdown() {
    // Nothing counted is lost on a normal exit; the answers have no one left to hear them.
    if (!flushStats() && store().writable)
        std::cerr << "The statistics could not be written to " << Paths::resolve(kStatsFile)
                  << "; the counts of this run since the last successful write are lost." << std::endl;
    store().started = false;
    store().pending.clear();
    store().dirty = false;
}

void SteamAPI_RegisterCallback(CCallbackBase* callback, int id) { store().callbacks.emplace(id, callback); }

void SteamAPI_UnregisterCallback(CCallbackBase* callback) {
    auto& cbs = store().callbacks;
    for (auto it = cbs.begin(); it != cbs.end();) it = it->second == callback ? cbs.erase(it) : std::next(it);
}

uint32 ISteamUtils::GetAppID() { return kAppId; }
bool ISteamUser::BLoggedOn() { return store().started; }

const char* ISteamApps::GetCurrentGameLanguage() {
    const char* lang = std::getenv("LANG");
    m_sLanguage = steamLanguageFromLocale(lang ? lang : "");
    return m_sLanguage.c_str();
}

bool ISteamUserStats::RequestCurrentStats() {
    if (!store().started) return false;
    // Counts still waiting for the pump go to the file before it is read back.
    flushStats();
    readStatsFile();
    post(k_iUserStatsReceived, [](CCallbackBase* cb) {
        UserStatsReceived_t r{uint64(kAppId), k_EResultOK};
        cb->Run(&r);
    });
    return true;
}

bool ISteamUserStats::GetAchievement(const char* name, bool* achieved) {
    auto it = store().achievements.find(name);
    *achieved = it != store().achievements.end() && it->second;
    return true;
}

const char* ISteamUserStats::GetAchievementDisplayAttribute(const char* name, const char* key) {
    // The shipped names live in the game's texts; the api name is the fallback.
    store().displayScratch = std::string(name);
    if (std::strcmp(key, "desc") == 0) store().displayScratch.clear();
    return store().displayScratch.c_str();
}

bool ISteamUserStats::SetAchievement(const char* name) {
    bool& achieved = store().achievements[name];
    if (!achieved) store().pendingAchievements.push_back(name);
    achieved = true;
    return true;
}

bool ISteamUserStats::ClearAchievement(const char* name) {
    store().achievements[name] = false;
    return true;
}

bool ISteamUserStats::GetStat(const char* name, int32* data) {
    auto it = store().ints.find(name);
    *data = it == store().ints.end() ? 0 : it->second;
    return true;
}

bool ISteamUserStats::GetStat(const char* name, float* data) {
    if (auto r = store().rates.find(name); r != store().rates.end()) {
        *data = r->second.length > 0.0 ? float(r->second.count / r->second.length) : 0.f;
        return true;
    }
    auto it = store().floats.find(name);
    *data = it == store().floats.end() ? 0.f : it->second;
    return true;
}

bool ISteamUserStats::SetStat(const char* name, int32 data) {
    store().ints[name] = data;
    return true;
}

bool ISteamUserStats::SetStat(const char* name, float data) {
    store().floats[name] = data;
    return true;
}

bool ISteamUserStats::UpdateAvgRateStat(const char* name, float count, double length) {
    AvgRate& r = store().rates[name];
    r.count += count;
    r.length += length;
    return true;
}

bool ISteamUserStats::StoreStats() {
    if (!store().started) return false;
    store().dirty = true;
    ++store().unansweredStores;
    return true;
}

ISteamUtils* SteamUtils() {
    static ISteamUtils u;
    return &u;
}
ISteamUser* SteamUser() {
    static ISteamUser u;
    return &u;
}
ISteamApps* SteamApps() {
    static ISteamApps a;
    return &a;
}
ISteamUserStats* SteamUserStats() {
    static ISteamUserStats s;
    return &s;
}
