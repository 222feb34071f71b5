// a * b / c in 64 bits, rounded to the nearest integer (halves away from zero); -1 when c is 0.
#pragma once

namespace owl {

int MulDiv(int a, int b, int c);

}  // namespace owl
