#pragma once

// The process-wide start-up around the Game: driver profile, locale, the mounted archives,
// the previous run's log. Shared by the entry point and the test harness.
void programStartup(const char* argv0);
void programShutdown();
