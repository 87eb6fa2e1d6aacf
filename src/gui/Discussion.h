#pragma once
#include <CEGUI/ForwardRefs.h>

#include <string>
#include <vector>

class LuaManager;

// A mission's dialogue as the briefing and the victory window show it: speech bubbles with
// portraits cloned from the two prototypes under the dialogue text window, and plain lines.
struct DiscussionPaths {
    // Below the dialogue text window: the two bubbles each message is cloned from, and below
    // a bubble (the left one's text, the right one's text) and the speaker's portrait.
    static constexpr const char* LeftPrototype = "Prototype_ContainerLeft";
    static constexpr const char* RightPrototype = "Prototype_ContainerRight";
    static constexpr const char* LeftText = "Decoration_LeftBubble/Text_Bubble";
    static constexpr const char* RightText = "Decoration_RightBubble/Text_Bubble";
    static constexpr const char* Portrait = "Image_Character";

    // The paths the prototypes need, below the dialogue window's path and "/".
    static std::vector<std::string> required(const std::string& discussion);
};

// Fills the dialogue text window from the mission's entries (mission number n, the key of its
// list of entries such as "missionStartInfos", the text key of its words such as
// "startDiscussion"). The bubbles made are appended to the list; entries of an unknown or
// missing type are left out.
void fillDiscussion(CEGUI::Window* discussion, LuaManager& lua, int n, const std::string& infosKey,
                    const std::string& wordsKey, std::vector<CEGUI::Window*>& bubbles);
// Destroys the bubbles and empties the list.
void destroyDiscussion(std::vector<CEGUI::Window*>& bubbles);
