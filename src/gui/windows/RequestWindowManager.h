#pragma once
#include "gui/WindowManager.h"

#include <string>

// The event, emperor and request panels. Its layout is loaded; their contents come with their
// own work: for now each call shows the window with the given text.
class RequestWindowManager : public WindowManager {
public:
    explicit RequestWindowManager(GUIManager* gui);
    void init(const std::string& layout) override;
    bool isOpen() const { return isVisible(); }
    void showEventWindow(int value, const std::string& text) { showPanel(value, text); }
    void showEmperorWindow(int value, const std::string& text) { showPanel(value, text); }
    void showRequestFirst(int value, const std::string& text) { showPanel(value, text); }
    void showRequestRecall(int value, const std::string& text) { showPanel(value, text); }
    void showRequestFailed(int value, const std::string& text) { showPanel(value, text); }
    void showRequestSuccess(int value, const std::string& text) { showPanel(value, text); }
    std::vector<std::string> requiredChildren() const override { return declaredPaths(ChildPaths::all); }

    struct ChildPaths {
        static constexpr const char* Text = "Decoration_Request/Text_Title";
        static constexpr const char* all[] = {Text};
    };

private:
    void showPanel(int value, const std::string& text);
};
