/*
 * Serves blocks of 2 MiB or more from aligned_alloc, rounded to whole huge pages with a huge-page
 * hint, and smaller ones from operator new; FreeLargeBlock needs the allocation's byte count to
 * pick the matching release.
 */
#include "model/large_block_allocator.h"

#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace kes {
namespace {

constexpr std::size_t HugePage = std::size_t{2} << 20;

bool IsLarge(std::size_t bytes) { return bytes >= HugePage; }

}  // namespace

void* AllocateLargeBlock(std::size_t bytes) {
  if (!IsLarge(bytes)) return ::operator new(bytes);
  // Rounds up to a multiple of the alignment, which aligned_alloc requires: 3 MiB becomes 4 MiB.
  // Near the size_t maximum the sum wraps, and the check below catches it.
  const std::size_t rounded = (bytes + HugePage - 1) / HugePage * HugePage;
  if (rounded < bytes) throw std::bad_alloc();
  void* block = std::aligned_alloc(HugePage, rounded);
  if (block == nullptr) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  madvise(block, rounded, MADV_HUGEPAGE);  // a hint: without it, ordinary pages serve
#endif
  return block;
}

void FreeLargeBlock(void* block, std::size_t bytes) noexcept {
  if (!IsLarge(bytes)) {
    ::operator delete(block);
    return;
  }
  std::free(block);
}

}  // namespace kes
