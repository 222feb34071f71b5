// The one place that knows the caption and the look of the box.
#include "ui/file_error.h"

#include "core/cp1252.h"
#include "platform/owl/message_box_types.h"
#include "platform/owl/window.h"

using namespace core;

namespace {
constexpr const char* kFileErrorCaption = "File Error";
}  // namespace

void ShowFileError(TWindow& owner, std::string_view text) {
    owner.MessageBox(ShowableUtf8(text), kFileErrorCaption, owl::MbOk | owl::MbIconWarning);
}
