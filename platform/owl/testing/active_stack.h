// The responders of one kind stand in a stack: the one made last answers until it goes, then
// the one made before it again.
#pragma once

template <class Responder> class ActiveStack {
public:
    ActiveStack(const ActiveStack&) = delete;
    ActiveStack& operator=(const ActiveStack&) = delete;

    // Null while there is none.
    static Responder* Active() { return top; }

protected:
    ActiveStack() : Previous(top) { top = static_cast<Responder*>(this); }
    ~ActiveStack() { top = Previous; }

private:
    Responder* Previous;
    static inline Responder* top = nullptr;
};
