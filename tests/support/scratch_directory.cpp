// The scratch directory of the tests: a new folder of a random name in the temporary folder,
// entered on request, removed afterwards.
#include "tests/support/scratch_directory.h"

#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Tests run in parallel processes: a name is taken only by the one that makes the folder.
fs::path MakeFreshFolder() {
    std::random_device seed;
    std::mt19937_64 random(seed());
    const fs::path temporary = fs::temp_directory_path();
    const char* letters = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = "zarvik-test-";
        for (int i = 0; i < 8; ++i)
            name += letters[random() % 36];
        std::error_code error;
        if (fs::create_directory(temporary / name, error)) {
            // For its owner only, as a temporary folder of one user should be.
            fs::permissions(temporary / name, fs::perms::owner_all, error);
            return temporary / name;
        }
        if (error)
            break;
    }
    throw std::runtime_error("cannot make a scratch directory in " + temporary.string());
}

}  // namespace

ScratchDirectory::ScratchDirectory() : root_(MakeFreshFolder()) {}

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
