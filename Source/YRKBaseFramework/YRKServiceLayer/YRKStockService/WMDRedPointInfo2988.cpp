/*
 * Fills the inherited members of the slot configuration parser; an empty header or empty "data"
 * keeps the earlier values, and no done mark is stored.
 */
#include "WMDRedPointInfo2988.h"

namespace yrk {

void WMDRedPointInfo2988::parseFromData(const fnd::Bytes& data, const fnd::Value&) {
  const fnd::Value root = rootList(data);
  if (root.isAbsent()) return;
  const fnd::Value first = root.at(0);
  const fnd::Value header = objectFor(first, "header");
  const fnd::Value items = listFor(first, "data");
  if (nonEmpty(header)) {
    vs_ = textFor(header, "vc");
    error_ = textFor(header, "error");
  }
  if (nonEmpty(items)) dataList_ = items.copy();
}

}  // namespace yrk
