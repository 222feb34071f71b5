// The file dialogs' settings and results, kept from one run of a dialog to the next.
#pragma once

#include <cstdint>
#include <string>

class TOpenSaveDialog {
public:
    struct TData {
        std::uint32_t Flags = 0;   // OFN_* bits
        std::string Filter;        // "Name|pattern|" pairs, cp1252
        int FilterIndex = 0;
        std::string InitialDir;    // empty: the current directory
        std::string DefExt;        // added to a name typed without extension
        int MaxPath = 260;         // longest file name the dialog returns
        std::string FileName;      // the chosen file, a full path, cp1252
    };
};
