/*
 * Keeps the allowed-types mask in one process-wide atomic, which the getter loads and the setter
 * stores.
 */
#include "NotificationSettings.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace ui {

namespace NotificationSettings_detail {

std::atomic<int64_t>& types() {
  // Set up on the first call, so a later change to the environment variable has no effect.
  static std::atomic<int64_t> allowed{[] {
    const char* v = std::getenv("QUILLON_NOTIFICATIONS");
    return v && std::strcmp(v, "off") == 0 ? int64_t(0) : NotificationSettings::kAll;
  }()};
  return allowed;
}

}  // namespace NotificationSettings_detail

int64_t NotificationSettings::allowedTypes() { return NotificationSettings_detail::types().load(); }

void NotificationSettings::setAllowedTypes(int64_t types) { NotificationSettings_detail::types().store(types); }

}  // namespace ui
