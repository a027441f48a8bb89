/*
 * Turns record texts into numbered icons in two stages. The static layout does pure arithmetic on
 * its arguments and returns frames, texts and image names; updateView clears the icons of the last
 * call, asks layout for new placements and builds the subviews from them. The constructor only
 * stores the title and level and adds the title label, which lives as long as the view and is
 * moved and retitled by updateView.
 */
#include "YRKLTHistoryResultView.h"

#include <cmath>

#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/Screen.h"
#include "YRKLTSportsLotteryImageCache.h"

namespace yrk {

namespace YRKLTHistoryResultView_detail {

struct Sizes {
  double b, c, dx, dy, f;
};

Sizes sizesOf(int64_t level) {
  switch (level) {
    case 1: return {13, 9, 6, 5, 5};
    case 2: return {17, 14, 8, 7, 6};
    case 3: return {12, 9, 5, 5, 5};
    default: return {17, 14, 0, 0, 6};
  }
}

constexpr gfx::Color kTitle = gfx::Color::fromRGB(95, 95, 95);
constexpr gfx::Color kOwnCount = gfx::Color::fromRGB(255, 120, 0);
constexpr gfx::Color kSavedCount = gfx::Color::fromRGB(130, 130, 130);

}  // namespace YRKLTHistoryResultView_detail

namespace HRV = YRKLTHistoryResultView_detail;

YRKLTHistoryResultView::Layout YRKLTHistoryResultView::layout(const std::optional<std::string>& bettingScore,
                                                              const std::optional<std::string>& saveScore,
                                                              int64_t imageLevel, const std::string& title,
                                                              double height, double screenWidth) {
  static const char* const kKinds[] = {"crown", "sun", "moon", "star"};
  Layout out;
  auto take = [&](const std::optional<std::string>& score, bool saved) {
    // The length check comes before any indexing, so i stays inside both the text and kKinds; a
    // wrong length drops the whole text, not just the surplus.
    if (!score || score->size() != 4) return;
    for (size_t i = 0; i < 4; ++i) {
      const char digit = (*score)[i];
      // A zero or a non-digit skips only its own position: "0a10" still gives a moon of 1, because
      // the kind comes from i and not from the number of icons so far.
      if (digit < '1' || digit > '9') continue;
      Icon icon;
      icon.image = std::string("level_") + kKinds[i] + (saved ? "B" : "A") + ".png";
      icon.count = digit - '0';
      icon.saved = saved;
      out.icons.push_back(std::move(icon));
    }
  };
  // The order of these two calls is the left-to-right order of the icons, so the saved record
  // stands after the first one.
  take(bettingScore, false);
  take(saveScore, true);
  const double wide = 0.46 * screenWidth;
  if (out.icons.empty()) {
    out.titleFrame = {0, 0, wide - 5, height};
    out.titleText = title.empty() ? std::string() : title + " -";
    return out;
  }
  const HRV::Sizes s = HRV::sizesOf(imageLevel);
  const double n = static_cast<double>(out.icons.size());
  out.titleFrame = {0, 0, wide - s.b * n - 5, height};
  out.titleText = title;
  // With three level 3 icons on a 375 screen, 172.5 - 36 - 3 = 133.5 gives x0 = 133, and a height
  // of 18 gives y = floor(4.5) = 4. The title ends at 131.5, so it stays clear of the first icon.
  const double x0 = std::floor(wide - s.b * n - 3), y = std::floor((height - s.c) / 2);
  for (size_t i = 0; i < out.icons.size(); ++i) {
    Icon& icon = out.icons[i];
    icon.frame = {x0 + s.b * static_cast<double>(i), y, s.b, s.c};
    icon.numberFrame = {icon.frame.x() + s.dx, y + s.dy, s.f + 1, s.f + 1};
    icon.numberSize = s.f;
  }
  return out;
}

YRKLTHistoryResultView::YRKLTHistoryResultView(const gfx::Rect& frame, const std::string& title,
                                               const std::optional<std::string>&, const std::optional<std::string>&,
                                               int64_t imageLevel)
    : ui::View(frame), titleString_(title), imageLevel_(imageLevel) {
  setClipsToBounds(true);
  setBackgroundColor(gfx::Color::clear());
  // This width holds only until the first updateView, which sets the frame from layout.
  titleLabel_ = std::make_shared<ui::Label>(gfx::Rect{0, 0, 0.2 * frame.width(), frame.height()});
  titleLabel_->setTextAlignment(gfx::TextAlignment::Right);
  titleLabel_->setFont(gfx::Font::systemFont(13));
  titleLabel_->setTextColor(HRV::kTitle);
  titleLabel_->setBackgroundColor(gfx::Color::clear());
  addSubview(titleLabel_);
}

void YRKLTHistoryResultView::updateView(const std::optional<std::string>& bettingScore,
                                        const std::optional<std::string>& saveScore) {
  // The loop runs over a copy of the child list, since removeFromSuperview changes the list
  // itself.
  for (const auto& child : std::vector<ui::ViewPtr>(subviews())) {
    // The title is a Label too, so without this test the next condition would remove it with the
    // numbers.
    if (child == titleLabel_) continue;
    if (std::dynamic_pointer_cast<ui::ImageView>(child) || std::dynamic_pointer_cast<ui::Label>(child))
      child->removeFromSuperview();
  }
  // The height is the view's own but the width is the main screen's, so a wider view does not move
  // the icons.
  const Layout placed = layout(bettingScore, saveScore, imageLevel_, titleString_, bounds().height(),
                               ui::Screen::main().bounds().width());
  titleLabel_->setFrame(placed.titleFrame);
  titleLabel_->setText(placed.titleText);
  auto& images = YRKLTSportsLotteryImageCache::sharedImageCache();
  const std::string folder = YRKLTSportsLotteryImageCache::imagesFolder("Common");
  for (const Icon& icon : placed.icons) {
    auto picture = std::make_shared<ui::ImageView>(icon.frame);
    picture->setImage(images.imageWithName(icon.image, folder));
    // The picture goes in before its number, so the number lies on top of it.
    addSubview(picture);
    auto number = std::make_shared<ui::Label>(icon.numberFrame);
    number->setText(std::to_string(icon.count));
    number->setFont(gfx::Font::systemFont(icon.numberSize));
    number->setTextColor(icon.saved ? HRV::kSavedCount : HRV::kOwnCount);
    number->setBackgroundColor(gfx::Color::clear());
    addSubview(number);
  }
  icons_ = placed.icons;
}

}  // namespace yrk
