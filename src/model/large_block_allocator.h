#pragma once
// Large tables on huge pages where the system offers them: first touching
// tens of megabytes page by page costs more than reading the file that
// fills them. Small blocks come from the ordinary heap.

#include <cstddef>
#include <limits>
#include <new>
#include <vector>

namespace kes {

// Throw std::bad_alloc when the memory cannot be had.
void* AllocateLargeBlock(std::size_t bytes);
void FreeLargeBlock(void* block, std::size_t bytes) noexcept;

template <class T>
struct LargeBlockAllocator {
  using value_type = T;

  LargeBlockAllocator() = default;
  template <class U>
  LargeBlockAllocator(const LargeBlockAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(AllocateLargeBlock(n * sizeof(T)));
  }
  void deallocate(T* block, std::size_t n) noexcept { FreeLargeBlock(block, n * sizeof(T)); }

  friend bool operator==(const LargeBlockAllocator&, const LargeBlockAllocator&) { return true; }
};

using TableCells = std::vector<double, LargeBlockAllocator<double>>;

}  // namespace kes
