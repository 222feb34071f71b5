// The home directory on Windows: the user's roaming application data, where the settings live,
// is redirected into the temporary folder through the user's shell folders in the registry. The
// profile folder itself cannot be redirected, so the known game places stay the user's own.
#include "tests/support/temporary_home.h"

#include <windows.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace {

constexpr const wchar_t* kShellFolders =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
constexpr const wchar_t* kAppData = L"AppData";

std::optional<std::wstring> RegisteredAppData() {
    wchar_t value[MAX_PATH * 4] = {};
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, kShellFolders, kAppData,
                     RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND, nullptr, value,
                     &size) != ERROR_SUCCESS)
        return std::nullopt;
    return std::wstring(value);
}

bool RegisterAppData(const std::wstring& folder) {
    const auto bytes = static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t));
    return RegSetKeyValueW(HKEY_CURRENT_USER, kShellFolders, kAppData, REG_EXPAND_SZ,
                           folder.c_str(), bytes) == ERROR_SUCCESS;
}

}  // namespace

// The registry is shared by every test program running at once: one home at a time.
class TemporaryHome::Previous {
public:
    Previous() : turn_(CreateMutexW(nullptr, FALSE, L"Local\\zarvik-test-home")) {
        if (turn_ == nullptr || WaitForSingleObject(turn_, INFINITE) == WAIT_FAILED)
            throw std::runtime_error("cannot wait for the temporary home");
        appData_ = RegisteredAppData();
    }
    ~Previous() {
        if (appData_)
            RegisterAppData(*appData_);
        else
            RegDeleteKeyValueW(HKEY_CURRENT_USER, kShellFolders, kAppData);
        ReleaseMutex(turn_);
        CloseHandle(turn_);
    }
    Previous(const Previous&) = delete;
    Previous& operator=(const Previous&) = delete;

private:
    HANDLE turn_;
    std::optional<std::wstring> appData_;
};

TemporaryHome::TemporaryHome() : previous_(std::make_unique<Previous>()) {
    const std::filesystem::path appData = root() / "AppData" / "Roaming";
    std::filesystem::create_directories(appData);
    if (!RegisterAppData(appData.wstring()))
        throw std::runtime_error("cannot redirect the application data");
}

TemporaryHome::~TemporaryHome() = default;

std::filesystem::path TemporaryHome::SettingsFile() const {
    return root() / "AppData" / "Roaming" / "Zarvik" / "settings";
}
