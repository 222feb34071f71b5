// A game directory recognised by its entries, and what is said of a folder that is none.
#include "core/game_directory.h"

#include "platform/crt/dir_search.h"
#include "platform/crt/folder_list.h"

namespace core {

namespace {

constexpr const char* kItemListName = "DARKLAND.LST";
constexpr const char* kSavesFolderName = "SAVES";

// The kind must agree as well as the name: a plain file called SAVES does not count as the folder,
// nor a folder called DARKLAND.LST as the item list.
bool Holds(const std::vector<crt::FolderEntry>& entries, const char* name, bool isFolder) {
    for (const crt::FolderEntry& entry : entries) {
        if (entry.isFolder == isFolder && crt::MatchesDosPattern(name, entry.name))
            return true;
    }
    return false;
}

// Each text completes the sentence that NotAGameDirectoryMessage begins. There is no default case,
// so a compiler can warn when a new enumerator has no text here.
const char* WhatIsMissing(GameDirectoryCheck check) {
    switch (check) {
    case GameDirectoryCheck::NoFolder:
        return "there is no folder of that name.";
    case GameDirectoryCheck::NoItemList:
        return "it holds no darkland.lst.";
    case GameDirectoryCheck::NoSavesFolder:
        return "it holds no SAVES folder.";
    case GameDirectoryCheck::NeitherOfTheTwo:
        return "it holds neither darkland.lst nor a SAVES folder.";
    case GameDirectoryCheck::GameDirectory:
        break;
    }
    return "";
}

}  // namespace

GameDirectoryCheck CheckGameDirectory(const std::string& folder) {
    if (!crt::IsFolder(folder))
        return GameDirectoryCheck::NoFolder;
    // One listing serves both lookups, so they judge the same state of the folder.
    const auto entries = crt::ListFolder(folder);
    const bool itemList = Holds(entries, kItemListName, false);
    const bool saves = Holds(entries, kSavesFolderName, true);
    if (itemList && saves)
        return GameDirectoryCheck::GameDirectory;
    if (itemList)
        return GameDirectoryCheck::NoSavesFolder;
    // The item list is known to be missing here, so the SAVES folder alone decides between the
    // last two answers.
    return saves ? GameDirectoryCheck::NoItemList : GameDirectoryCheck::NeitherOfTheTwo;
}

// Meant for a failed check: with GameDirectory the text would stop after the colon.
std::string NotAGameDirectoryMessage(const std::string& folder, GameDirectoryCheck check) {
    return "\"" + folder + "\" is not a Darklands game directory: " + WhatIsMissing(check);
}

}  // namespace core
