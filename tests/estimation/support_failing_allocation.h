#pragma once
// An allocation failure on demand: the test binary's operator new throws
// std::bad_alloc at a chosen allocation of the calling thread, so that every
// place of a run that allocates can be made to fail in turn.

namespace kes::test {

// The allocation `count` allocations ahead on this thread fails (0: the very
// next one); a negative count disarms.
void FailAllocationAfter(long count);

// Whether the armed failure has happened since the last FailAllocationAfter.
bool AllocationFailed();

}  // namespace kes::test
