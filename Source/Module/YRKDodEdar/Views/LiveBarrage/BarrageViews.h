#pragma once
// The views that fly across the barrage board: BarrageBaseView carries an item's stage
// (1 ready, 2 flying, 3 parked), its description, its lanes and its flight; BarrageTextView
// (kind 0) is one line of outlined text in the 25-pt system font, as wide as its text and one
// lane high; BarrageImageView (kind 1) a picture at most 99 high, centred in the lanes it holds;
// BarrageMixView (kind 2) a round avatar with the sender's name above a line of text on a dark
// pill, max(name width, text width + 5) + 40 wide.
//
// A policy with empty text (text and mixed items) or without an image changes nothing, so a
// reused view keeps what it showed; the same policy object again is not rendered again; the
// position it already has, or the empty one, does not lay the item out again.
//
// Pausing keeps the item where it is on screen and resuming flies the rest of the way in the
// rest of the 6 s, so it goes on at the same speed.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "BarrageEngine.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"

namespace yrk {

// A label that draws a thin outline around its glyphs.
class BarrageOutlineLabel : public ui::Label {
  FND_CLASS(BarrageOutlineLabel)

 public:
  using ui::Label::Label;
  gfx::Color strokeColor() const { return strokeColor_; }
  void setStrokeColor(gfx::Color c) { strokeColor_ = c; setNeedsDisplay(); }
  double strokeWidth() const { return strokeWidth_; }
  void setStrokeWidth(double w) { strokeWidth_ = w; setNeedsDisplay(); }
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  gfx::Color strokeColor_ = gfx::Color::black();
  double strokeWidth_ = 0;
};

class BarrageBaseView : public ui::View {
  FND_CLASS(BarrageBaseView)

 public:
  enum Stage : uint32_t { kReady = 1, kFlying = 2, kParked = 3 };

  // A new item of the policy's kind, rendered, ready; none for an unknown kind.
  static std::shared_ptr<BarrageBaseView> barrageWithPolicy(const BarragePolicyPtr& policy);

  uint32_t stageState() const { return stageState_; }
  void setStageState(uint32_t s) { stageState_ = s; }
  const BarragePolicyPtr& policy() const { return policy_; }
  const gfx::Rect& displayRect() const { return displayRect_; }
  const ChannelPositionstruct& channel() const { return channel_; }
  void setChannel(const ChannelPositionstruct& position);
  double animationDuartion() const { return BarrageAnimation::kDuration; }
  // Times the item laid itself out for a policy (tests see reuse without a second render).
  int64_t renders() const { return renders_; }

  // The item's right edge on the board: where it is drawn while flying, else just beyond the
  // board's right edge (lane width + own width).
  double getMaxX() const;
  void startAnimation(std::function<void(bool)> completion);
  void suppendAnimation();
  void resumeAnimation();
  void cancleAnimation();
  bool isPaused() const { return paused_; }
  void resetPolicy(const BarragePolicyPtr& policy);
  void cleanPolicy() { resetPolicy(nullptr); }

 protected:
  virtual void render_policy(const BarragePolicy& policy);
  virtual void render_channel(const ChannelPositionstruct& position);
  gfx::Rect displayRect_;

 private:
  void fly(double duration);

  uint32_t stageState_ = kReady;
  BarragePolicyPtr policy_;
  ChannelPositionstruct channel_;
  std::function<void(bool)> completion_;
  uint64_t flight_ = 0;  // the running flight; an older one's end is ignored
  bool paused_ = false;
  int64_t renders_ = 0;
};

class BarrageTextView : public BarrageBaseView {
  FND_CLASS(BarrageTextView)

 public:
  BarrageTextView();
  const std::shared_ptr<BarrageOutlineLabel>& label() const { return label_; }

 protected:
  void render_policy(const BarragePolicy& policy) override;
  void render_channel(const ChannelPositionstruct& position) override;

 private:
  std::shared_ptr<BarrageOutlineLabel> label_;
};

class BarrageImageView : public BarrageBaseView {
  FND_CLASS(BarrageImageView)

 public:
  BarrageImageView();
  const std::shared_ptr<ui::ImageView>& imgView() const { return imgView_; }

 protected:
  void render_policy(const BarragePolicy& policy) override;
  void render_channel(const ChannelPositionstruct& position) override;

 private:
  std::shared_ptr<ui::ImageView> imgView_;
};

class BarrageMixView : public BarrageBaseView {
  FND_CLASS(BarrageMixView)

 public:
  static constexpr double kAvatar = 33;
  BarrageMixView();
  const std::shared_ptr<BarrageOutlineLabel>& nameLabel() const { return nameLabel_; }
  const std::shared_ptr<ui::View>& contentBGLbel() const { return contentBGLbel_; }
  const std::shared_ptr<ui::Label>& contentLbel() const { return contentLbel_; }
  const std::shared_ptr<ui::ImageView>& imgView() const { return imgView_; }

 protected:
  void render_policy(const BarragePolicy& policy) override;
  void render_channel(const ChannelPositionstruct& position) override;

 private:
  std::shared_ptr<BarrageOutlineLabel> nameLabel_;
  std::shared_ptr<ui::View> contentBGLbel_;
  std::shared_ptr<ui::Label> contentLbel_;
  std::shared_ptr<ui::View> ring_;
  std::shared_ptr<ui::ImageView> imgView_;
};

}  // namespace yrk
