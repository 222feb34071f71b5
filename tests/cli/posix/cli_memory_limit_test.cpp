// zarvik-cli held to a limit of its address space: the longest quest list goes out as text and
// as JSON in little memory, and an allocation that fails is said as such, with status 1,
// instead of an abort.
#include "tests/support/example_game.h"
#include "tests/support/game_directory.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr rlim_t kMiB = 1024 * 1024;

struct LimitedRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The program's whole address space held to `bytes`, set in the child only.
LimitedRun RunWithin(rlim_t bytes, std::vector<std::string> args, const fs::path& directory) {
    const std::string program = std::getenv("ZARVIK_CLI");
    const fs::path out = directory / "out.txt";
    const fs::path err = directory / "err.txt";
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const rlimit limit{bytes, bytes};
        if (outFd < 0 || errFd < 0 || dup2(outFd, 1) < 0 || dup2(errFd, 2) < 0 ||
            chdir(directory.c_str()) != 0 || setrlimit(RLIMIT_AS, &limit) != 0)
            _exit(126);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    LimitedRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
    fs::remove(out);
    fs::remove(err);
    return run;
}

class CliMemoryLimitTest : public testing::Test {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "AddressSanitizer reserves far more address space than any limit";
#endif
    }

    gamewriter::GameDirectory game;
};

// The most events a save game holds, all listed: the list is never held whole on its way out.
TEST_F(CliMemoryLimitTest, TheLongestListGoesOutInTwentyMegabytes) {
    gamewriter::SaveGame save = gamewriter::AnnaSave();
    const gamewriter::Event returnCup = save.events[1];
    save.events.assign(32767, returnCup);
    game.WriteSave("DKSAVE1.SAV", save);
    game.WriteItemList(gamewriter::ExampleItems());
    const LimitedRun json = RunWithin(20 * kMiB, {"--json"}, game.Root());
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json.err, "");
    EXPECT_EQ(nlohmann::json::parse(json.out)["quests"].size(), 32767u);
    const LimitedRun text = RunWithin(20 * kMiB, {"--raw"}, game.Root());
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_TRUE(text.out.ends_with(
        "\r\n32767: Return Silver Cup to Fugger at Ulm by 1402/03/15 \r\n \r\n"));
}

// Held just above what the program needs to start, it cannot read an item list of the largest
// size the quests can reach.
TEST_F(CliMemoryLimitTest, AFailedAllocationIsSaidAndEndsWithStatusOne) {
    // The least address space in which the program starts, to 64 KiB.
    rlim_t fits = 256 * kMiB;
    rlim_t fails = 0;
    while (fits - fails > 64 * 1024) {
        const rlim_t middle = (fits + fails) / 2;
        (RunWithin(middle, {"--version"}, game.Root()).status == 0 ? fits : fails) = middle;
    }
    game.WriteSave("DKSAVE1.SAV", gamewriter::AnnaSave());
    game.WriteItemList(std::vector<std::string>(32768, "Silver Cup"));
    const LimitedRun run = RunWithin(fits + 256 * 1024, {"1"}, game.Root());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "zarvik-cli: out of memory\n");
    // With room to spare the same call succeeds.
    EXPECT_EQ(RunWithin(fits + 16 * kMiB, {"1"}, game.Root()).status, 0);
}

}  // namespace
