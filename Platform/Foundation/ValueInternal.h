#pragma once
// For the library's own readers (JSON, property lists) that build containers of a known size.

#include <cstddef>

#include "Foundation/Value.h"

namespace fnd::ValueInternal {

// Room for n items of an array or n entries of a dictionary; nothing for other kinds.
void reserve(Value& container, size_t n);

}  // namespace fnd::ValueInternal
