#pragma once
// Declares the private field `name_` with `name()` and `setter(v)`: the plain stored properties
// of the chart kit's records.
#include <utility>

#define YRK_DRAWABLE_PROPERTY(Type, name, setter) \
 public:                                          \
  const Type& name() const { return name##_; }    \
  void setter(Type v) { name##_ = std::move(v); } \
                                                  \
 private:                                         \
  Type name##_{};
