#pragma once
// For readers that build containers of a known size (JSON, property lists, the trade answers' lists).

#include <cstddef>

#include "Foundation/Value.h"

namespace fnd::ValueInternal {

// Room for n items of an array or n entries of a dictionary; nothing for other kinds.
void reserve(Value& container, size_t n);

}  // namespace fnd::ValueInternal
