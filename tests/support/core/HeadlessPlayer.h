#pragma once
#include "util/Date.h"
#include "util/int2.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

class HeadlessCity;
class MoneyManager;
class Object;
class Scene;

// A player without window over a HeadlessCity: it does only what the player's windows and
// mouse do, through the core calls those windows make, with the same checks and costs (the
// construction tool's clicks and drags, the trade window's road, the commerce window's
// orders, the request window's pay button, the top bar's tribute, the town hall's levels, the
// inventor's and the trade window's sponsors, the production window's forced activity).
// It may read what a player sees on the map, the top bar, the windows and the objectives
// panel. It may not cheat, complete wonders, or write money, stocks, levels, happiness or the
// script's state; what the game would refuse it refuses, with the reason the game shows.
class HeadlessPlayer {
public:
    // What an operation did: how many objects it placed or removed, or why the game refused.
    struct Result {
        int count = 0;
        // Empty when the game did it; else "NoMoney", "Blocked", "Rebellion", "LimitReached",
        // "NotInMission", "WonderUnfinished", "UnknownType", "WrongTool", "NothingThere",
        // "RoadOpen", "RoadClosed", "NoCity", "NoOrder", "NoStep", "NoSponsorFree", "NoSlot",
        // "AlreadySponsored", "AdviserClosed", "NotAffordable", "NoRequest", "NoTribute", "NoBuilding",
        // "OutOfRange". A drag that places part of its ghosts answers their count.
        std::string refusal;
        explicit operator bool() const { return refusal.empty(); }
    };

    // Each day's end as the top bar showed it, and the mission's outcome.
    struct MissionLedger {
        long long lowestTreasury = 0; // the lowest treasury at a day's end
        Date lowestTreasuryDate;      // the day it stood so low
        int loans = 0;                // loans the city took (the script's count)
        int highestPopulation = 0;    // the most inhabitants at a day's end
        std::optional<Date> victory;  // the day the script declared the victory
        std::optional<Date> defeat;   // the day the script declared the defeat
        float score = 0.f;            // the victory window's total, computed on the victory day
        struct Collapse {
            Date date;
            std::string type;
            int2 tile;
        };
        std::vector<Collapse> collapses; // every building that fell to ruins, in order
        int days = 0;                    // days ended while the player played
        // The collapses from that day on.
        std::vector<Collapse> collapsesSince(const Date& from) const;
    };

    explicit HeadlessPlayer(HeadlessCity& city);
    ~HeadlessPlayer();
    HeadlessPlayer(const HeadlessPlayer&) = delete;
    HeadlessPlayer& operator=(const HeadlessPlayer&) = delete;

    // Construction, as the bottom bar's tool does it. A tile is the one under the mouse, which
    // (the view unrotated) is the footprint's corner of largest x and y: a 3x3 building at
    // (10, 10) covers x and y from 8 to 10.
    // One click with the type chosen (for a "rect" or "path" type, a drag of one tile).
    Result place(const std::string& type, int2 tile);
    // A rectangle drag of a "rect" type (houses) from one tile to the other.
    Result placeRect(const std::string& type, int2 from, int2 to);
    // A path drag of a "path" type (roads, pipelines) along the path the tool searches.
    Result placePath(const std::string& type, int2 from, int2 to);
    // The destruction tool's drag over the rectangle.
    Result demolish(int2 from, int2 to);

    // The map, as the player sees it.
    int2 mapSize() const;
    // The map's entry tile, where migrants and caravans come in.
    int2 entryTile() const;
    // Nothing stands on the tile (or only what a placement clears) and it is in the city's zone.
    bool isFree(int2 tile) const;
    // The type's ghost at that tile would show as placeable (money aside).
    bool isBuildable(const std::string& type, int2 tile) const;
    // A road touches the footprint the type would have at that tile.
    bool roadReaches(const std::string& type, int2 tile) const;
    // The buildable tile nearest `near` (within `radius`) where a road reaches the type's
    // footprint; none when there is none.
    std::optional<int2> freeSpotNear(const std::string& type, int2 near, int radius = 16) const;
    // The placed object whose footprint covers the tile, or null.
    Object* objectAt(int2 tile) const;
    // The type's size on the map.
    int2 footprintOf(const std::string& type) const;

    // Time, as the top bar's buttons and the calendar.
    // The top bar's speed buttons pressed until the speed index is n (0 the slowest).
    void setGameSpeed(int n);
    // Plays until that many days have begun; answers the days played. A window that pauses
    // the game (the victory, an event, a request) is read and the player plays on.
    int days(int count);
    // Plays day by day until done() holds or dayLimit days have passed; answers done().
    bool playUntil(const std::function<bool()>& done, int dayLimit);
    Date date() const;
    // The mission's end date, as its briefing gives it.
    Date endDate() const;
    // The tutorial window as a reader meets it: each part the script opened and the player has
    // not read yet (the first one opens with the mission) is read page by page, each page for the frames the function answers (part and page from 1), the
    // clock paused as the window pauses it and running again at its speed once it closes.
    // An empty function reads nothing (the default: the window is closed at once).
    void readTutorialPages(std::function<int(int part, int page)> framesPerPage);
    // The tutorial parts read so far, in order.
    const std::vector<int>& tutorialPartsRead() const { return m_tutorialPartsRead; }
    // The frames the clock stood while pages were read.
    long long framesReading() const { return m_framesReading; }

    // Trade.
    // The trade window's button that opens the road to the named city, with its cost.
    Result openRoad(const std::string& cityName);
    // The commerce window's yearly order with an open city, in its import (buy) or export
    // (sell) tab: its minus and plus buttons pressed until the order is as near the quantity
    // as their steps and the city's limit allow.
    Result setOrder(const std::string& cityName, int resource, bool import, int yearlyQuantity);
    // The player's yearly order with the city for the resource; 0 without one.
    float order(const std::string& cityName, int resource) const;
    // A resource's number by its name ("Potato"), -1 when the game has none of that name.
    static int resource(const std::string& name);

    // The emperor.
    // The request window's pay button for the running request.
    Result payRequest();
    // The top bar's tribute button for the tribute announced.
    Result payTribute();

    // The tax level of the statistics' money tab (which opens while the town hall's adviser
    // works) and the pay level of the town hall's window, by their minus and plus buttons; 0
    // the lowest.
    Result setTaxLevel(int level);
    Result setPayLevel(int level);
    // The inventor window's sponsor of the workshop on the tile, and its release.
    Result grantSponsor(int2 workshopTile);
    Result releaseSponsor(int2 workshopTile);
    // The trade window's sponsor of a city, and its release.
    Result grantCitySponsor(const std::string& cityName);
    Result releaseCitySponsor(const std::string& cityName);
    // The production window's forced activity of the workplace on the tile.
    Result setForcedActive(int2 workplaceTile, bool active);

    // Readings a player sees.
    long long treasury() const;
    int population() const;
    // The objectives panel's text, as the script last showed it.
    std::string objectivesText() const;
    // The objectives the script counts as met, in the mission's order.
    std::vector<bool> objectivesMet() const;
    bool won() const;
    bool lost() const;
    // The city's stock of a resource, as the top bar's stock list counts it.
    float stock(int resource) const;
    // The placed buildings of a type.
    int count(const std::string& type) const;
    // The ruins of collapsed buildings standing on the map.
    int ruins() const;
    // The score the victory window shows, for the city as it stands.
    float score() const;

    const MissionLedger& ledger() const { return m_ledger; }
    HeadlessCity& city() { return m_city; }
    Scene& scene() const;

    // The windows and notices the game opened for the player, in order, as the front end
    // wrote them down ("openEventWindow 2 harvestFestival EventWindow").
    const std::vector<std::string>& windowsRead() const;

private:
    // The trade window's city of that name among those it lists (the active ones); its index.
    int cityIndex(const std::string& name) const;
    void frame();
    void onDayEnd();
    // Reads the tutorial parts opened since the last look, the clock paused.
    void readOpenedTutorials();
    // Reads what the front end was told since the last look: buttons, objectives, windows.
    void readFrontEnd() const;
    void pointAt(int2 tile);
    std::string constructionKind(const std::string& type) const;
    // Why the bottom bar would not let the type be chosen; empty when it would.
    Result refusalOfChoice(const std::string& type) const;
    Result placeByDrag(const std::string& type, int2 from, int2 to, const std::string& kind);
    template <class Question>
    bool askGhost(const std::string& type, int2 tile, Question question) const;
    // A level's minus and plus buttons pressed until it shows `level`.
    Result pressLevel(int MoneyManager::*index, void (MoneyManager::*step)(int), int level);

    HeadlessCity& m_city;
    MissionLedger m_ledger;
    long long m_lastDay = 0;
    std::set<int> m_seenRuins;
    // What the front end showed, read as it comes.
    mutable size_t m_iCallsRead = 0;
    mutable std::set<std::string> m_disabledButtons;
    // The statistics button was switched at least once: until then no town hall advised.
    mutable bool m_bAdviserSeen = false;
    mutable std::string m_sObjectives;
    mutable std::vector<std::string> m_windowsRead;
    // The tutorial parts opened and not yet read, and the reader's pace.
    mutable std::vector<int> m_pendingTutorials;
    std::function<int(int, int)> m_framesPerPage;
    std::vector<int> m_tutorialPartsRead;
    long long m_framesReading = 0;
    // The request the politic tab shows (resource -1 for money), and the tribute announced.
    mutable bool m_bRequestShown = false;
    mutable int m_iRequestResource = -1;
    mutable int m_iRequestAmount = 0;
    mutable int m_iTributeIndex = 0;
    mutable std::vector<int> m_vTributeResources;
    mutable std::vector<float> m_vTributeQuantities;
};
