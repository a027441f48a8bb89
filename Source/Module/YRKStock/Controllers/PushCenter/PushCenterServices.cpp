/*
 * Keeps one replaceable set of outward actions and supplies the default ones. `shared()` makes the
 * defaults on first use, and `setShared` replaces the same mutex-guarded slot. The defaults that
 * open a page go through the trend manager or the project context, and do nothing when the
 * container or the navigation controller is missing.
 */
#include "PushCenterServices.h"

#include <cctype>
#include <mutex>

#include "CMLogMessage.h"
#include "Foundation/ClassRegistry.h"
#include "UIKit/NavigationController.h"
#include "YRKCommonWebViewController.h"
#include "YRKProjectContext.h"
#include "YRKStockPageEntry.h"

namespace yrk {

namespace PushCenterServices_detail {

std::mutex& mutex() {
  static std::mutex m;
  return m;
}

std::shared_ptr<PushCenterServices>& slot() {
  static std::shared_ptr<PushCenterServices> s;
  return s;
}

}  // namespace PushCenterServices_detail

namespace PCS = PushCenterServices_detail;

// The lock covers the lookup alone. The slot owns the object, so the reference should not be kept
// across a `setShared`.
PushCenterServices& PushCenterServices::shared() {
  std::lock_guard lock(PCS::mutex());
  auto& s = PCS::slot();
  if (!s) s = std::make_shared<PushCenterServices>();
  return *s;
}

void PushCenterServices::setShared(std::shared_ptr<PushCenterServices> services) {
  std::lock_guard lock(PCS::mutex());
  PCS::slot() = std::move(services);
}

bool PushCenterServices::isWebAddress(const std::string& url) {
  std::string head = url.substr(0, 8);
  for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

void PushCenterServices::openMinuteChart(int32_t origin, const std::string& code, const std::string& name) {
  auto container = YRKTrendManager::trendForMinuteFrom(origin);
  if (!container || code.empty()) return;
  auto item = std::make_shared<YRKStockListItem>();
  item->setName(name);
  item->setCode(code);
  item->setType(1);
  container->resetWithStockListCurrentCode({item}, code);
}

void PushCenterServices::openUrl(const std::string& url) {
  if (!isWebAddress(url)) {
    CMLOG(CMLogLevelWarn, "message pages: a link that is no web address is not opened");
    return;
  }
  YRKProjectContext::sharedInstance().openPageLinkWithWebViewController(url);
}

void PushCenterServices::openPriceAlertList() {
  auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  auto page = std::dynamic_pointer_cast<ui::ViewController>(fnd::ClassRegistry::shared().create("YRKPriceAlertListViewController"));
  if (nav && page) nav->pushViewController(page, true);
}

void PushCenterServices::bindLotteryAccount(const ui::ViewControllerPtr&, std::function<void()> bound) {
  if (bound) bound();
}

bool PushCenterServices::handleLotteryRemoteNotification(const fnd::Value&) { return false; }

}  // namespace yrk
