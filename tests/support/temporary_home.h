// A fresh, empty home directory for one test: HOME points at it and XDG_CONFIG_HOME is unset,
// so settings and known game places are looked for there; both come back afterwards.
#pragma once

#include "tests/support/scratch_directory.h"

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

class TemporaryHome {
public:
    TemporaryHome() : home_(Saved("HOME")), configHome_(Saved("XDG_CONFIG_HOME")) {
        setenv("HOME", root().c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
    }
    ~TemporaryHome() {
        Restore("HOME", home_);
        Restore("XDG_CONFIG_HOME", configHome_);
    }
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    const std::filesystem::path& root() const { return scratch_.Root(); }

private:
    static std::optional<std::string> Saved(const char* name) {
        const char* value = getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

    std::optional<std::string> home_;
    std::optional<std::string> configHome_;
    ScratchDirectory scratch_;
};
