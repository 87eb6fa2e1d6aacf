/*
 * Turns the requests the simulation makes of its front end into plain text lines. Each request
 * becomes one line, the function's name first and its arguments after it in the order of the
 * parameters, and record appends it to m_vCalls. Nothing is dropped or merged, so a request made
 * twice stands there twice until clearCalls empties the list. callsTo then picks the lines of one
 * function by their first word.
 */
#include "scene/HeadlessFrontEnd.h"

namespace {
// The space goes in only once the line holds something, so an empty first word leaves no trace,
// while a later empty one still gets its space: "a", "", "b" gives "a  b" with two spaces. Words
// are not quoted, so a text with spaces cannot be split back into its arguments.
std::string joined(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words) line += (line.empty() ? "" : " ") + word;
    return line;
}
} // namespace

void HeadlessFrontEnd::setWindowText(const std::string& window, const std::string& child, const std::string& text) {
    record(joined({"setWindowText", window, child, text}));
}
void HeadlessFrontEnd::setWindowTooltip(const std::string& window, const std::string& child, const std::string& text) {
    record(joined({"setWindowTooltip", window, child, text}));
}
void HeadlessFrontEnd::setWindowImage(const std::string& window, const std::string& child, const std::string& image) {
    record(joined({"setWindowImage", window, child, image}));
}
void HeadlessFrontEnd::setWindowTextColour(const std::string& window, const std::string& child,
                                           const std::string& colour) {
    record(joined({"setWindowTextColour", window, child, colour}));
}
void HeadlessFrontEnd::setWindowVisible(const std::string& window, const std::string& child, bool visible) {
    record(joined({"setWindowVisible", window, child, visible ? "true" : "false"}));
}
void HeadlessFrontEnd::playDateAnimation() { record("playDateAnimation"); }
void HeadlessFrontEnd::setRebellion(bool on) { record(joined({"setRebellion", on ? "true" : "false"})); }
void HeadlessFrontEnd::setDirection(int rotation) { record(joined({"setDirection", std::to_string(rotation)})); }
void HeadlessFrontEnd::refreshBuildingWindows() { record("refreshBuildingWindows"); }
void HeadlessFrontEnd::setButtonActive(bool active, const std::string& button) {
    record(joined({"setButtonActive", active ? "true" : "false", button}));
}
void HeadlessFrontEnd::openEventWindow(int mission, const std::string& key, const std::string& window) {
    record(joined({"openEventWindow", std::to_string(mission), key, window}));
}
void HeadlessFrontEnd::showMoneyRequest(int amount, const std::string& key) {
    record(joined({"showMoneyRequest", std::to_string(amount), key}));
}
void HeadlessFrontEnd::showResourceRequest(int resource, const std::string& key) {
    record(joined({"showResourceRequest", std::to_string(resource), key}));
}
void HeadlessFrontEnd::startTutorial(int first, int second) {
    record(joined({"startTutorial", std::to_string(first), std::to_string(second)}));
}
void HeadlessFrontEnd::addMessage(const std::string& key, int2 tile) {
    record(joined({"addMessage", key, std::to_string(tile.x), std::to_string(tile.y)}));
}
void HeadlessFrontEnd::setObjectives(const std::string& text) { record(joined({"setObjectives", text})); }
void HeadlessFrontEnd::setTributeInfos(int index, const std::vector<int>& resources,
                                       const std::vector<float>& quantities) {
    // Both lists follow the index with no mark between them: index 1, resources 4 and 7 and
    // quantity 2.5 give "setTributeInfos 1 4 7 2.500000".
    std::vector<std::string> words{"setTributeInfos", std::to_string(index)};
    for (int resource : resources) words.push_back(std::to_string(resource));
    for (float quantity : quantities) words.push_back(std::to_string(quantity));
    record(joined(words));
}
void HeadlessFrontEnd::playSound(const std::string& name) { record(joined({"playSound", name})); }
void HeadlessFrontEnd::playMusicIfTimerElapsed(const std::string& track) {
    record(joined({"playMusicIfTimerElapsed", track}));
}
void HeadlessFrontEnd::autosave(const std::string& name) { record(joined({"autosave", name})); }

std::vector<std::string> HeadlessFrontEnd::callsTo(const std::string& function) const {
    std::vector<std::string> found;
    // A line counts if it is the bare name or has a space right after it; without that space
    // "setWindowText" would also find the lines of "setWindowTextColour".
    for (const std::string& line : m_vCalls)
        if (line == function || line.rfind(function + " ", 0) == 0) found.push_back(line);
    return found;
}
