// The live web service: room pages chained by their next-page addresses, the followed rooms
// behind the header token, and the faults tests ask for.
#include "LivePeer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>
#include <string>

#include "Foundation/Json.h"
#include "Graphics/Context.h"
#include "Graphics/HtmlDocument.h"
#include "HttpServer.h"
#include "PeerHttpAnswers.h"

namespace quillon::peers {
namespace LivePeer_test {

// Hands the token to getBody under the name LivePeer::kTokenHeader, so a test that wants a token
// in the query must write it into the target itself. An empty body skips the parser and gives a
// default value.
fnd::Value getJson(uint16_t port, const std::string& target, const std::string& token = "") {
  const std::string body = http_answers::getBody(port, target, LivePeer::kTokenHeader, token);
  return body.empty() ? fnd::Value() : fnd::json::parse(body);
}

// The path and query of a whole address of the peer ("" for anything else).
std::string targetOf(const std::string& url, const std::string& base) {
  // The slash belongs to the tested prefix, so a base ending in port 80 does not match an address
  // on port 8080. The cut is at base.size(), which keeps that slash as the start of the target.
  return url.rfind(base + "/", 0) == 0 ? url.substr(base.size()) : std::string();
}

TEST(LivePeer, PagesChainThroughTheirNextPageAddresses) {
  LivePeer peer;
  ASSERT_TRUE(peer.start());
  const fnd::Value config = peer.configDocument();
  // Every list address is whole, on the peer's own host and port.
  for (const fnd::Value& entry : config["data"]["topConfig"].items()) {
    const std::string listUrl = entry["url"].str();
    if (entry["type"].intValue() == 6) continue;  // another tab, no list
    // For a foreign address targetOf gives "", where the prefix is not found either, so a wrong
    // host and a wrong path both fail this one check.
    EXPECT_EQ(targetOf(listUrl, peer.base()).rfind(LivePeer::kListPrefix, 0), 0u) << listUrl;
  }
  std::string url = config["data"]["topConfig"][0]["url"].str();
  EXPECT_EQ(url, peer.base() + "/ilvb/list/hot?page=1");
  std::vector<size_t> sizes;
  std::set<std::string> ids;
  // The limit of ten ends the test if the addresses ever run in a circle; the 45 rooms need three
  // rounds.
  while (!url.empty() && sizes.size() < 10) {
    const std::string target = targetOf(url, peer.base());
    ASSERT_FALSE(target.empty()) << "not a whole address of the peer: " << url;
    const fnd::Value page = getJson(peer.port(), target);
    const fnd::Value rooms = page["Data"]["OutPut"]["RoomList"];
    sizes.push_back(rooms.count());
    for (const fnd::Value& room : rooms.items()) ids.insert(room["RoomId"].str());
    url = page["Data"]["OutPut"]["NextPageUrl"].str();
  }
  // Pages hold 20 rooms, so 45 split into 20, 20 and 5. The sizes alone would miss a room listed
  // twice in place of another; the set of ids below catches that.
  EXPECT_EQ(sizes, (std::vector<size_t>{20, 20, 5}));
  EXPECT_EQ(ids.size(), LiveWorld::kRoomCount);
  // An unknown category answers with a text in Data, while "night" is a known one that LiveWorld
  // puts no room into, so it has a list of length 0.
  EXPECT_EQ(getJson(peer.port(), "/ilvb/list/nosuch")["Data"].str(), "没有这个分类");
  EXPECT_EQ(getJson(peer.port(), "/ilvb/list/night")["Data"]["OutPut"]["RoomList"].count(), 0u);
}

// The envelope's page over a room (a clear web view filling the 375 x 667 window, light text as
// over the dark video): a card of its own colours below the room's top area, every line inside it.
TEST(LivePeer, TheEnvelopeIsACardOfItsOwnBelowTheRoomsTopArea) {
  LivePeer peer;
  ASSERT_TRUE(peer.start());
  const std::string served = http_answers::getBody(peer.port(), std::string(LivePeer::kEnvelopePath) + "?id=7", "", "");
  EXPECT_EQ(served, LivePeer::envelopePage());
  gfx::HtmlDocument::Style overRoom;
  // The pixel scan below depends on the clear background: whatever the page leaves undrawn keeps
  // alpha 0 and is skipped.
  overRoom.background = gfx::Color::clear();
  overRoom.text = gfx::Color::white();
  gfx::HtmlDocument doc(served, "", overRoom);
  EXPECT_LE(doc.layout(375, 667), 667) << "the whole card shows";
  EXPECT_EQ(doc.title(), "光币红包");
  gfx::Context ctx({375, 667});
  doc.draw(ctx, {0, 0, 375, 667});
  const gfx::Image shot = ctx.makeImage();
  // The boxes of what is drawn at all and of the card's own red.
  const gfx::Color red = gfx::Color::fromRGB(0xd9, 0x41, 0x2f);
  // Each box is left, top, right, bottom, starting inside out so that the first pixel sets all
  // four. If nothing were drawn, the top and equality checks would still pass, but the width would
  // come to -1 - 375 + 1 = -375 and fail.
  int drawn[4] = {375, 667, -1, -1}, card[4] = {375, 667, -1, -1};
  size_t light = 0;
  for (int y = 0; y < 667; ++y)
    for (int x = 0; x < 375; ++x) {
      const gfx::Color c = shot.colorAt(x, y);
      if (c.a == 0) continue;
      // Every visible pixel widens the drawn box, but only the exact red widens the card's.
      int* boxes[] = {drawn, c == red ? card : nullptr};
      for (int* b : boxes)
        if (b) b[0] = std::min(b[0], x), b[1] = std::min(b[1], y), b[2] = std::max(b[2], x), b[3] = std::max(b[3], y);
      // Channels run from 0 to 1. The card's red is 0xd9 / 255, about 0.85, so it stays under the
      // 0.9 limit and only lighter pixels count.
      light += c.r > 0.9 && c.g > 0.8;
    }
  EXPECT_GE(drawn[1], LivePeer::kEnvelopeTop) << "the room's top area (the anchor's chip) stays clear";
  // Text inside the card cannot move the outer edges; a line running past the red widens the drawn
  // box alone and makes the two differ.
  EXPECT_EQ(std::vector<int>(drawn, drawn + 4), std::vector<int>(card, card + 4)) << "a line runs out of the card";
  // Both edges are inclusive, hence the + 1: columns 10 to 12 are 3 pixels wide.
  EXPECT_NEAR(card[2] - card[0] + 1, LivePeer::kEnvelopeWidth, 1);
  EXPECT_NEAR(card[0], (375 - LivePeer::kEnvelopeWidth) / 2, 1);
  EXPECT_GT(light, 200u) << "the title and greeting in light colours on the red";
}

TEST(LivePeer, FollowedRoomsTakeTheTokenFromTheHeaderOnly) {
  LivePeer peer;
  peer.setTokenCheck([](const std::string& token) -> std::optional<std::string> {
    if (token == "good") return std::string("demo");
    return std::nullopt;
  });
  // Replaces the three default rooms for this user. The answer must keep this order, which is why
  // index 1 is checked for 100010.
  peer.world().setFollowed("demo", {"100003", "100010"});
  ASSERT_TRUE(peer.start());
  const fnd::Value mine = getJson(peer.port(), "/ytgzlist", "good");
  ASSERT_EQ(mine["Data"]["OutPut"]["RoomList"].count(), 2u);
  EXPECT_EQ(mine["Data"]["OutPut"]["RoomList"][1]["RoomId"].str(), "100010");
  // A good token in the query counts as none and gets the same log-in text as a bad one in the
  // header.
  EXPECT_EQ(getJson(peer.port(), "/ytgzlist?token=good")["Data"].str(), "请先登录");
  EXPECT_EQ(getJson(peer.port(), "/ytgzlist", "bad")["Data"].str(), "请先登录");
  // The request log keeps the token as received, even when the check refused it.
  EXPECT_EQ(peer.requests().back().token, "bad");
}

TEST(LivePeer, FaultsByPath) {
  LivePeer peer;
  ASSERT_TRUE(peer.start());
  const std::string path = LivePeer::kConfigPath;
  // A path has one fault at a time: each call replaces the one before, and Fault::None brings the
  // normal answer back.
  peer.setFault(path, LivePeer::Fault::TextData);
  EXPECT_TRUE(getJson(peer.port(), path)["Data"].isString());
  peer.setFault(path, LivePeer::Fault::BrokenJson);
  EXPECT_TRUE(getJson(peer.port(), path).isNil());
  peer.setFault(path, LivePeer::Fault::None);
  // No value leaves the isComplete field out of the header altogether, which differs from sending
  // it as false.
  peer.setConfigComplete(std::nullopt);
  const fnd::Value config = getJson(peer.port(), path);
  EXPECT_TRUE(config["header"]["isComplete"].isAbsent());
  EXPECT_EQ(config["data"]["topConfig"].count(), 6u);
  // Requests answered with a fault count too: two faulty ones and a normal one.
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
  // A copy of the second standing room, 100002 of anchor02; the expectations below compare with
  // it.
  const LiveRoom room = peer.world().rooms()[1];
  const auto target = [](const std::string& info) { return "/report?info=" + info + "&qid=0"; };
  // The percent-encoded form of {"defendant":"anchor02","roomID":"100002"}.
  const std::string info = "%7B%22defendant%22%3A%22" + room.ownerAccount + "%22%2C%22roomID%22%3A%22" + room.roomId + "%22%7D";
  struct Case {
    std::string info, token;
    int64_t err;
  };
  // Only the first case is complete. The fourth has a number as defendant and no room, the fifth
  // is no JSON at all; the last is well formed but names an anchor who does not own the room, so
  // it gets kErrNoRoom and not kErrBadReport.
  const Case cases[] = {
      {info, "good", 0},
      {info, "", LivePeer::kErrNoUser},
      {info, "bad", LivePeer::kErrNoUser},
      {"%7B%22defendant%22%3A1%7D", "good", LivePeer::kErrBadReport},
      {"not-json", "good", LivePeer::kErrBadReport},
      {"%7B%22defendant%22%3A%22someone%22%2C%22roomID%22%3A%22" + room.roomId + "%22%7D", "good", LivePeer::kErrNoRoom},
  };
  for (const Case& c : cases) EXPECT_EQ(getJson(peer.port(), target(c.info), c.token)["Err"].intValue(), c.err) << c.info;
  // The five refused reports must leave no trace, so just the first case is stored.
  ASSERT_EQ(peer.reports().size(), 1u);
  EXPECT_EQ(peer.reports()[0].reporter, "demo");
  EXPECT_EQ(peer.reports()[0].defendant, room.ownerAccount);
  EXPECT_EQ(peer.reports()[0].roomId, room.roomId);
  // The set answer stands in for the usual one: this request has no token and would otherwise get
  // kErrNoUser, as in the second case.
  peer.setReportAnswer("{}");
  EXPECT_TRUE(getJson(peer.port(), target(info))["Err"].isAbsent());

  const std::string pm = std::string(LivePeer::kPrivateMessagePath) + "?toun=" + room.ownerAccount;
  // This page reads its token from the query, unlike the followed rooms, which take it from the
  // header only.
  EXPECT_NE(http_answers::getBody(peer.port(), pm + "&token=good").find("发私信给" + room.ownerName), std::string::npos);
  EXPECT_NE(http_answers::getBody(peer.port(), pm + "&token=NoToken").find("请先登录"), std::string::npos);
  EXPECT_NE(http_answers::getBody(peer.port(), std::string(LivePeer::kOwnerIndexPath) + "?uname=" + room.ownerAccount)
                .find(room.ownerName), std::string::npos);
}

}  // namespace LivePeer_test
}  // namespace quillon::peers
