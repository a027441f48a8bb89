/*
 * Empties the cache through its remover, counting calls even without one.
 */
#include "URLCache.h"

namespace ui {

URLCache& URLCache::shared() {
  static URLCache cache;
  return cache;
}

void URLCache::removeAllCachedResponses() {
  ++removals_;
  if (remover_) remover_();
}

}  // namespace ui
