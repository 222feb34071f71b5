// A fresh, empty home directory for one test: while it lives the system looks there for the
// user's settings (and, on POSIX, for the known game places below the home), afterwards at the
// user's own again.
#pragma once

#include "tests/support/scratch_directory.h"

#include <filesystem>
#include <memory>

class TemporaryHome {
public:
    TemporaryHome();
    ~TemporaryHome();
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    const std::filesystem::path& root() const { return scratch_.Root(); }

    // Where this system keeps the program's settings file for the user of this home.
    std::filesystem::path SettingsFile() const;

private:
    // What the system's own answer was, to give back; one for each operating system.
    class Previous;

    ScratchDirectory scratch_;
    std::unique_ptr<Previous> previous_;
};
