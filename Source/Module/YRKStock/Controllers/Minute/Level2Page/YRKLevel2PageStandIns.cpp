/*
 * Closes the menu and routes a chosen entry: the delegate may take it first, then a refresh is
 * handled, and anything else is recorded.
 */
#include "YRKLevel2PageStandIns.h"

namespace yrk {

bool CMPopTypeMenuStandIn::isExist() {
  const bool was = shown_;
  shown_ = false;
  return was;
}

void CMPopTypeMenuStandIn::chooseEntry(int64_t index, const std::string& title) {
  shown_ = false;
  auto d = delegate();
  if (!d) return;
  if (d->popMenuItemClick(index, title)) return;
  if (title == "刷新") {
    d->refreshCurrentData();
    return;
  }
  ownActions_.push_back(title + " " + d->getCodeString());
}

}  // namespace yrk
