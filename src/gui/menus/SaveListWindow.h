#pragma once
#include "app/SaveInfos.h"
#include "gui/WindowManager.h"
#include "util/int2.h"

#include <cstdint>
#include <string>
#include <vector>

namespace CEGUI {
class Texture;
}

// What the save and load windows share: the list of the saves of the folder "Save", read
// from each file's header line and sorted newest first, one cloned entry per save, the
// selected save's name in a banner and its thumbnail in a picture.
class SaveListWindow : public WindowManager {
public:
    // prefix: put in front of every widget path ("Image_Background/" in the main menu's
    // window); texture and image: the CEGUI names of the picture.
    SaveListWindow(GUIManager* gui, std::string prefix, std::string textureName, std::string imageName,
                   bool doubleClicks);
    ~SaveListWindow() override;

    void init(const std::string& layout) override;
    // Rebuilds records and entries from the folder.
    void refreshSaveList();
    void selectSave(int n);

    const std::vector<SaveInfos>& getSaves() const { return m_vSaves; }
    // The selected position, -1 while the list is empty.
    int getSelected() const { return m_iSelected; }
    // Pixel size of the thumbnail picture.
    int2 getSaveImageSize() const;
    // A save's thumbnail is written a frame after the save itself (it is read from the world
    // drawn without the windows): once written, the list shows it if that save is selected.
    void onThumbnailWritten(const std::string& base);
    // The text under the list that reports a refused name or a file that could not be
    // written or read, shown as written (it may quote the file) and whole: the label grows
    // upwards from its place above the buttons to as many lines as the text takes. Empty
    // hides it.
    void showMessage(const std::string& text);

    std::vector<std::string> requiredChildren() const override;

    // Below the window's prefix.
    struct ChildPaths {
        static constexpr const char* Container = "TutorialWindow/Container_Save";
        static constexpr const char* Prototype = "TutorialWindow/Container_Save/Prototype_Save";
        static constexpr const char* Banner = "TutorialWindow/Decoration_Cadre/Image_Bandeau/Text_Bandeau";
        static constexpr const char* Picture = "TutorialWindow/Decoration_Cadre/Image_Save";
        static constexpr const char* Message = "TutorialWindow/Text_Message";
        static constexpr const char* all[] = {Container, Prototype, Banner, Picture, Message};
        // Below each entry, cloned from the prototype.
        static constexpr const char* EntryInfos = "SaveInfos";
    };

protected:
    // Entry clicks; true when the name was an entry's.
    bool selectClickedEntry(const std::string& name);
    virtual bool onSaveDoubleClicked(const CEGUI::EventArgs&) { return true; }
    virtual bool onEntryPressed(const CEGUI::EventArgs& args) = 0;
    // The path of a child below the prefix.
    std::string path(const std::string& child) const { return m_sPrefix + child; }
    // The selected record, or null.
    const SaveInfos* selectedSave() const;
    // Removes the selected save file (not its thumbnail: a new save of that name replaces it).
    void deleteSelectedSave();

private:
    void destroyEntries();
    void setUpPicture();
    void loadThumbnail(const std::string& base);
    // A bitmap header of a size a thumbnail can have, whose pixels the file can hold.
    static bool isPlausibleBitmap(const std::string& bytes);
    static constexpr std::int64_t kMaxThumbnailSide = 4096;
    void clearPicture();
    // Shows the texture's new pixels: a window drawn from a cached surface keeps the old ones.
    void redrawPicture();

    std::string m_sPrefix;
    std::string m_sTextureName;
    std::string m_sImageName;
    bool m_bDoubleClicks;
    std::string m_sFolder = "Save";
    std::vector<SaveInfos> m_vSaves;
    std::vector<CEGUI::Window*> m_vEntries;
    int m_iEntryCount = 0;
    int m_iSelected = -1;
    CEGUI::Texture* m_pTexture = nullptr;
    int m_iPictureWidth = 0;
    int m_iPictureHeight = 0;
    // The message label's height in the layout, in pixels, its least; taken at the first message.
    float m_fMessageHeight = -1.f;
};
