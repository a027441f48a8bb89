/*
 * Keeps a list of requested sound ids behind one mutex; readers get a copy or a count.
 */
#include "SystemSound.h"

#include <algorithm>

namespace media {

SystemSound& SystemSound::shared() {
  // Never deleted, so it stays usable while other statics are destroyed.
  static SystemSound* s = new SystemSound;
  return *s;
}

void SystemSound::playSystemSound(uint32_t soundId) {
  std::lock_guard lock(mutex_);
  played_.push_back(soundId);
}

std::vector<uint32_t> SystemSound::played() const {
  std::lock_guard lock(mutex_);
  return played_;
}

size_t SystemSound::vibrations() const {
  std::lock_guard lock(mutex_);
  return static_cast<size_t>(std::count(played_.begin(), played_.end(), kSystemSoundVibrate));
}

}  // namespace media
