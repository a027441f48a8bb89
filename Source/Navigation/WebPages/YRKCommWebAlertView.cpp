/*
 * Shows a web page in a pop-up panel over a cover and takes both away again. The class plays two
 * parts: its static functions build and remove the pop-up, and an instance is the title line
 * inside it, which listens to the web view. The parts live in the window's view tree and are found
 * there by tag, so no separate record of open panels is kept.
 */
#include "YRKCommWebAlertView.h"

#include "Foundation/Text.h"
#include "ShellArtwork.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/ImageView.h"
#include "UIKit/Screen.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/Window.h"
#include "YRKCommonWebView.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"

namespace yrk {

namespace YRKCommWebAlertView_detail {

// The fallback serves both when there is no theme and when the theme lacks the colour.
gfx::Color themeColor(uint64_t id, gfx::Color fallback) {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->colorWithID(id).value_or(fallback) : fallback;
}

// May answer null when there is neither an application window nor a key window; both users check
// for it.
std::shared_ptr<ui::Window> window() {
  if (auto w = YRKProjectContext::sharedInstance().appWindow()) return w;
  return ui::WindowRegistry::shared().keyWindow();
}

void removeBoth() {
  auto w = window();
  if (!w) return;
  // Cover and panel are looked up separately, so one is removed even if the other is missing, and
  // with neither there nothing happens.
  for (int64_t tag : {YRKCommWebAlertView::kCoverTag, YRKCommWebAlertView::kPanelTag})
    if (auto v = w->viewWithTag(tag); v && v != w && v->superview()) v->removeFromSuperview();
}

}  // namespace YRKCommWebAlertView_detail

namespace WAD = YRKCommWebAlertView_detail;

// The label fills the view and resizes with it; both backgrounds are clear so that the panel's
// colour shows through.
YRKCommWebAlertView::YRKCommWebAlertView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
  alertTitle_ = std::make_shared<ui::Label>(bounds());
  alertTitle_->setBackgroundColor(gfx::Color::clear());
  alertTitle_->setTextAlignment(gfx::TextAlignment::Center);
  alertTitle_->setTextColor(WAD::themeColor(kTitleColorID, gfx::Color::white()));
  alertTitle_->setFont(gfx::Font::systemFont(15));
  alertTitle_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  addSubview(alertTitle_);
}

std::shared_ptr<ui::View> YRKCommWebAlertView::alertWebViewWithUrl(const std::string& url) {
  auto w = WAD::window();
  if (!w) return nullptr;
  const gfx::Rect screen = ui::Screen::main().bounds();
  // On a 568-high screen this is 378.67. The page below gets 328.67 of it: 40 are left above for
  // title and close mark, and 10 beneath.
  const double panelHeight = screen.height() * 2 / 3;
  auto panel = std::make_shared<ui::View>(gfx::Rect{12, 113, screen.width() - 24, panelHeight});
  panel->setBackgroundColor(WAD::themeColor(kPanelColorID, gfx::Color::fromRGB(32, 36, 44)));
  panel->layer()->setCornerRadius(10);
  panel->setClipsToBounds(true);
  panel->layer()->setBorderWidth(1);
  panel->layer()->setBorderColor(WAD::themeColor(kBorderColorID, gfx::Color::fromRGB(60, 64, 72)));
  w->addSubview(panel);

  auto cover = std::make_shared<ui::View>(screen);
  cover->setBackgroundColor(gfx::Color::black());
  cover->setAlpha(0.5);
  w->addSubview(cover);
  // The cover went in after the panel and would hide it and take its touches.
  w->bringSubviewToFront(panel.get());
  cover->setTag(kCoverTag);
  panel->setTag(kPanelTag);

  const double width = panel->bounds().width();
  auto title = std::make_shared<YRKCommWebAlertView>(gfx::Rect{0, 10, width, 20});
  panel->addSubview(title);

  auto close = std::make_shared<ui::ImageView>(gfx::Rect{width - 30, 10, 20, 20});
  close->setImage(ShellArtwork::image(kCloseImage));
  // Image views ignore touches by default, as in UIKit; without this the close mark would not hear
  // the tap.
  close->setUserInteractionEnabled(true);
  panel->addSubview(close);

  // A tap takes away this cover and this panel: with panels stacked, the one in front is the one
  // the person closes (the first found by tag may lie under it).
  std::weak_ptr<ui::View> weakCover = cover, weakPanel = panel;
  for (const auto& target : {std::static_pointer_cast<ui::View>(cover), std::static_pointer_cast<ui::View>(close)}) {
    // The handler hangs on views it has to remove, so strong references here would form a cycle
    // and keep the closed panel alive.
    ui::addGestureRecognizer(*target, UIGestureRecognizer_TargetAction::initWithActionBlock<ui::TapGestureRecognizer>(
        [weakCover, weakPanel](ui::GestureRecognizer&) {
          for (const auto& weak : {weakCover, weakPanel})
            if (auto v = weak.lock(); v && v->superview()) v->removeFromSuperview();
        }));
  }

  auto web = YRKCommonWebView::create(gfx::Rect{0, 40, width, panelHeight - 50});
  web->setTag(kYRKWebAlertWebViewTag);
  // The delegate is in place before the load starts, so the title line hears it finish.
  web->setDelegate(title);
  panel->addSubview(web);
  web->loadRequest(url);
  // The web view keeps its delegate weakly: the title line lives in the panel's tree.

  panel->setTransform(gfx::AffineTransform::scale(0.5, 0.5));
  // The panel has just been scaled to half size and springs back to its full frame. If it is
  // closed meanwhile, the weak reference leaves nothing to do.
  ui::View::animateWithSpring(0.5, 0, 0.45, 0, ui::ViewAnimationOptions::None, [weakPanel] {
    if (auto p = weakPanel.lock()) p->setTransform(gfx::AffineTransform());
  });
  return panel;
}

void YRKCommWebAlertView::removeLoadingAverALert() { WAD::removeBoth(); }

void YRKCommWebAlertView::webViewDidFinishLoad(ui::WebView& webView) {
  // The viewport and the title are handled by separate scripts, so a page without a viewport
  // element still gets its title shown.
  webView.evaluateJavaScript(
      fnd::format("document.getElementsByName(\"viewport\")[0].content = \"width=%f, initial-scale=1.0, "
                  "maximum-scale=1.0, user-scalable=no\"",
                  webView.bounds().width()));
  alertTitle_->setText(webView.evaluateJavaScript("document.title"));
}

}  // namespace yrk
