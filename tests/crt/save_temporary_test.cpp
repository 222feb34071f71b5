// The atomic write's temporary names: the form it writes, and only that form known again.
#include "platform/crt/save_temporary.h"

#include <gtest/gtest.h>

namespace {

using crt::SaveTemporaryName;
using crt::SaveTemporaryOwner;

// A round trip: the name is built from a process number and an attempt, and parsing gives back the
// process alone. The largest number tried, 4294967292, is the highest multiple of four that fits
// 32 bits.
TEST(SaveTemporary, TheNameItWritesNamesItsProcess) {
    EXPECT_EQ(SaveTemporaryName(4242, 0), ".zarvik-save-4242-0");
    for (const unsigned long process : {1ul, 4242ul, 4294967292ul})
        for (const int attempt : {0, 7, crt::kSaveTemporaryAttempts - 1})
            EXPECT_EQ(SaveTemporaryOwner(SaveTemporaryName(process, attempt)), process)
                << process << " " << attempt;
}

// Each name departs from the written form in some way: a missing or empty field, a sign, a leading
// zero (012, 00), a tail, other letter case. The last has a process number too long for 64 bits,
// which must give nullopt and not a wrapped value.
TEST(SaveTemporary, NoOtherNameIsOne) {
    for (const char* name :
         {".zarvik-save-", ".zarvik-save-12", ".zarvik-save-0-0", ".zarvik-save-12-",
          ".zarvik-save--0", ".zarvik-save-012-0", ".zarvik-save-12-00", ".zarvik-save-12-100",
          ".zarvik-save-12-0.txt", ".zarvik-save-12-0-1", ".zarvik-save-+12-0", ".zarvik-save-1x-0",
          "zarvik-save-12-0", ".ZARVIK-SAVE-12-0", ".zarvik-copy-12-0",
          ".zarvik-save-99999999999999999999999-0"})
        EXPECT_EQ(SaveTemporaryOwner(name), std::nullopt) << name;
}

}  // namespace
