// The room pages' activity page: a web page the anchor pushes to the room (closing by itself)
// or a viewer opens from a show link (staying until closed), rising from below the screen.
#include <algorithm>
#include <cstdlib>

#include "LiveArtwork.h"
#include "UIKit/Screen.h"
#include "UIKit/WebView.h"
#include "YRKCommonRequestModule.h"
#include "YRKDodEdarViewController.h"

namespace yrk {

namespace dod_edar_activity_detail {

constexpr double kSlideSeconds = 0.3;
constexpr double kDefaultShowSeconds = 3;
constexpr int64_t kShowLinkOperation = 20270;

void slideTo(const std::shared_ptr<ui::View>& view, double y, std::function<void()> then) {
  // Both animation blocks avoid owning the view: if it is released before the slide runs, nothing
  // moves. Only y changes, so x and size stay. The finished flag is ignored, so `then` runs after
  // an interrupted slide as well.
  std::weak_ptr<ui::View> weak = view;
  ui::View::animate(kSlideSeconds, 0, ui::ViewAnimationOptions::None,
                    [weak, y] {
                      if (auto v = weak.lock()) {
                        gfx::Rect f = v->frame();
                        f.origin.y = y;
                        v->setFrame(f);
                      }
                    },
                    [then](bool) {
                      if (then) then();
                    });
}

}  // namespace dod_edar_activity_detail

namespace ddac = dod_edar_activity_detail;

gfx::Rect YRKDodEdarViewController::activityFrame(double width, double height, int32_t showType, bool portrait) {
  // Type 1 gives a strip at the bottom whose height follows the width; other types fill the
  // screen. In portrait at 390 x 844 the strip is 390 / 1.53, about 255 high, so its top is at
  // about 589.
  const double top = showType == 1 ? height - width / (portrait ? 1.53 : 3.34) : 0;
  return {0, top, width, height - top};
}

void YRKDodEdarViewController::selectCarouseWithData(const IMShowLink& link) {
  if (!isAnchorPage()) YRKCommonRequestModule::sharedInstance().addOperationItem(ddac::kShowLinkOperation);
  // A type that is not a number parses as 0 and so opens full height.
  showActivityViewWithUrl(link.clickurl(), int32_t(std::strtol(link.type().c_str(), nullptr, 10)), link.time(), false);
}

void YRKDodEdarViewController::showActivityViewWithUrl(const std::string& url, int32_t showType, int32_t duration,
                                                       bool hidden) {
  // A refused address leaves an open page and its close timer untouched.
  if (!environment().isAllowedUrl(url)) return;
  const gfx::Size screen = ui::Screen::main().bounds().size;
  double w = screen.width, h = screen.height;
  const bool portrait = interfaceOrientation() == ui::InterfaceOrientation::Portrait;
  // For a viewer the sides are sorted by the interface orientation, not taken as the screen
  // reports them: 390 x 844 in landscape becomes 844 x 390. The anchor's page keeps the reported
  // size.
  if (!isAnchorPage()) {
    const double shorter = std::min(w, h), longer = std::max(w, h);
    w = portrait ? shorter : longer;
    h = portrait ? longer : shorter;
  }
  const gfx::Rect rest = activityFrame(w, h, showType, portrait);

  auto overlay = makePopUpOverlay();
  view()->addSubview(overlay);
  // The page starts just below the screen at its final size, so the slide at the end changes y
  // alone.
  auto web = std::make_shared<ui::WebView>(gfx::Rect{0, h, rest.width(), rest.height()});
  web->setTag(kActivityTag);
  web->setIdentifier("dodedar-activity");
  overlay->addSubview(web);
  auto close = std::make_shared<ui::Button>(gfx::Rect{rest.width() - 37, 6, 30, 30});
  close->setImage(LiveArtwork::image("dodedar_user_close.png"));
  close->setImageEdgeInsets({6, 6, 6, 6});
  close->setIdentifier("dodedar-activity-close");
  std::weak_ptr<YRKDodEdarViewController> weak = sharedAs<YRKDodEdarViewController>();
  close->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->closeBtnClick();
      },
      ui::ControlEvents::TouchUpInside);
  // As a child of the web view the button rides up with the page.
  web->addSubview(close);
  web->loadRequest(url);
  ddac::slideTo(web, rest.y(), nullptr);

  // The previous page's timer is dropped even when this page stays open, or it would close this
  // one early.
  if (activityCloseTimer_) activityCloseTimer_->invalidate();
  activityCloseTimer_.reset();
  if (hidden)
    activityCloseTimer_ = fnd::Timer::scheduledTimer(duration > 0 ? duration : ddac::kDefaultShowSeconds, false,
                                                     [weak](fnd::Timer&) {
                                                       if (auto self = weak.lock()) self->closeBtnClick();
                                                     });
}

void YRKDodEdarViewController::closeBtnClick() {
  if (activityCloseTimer_) activityCloseTimer_->invalidate();
  activityCloseTimer_.reset();
  auto overlay = view()->viewWithTag(kOverlayTag);
  // The overlay tag is not specific to this page, so an overlay without an activity view inside is
  // left alone.
  if (!overlay || !overlay->viewWithTag(kActivityTag)) return;
  if (auto web = std::dynamic_pointer_cast<ui::WebView>(overlay->viewWithTag(kActivityTag))) web->setDelegate(nullptr);
  // The whole overlay slides down, not just the page. The completion holds it strongly, so it
  // lives until it is removed.
  ddac::slideTo(overlay, ui::Screen::main().bounds().height(), [overlay] { overlay->removeFromSuperview(); });
}

}  // namespace yrk
