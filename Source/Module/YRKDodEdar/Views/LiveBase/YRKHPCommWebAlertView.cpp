/*
 * Puts one web page over the key window and takes it away again. The state lives in the window and
 * not in a static: opening tags the container and the close button, and removal looks those tags
 * up. The close button, the close notification, a time-out and a new alert all end in the same
 * removal. The alert view in the container listens for the notification and for load errors, so it
 * lasts as long as the container holds it.
 */
#include "YRKHPCommWebAlertView.h"

#include "CMLogMessage.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/Application.h"
#include "UIKit/Button.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
#include "YRKTokenLinks.h"

namespace yrk {

YRKHPCommWebAlertView::YRKHPCommWebAlertView() : ui::View(gfx::Rect{}) {
  // The callback captures nothing and calls the static removal, so it cannot keep the alert alive.
  closeObserver_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      kCloseNotification, nullptr, [](const fnd::Notification&) { removeLoadingAverALert(); });
}

YRKHPCommWebAlertView::~YRKHPCommWebAlertView() {
  if (closeObserver_) fnd::NotificationCenter::defaultCenter().removeObserver(closeObserver_);
  // The web view may be held elsewhere and outlive the alert, so it must not go on reporting to
  // it.
  if (webview_) webview_->setDelegate(nullptr);
}

bool YRKHPCommWebAlertView::mayShow(const std::string& url) {
  return YRKTokenLinks::mayCarryToken(url, YRKTokenLinks::tokenHosts());
}

bool YRKHPCommWebAlertView::alertWebViewWithUrl(const std::string& url) {
  auto window = ui::Application::sharedApplication().keyWindow();
  if (!window) return false;
  if (!mayShow(url)) {
    // The query is cut off before logging, as it may hold parameters; an address without "?" is
    // logged whole.
    CMLOG(CMLogLevelWarn, "web alert: %@ is not an allow-listed page; not shown", url.substr(0, url.find('?')));
    return false;
  }
  // Comes after the checks, so a refused address leaves an open alert as it is.
  removeLoadingAverALert();
  const gfx::Rect bounds = window->bounds();
  auto container = std::make_shared<ui::View>(bounds);
  container->setBackgroundColor(gfx::Color::clear());
  container->setTag(kContainerTag);
  window->addSubview(container);
  auto alert = std::make_shared<YRKHPCommWebAlertView>();
  // The container is what keeps the alert once this method returns.
  container->addSubview(alert);
  auto web = std::make_shared<ui::WebView>(bounds);
  web->setBackgroundColor(gfx::Color::clear());
  web->setOpaque(false);
  web->setTag(kWebViewTag);
  web->setDelegate(alert);
  web->scrollView()->setScrollEnabled(false);
  alert->webview_ = web;
  container->addSubview(web);
  ui::URLRequest request;
  request.url = url;
  request.cachePolicy = ui::URLRequestCachePolicy::ReloadIgnoringLocalCacheData;
  request.timeoutInterval = 10;
  web->loadRequest(request);
  return true;
}

bool YRKHPCommWebAlertView::alertWebViewWithUrl(const std::string& url, const gfx::Rect& closeFrame) {
  if (!alertWebViewWithUrl(url)) return false;
  auto window = ui::Application::sharedApplication().keyWindow();
  auto close = std::make_shared<ui::Button>(closeFrame);
  close->setBackgroundColor(gfx::Color::clear());
  close->setTag(kCloseButtonTag);
  UIButton_Util::bindTouchUpInsideEventCallback(*close, [](ui::Control&) { removeLoadingAverALert(); });
  // Added after the container, so it lies above the web view and gets the taps. It is the
  // container's sibling and needs its own removal.
  window->addSubview(close);
  return true;
}

void YRKHPCommWebAlertView::removeLoadingAverALert() {
  auto window = ui::Application::sharedApplication().keyWindow();
  if (!window) return;
  for (int64_t tag : {kCloseButtonTag, kContainerTag})
    if (auto view = window->viewWithTag(tag)) view->removeFromSuperview();
}

void YRKHPCommWebAlertView::webViewDidFailLoadWithError(ui::WebView&, const ui::WebError& error) {
  if (error.code != ui::kWebErrorTimedOut) return;
  // The container goes, and with it this view: finish from the run loop.
  fnd::DispatchQueue::mainQueue().async([] {
    removeLoadingAverALert();
    ui::ToastCenter::shared().show(kTimeoutToast);
  });
}

}  // namespace yrk
