/*
 * Opens a page by sliding two halves of a window picture apart, and closes it by sliding them
 * together again. push leaves the backdrop and both pieces in the list's view, where pop finds
 * them by tag, so the caller has to keep just the returned separator and hand it back. When push
 * made no picture, pop finds no pieces and goes back without a slide.
 */
#include "YRKLTSplitTransition.h"

#include <algorithm>

#include "UIKit/ImageView.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "YRKLTUIUtil.h"

namespace yrk::YRKLTSplitTransition {

namespace YRKLTSplitTransition_detail {
// The status bar lies over the content: the pieces start at the window's top, and the row ends
// its slide under the bar.
constexpr double kStatusBarHeight = 20;
}  // namespace YRKLTSplitTransition_detail

namespace LTST = YRKLTSplitTransition_detail;

// Returns before the slide has ended, so the page isn't on the stack yet when the caller gets a
// separator above 0. Without a navigation controller or a page it answers 0 and pushes nothing.
int64_t push(ui::ViewController& list, const ui::ViewControllerPtr& page, const gfx::Rect& row) {
  auto nav = list.navigationController();
  if (!nav || !page) return 0;
  auto window = list.isViewLoaded() ? list.view()->window() : nullptr;
  // The picture must be taken before the navigation bar is hidden, or the slide would start from a
  // screen the user wasn't seeing.
  const gfx::Image shot = window ? ui::renderToImage(*window, ui::Screen::main().scale()) : gfx::Image{};
  if (!window || shot.isNull()) {
    nav->pushViewController(page, false);
    return 0;
  }
  const double W = window->bounds().width(), H = window->bounds().height();
  const double top = 0, bar = LTST::kStatusBarHeight;
  // A row at y 300 with height 80 gives 380. The clamp keeps the cut inside the window: a row
  // ending at 720 in a window 667 high gives 667, and the lower piece is then empty and gets no
  // image.
  const int64_t S = std::clamp<int64_t>(static_cast<int64_t>(row.y() + row.height()), 0, static_cast<int64_t>(H));
  const double s = static_cast<double>(S);
  nav->setNavigationBarHidden(true);
  window->layoutIfNeeded();
  auto& view = *list.view();
  // The pieces are laid out in window coordinates but live in the list's view, whose origin may
  // differ. The layout pass above comes first so that the conversion sees the view as it stands
  // without the bar.
  const auto inView = [&](const gfx::Rect& r) { return view.convertRectFromView(r, window.get()); };
  auto backdrop = std::make_shared<ui::View>(inView({0, 0, W, H}));
  backdrop->setTag(kBackdropTag);
  backdrop->setBackgroundColor(YRKLTUIUtil::colorWithHexStr("cfcfcf"));
  auto piece = [&](int64_t tag, const gfx::Rect& cut, const gfx::Rect& at) {
    auto v = std::make_shared<ui::ImageView>(inView(at));
    v->setTag(tag);
    v->setContentMode(ui::ContentMode::ScaleAspectFit);
    if (cut.height() > 0) v->setImage(shot.cropped(cut));
    return v;
  };
  auto upper = piece(kUpperPieceTag, {0, 0, W, s}, {0, -top, W, s});
  auto lower = piece(kLowerPieceTag, {0, s, W, H - s}, {0, s - top, W, H - s});
  view.addSubview(backdrop);
  view.addSubview(upper);
  view.addSubview(lower);
  // With s = 380 and a row 80 high, the upper piece goes to y = 80 - 380 + 20 = -280. Its bottom
  // edge is then at 100, so the row fills 20 to 100, just below the status bar.
  const gfx::Rect upperTo = inView({0, row.height() - s + bar, W, s}), lowerTo = inView({0, H, W, H - s});
  std::weak_ptr<ui::NavigationController> weakNav = nav;
  ui::View::animate(kDuration, [upper, lower, upperTo, lowerTo] {
    upper->setFrame(upperTo);
    lower->setFrame(lowerTo);
  }, [weakNav, page](bool) {
    if (auto n = weakNav.lock()) n->pushViewController(page, false);
  });
  return S;
}

void pop(ui::ViewController& list, int64_t seperator) {
  auto nav = list.navigationController();
  if (!nav) return;
  auto find = [&](int64_t tag) { return list.isViewLoaded() ? list.view()->viewWithTag(tag) : nullptr; };
  auto backdrop = find(kBackdropTag), upper = find(kUpperPieceTag), lower = find(kLowerPieceTag);
  // The pieces are looked up before the pop, the window after it, when the list's view is on
  // screen again.
  nav->popViewController(false);
  auto window = list.isViewLoaded() ? list.view()->window() : nullptr;
  if (!upper || !lower || !window) {
    for (const auto& v : {backdrop, upper, lower})
      if (v) v->removeFromSuperview();
    nav->setNavigationBarHidden(false);
    return;
  }
  const double W = window->bounds().width(), H = window->bounds().height();
  const double s = static_cast<double>(seperator);
  const gfx::Rect upperTo = list.view()->convertRectFromView({0, 0, W, s}, window.get());
  const gfx::Rect lowerTo = list.view()->convertRectFromView({0, s, W, H - s}, window.get());
  std::weak_ptr<ui::NavigationController> weakNav = nav;
  ui::View::animate(kDuration, [upper, lower, upperTo, lowerTo] {
    upper->setFrame(upperTo);
    lower->setFrame(lowerTo);
  }, [weakNav, backdrop, upper, lower](bool) {
    for (const auto& v : {backdrop, upper, lower})
      if (v) v->removeFromSuperview();
    if (auto n = weakNav.lock()) n->setNavigationBarHidden(false);
  });
}

}  // namespace yrk::YRKLTSplitTransition
