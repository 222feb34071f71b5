// Folder snapshots: names, bytes and last-write times read straight from the file system.
#include "tests/support/folder_image.h"

#include "tests/support/utf8_path.h"

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

// The iterator does not go into subfolders and gives no fixed order; the map sorts by name, so two
// images compare equal whatever the order was.
FolderImage ImageOf(const fs::path& dir) {
    FolderImage image;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file())
            image[Utf8Of(entry.path().filename())] = {BytesOf(entry.path()),
                                                      WriteTimeOf(entry.path())};
    return image;
}

std::set<std::string> EntriesOf(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.insert(Utf8Of(entry.path().filename()));
    return names;
}

std::string BytesOf(const fs::path& path) {
    // Binary mode keeps line ends as they are on disk. A file that fails to open yields no
    // characters, hence the empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::file_time_type WriteTimeOf(const fs::path& path) {
    std::error_code ignored;
    // On failure this overload returns the smallest time value instead of throwing.
    return fs::last_write_time(path, ignored);
}
