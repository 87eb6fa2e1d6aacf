#pragma once
#include "gui/WindowManager.h"
#include "util/float2.h"

#include <string>
#include <vector>

class NetworkGrids;
class Object;

// A window opened by clicking a building on the map. The object decides what is shown by
// the information list it returns (fillInfoPanel); the window copies those strings into
// its layout, keeps the shown object's index, refreshes once a game day and fades in and
// out. Every family of objects has its own subclass; this class is the frame they share.
//
// The common entries of an information list: 0 type name, 1 window kind tag, 2 shown name,
// 3 object index, 4 main text (markup embedding children of the hit area), 5 footer. A
// window reads only the entries a list holds, and reads the family's fixed positions only
// from a list of its own kind.
class BuildingWindow : public WindowManager {
public:
    explicit BuildingWindow(GUIManager* gui) : WindowManager(gui) {}
    ~BuildingWindow() override;

    // Loads the layout, subscribes the on/off switch, makes the two fade animations. The
    // root starts hidden: a building window shows only through an opening.
    void init(const std::string& layout) override;

    // Prepares the window for the clicked object, before fillFromInfo (the families that
    // have this step refill from the object manager's object and show the root).
    virtual void openForObject(float2 point, Object* object);
    // Fills the window from an information list; false when the list gives nothing to show
    // (empty, or of another family), in which case the window keeps what it showed. This
    // frame's own fill writes entries 0 to 5 into the type name, the name, the object index,
    // the hit area's text and the footer; a family's fill calls it before its own entries.
    virtual bool fillFromInfo(const std::vector<std::string>& info);
    // The daily refresh: while shown and not fading out, re-reads the object; fades out when
    // it is gone or is no longer what the window shows.
    virtual void update();

    // True when the point (window pixels) lies on the hit area of the shown window.
    bool isHit(const CEGUI::Vector2f& point) const override;

    // The player's on/off switch: passes the toggle's state to the shown workplace.
    virtual bool onDisableToggled(const CEGUI::EventArgs& args);
    // The close button of the frame: the same as a right click on the map.
    bool onCloseClicked(const CEGUI::EventArgs& args);

    void startFadeIn();
    // Back to the top of the window's text: a new opening starts at its first line, not where
    // the last building's page was left.
    void resetScroll();
    // Starts the fade-out; the GUI manager hides the root once it has run.
    void startFadeOut();
    bool isFadingOut() const { return m_bFadingOut; }
    void clearFadingOut() { m_bFadingOut = false; }
    bool isFadeInRunning() const;
    bool isFadeOutRunning() const;

    const std::vector<std::string>& getInfo() const { return m_vInfo; }
    int getObjectIndex() const { return m_iObjectIndex; }
    const std::string& getTypeName() const { return m_sTypeName; }

    // The family's kind tag (entry 1), its hit area (the panel below the root that holds
    // the name, the text and the close button; every family has one) and its on/off switch
    // (a child path below the root, empty when the family has none).
    virtual const char* kindTag() const { return ""; }
    virtual std::string hitArea() const = 0;
    virtual std::string togglePath() const { return ""; }
    // The child whose text scrolls; the hit area itself in most families.
    virtual std::string scrolledArea() const { return hitArea(); }
    std::vector<std::string> requiredChildren() const override;

    // Writes the shown name into the banner, in the largest of the banner's fonts in which it
    // fits on one line; a name too long for the smallest is wrapped.
    void showName(const std::string& name);

    // Below the hit area of every family.
    struct AreaPaths {
        static constexpr const char* Name = "Decoration_Pannel/Text_Name";
        static constexpr const char* RightClick = "Decoration_RightClick";
        static constexpr const char* Close = "Button_Close";
        static constexpr const char* all[] = {Name, RightClick, Close};
    };

protected:
    void subscribeButtons() override;
    // Whether the daily refresh fades out when entry 0 is no longer the shown type.
    virtual bool refreshComparesType() const { return true; }

    // The icon at the path shows the resource named by the entry, with its name as tooltip;
    // an empty or missing entry hides it and clears the tooltip.
    void setResourceIcon(const std::string& path, const std::vector<std::string>& info, size_t entry);
    // The progress bar at the path takes the entry's figure (0 when it is no number) and, when
    // shownEntry is given, shows only while that entry is "true".
    void setProgressBar(const std::string& path, const std::vector<std::string>& info, size_t entry,
                        size_t shownEntry = size_t(-1));
    // The toggle selected for "true", deselected for "false"; hidden when the list has no
    // switch entry, so that a short list never shows a building as switched off.
    void setToggle(const std::vector<std::string>& info, size_t entry);
    // Whether a pipeline joins a steam building, for the end of its main text; empty for
    // the other types.
    std::string pipelineLine() const;
    // For an extractor with a pipe beside it, the text key of what its pipeline reaches: a
    // placed capacitor, none of the placed ones, or none because none is built.
    const char* capacitorReached(const NetworkGrids& grids) const;
    // A line the family puts above the object's own page: what keeps it from working that the
    // page itself does not say. Empty by default.
    virtual std::string pageNote() const { return {}; }
    // Fade-out from the window itself (refresh, a click beside it): the GUI manager stops
    // tracking this window as the open one.
    void fadeOutAndRelease();
    // The notes under the page (notesPath below the area) take the height of their lines and
    // the page gives up as much: upwards from the layout's height, or, with shrink, down to the
    // lines alone too.
    void fitNotes(const std::string& area, const std::string& notesPath, bool shrink);

    std::vector<std::string> m_vInfo;
    int m_iObjectIndex = -1;
    std::string m_sTypeName;
    CEGUI::AnimationInstance* m_pFadeIn = nullptr;
    CEGUI::AnimationInstance* m_pFadeOut = nullptr;
    bool m_bFadingOut = false;
    // The top of the notes above the panel's bottom as the layout places it (0 until read): the
    // least they take.
    float m_fNotesTop = 0.f;
    float m_fNotesGap = 0.f;
    // The banner's font as its layout sets it, the largest a name may take.
    std::string m_sBannerFont;
};

// The entry, or an empty string past the end of the list.
const std::string& infoEntry(const std::vector<std::string>& info, size_t entry);
// Decimal parses that never throw: the fallback for text that is not a number.
int parseInfoInt(const std::string& text, int fallback);
float parseInfoFloat(const std::string& text, float fallback);
