// A tool-bar button: shows its glyph, sends its command to the bar's frame when it is
// released over itself, and is enabled at idle time when its command is.
#pragma once

#include "platform/owl/gadget.h"
#include "platform/owl/res_id.h"

#include <memory>

namespace owl {
class ImagePort;
}  // namespace owl

class TButtonGadget : public TGadget {
public:
    // Command: a plain command button, no toggle, no group, no auto-repeat.
    enum TType { Command };
    enum TState { Up, Down };

    // The glyph is the module's bitmap of that id, loaded for this button alone.
    TButtonGadget(TResId glyphResId, int id, TType type = Command, bool enabled = false,
                  TState state = Up);
    ~TButtonGadget() override;

    TType GetType() const { return Type; }
    TState GetButtonState() const { return State; }
    TResId GetGlyphResId() const { return GlyphResId; }
    // Null when the module has no such bitmap.
    const owl::ImagePort* GetGlyph() const { return Glyph.get(); }

    TSize GetDesiredSize() const override;
    void Paint(TDC& dc) const override;
    void LButtonDown(const TPoint& point) override;
    void MouseMove(const TPoint& point) override;
    void LButtonUp(const TPoint& point) override;
    void CommandEnable() override;

    // Room between the border and the glyph.
    static constexpr int kGlyphMargin = 2;

private:
    bool Contains(const TPoint& point) const;

    TResId GlyphResId;
    TType Type;
    TState State;
    bool Pressed = false;  // held down by the pointer
    std::unique_ptr<owl::ImagePort> Glyph;
};
