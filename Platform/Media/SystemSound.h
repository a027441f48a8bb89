#pragma once
// media::SystemSound: the platform's system sound service (stand-in). playSystemSound(4095) is
// the phone's vibration; a machine without one records every sound it was asked to play, so a
// test (or the tour) can see that the phone would have buzzed. Any thread.

#include <cstdint>
#include <mutex>
#include <vector>

namespace media {

inline constexpr uint32_t kSystemSoundVibrate = 4095;

class SystemSound {
 public:
  static SystemSound& shared();
  void playSystemSound(uint32_t soundId);
  // Sounds played so far, oldest first, and the buzzes among them.
  std::vector<uint32_t> played() const;
  size_t vibrations() const;

 private:
  mutable std::mutex mutex_;
  std::vector<uint32_t> played_;
};

}  // namespace media
