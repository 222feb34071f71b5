// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <string>

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Its full path in UTF-8, as the program's file names are kept.
    const std::string& Path() const { return Folder; }

private:
    std::string Folder;
};
