/*
 * Puts temporary panels over a page's view and takes them away, presents and dismisses pages, and
 * keeps two flags per page. Apart from those flags, stored on the page as associated values,
 * nothing is remembered here: the hide functions find their target again in the view tree, by type
 * or by tag. So a tag set on showing must be the one looked up on hiding.
 */
#include "UIViewController+Util.h"

#include "Foundation/Dispatch.h"
#include "UIKit/Label.h"
#include "UIView+Util.h"

namespace yrk::UIViewController_Util {

gfx::Size screenSize() { return UIView_Util::screenSize(); }

std::shared_ptr<ui::ProgressHUD> showIndicateHud(ui::ViewController& vc) {
  return showIndicateHudWithTimeOut(vc, kDefaultIndicateTimeOut);
}

std::shared_ptr<ui::ProgressHUD> showIndicateHudWithTimeOut(ui::ViewController& vc, double seconds) {
  auto hud = ui::ProgressHUD::showHUDAddedTo(*vc.view(), true);
  // A time-out of 0 or less schedules nothing, and the HUD stays until it is hidden by other
  // means.
  if (hud && seconds > 0) {
    // The delayed block holds the HUD weakly, so it does not keep a released HUD alive and then
    // does nothing.
    std::weak_ptr<ui::ProgressHUD> weak = hud;
    fnd::DispatchQueue::mainQueue().after(seconds, [weak] {
      if (auto h = weak.lock()) h->hide(true);
    });
  }
  return hud;
}

void hideIndicateHud(ui::ViewController& vc) {
  if (!vc.isViewLoaded()) return;
  // Matches by type, so every progress HUD directly under the view is hidden, whoever added it;
  // HUDs nested deeper are not reached.
  for (const auto& sub : vc.view()->subviews())
    if (auto hud = std::dynamic_pointer_cast<ui::ProgressHUD>(sub)) hud->hide(true);
}

void showMessageBoxWithRenderCallback(ui::ViewController& vc, const std::function<void(ui::View& box)>& render) {
  const auto& view = vc.view();
  UIView_Util::showOverlayWithBackgroundColor(*view, gfx::Color::black());
  // On a view 320 points wide, x is (320 - 280) / 2 = 20.
  auto box = std::make_shared<ui::View>(gfx::Rect{(view->bounds().width() - 280) / 2, 50, 280, 100});
  box->setTag(kMessageBoxTag);
  view->addSubview(box);
  // The box is already in the view when the callback fills it; without a callback it stays blank.
  if (render) render(*box);
}

void hideMessageBox(ui::ViewController& vc) {
  if (!vc.isViewLoaded()) return;
  const auto& view = vc.view();
  UIView_Util::removeOverlay(*view);
  if (auto box = view->viewWithTag(kMessageBoxTag)) box->removeFromSuperview();
}

void showBusyIndicatorHud(ui::ViewController& vc) {
  const auto& view = vc.view();
  // The tag lookup comes before any change, so a second call while the panel is up does nothing.
  if (view->viewWithTag(kBusyIndicatorTag)) return;
  view->setUserInteractionEnabled(false);
  const gfx::Rect b = view->bounds();
  auto panel = std::make_shared<ui::View>(gfx::Rect{(b.width() - 105) / 2, (b.height() - 90) / 2, 105, 90});
  panel->setTag(kBusyIndicatorTag);
  panel->setBackgroundColor(gfx::Color::clear());
  // The label is added beside this view, not inside it, so the 0.5 alpha does not fade the text.
  auto black = std::make_shared<ui::View>(panel->bounds());
  black->setBackgroundColor(gfx::Color::black());
  black->setAlpha(0.5);
  black->layer()->setCornerRadius(12);
  black->setClipsToBounds(true);
  panel->addSubview(black);
  auto label = std::make_shared<ui::Label>();
  label->setText(kBusyText);
  label->setFont(gfx::Font::systemFont(13));
  label->setTextColor(gfx::Color::white());
  label->setTextAlignment(gfx::TextAlignment::Center);
  label->setBackgroundColor(gfx::Color::clear());
  // Measured after text and font are set, since the height depends on both.
  const double textHeight = label->sizeThatFits({105, 90}).height;
  label->setFrame({0, 0, 105, textHeight});
  label->setCenter({105.0 / 2, 90.0 / 2 + 20});
  panel->addSubview(label);
  view->addSubview(panel);
  // With a text height of 16, the value passed is 45 - 16 + 5 = 34.
  UIView_Util::startRollingWithY(*black, black->bounds().height() / 2 - textHeight + 5);
}

void hideBusyIndicatorHud(ui::ViewController& vc) {
  // Needs a page owned by a shared_ptr; the weak reference lets the page go before the block runs.
  std::weak_ptr<ui::ViewController> weak = std::dynamic_pointer_cast<ui::ViewController>(vc.shared_from_this());
  fnd::DispatchQueue::mainQueue().async([weak] {
    auto page = weak.lock();
    if (!page || !page->isViewLoaded()) return;
    const auto& view = page->view();
    // Done before the panel lookup, so the page accepts touches again even when no panel is found.
    view->setUserInteractionEnabled(true);
    auto panel = view->viewWithTag(kBusyIndicatorTag);
    if (!panel) return;
    for (const auto& sub : panel->subviews()) UIView_Util::endRolling(*sub);
    panel->removeFromSuperview();
  });
}

bool presentToViewController(ui::ViewController& vc, const ui::ViewControllerPtr& other, bool animate) {
  auto nav = vc.navigationController();
  return nav && other && nav->presentViewController(other, animate);
}

void dismissFromViewControllerWithAnimate(ui::ViewController& vc, bool animated) { vc.dismissViewController(animated); }

std::shared_ptr<ui::NavigationController> wrapperedNavigationController(ui::ViewController& vc) {
  return std::make_shared<ui::NavigationController>(
      std::dynamic_pointer_cast<ui::ViewController>(vc.shared_from_this()));
}

bool disableScreenEdgeGesture(const ui::ViewController& vc) {
  return vc.associatedValue("disableScreenEdgeGesture").boolValue();
}
void setDisableScreenEdgeGesture(ui::ViewController& vc, bool on) { vc.setAssociatedValue("disableScreenEdgeGesture", on); }
bool enableSideGesture(const ui::ViewController& vc) { return vc.associatedValue("enableSideGesture").boolValue(); }
void setEnableSideGesture(ui::ViewController& vc, bool on) { vc.setAssociatedValue("enableSideGesture", on); }

}  // namespace yrk::UIViewController_Util
