// The room page's first-run guide and the overlay under its pop-ups.
#include "Foundation/KeyedArchiver.h"
#include "KeyedArchiver.h"
#include "LiveArtwork.h"
#include "UIKit/Screen.h"
#include "UIKit/SwipeGestureRecognizer.h"
#include "UIKit/WebView.h"
#include "YRKDodEdarViewController.h"

#include <cmath>

namespace yrk {

namespace dod_edar_guide_detail {

using Self = YRKDodEdarViewController;
using Weak = std::weak_ptr<Self>;

// The archived flag: the guide has been shown on this installation.
class IntroduceFlag : public fnd::Object, public fnd::Coding {
  FND_CLASS(IntroduceFlag)

 public:
  bool shown = false;
  // The key must stay the same as in initWithCoder, or flags already archived would read as not
  // shown.
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override { coder.encode("value", fnd::Value(shown)); }
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override { shown = coder.decodeBool("value"); }
};

// Names the one class the unarchiver is given for this key. The registry is built on the first
// call and deliberately lives until the process ends, so the reference stays valid.
const fnd::ClassRegistry& flagClasses() {
  static const auto* registry = [] {
    auto* r = new fnd::ClassRegistry();
    r->add<IntroduceFlag>();
    return r;
  }();
  return *registry;
}

// The full-screen overlay under a pop-up: a touch on the overlay itself (not on the pop-up) is
// handed to the page.
class PopUpOverlay : public ui::View {
  FND_CLASS(PopUpOverlay)

 public:
  using ui::View::View;
  // Weak, because the page's view tree holds the overlay and a strong pointer back would keep both
  // alive. overlayTouchesBegan also clears it to end the handling of touches.
  Weak page;
  void touchesBegan(const ui::TouchSet& touches, const ui::Event* event) override {
    // Judged by the first touch alone. A touch that began on the pop-up has another view here and
    // takes the default road.
    const bool outside = !touches.empty() && touches.front()->view().get() == this;
    auto self = page.lock();
    if (!outside || !self) return ui::View::touchesBegan(touches, event);
    self->overlayTouchesBegan(*this);
  }
};

}  // namespace dod_edar_guide_detail

namespace ddgd = dod_edar_guide_detail;

// ------------------------------------------------------------------------------- guide

bool YRKDodEdarViewController::introduceWasShown() {
  // A missing archive, or an object of another class, gives null and counts as not shown.
  auto flag = std::dynamic_pointer_cast<ddgd::IntroduceFlag>(KeyedArchiver::unarchiverObjectWithKey(kIntroduceKey, ddgd::flagClasses()));
  return flag && flag->shown;
}

void YRKDodEdarViewController::setUpIntroduce() {
  // Nothing is built while a guide is up, after one was shown on an earlier run, or before the
  // scroll view exists.
  if (introduceView_ || introduceWasShown() || !contentScrollView_) return;
  const gfx::Rect b = view()->bounds();
  const double screenWidth = ui::Screen::main().bounds().width();
  // The guide starts one page width to the right, so it covers the scroll view's second page and
  // not the first.
  auto guide = std::make_shared<ui::View>(gfx::Rect{b.width(), 0, b.width(), b.height()});
  guide->setIdentifier("dodedar-guide");
  guide->setBackgroundColor(gfx::Color::black().withAlpha(0.55));
  const gfx::Rect line{0, 205, screenWidth, 30};
  auto label = std::make_shared<ui::Label>(line);
  label->setText(kGuideText);
  label->setTextColor(gfx::Color::white());
  label->setBackgroundColor(gfx::Color::clear());
  label->setTextAlignment(gfx::TextAlignment::Center);
  label->setFont(gfx::Font::systemFont(28));
  // The 28-point line is taller than its 30 points here: the label grows about the line's middle,
  // so that no glyph is cut, and what follows keeps its place under the line.
  const double textHeight = std::ceil(label->sizeThatFits({screenWidth, 10000}).height);
  // With a text height of 34 the middle stays at 205 + 15 = 220, so the label runs from 203 to
  // 237. The views below are measured from the unchanged line, which ends at 235.
  if (textHeight > line.height())
    label->setFrame({0, line.midY() - textHeight / 2, screenWidth, textHeight});
  guide->addSubview(label);
  // Measured down from the line: the hand starts at 235 + 45 = 280 and ends at 362, which puts the
  // button at 362 + 55 = 417.
  auto hand = std::make_shared<ui::ImageView>(gfx::Rect{screenWidth / 2 - 30, line.maxY() + 45, 60, 82});
  hand->setImage(LiveArtwork::image("youhua"));
  guide->addSubview(hand);
  const gfx::Rect buttonFrame{screenWidth / 2 - 57, hand->frame().maxY() + 55, 115, 41};
  // The tinted, rounded plate is a view of its own under a clear button. It takes no touches, so
  // taps belong to the button.
  auto backing = std::make_shared<ui::View>(buttonFrame);
  backing->setBackgroundColor(gfx::Color::white().withAlpha(0.3));
  backing->layer()->setCornerRadius(5);
  backing->setUserInteractionEnabled(false);
  guide->addSubview(backing);
  auto button = std::make_shared<ui::Button>(buttonFrame);
  button->setIdentifier("dodedar-guide-ok");
  button->setBackgroundColor(gfx::Color::clear());
  button->setTitle("我知道了");
  button->setTitleColor(gfx::Color::white());
  button->titleLabel()->setFont(gfx::Font::systemFont(16));
  ddgd::Weak weak = sharedAs<YRKDodEdarViewController>();
  button->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->removeIntroduce();
  }, ui::ControlEvents::TouchUpInside);
  guide->addSubview(button);
  // A swipe closes the guide just as the button does; both hold the page weakly, since the page
  // owns the guide.
  ui::addGestureRecognizer(*guide, std::make_shared<ui::SwipeGestureRecognizer>([weak](ui::GestureRecognizer&) {
                             if (auto self = weak.lock()) self->removeIntroduce();
                           }));
  contentScrollView_->addSubview(guide);
  introduceView_ = guide;
  // Once per installation: the flag is kept as soon as the guide is up.
  archiveIntroduceShown();
}

void YRKDodEdarViewController::archiveIntroduceShown() {
  ddgd::IntroduceFlag flag;
  flag.shown = true;
  KeyedArchiver::archiverObjectWithKey(flag, kIntroduceKey);
}

// Can be called again without harm: the view is removed only if there is one, while the flag and
// the chat table are set each time.
void YRKDodEdarViewController::removeIntroduce() {
  if (introduceView_) introduceView_->removeFromSuperview();
  introduceView_.reset();
  bNotShowPopOver_ = true;
  if (chat_.table()) chat_.table()->setHidden(false);
}

// ----------------------------------------------------------------------------- overlay

std::shared_ptr<ui::View> YRKDodEdarViewController::makePopUpOverlay() {
  auto overlay = std::make_shared<ddgd::PopUpOverlay>(view()->bounds());
  // webviewSendGift finds the overlay by this tag.
  overlay->setTag(kOverlayTag);
  overlay->setIdentifier("dodedar-overlay");
  overlay->setBackgroundColor(gfx::Color::clear());
  overlay->page = sharedAs<YRKDodEdarViewController>();
  return overlay;
}

// Closes whichever pop-up the overlay carries, tried in the order share panel, activity page, user
// card; an overlay with none of them is removed at once.
void YRKDodEdarViewController::overlayTouchesBegan(ui::View& overlay) {
  // Cuts the overlay's link to the page, so a second touch during the slide falls to the default
  // handling and the closing does not start twice.
  if (auto* o = dynamic_cast<ddgd::PopUpOverlay*>(&overlay)) o->page.reset();
  // A strong reference, carried by the animation's completion, keeps the overlay alive until it
  // has been removed.
  auto held = overlay.sharedAs<ui::View>();
  const double screenHeight = ui::Screen::main().bounds().height();
  // Moves a view to the bottom of the screen and then removes the whole overlay. The moving view
  // may be a part of the overlay, as the share panel is, or the overlay itself.
  auto slideAway = [held, screenHeight](const std::shared_ptr<ui::View>& moving, std::function<void()> then) {
    held->setUserInteractionEnabled(false);
    std::weak_ptr<ui::View> weakMoving = moving;
    ui::View::animate(0.4, 0, ui::ViewAnimationOptions::None,
                      [weakMoving, screenHeight] {
                        if (auto m = weakMoving.lock()) {
                          gfx::Rect f = m->frame();
                          f.origin.y = screenHeight;
                          m->setFrame(f);
                        }
                      },
                      [held, then](bool) {
                        held->setUserInteractionEnabled(true);
                        held->removeFromSuperview();
                        if (then) then();
                      });
  };
  if (auto share = overlay.viewWithTag(kSharePanelTag)) {
    // The viewer's bar was lowered when the panel opened and has to return; the anchor's was never
    // moved.
    if (!isAnchorPage()) showToolBarAndCloseButton();
    ddgd::Weak weak = sharedAs<YRKDodEdarViewController>();
    slideAway(share, [weak] {
      // Cleared only after the slide. Until then shareDodEdar sees the old panel and opens no
      // second one.
      if (auto self = weak.lock()) self->shareView_.reset();
    });
    return;
  }
  if (auto activity = overlay.viewWithTag(kActivityTag)) {
    // The delegate goes first, so that a page still loading does not report to it during the
    // slide.
    if (auto web = std::dynamic_pointer_cast<ui::WebView>(activity)) web->setDelegate(nullptr);
    slideAway(held, nullptr);
    return;
  }
  if (auto card = std::dynamic_pointer_cast<YRKDodEdarUserView>(overlay.viewWithTag(kUserCardTag))) {
    // The card runs its own dismissal; the overlay is not removed on this road.
    card->dismiss(nullptr);
    return;
  }
  overlay.removeFromSuperview();
}

}  // namespace yrk
