#include "support_failing_allocation.h"

#include <cstdlib>
#include <new>

namespace {

thread_local long countdown = -1;
thread_local bool failed = false;

}  // namespace

namespace kes::test {

void FailAllocationAfter(long count) {
  countdown = count;
  failed = false;
}

bool AllocationFailed() { return failed; }

}  // namespace kes::test

void* operator new(std::size_t size) {
  if (countdown >= 0 && countdown-- == 0) {
    failed = true;
    throw std::bad_alloc();
  }
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
