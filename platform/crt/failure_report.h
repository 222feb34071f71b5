// How a program ends that cannot go on: a failed allocation or an exception that nothing caught
// is said on standard error in one line, and the program ends with status 1 instead of an abort.
#pragma once

namespace crt {

// From now on: "<program>: out of memory", or "<program>: " and the exception's text. The name
// must stay as long as the program runs.
void ReportFailuresAs(const char* program);

}  // namespace crt
