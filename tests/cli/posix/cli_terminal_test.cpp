// zarvik-cli on a terminal: control characters from save games and file names show in caret
// notation instead of acting on the terminal, with --raw too; files and pipes keep the exact
// bytes; paths in messages are spelt as the file system spells them.
#include "tests/cli/run_cli.h"

#include "tests/support/example_game.h"
#include "tests/support/game_directory.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// A pseudo-terminal for zarvik-cli to write to, in raw mode, so the bytes arrive as written.
class PseudoTerminal {
public:
    PseudoTerminal() : master_(posix_openpt(O_RDWR | O_NOCTTY)) {
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0)
            throw std::runtime_error("no pseudo-terminal");
        name_ = ptsname(master_);
        // Held open, so the terminal stays when zarvik-cli closes its end.
        terminal_ = open(name_.c_str(), O_RDWR | O_NOCTTY);
        termios mode{};
        if (terminal_ < 0 || tcgetattr(terminal_, &mode) != 0)
            throw std::runtime_error("no pseudo-terminal");
        cfmakeraw(&mode);
        tcsetattr(terminal_, TCSANOW, &mode);
    }
    ~PseudoTerminal() {
        close(terminal_);
        close(master_);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    const std::string& Name() const { return name_; }

    // What was written so far: the terminal passes it on a moment after it was written.
    std::string Take() {
        std::string bytes;
        pollfd ready{master_, POLLIN, 0};
        char chunk[4096];
        while (poll(&ready, 1, 200) == 1) {
            const ssize_t got = read(master_, chunk, sizeof chunk);
            if (got <= 0)
                break;
            bytes.append(chunk, static_cast<std::size_t>(got));
        }
        return bytes;
    }

private:
    int master_;
    int terminal_ = -1;
    std::string name_;
};

class CliTerminalTest : public testing::Test {
protected:
    CliTerminalTest() {
        game.WriteItemList(gamewriter::ExampleItems());
        gamewriter::SaveGame save = gamewriter::AnnaSave();
        save.saveName = "\x1B]0;pwned\x07"
                        "Anna\nX";          // sets a terminal's title, breaks a line
        save.locationText = "Ulm\x9D\x7F";  // OSC as cp1252 carries it, and DEL
        game.WriteSave("DKSAVE1.SAV", save);
    }

    gamewriter::GameDirectory game;
    PseudoTerminal terminal;
};

TEST_F(CliTerminalTest, ControlCharactersShowInCaretNotation) {
    EXPECT_EQ(RunCli({"--list"}, game.Root(), terminal.Name()).status, 0);
    EXPECT_EQ(terminal.Take(), " DKSAVE1.SAV: ^[]0;pwned^GAnna^JX UlmM-^]^? 1401/4/2  hour 14\n");

    EXPECT_EQ(RunCli({"1"}, game.Root(), terminal.Name()).status, 0);
    const std::string quests = terminal.Take();
    EXPECT_EQ(quests.substr(0, quests.find('\n')),
              "Quests for DKSAVE1.SAV: ^[]0;pwned^GAnna^JX UlmM-^]^? 1401/4/2 hour 14");
}

// --raw on a terminal writes cp1252 with CR LF, but its control characters show as they do
// without it; to a file or a pipe it keeps the exact bytes, as without it.
TEST_F(CliTerminalTest, RawOutputShowsControlsOnATerminalAndFilesKeepTheExactBytes) {
    EXPECT_EQ(RunCli({"--raw", "--list"}, game.Root(), terminal.Name()).status, 0);
    EXPECT_EQ(terminal.Take(), " DKSAVE1.SAV: ^[]0;pwned^GAnna^JX UlmM-^]^? 1401/4/2  hour 14\r\n");
    EXPECT_EQ(RunCli({"--raw", "1"}, game.Root(), terminal.Name()).status, 0);
    const std::string quests = terminal.Take();
    EXPECT_EQ(quests.substr(0, quests.find('\r')),
              "Quests for DKSAVE1.SAV: ^[]0;pwned^GAnna^JX UlmM-^]^? 1401/4/2 hour 14");

    const CliRun raw = RunCli({"--raw", "--list"}, game.Root());
    EXPECT_EQ(raw.out, " DKSAVE1.SAV: \x1B]0;pwned\x07"
                       "Anna\r\nX Ulm\x9D\x7F 1401/4/2  hour 14\r\n");
    const CliRun toFile = RunCli({"--list"}, game.Root());
    EXPECT_EQ(toFile.out, " DKSAVE1.SAV: \x1B]0;pwned\x07"
                          "Anna\nX Ulm\xC2\x9D\x7F 1401/4/2  hour 14\n");
}

TEST_F(CliTerminalTest, MessagesShowControlsOnATerminalAndKeepTheirLines) {
    const CliRun run = RunCli({"-C", "a\x1B[2Jb"}, game.Root(), "", terminal.Name());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(terminal.Take(), "zarvik-cli: Couldn't change to the directory \"a^[[2Jb\".\n");
}

// A UTF-8 name reaches the message as it stands, not converted again as if it were cp1252.
TEST_F(CliTerminalTest, PathsInMessagesAreSpeltAsTheFileSystemSpellsThem) {
    const CliRun directory = RunCli({"-C", "\xC3\x9C"
                                           "ber"},
                                    game.Root());
    EXPECT_EQ(directory.err, "zarvik-cli: Couldn't change to the directory \"\xC3\x9C"
                             "ber\".\n");
    const CliRun save = RunCli({"\xC3\xBC"}, game.Root());
    EXPECT_EQ(save.err, "zarvik-cli: Couldn't open \".\\SAVES\\DKSAVE\xC3\xBC.SAV\".\n");
}

}  // namespace
