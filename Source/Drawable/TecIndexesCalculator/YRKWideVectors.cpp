#include "YRKWideVectors.h"

namespace yrk {

std::atomic<bool>& YRKWideVectors::flag() {
#if defined(YRK_WIDE_VECTORS)
  // The processor's features are read here, not trusted to be read before (a first call may come
  // from another library's static initialisers).
  static std::atomic<bool> wide{[] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx") != 0;
  }()};
#else
  static std::atomic<bool> wide{false};
#endif
  return wide;
}

}  // namespace yrk
