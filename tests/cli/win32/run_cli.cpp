// Starting zarvik-cli.exe as a child process with its output in temporary files.
#include "tests/cli/run_cli.h"

#include "tests/support/utf8_path.h"

#include <windows.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

// Taken while the current directory is still the one the test program started in, as a
// path rooted without a drive (Wine's way of naming a Linux file) means the current drive.
const fs::path kCliPath = [] {
    // An unset or empty variable gives an empty path here, and RunCli throws for it later.
    // Throwing during static initialisation would end the test program before a test could report
    // it.
    const char* path = std::getenv("ZARVIK_CLI");
    return path && *path ? fs::absolute(PathOf(path)) : fs::path();
}();

// One argument as the C run-time of the child splits its command line again.
std::wstring Quoted(const std::wstring& argument) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        // Backslashes are only counted until the next character shows what they mean: the C
        // run-time takes them literally unless a quote follows.
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Before a quote each backslash is doubled and one more escapes the quote: one backslash
        // and a quote become three backslashes and a quote. Before another character the count
        // stays as it was.
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

fs::path TempFile() {
    wchar_t name[MAX_PATH];
    // With 0 as the number, Windows picks an unused name and creates the file, which Inheritable
    // needs, as it opens only existing files.
    if (GetTempFileNameW(fs::temp_directory_path().c_str(), L"zcl", 0, name) == 0)
        throw std::runtime_error("cannot make a temporary file");
    return name;
}

HANDLE Inheritable(const fs::path& path) {
    // TRUE makes the handle inheritable; without it the child could not use the handle as its
    // output.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    &inherit, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw std::runtime_error("cannot open " + path.string());
    // OPEN_EXISTING keeps old contents. The file pointer is still at the start, so this cuts the
    // file to length zero.
    SetEndOfFile(file);
    return file;
}

std::string ReadAndRemove(const fs::path& path) {
    std::string bytes;
    {
        // The inner block closes the stream before the removal, as Windows does not delete a file
        // that is open this way.
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    fs::remove(path);
    return bytes;
}

}  // namespace

CliRun RunCli(const std::vector<std::string>& args, const std::filesystem::path& directory,
              const std::string& stdoutPath, const std::string& stderrPath) {
    if (kCliPath.empty())
        throw std::runtime_error("ZARVIK_CLI is not set");
    std::wstring commandLine = Quoted(kCliPath.wstring());
    for (const std::string& arg : args)
        commandLine += L" " + Quoted(PathOf(arg).wstring());

    const fs::path out = stdoutPath.empty() ? TempFile() : PathOf(stdoutPath);
    const fs::path err = stderrPath.empty() ? TempFile() : PathOf(stderrPath);
    const HANDLE outFile = Inheritable(out);
    const HANDLE errFile = Inheritable(err);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = outFile;
    startup.hStdError = errFile;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write to the command line, so it gets a buffer that can be changed. The
    // TRUE lets the child inherit the two output handles.
    const bool started = CreateProcessW(kCliPath.c_str(), commandLine.data(), nullptr, nullptr,
                                        TRUE, 0, nullptr, directory.c_str(), &startup, &process);
    // The child has its own copies by now. Closing these before the check covers the failed start
    // as well.
    CloseHandle(outFile);
    CloseHandle(errFile);
    if (!started)
        throw std::runtime_error("cannot start zarvik-cli");
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    CliRun run;
    // A crash also arrives as an exit code: 0xC0000005 becomes a negative status.
    if (GetExitCodeProcess(process.hProcess, &code))
        run.status = static_cast<int>(code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (stdoutPath.empty())
        run.out = ReadAndRemove(out);
    if (stderrPath.empty())
        run.err = ReadAndRemove(err);
    return run;
}
