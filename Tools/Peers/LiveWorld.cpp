/*
 * Keeps the standing rooms and the users' broadcasts in one ordered list and answers lookups with
 * copies, so callers never hold a reference into it. The constructor derives each standing room
 * from its index by plain arithmetic, which makes them the same in every run. Broadcasts are put
 * in front of them and removed again when they end. One mutex guards the rooms, the followed lists
 * and the broadcast counter; the room record and the gift table touch none of these and take no
 * lock.
 */
#include "LiveWorld.h"

#include <algorithm>
#include <cstdio>

namespace quillon::peers {

namespace live_world_detail {

// The constructor indexes these tables with literal sizes (9, 5, 9 and 3), so a change in length
// needs the matching modulus changed too.
constexpr const char* kSurnames[] = {"财经", "K线", "价值", "量化", "夜盘", "趋势", "宏观", "短线", "复盘"};
constexpr const char* kGiven[] = {"老李", "阿杰", "小王", "老周", "小林"};
constexpr const char* kTopics[] = {"午后盘面：券商能否接力", "短线情绪与量能复盘", "银行股的分红逻辑",
                                   "指数期权的波动率",       "美股开盘前瞻",       "新能源板块的估值",
                                   "可转债入门",             "北向资金的动向",     "半导体周期怎么看"};
constexpr const char* kTypes[] = {"财经", "才艺", "访谈"};

// The card's lines of an anchor: the number follows the room, the certification its kind.
void describeAnchor(LiveRoom& room) {
  // Reads the id, type name, owner name and topic, so all four must be set before the call. Room
  // 100001 gets the number "8100001".
  room.ytaiId = "8" + room.roomId;
  room.identity = room.ownerTypeName + "主播";
  room.introduce = room.ownerName + "，每个交易日在映台直播：" + room.topic;
}

}  // namespace live_world_detail

LiveWorld::LiveWorld() {
  namespace d = live_world_detail;
  for (size_t i = 0; i < kRoomCount; ++i) {
    LiveRoom room;
    // Used for both texts in turn; the longest, "anchor45", fits with its terminator, and roomId
    // has its copy before the second write.
    char id[16];
    std::snprintf(id, sizeof id, "%zu", 100001 + i);
    room.roomId = id;
    std::snprintf(id, sizeof id, "anchor%02zu", i + 1);
    room.ownerAccount = id;
    // The first part changes with every room, the second after every nine: index 0 gives 财经老李,
    // index 9 财经阿杰. The 9 x 5 pairs give all 45 anchors different names.
    room.ownerName = std::string(d::kSurnames[i % 9]) + d::kGiven[(i / 9) % 5];
    // 4 and 9 share no factor, so the topics go 0, 4, 8, 3, 7, 2, 6, 1, 5 before one repeats.
    room.topic = d::kTopics[(i * 4) % 9];
    // Scatters the counts between 120 and 9119: index 1 gives 8039, index 2 gives 6958.
    room.pv = int64_t(120 + (i * 7919) % 9000);
    // Indexes 1, 5, 9 and so on carry an amount from 1 to 5: index 1 gets 2, index 5 gets 1. The
    // "redpacket" category below depends on it.
    room.moneyUnit = i % 4 == 1 ? int64_t(1 + i % 5) : 0;
    if (i % 3 == 0) room.tags.push_back("热门");
    if (i % 5 == 0) room.tags.push_back("新人");
    if (i % 7 == 3) room.status = "回放";
    room.ownerTypeName = d::kTypes[i % 3];
    d::describeAnchor(room);
    room.categories.push_back("hot");
    if (i < 12) room.categories.push_back("new");
    if (i >= 12 && i < 24) room.categories.push_back("talent");
    if (room.moneyUnit > 0) room.categories.push_back("redpacket");
    rooms_.push_back(std::move(room));
  }
  // Rooms 100003, 100006 and 100010.
  defaultFollowed_ = {rooms_[2].roomId, rooms_[5].roomId, rooms_[9].roomId};
}

std::vector<LiveRoom> LiveWorld::rooms() const {
  std::lock_guard lock(mutex_);
  return rooms_;
}

std::vector<LiveRoom> LiveWorld::roomsOf(const std::string& category) const {
  std::lock_guard lock(mutex_);
  std::vector<LiveRoom> out;
  for (const auto& room : rooms_)
    if (std::find(room.categories.begin(), room.categories.end(), category) != room.categories.end())
      out.push_back(room);
  return out;
}

std::vector<LiveRoom> LiveWorld::followedBy(const std::string& user) const {
  std::lock_guard lock(mutex_);
  auto it = followed_.find(user);
  // A user whose list was set to empty follows nothing; the default is only for users without an
  // entry. The reference points into guarded members, so the lock must be held until the loop
  // ends.
  const std::vector<std::string>& ids = it == followed_.end() ? defaultFollowed_ : it->second;
  std::vector<LiveRoom> out;
  // The result follows the order of the ids, not of the rooms. An id without a room, such as an
  // ended broadcast, is skipped.
  for (const auto& id : ids)
    for (const auto& room : rooms_)
      if (room.roomId == id) out.push_back(room);
  return out;
}

void LiveWorld::setFollowed(const std::string& user, std::vector<std::string> roomIds) {
  std::lock_guard lock(mutex_);
  followed_[user] = std::move(roomIds);
}

void LiveWorld::setDefaultFollowed(std::vector<std::string> roomIds) {
  std::lock_guard lock(mutex_);
  defaultFollowed_ = std::move(roomIds);
}

LiveRoom LiveWorld::openBroadcast(const std::string& account, const std::string& name) {
  std::lock_guard lock(mutex_);
  // Matches broadcasts only, so a standing room with the same account name stays.
  std::erase_if(rooms_, [&](const LiveRoom& r) { return r.broadcast && r.ownerAccount == account; });
  LiveRoom room;
  // The counter never goes back, so the id of an ended broadcast is not given out again.
  room.roomId = std::to_string(nextBroadcast_++);
  room.ownerAccount = account;
  room.ownerName = name.empty() ? account : name;
  room.topic = room.ownerName + "的直播间";
  room.pv = 1;
  room.ownerTypeName = "财经";
  live_world_detail::describeAnchor(room);
  room.categories = {"hot", "new"};
  room.broadcast = true;
  // Being first here puts the room first in every list it belongs to, and moves the standing rooms
  // one index further.
  rooms_.insert(rooms_.begin(), room);
  return room;
}

bool LiveWorld::closeBroadcast(const std::string& roomId, const std::string& account) {
  std::lock_guard lock(mutex_);
  const size_t before = rooms_.size();
  // Id, account and broadcast flag must all match, so neither a standing room nor another anchor's
  // broadcast can be ended.
  std::erase_if(rooms_, [&](const LiveRoom& r) { return r.broadcast && r.roomId == roomId && r.ownerAccount == account; });
  return rooms_.size() != before;
}

std::optional<LiveRoom> LiveWorld::room(const std::string& roomId) const {
  std::lock_guard lock(mutex_);
  for (const auto& r : rooms_)
    if (r.roomId == roomId) return r;
  return std::nullopt;
}

fnd::Value LiveWorld::record(const LiveRoom& room, const std::string& coverBase) {
  fnd::Value tags = fnd::Value::array();
  for (const auto& tag : room.tags) tags.append(tag);
  // The path brings its own leading slash, so coverBase should end without one.
  const std::string cover = coverBase + "/ilvb/cover/" + room.roomId + ".png";
  return fnd::Value::dictionary({{"RoomId", room.roomId},
                                 {"OwnerAccount", room.ownerAccount},
                                 {"OwnerName", room.ownerName},
                                 {"RoomTopic", room.topic},
                                 {"PV", room.pv},
                                 {"MoneyUnit", room.moneyUnit},
                                 {"TagTxt", tags},
                                 {"TagStatusTxt", room.status},
                                 {"OwnerTypeName", room.ownerTypeName},
                                 {"ytImgUrl", cover},
                                 {"RoomImg", cover}});
}

const std::vector<LiveGift>& LiveWorld::gifts() {
  // Built once on first use and never freed, so the returned reference stays valid until the
  // program ends.
  static const auto* table = new std::vector<LiveGift>{
      {1, 1, "鲜花", 1, true},    {2, 1, "掌声", 2, true},     {3, 1, "棒棒糖", 5, false}, {4, 2, "比心", 20, false},
      {5, 1, "香吻", 10, true},   {6, 3, "烟花", 100, false},  {7, 4, "跑车", 500, false}, {8, 5, "游艇", 1000, false},
      {9, 6, "红包", 0, false},   {10, 1, "金话筒", 50, false},
  };
  return *table;
}

std::optional<LiveGift> LiveWorld::gift(int64_t id) {
  for (const LiveGift& g : gifts())
    if (g.id == id) return g;
  return std::nullopt;
}

}  // namespace quillon::peers
