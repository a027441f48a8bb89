#pragma once
// Data providers: let a view that is no page (a table cell) send one lottery request and get its
// reply. A provider has its own object tag (a UUID) and hears the replies addressed to it on the
// net-layer notification centre; the shared centre keeps it alive from the request until its
// reply has been processed (the provider then removes itself) or its key is removed.
//
//   auto provider = std::make_shared<MyProvider>();   // headerDic, bodyDic, processWithObject
//   provider->init();
//   provider->setDelegate(cell);
//   provider->addToDataProviderCenterWithKey("cell-7");
//   provider->requestNetData();
//
// Replies come on the data layer's delivery thread; delegates hop to the main queue for views.

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "Foundation/NotificationCenter.h"
#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace yrk {

class YRKLTDataProviderDefault;

class YRKLTDataProviderDelegate {
 public:
  virtual ~YRKLTDataProviderDelegate() = default;
  virtual void dataProviderCompleteWithObject(YRKLTDataProviderDefault& provider, const fnd::Value& object) {}
};

class YRKLTDataProviderCenter {
 public:
  static YRKLTDataProviderCenter& sharedDataProviderCenter();
  YRKLTDataProviderCenter() = default;

  // Stores (and keeps) the provider under the key, replacing any there; none: nothing.
  void addDataProvider(const std::shared_ptr<YRKLTDataProviderDefault>& provider, const std::string& key);
  void removeDataProviderWithKey(const std::string& key);
  // Every key under which that provider is stored.
  void removeDataProvider(const YRKLTDataProviderDefault* provider);
  std::shared_ptr<YRKLTDataProviderDefault> providerForKey(const std::string& key) const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::shared_ptr<YRKLTDataProviderDefault>> providers_;
};

class YRKLTDataProviderDefault : public fnd::Object {
  FND_CLASS(YRKLTDataProviderDefault)

 public:
  YRKLTDataProviderDefault() = default;
  ~YRKLTDataProviderDefault() override;
  // A new object tag, and the observation of replies under it.
  void init();

  std::string componentID() const { return {}; }
  std::string functionID() const { return "YRKLTDataProvider"; }
  std::string dataSource() const { return "YRKMarket"; }
  std::shared_ptr<YRKLTDataProviderDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<YRKLTDataProviderDelegate>& d) { delegate_ = d; }

  virtual fnd::Value headerDic() { return fnd::Value::dictionary(); }
  virtual fnd::Value bodyDic() { return fnd::Value::dictionary(); }
  // The reply's user information (a subclass parses it and tells its delegate).
  virtual void processWithObject(const fnd::Value& userInfo) {}

  void addToDataProviderCenterWithKey(const std::string& key);
  static void removeDataProviderWithKey(const std::string& key);
  // The lottery request of headerDic and bodyDic (request tag 0), addressed back to this provider.
  void requestNetData();
  void vcMsgCenterProcess(const fnd::Notification& notification);

 private:
  std::weak_ptr<YRKLTDataProviderDelegate> delegate_;
};

}  // namespace yrk
