#pragma once
// Progress displays.
//
// CMTransactProgressView: the two-coloured ratio bar of the stock community (bullish against
// bearish votes): red (rView, "c03611") grows from the left, green (lView, "4ca92a") from the
// right, in proportion to the two counts, in a 0.3 s animation. With r = l = 0, or both non-zero
// with r + l < 1, the bar shows two halves; with one count 0 the other takes the whole bar;
// otherwise red = r W / (r + l) - 0.5 and green = l W / (r + l) - 0.5, so the parts meet with a
// 1-point gap. Each width is kept within 0..W (a negative count cannot push one past the bar).
//
// YRKUploadProgressView: the modal sending-progress card shown over the whole window (tag
// 266998875, over a half-black dimming view tagged 199003322): status text, a thick progress line
// with the percentage riding along it, and "取消发送". setProgress applies 0.5 s later (in call
// order); at 100 % or more it ends 0.2 s after that as the state says: succeeded (1) runs the
// completion and removes the card; failed (2) runs the failure callback and turns the card into
// a failure notice whose "确定" removes it; still sending (0) stays open at 100 %. Cancel runs
// the cancel callback and removes the card.
//
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>

#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/ShapeLayer.h"
#include "UIKit/View.h"

namespace yrk {

class CMTransactProgressView : public ui::View {
  FND_CLASS(CMTransactProgressView)

 public:
  explicit CMTransactProgressView(const gfx::Rect& frame);

  const std::shared_ptr<ui::ImageView>& rView() const { return rView_; }
  const std::shared_ptr<ui::ImageView>& lView() const { return lView_; }
  int32_t rValue() const { return rValue_; }
  int32_t lValue() const { return lValue_; }

  void showAnimationWithRValue(int32_t r, int32_t l);
  // The widths the two parts go to for the counts, on a bar of `width`.
  static std::pair<double, double> targetWidths(int32_t r, int32_t l, double width);

 private:
  void place(double redWidth, double greenWidth);

  std::shared_ptr<ui::ImageView> rView_, lView_;
  int32_t rValue_ = 0;
  int32_t lValue_ = 0;
};

class YRKUploadProgressView : public ui::View {
  FND_CLASS(YRKUploadProgressView)

 public:
  using Action = std::function<void(YRKUploadProgressView& view)>;
  static constexpr int64_t kCardTag = 266998875;
  static constexpr int64_t kDimTag = 199003322;
  enum State : int64_t { kSending = 0, kSucceeded = 1, kFailed = 2 };

  // Shows a card on the key window (nothing and null without one); it opens at 12 % whatever
  // `firstProgress` says.
  static std::shared_ptr<YRKUploadProgressView> alertUploadProgressWithFistProgress(int64_t firstProgress,
                                                                                    Action complete, Action canle,
                                                                                    Action failure);

  explicit YRKUploadProgressView(const gfx::Rect& frame);

  int64_t progress() const { return progress_; }
  void setProgress(int64_t percent);
  State state() const { return state_; }
  void notifySucess() { state_ = kSucceeded; }
  void notifyFailure() { state_ = kFailed; }
  void handleCancle();

  void setOutColor(gfx::Color color);
  void setInnerColor(gfx::Color color);
  void setCancleColor(gfx::Color color);
  gfx::Color numberColor() const { return numberColor_; }
  void setNumberColor(gfx::Color color) { numberColor_ = color; }

  const std::shared_ptr<ui::ShapeLayer>& outProgress() const { return outProgress_; }
  const std::shared_ptr<ui::ShapeLayer>& innerProgress() const { return innerProgress_; }
  const std::shared_ptr<ui::Label>& textLabel() const { return textLabel_; }
  const std::shared_ptr<ui::Label>& progressLabel() const { return progressLabel_; }
  const std::shared_ptr<ui::Button>& cancleBtn() const { return cancleBtn_; }

 private:
  void renderView();
  void applyProgress(int64_t percent);
  void finish(int64_t percent);
  // Removes the dimming view and the card from their window.
  void dismiss();

  int64_t progress_ = 0;
  gfx::Color numberColor_ = gfx::Color::white();
  std::shared_ptr<ui::ShapeLayer> outProgress_, innerProgress_;
  std::shared_ptr<ui::Label> textLabel_, progressLabel_;
  std::shared_ptr<ui::Button> cancleBtn_;
  Action completeAction_, canleAction_, failureAction_;
  State state_ = kSending;
  std::weak_ptr<ui::View> dimView_;
};

}  // namespace yrk
