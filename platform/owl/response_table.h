// Response tables: which member function of a window class answers which message or command.
// A class keeps its own table, which names its class, and searches it before its base class's.
#pragma once

#include "platform/owl/command_enabler.h"
#include "platform/owl/message.h"
#include "platform/owl/messages.h"
#include "platform/owl/point.h"
#include "platform/owl/size.h"

#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

class TWindow;

// A WM_COMMAND entry for a command answers it whatever notify code comes with it, as a menu
// item, a key or a button sends it; one for a control's notification answers only its code.
inline constexpr int kAnyNotifyCode = -1;

struct TResponseEntry {
    unsigned Msg = 0;
    unsigned Id = 0;  // the command number or control id of a WM_COMMAND(_ENABLE) entry
    void (*Dispatch)(TWindow& window, const TMessage& message) = nullptr;
    int NotifyCode = kAnyNotifyCode;
};

// An entry whose handler is a member function of Window.
template <class Window> struct TEntryOf : TResponseEntry {};

// The entries of one class, searched in their order.
class TResponseEntries {
public:
    // The entry for the message; a WM_COMMAND or WM_COMMAND_ENABLE entry must also match the
    // command number.
    const TResponseEntry* Find(const TMessage& message) const;

protected:
    explicit TResponseEntries(std::vector<TResponseEntry> entries) : Entries(std::move(entries)) {}

private:
    std::vector<TResponseEntry> Entries;
};

// The response table of the window class Self: every handler in it is a member of Self or of
// one of its bases, or it does not compile.
template <class Self> class TResponseTable : public TResponseEntries {
public:
    template <class... Windows>
    TResponseTable(const TEntryOf<Windows>&... entries) : TResponseEntries({entries...}) {
        static_assert((std::is_base_of_v<Windows, Self> && ...),
                      "a response table holds handlers of its own window class");
    }
};

// The window class Self derives from Base and answers messages through its own table, which it
// declares as `static const TResponseTable<Self> Responses;`, before Base's.
template <class Self, class Base> class TWithResponses : public Base {
public:
    using Base::Base;

protected:
    const TResponseEntry* Find(const TMessage& message) const override {
        static_assert(std::is_same_v<decltype(Self::Responses), const TResponseTable<Self>>,
                      "the class declares its own response table");
        if (const TResponseEntry* entry = Self::Responses.Find(message))
            return entry;
        return Base::Find(message);
    }
};

namespace owl_detail {
template <class Member> struct MemberOf;
template <class Class, class Function> struct MemberOf<Function Class::*> { using Type = Class; };
template <auto Handler> using WindowOf = typename MemberOf<decltype(Handler)>::Type;
template <auto Handler> using EntryFor = TEntryOf<WindowOf<Handler>>;
}  // namespace owl_detail

// WM_SIZE: void EvSize(unsigned sizeType, const TSize& clientSize)
template <auto Handler> owl_detail::EntryFor<Handler> EvSizeEntry() {
    return {{owl::WmSize, 0, [](TWindow& window, const TMessage& message) {
                 auto& self = static_cast<owl_detail::WindowOf<Handler>&>(window);
                 const auto size = static_cast<std::uintptr_t>(message.Param2);
                 (self.*Handler)(static_cast<unsigned>(message.Param1),
                                 TSize{LoWord(size), HiWord(size)});
             }}};
}

// WM_KEYDOWN: void EvKeyDown(unsigned key, unsigned repeatCount, unsigned flags)
template <auto Handler> owl_detail::EntryFor<Handler> EvKeyDownEntry() {
    return {{owl::WmKeyDown, 0, [](TWindow& window, const TMessage& message) {
                 auto& self = static_cast<owl_detail::WindowOf<Handler>&>(window);
                 const auto keyData = static_cast<std::uintptr_t>(message.Param2);
                 (self.*Handler)(static_cast<unsigned>(message.Param1), LoWord(keyData),
                                 HiWord(keyData));
             }}};
}

// WM_CLOSE: void EvClose()
template <auto Handler> owl_detail::EntryFor<Handler> EvCloseEntry() {
    return {{owl::WmClose, 0, [](TWindow& window, const TMessage&) {
                 (static_cast<owl_detail::WindowOf<Handler>&>(window).*Handler)();
             }}};
}

// WM_MENUSELECT: void EvMenuSelect(unsigned menuItemId, unsigned flags, TParam2 menu)
template <auto Handler> owl_detail::EntryFor<Handler> EvMenuSelectEntry() {
    return {{owl::WmMenuSelect, 0, [](TWindow& window, const TMessage& message) {
                 auto& self = static_cast<owl_detail::WindowOf<Handler>&>(window);
                 (self.*Handler)(LoWord(message.Param1), HiWord(message.Param1), message.Param2);
             }}};
}

// WM_MOUSEWHEEL: void EvMouseWheel(unsigned modKeys, int zDelta, const TPoint& point); without
// it, the window's own scroll bars follow the wheel.
template <auto Handler> owl_detail::EntryFor<Handler> EvMouseWheelEntry() {
    return {{owl::WmMouseWheel, 0, [](TWindow& window, const TMessage& message) {
                 auto& self = static_cast<owl_detail::WindowOf<Handler>&>(window);
                 const auto place = static_cast<std::uintptr_t>(message.Param2);
                 (self.*Handler)(LoWord(message.Param1),
                                 static_cast<std::int16_t>(HiWord(message.Param1)),
                                 TPoint{static_cast<std::int16_t>(LoWord(place)),
                                        static_cast<std::int16_t>(HiWord(place))});
             }}};
}

namespace owl_detail {
template <unsigned Msg, auto Handler> EntryFor<Handler> PointerEntry() {
    return {{Msg, 0, [](TWindow& window, const TMessage& message) {
                 auto& self = static_cast<WindowOf<Handler>&>(window);
                 const auto place = static_cast<std::uintptr_t>(message.Param2);
                 (self.*Handler)(LoWord(message.Param1),
                                 TPoint{static_cast<std::int16_t>(LoWord(place)),
                                        static_cast<std::int16_t>(HiWord(place))});
             }}};
}
}  // namespace owl_detail

// WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP: void EvSomething(unsigned modKeys,
// const TPoint& point), the point in the client area.
template <auto Handler> owl_detail::EntryFor<Handler> EvMouseMoveEntry() {
    return owl_detail::PointerEntry<owl::WmMouseMove, Handler>();
}
template <auto Handler> owl_detail::EntryFor<Handler> EvLButtonDownEntry() {
    return owl_detail::PointerEntry<owl::WmLButtonDown, Handler>();
}
template <auto Handler> owl_detail::EntryFor<Handler> EvLButtonUpEntry() {
    return owl_detail::PointerEntry<owl::WmLButtonUp, Handler>();
}

// WM_COMMAND with one command number: void CmSomething()
template <unsigned Id, auto Handler> owl_detail::EntryFor<Handler> CommandEntry() {
    return {{owl::WmCommand, Id, [](TWindow& window, const TMessage&) {
                 (static_cast<owl_detail::WindowOf<Handler>&>(window).*Handler)();
             }}};
}

// WM_COMMAND with a child control's notification, such as LBN_DBLCLK: void EvSomething()
template <unsigned Id, unsigned Code, auto Handler> owl_detail::EntryFor<Handler> NotifyEntry() {
    return {{owl::WmCommand, Id,
             [](TWindow& window, const TMessage&) {
                 (static_cast<owl_detail::WindowOf<Handler>&>(window).*Handler)();
             },
             static_cast<int>(Code)}};
}

// WM_COMMAND_ENABLE for one command: void CeSomething(TCommandEnabler& enabler). Without such
// an entry a command with a handler is enabled.
template <unsigned Id, auto Handler> owl_detail::EntryFor<Handler> CommandEnableEntry() {
    return {{owl::WmCommandEnable, Id, [](TWindow& window, const TMessage& message) {
                 auto& self = static_cast<owl_detail::WindowOf<Handler>&>(window);
                 (self.*Handler)(*reinterpret_cast<TCommandEnabler*>(message.Param2));
             }}};
}
