// The Windows run-time library opens the standard streams in text mode: binary mode instead.
#include "platform/crt/standard_streams.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

namespace crt {

void MakeStandardStreamsBinary() {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

}  // namespace crt
