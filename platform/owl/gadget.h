// A field of a bar (status bar, tool bar): its id and border style.
#pragma once

class TGadget {
public:
    enum TBorderStyle { None, Plain, Raised, Recessed, Embossed };

    explicit TGadget(int id = 0, TBorderStyle borderStyle = None)
        : Id(id), BorderStyle(borderStyle) {}
    virtual ~TGadget() = default;
    TGadget(const TGadget&) = delete;
    TGadget& operator=(const TGadget&) = delete;

    int GetId() const { return Id; }
    TBorderStyle GetBorderStyle() const { return BorderStyle; }
    void SetBorderStyle(TBorderStyle borderStyle) { BorderStyle = borderStyle; }

private:
    int Id;
    TBorderStyle BorderStyle;
};
