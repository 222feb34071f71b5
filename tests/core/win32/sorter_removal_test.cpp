// On Windows a save that cannot be deleted (read-only, or held open by the game, DOSBox or a
// virus scanner) stranded the saves before it: now the sort refuses before the first copy,
// naming the save (see sorter_obstacle.h).
#include "tests/core/sorter_obstacle.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Undoes what made the save impossible to delete when it goes.
class Obstructed {
public:
    explicit Obstructed(std::function<void()> undo) : undo_(std::move(undo)) {}
    ~Obstructed() { undo_(); }
    Obstructed(const Obstructed&) = delete;
    Obstructed& operator=(const Obstructed&) = delete;

private:
    std::function<void()> undo_;
};

std::shared_ptr<void> ReadOnly(const SorterGame&, const fs::path& save) {
    if (!SetFileAttributesW(save.c_str(), FILE_ATTRIBUTE_READONLY))
        return nullptr;
    return std::make_shared<Obstructed>(
        [save] { SetFileAttributesW(save.c_str(), FILE_ATTRIBUTE_NORMAL); });
}

// Another program's open of the save, as it shares the file with others.
Obstruct OpenSharing(DWORD access, DWORD share) {
    return [=](const SorterGame&, const fs::path& save) -> std::shared_ptr<void> {
        const HANDLE file = CreateFileW(save.c_str(), access, share, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return nullptr;
        return std::make_shared<Obstructed>([file] { CloseHandle(file); });
    };
}

const std::string kInUse = "it is open in another program";

TEST(SorterRemovalTest, ASaveThatCannotBeDeletedIsNamedBeforeAnythingIsCopied) {
    ExpectEveryObstacleRefusedByName({
        {"read-only", "it is read-only", ReadOnly},
        {"held open with read sharing", kInUse, OpenSharing(GENERIC_READ, FILE_SHARE_READ)},
        {"held open exclusively", kInUse, OpenSharing(GENERIC_READ | GENERIC_WRITE, 0)},
        {"held open sharing all", kInUse,
         OpenSharing(GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE)},
    });
}

// An attribute set would change the file's identity, which the sort finds first; an open does
// not.
TEST(SorterRemovalTest, ADeleteThatFailsHalfWayPutsEverySaveBack) {
    ExpectEveryObstacleMetMidwayPutBack({
        {"held open with read sharing", kInUse, nullptr,
         OpenSharing(GENERIC_READ, FILE_SHARE_READ)},
        {"held open sharing all", kInUse, nullptr,
         OpenSharing(GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE)},
    });
}

// Held open sharing nothing once the copies are made, as the game may: the save cannot be read
// to prove its copy, and the refusal names the open rather than blaming the copy.
TEST(SorterRemovalTest, ASaveHeldOpenAloneBeforeItsCopyIsProvenIsNamedAsOpen) {
    for (const std::size_t position : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "file " << position);
        SorterGame game;
        const std::string name = ThreeSavesAndOneAt(game, position);
        const FolderImage saves = ImageOf(game.saves());
        const FolderImage scratch = ImageOf(game.root());
        const Obstruct alone = OpenSharing(GENERIC_READ | GENERIC_WRITE, 0);
        std::shared_ptr<void> held;
        // The copies' bytes are all written before the first of them takes its name.
        crt::SetCommandFaultForTests([&](const crt::CommandEvent& event) {
            if (event.point == crt::CommandPoint::Rename && !held)
                held = alone(game, game.saves() / name);
            return false;
        });

        EXPECT_FALSE(core::SortSaveGames());
        crt::SetCommandFaultForTests(nullptr);
        ASSERT_TRUE(held);
        held.reset();
        EXPECT_EQ(core::LastError(), "Can't sort: .\\SAVES\\" + name +
                                         " cannot be deleted and written again: " + kInUse + ".");
        EXPECT_EQ(ImageOf(game.saves()), saves);
        EXPECT_EQ(ImageOf(game.root()), scratch);
    }
}

}  // namespace
