// The manifest of the program's resources as the system applies it to a program that carries
// them: the common controls of version 6, the side-by-side assembly that draws in the system's
// visual styles, and an awareness of each screen's own scale, so that the system stretches no
// picture of the program's.
#include "platform/owl/win32/windows_api.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>
#include <string>

namespace {

// Wine's assembly reports the version of the system's own library, so the assembly is told by
// where it comes from, as on Windows: its folder in WinSxS.
TEST(Manifest, TheCommonControlsAreThoseOfTheVisualStyles) {
    const HMODULE controls = LoadLibraryW(L"comctl32.dll");
    ASSERT_NE(controls, nullptr);
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(controls, path.data(), MAX_PATH));
    FreeLibrary(controls);
    std::transform(path.begin(), path.end(), path.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    EXPECT_NE(path.find(L"\\winsxs\\"), std::wstring::npos) << path;
    EXPECT_NE(path.find(L"microsoft.windows.common-controls_6595b64144ccf1df_6."),
              std::wstring::npos)
        << path;
}

TEST(Manifest, TheProgramIsAwareOfEachScreensScale) {
    EXPECT_EQ(GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext()),
              DPI_AWARENESS_PER_MONITOR_AWARE);
}

}  // namespace
