#pragma once
#include <CEGUI/Logger.h>

// Becomes CEGUI's logger so that CEGUI writes no log file.
class NullLogger : public CEGUI::Logger {
public:
    void logEvent(const CEGUI::String&, CEGUI::LoggingLevel) override {}
    void setLogFilename(const CEGUI::String&, bool) override {}
};
