#pragma once
// For readers that build containers of a known size (JSON, property lists, the trade answers' lists).

#include <cstddef>
#include <string_view>

#include "Foundation/Value.h"

namespace fnd::ValueInternal {

// Room for n items of an array or n entries of a dictionary; nothing for other kinds.
void reserve(Value& container, size_t n);

// The hash a dictionary keeps of a text key, for readers that set the same keys in many
// dictionaries (the records of a list): worked out once per key instead of once per entry.
size_t textKeyHash(std::string_view text);
// dictionary.set(key, v) where `hash` is textKeyHash(key.str()) of a text key (any other key or
// value: the plain set).
void setTextKey(Value& dictionary, const Value& key, size_t hash, Value v);

// Texts made in a few large blocks instead of one allocation each, for a reader that makes
// thousands of short texts at once (the values of a long list). A text is an ordinary value;
// a block's memory goes when the last text made in it goes and the arena has moved past it, so
// one text kept from a list keeps its block (a few kilobytes for a short list, at most 64 for a
// long one). An arena is used by one thread; its texts go to any thread, as values do.
class TextArena {
 public:
  TextArena();
  ~TextArena();
  TextArena(const TextArena&) = delete;
  TextArena& operator=(const TextArena&) = delete;
  Value text(std::string_view s);

  struct Block;

 private:
  Block* block_ = nullptr;
  size_t used_ = 0;
};

}  // namespace fnd::ValueInternal
