#pragma once
// Test support: the lottery server's live answers parsed by the client's reply classes, without
// a connection (its handler asked in process), on a clock the test sets. Included by tests only.

#include <memory>

#include "LotteryServer.h"
#include "MarketServer.h"
#include "SubInterfacePeer.h"
#include "SubInterfacePeerJson.h"
#include "YRKLTReplyClasses.h"
#include "YRKLTSubInterfaceBase.h"

namespace yrk::test {

class LiveServerReplies {
 public:
  explicit LiveServerReplies(int64_t now) : now_(now) {
    registerLotteryReplyClasses();
    lottery_.install(json_);
  }
  void setNow(int64_t t) { now_ = t; }
  int64_t now() const { return now_; }
  // The reply object the client makes of the server's answer to (service, data).
  std::shared_ptr<YRKLTSubInterfaceBase> reply(uint32_t service, fnd::Value data) {
    auto handler = json_.itemHandler(3004, service, 0);
    if (!handler) return nullptr;
    const fnd::Value item =
        handler(fnd::Value::dictionary({{"service", std::to_string(service)}, {"channelNum", "t1"}}), data);
    const uint32_t type = static_cast<uint32_t>(item["header"]["type"].intValue());
    auto object = fnd::ClassRegistry::shared().createAs<YRKLTSubInterfaceBase>(YRKLTReplyClasses::className(service, type));
    if (!object) return nullptr;
    object->parseFromResponseDic(item);
    return object;
  }
  // As a list of reply objects (what the controllers take).
  fnd::Value objects(uint32_t service, fnd::Value data) {
    fnd::Value list = fnd::Value::array();
    if (auto r = reply(service, std::move(data))) list.append(fnd::Value(std::static_pointer_cast<fnd::Object>(r)));
    return list;
  }
  quillon::peers::LotteryServer& lottery() { return lottery_; }

 private:
  int64_t now_;
  quillon::peers::MarketServer market_;
  quillon::peers::SubInterfacePeer peer_{market_};
  quillon::peers::SubInterfacePeerJson json_{peer_};
  quillon::peers::LotteryServer lottery_{quillon::peers::LotteryServer::Options{[this] { return now_; }}};
};

}  // namespace yrk::test
