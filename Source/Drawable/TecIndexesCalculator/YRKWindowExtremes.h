#pragma once
// The largest and smallest of the last N values pushed, kept by two monotonic queues: each push
// costs O(1) amortised instead of a scan of the window, and the answers are the very values
// pushed (no arithmetic), so they equal a scan's. Storage grows with the values seen, up to N
// each, so an absurd period costs memory only as far as the history goes.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace yrk {

// The slot of a full ring that the next value replaces: the oldest one. Steps come one index at a
// time, so a wrapping cursor stands in for index mod N (a division per value in a hot loop).
class YRKRingCursor {
 public:
  void reset() { next_ = 0; }
  size_t take(size_t size) {
    const size_t slot = next_;
    next_ = slot + 1 == size ? 0 : slot + 1;
    return slot;
  }

 private:
  size_t next_ = 0;
};

class YRKWindowExtremes {
 public:
  explicit YRKWindowExtremes(int64_t window = 1) : window_(window < 1 ? 1 : window) {}

  void reset() {
    highs_.clear();
    lows_.clear();
  }
  // Pushes the value of position `index` (positions rise by one per push).
  void push(int64_t index, float high, float low) {
    highs_.push(index, high, window_, [](float kept, float v) { return kept <= v; });
    lows_.push(index, low, window_, [](float kept, float v) { return kept >= v; });
  }
  float highest() const { return highs_.front(); }
  float lowest() const { return lows_.front(); }

 private:
  // A double-ended queue over a ring that grows by doubling.
  class Queue {
   public:
    void clear() { head_ = size_ = 0; }
    float front() const { return entries_[head_].value; }
    template <class Dominated>
    void push(int64_t index, float value, int64_t window, Dominated dominated) {
      while (size_ > 0 && dominated(at(size_ - 1).value, value)) --size_;
      while (size_ > 0 && entries_[head_].index <= index - window) {
        head_ = (head_ + 1) & (entries_.size() - 1);
        --size_;
      }
      if (size_ == entries_.size()) grow();
      at(size_) = {index, value};
      ++size_;
    }

   private:
    struct Entry {
      int64_t index;
      float value;
    };
    // The ring's size is a power of two.
    Entry& at(size_t k) { return entries_[(head_ + k) & (entries_.size() - 1)]; }
    void grow() {
      std::vector<Entry> bigger(entries_.empty() ? 16 : entries_.size() * 2);
      for (size_t k = 0; k < size_; ++k) bigger[k] = at(k);
      entries_.swap(bigger);
      head_ = 0;
    }
    std::vector<Entry> entries_;
    size_t head_ = 0;
    size_t size_ = 0;
  };

  int64_t window_;
  Queue highs_;
  Queue lows_;
};

}  // namespace yrk
