// The live web service: room pages chained by their next-page addresses, the followed rooms
// behind the header token, and the faults tests ask for.
#include "LivePeer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Foundation/Json.h"
#include "HttpServer.h"
#include "PeerHttpAnswers.h"

namespace quillon::peers {
namespace LivePeer_test {

fnd::Value getJson(uint16_t port, const std::string& target, const std::string& token = "") {
  const std::string body = http_answers::getBody(port, target, LivePeer::kTokenHeader, token);
  return body.empty() ? fnd::Value() : fnd::json::parse(body);
}

// The path and query of an address of the peer.
std::string targetOf(const std::string& url, const std::string& base) {
  return url.rfind(base, 0) == 0 ? url.substr(base.size()) : url;
}

TEST(LivePeer, PagesChainThroughTheirNextPageAddresses) {
  LivePeer peer;
  ASSERT_TRUE(peer.start());
  const fnd::Value config = peer.configDocument();
  std::string url = config["data"]["topConfig"][0]["url"].str();
  std::vector<size_t> sizes;
  std::set<std::string> ids;
  while (!url.empty() && sizes.size() < 10) {
    const fnd::Value page = getJson(peer.port(), targetOf(url, peer.base()));
    const fnd::Value rooms = page["Data"]["OutPut"]["RoomList"];
    sizes.push_back(rooms.count());
    for (const fnd::Value& room : rooms.items()) ids.insert(room["RoomId"].str());
    url = page["Data"]["OutPut"]["NextPageUrl"].str();
  }
  EXPECT_EQ(sizes, (std::vector<size_t>{20, 20, 5}));
  EXPECT_EQ(ids.size(), LiveWorld::kRoomCount);
  EXPECT_EQ(getJson(peer.port(), "/ilvb/list/nosuch")["Data"].str(), "没有这个分类");
  EXPECT_EQ(getJson(peer.port(), "/ilvb/list/night")["Data"]["OutPut"]["RoomList"].count(), 0u);
}

TEST(LivePeer, FollowedRoomsTakeTheTokenFromTheHeaderOnly) {
  LivePeer peer;
  peer.setTokenCheck([](const std::string& token) -> std::optional<std::string> {
    if (token == "good") return std::string("demo");
    return std::nullopt;
  });
  peer.world().setFollowed("demo", {"100003", "100010"});
  ASSERT_TRUE(peer.start());
  const fnd::Value mine = getJson(peer.port(), "/ytgzlist", "good");
  ASSERT_EQ(mine["Data"]["OutPut"]["RoomList"].count(), 2u);
  EXPECT_EQ(mine["Data"]["OutPut"]["RoomList"][1]["RoomId"].str(), "100010");
  EXPECT_EQ(getJson(peer.port(), "/ytgzlist?token=good")["Data"].str(), "请先登录");
  EXPECT_EQ(getJson(peer.port(), "/ytgzlist", "bad")["Data"].str(), "请先登录");
  EXPECT_EQ(peer.requests().back().token, "bad");
}

TEST(LivePeer, FaultsByPath) {
  LivePeer peer;
  ASSERT_TRUE(peer.start());
  const std::string path = LivePeer::kConfigPath;
  peer.setFault(path, LivePeer::Fault::TextData);
  EXPECT_TRUE(getJson(peer.port(), path)["Data"].isString());
  peer.setFault(path, LivePeer::Fault::BrokenJson);
  EXPECT_TRUE(getJson(peer.port(), path).isNil());
  peer.setFault(path, LivePeer::Fault::None);
  peer.setConfigComplete(std::nullopt);
  const fnd::Value config = getJson(peer.port(), path);
  EXPECT_TRUE(config["header"]["isComplete"].isAbsent());
  EXPECT_EQ(config["data"]["topConfig"].count(), 6u);
  EXPECT_EQ(peer.requestCount(path), 3u);
}

// A report names its reporter by the header token and a room with its own anchor; the
// private-message page greets a signed-in user with the anchor's name.
TEST(LivePeer, ReportsNeedAUserAndTheRoomsOwnAnchor) {
  LivePeer peer;
  peer.setTokenCheck([](const std::string& token) -> std::optional<std::string> {
    if (token == "good") return std::string("demo");
    return std::nullopt;
  });
  ASSERT_TRUE(peer.start());
  const LiveRoom room = peer.world().rooms()[1];
  const auto target = [](const std::string& info) { return "/report?info=" + info + "&qid=0"; };
  const std::string info = "%7B%22defendant%22%3A%22" + room.ownerAccount + "%22%2C%22roomID%22%3A%22" + room.roomId + "%22%7D";
  struct Case {
    std::string info, token;
    int64_t err;
  };
  const Case cases[] = {
      {info, "good", 0},
      {info, "", LivePeer::kErrNoUser},
      {info, "bad", LivePeer::kErrNoUser},
      {"%7B%22defendant%22%3A1%7D", "good", LivePeer::kErrBadReport},
      {"not-json", "good", LivePeer::kErrBadReport},
      {"%7B%22defendant%22%3A%22someone%22%2C%22roomID%22%3A%22" + room.roomId + "%22%7D", "good", LivePeer::kErrNoRoom},
  };
  for (const Case& c : cases) EXPECT_EQ(getJson(peer.port(), target(c.info), c.token)["Err"].intValue(), c.err) << c.info;
  ASSERT_EQ(peer.reports().size(), 1u);
  EXPECT_EQ(peer.reports()[0].reporter, "demo");
  EXPECT_EQ(peer.reports()[0].defendant, room.ownerAccount);
  EXPECT_EQ(peer.reports()[0].roomId, room.roomId);
  peer.setReportAnswer("{}");
  EXPECT_TRUE(getJson(peer.port(), target(info))["Err"].isAbsent());

  const std::string pm = std::string(LivePeer::kPrivateMessagePath) + "?toun=" + room.ownerAccount;
  EXPECT_NE(http_answers::getBody(peer.port(), pm + "&token=good").find("发私信给" + room.ownerName), std::string::npos);
  EXPECT_NE(http_answers::getBody(peer.port(), pm + "&token=NoToken").find("请先登录"), std::string::npos);
  EXPECT_NE(http_answers::getBody(peer.port(), std::string(LivePeer::kOwnerIndexPath) + "?uname=" + room.ownerAccount)
                .find(room.ownerName), std::string::npos);
}

}  // namespace LivePeer_test
}  // namespace quillon::peers
