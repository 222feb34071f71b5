// The order kept under its word, as zarvik-cli's --order takes it.
#include "ui/order_setting.h"

#include "platform/crt/settings.h"

#include <string>

namespace {

constexpr const char* kOrderKey = "order";

}  // namespace

core::QuestOrder SavedOrder() {
    const std::optional<std::string> saved = crt::ReadSetting(kOrderKey);
    const std::optional<core::QuestOrder> order = saved ? core::OrderOfWord(*saved) : std::nullopt;
    return order.value_or(core::QuestOrder::AsInTheGame);
}

void SaveOrder(core::QuestOrder order) {
    (void)crt::WriteSetting(kOrderKey, std::string(core::OrderWord(order)));
}
