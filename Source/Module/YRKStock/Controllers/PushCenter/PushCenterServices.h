#pragma once
// PushCenterServices: what the message pages open outside themselves, one place for all of them.
// Defaults:
//   openMinuteChart(origin, code, name)
//                                  the stock page container of the trend manager for `origin`
//                                  reset to `code` (the name when given, stock type 1)
//   openUrl(url)                   a new in-app browser page for http and https addresses, which
//                                  loads the address as its own web page's (a message's link
//                                  comes from the server: it jumps, and reaches command links,
//                                  only as that page's links would); anything else is logged and
//                                  not opened
//   openPriceAlertList()           a new "YRKPriceAlertListViewController" (made by name) pushed
//                                  on the current navigation controller
//   bindLotteryAccount(page, bound)
//                                  the lottery module's account binding for its push settings
//                                  page (made by name, "YRKLTPushViewController"), then `bound`;
//                                  the lottery module is above these pages, so the composition
//                                  root installs services that bind, and the default calls
//                                  `bound` at once
//   handleLotteryRemoteNotification(payload)
//                                  a lottery push handed to the lottery module's redirect
//                                  handler; true when taken (the composition root's services);
//                                  the default takes none
// Tests install their own with setShared; null restores the defaults. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Foundation/Value.h"
#include "UIKit/ViewController.h"

namespace yrk {

class PushCenterServices {
 public:
  virtual ~PushCenterServices() = default;
  static PushCenterServices& shared();
  static void setShared(std::shared_ptr<PushCenterServices> services);

  virtual void openMinuteChart(int32_t origin, const std::string& code, const std::string& name = {});
  virtual void openUrl(const std::string& url);
  virtual void openPriceAlertList();
  virtual void bindLotteryAccount(const ui::ViewControllerPtr& page, std::function<void()> bound);
  virtual bool handleLotteryRemoteNotification(const fnd::Value& payload);

  static bool isWebAddress(const std::string& url);
};

}  // namespace yrk
