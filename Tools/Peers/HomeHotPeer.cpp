#include "HomeHotPeer.h"

#include <chrono>

namespace quillon::peers {

// Versions go on from the peer's start time, so a client that kept the version of an earlier
// run (or of another peer) still takes this peer's lists.
HomeHotPeer::HomeHotPeer(WebSocketServer& server)
    : server_(server),
      counter_(std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count()) {
  server_.setAnswerer("/ilvb/tiplist", [this](const WebSocketServer::Command& command) -> std::vector<std::string> {
    auto type = command.query.find("type");
    if (type == command.query.end() || type->second != "home") return {};
    std::lock_guard lock(mutex_);
    if (showType_ < 0) return {};
    return {listText(showType_, "v" + std::to_string(counter_), anchors_)};
  });
}

std::vector<HomeHotPeer::Anchor> HomeHotPeer::sampleAnchors() {
  return {{"财经老李", "午后盘面：券商能否接力", "http://127.0.0.1/live/room/1001", "#E94B35", "3281", 4000},
          {"K线阿杰", "短线情绪与量能复盘", "http://127.0.0.1/live/room/1002", "#2D8CF0", "1760", 3000},
          {"价值小王", "银行股的分红逻辑", "http://127.0.0.1/live/room/1003", "", "905", 5000},
          {"量化老周", "指数期权的波动率", "http://127.0.0.1/live/room/1004", "#19BE6B", "612", 3000},
          {"更多主播", "", "http://127.0.0.1/live/list", "", "", 3000},
          {"夜盘小林", "美股开盘前瞻", "http://127.0.0.1/live/room/1005", "", "288", 3000}};
}

std::string HomeHotPeer::listText(int32_t showType, const std::string& version, const std::vector<Anchor>& anchors) {
  fnd::Value owners = fnd::Value::array();
  for (const auto& a : anchors) {
    owners.append(fnd::Value::dictionary({{"OwnerName", a.name},
                                       {"OwnerAccountImg", ""},
                                       {"ClickUrl", a.link},
                                       {"Color", a.color},
                                       {"RoomTopic", a.topic},
                                       {"RoomOnlineNumber", a.members},
                                       {"OwnerPeriod", int64_t(a.periodMs)},
                                       {"TypeName", "财经"}}));
  }
  const fnd::Value list = fnd::Value::dictionary(
      {{"Version", version}, {"ShowType", int64_t(showType)}, {"Period", int64_t(3000)}, {"OwnerList", owners}});
  return WebSocketServer::envelope(kQid, 0, fnd::Value::dictionary({{"RepDataTipList", list}}));
}

void HomeHotPeer::show(int32_t showType, std::vector<Anchor> anchors) {
  std::string text;
  {
    std::lock_guard lock(mutex_);
    showType_ = showType;
    anchors_ = std::move(anchors);
    ++counter_;
    text = listText(showType_, "v" + std::to_string(counter_), anchors_);
  }
  server_.pushToAll(text);
}

void HomeHotPeer::remove() {
  {
    std::lock_guard lock(mutex_);
    showType_ = -1;
    anchors_.clear();
    ++counter_;
  }
  server_.pushToAll(WebSocketServer::envelope(kQid, 1, fnd::Value("主播已下线")));
}

std::string HomeHotPeer::version() const {
  std::lock_guard lock(mutex_);
  return "v" + std::to_string(counter_);
}

}  // namespace quillon::peers
