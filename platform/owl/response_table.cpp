// Looking a message up in one class's response table.
#include "platform/owl/response_table.h"

#include <algorithm>

// Returns the first entry in table order that fits the message, or null; the caller gets a pointer
// into the table itself.
const TResponseEntry* TResponseEntries::Find(const TMessage& message) const {
    const auto found = std::find_if(Entries.begin(), Entries.end(), [&](const TResponseEntry& e) {
        if (e.Msg != message.Msg)
            return false;
        if (e.Msg == owl::WmCommandEnable)
            return e.Id == LoWord(message.Param1);
        if (e.Msg != owl::WmCommand)
            return true;
        // With the same id, an entry for code 2 passes over code 1, while kAnyNotifyCode takes
        // both.
        return e.Id == LoWord(message.Param1) &&
               (e.NotifyCode == kAnyNotifyCode || e.NotifyCode == HiWord(message.Param1));
    });
    return found == Entries.end() ? nullptr : &*found;
}
