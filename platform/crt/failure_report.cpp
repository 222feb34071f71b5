// The handlers of a failed allocation and of an exception nothing caught. Neither allocates:
// memory may be what ran out.
#include "platform/crt/failure_report.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

namespace crt {
namespace {

const char* programName = "";

[[noreturn]] void EndWith(const char* problem) {
    std::fputs(programName, stderr);
    std::fputs(": ", stderr);
    std::fputs(problem, stderr);
    std::fputs("\n", stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

[[noreturn]] void OutOfMemory() {
    EndWith("out of memory");
}

[[noreturn]] void Uncaught() {
    try {
        if (const std::exception_ptr uncaught = std::current_exception())
            std::rethrow_exception(uncaught);
    } catch (const std::bad_alloc&) {
        OutOfMemory();
    } catch (const std::exception& error) {
        EndWith(error.what());
    } catch (...) {
    }
    EndWith("stopped on an unknown error");
}

}  // namespace

void ReportFailuresAs(const char* program) {
    programName = program;
    std::set_new_handler(OutOfMemory);
    std::set_terminate(Uncaught);
}

}  // namespace crt
