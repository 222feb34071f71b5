// Standard output and error as byte streams, so that what a program writes arrives unchanged.
#pragma once

namespace crt {

// Where the run-time library would turn each line feed into CR LF (Windows), it stops doing
// so; elsewhere the streams are bytes already.
void MakeStandardStreamsBinary();

}  // namespace crt
