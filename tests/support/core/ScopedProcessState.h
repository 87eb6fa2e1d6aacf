#pragma once
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

// Sets an environment variable for the life of the guard and puts the old value back (or
// removes the variable when it was unset), so the next test of the binary sees the
// environment its process started with, in whatever order the tests run.
class ScopedEnvironmentVariable {
public:
    ScopedEnvironmentVariable(std::string name, const std::string& value) : m_sName(std::move(name)) {
        if (const char* old = std::getenv(m_sName.c_str())) m_saved = old;
        ::setenv(m_sName.c_str(), value.c_str(), 1);
    }
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;
    ~ScopedEnvironmentVariable() {
        if (m_saved) ::setenv(m_sName.c_str(), m_saved->c_str(), 1);
        else ::unsetenv(m_sName.c_str());
    }

private:
    std::string m_sName;
    std::optional<std::string> m_saved;
};

// Changes the working folder for the life of the guard and goes back to the old one.
class ScopedWorkingFolder {
public:
    explicit ScopedWorkingFolder(const std::filesystem::path& folder) : m_previous(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ScopedWorkingFolder(const ScopedWorkingFolder&) = delete;
    ScopedWorkingFolder& operator=(const ScopedWorkingFolder&) = delete;
    ~ScopedWorkingFolder() {
        std::error_code ignored;
        std::filesystem::current_path(m_previous, ignored);
    }

private:
    std::filesystem::path m_previous;
};
