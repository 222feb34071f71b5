// The file dialogs: their settings and results, kept from one run of a dialog to the next.
#pragma once

#include "platform/owl/window.h"

#include <cstdint>
#include <string>

class TOpenSaveDialog : public TWindow {
public:
    struct TData {
        std::uint32_t Flags = 0;  // OFN_* bits
        std::string Filter;       // "Name|pattern|" pairs, cp1252
        int FilterIndex = 0;      // counted from 1; 0 as 1
        std::string InitialDir;   // empty: the current directory
        std::string DefExt;       // added to a name typed without extension
        int MaxPath = 260;        // longest file name the dialog returns, with its end
        std::string FileName;     // the chosen file, a full path, as the file system spells it
        std::uint32_t Error = 0;  // why the last run failed (FNERR_*), 0 when it did not
    };

protected:
    // The data must outlive the dialog.
    TOpenSaveDialog(TWindow* parent, TData& data) : TWindow(parent, nullptr), Data(data) {}

    TData& Data;
};
