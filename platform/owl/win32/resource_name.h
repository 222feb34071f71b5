// A module's image "path" on Windows: the resource's id spelled "#201", or its name.
#pragma once

#include "platform/owl/win32/windows_api.h"

#include <string>

class ResourceName {
public:
    explicit ResourceName(const char* path);

    // For FindResource, LoadImage and the like.
    LPCWSTR Get() const { return Id ? MAKEINTRESOURCEW(Id) : Name.c_str(); }

private:
    WORD Id = 0;
    std::wstring Name;
};
