// What a window says of a command whose menu item or tool-bar button is about to be shown:
// whether it can be carried out now.
#pragma once

class TCommandEnabler {
public:
    explicit TCommandEnabler(unsigned id) : Id(id) {}

    unsigned GetId() const { return Id; }
    void Enable(bool enable = true) { Enabled = enable; }
    bool GetEnabled() const { return Enabled; }

private:
    unsigned Id;
    bool Enabled = true;
};
