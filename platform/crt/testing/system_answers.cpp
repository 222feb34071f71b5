// The tests' side: an answer a test has set, else the system's.
#include "platform/crt/system_answers.h"

#include "platform/crt/host_files.h"
#include "platform/crt/testing/stand_ins.h"

#include <utility>

namespace crt {
namespace {

// Holds one replaceable callable for each point where tests may step in. The setters overwrite it,
// and the query functions call it if it is non-empty, else fall back to the system or to letting
// things go on. Each callable is a function-local static, made on first use, so a setter can run
// before this file's other code has.
std::function<FreeSpace()>& FreeSpaceAnswer() {
    static std::function<FreeSpace()> answer;
    return answer;
}

std::function<bool(std::string_view)>& OpenFailure() {
    static std::function<bool(std::string_view)> fails;
    return fails;
}

std::function<bool(const CommandEvent&)>& CommandFault() {
    static std::function<bool(const CommandEvent&)> fails;
    return fails;
}

}  // namespace

FreeSpace QueryFreeSpace() {
    return FreeSpaceAnswer() ? FreeSpaceAnswer()() : AskSystemForFreeSpace();
}

bool MayOpen(std::string_view dosPath) {
    // The callable says what fails, so its true becomes false here.
    return !OpenFailure() || !OpenFailure()(dosPath);
}

bool CommandGoesOn(const CommandEvent& event) {
    return !CommandFault() || !CommandFault()(event);
}

void SetFreeSpaceForTests(std::function<FreeSpace()> query) {
    FreeSpaceAnswer() = std::move(query);
}

void SetOpenFailureForTests(std::function<bool(std::string_view dosPath)> fails) {
    OpenFailure() = std::move(fails);
}

void SetCommandFaultForTests(std::function<bool(const CommandEvent&)> fails) {
    CommandFault() = std::move(fails);
}

}  // namespace crt
