#pragma once
// LiveWorld: the one set of live rooms and anchors of a local run. The live web service lists its
// rooms (LivePeer); the room services of later pages serve the same rooms.
//
// 45 rooms, ids "100001".."100045", anchors "anchor01".."anchor45". Every room is in the category
// "hot"; the first 12 also in "new", rooms 13-24 in "talent"; rooms with a red envelope
// (MoneyUnit > 0, every fourth room) in "redpacket". Some rooms carry a status text, some one or
// two tags. Followed rooms are kept per user name.
//
// Broadcasts: a signed-in user opens a room of their own (openBroadcast: ids from "200001" on,
// the user's name as the anchor's account), listed first in "hot" and "new" while it runs;
// closeBroadcast by the same anchor ends it, and the room is gone from every list and service.
// Thread-safe.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Foundation/Value.h"

namespace quillon::peers {

struct LiveRoom {
  std::string roomId;
  std::string ownerAccount;
  std::string ownerName;
  std::string topic;
  int64_t pv = 0;
  int64_t moneyUnit = 0;
  std::vector<std::string> tags;
  std::string status;
  std::string ownerTypeName;
  // The anchor's card: the anchor's number on the service, the certification and the
  // introduction.
  std::string ytaiId;
  std::string identity;
  std::string introduce;
  std::vector<std::string> categories;
  // Opened by a user of the program (not one of the standing rooms).
  bool broadcast = false;
};

// One gift of the live rooms' catalogue (the live service lists it, the room server sells it).
struct LiveGift {
  int64_t id = 0;
  int64_t type = 1;  // 2 animated picture, 3 fireworks, 4 car, 5 boat, 6 red envelope, else plain
  std::string name;
  int64_t price = 0;  // coins
  bool combo = false;
};

class LiveWorld {
 public:
  // The catalogue: one gift of every kind, in display order.
  static const std::vector<LiveGift>& gifts();
  static std::optional<LiveGift> gift(int64_t id);

  static constexpr size_t kRoomCount = 45;

  LiveWorld();

  std::vector<LiveRoom> rooms() const;
  // The rooms of a category, in order (none for an unknown one).
  std::vector<LiveRoom> roomsOf(const std::string& category) const;
  std::vector<LiveRoom> followedBy(const std::string& user) const;
  void setFollowed(const std::string& user, std::vector<std::string> roomIds);
  // The rooms a user follows who set none.
  void setDefaultFollowed(std::vector<std::string> roomIds);

  // The new room of `account` (one at a time: a second open ends the first).
  LiveRoom openBroadcast(const std::string& account, const std::string& name);
  // Ends the broadcast `roomId` of `account`; false when there is no such room of that anchor.
  bool closeBroadcast(const std::string& roomId, const std::string& account);
  std::optional<LiveRoom> room(const std::string& roomId) const;

  // The room record of the live lists; `coverBase` is the address the cover paths hang on.
  static fnd::Value record(const LiveRoom& room, const std::string& coverBase);

 private:
  mutable std::mutex mutex_;
  std::vector<LiveRoom> rooms_;
  std::map<std::string, std::vector<std::string>> followed_;
  std::vector<std::string> defaultFollowed_;
  int64_t nextBroadcast_ = 200001;
};

}  // namespace quillon::peers
