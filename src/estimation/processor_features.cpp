#include "estimation/processor_features.h"

namespace kes {

bool HasAvx2() {
#if defined(__x86_64__) && defined(__GNUC__)
  static const bool has = [] {
    // The runtime fills in what it knows of the processor before main; a
    // first call from another static's constructor may come before that.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return has;
#else
  return false;
#endif
}

}  // namespace kes
