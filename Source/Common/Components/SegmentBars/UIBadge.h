#pragma once
// UIBadge: the small "hot" / "new" marks and the red dot that a segment or menu entry carries.
//
// creatBadgeWithFrame(frame, type) makes a badge view tagged 111000 that remembers its type, or
// none for an unknown type:
//   2 "hot_small@2x.png", 3 "new_small@2x.png", 5 "hot.png", 6 "new.png" - a picture from the
//     resource bundle's "Home" image folder, in an image view tagged 111222 filling the badge
//     (drawn here as a red pill with the word when the file is missing, so a badge is never blank);
//   4 a red view whose corner radius is half its height.
//
// CMBadgeManagement.h manages such badges by key for a host.

#include <cstdint>
#include <memory>
#include <string>

#include "Graphics/Image.h"
#include "UIKit/View.h"

namespace yrk {

class UIBadge : public ui::View {
  FND_CLASS(UIBadge)

 public:
  static constexpr int64_t kTag = 111000;
  static constexpr int64_t kImageTag = 111222;

  UIBadge(const gfx::Rect& frame, int64_t type);
  static std::shared_ptr<UIBadge> creatBadgeWithFrame(const gfx::Rect& frame, int64_t type);

  int64_t type() const { return type_; }
  // Answers the size it is given; first stretches the picture over the bounds (picture types) or
  // sets the corner radius to half the height (type 4).
  gfx::Size sizeThatFits(gfx::Size size) const override;

  // The picture of an image type from the "Home" folder (or drawn); the null image for others.
  static gfx::Image imageForType(int64_t type);

 private:
  int64_t type_;
};

}  // namespace yrk
