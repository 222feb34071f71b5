// The settings' lines read and written over the settings file of the operating system.
#include "platform/crt/settings.h"

#include "platform/crt/file_write.h"
#include "platform/crt/settings_file.h"

#include <map>

namespace crt {
namespace {

using SettingsMap = std::map<std::string, std::string, std::less<>>;

// The length of 4 is given so that the zero byte counts as part of the set; a view made from the
// bare literal would end before it.
bool ValidKey(std::string_view key) {
    return !key.empty() && key.find_first_of(std::string_view("=\n\r\0", 4)) == key.npos;
}

// '=' is allowed here because Parse splits at the first one: "a=b=c" gives key "a" and value
// "b=c". An empty value is valid too.
bool ValidValue(std::string_view value) {
    return value.find_first_of(std::string_view("\n\r\0", 3)) == value.npos;
}

// Every line "key=value", each ended by a line feed; anything else makes the file damaged.
std::optional<SettingsMap> Parse(std::string_view bytes) {
    SettingsMap settings;
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        // A last line without its line feed rejects the whole file, not just that line.
        if (end == bytes.npos)
            return std::nullopt;
        const std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end + 1);
        const auto equals = line.find('=');
        if (equals == line.npos || !ValidKey(line.substr(0, equals)) ||
            !ValidValue(line.substr(equals + 1)))
            return std::nullopt;
        // When a key appears twice, the later line wins.
        settings.insert_or_assign(std::string(line.substr(0, equals)),
                                  std::string(line.substr(equals + 1)));
    }
    return settings;
}

SettingsMap ReadSettings() {
    const auto bytes = ReadSettingsFile();
    if (!bytes)
        return {};
    return Parse(*bytes).value_or(SettingsMap{});
}

// The map's order sorts the lines by key, so equal settings give equal bytes.
std::string Format(const SettingsMap& settings) {
    std::string bytes;
    for (const auto& [key, value] : settings) {
        bytes += key;
        bytes += '=';
        bytes += value;
        bytes += '\n';
    }
    return bytes;
}

}  // namespace

std::optional<std::string> ReadSetting(std::string_view key) {
    const SettingsMap settings = ReadSettings();
    const auto found = settings.find(key);
    if (found == settings.end())
        return std::nullopt;
    return found->second;
}

bool WriteSetting(std::string_view key, std::string_view value) {
    // Checked before the disk is touched: a line feed inside a value would split its line and
    // could make Parse reject every setting.
    if (!ValidKey(key) || !ValidValue(value))
        return false;
    const auto path = SettingsFilePath();
    if (!path || !MakeSettingsFolder())
        return false;
    // The write replaces the whole file, so the settings already there must be loaded first or
    // they would be lost.
    SettingsMap settings = ReadSettings();
    settings.insert_or_assign(std::string(key), std::string(value));
    return WriteFileAtomically(*path, Format(settings)) == WriteResult::Written;
}

}  // namespace crt
