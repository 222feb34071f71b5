// What a folder holds, taken in one go so a test can compare it before and after a change.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

// One file as a player would miss it: its bytes and its last-write time as finely as the file
// system keeps it.
struct FileImage {
    std::string bytes;
    std::filesystem::file_time_type written{};

    friend bool operator==(const FileImage& a, const FileImage& b) = default;
};

using FolderImage = std::map<std::string, FileImage>;  // plain files by UTF-8 name

// Every plain file of a folder, dot-files included, so that nothing left behind goes unseen.
FolderImage ImageOf(const std::filesystem::path& dir);

// Every entry's UTF-8 name, folders and dot-files included.
std::set<std::string> EntriesOf(const std::filesystem::path& dir);

// The bytes of one file; empty when it cannot be read.
std::string BytesOf(const std::filesystem::path& path);

// Its last-write time as finely as the file system keeps it.
std::filesystem::file_time_type WriteTimeOf(const std::filesystem::path& path);
