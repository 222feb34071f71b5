// DrawWindow's commands of the View menu: the zoom steps, and Ctrl with the wheel, the fonts
// rebuilt one step larger or smaller, the lines measured again and the whole view repainted;
// the orders of the list; the changes since the previous save game. View -> Map is the
// frame's.
#include "platform/owl/messages.h"
#include "res/resource_ids.h"
#include "ui/changes_dialog.h"
#include "ui/draw_window.h"
#include "ui/order_setting.h"
#include "ui/zoom.h"

#include <array>
#include <memory>
#include <utility>

using namespace core;

namespace {

constexpr std::array<std::pair<unsigned, QuestOrder>, 3> kOrderCommands = {{
    {CM_ORDERGAME, QuestOrder::AsInTheGame},
    {CM_ORDERDUE, QuestOrder::DueDate},
    {CM_ORDERNEAR, QuestOrder::NearestFirst},
}};

QuestOrder OrderOfCommand(unsigned id) {
    for (const auto& [command, order] : kOrderCommands)
        if (command == id)
            return order;
    return QuestOrder::AsInTheGame;
}

}  // namespace

void DrawWindow::CmZoomIn() {
    SetZoom(ZoomedIn(Zoom));
}

void DrawWindow::CmZoomOut() {
    SetZoom(ZoomedOut(Zoom));
}

void DrawWindow::CmZoomReset() {
    SetZoom(kNormalZoom);
}

// A fine wheel (a touchpad) turns by less than a notch at a time: the turns add up to steps.
void DrawWindow::EvMouseWheel(unsigned modKeys, int zDelta, const TPoint&) {
    if (!(modKeys & owl::MkControl)) {
        WheelTurn = 0;
        DefaultProcessing();
        return;
    }
    WheelTurn += zDelta;
    for (; WheelTurn >= owl::WheelDelta; WheelTurn -= owl::WheelDelta)
        SetZoom(ZoomedIn(Zoom));
    for (; WheelTurn <= -owl::WheelDelta; WheelTurn += owl::WheelDelta)
        SetZoom(ZoomedOut(Zoom));
}

void DrawWindow::SetZoom(int percent) {
    if (percent == Zoom)
        return;
    Zoom = percent;
    SaveZoom(Zoom);
    MakeFonts();
    DocSizeValid = false;
    if (Scroller)
        UpdateScrollRange();
    Invalidate(true);
}

void DrawWindow::CmOrderAsInTheGame() {
    SetOrder(QuestOrder::AsInTheGame);
}

void DrawWindow::CmOrderDueDate() {
    SetOrder(QuestOrder::DueDate);
}

void DrawWindow::CmOrderNearestFirst() {
    SetOrder(QuestOrder::NearestFirst);
}

// Without a save game shown an order is chosen for the next one, though nearest first only
// once a party's position is known.
void DrawWindow::CeOrder(TCommandEnabler& enabler) {
    const QuestOrder order = OrderOfCommand(enabler.GetId());
    const SaveGame* game = Document.GetSaveGame();
    enabler.Enable(order != QuestOrder::NearestFirst || (game && CanOrder(*game, order)));
    enabler.SetCheck(Document.ShownOrder() == order);
}

// The selected quest stays selected, and in view where it has moved to.
void DrawWindow::SetOrder(QuestOrder order) {
    SaveOrder(order);
    if (order == Document.GetOrder())
        return;
    Document.SetOrder(order);
    Invalidate(true);
    ScrollSelectedIntoView();
    if (SaveGameShown)
        SaveGameShown();
}

void DrawWindow::CmChanges() {
    auto dialog = std::make_unique<ChangesDialog>(this, Document.GetChanges());
    dialog->Execute();
}

void DrawWindow::CeSaveGameShown(TCommandEnabler& enabler) {
    enabler.Enable(Document.GetSaveGame() != nullptr);
}
