// Choosing between the export's Windows-1252 and UTF-8 bytes, and keeping the choice.
#include "ui/export_type.h"

#include "core/export_text.h"
#include "platform/crt/settings.h"

namespace {

// Counts from 1: the second entry of kExportFilter, so reordering that filter means changing this
// too.
constexpr int kUtf8FilterIndex = 2;
constexpr const char* kExportKey = "export";
constexpr const char* kUtf8 = "utf-8";
constexpr const char* kWindows1252 = "windows-1252";

}  // namespace

int SavedExportFilterIndex() {
    // Any stored text other than "utf-8" gives 0.
    return crt::ReadSetting(kExportKey) == kUtf8 ? kUtf8FilterIndex : 0;
}

void SaveExportFilterIndex(int filterIndex) {
    (void)crt::WriteSetting(kExportKey, filterIndex == kUtf8FilterIndex ? kUtf8 : kWindows1252);
}

// Every index but 2 gives Windows-1252, so the 0 from SavedExportFilterIndex works here too.
std::string ExportBytes(int filterIndex, const QuestList& lines) {
    return filterIndex == kUtf8FilterIndex ? ExportTextUtf8(lines) : ExportText(lines);
}
