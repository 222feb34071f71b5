// What a folder holds, taken in one go so a test can compare it before and after a change.
#pragma once

#include <ctime>
#include <filesystem>
#include <map>
#include <set>
#include <string>

// One file as a player would miss it: its bytes and its last-write time to the nanosecond.
struct FileImage {
    std::string bytes;
    timespec written{};

    friend bool operator==(const FileImage& a, const FileImage& b) {
        return a.bytes == b.bytes && a.written.tv_sec == b.written.tv_sec &&
               a.written.tv_nsec == b.written.tv_nsec;
    }
};

using FolderImage = std::map<std::string, FileImage>;  // plain files by name

// Every plain file of a folder, dot-files included, so that nothing left behind goes unseen.
FolderImage ImageOf(const std::filesystem::path& dir);

// Every entry's name, folders and dot-files included.
std::set<std::string> EntriesOf(const std::filesystem::path& dir);

// The bytes of one file; empty when it cannot be read.
std::string BytesOf(const std::filesystem::path& path);

// Its last-write time to the nanosecond.
timespec WriteTimeOf(const std::filesystem::path& path);
