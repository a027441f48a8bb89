/*
 * Allocates chart items in blocks and serves the parts of an item that need more than an inline
 * accessor: texts, averages by key, the dictionary of averages and point lists. Items from
 * makeItems point into one shared set of columns, while an item made alone gets its own set at its
 * first write. Until then its reads fall back to empty or zero.
 */
#include "YRKDrawingItemModel.h"

#include <atomic>
#include <charconv>

namespace yrk {

namespace drawing_item_model_detail {

// The cycle after `prefix` in `key` ("MA5" -> 5); none when the key is not prefix + digits.
std::optional<int> cycleOfKey(std::string_view key, std::string_view prefix) {
  if (key.size() <= prefix.size() || key.substr(0, prefix.size()) != prefix) return std::nullopt;
  const std::string_view digits = key.substr(prefix.size());
  int cycle = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), cycle);
  // from_chars stops at the first character it can't use, so "MA5x" parses 5 but fails the end
  // check; a number too large for int fails through ec.
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return cycle;
}

}  // namespace drawing_item_model_detail

namespace drawing_item_model_detail {

// The items of a list made together and the columns of their indicator values.
struct ItemBlock {
  explicit ItemBlock(size_t count) : columns(count), items(new YRKDrawingItemModel[count]) {}
  YRKIndicatorColumns columns;
  std::unique_ptr<YRKDrawingItemModel[]> items;
};

// Lets the text getters return a reference even when no text is stored.
const std::string kNoText;

}  // namespace drawing_item_model_detail

std::vector<std::shared_ptr<YRKDrawingItemModel>> YRKDrawingItemModel::makeItems(size_t count) {
  std::vector<std::shared_ptr<YRKDrawingItemModel>> items;
  if (count == 0) return items;
  auto block = std::make_shared<drawing_item_model_detail::ItemBlock>(count);
  items.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    YRKDrawingItemModel& item = block->items[i];
    item.columns_ = &block->columns;
    item.row_ = uint32_t(i);
    // The pointer shares the block's count but points at the item, so one surviving item keeps the
    // whole block and its columns alive.
    items.emplace_back(block, &item);
  }
  return items;
}

YRKDrawingItemModel::~YRKDrawingItemModel() = default;

// Call only while columns_ is null, as mutableColumns does; on a block item it would cut the item
// off from its shared values.
YRKIndicatorColumns* YRKDrawingItemModel::ownColumns() {
  ownedColumns_ = std::make_unique<YRKIndicatorColumns>(1);
  row_ = 0;
  return columns_ = ownedColumns_.get();
}

const std::string& YRKDrawingItemModel::BSString() const {
  return columns_ ? columns_->BSString(row_) : drawing_item_model_detail::kNoText;
}

// Serials start at 1. Relaxed order is enough because only their uniqueness matters, not the order
// of other memory.
uint64_t YRKIndicatorColumns::nextSerial() {
  static std::atomic<uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

const std::string& YRKIndicatorColumns::BSString(size_t row) const {
  return BSStrings_ ? BSStrings_[row] : drawing_item_model_detail::kNoText;
}

void YRKIndicatorColumns::setBSString(size_t row, std::string text) {
  // The strings are allocated for all rows at the first write, so columns without texts carry only
  // a null pointer.
  if (!BSStrings_) BSStrings_.reset(new std::string[rows_]);
  BSStrings_[row] = std::move(text);
}

float YRKDrawingItemModel::MAWithCycleStr(std::string_view key) const {
  const auto cycle = drawing_item_model_detail::cycleOfKey(key, "MA");
  return cycle ? MAWithCycle(*cycle) : 0;
}

int64_t YRKDrawingItemModel::volumeMAWithCycleStr(std::string_view key) const {
  const auto cycle = drawing_item_model_detail::cycleOfKey(key, "VolMA");
  return cycle ? volumeMAWithCycle(*cycle) : 0;
}

fnd::Value YRKDrawingItemModel::extendData() const {
  fnd::Value data = fnd::Value::dictionary();
  if (!columns_) return data;
  columns_->forEachMA(row_, [&](int cycle, float value) {
    data.set("MA" + std::to_string(cycle), fnd::Value(double(value)));
  });
  columns_->forEachVolumeMA(
      row_, [&](int cycle, int64_t value) { data.set("VolMA" + std::to_string(cycle), fnd::Value(value)); });
  return data;
}

// The points are copied, so the caller's buffer may go afterwards, but it must not be the held
// points themselves.
void YRKDrawingItemModel::setLinesPoint(const gfx::Point* points, int count) {
  if (!points || count <= 0) {
    linePoints_.clear();
    return;
  }
  linePoints_.assign(points, points + count);
}

void YRKDrawingItemModel::setPolygon(const gfx::Point* points, int count) {
  if (!points || count <= 0) {
    polygon_.clear();
    return;
  }
  polygon_.assign(points, points + count);
}

}  // namespace yrk
