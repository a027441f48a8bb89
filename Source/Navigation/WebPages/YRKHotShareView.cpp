/*
 * Builds the base share panel, empties it, and lays out three channel boxes that it registers with
 * the base class again.
 */
#include "YRKHotShareView.h"

#include "Graphics/Font.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/Screen.h"

namespace yrk {

YRKHotShareView::YRKHotShareView() : YRKShareView(gfx::Rect{}, 0) {
  setChannelViews(nullptr, nullptr, nullptr, nullptr);
  // Loops over a copy, because removing a view changes the list that subviews() reports.
  for (const auto& sub : std::vector<ui::ViewPtr>(subviews())) sub->removeFromSuperview();
  setBackgroundColor(gfx::Color::fromRGB(18, 26, 42, 0.7));
  const double W = ui::Screen::main().bounds().size.width;
  // At width 375, a = 195 / 6 = 32.5, so the boxes start at 32.5, 157.5 and 282.5 and the last
  // ends 32.5 short of the edge.
  const double a = (W - 180) / 6;
  struct Channel {
    int64_t tag;
    const char* image;
    const char* caption;
    bool wide;
  };
  const Channel channels[] = {{kWXSession, "share_weixinH.png", "分享到微信", false},
                              {kWXTimeline, "share_friendsH.png", "微信朋友圈", false},
                              {kStockFriends, "share-gyFriend@2x.png", "分享到股友圈", true}};
  ui::View* boxes[3] = {};
  int i = 0;
  double x = a;
  for (const auto& c : channels) {
    auto box = std::make_shared<ui::View>(gfx::Rect{x, 20, 60, 82});
    box->addSubview(makeButton({0, 0, 60, 60}, c.tag, c.image));
    // The wide caption overhangs its 60-point box by 10 on both sides and so stays centred under
    // the picture.
    auto label = std::make_shared<ui::Label>(c.wide ? gfx::Rect{-10, 68, 80, 14} : gfx::Rect{0, 68, 60, 14});
    label->setText(c.caption);
    label->setFont(gfx::Font::systemFont(12));
    label->setTextColor(gfx::Color::white());
    label->setTextAlignment(gfx::TextAlignment::Center);
    box->addSubview(label);
    addSubview(box);
    boxes[i++] = box.get();
    x += 60 + 2 * a;
  }
  setChannelViews(boxes[0], boxes[1], nullptr, boxes[2]);
}

}  // namespace yrk
