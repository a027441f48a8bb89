#pragma once
// The seeded mixing the simulated exchange's handlers share: a 64-bit finaliser that spreads a
// seed over every bit, and a stable hash of a security code. Both are part of what makes a seed
// give the same data on every machine, so they never change.

#include <cstdint>
#include <string_view>

namespace quillon::peers::sim {

inline uint64_t mix(uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  x ^= x >> 33;
  return x;
}

// FNV-1a over the code's bytes.
inline uint64_t codeHash(std::string_view code) {
  uint64_t h = 1469598103934665603ULL;
  for (unsigned char c : code) h = (h ^ c) * 1099511628211ULL;
  return h;
}

}  // namespace quillon::peers::sim
