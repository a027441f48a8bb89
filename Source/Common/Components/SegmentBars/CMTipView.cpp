/*
 * Shows a rounded tip strip that fades in, widens to uncover a message, and on hiding folds back,
 * fades and leaves its superview. The constructor builds the layers: tipLayer_ clips the text and
 * the chevron inside it and moves between the short rect0_ and the long rect1_. Animated shows and
 * hides are chains of two moves linked by completion callbacks. Each request takes a new sequence_
 * number, and a callback holding an older one stops, so the latest request wins.
 */
#include "CMTipView.h"

#include <functional>

#include "CALayer+HelperMethod.h"
#include "Graphics/Path.h"
#include "UIKit/Animation.h"
#include "UIKit/NavigationBar.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/Transaction.h"
#include "UIKit/ViewController.h"
#include "YRKProjectContext.h"
#include "YRKPublicMsgManager.h"
#include "YRKThemeStyleBase.h"

namespace yrk {

namespace tip_view_detail {

// Moves one animatable key of a layer to `to` over `duration`, from what is shown now. The model
// value changes at once; `done` runs when the move has ended (also when it is cut short). An
// explicit animation is used even when the value does not change, so every step takes its time.
void animateKey(const std::shared_ptr<ui::Layer>& layer, const std::string& key, const ui::LayerValue& to,
                double duration, std::optional<ui::TimingFunction> timing, std::function<void()> done = nullptr) {
  // Read before the model value changes, so a move that interrupts another starts from where the
  // layer is seen.
  const ui::LayerValue from = layer->presentationValueForKeyPath(key);
  ui::Transaction::begin();
  // Keeps the model change from starting an implicit animation beside the explicit one.
  ui::Transaction::setDisableActions(true);
  layer->setValueForKeyPath(key, to);
  ui::Transaction::commit();
  auto move = ui::BasicAnimation::create(key, from, to, duration);
  move->setTimingFunction(timing);
  if (done) move->setDidStop([done](ui::Animation&, bool) { done(); });
  // Adding under the same key replaces a move still running on it, whose done then fires. Callers
  // must therefore raise sequence_ before they start a new move.
  layer->addAnimation(move, key);
}

// A frame move: bounds and position together, `done` after the position.
void animateFrame(const std::shared_ptr<ui::Layer>& layer, const gfx::Rect& frame, double duration,
                  std::optional<ui::TimingFunction> timing, std::function<void()> done = nullptr) {
  // A layer's position is where its anchor point lies: a frame at (7, 5) sized 100 by 30 with
  // anchor (0.5, 0.5) has position (57, 20).
  const gfx::Point anchor = layer->anchorPoint();
  animateKey(layer, "bounds", gfx::Rect{0, 0, frame.width(), frame.height()}, duration, timing);
  animateKey(layer, "position",
             gfx::Point{frame.origin.x + anchor.x * frame.width(), frame.origin.y + anchor.y * frame.height()},
             duration, timing, std::move(done));
}

ui::TimingFunction easeOut() { return ui::TimingFunction::named(ui::TimingFunction::Name::EaseOut); }

}  // namespace tip_view_detail

CMTipView::CMTipView(const gfx::Rect& frame) : CMTipView(frame, currentBarSize(frame)) {}

CMTipView::CMTipView(const gfx::Rect& frame, gfx::Size barSize) : ui::View(frame) {
  makeLayers(barSize);
}

void CMTipView::didMoveToSuperview() {
  // The tap recogniser needs the view's shared owner, which exists only after construction; the
  // view is tapped only once it is in a tree.
  if (tapAttached_ || !superview()) return;
  // hideTip takes the view out of its tree and it may be added again; the flag prevents a second
  // recogniser and a doubled tap.
  tapAttached_ = true;
  auto tap = std::make_shared<ui::TapGestureRecognizer>();
  tap->addTarget([this](ui::GestureRecognizer&) { handleTap(); });
  ui::addGestureRecognizer(*this, tap);
}

gfx::Size CMTipView::currentBarSize(const gfx::Rect& frame) {
  if (auto page = YRKProjectContext::sharedInstance().currentVisibleViewControler())
    if (auto nav = page->navigationController())
      if (const auto& bar = nav->navigationBar()) return bar->frame().size;
  // Used when there is no visible page, navigation controller or bar to measure.
  return {frame.width(), 44};
}

void CMTipView::makeLayers(gfx::Size bar) {
  const double h = bounds().height();
  // Both rectangles sit in the bottom bar-high strip of the view. For a view 64 high and a bar of
  // 320 by 44, rect0_ is (7, 25, 52, 34) and rect1_ is (7, 25, 306, 34).
  rect0_ = {7, h - bar.height + 5, bar.height * 1.5 - 14, bar.height - 10};
  rect1_ = {7, h - bar.height + 5, bar.width - 14, bar.height - 10};

  // Stays empty when there is no current theme.
  std::optional<gfx::Color> tipColor;
  if (auto theme = YRKProjectContext::sharedInstance().currentTheme()) tipColor = theme->colorWithID(388);
  tipLayer_ = CALayer_HelperMethod::layerWithFrame(rect0_, tipColor);
  tipLayer_->setOpacity(0);
  tipLayer_->setCornerRadius(rect0_.height() / 2);
  // Clipping hides the part of the text and chevron beyond the current width, so they are
  // uncovered as the strip widens.
  tipLayer_->setMasksToBounds(true);
  layer()->addSublayer(tipLayer_);

  // Laid out for the long rectangle: with rect1_ 306 wide the text is 251 wide, and the chevron
  // starts at 15 + 251 + 15 = 281 and ends at 301, inside the strip.
  const gfx::Rect text{15, 7, rect1_.width() - 55, rect1_.height() - 12};
  textLayer_ = std::make_shared<ui::TextLayer>();
  textLayer_->setFrame(text);
  textLayer_->setContentsScale(ui::Screen::main().scale());
  textLayer_->setForegroundColor(gfx::Color::white());
  textLayer_->setFontSize(15);
  textLayer_->setTruncationMode(ui::TextLayer::TruncationMode::End);
  textLayer_->setHidden(true);
  tipLayer_->addSublayer(textLayer_);

  chevronLayer_ = std::make_shared<ui::ShapeLayer>();
  chevronLayer_->setFrame({text.maxX() + 15, text.origin.y + 4, 20, text.height()});
  gfx::Path path;
  path.moveTo({0, 0});
  path.lineTo({7, 6});
  path.lineTo({0, 12});
  chevronLayer_->setPath(path);
  chevronLayer_->setStrokeColor(gfx::Color::white());
  chevronLayer_->setFillColor(gfx::Color::clear());
  chevronLayer_->setLineWidth(1);
  tipLayer_->addSublayer(chevronLayer_);
}

// An assigned manager_ takes the tap; the shared instance is only the fallback.
void CMTipView::handleTap() {
  (manager_ ? *manager_ : YRKPublicMsgManager::sharedInstance()).handlePublicNavMsgTap();
}

void CMTipView::setTipMsg(const std::string& msg) { textLayer_->setString(msg); }

void CMTipView::showTipWithMsg(const std::string& msg, bool withAnimation) {
  if (!withAnimation) {
    // Makes the callbacks of a show or hide still under way stop, so a pending hide cannot remove
    // the view after this.
    ++sequence_;
    setHidden(false);
    ui::Transaction::begin();
    ui::Transaction::setDisableActions(true);
    setTipMsg(msg);
    textLayer_->setHidden(false);
    tipLayer_->setOpacity(1);
    tipLayer_->setFrame(rect1_);
    ui::Transaction::commit();
    return;
  }
  ui::Transaction::begin();
  ui::Transaction::setDisableActions(true);
  gfx::Rect start = tipLayer_->frame();
  // This variant always widens from nothing, so the width is dropped without animation before the
  // fade starts.
  start.size.width = 0;
  tipLayer_->setFrame(start);
  ui::Transaction::commit();
  std::weak_ptr<CMTipView> weak = std::static_pointer_cast<CMTipView>(shared_from_this());
  const int step = ++sequence_;
  tip_view_detail::animateKey(tipLayer_, "opacity", 1.0, 0.5, std::nullopt, [weak, msg, step] {
    auto self = weak.lock();
    if (!self || self->sequence_ != step) return;
    // The widening starts only when the 0.5-second fade has ended, and the text is set after
    // another 0.5 seconds, when the strip has its full width.
    tip_view_detail::animateFrame(self->tipLayer_, self->rect1_, 0.5, std::nullopt, [weak, msg, step] {
      if (auto view = weak.lock(); view && view->sequence_ == step) {
        view->setTipMsg(msg);
        view->textLayer_->setHidden(false);
      }
    });
  });
}

void CMTipView::showTipWithMsg(const std::string& msg) {
  // Needed because a finished hideTip leaves the view hidden. Unlike the animated overload above,
  // this one widens from the strip's current frame and takes 0.15 + 0.5 = 0.65 seconds.
  setHidden(false);
  std::weak_ptr<CMTipView> weak = std::static_pointer_cast<CMTipView>(shared_from_this());
  const int step = ++sequence_;
  tip_view_detail::animateKey(tipLayer_, "opacity", 1.0, 0.15, std::nullopt, [weak, msg, step] {
    auto self = weak.lock();
    if (!self || self->sequence_ != step) return;
    tip_view_detail::animateFrame(self->tipLayer_, self->rect1_, 0.5, tip_view_detail::easeOut(), [weak, msg, step] {
      if (auto view = weak.lock(); view && view->sequence_ == step) {
        view->setTipMsg(msg);
        view->textLayer_->setHidden(false);
      }
    });
  });
}

void CMTipView::hideTip() {
  ui::Transaction::begin();
  ui::Transaction::setDisableActions(true);
  // The text disappears at once, before the strip begins to shrink around it.
  textLayer_->setHidden(true);
  ui::Transaction::commit();
  std::weak_ptr<CMTipView> weak = std::static_pointer_cast<CMTipView>(shared_from_this());
  const int step = ++sequence_;
  // Runs the show in reverse: 0.3 seconds to shrink, then 0.15 to fade. A show requested meanwhile
  // changes sequence_, which also cancels the removal at the end.
  tip_view_detail::animateFrame(tipLayer_, rect0_, 0.3, tip_view_detail::easeOut(), [weak, step] {
    auto self = weak.lock();
    if (!self || self->sequence_ != step) return;
    tip_view_detail::animateKey(self->tipLayer_, "opacity", 0.0, 0.15, std::nullopt, [weak, step] {
      if (auto view = weak.lock(); view && view->sequence_ == step) {
        view->setHidden(true);
        // The locked pointer keeps the view alive here even if its superview held the last other
        // reference.
        view->removeFromSuperview();
      }
    });
  });
}

}  // namespace yrk
