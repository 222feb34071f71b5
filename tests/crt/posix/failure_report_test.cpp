// The end of a program that cannot go on, in a child process each: a failed allocation and an
// exception nothing caught are said in one line on standard error, and the status is 1.
#include "platform/crt/failure_report.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace {

// More than any machine gives, so that the allocation fails at once.
constexpr std::size_t kUnobtainable = std::size_t{1} << 60;

TEST(FailureReportDeathTest, AFailedAllocationIsSaidAndEndsWithStatusOne) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's allocator ends the program itself";
#endif
    EXPECT_EXIT(
        {
            crt::ReportFailuresAs("zarvik-test");
            std::vector<char> huge(kUnobtainable);
            huge[0] = 1;
        },
        testing::ExitedWithCode(1), "^zarvik-test: out of memory\n$");
}

TEST(FailureReportDeathTest, AnExceptionNothingCaughtIsSaidByItsText) {
    EXPECT_EXIT(
        {
            crt::ReportFailuresAs("zarvik-test");
            // Out of a function that may throw nothing: the exception cannot be caught.
            void (*volatile fail)() = [] { throw std::runtime_error("the save game went away"); };
            [fail]() noexcept { fail(); }();
        },
        testing::ExitedWithCode(1), "^zarvik-test: the save game went away\n$");
}

}  // namespace
