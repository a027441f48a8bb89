/*
 * Builds badge views: a plain red dot for type 4, and a "hot" or "new" picture for types 2, 3, 5
 * and 6. The factory turns away unknown types before the constructor runs, and the constructor
 * then takes its picture from imageForType. That function looks for the file first and falls back
 * to a drawn mark, so both ways give the badge a picture.
 */
#include "UIBadge.h"

#include "CMLoadingArtwork.h"
#include "CommonDrawFunc.h"
#include "Graphics/Context.h"
#include "Graphics/Font.h"
#include "NSString+Util.h"
#include "UIKit/ImageView.h"

namespace yrk {

namespace ui_badge_detail {

const char* fileForType(int64_t type) {
  switch (type) {
    case 2: return "hot_small@2x.png";
    case 3: return "new_small@2x.png";
    case 5: return "hot.png";
    case 6: return "new.png";
    default: return nullptr;
  }
}

// The mark drawn from its outline: a red pill with the word in white.
gfx::Image drawnMark(int64_t type) {
  const bool hot = type == 2 || type == 5;
  const bool small = type == 2 || type == 3;
  const gfx::Size size = small ? gfx::Size{25, 11} : gfx::Size{30, 14};
  gfx::Context ctx(size, 2);
  ctx.setFillColor(hot ? gfx::Color::fromRGB(240, 60, 40) : gfx::Color::fromRGB(255, 130, 0));
  ctx.beginPath();
  // Half the height as radius makes the ends round: 5.5 for the small mark, 7 for the large one.
  ctx.addRoundedRect({{0, 0}, size}, size.height / 2);
  ctx.fillPath();
  NSString_Adaptor::adaptorDrawCenterInRect(ctx, hot ? "HOT" : "NEW", {{0, 0}, size},
                                            gfx::Font::boldSystemFont(small ? 8 : 10), gfx::Color::white(),
                                            gfx::LineBreakMode::Clip, gfx::TextAlignment::Center);
  return ctx.makeImage();
}

}  // namespace ui_badge_detail

UIBadge::UIBadge(const gfx::Rect& frame, int64_t type) : ui::View(frame), type_(type) {
  setTag(kTag);
  // Lets touches pass to the button beneath the badge.
  setUserInteractionEnabled(false);
  if (type == 4) {
    setBackgroundColor(gfx::Color::red());
    layer()->setCornerRadius(frame.height() / 2);
    return;
  }
  auto image = std::make_shared<ui::ImageView>(bounds());
  image->setTag(kImageTag);
  image->setImage(imageForType(type));
  image->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  addSubview(image);
}

std::shared_ptr<UIBadge> UIBadge::creatBadgeWithFrame(const gfx::Rect& frame, int64_t type) {
  // Type 4 has no file name, so it needs its own test here or the dot would be refused as unknown.
  if (type != 4 && !ui_badge_detail::fileForType(type)) return nullptr;
  return std::make_shared<UIBadge>(frame, type);
}

gfx::Size UIBadge::sizeThatFits(gfx::Size size) const {
  auto* self = const_cast<UIBadge*>(this);
  if (type_ == 4) {
    self->layer()->setCornerRadius(bounds().height() / 2);
  } else if (auto image = self->viewWithTag(kImageTag)) {
    image->setFrame(bounds());
  }
  return size;
}

gfx::Image UIBadge::imageForType(int64_t type) {
  const char* file = ui_badge_detail::fileForType(type);
  if (!file) return {};
  gfx::Image found = CommonDrawFunc::retinaImageNamed(file, CMLoadingArtwork::imageFolder("Home"));
  // Only types with a file name get this far, so drawnMark can treat whatever is not "hot" as
  // "new".
  return found.isNull() ? ui_badge_detail::drawnMark(type) : found;
}

}  // namespace yrk
