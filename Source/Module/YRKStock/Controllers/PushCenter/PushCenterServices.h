#pragma once
// PushCenterServices: what the message pages open outside themselves, one place for all of them.
// Defaults:
//   openMinuteChart(origin, code, name)
//                                  the stock page container of the trend manager for `origin`
//                                  reset to `code` (the name when given, stock type 1)
//   openUrl(url)                   the in-app browser's redirect for http and https addresses;
//                                  anything else is logged and not opened (a message's link
//                                  comes from the server and must not reach command links)
//   openPriceAlertList()           a new "YRKPriceAlertListViewController" (made by name) pushed
//                                  on the current navigation controller
// Tests install their own with setShared; null restores the defaults. Main thread.

#include <cstdint>
#include <memory>
#include <string>

namespace yrk {

class PushCenterServices {
 public:
  virtual ~PushCenterServices() = default;
  static PushCenterServices& shared();
  static void setShared(std::shared_ptr<PushCenterServices> services);

  virtual void openMinuteChart(int32_t origin, const std::string& code, const std::string& name = {});
  virtual void openUrl(const std::string& url);
  virtual void openPriceAlertList();

  static bool isWebAddress(const std::string& url);
};

}  // namespace yrk
