// The backend's folder chooser: the system's own dialog for picking a folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace owl {

class WindowPort;

// Modal, owned by the owner's top-level window (none: null). The chosen folder as the file
// system spells it; nullopt when the user cancelled. The title is cp1252.
std::optional<std::string> ChooseFolder(const WindowPort* owner, std::string_view title,
                                        const std::string& startFolder);

}  // namespace owl
