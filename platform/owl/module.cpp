// Looking resources up in a module's script.
#include "platform/owl/module.h"

#include <algorithm>
#include <cctype>

// Finds a module's resources by searching the script's lists in order and comparing identifiers
// with this operator, so the first match wins.
bool operator==(const TResId& a, const TResId& b) {
    // Once either side is a number the names are not read: a number equals only the same number.
    if (a.IsNumber() || b.IsNumber())
        return a.IsNumber() && b.IsNumber() && a.GetNumber() == b.GetNumber();
    // Names match without regard to case, so "About" finds "ABOUT". The casts matter because
    // toupper is undefined for negative char values.
    return std::ranges::equal(a.GetName(), b.GetName(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) ==
               std::toupper(static_cast<unsigned char>(y));
    });
}

namespace {

template <class Resource>
const Resource* FindById(const std::vector<Resource>& resources, TResId id) {
    const auto found =
        std::ranges::find_if(resources, [&](const Resource& r) { return r.Id == id; });
    // The pointer leads into the script's own vector, so it lasts only while that vector is
    // unchanged.
    return found == resources.end() ? nullptr : &*found;
}

}  // namespace

const TMenuResource* TModule::FindMenu(TResId id) const {
    return FindById(Script.Menus, id);
}

const TDialogTemplate* TModule::FindDialog(TResId id) const {
    return FindById(Script.Dialogs, id);
}

std::string TModule::LoadString(unsigned id) const {
    const TStringResource* entry = FindById(Script.Strings, TResId(id));
    return entry && entry->Text ? entry->Text : "";
}

const char* TModule::BitmapPath(TResId id) const {
    const TImageResource* image = FindById(Script.Bitmaps, id);
    return image ? image->Path : nullptr;
}

const char* TModule::IconPath(TResId id) const {
    const TImageResource* image = FindById(Script.Icons, id);
    return image ? image->Path : nullptr;
}
