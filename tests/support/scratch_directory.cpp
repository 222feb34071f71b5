// The scratch directory of the tests: made by mkdtemp, entered on request, removed afterwards.
#include "tests/support/scratch_directory.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

ScratchDirectory::ScratchDirectory() {
    std::string pattern = (fs::temp_directory_path() / "zarvik-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a scratch directory from " + pattern);
    root_ = pattern;
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    if (previous_)
        fs::current_path(*previous_, ignored);
    fs::remove_all(root_, ignored);
}

void ScratchDirectory::Enter() {
    if (!previous_)
        previous_ = fs::current_path();
    fs::current_path(root_);
}

fs::path ScratchDirectory::Write(const fs::path& relative, std::string_view bytes) const {
    const fs::path path = root_ / relative;
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush())
        throw std::runtime_error("cannot write " + path.string());
    return path;
}
