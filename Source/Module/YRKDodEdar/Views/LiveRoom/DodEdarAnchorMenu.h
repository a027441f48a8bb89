#pragma once
// DodEdarAnchorMenu: the anchor's control menu, a speech-bubble menu (CMPopView) 104 wide that
// opens above the anchor's expand button with three rows: the microphone ("开声音" with the muted
// picture while the microphone is muted, else "静音"), "翻转" (flip the camera) and "美颜"
// (beauty). The anchor page hosts it: it opens it from its expand button with itself as the
// menu's delegate, acts on the chosen row (kMuteRow, kFlipRow, kBeautyRow) and gives the button
// its resting picture back (restoreSender) when the menu hides. Main thread.

#include <memory>
#include <string>
#include <vector>

#include "CMPopView.h"
#include "Graphics/Image.h"
#include "UIKit/Button.h"

namespace yrk {

class DodEdarAnchorMenu {
 public:
  static constexpr double kWidth = 104;
  static constexpr int kDirection = 1;  // opens above its button
  static constexpr int kMuteRow = 0, kFlipRow = 1, kBeautyRow = 2;
  static constexpr char kOpenImage[] = "room_btn_shanguang_n.png";
  static constexpr char kRestingImage[] = "room_btn_shanguang_h.png";

  static std::vector<std::string> titles(bool muted);
  static std::vector<std::string> imageNames(bool muted);
  // Opens the menu at `sender` and gives the sender its open picture.
  static std::shared_ptr<CMPopView> show(const std::shared_ptr<ui::Button>& sender, CMPopViewDelegate* delegate, bool muted);
  // The sender's picture while the menu is closed.
  static void restoreSender(ui::Button& sender);
};

}  // namespace yrk
