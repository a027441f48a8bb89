#pragma once
// KeptRecords: what a peer keeps of its traffic for tests to read, bounded: the newest records,
// oldest first, no more than `capacity` of them and no more than `byteCapacity` bytes in all, so
// that a long run or a flood of requests (however large each one) holds no more than that. The
// newest record is always kept, even one larger than the byte bound alone.
//
// A record's bytes are what its owner says it holds (keptBytes below for the usual parts: a
// request's text, body, parsed JSON); close enough to bound the memory, not an exact account.
// Not thread-safe itself: its owner guards it with its own lock.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "Foundation/Value.h"

namespace quillon::peers {

struct HttpRequest;

// What a part of a record holds in memory, about.
inline size_t keptBytes(const std::string& text) { return sizeof text + text.capacity(); }
inline size_t keptBytes(const fnd::Bytes& bytes) { return sizeof bytes + bytes.capacity(); }
// A parsed value: its nodes, texts and containers (a value nested past a few hundred levels, or
// holding itself, counts as one node from there).
size_t keptBytes(const fnd::Value& value);
size_t keptBytes(const HttpRequest& request);
template <typename T>
size_t keptBytes(const std::vector<T>& items) {
  size_t n = sizeof items;
  for (const T& item : items) n += keptBytes(item);
  return n;
}

template <typename T>
class KeptRecords {
 public:
  static constexpr size_t kDefaultCapacity = 4096;
  static constexpr size_t kDefaultByteCapacity = size_t(4) << 20;
  explicit KeptRecords(size_t capacity = kDefaultCapacity, size_t byteCapacity = kDefaultByteCapacity)
      : capacity_(capacity ? capacity : 1), byteCapacity_(byteCapacity) {}

  // `bytes`: what the record holds (keptBytes of its parts).
  void push(T record, size_t bytes) {
    records_.push_back({std::move(record), bytes});
    bytes_ += bytes;
    ++pushed_;
    while (records_.size() > capacity_ || (records_.size() > 1 && bytes_ > byteCapacity_)) {
      bytes_ -= records_.front().bytes;
      records_.pop_front();
    }
  }
  // Records whose size is their type's alone (numbers and the like).
  void push(T record) { push(std::move(record), sizeof(T)); }

  std::vector<T> all() const {
    std::vector<T> out;
    out.reserve(records_.size());
    for (const Kept& k : records_) out.push_back(k.record);
    return out;
  }
  template <typename Match>
  std::vector<T> matching(Match match) const {
    std::vector<T> out;
    for (const Kept& k : records_)
      if (match(k.record)) out.push_back(k.record);
    return out;
  }
  template <typename Match>
  size_t countMatching(Match match) const {
    size_t n = 0;
    for (const Kept& k : records_) n += match(k.record) ? 1 : 0;
    return n;
  }
  bool empty() const { return records_.empty(); }
  // The newest record (there must be one).
  T& back() { return records_.back().record; }
  const T& back() const { return records_.back().record; }
  void clear() {
    records_.clear();
    bytes_ = 0;
    pushed_ = 0;
  }

  size_t size() const { return records_.size(); }
  size_t bytes() const { return bytes_; }
  // Records pushed since the start or the last clear(), kept or not.
  uint64_t pushed() const { return pushed_; }
  size_t capacity() const { return capacity_; }
  size_t byteCapacity() const { return byteCapacity_; }

 private:
  struct Kept {
    T record;
    size_t bytes;
  };
  size_t capacity_;
  size_t byteCapacity_;
  std::deque<Kept> records_;
  size_t bytes_ = 0;
  uint64_t pushed_ = 0;
};

}  // namespace quillon::peers
