#pragma once
// ui::BadgeView: the red mark on a tab or an icon - a small point ("something new") or a count in
// a red pill. A count above maxCount shows as "<maxCount>+" ("99+" by default); a count of 0
// without the point hides the badge. The badge centres itself on its own centre when it resizes,
// so place it by setCenter.

#include <cstdint>
#include <string>

#include "UIKit/View.h"

namespace ui {

class Label;

class BadgeView : public View {
  FND_CLASS(BadgeView)

 public:
  static constexpr double kDotSize = 8;
  static constexpr double kHeight = 18;

  BadgeView();

  // The text a count shows: "" for counts <= 0, the number up to maxCount, "<maxCount>+" above.
  // A maxCount <= 0 means no cap.
  static std::string textForCount(int64_t count, int64_t maxCount);

  int64_t count() const { return count_; }
  void setCount(int64_t count);
  int64_t maxCount() const { return maxCount_; }
  void setMaxCount(int64_t maxCount);
  // The point alone (the count is not shown while it is set).
  bool showsDot() const { return dot_; }
  void setShowsDot(bool on);
  // What the badge shows: "" for the point or nothing.
  std::string text() const;
  // Whether anything shows.
  bool isShowing() const { return !isHidden(); }

  gfx::Size sizeThatFits(gfx::Size size) const override;
  void layoutSubviews() override;

 private:
  void update();

  int64_t count_ = 0;
  int64_t maxCount_ = 99;
  bool dot_ = false;
  std::shared_ptr<Label> label_;
};

}  // namespace ui
