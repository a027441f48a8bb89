#pragma once
// Star ratings.
//
// StarLevelView shows `levelVal` of `totalVal` stars as a row of squares as high as the view
// (whole points), `padding` apart: full stars for the whole part of the level, one half star
// when the level has a fraction, empty stars to the total (never more than the total).
//
// StarLevelVirudButton: a row of `totalStars` stars of side `itemWidth` spread over the view's
// width (whole-point gaps), vertically centred; touching or sliding with one finger sets
// `indexVal` from the touch's x with the view's height as the pitch (at least 1, no upper
// bound, as owners expect). It reports nothing; owners read indexVal.
//
// Both draw their images upright; which images is the owner's choice (none are built in).

#include <cstdint>
#include <vector>

#include "Graphics/Image.h"
#include "UIKit/View.h"

namespace yrk {

enum class StarKind { Full, Half, None };

struct StarSlot {
  StarKind kind;
  gfx::Rect rect;
  bool operator==(const StarSlot&) const = default;
};

class StarLevelView : public ui::View {
  FND_CLASS(StarLevelView)

 public:
  explicit StarLevelView(const gfx::Rect& frame = {});

  // The stars drawn into a rectangle of `height` (see the header comment).
  static std::vector<StarSlot> layoutStars(double level, uint64_t total, double padding, double height);

  void setStarLevel(double level) { levelVal_ = level; setNeedsDisplay(); }
  double levelVal() const { return levelVal_; }
  void setTotalVal(uint64_t total) { totalVal_ = total; setNeedsDisplay(); }
  uint64_t totalVal() const { return totalVal_; }
  void setPadding(double padding) { padding_ = padding; }
  double padding() const { return padding_; }
  void setFullStarImg(gfx::Image i) { fullStarImg_ = std::move(i); }
  void setHalfStarImg(gfx::Image i) { halfStarImg_ = std::move(i); }
  void setNoneStarImg(gfx::Image i) { noneStarImg_ = std::move(i); }

  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  gfx::Image fullStarImg_, halfStarImg_, noneStarImg_;
  double levelVal_ = 0;
  uint64_t totalVal_ = 5;
  double padding_ = 0;
};

class StarLevelVirudButton : public ui::View {
  FND_CLASS(StarLevelVirudButton)

 public:
  explicit StarLevelVirudButton(const gfx::Rect& frame = {});

  static std::vector<StarSlot> layoutStars(uint64_t index, uint64_t total, double itemWidth, gfx::Size size);

  void changeStarVal(gfx::Point point);

  const gfx::Image& noneStarImg() const { return noneStarImg_; }
  void setNoneStarImg(gfx::Image i) { noneStarImg_ = std::move(i); }
  const gfx::Image& fullStarImg() const { return fullStarImg_; }
  void setFullStarImg(gfx::Image i) { fullStarImg_ = std::move(i); }
  uint64_t totalStars() const { return totalStars_; }
  void setTotalStars(uint64_t n) { totalStars_ = n; }
  uint64_t indexVal() const { return indexVal_; }
  void setIndexVal(uint64_t n) { indexVal_ = n; }
  double itemWidth() const { return itemWidth_; }
  void setItemWidth(double w) { itemWidth_ = w; }

  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
  void touchesBegan(const ui::TouchSet& touches, const ui::Event* event) override;
  void touchesMoved(const ui::TouchSet& touches, const ui::Event* event) override;

 private:
  gfx::Image noneStarImg_, fullStarImg_;
  uint64_t totalStars_ = 0;
  uint64_t indexVal_ = 0;
  double itemWidth_ = 0;
};

}  // namespace yrk
