/*
 * Supplies the anchor menu's row texts and pictures, opens the menu at its button and swaps that
 * button's picture between open and resting.
 */
#include "DodEdarAnchorMenu.h"

#include "LiveArtwork.h"

namespace yrk {

// The order must match kMuteRow, kFlipRow and kBeautyRow, and imageNames must keep the same order.
std::vector<std::string> DodEdarAnchorMenu::titles(bool muted) { return {muted ? "开声音" : "静音", "翻转", "美颜"}; }

std::vector<std::string> DodEdarAnchorMenu::imageNames(bool muted) {
  return {muted ? "room_jinyin_2.png" : "room_jinyin.png", "room_pop_up_camera.png", "meiyan.png"};
}

std::shared_ptr<CMPopView> DodEdarAnchorMenu::show(const std::shared_ptr<ui::Button>& sender, CMPopViewDelegate* delegate,
                                                   bool muted) {
  std::vector<gfx::Image> images;
  for (const std::string& name : imageNames(muted)) images.push_back(LiveArtwork::image(name));
  auto menu = std::make_shared<CMPopView>(gfx::Rect{}, delegate, kWidth, titles(muted), std::move(images), sender);
  menu->setDirection(kDirection);
  menu->show();
  // The sender may be null; then no picture changes.
  if (sender) sender->setImage(LiveArtwork::image(kOpenImage));
  return menu;
}

void DodEdarAnchorMenu::restoreSender(ui::Button& sender) { sender.setImage(LiveArtwork::image(kRestingImage)); }

}  // namespace yrk
