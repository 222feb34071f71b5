// Arbitrary names for the 8.3 check. A name it accepts is one the sorter builds its command
// lines from, so each must come through the interpreter's parser as exactly itself.
#include "core/dos_file_name.h"
#include "fuzz/require.h"
#include "platform/crt/command_line.h"

#include <cstdint>
#include <string>

using namespace core;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name(reinterpret_cast<const char*>(data), size);
    if (!IsDosFileName(name))
        return 0;
    Require(!name.empty() && name.size() <= 12);
    const auto copyBack =
        crt::ParseCommandLine("COPY .\\" + name + " .\\SAVES\\" + name + " > NUL");
    Require(copyBack && copyBack->verb == crt::CommandLine::Verb::CopyFile);
    Require(copyBack->source == ".\\" + name && copyBack->target == ".\\SAVES\\" + name);
    return 0;
}
