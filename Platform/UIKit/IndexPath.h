#pragma once
// ui::IndexPath: a section and a row (or item) in a table or collection view. Ordered by
// section, then row.

#include <compare>
#include <cstdint>
#include <string>

namespace ui {

struct IndexPath {
  int64_t section = 0;
  int64_t row = 0;

  constexpr IndexPath() = default;
  constexpr IndexPath(int64_t s, int64_t r) : section(s), row(r) {}
  static constexpr IndexPath forRow(int64_t row, int64_t section) { return {section, row}; }
  static constexpr IndexPath forItem(int64_t item, int64_t section) { return {section, item}; }
  constexpr int64_t item() const { return row; }
  constexpr auto operator<=>(const IndexPath&) const = default;
  std::string description() const { return "{" + std::to_string(section) + ", " + std::to_string(row) + "}"; }
};

}  // namespace ui
