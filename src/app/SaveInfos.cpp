#include "app/SaveInfos.h"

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

std::string saveEntryText(const SaveInfos& save, const std::string& population) {
    return save.base + "\n" + std::to_string(save.year) + "-" + twoDigits(save.month) + "-" + twoDigits(save.day) +
           " - " + twoDigits(save.hour) + ":" + twoDigits(save.min) + "\n" + population + " \n";
}
