#pragma once
// What this processor runs beyond the instruction set the program is
// compiled for, for the loops that come in more than one variant.

namespace kes {

// Whether the processor runs AVX2; always false where the program holds no
// AVX2 code. The processor is asked once, at the first call, and never while
// the program's statics are made, so every caller, whenever it comes, gets
// the same answer.
bool HasAvx2();

}  // namespace kes
