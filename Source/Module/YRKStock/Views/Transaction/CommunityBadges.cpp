/*
 * Builds a finished label in one call; the radius is set on the layer, and clipping to bounds
 * keeps the coloured background inside the rounded corners.
 */
#include "CommunityBadges.h"

#include "UIKit/Layer.h"
#include "YRKLTUIUtil.h"

namespace yrk::CommunityBadges {

std::shared_ptr<ui::Label> badge(const gfx::Rect& frame, const std::string& text, const char* background,
                                 double cornerRadius) {
  auto l = ui::makeLabel(frame, gfx::Font::systemFont(12), gfx::Color::white(), text, gfx::TextAlignment::Center);
  l->setBackgroundColor(YRKLTUIUtil::colorWithHexStr(background));
  l->layer()->setCornerRadius(cornerRadius);
  l->setClipsToBounds(true);
  return l;
}

}  // namespace yrk::CommunityBadges
