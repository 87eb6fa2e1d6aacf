#pragma once
#include "gui/WindowManager.h"

// The screen shown while the textures load at start-up, with its progress bar.
class LoadingScreenWindow : public WindowManager {
public:
    explicit LoadingScreenWindow(GUIManager* gui) : WindowManager(gui) {}
    // The bar shows done of total steps (one step per loaded texture).
    void setProgress(int done, int total);
    float getProgress() const;
    std::vector<std::string> requiredChildren() const override { return declaredPaths(ChildPaths::all); }

    struct ChildPaths {
        static constexpr const char* ProgressBar = "Image_Charac/Image/ProgressBar";
        static constexpr const char* all[] = {ProgressBar};
    };
};
