#pragma once
// CMCirclePopView: a round floating button that unfolds a column of round buttons upwards.
//
// Folded the view is the main button (`originBtn`, titled "origin", a circle). With the folded
// height h and n column buttons, the unfold height is L = (h + 10) x n + 10: unfolded, the view
// is L + h high with the main button at its bottom (where it was on screen), and column button i
// (0 = nearest) is centred at y = L - 10 - i x (button height + 10) - button height / 2.
//
// A tap on the main button unfolds (the buttons spring out along key frames over 0.3 s) or
// folds (0.15 s back onto the main button); the main button takes no taps while a move runs. A
// tap on a column button folds at once and tells the delegate circlePopViewSelectAtIndex with
// the button and its index (the farthest button has index 0). Everything but the geometry comes
// from the delegate, each message sent only when answered. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "UIKit/Button.h"

namespace yrk {

class CMCirclePopViewDelegate {
 public:
  virtual ~CMCirclePopViewDelegate() = default;
  virtual void circlePopViewOrigin(ui::Button& originBtn) {}
  virtual void circlePopViewOpen(ui::Button& button, int64_t index) {}
  virtual void circlePopViewSelectAtIndex(ui::Button& button, int64_t index) {}
  virtual void circlePopviewWillShow() {}
  virtual void circlePopViewDidShow() {}
  virtual void circlePopViewWillHidden() {}
  virtual void circlePopViewDidHidden() {}
};

class CMCirclePopView : public ui::View {
  FND_CLASS(CMCirclePopView)

 public:
  static constexpr double kGap = 10;
  static constexpr double kUnfoldDuration = 0.3;
  static constexpr double kFoldDuration = 0.15;

  CMCirclePopView(const gfx::Rect& frame, std::weak_ptr<CMCirclePopViewDelegate> delegate);

  void showPopView(bool show);
  void showPopViewAnimation(bool show, bool animated);
  void refreshViewState(int64_t state);

  // L for the current folded height and count (single precision, as the layout always was).
  double unfoldHeight() const;
  // The unfolded centre y of column button i (nearest first).
  double unfoldedCentreY(size_t i) const;

  const std::shared_ptr<ui::Button>& originBtn() const { return originBtn_; }
  bool isShow() const { return isShow_; }
  int64_t popViewsCount() const { return popViewsCount_; }
  void setPopViewsCount(int64_t n) { popViewsCount_ = n; }
  const std::vector<std::shared_ptr<ui::Button>>& openViewsArray() const { return openViewsArray_; }
  std::shared_ptr<CMCirclePopViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<CMCirclePopViewDelegate> d) { delegate_ = std::move(d); }
  int64_t type() const { return type_; }

  void didMoveToSuperview() override;

 private:
  void buildColumn();
  void placeColumnUnfolded();
  void disableOriginFor(double seconds);
  void after(double seconds, void (CMCirclePopViewDelegate::*message)());

  std::shared_ptr<ui::Button> originBtn_;
  bool isShow_ = false;
  int64_t popViewsCount_ = 0;
  std::vector<std::shared_ptr<ui::Button>> openViewsArray_;
  std::weak_ptr<CMCirclePopViewDelegate> delegate_;
  int64_t type_ = 0;
  double foldedHeight_;
};

}  // namespace yrk
