// The anchor's room calls: the two replies read from their bodies, and both calls over the
// loopback live service, with the tokens in the headers of an https request only.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Json.h"
#include "Foundation/RunLoop.h"
#include "LivePeer.h"
#include "LoopbackTls.h"
#include "TlsTrust.h"
#include "YRKAnchorRoomRequests.h"

namespace yrk {
namespace AnchorRoomRequests_test {

using quillon::peers::LivePeer;

// The first entry's RoomId counts, as a number or as a string of digits. created() needs both an
// errorCode of 0 and a positive id, yet the id is kept as read: Err 3 with room 1024 still gives
// roomId 1024, and -5 stays -5.
TEST(AnchorRoomReplies, CreationReplies) {
  struct Case {
    const char* body;
    int64_t errorCode, roomId;
    bool created;
  } cases[] = {
      {R"({"Err":0,"Data":{"RepDataRoomInfo":[{"RoomId":1024}]}})", 0, 1024, true},
      {R"({"Err":0,"Data":{"RepDataRoomInfo":[{"RoomId":7},{"RoomId":8}]}})", 0, 7, true},
      {R"({"Err":0,"Data":{"RepDataRoomInfo":[{"RoomId":"200001"}]}})", 0, 200001, true},
      {R"({"Err":0,"Data":{"RepDataRoomInfo":[]}})", 0, 0, false},
      {R"({"Err":0,"Data":{"RepDataRoomInfo":[{"RoomId":0}]}})", 0, 0, false},
      {R"({"Err":0,"Data":{"RepDataRoomInfo":[{"RoomId":-5}]}})", 0, -5, false},
      {R"({"Err":3,"Data":{"RepDataRoomInfo":[{"RoomId":1024}]}})", 3, 1024, false},
      {R"({"Err":0})", 0, 0, false},
      {R"({"Err":0,"Data":"busy"})", 0, 0, false},
      {R"([1,2])", 0, 0, false},
      {"", 0, 0, false},
  };
  for (const auto& c : cases) {
    // A body of the wrong shape or with no content reads as zeros and not as an error, so an
    // errorCode of 0 alone does not prove that a room exists.
    const auto r = YRKAnchorRoomRequests::CreateReply::fromJson(fnd::json::parse(c.body));
    EXPECT_EQ(r.errorCode, c.errorCode) << c.body;
    EXPECT_EQ(r.roomId, c.roomId) << c.body;
    EXPECT_EQ(r.created(), c.created) << c.body;
  }
  EXPECT_EQ(YRKAnchorRoomRequests::StopReply::fromJson(fnd::json::parse(R"({"Err":5})")).errorCode, 5);
  // A missing Err reads as 0, so an empty stop reply looks the same as a successful one.
  EXPECT_EQ(YRKAnchorRoomRequests::StopReply::fromJson(fnd::Value()).errorCode, 0);
}

class AnchorRoomRequestsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto certificates = quillon::peers::LoopbackCertificates::make();
    peer.useTls(quillon::peers::LoopbackTlsContext::create(certificates));
    ASSERT_TRUE(TlsTrust::trustAuthorities(certificates.authorityPem));
    peer.setTokenCheck([](const std::string& token) -> std::optional<std::string> {
      if (token == "tok-demo") return std::string("quill_demo");
      return std::nullopt;
    });
    ASSERT_TRUE(peer.start());
    policy.liveServer = peer.base();
    policy.tokenHosts = {"127.0.0.1"};
    // Both tokens are functions reading the fixture's members when called, so a test can change
    // browser between two requests and the next one follows.
    tokens.browserToken = [this] { return browser; };
    tokens.wsToken = [this] { return ws; };
  }
  void TearDown() override {
    // Trust is set through a static function and would outlive the fixture, so it is replaced
    // before the next test.
    TlsTrust::trustAuthorities("");
    peer.stop();
  }
  // Returns the room first and the error second. {-1, -1} stands for no answer at all, which keeps
  // it apart from the {0, 0} of an unreadable reply.
  std::pair<int64_t, int64_t> create() {
    std::optional<std::pair<int64_t, int64_t>> got;
    YRKAnchorRoomRequests::createRoom(policy, tokens, [&](int64_t room, int64_t err) { got = {room, err}; });
    EXPECT_TRUE(fnd::RunLoop::main().runUntil([&] { return got.has_value(); }, 10));
    return got.value_or(std::pair<int64_t, int64_t>{-1, -1});
  }
  // Gives the error code, or -1 when the callback never ran.
  int64_t stop(const std::string& room) {
    std::optional<int64_t> got;
    YRKAnchorRoomRequests::stopRoom(room, policy, tokens, [&](int64_t err) { got = err; });
    EXPECT_TRUE(fnd::RunLoop::main().runUntil([&] { return got.has_value(); }, 10));
    return got.value_or(-1);
  }
  // Looks in the peer's own world and sends no request, so calls to it do not disturb the count of
  // recorded requests.
  bool listed(const std::string& room) {
    for (const auto& r : peer.world().roomsOf("hot"))
      if (r.roomId == room) return true;
    return false;
  }

  fnd::ScopedVirtualClock clock;
  LivePeer peer;
  YRKLiveFetch::Policy policy;
  YRKAnchorRoomRequests::Tokens tokens;
  std::optional<std::string> browser = std::string("tok-demo");
  std::string ws = "ws-day-token";
};

TEST_F(AnchorRoomRequestsTest, ARoomIsListedWhileItRunsAndTheTokensStayInTheHeaders) {
  const auto [room, err] = create();
  EXPECT_EQ(err, 0);
  ASSERT_GE(room, 1);
  EXPECT_TRUE(listed(std::to_string(room)));
  // The owner comes from the peer's token check, so this also shows that the token arrived,
  // although no query holds it.
  EXPECT_EQ(peer.world().room(std::to_string(room))->ownerAccount, "quill_demo");
  EXPECT_EQ(stop(std::to_string(room)), 0);
  EXPECT_FALSE(listed(std::to_string(room)));
  EXPECT_EQ(stop(std::to_string(room)), LivePeer::kErrNoRoom) << "a room stops once";

  const auto requests = peer.requests();
  // One creation and two stops, the refused second stop included.
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].path, LivePeer::kCreatePath);
  EXPECT_EQ(requests[0].query, "type=1");
  EXPECT_EQ(requests[1].query, "roomid=" + std::to_string(room));
  for (const auto& r : requests) {
    EXPECT_EQ(r.token, "tok-demo");
    EXPECT_EQ(r.wsToken, "ws-day-token");
    EXPECT_EQ(r.query.find("token"), std::string::npos) << r.query;
  }
}

TEST_F(AnchorRoomRequestsTest, FailuresReadAsNoRoom) {
  // Another anchor's room cannot be stopped; a room id is escaped into its query.
  EXPECT_EQ(stop("100001"), LivePeer::kErrNoRoom);
  EXPECT_EQ(stop("1&roomid=100002"), LivePeer::kErrNoRoom);
  // With "&" sent as %26 and "=" as %3D, the whole text stays one room id; unescaped, it would add
  // a second roomid parameter naming 100002.
  EXPECT_EQ(peer.requests().back().query, "roomid=1%26roomid%3D100002");
  // A refusal on demand, a user nobody knows, a broken body, a cut connection.
  peer.setBroadcastFailure(LivePeer::kCreatePath, 7);
  EXPECT_EQ(create(), (std::pair<int64_t, int64_t>{0, 7}));
  // Setting 0 takes the forced refusal away, so the next failure comes from the missing token
  // alone.
  peer.setBroadcastFailure(LivePeer::kCreatePath, 0);
  browser = std::nullopt;
  EXPECT_EQ(create(), (std::pair<int64_t, int64_t>{0, LivePeer::kErrNoUser}));
  browser = "tok-demo";
  peer.setFault(LivePeer::kCreatePath, LivePeer::Fault::BrokenJson);
  // A broken body and a cut connection both give room 0 with error 0, so the caller has to judge
  // by the room id and not by the error.
  EXPECT_EQ(create(), (std::pair<int64_t, int64_t>{0, 0}));
  peer.setFault(LivePeer::kCreatePath, LivePeer::Fault::CutConnection);
  EXPECT_EQ(create(), (std::pair<int64_t, int64_t>{0, 0}));
}

// Both conditions must hold: an https address and a host in tokenHosts. An empty list admits no
// host.
TEST_F(AnchorRoomRequestsTest, TokensGoOnlyToHttpsAddressesOfTokenHosts) {
  struct Case {
    const char* server;
    std::vector<std::string> tokenHosts;
    bool withTokens;
  } cases[] = {
      {"https://live.yrk.example", {"live.yrk.example"}, true},
      {"http://live.yrk.example", {"live.yrk.example"}, false},
      {"https://live.yrk.example", {}, false},
      {"https://live.yrk.example", {"other.yrk.example"}, false},
  };
  for (const auto& c : cases) {
    YRKLiveFetch::Policy p;
    p.liveServer = c.server;
    p.tokenHosts = c.tokenHosts;
    // prepare only builds the request, so these host names are never contacted.
    auto prepared = YRKAnchorRoomRequests::prepare(YRKAnchorRoomRequests::kCreatePath, p, tokens);
    ASSERT_TRUE(prepared) << c.server;
    // The address is the same with and without tokens; only the token and the headers differ.
    EXPECT_EQ(prepared->url, std::string(c.server) + "/ilvb/createex?type=1");
    EXPECT_EQ(prepared->token.has_value(), c.withTokens) << c.server;
    // The token and the one extra header come together or not at all.
    EXPECT_EQ(prepared->headers.size(), c.withTokens ? 1u : 0u) << c.server;
  }
}

}  // namespace AnchorRoomRequests_test
}  // namespace yrk
