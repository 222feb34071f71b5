// TSeparatorGadget: its default size from the system metrics.
#include "platform/owl/separator_gadget.h"

#include "platform/owl/system_metrics.h"

TSeparatorGadget::TSeparatorGadget(int size, int id)
    : TGadget(id, None), Size(size > 0 ? size : 2 * owl::GetSystemMetrics(owl::SmCxFrame)) {}
