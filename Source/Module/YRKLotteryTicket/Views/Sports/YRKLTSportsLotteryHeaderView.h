#pragma once
// YRKLTSportsLotteryHeaderView: the foldable header of one day of a match list: the arrow, the
// date on the left and the count in the middle ("%d场比赛可投", set by the page). The arrow is
// turned a quarter anticlockwise while the day is folded. A tap folds or unfolds: the arrow turns
// over 0.2 s and then the delegate hears the state the header has at that moment (each tap one
// call); setting `collapse` directly only changes the arrow at the next layout. Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "UIKit/ImageView.h"
#include "UIKit/Label.h"

namespace yrk {

class YRKLTSportsLotteryHeaderView;

class YRKLTSportsLotteryHeaderViewDelegate {
 public:
  virtual ~YRKLTSportsLotteryHeaderViewDelegate() = default;
  virtual void headerViewSectionCollapse(YRKLTSportsLotteryHeaderView& header, int64_t section, bool collapse) = 0;
};

class YRKLTSportsLotteryHeaderView : public ui::ImageView {
  FND_CLASS(YRKLTSportsLotteryHeaderView)

 public:
  explicit YRKLTSportsLotteryHeaderView(const gfx::Rect& frame);

  void setIndicatorImage(const gfx::Image& image) { indicator_->setImage(image); }
  void setLeftText(const std::string& text) { leftLabel_->setText(text); }
  void setMiddleText(const std::string& text) { middleLabel_->setText(text); }
  void setTextColor(gfx::Color color);
  bool collapse() const { return collapse_; }
  void setCollapse(bool on);
  int64_t section() const { return section_; }
  void setSection(int64_t section) { section_ = section; }
  void setDelegate(const std::shared_ptr<YRKLTSportsLotteryHeaderViewDelegate>& d) { delegate_ = d; }

  void layoutSubviews() override;
  void touchesEnded(const ui::TouchSet& touches, const ui::Event* event) override;
  // The tap, as a finished touch delivers it.
  void tapHandle();

  const std::shared_ptr<ui::ImageView>& indicator() const { return indicator_; }
  const std::shared_ptr<ui::Label>& leftLabel() const { return leftLabel_; }
  const std::shared_ptr<ui::Label>& middleLabel() const { return middleLabel_; }

 private:
  std::shared_ptr<ui::ImageView> indicator_;
  std::shared_ptr<ui::Label> leftLabel_, middleLabel_;
  bool collapse_ = false;
  int64_t section_ = 0;
  std::weak_ptr<YRKLTSportsLotteryHeaderViewDelegate> delegate_;
};

}  // namespace yrk
