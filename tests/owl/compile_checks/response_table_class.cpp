// Compiled by a test, never linked: a response table takes handlers of its own window class
// and of its bases; with ANOTHER_CLASS it is given one of another class and must not compile.
#include "platform/owl/window.h"

namespace {

class Stranger : public TWindow {
public:
    using TWindow::TWindow;
    void CmOther() {}
};

class Viewer : public TWithResponses<Viewer, TWindow> {
public:
    static const TResponseTable<Viewer> Responses;

    using TWithResponses::TWithResponses;
    void CmShow() {}
};

const TResponseTable<Viewer> Viewer::Responses = {
    CommandEntry<1, &Viewer::CmShow>(),
    EvCloseEntry<&Viewer::EvClose>(),  // a handler of the base class
#ifdef ANOTHER_CLASS
    CommandEntry<2, &Stranger::CmOther>(),
#endif
};

}  // namespace
