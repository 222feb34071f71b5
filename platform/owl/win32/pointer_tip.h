// The tooltip of a port: the common controls' tooltip window with one tool, which covers the
// part of the window under the pointer that has a tip, its text asked for as it shows.
#pragma once

#include "platform/owl/rect.h"
#include "platform/owl/win32/windows_api.h"

#include <functional>
#include <optional>
#include <string>

class PointerTip {
public:
    explicit PointerTip(HWND owner);
    ~PointerTip();
    PointerTip(const PointerTip&) = delete;
    PointerTip& operator=(const PointerTip&) = delete;

    // Null when the system made none.
    HWND Window() const { return Tooltip; }

    // The tool covers the part, in the owner's client pixels, or nothing; another part takes
    // the tip shown away.
    void Cover(const std::optional<TRect>& part);
    // The part shown moved: the tool follows it, and the tip stays.
    void Follow(const TRect& part);

    // Answers the tooltip's asking for its text (cp1252, a line feed between lines); false for
    // any other notification.
    bool Answer(const NMHDR& header, const std::function<std::string()>& text, LRESULT& result);

private:
    TTTOOLINFOW ToolInfo() const;
    void SetPart(const std::optional<TRect>& part);

    HWND Owner;
    HWND Tooltip = nullptr;
    std::optional<TRect> Part;
    RECT Area{};
    std::wstring Text;
};

// The tooltip window of a port that has one; null for others.
class TipOwner {
public:
    virtual HWND TooltipWindow() const = 0;

protected:
    ~TipOwner() = default;
};
