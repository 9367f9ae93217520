/*
 * Replaces the global operator new and delete so that requests for heap memory raise one atomic
 * count, and reads the process's read-call count from the kernel. The replaced operators share two
 * helpers, one for plain and one for over-aligned requests, which count first and then call the C
 * allocator. Both figures are running totals, so a cost is the difference between two readings.
 */
#include "bench_alloc.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
// Relaxed order is enough here and in the load, since the tally guards no other memory.
std::atomic<long long> gAllocations{0};

void* allocate(std::size_t n) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like exhausted memory, so an empty request takes
  // one byte.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}

void* allocateAligned(std::size_t n, std::align_val_t a) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  const std::size_t align = static_cast<std::size_t>(a);
  // Rounds up to a multiple of the alignment, as aligned_alloc expects: 100 bytes at 64 give 163 /
  // 64 = 2, so 128.
  const std::size_t size = (n + align - 1) / align * align;
  if (void* p = std::aligned_alloc(align, size ? size : align)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) { return allocate(n); }
void* operator new[](std::size_t n) { return allocate(n); }
void* operator new(std::size_t n, std::align_val_t a) { return allocateAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return allocateAligned(n, a); }
// free() takes memory from malloc and aligned_alloc alike, so the size and alignment overloads
// ignore their extra arguments.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

long long allocationCount() { return gAllocations.load(std::memory_order_relaxed); }

// One open, one read and one close, with no allocation.
long long readCallCount() {
  const int fd = ::open("/proc/self/io", O_RDONLY);
  if (fd < 0) return -1;
  char buf[1024];
  // One byte is held back for the terminator that strstr needs.
  const ssize_t n = ::read(fd, buf, sizeof buf - 1);
  ::close(fd);
  if (n <= 0) return -1;
  buf[n] = 0;
  const char* p = std::strstr(buf, "syscr:");
  return p ? std::atoll(p + 6) : -1;
}

long long readCallOverhead() {
  long long least = -1;
  for (int k = 0; k < 5; ++k) {
    const long long a = readCallCount(), b = readCallCount();
    if (a < 0 || b < 0) return 0;
    // Reads by other threads can only widen a gap, so the smallest of five pairs is kept.
    if (least < 0 || b - a < least) least = b - a;
  }
  return least;
}
