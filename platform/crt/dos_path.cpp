// Relative DOS paths taken apart and resolved below the current directory, component by
// component; "\" and "/" both separate, as DOS accepts either.
#include "platform/crt/dos_path.h"

#include "platform/crt/dos_path_parts.h"
#include "platform/crt/host_path.h"

namespace crt {

// Splits a path into components and then walks them from ".", looking each one up in the directory
// found so far. The public resolvers share that walk and differ in whether the last component may
// be missing and whether "." alone is accepted.
std::optional<std::vector<std::string>> SplitRelativeDosPath(std::string_view dosPath) {
    if (dosPath.empty() || dosPath.front() == '\\' || dosPath.front() == '/' ||
        dosPath.find(':') != std::string_view::npos)
        return std::nullopt;
    std::vector<std::string> parts;
    std::string part;
    auto flush = [&]() -> bool {
        if (part == "..")
            return false;
        // Dropping empty parts lets doubled and trailing separators through: "SAVES\\A.SAV" gives
        // SAVES and A.SAV.
        if (!part.empty() && part != ".")
            parts.push_back(part);
        part.clear();
        return true;
    };
    for (char c : dosPath) {
        if (c == '\\' || c == '/') {
            if (!flush())
                return std::nullopt;
        } else {
            part += c;
        }
    }
    // The last component has no separator after it, so it is still pending here, and may be "..".
    if (!flush())
        return std::nullopt;
    return parts;
}

namespace {

std::optional<std::filesystem::path> Resolve(std::string_view dosPath, bool lastMayBeNew) {
    auto parts = SplitRelativeDosPath(dosPath);
    // A path of only "." splits into no parts and is refused here.
    if (!parts || parts->empty())
        return std::nullopt;
    std::filesystem::path path = ".";
    for (std::size_t i = 0; i < parts->size(); ++i) {
        auto entry = FindDosEntry(path, (*parts)[i]);
        const bool last = i + 1 == parts->size();
        if (!entry && !(last && lastMayBeNew))
            return std::nullopt;
        // A found entry replaces the whole path, so the file system's own spelling carries into
        // the next lookup.
        path = entry ? std::move(*entry) : path / HostPath((*parts)[i]);
    }
    return path;
}

}  // namespace

std::optional<std::filesystem::path> ResolveDosPath(std::string_view dosPath) {
    return Resolve(dosPath, false);
}

std::optional<std::filesystem::path> ResolveDosTarget(std::string_view dosPath) {
    return Resolve(dosPath, true);
}

std::optional<std::filesystem::path> ResolveDosDirectory(std::string_view dosPath) {
    return dosPath == "." ? std::filesystem::path(".") : ResolveDosPath(dosPath);
}

}  // namespace crt
