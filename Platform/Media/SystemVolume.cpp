/*
 * Holds one volume for the process and announces changes to it.
 */
#include "Media/SystemVolume.h"

#include <algorithm>

#include "Foundation/NotificationCenter.h"
#include "Foundation/Value.h"

namespace media {

SystemVolume& SystemVolume::shared() {
  static auto* volume = new SystemVolume();  // lives for the whole run
  return *volume;
}

void SystemVolume::setVolume(double volume) {
  // Limited before the comparison: at volume 1, setting 1.3 becomes 1 and posts nothing.
  volume = std::clamp(volume, 0.0, 1.0);
  if (volume == volume_) return;
  // Stored before the post, so observers reading volume() get the new value.
  volume_ = volume;
  fnd::NotificationCenter::defaultCenter().post(kSystemVolumeDidChangeNotification, nullptr,
                                                fnd::Value::dictionary({{kAudioVolumeNotificationParameter, volume}}));
}

}  // namespace media
