/*
 * Builds a share panel whose buttons report their tag to one handler, and draws two small images
 * for the browser. The constructor lays out everything once from the given frame: a title, then
 * either a single row with a cancel button or a grid of three columns. Each tap passes through
 * buttonTapped, which leaves the choice of action to the handler.
 */
#include "YRKShareView.h"

#include <iterator>

#include "Graphics/Context.h"
#include "Graphics/Font.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"

namespace yrk {

namespace YRKShareView_detail {

struct Target {
  int64_t tag;
  const char* title;
};
// The grid follows this order. 2003 is absent because that tag belongs to the cancel button of the
// other layout.
constexpr Target kTargets[] = {{2000, "微信好友"}, {2001, "朋友圈"},     {2002, "微博"},
                               {2004, "刷新"},     {2005, "浏览器打开"}, {2006, "复制链接"}};
// Style 0 (news and posts): one row, then the cancel button.
constexpr Target kRowTargets[] = {{2000, "分享到微信"}, {2001, "微信朋友圈"}, {2002, "分享到微博"}, {2009, "分享到股友圈"}};

}  // namespace YRKShareView_detail

YRKShareView::YRKShareView(const gfx::Rect& frame, int64_t shareStyle, ButtonHandler handler)
    : ui::View(frame), shareStyle_(shareStyle), handler_(std::move(handler)) {
  setBackgroundColor(gfx::Color::fromRGB(245, 245, 245));
  auto title = std::make_shared<ui::Label>(gfx::Rect{0, 12, frame.size.width, 24});
  title->setText("分享到");
  title->setTextAlignment(gfx::TextAlignment::Center);
  title->setFont(gfx::Font::systemFont(15));
  title->setTextColor(gfx::Color::fromRGB(80, 80, 80));
  addSubview(title);
  if (shareStyle == 0) {
    // The row shares the width equally: at 320 wide, four targets get 80 each, and the inset
    // leaves buttons 72 wide with gaps of 8.
    const double width = frame.size.width / std::size(YRKShareView_detail::kRowTargets);
    double x = 0;
    for (const auto& target : YRKShareView_detail::kRowTargets) {
      auto button = std::make_shared<ui::Button>(gfx::Rect{x + 4, 48, width - 8, 70});
      button->setTag(target.tag);
      button->setTitle(std::string(target.title));
      button->setTitleColor(gfx::Color::fromRGB(60, 60, 60));
      button->titleLabel()->setFont(gfx::Font::systemFont(13));
      button->setBackgroundColor(gfx::Color::white());
      button->layer()->setCornerRadius(8);
      const int64_t tag = target.tag;
      // Captures a plain this because no shared pointer to the view exists during construction,
      // and an owning one would make view and button keep each other alive.
      button->addTarget([this, tag](ui::Control&, const ui::Event*) { buttonTapped(tag); },
                        ui::ControlEvents::TouchUpInside);
      addSubview(button);
      x += width;
    }
    // Measured from the bottom edge. The row ends at 118, so a frame under 168 high would make the
    // two overlap.
    auto cancel = std::make_shared<ui::Button>(gfx::Rect{0, frame.size.height - 50, frame.size.width, 50});
    cancel->setTag(2003);
    cancel->setTitle("取消");
    cancel->setTitleColor(gfx::Color::fromRGB(60, 60, 60));
    cancel->setBackgroundColor(gfx::Color::white());
    cancel->addTarget([this](ui::Control&, const ui::Event*) { buttonTapped(2003); }, ui::ControlEvents::TouchUpInside);
    addSubview(cancel);
    // Style 0 ends here; every other style value gets the grid below.
    return;
  }
  const double cellWidth = frame.size.width / 3;
  int index = 0;
  for (const auto& target : YRKShareView_detail::kTargets) {
    const double x = (index % 3) * cellWidth;
    // Integer division gives the row: index 4 lands in column 1, row 1, at y 166. The second row
    // ends at 256, within kHeight.
    const double y = 56 + (index / 3) * 110;
    auto button = std::make_shared<ui::Button>(gfx::Rect{x + 10, y, cellWidth - 20, 90});
    button->setTag(target.tag);
    button->setTitle(std::string(target.title));
    button->setTitleColor(gfx::Color::fromRGB(60, 60, 60));
    button->setBackgroundColor(gfx::Color::white());
    button->layer()->setCornerRadius(8);
    const int64_t tag = target.tag;
    button->addTarget([this, tag](ui::Control&, const ui::Event*) { buttonTapped(tag); },
                      ui::ControlEvents::TouchUpInside);
    addSubview(button);
    ++index;
  }
}

void YRKShareView::buttonTapped(int64_t tag) {
  // An empty handler makes taps do nothing.
  if (handler_) handler_(tag);
}

namespace YRKWebPagesArtwork {

gfx::Image shareSeparator() {
  gfx::Context ctx({1, 18}, 2);
  ctx.setFillColor(gfx::Color::fromRGB(255, 255, 255, 0.6));
  ctx.fillRect({0, 0, 1, 18});
  return ctx.makeImage();
}

gfx::Image moreButton(bool pressed) {
  gfx::Context ctx({40, 40}, 2);
  ctx.setFillColor(pressed ? gfx::Color::fromRGB(200, 200, 200) : gfx::Color::white());
  // Dots start at x 11, 18 and 25 and end at 29, which centres the group in the 40-wide image.
  for (int i = 0; i < 3; ++i) ctx.fillEllipseInRect({11.0 + i * 7, 18, 4, 4});
  return ctx.makeImage();
}

}  // namespace YRKWebPagesArtwork

}  // namespace yrk
