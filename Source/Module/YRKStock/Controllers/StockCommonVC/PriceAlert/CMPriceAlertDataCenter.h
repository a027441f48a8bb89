#pragma once
// CMPriceAlertDataCenter: the one road by which the price-alert pages talk to the server. It sends
// the four price-alert requests of interface 3001 (300 add, 301 delete, 307 current list, 308
// edit) and, for the setting page, the security's static data (2939) and dynamic quote (2940) as
// one group, and hands each reply to its delegate in the reply cache under its key ("300",
// "301", "307", "308", "2939", "2940").
//
// Alerts are kept on the server per device: every alert request carries the push token of the
// device (YRKAppContext::deviceToken) and no user credentials (name, password and mobile are
// empty; userID is "0" for the list and empty otherwise). Each request sends back the extend
// word of the latest 3001 reply (YRKAppContext::subExtend), terminal type 26 and the short
// version text.
//
// An alert reply reaches the delegate only when it is of its subtype's reply class; its key is
// removed from the cache again right after the call, so each call carries the one reply that
// caused it. A failed request calls nothing. The quote group calls the delegate once when it
// ends, with whatever of "2939" and "2940" arrived, and then removes both keys.
//
// The edit request is sent as one that awaits no reply (result tag 0); no page uses it.
//
// Each page makes its own centre (create()) and is its delegate (not owned). Main thread only:
// the request object calls back on the main queue.

#include <cstdint>
#include <memory>
#include <string>

#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace yrk {

class YRKSocketDataRequest;

class CMPriceAlertDataCenterDelegate {
 public:
  virtual ~CMPriceAlertDataCenterDelegate() = default;
  // Whether the delegate answers didReceiveData (asked before each call).
  virtual bool respondsToDidReceiveData() const { return true; }
  virtual void didReceiveData(const fnd::Value& cache) { (void)cache; }
};

class CMPriceAlertDataCenter : public fnd::Object {
  FND_CLASS(CMPriceAlertDataCenter)

 public:
  static constexpr int8_t kTerminalType = 26;

  CMPriceAlertDataCenter();
  ~CMPriceAlertDataCenter() override;
  static std::shared_ptr<CMPriceAlertDataCenter> create();

  // 307: the device's current alerts.
  void requestCurrentPriceAlertList();
  // 301: deletes the alerts whose ids `alertIDs` holds (texts or numbers).
  void requestDeletePriceAlertWithArray(const fnd::Value& alertIDs);
  // 300: stores the alert of the alert request dictionary `dic`.
  void requestAddPriceAlertWithDic(const fnd::Value& dic);
  // 308: changes the alert "alertID" of `dic` (awaits no reply).
  void requestEditPriceAlertWithDic(const fnd::Value& dic);
  // The quote group of one security: add, then send.
  void addVirudSecurityAndDynamicDataWith(const std::string& code);
  void sendSecurityAndDynamic();

  std::shared_ptr<CMPriceAlertDataCenterDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<CMPriceAlertDataCenterDelegate>& delegate) { delegate_ = delegate; }
  int32_t subExtend() const { return subExtend_; }
  void setSubExtend(int32_t v) { subExtend_ = v; }
  const fnd::Value& dataCache() const { return dataCache_; }
  const std::shared_ptr<YRKSocketDataRequest>& socketDataRequest() const { return socketDataRequest_; }

 private:
  void sendAlertRequest(const fnd::Value& request, const std::string& key, const std::string& replyClass);
  void tellDelegate();

  std::shared_ptr<YRKSocketDataRequest> socketDataRequest_;
  fnd::Value dataCache_ = fnd::Value::dictionary();
  int32_t subExtend_ = 0;
  std::weak_ptr<CMPriceAlertDataCenterDelegate> delegate_;
};

}  // namespace yrk
