#pragma once
#include "gui/WindowManager.h"

// The cheat bar. Its layout is loaded and it starts hidden; the codes come with their own work.
class CheatWindow : public WindowManager {
public:
    explicit CheatWindow(GUIManager* gui);
    void init(const std::string& layout) override;
    // Gives the keyboard focus to the edit box.
    void activate();
    bool isHit(const CEGUI::Vector2f& point) const override;
    std::vector<std::string> requiredChildren() const override { return declaredPaths(ChildPaths::all); }

    struct ChildPaths {
        static constexpr const char* Bar = "ValidationBar";
        static constexpr const char* Edit = "ValidationBar/Editbox_Cheat";
        static constexpr const char* Ok = "ValidationBar/Button_Ok";
        static constexpr const char* OkText = "ValidationBar/Button_Ok/Text_Ok";
        static constexpr const char* all[] = {Bar, Edit, Ok, OkText};
    };
};
