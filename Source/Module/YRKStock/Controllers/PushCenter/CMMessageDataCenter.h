#pragma once
// CMMessageDataCenter: the data layer of the older message page (YRKMessageCenterViewController):
// the public-information list (3001/312) and the fired price alerts of the device (3001/302),
// each as a sub-request with the common user fields (empty name and password, the user's mobile
// and id, the push token, terminal 26, the version), position 0 and count 30.
//
// Every reply goes into the reply cache: under "313" when the server answered with its error
// reply, else under the request's own number ("312" / "302"). The delegate then gets the whole
// cache, and afterwards the key just filled is removed again.
//
// Mended: the error reply's "313" is removed after the call like the others. Kept in the cache
// (as it once was) it made every later reply look like an error to the page, which then never
// updated again.
//
// The alert list's extend word is the centre's own, kept in the user defaults under
// "KeySubExtend" (0 when never written); the public list sends the application context's.
// Main thread: the request object calls back on the main queue.

#include <cstdint>
#include <memory>
#include <string>

#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace yrk {

class YRKSocketDataRequest;

class CMMessageDataCenterDelegate {
 public:
  virtual ~CMMessageDataCenterDelegate() = default;
  // Whether the delegate answers didReceiveData (asked before each call).
  virtual bool respondsToDidReceiveData() const { return true; }
  virtual void didReceiveData(const fnd::Value& cache) { (void)cache; }
};

class CMMessageDataCenter : public fnd::Object {
  FND_CLASS(CMMessageDataCenter)

 public:
  static constexpr const char* kSubExtendKey = "KeySubExtend";
  static constexpr int16_t kPageSize = 30;

  CMMessageDataCenter();
  ~CMMessageDataCenter() override;
  static std::shared_ptr<CMMessageDataCenter> create();

  void requestPublicMessageList();
  void requestAlertMessageList();

  int32_t subExtend() const;
  void setSubExtend(int32_t extend);

  std::shared_ptr<CMMessageDataCenterDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<CMMessageDataCenterDelegate>& d) { delegate_ = d; }
  const fnd::Value& dataCache() const { return dataCache_; }
  const std::shared_ptr<YRKSocketDataRequest>& socketRequest() const { return socketRequest_; }

 private:
  void send(const fnd::Value& request, const std::string& key);

  std::shared_ptr<YRKSocketDataRequest> socketRequest_;
  fnd::Value dataCache_ = fnd::Value::dictionary();
  std::weak_ptr<CMMessageDataCenterDelegate> delegate_;
};

}  // namespace yrk
