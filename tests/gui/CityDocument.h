#pragma once
// The running city as its save holds it, for tests that find a city untouched by what was
// refused.
#include "app/Game.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <regex>
#include <string>

// The city saved as "running", without the clock of the save. A mission started without the
// menu has no index in the interface until a load gives it the header's.
inline std::string cityDocument(GameHarness& harness) {
    EXPECT_TRUE(harness.game().save("running")) << harness.game().getSaveMessage();
    tinyxml2::XMLDocument document;
    EXPECT_EQ(document.Parse(readTextFile(GameHarness::home() + "/Save/running.xml").c_str()), tinyxml2::XML_SUCCESS);
    tinyxml2::XMLElement* header = document.FirstChildElement("header");
    tinyxml2::XMLElement* game = document.FirstChildElement("game");
    if (!header || !game) return "<no city>";
    for (const char* clock : {"year", "month", "day", "hour", "min"}) header->DeleteAttribute(clock);
    game->SetAttribute("iMissionIndex", header->Attribute("index"));
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    // The script counts the time played, frames of a stopped calendar too.
    static const std::regex playTime("\\[&quot;playTime&quot;\\]=[0-9.e+-]*,");
    return std::regex_replace(printer.CStr(), playTime, "");
}

// The two documents are the same; else where they first differ.
inline void expectSameCity(const std::string& after, const std::string& before) {
    if (after == before) return;
    size_t at = 0;
    while (at < after.size() && at < before.size() && after[at] == before[at]) ++at;
    const size_t line = before.rfind('\n', at) == std::string::npos ? 0 : before.rfind('\n', at) + 1;
    ADD_FAILURE() << "the city differs from the one before:\n"
                  << before.substr(line, 300) << "\nnow:\n"
                  << after.substr(line, 300);
}
