#pragma once
// NotificationSettings: the phone's notification settings of the application, as the user set
// them: the notification types the user allows (badge 1, sound 2, alert 4; 0: none). Pages that
// depend on pushes read them to tell the user where to switch them on.
//
// The stand-in starts with every type allowed, or with none when the environment variable
// QUILLON_NOTIFICATIONS is "off" at the first read (a run of the program on a phone whose user
// switched notifications off). Tests switch it with setAllowedTypes and put it back with
// ScopedNotificationTypes. Thread-safe.

#include <cstdint>

namespace ui {

class NotificationSettings {
 public:
  static constexpr int64_t kBadge = 1;
  static constexpr int64_t kSound = 2;
  static constexpr int64_t kAlert = 4;
  static constexpr int64_t kAll = kBadge | kSound | kAlert;

  static int64_t allowedTypes();
  static void setAllowedTypes(int64_t types);
};

// Sets the allowed types for its lifetime and puts the earlier ones back.
class ScopedNotificationTypes {
 public:
  explicit ScopedNotificationTypes(int64_t types) : saved_(NotificationSettings::allowedTypes()) {
    NotificationSettings::setAllowedTypes(types);
  }
  ~ScopedNotificationTypes() { NotificationSettings::setAllowedTypes(saved_); }
  ScopedNotificationTypes(const ScopedNotificationTypes&) = delete;
  ScopedNotificationTypes& operator=(const ScopedNotificationTypes&) = delete;

 private:
  int64_t saved_;
};

}  // namespace ui
