// POSIX streams carry bytes as they are.
#include "platform/crt/standard_streams.h"

namespace crt {

void MakeStandardStreamsBinary() {}

}  // namespace crt
