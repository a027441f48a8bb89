#pragma once
// WTBrokerServerFetch: asks a broker's dispatch servers for its trade servers, the way the trade
// pages do (the trade page base forwards its server selection here; the phone verification uses
// one of its own).
//
// start(broker, dispatch addresses, properties): the addresses are kept under the user-defaults
// key "CurrentAddressList" (a keyed archive); their URLs ("http://<host>:<port>") are split into
// those on the device's network operator and the others, and the first attempt goes out. Each
// attempt takes a URL at random (the pseudo-random generator seeded with the time in whole
// seconds), those on the device's operator first, and removes it: every dispatch server is tried
// once per fetch. An attempt that gets no answer within 15 s gives way to the next; a failed
// attempt (HTTP failure or an answer too short) to the next at once; an answer without trade
// servers too (onEmptyAnswer is told, so a page can restart its progress display). The first
// answer with servers saves them as the broker's trade servers and calls onServers with a broker
// record (name, properties, the servers as wtAddressList). start answers the seconds the whole
// fetch may take: 15 per dispatch server, at least 15. When the servers are all tried,
// onExhausted is told once.
//
// The dispatch client is the fetch's own (YRKManageServerModule, interface 1000 by HTTP POST,
// 15 s time-out, with the application's terminal id, version and channel).
// Main thread; the retries run on the main run loop of the installed clock.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Object.h"
#include "Foundation/Value.h"
#include "YRKManageServerModule.h"
#include "YRKSecurityListItem.h"

namespace yrk {

class WTBrokerServerFetch : public fnd::Object, public YRKManageServerModuleDelegate {
  FND_CLASS(WTBrokerServerFetch)

 public:
  static constexpr double kAttemptSeconds = 15;
  static constexpr char kCurrentAddressListKey[] = "CurrentAddressList";

  struct Callbacks {
    std::function<void(const std::shared_ptr<YRKSecurityListItem>& broker)> onServers;
    std::function<void()> onEmptyAnswer;
    std::function<void()> onExhausted;
  };

  static std::shared_ptr<WTBrokerServerFetch> create(Callbacks callbacks = {});
  WTBrokerServerFetch();
  ~WTBrokerServerFetch() override;

  int64_t start(const std::string& brokerName, const YRKSecurityListItem::AddressList& servers,
                const YRKSecurityListItem::PropertyList& properties);
  void requestServerFromNextAttemper();
  void getRandServer(std::vector<std::string>& urls);
  void requestSecurityServerDataWithUrl(const std::string& url);
  void requestAgain();
  // Stops: no retry pending, the request in flight cancelled (a later answer is ignored).
  void cancel();
  void cancelRetry();
  void setCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }

  void manageServerModuleGetTradeServerInfo(YRKManageServerModule& module, const fnd::Value& list) override;
  void manageServerModuleRequestServerDataAgain(YRKManageServerModule& module, double delay) override;

  const std::shared_ptr<YRKManageServerModule>& client() const { return client_; }
  const std::string& currentName() const { return currentName_; }
  const std::vector<std::string>& sameOpratorServerArray() const { return same_; }
  const std::vector<std::string>& otherOpratorServerArray() const { return other_; }
  const fnd::Value& serverDic() const { return serverDic_; }
  const YRKSecurityListItem::AddressList& serversArray() const { return servers_; }
  const YRKSecurityListItem::PropertyList& extendPropertyData() const { return properties_; }

  // The network operator the market dispatch server saw for the device (0 when unknown).
  static int8_t deviceOperator();

 private:
  Callbacks callbacks_;
  std::shared_ptr<YRKManageServerModule> client_;
  std::string currentName_;
  std::vector<std::string> same_;
  std::vector<std::string> other_;
  fnd::Value serverDic_ = fnd::Value::dictionary();
  YRKSecurityListItem::AddressList servers_;
  YRKSecurityListItem::PropertyList properties_;
  bool exhaustedTold_ = false;
};

}  // namespace yrk
