#pragma once
// The pass modes the sports lotteries' tickets name as "need-generate" ("3-4": three matches
// chosen each time, four combinations made of them): per mode the matches chosen, the
// combinations made, and the largest and smallest combination. One table for every sports game
// the lottery peer books; a game that passes fewer matches bounds `need` itself.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>

namespace quillon::peers::lottery_pass_modes {

struct Mode {
  int need, generate, largest, smallest;
};

inline constexpr Mode kModes[] = {
    {1, 1, 1, 1},    {2, 1, 2, 2},    {2, 3, 2, 1},    {3, 1, 3, 3},    {3, 3, 2, 2},   {3, 4, 3, 2},   {3, 6, 2, 1},
    {3, 7, 3, 1},    {4, 1, 4, 4},    {4, 4, 3, 3},    {4, 5, 4, 3},    {4, 6, 2, 2},   {4, 10, 2, 1},  {4, 11, 4, 2},
    {4, 14, 3, 1},   {4, 15, 4, 1},   {5, 1, 5, 5},    {5, 5, 4, 4},    {5, 6, 5, 4},   {5, 10, 2, 2},  {5, 15, 2, 1},
    {5, 16, 5, 3},   {5, 20, 3, 2},   {5, 25, 3, 1},   {5, 26, 5, 2},   {5, 30, 4, 1},  {5, 31, 5, 1},  {6, 1, 6, 6},
    {6, 6, 5, 5},    {6, 7, 6, 5},    {6, 15, 2, 2},   {6, 20, 3, 3},   {6, 21, 2, 1},  {6, 22, 6, 4},  {6, 35, 3, 2},
    {6, 41, 3, 1},   {6, 42, 6, 3},   {6, 50, 4, 2},   {6, 56, 4, 1},   {6, 57, 6, 2},  {6, 62, 5, 1},  {6, 63, 6, 1},
    {7, 1, 7, 7},    {7, 7, 6, 6},    {7, 8, 7, 6},    {7, 21, 5, 5},   {7, 35, 4, 4},  {7, 120, 7, 2}, {7, 127, 7, 1},
    {8, 1, 8, 8},    {8, 8, 7, 7},    {8, 9, 8, 7},    {8, 28, 6, 6},   {8, 56, 5, 5},  {8, 70, 4, 4},  {8, 247, 8, 2},
    {8, 255, 8, 1},  {9, 1, 9, 9},    {10, 1, 10, 10}, {11, 1, 11, 11}, {12, 1, 12, 12}, {13, 1, 13, 13},
    {14, 1, 14, 14}, {15, 1, 15, 15},
};

// The mode of (need, generate), none when the table has no such mode.
inline std::optional<Mode> find(std::optional<uint64_t> need, std::optional<uint64_t> generate) {
  if (!need || !generate) return std::nullopt;
  const auto* mode = std::find_if(std::begin(kModes), std::end(kModes), [&](const Mode& m) {
    return static_cast<uint64_t>(m.need) == *need && static_cast<uint64_t>(m.generate) == *generate;
  });
  if (mode == std::end(kModes)) return std::nullopt;
  return *mode;
}

}  // namespace quillon::peers::lottery_pass_modes
