// Choosing between the export's Windows-1252 and UTF-8 bytes, and keeping the choice.
#include "ui/export_type.h"

#include "core/export_text.h"
#include "platform/crt/line_end.h"
#include "platform/crt/settings.h"

#include <array>
#include <optional>
#include <string>

using namespace core;

namespace {

enum class ExportType { Windows1252, Utf8 };

struct TypeFacts {
    ExportType type;
    const char* filter;   // its entry in the dialog's filter
    const char* setting;  // its name in the settings
};

constexpr TypeFacts kWindows1252 = {ExportType::Windows1252, "Text Files (*.txt)|*.txt|",
                                    "windows-1252"};
constexpr TypeFacts kUtf8 = {ExportType::Utf8, "Text Files, UTF-8 (*.txt)|*.txt|", "utf-8"};
constexpr const char* kExportKey = "export";

// In the order of their filter indexes: this system's own text first.
const std::array<TypeFacts, 2>& Types() {
    static const std::array<TypeFacts, 2> types =
        crt::TextFilesAreUtf8() ? std::array{kUtf8, kWindows1252} : std::array{kWindows1252, kUtf8};
    return types;
}

// 0 counts as 1, as the dialog takes it.
const TypeFacts& TypeOf(int filterIndex) {
    return Types()[filterIndex == 2 ? 1 : 0];
}

}  // namespace

std::string ExportFilter() {
    std::string filter;
    for (const TypeFacts& type : Types())
        filter += type.filter;
    return filter;
}

int SavedExportFilterIndex() {
    const std::optional<std::string> saved = crt::ReadSetting(kExportKey);
    return saved && *saved == TypeOf(2).setting ? 2 : 1;
}

void SaveExportFilterIndex(int filterIndex) {
    (void)crt::WriteSetting(kExportKey, TypeOf(filterIndex).setting);
}

std::string ExportBytes(int filterIndex, const QuestList& lines) {
    return TypeOf(filterIndex).type == ExportType::Utf8 ? ExportTextUtf8(lines) : ExportText(lines);
}
