#pragma once
// KeptRecords: what a peer keeps of its traffic for tests to read, bounded: the last `capacity`
// records, oldest first, so that a long run or a flood of requests holds no more than that.
// Not thread-safe itself: its owner guards it with its own lock.

#include <cstddef>
#include <deque>
#include <vector>

namespace quillon::peers {

template <typename T>
class KeptRecords {
 public:
  static constexpr size_t kDefaultCapacity = 4096;
  explicit KeptRecords(size_t capacity = kDefaultCapacity) : capacity_(capacity) {}

  void push(T record) {
    records_.push_back(std::move(record));
    while (records_.size() > capacity_) records_.pop_front();
  }
  std::vector<T> all() const { return {records_.begin(), records_.end()}; }
  size_t size() const { return records_.size(); }
  size_t capacity() const { return capacity_; }

 private:
  size_t capacity_;
  std::deque<T> records_;
};

}  // namespace quillon::peers
