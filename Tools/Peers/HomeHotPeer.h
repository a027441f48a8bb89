#pragma once
// HomeHotPeer: the hot live-room anchors of the home page on the loopback push service.
//
// A subscription "/ilvb/tiplist?type=home&sub=1&qid=<qid>&version=<v>" is answered at once with
// the current list (when there is one; versions count on from the peer's start time): the envelope {"Qid", "Err": 0, "Counter", "Data":
// {"RepDataTipList": {"Version", "ShowType", "Period", "OwnerList": [{"OwnerName",
// "OwnerAccountImg", "ClickUrl", "Color", "RoomTopic", "RoomOnlineNumber", "OwnerPeriod",
// "TypeName"}]}}}. show() replaces the list (a new version every time) and pushes it to the
// subscribed connections; remove() pushes an answer with Err 1 (the anchors are withdrawn).
// Other tip-list types are recorded by the server and not answered.
// Thread-safe.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "WebSocketServer.h"

namespace quillon::peers {

class HomeHotPeer {
 public:
  struct Anchor {
    std::string name, topic, link, color, members;
    int32_t periodMs = 3000;
  };
  static constexpr char kQid[] = "QidHomeHot";

  explicit HomeHotPeer(WebSocketServer& server);

  // Six anchors of a local run, the last a "更多" entry.
  static std::vector<Anchor> sampleAnchors();
  // The envelope text of a list.
  static std::string listText(int32_t showType, const std::string& version, const std::vector<Anchor>& anchors);

  void show(int32_t showType, std::vector<Anchor> anchors);
  void remove();
  std::string version() const;

 private:
  WebSocketServer& server_;
  mutable std::mutex mutex_;
  int32_t showType_ = -1;
  int64_t counter_ = 0;
  std::vector<Anchor> anchors_;
};

}  // namespace quillon::peers
