/*
 * Shows a guide as a tagged view on the key window and steps through its pictures by tap. A start
 * first checks the user defaults, then fills the overlay, adds it to the window and builds its
 * layers; from there each tap moves the index until the last picture is passed, which runs the
 * completion, stores the flag and removes the view. The static operations keep no pointer to the
 * overlay but search the key window for it again, so they act on whatever guide is on screen at
 * the time.
 */
#include "YRKIntroduceWindow.h"

#include <algorithm>
#include <utility>

#include "Foundation/UserDefaults.h"
#include "IntroductionArtwork.h"
#include "UIKit/Application.h"
#include "UIKit/Button.h"
#include "UIKit/Screen.h"
#include "UIKit/ShapeLayer.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/Window.h"
#include "YRKProjectContext.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

namespace introduce_window_detail {

constexpr ui::AutoresizingMask kFlexibleSize =
    ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight;

gfx::Size screenSize() { return ui::Screen::main().bounds().size; }

}  // namespace introduce_window_detail

YRKIntroduceWindow::YRKIntroduceWindow(const gfx::Rect& frame) : ui::View(frame) {}

std::string YRKIntroduceWindow::maskDefaultsKey(uint64_t key) { return "YRK_Mask_" + std::to_string(key); }

// A key that was never written reads as false, so an unknown guide counts as still due.
bool YRKIntroduceWindow::maskShouldShowWithType(uint64_t key) {
  return !fnd::UserDefaults::standard().boolForKey(maskDefaultsKey(key));
}

void YRKIntroduceWindow::maskHasShowWithType(uint64_t key) {
  auto& defaults = fnd::UserDefaults::standard();
  defaults.setBool(true, maskDefaultsKey(key));
  // Written out at once, so the record does not depend on a later save.
  defaults.synchronize();
}

std::shared_ptr<YRKIntroduceWindow> YRKIntroduceWindow::shownOverlay() {
  auto window = ui::Application::sharedApplication().keyWindow();
  if (!window) return nullptr;
  // The tag alone is not enough: a view of another class with the same tag is passed over and the
  // search goes on.
  for (const auto& v : window->subviews())
    if (v->tag() == kOverlayTag)
      if (auto overlay = std::dynamic_pointer_cast<YRKIntroduceWindow>(v)) return overlay;
  return nullptr;
}

void YRKIntroduceWindow::startInroduceWithPics(std::vector<gfx::Image> pics, std::vector<gfx::Rect> frames,
                                               std::vector<gfx::Path> paths, uint64_t introduceKey,
                                               Complete complete, bool nextSign, bool endSign) {
  // This asks whether any value is stored, not whether it is true, so a stored false stops the
  // guide too. Here, as with no key window, the completion is dropped without being called.
  if (!fnd::UserDefaults::standard().objectForKey(maskDefaultsKey(introduceKey)).isAbsent()) return;
  auto window = ui::Application::sharedApplication().keyWindow();
  if (!window) return;
  auto overlay = std::make_shared<YRKIntroduceWindow>(ui::Screen::main().bounds());
  overlay->setTag(kOverlayTag);
  overlay->setBackgroundColor(gfx::Color::clear());
  overlay->introducePicArray_ = std::move(pics);
  overlay->introduceFrameArray_ = std::move(frames);
  overlay->overLayerPathArray_ = std::move(paths);
  overlay->complete_ = std::move(complete);
  overlay->nextSign_ = nextSign;
  overlay->endSign_ = endSign;
  overlay->maskType_ = introduceKey;
  // Added before render, because render may remove the overlay again and its completion may expect
  // to find it in the window.
  window->addSubview(overlay);
  overlay->render();
}

bool YRKIntroduceWindow::render() {
  if (introducePicArray_.empty() || introducePicArray_.size() != introduceFrameArray_.size()) {
    // Keep the overlay alive until it is off screen: the completion may look for it.
    auto keep = sharedAs<YRKIntroduceWindow>();
    if (complete_) complete_();
    removeFromSuperview();
    return false;
  }
  auto dim = std::make_shared<ui::ShapeLayer>();
  dim->setContentsScale(ui::Screen::main().scale());
  dim->setFrame(bounds());
  // The even-odd rule makes the holes. A point inside the bounds alone is enclosed once and
  // filled; a point also inside a cut-out is enclosed twice and left clear. Two overlapping
  // cut-outs would enclose their common part three times and darken it again, so cut-outs should
  // not overlap.
  gfx::Path path;
  path.addRect(bounds());
  for (const auto& cut : overLayerPathArray_) path.addPath(cut);
  dim->setPath(path);
  dim->setFillRule(gfx::FillRule::EvenOdd);
  dim->setFillColor(gfx::Color::black().withAlpha(0.5));
  layer()->addSublayer(dim);

  introduceImageView_ = std::make_shared<ui::ImageView>();
  introduceImageView_->setContentMode(ui::ContentMode::ScaleToFill);
  introduceImageView_->setAutoresizingMask(introduce_window_detail::kFlexibleSize);
  addSubview(introduceImageView_);
  introduceSignImgeView_ = std::make_shared<ui::ImageView>();
  introduceSignImgeView_->setContentMode(ui::ContentMode::ScaleToFill);
  introduceSignImgeView_->setAutoresizingMask(introduce_window_detail::kFlexibleSize);
  addSubview(introduceSignImgeView_);
  curIndex_ = 0;
  addIntroduceImageAtIndex(0);

  // The overlay owns the recognizer, so a strong pointer in its handler would form a cycle and the
  // overlay would never be freed.
  std::weak_ptr<YRKIntroduceWindow> weak = sharedAs<YRKIntroduceWindow>();
  ui::addGestureRecognizer(*this, std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer& g) {
                             if (g.state() != ui::GestureRecognizerState::Ended) return;
                             if (auto self = weak.lock()) self->handleIntoduceTap();
                           }));
  return true;
}

// An index outside the pictures is ignored. The frames need no check of their own, since render
// has made sure there are as many frames as pictures.
void YRKIntroduceWindow::addIntroduceImageAtIndex(int64_t index) {
  if (index < 0 || index >= static_cast<int64_t>(introducePicArray_.size())) return;
  introduceImageView_->setImage(introducePicArray_[index]);
  introduceImageView_->setFrame(introduceFrameArray_[index]);
  const gfx::Size screen = introduce_window_detail::screenSize();
  // The last picture is tested first, so a guide of one picture follows endSign from the start and
  // nextSign has no effect on it.
  if (index + 1 == static_cast<int64_t>(introducePicArray_.size())) {
    if (endSign_) {
      introduceSignImgeView_->setImage(IntroductionArtwork::image("Common", "introduce_end@2x.png"));
      introduceSignImgeView_->setFrame({(screen.width - 95) / 2, screen.height - 110, 95, 64});
    } else {
      // Clears the next sign that the picture before may have left in the view.
      introduceSignImgeView_->setImage({});
    }
  } else if (nextSign_) {
    introduceSignImgeView_->setImage(IntroductionArtwork::image("Common", "introduce_next@2x.png"));
    introduceSignImgeView_->setFrame({screen.width - 75, screen.height - 150, 66, 45});
  }
}

// With three pictures the first two taps show index 1 and 2; the third makes the index 3 and ends
// the guide.
void YRKIntroduceWindow::handleIntoduceTap() {
  ++curIndex_;
  if (curIndex_ < static_cast<int64_t>(introducePicArray_.size())) {
    addIntroduceImageAtIndex(curIndex_);
    return;
  }
  // Removal may drop the window's reference, the last one, while this method is still running.
  auto keep = sharedAs<YRKIntroduceWindow>();
  // The completion runs while the overlay is still in the window and its key not yet recorded, so
  // isIntroduceWindowShow answers true inside it.
  if (complete_) complete_();
  maskHasShowWithType(maskType_);
  removeFromSuperview();
}

void YRKIntroduceWindow::endInroduce() {
  auto window = ui::Application::sharedApplication().keyWindow();
  if (!window) return;
  for (const auto& v : window->subviews())
    if (v->tag() == kOverlayTag) v->removeFromSuperview();
}

bool YRKIntroduceWindow::isIntroduceWindowShow() { return shownOverlay() != nullptr; }

// With no guide on screen the new completion is discarded, not kept for the next guide.
void YRKIntroduceWindow::addCompleteAcrion(Complete complete) {
  if (auto overlay = shownOverlay()) overlay->complete_ = std::move(complete);
}

void YRKIntroduceWindow::startHomeViewIntroduce(Complete complete) {
  const gfx::Size screen = introduce_window_detail::screenSize();
  // Uses the longer side, so the result is the same whichever way the screen is turned. For 375 x
  // 667, y is 333.5 - 100 = 233.5, which centres the 200-point picture along that side.
  const float longer = static_cast<float>(std::max(screen.width, screen.height));
  const float y = longer / 2 - 100;
  startInroduceWithPics({IntroductionArtwork::image("Home", "home_leftswip_mask.png")}, {{0, y, 200, 200}}, {},
                        kHomeSwipeGuide, std::move(complete), false, false);
}

void YRKIntroduceWindow::startHomeCenterIntroduce(Complete complete) {
  auto visible = YRKProjectContext::sharedInstance().currentVisibleViewControler();
  auto page = std::dynamic_pointer_cast<YRKStockBaseViewController>(visible);
  // The comparison is with the exact class name. Whenever the page or its button is not found, the
  // method returns without calling the completion.
  if (!page || page->className() != "HomeViewController") return;
  auto button = page->leftMenuButton();
  if (!button) return;
  // A null target gives window coordinates, the ones in which the overlay's frames and cut-outs
  // are expressed.
  const gfx::Rect b = button->convertRectToView(button->bounds(), nullptr);
  // Trims 2 points from the top and the bottom. A button at (10, 24) of 44 x 44 gives a cut-out at
  // (10, 26) of 44 x 40, and the picture starts at x 32 - 5 = 27, y 66 + 5 = 71.
  const gfx::Rect r{b.x(), b.y() + 2, b.width(), b.height() - 4};
  startInroduceWithPics({IntroductionArtwork::image("Home", "home_rightbar_mask.png")},
                        {{r.midX() - 5, r.maxY() + 5, 203, 60}}, {gfx::Path::roundedRect(r, r.width())},
                        kHomeLeftMenuGuide, std::move(complete), false, false);
}

}  // namespace yrk
