/*
 * Turns a mission's list of dialogue entries into the content of one CEGUI text window. Each entry
 * of type left or right becomes a clone of the matching prototype bubble, added as a child and
 * embedded in the text by its name, while standard entries become padded lines. The caller keeps
 * the list of bubbles: fillDiscussion appends to it and destroyDiscussion must empty it before the
 * same window is filled again, because names restart at 0 and CEGUI refuses two children of one
 * name.
 */
#include "gui/Discussion.h"

#include "gui/WindowManager.h"
#include "script/LuaManager.h"
#include "script/TextLookup.h"

#include <CEGUI/CEGUI.h>

namespace {
const char* const kPadded = "[padding='l:0 t:1 r:0 b:1']";
const char* const kUnpadded = "[padding='l:0 t:0 r:0 b:0']";

// A nil or other value is no text, never a string made of it.
std::string asText(const LuaRef& value, const char* context) {
    return value.isString() || value.isNumber() ? value.toString(context) : std::string();
}
} // namespace

std::vector<std::string> DiscussionPaths::required(const std::string& discussion) {
    // Gives four paths, two for each side. For the left side they end in the bubble's text and in
    // its portrait, both below Prototype_ContainerLeft.
    std::vector<std::string> paths;
    for (const auto& [bubble, text] : {std::pair{LeftPrototype, LeftText}, std::pair{RightPrototype, RightText}}) {
        paths.push_back(discussion + "/" + bubble + "/" + text);
        paths.push_back(discussion + "/" + bubble + "/" + Portrait);
    }
    return paths;
}

void fillDiscussion(CEGUI::Window* discussion, LuaManager& lua, int n, const std::string& infosKey,
                    const std::string& wordsKey, std::vector<CEGUI::Window*>& bubbles) {
    if (!discussion) return;
    const std::string number = std::to_string(n);
    std::string markup;
    int made = 0;
    const LuaRef infos = lua.getMissionInfos(n, infosKey);
    // Lua lists start at 1. When the key holds no table the loop never runs and the window is left
    // with an empty text.
    for (int k = 1; infos.isTable() && k <= infos.length(); ++k) {
        const std::string kind = asText(lua.getMissionInfos(n, infosKey, k, "type"), "type");
        const std::string text = getText({"missions", number, wordsKey, std::to_string(k)});
        if (kind == "left" || kind == "right") {
            const bool left = kind == "left";
            // The number counts bubbles, not entries: left, standard, right gives
            // Container_DiscussionLeft_0 and Container_DiscussionRight_1.
            const std::string name =
                (left ? "Container_DiscussionLeft_" : "Container_DiscussionRight_") + std::to_string(made);
            CEGUI::Window* bubble =
                discussion->getChild(left ? DiscussionPaths::LeftPrototype : DiscussionPaths::RightPrototype)
                    ->clone(true);
            bubble->setName(name);
            discussion->addChild(bubble);
            bubble->getChild(left ? DiscussionPaths::LeftText : DiscussionPaths::RightText)
                ->setText(toGui(left ? text : kPadded + text + kUnpadded));
            // A portrait the image sets do not hold is left out rather than thrown on.
            const std::string image = asText(lua.getMissionInfos(n, infosKey, k, "image"), "image");
            if (isKnownImage(image)) bubble->getChild(DiscussionPaths::Portrait)->setProperty("Image", image);
            bubble->setVisible(true);
            markup += "[window = '" + name + "']\n\n";
            bubbles.push_back(bubble);
            ++made;
        } else if (kind == "standard") {
            markup += std::string(kPadded) + text + "\n\n" + kUnpadded;
        }
    }
    // Set last, since the window tags in the markup name children that must already be attached.
    discussion->setText(toGui(markup));
}

void destroyDiscussion(std::vector<CEGUI::Window*>& bubbles) { destroyWindows(bubbles); }
