#pragma once
// Our stand-in for the store platform's client library. It starts successfully, keeps the
// player's statistics and unlocked achievements in "stats.xml" in the user folder, delivers
// callbacks on the calling thread inside SteamAPI_RunCallbacks, and answers the game
// language from the desktop's locale ($LANG). StoreStats only marks the statistics for
// storing: the file is written once per SteamAPI_RunCallbacks that has stores to settle, and
// at SteamAPI_Shutdown, and each store is answered in that pump with the write's outcome.
#include <cstdint>
#include <string>

using uint64 = std::uint64_t;
using int32 = std::int32_t;
using uint32 = std::uint32_t;

enum EResult { k_EResultOK = 1, k_EResultFail = 2, k_EResultInvalidParam = 8 };

// Callback ids.
constexpr int k_iUserStatsReceived = 1101;
constexpr int k_iUserStatsStored = 1102;
constexpr int k_iUserAchievementStored = 1103;

struct UserStatsReceived_t {
    uint64 m_nGameID;
    EResult m_eResult;
};
struct UserStatsStored_t {
    uint64 m_nGameID;
    EResult m_eResult;
};
struct UserAchievementStored_t {
    uint64 m_nGameID;
    bool m_bGroupAchievement;
    char m_rgchAchievementName[128];
    uint32 m_nCurProgress;
    uint32 m_nMaxProgress;
};

// A registered callback; Run receives a pointer to the result record of its id.
class CCallbackBase {
public:
    virtual ~CCallbackBase() = default;
    virtual void Run(void* param) = 0;
};

// A member function registered for one callback id for the object's lifetime.
template <class T, class P>
class CCallback : public CCallbackBase {
public:
    using Handler = void (T::*)(P*);
    CCallback(T* object, Handler handler, int id);
    ~CCallback() override;
    CCallback(const CCallback&) = delete;
    CCallback& operator=(const CCallback&) = delete;
    void Run(void* param) override { (m_pObject->*m_handler)(static_cast<P*>(param)); }

private:
    T* m_pObject;
    Handler m_handler;
};

bool SteamAPI_Init();
void SteamAPI_RunCallbacks();
void SteamAPI_Shutdown();
void SteamAPI_RegisterCallback(CCallbackBase* callback, int id);
void SteamAPI_UnregisterCallback(CCallbackBase* callback);

class ISteamUtils {
public:
    uint32 GetAppID();
};

class ISteamUser {
public:
    bool BLoggedOn();
};

class ISteamApps {
public:
    // The language as a lower-case word ("english", "french", "schinese", ...).
    const char* GetCurrentGameLanguage();

private:
    std::string m_sLanguage;
};

class ISteamUserStats {
public:
    bool RequestCurrentStats();
    bool GetAchievement(const char* name, bool* achieved);
    const char* GetAchievementDisplayAttribute(const char* name, const char* key);
    bool SetAchievement(const char* name);
    bool ClearAchievement(const char* name);
    bool GetStat(const char* name, int32* data);
    bool GetStat(const char* name, float* data);
    bool SetStat(const char* name, int32 data);
    bool SetStat(const char* name, float data);
    bool UpdateAvgRateStat(const char* name, float countThisSession, double sessionLength);
    bool StoreStats();
};

ISteamUtils* SteamUtils();
ISteamUser* SteamUser();
ISteamApps* SteamApps();
ISteamUserStats* SteamUserStats();

// Maps a locale such as "fr_FR.UTF-8" to the platform's language word.
std::string steamLanguageFromLocale(const std::string& locale);

template <class T, class P>
CCallback<T, P>::CCallback(T* object, Handler handler, int id) : m_pObject(object), m_handler(handler) {
    SteamAPI_RegisterCallback(this, id);
}

template <class T, class P>
CCallback<T, P>::~CCallback() {
    SteamAPI_UnregisterCallback(this);
}
