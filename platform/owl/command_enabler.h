// What a window says of a command whose menu item or tool-bar button is about to be shown:
// whether it can be carried out now, and whether its menu item shows a check mark.
#pragma once

class TCommandEnabler {
public:
    explicit TCommandEnabler(unsigned id) : Id(id) {}

    unsigned GetId() const { return Id; }
    void Enable(bool enable = true) { Enabled = enable; }
    bool GetEnabled() const { return Enabled; }
    // One of several choices, the one in force: its menu item is checked.
    void SetCheck(bool checked) { Checked = checked; }
    bool GetChecked() const { return Checked; }

private:
    unsigned Id;
    bool Enabled = true;
    bool Checked = false;
};
