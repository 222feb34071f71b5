// The backend's image: a bitmap resource of the program as two 32-bit pictures with their
// transparency, one as it is and one grey for a disabled button.
#pragma once

#include "platform/owl/backend/canvas.h"

#include "platform/owl/win32/windows_api.h"

class GdiImage : public owl::ImagePort {
public:
    GdiImage(HBITMAP normal, HBITMAP grey, TSize size) : Normal(normal), Grey(grey), Extent(size) {}
    ~GdiImage() override;
    GdiImage(const GdiImage&) = delete;
    GdiImage& operator=(const GdiImage&) = delete;

    TSize Size() const override { return Extent; }
    HBITMAP Picture(bool disabled) const { return disabled ? Grey : Normal; }

private:
    HBITMAP Normal;
    HBITMAP Grey;
    TSize Extent;
};
