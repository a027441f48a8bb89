#include "YRKWideVectors.h"

namespace yrk {

std::atomic<bool>& YRKWideVectors::flag() {
#if defined(YRK_WIDE_VECTORS)
  static std::atomic<bool> wide{__builtin_cpu_supports("avx") != 0};
#else
  static std::atomic<bool> wide{false};
#endif
  return wide;
}

}  // namespace yrk
