// The flags of a file or folder that even root must clear before a change (immutable,
// append-only), set for the length of a test.
#pragma once

#include <filesystem>

// The file's whole set of flags (FS_IMMUTABLE_FL and the like, 0 for none); false when its file
// system keeps no such flags.
bool SetFileFlags(const std::filesystem::path& path, int flags);

// Holds a file flagged as long as it lives, so that the scratch folder can go afterwards.
class Flagged {
public:
    Flagged(std::filesystem::path path, int flags)
        : path_(std::move(path)), set_(SetFileFlags(path_, flags)) {}
    ~Flagged() {
        if (set_)
            SetFileFlags(path_, 0);
    }
    Flagged(const Flagged&) = delete;
    Flagged& operator=(const Flagged&) = delete;
    bool set() const { return set_; }

private:
    std::filesystem::path path_;
    bool set_;
};
