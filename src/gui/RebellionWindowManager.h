#pragma once
#include "gui/WindowManager.h"
#include "util/ISerializable.h"

template <class T>
class SaveFields;

// The notice shown while the city is in rebellion; its visibility is saved.
class RebellionWindowManager : public WindowManager, public ISerializable {
public:
    explicit RebellionWindowManager(GUIManager* gui) : WindowManager(gui) {}
    void init(const std::string& layout) override;
    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // The saved fields, run by both save and load.
    static const SaveFields<RebellionWindowManager>& saveFields();
    std::vector<std::string> requiredChildren() const override { return declaredPaths(ChildPaths::all); }

    struct ChildPaths {
        static constexpr const char* Text = "Decoration_TextRebellion/Text_Tuto";
        static constexpr const char* all[] = {Text};
    };

private:
    void setTexts() override;
};
