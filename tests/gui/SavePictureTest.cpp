// The picture of a save made in the game, as the player sees it in the save and load lists.
#include "PlayerTestSupport.h"

namespace {
const std::string kPicture = "TutorialWindow/Decoration_Cadre/Image_Save";

class SavePicture : public PlayerGame {
protected:
    // A grid of pixels over the list's picture, as drawn now.
    std::vector<std::uint32_t> picture(const std::string& list) {
        const CEGUI::Rectf r = window(list, kPicture)->getUnclippedOuterRect().get();
        std::vector<std::uint32_t> pixels;
        for (int j = 1; j < 6; ++j)
            for (int i = 1; i < 6; ++i)
                pixels.push_back(harness->readPixel(int(r.left() + r.getWidth() * float(i) / 6.f),
                                                    int(r.top() + r.getHeight() * float(j) / 6.f)));
        return pixels;
    }
};
} // namespace

// A new save shows its picture at once, in the save list it was made in and in the load list.
TEST_F(SavePicture, ANewSaveShowsItsPictureInTheSaveAndLoadListsAtOnce) {
    ASSERT_NE(startSandbox({1, 1}), int2(-1, -1));
    clickAndDraw("TopBar", "Button_Option");
    clickAndDraw("MenuInGame", "Decoration_Menu/Button_Load");
    const std::vector<std::uint32_t> noLoadPicture = picture("LoadInGame");
    clickAndDraw("LoadInGame", "TutorialWindow/Button_LoadCancel");
    clickAndDraw("MenuInGame", "Decoration_Menu/Button_Save");
    const std::vector<std::uint32_t> noSavePicture = picture("SaveInGame");

    clickAndDraw("SaveInGame", "TutorialWindow/Button_SaveNewSave");
    harness->typeText("harbour");
    harness->pressKey(SDL_SCANCODE_RETURN);
    draw();
    draw();
    ASSERT_FALSE(readTextFile(GameHarness::home() + "/SaveImage/harbour.bmp").empty());
    EXPECT_GT(differing(picture("SaveInGame"), noSavePicture), 12) << "the save list shows no picture";
    harness->shot("save-list-new-save");

    clickAndDraw("SaveInGame", "TutorialWindow/Button_SaveCancel");
    clickAndDraw("MenuInGame", "Decoration_Menu/Button_Load");
    EXPECT_GT(differing(picture("LoadInGame"), noLoadPicture), 12) << "the load list shows no picture";
    harness->shot("load-list-new-save");
}
