#pragma once
#include <cstdint>
#include <string>

// Ends the game on a fault it cannot play on from: the game's own files are missing or
// damaged, or a required check failed. The player reads why in a message box (in the language
// of his settings), standard error and "log.txt" get the English text with the details, and
// the process exits with kGameStopExitCode: no abort, no core, nothing of the player's is
// written any more.
constexpr int kGameStopExitCode = 3;

enum class GameStopCause { MissingFile, DamagedFile, Internal };

// subject: the file, relative to the game's folder, or the failed check for Internal.
// detail: what exactly was found wrong, for standard error and the log.
[[noreturn]] void stopGame(GameStopCause cause, const std::string& subject, const std::string& detail = "");
[[noreturn]] void stopOnDamagedFile(const std::string& file, const std::string& detail = "");

// The sentence the player reads, in one of the six languages (English for any other name).
std::string gameStopText(GameStopCause cause, const std::string& subject, const std::string& language);

// How the box is shown; the core has no window of its own, so the entry point installs it.
// Without one (the tests, the tools) the text goes to standard error and the log only.
using GameStopPresenter = void (*)(const std::string& title, const std::string& text);
void setGameStopPresenter(GameStopPresenter presenter);

// The files the game cannot start without, each with its size and checksum written by the
// build into kInstallManifest. verifyInstall reads each whole (a few megabytes) and stops the
// game on the first that is missing, not a regular file, of another size or checksum.
constexpr const char* kInstallManifest = "Resources/manifest.txt";
const char* const* installedFiles(); // null-terminated
std::uint64_t contentChecksum(const char* data, std::size_t size);
// The checksum of a regular file; false with the reason when it cannot be read.
bool fileChecksum(const std::string& path, std::uint64_t& size, std::uint64_t& checksum, std::string& problem);
// The manifest text of the files as they lie under `folder`; false with the reason.
bool writeInstallManifest(const std::string& folder, std::string& problem);
void verifyInstall();
