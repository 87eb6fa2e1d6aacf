#include "app/SaveInfos.h"

#include "script/LuaManager.h"
#include "script/TextLookup.h"

#include <tuple>

bool isNewerSave(const SaveInfos& a, const SaveInfos& b) {
    const auto ka = std::tie(a.year, a.month, a.day, a.hour, a.min);
    const auto kb = std::tie(b.year, b.month, b.day, b.hour, b.min);
    if (ka != kb) return ka > kb;
    return a.base > b.base; // std::string compares bytes as unsigned characters
}

namespace {
std::string twoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }
} // namespace

std::string saveDateText(const SaveInfos& save) {
    return std::to_string(save.year) + "-" + twoDigits(save.month) + "-" + twoDigits(save.day) + " - " +
           twoDigits(save.hour) + ":" + twoDigits(save.min);
}

std::string saveGameDateText(const SaveInfos& save) {
    if (save.gameDay > 0) return dateText(save.gameDay, save.gameMonth, save.gameYear);
    return getTextWithParams({"Menu", "SavedOn"}, {"date"}, {saveDateText(save)});
}

std::string saveMissionTitle(const SaveInfos& save) {
    // The stored number names the mission only while the script's mission of that number
    // still bears the stored name.
    if (g_luaManager && save.index > 0) {
        const LuaRef name = g_luaManager->getMissionInfos(save.index, "name");
        if (name.isString() && name.toString() == save.name)
            return getText({"missions", std::to_string(save.index), "name"});
    }
    return save.name;
}

std::string saveEntryText(const SaveInfos& save, const std::string& population, const std::string& mission) {
    // The name and the mission have a line each, as long as the entry is wide.
    return save.base + "\n" + (mission.empty() ? "" : mission + "\n") + saveDateText(save) + "\n" + population + " \n";
}
