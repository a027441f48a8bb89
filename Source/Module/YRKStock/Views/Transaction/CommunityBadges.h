#pragma once
// CommunityBadges: the small marks the community rows put beside a writer's name (the level
// "L3", the bar owner's "吧主"): white 12-point text, centred, on a rounded colour.

#include <memory>
#include <string>

#include "Graphics/Geometry.h"
#include "UIKit/Label.h"

namespace yrk::CommunityBadges {

// `background` is a hex colour ("e65d42").
std::shared_ptr<ui::Label> badge(const gfx::Rect& frame, const std::string& text, const char* background,
                                 double cornerRadius = 2);

}  // namespace yrk::CommunityBadges
