// A resource's identifier: a number (201, 211, 214) or a name ("COMMANDS", "IDB_BITMAP1").
#pragma once

#include <string_view>

class TResId {
public:
    constexpr TResId(unsigned number) : Number(number) {}
    constexpr TResId(const char* name) : Name(name ? name : "") {}

    constexpr bool IsNumber() const { return Name.empty(); }
    constexpr unsigned GetNumber() const { return Number; }
    constexpr std::string_view GetName() const { return Name; }

    // Names compare as Win32 compares them: letters in either case are the same.
    friend bool operator==(const TResId& a, const TResId& b);

private:
    unsigned Number = 0;
    std::string_view Name;
};
