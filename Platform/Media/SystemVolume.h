#pragma once
// media::SystemVolume: the device's output volume (stand-in). Setting it posts the platform's
// volume notification on the default centre, as the phone does when its volume buttons are
// pressed: "AVSystemController_SystemVolumeDidChangeNotification" with the new volume (0..1)
// under "AVSystemController_AudioVolumeNotificationParameter". Values are limited to 0..1; an
// unchanged volume posts nothing. Starts at 0.5. Main thread.

namespace media {

inline constexpr char kSystemVolumeDidChangeNotification[] = "AVSystemController_SystemVolumeDidChangeNotification";
inline constexpr char kAudioVolumeNotificationParameter[] = "AVSystemController_AudioVolumeNotificationParameter";

class SystemVolume {
 public:
  static SystemVolume& shared();
  double volume() const { return volume_; }
  void setVolume(double volume);

 private:
  double volume_ = 0.5;
};

}  // namespace media
