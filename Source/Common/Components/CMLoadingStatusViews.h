#pragma once
// Small views that show loading, failure or "more":
//
// CMLoadingAnimatieView: the spinning-circle pull strip. `state` (0 normal, 1 armed, 2 loading)
//   is written by the scroll helpers and has no side effect. The circle turns with the pull
//   (y / 500 * pi radians, never below -1.3), spins 4 pi per duration, ten times, under
//   "Rotation" while loading, and endAnimation flashes "更新完成!" for 0.2 s + 0.2 s.
//   Subviews bottom to top: circle, finish label, logo.
// ReloadActivityButton: a button that spins in whole cycles (rotationNums half-turns per
//   animationDuration seconds, 1 s when 0) from startAnimating until the end of the cycle in
//   which stopAnimating was called.
// GifView: plays GIF data frame by frame, every frame 0.8 s, on a timer of the common modes;
//   other data shows as a still picture.
// ErrorView: a failure picture with a tip text below it.
// CMPullMoreCell: the "load more" row of a list, with a label and an activity indicator.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Foundation/Timer.h"
#include "Foundation/Value.h"
#include "UIKit/ActivityIndicator.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"

namespace yrk {

class CMLoadingAnimatieView : public ui::View {
  FND_CLASS(CMLoadingAnimatieView)

 public:
  static constexpr const char* kFinishText = "更新完成!";
  static constexpr double kMinimumAngle = -1.3;
  static constexpr double kFadeDuration = 0.2;

  explicit CMLoadingAnimatieView(const gfx::Rect& frame);

  int32_t state() const { return state_; }
  void setState(int32_t state) { state_ = state; }
  const std::function<void()>& actionHandler() const { return actionHandler_; }
  void setActionHandler(std::function<void()> handler) { actionHandler_ = std::move(handler); }
  const std::shared_ptr<ui::Button>& circle() const { return circle_; }
  const std::shared_ptr<ui::Button>& logo() const { return logo_; }
  const std::shared_ptr<ui::Label>& finishLabel() const { return finishLabel_; }

  void setFrame(const gfx::Rect& frame) override;
  // Turns the circle by the pull (vertical content offset).
  void animatieLoadingViewWithContentOffset(double offsetY);
  void beginAnimationWithDuration(double seconds);
  void endAnimation();

 private:
  int32_t state_ = 0;
  std::function<void()> actionHandler_;
  std::shared_ptr<ui::Button> circle_;
  std::shared_ptr<ui::Button> logo_;
  std::shared_ptr<ui::Label> finishLabel_;
};

class ReloadActivityButton : public ui::Button {
  FND_CLASS(ReloadActivityButton)

 public:
  static constexpr const char* kSpinKey = "spinAnimation";

  ReloadActivityButton();
  explicit ReloadActivityButton(const gfx::Rect& frame);

  bool animating() const { return animating_; }
  double animationDuration() const { return animationDuration_ == 0 ? 1 : animationDuration_; }
  void setAnimationDuration(double seconds) { animationDuration_ = seconds; }
  int64_t rotationNums() const { return rotationNums_; }
  void setRotationNums(int64_t n) { rotationNums_ = n; }

  void startAnimating();
  // Clears the flag; the running spin completes.
  void stopAnimating() { animating_ = false; }
  bool isAnimating() const;
  void scale() {}
  // Spins begun since creation (tests).
  uint64_t spinCount() const { return spins_; }

 private:
  void spin();

  bool animating_ = false;
  double animationDuration_ = 0;
  int64_t rotationNums_ = 2;
  uint64_t spins_ = 0;
};

class GifView : public ui::ImageView {
  FND_CLASS(GifView)

 public:
  static constexpr double kFrameInterval = 0.8;

  explicit GifView(const gfx::Rect& frame = {});
  ~GifView() override;

  void setMyImageData(const fnd::Bytes& data);
  void setMyImage(const gfx::Image& image) { setImage(image); }
  void setGifData(const fnd::Bytes& data);
  void play();
  void stopGif();

  size_t index() const { return index_; }
  size_t count() const { return count_; }
  const fnd::Bytes& gifData() const { return gifData_; }
  bool isPlaying() const { return timer_ != nullptr; }

 private:
  gfx::Image gif_;
  size_t index_ = 0;
  size_t count_ = 0;
  fnd::Bytes gifData_;
  std::shared_ptr<fnd::Timer> timer_;
};

class ErrorView : public ui::View {
  FND_CLASS(ErrorView)

 public:
  explicit ErrorView(const gfx::Rect& frame);
  const std::shared_ptr<ui::ImageView>& errorImageViewTip() const { return errorImageViewTip_; }
  const std::shared_ptr<ui::Label>& errorTextTip() const { return errorTextTip_; }
  void setTipText(const std::string& text) { errorTextTip_->setText(text); }
  void showErrorImage(bool show) { errorImageViewTip_->setHidden(!show); }

 private:
  std::shared_ptr<ui::ImageView> errorImageViewTip_;
  std::shared_ptr<ui::Label> errorTextTip_;
};

class CMPullMoreCell : public ui::TableViewCell {
  FND_CLASS(CMPullMoreCell)

 public:
  CMPullMoreCell(ui::TableViewCellStyle style, std::string reuseIdentifier);

  void setMoreText(const std::string& text) { moreLabel_->setText(text); }
  std::string getMoreLabelText() const { return moreLabel_->text(); }
  void setMoreLabelFrame(const gfx::Rect& frame) { moreLabel_->setFrame(frame); }
  void startActivityView() { activityView_->startAnimating(); }
  void endActivityView() { activityView_->stopAnimating(); }
  bool loadingMoreFlag() const { return loadingMoreFlag_; }
  void setLoadingMoreFlag(bool on) { loadingMoreFlag_ = on; }
  const std::shared_ptr<ui::Label>& moreLabel() const { return moreLabel_; }
  const std::shared_ptr<ui::ActivityIndicator>& activityView() const { return activityView_; }

 private:
  std::shared_ptr<ui::Label> moreLabel_;
  std::shared_ptr<ui::ActivityIndicator> activityView_;
  bool loadingMoreFlag_ = false;
};

}  // namespace yrk
