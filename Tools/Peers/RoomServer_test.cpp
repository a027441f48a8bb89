// The room server's books: a paid order, a gift and a red envelope delivered twice at once (the
// client sending again from a new session while the first delivery is still being answered) are
// charged once, and the room hears of a gift's giver from the server's own records.
#include "RoomServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "AccountCrypto.h"
#include "AccountService.h"
#include "Foundation/Clock.h"
#include "Foundation/Json.h"
#include "HttpServer.h"
#include "ImService.h"
#include "LiveWorld.h"
#include "PeerCrypto.h"

namespace quillon::peers {
namespace RoomServer_test {

// A raw client of the `im` service: length-prefixed JSON frames.
class ImClient {
 public:
  bool connect(uint16_t port) { return client_.connect(port); }
  void send(const fnd::Value& frame) {
    const std::string text = fnd::json::write(frame);
    std::string bytes = {char(text.size() >> 24), char(text.size() >> 16), char(text.size() >> 8), char(text.size())};
    client_.send(bytes + text);
  }
  // The next frame, or nil after `timeout` seconds or at the end of the stream.
  fnd::Value next(double timeout = 10) {
    auto have = [this, timeout](size_t n) {
      while (buffer_.size() < n) {
        const fnd::Bytes some = client_.receiveSome(timeout);
        if (some.empty()) return false;
        buffer_.insert(buffer_.end(), some.begin(), some.end());
      }
      return true;
    };
    if (!have(4)) return fnd::Value();
    const size_t size = (size_t(buffer_[0]) << 24) | (size_t(buffer_[1]) << 16) | (size_t(buffer_[2]) << 8) | buffer_[3];
    if (!have(4 + size)) return fnd::Value();
    const fnd::Bytes body(buffer_.begin() + 4, buffer_.begin() + 4 + long(size));
    buffer_.erase(buffer_.begin(), buffer_.begin() + 4 + long(size));
    return fnd::json::parse(body);
  }
  // The room server's answer of `service` (other frames are passed over); nil when none comes.
  fnd::Value answerOf(const std::string& service) {
    for (fnd::Value f = next(); f; f = next()) {
      if (f.stringFor("op") != "msg") continue;
      for (const fnd::Value& e : f["elems"].items()) {
        const auto bytes = accountcrypto::fromBase64(e.stringFor("data"));
        const fnd::Value envelope = bytes ? fnd::json::parse(*bytes) : fnd::Value();
        if (envelope.stringFor("FrameType") == "rsp" && envelope["Frame"].stringFor("Service") == service)
          return envelope["Frame"];
      }
    }
    return fnd::Value();
  }
  // The data of the room server's next push of `type` to the room; nil when none comes.
  fnd::Value pushOf(const std::string& type) {
    for (fnd::Value f = next(); f; f = next()) {
      if (f.stringFor("op") != "msg") continue;
      for (const fnd::Value& e : f["elems"].items()) {
        const auto bytes = accountcrypto::fromBase64(e.stringFor("data"));
        const fnd::Value envelope = bytes ? fnd::json::parse(*bytes) : fnd::Value();
        if (envelope.stringFor("FrameType") == "sys" && envelope["Frame"].stringFor("Type") == type)
          return envelope["Frame"]["Data"];
      }
    }
    return fnd::Value();
  }
  // The next chat line said in the room (its JSON); nil when none comes.
  fnd::Value chatLine() {
    for (fnd::Value f = next(); f; f = next()) {
      if (f.stringFor("op") != "msg") continue;
      for (const fnd::Value& e : f["elems"].items())
        if (e.stringFor("kind") == "text") return fnd::json::parse(e.stringFor("text"));
    }
    return fnd::Value();
  }
  void login(const ImSigner& signer, const std::string& who, const std::string& room) {
    send(fnd::Value::dictionary(
        {{"op", "login"}, {"seq", 1}, {"identifier", who}, {"sig", signer.sign(who)}, {"appid", ImSigner::kAppId}}));
    send(fnd::Value::dictionary({{"op", "join"}, {"seq", 2}, {"group", room}}));
  }
  // Waits for the join's acknowledgement (true: joined).
  bool joined() {
    for (fnd::Value f = next(); f; f = next())
      if (f.stringFor("op") == "ack" && f.intFor("seq") == 2) return f.intFor("code") == 0;
    return false;
  }
  void request(const std::string& room, const std::string& service, const std::string& qid, const fnd::Value& params) {
    const fnd::Value req = fnd::Value::dictionary(
        {{"FrameType", "req"}, {"Frame", fnd::Value::dictionary({{"Service", service}, {"Qid", qid}, {"Params", params}})}});
    const fnd::Value elems = fnd::Value::array({fnd::Value::dictionary(
        {{"kind", "custom"}, {"data", crypto::base64(crypto::bytesOf(fnd::json::write(req)))}})});
    send(fnd::Value::dictionary(
        {{"op", "send"}, {"seq", 3}, {"conv", fnd::Value::dictionary({{"type", 2}, {"peer", room}})}, {"elems", elems}}));
  }

 private:
  LoopbackClient client_;
  fnd::Bytes buffer_;
};

class RoomServerBooksTest : public ::testing::Test {
 protected:
  static constexpr int kCrowd = 60;
  RoomServerBooksTest() : accounts(AccountService::Options{}) {
    ImService::Options options;
    options.signer = accounts.imSigner();
    options.groupExists = [this](const std::string& group) { return world.room(group).has_value(); };
    im = std::make_unique<ImService>(std::move(options));
    rooms = std::make_unique<RoomServer>(*im, world, &accounts);
    room = world.rooms().front().roomId;
  }
  void SetUp() override { ASSERT_TRUE(im->start()); }
  void TearDown() override {
    rooms.reset();
    im->stop();
  }

  // For each of `rounds` fresh accounts holding two charges' worth: `prepare` may ask the room
  // server first (on the first session); then the same request goes out on the first session
  // and, at once, on a second session of the same account (which puts the first offline). Once
  // every session has ended, each account must have paid once.
  void twice(const std::string& service, int rounds, int64_t charge,
             const std::function<fnd::Value(ImClient& first)>& params) {
    // A full room: what the room hears of takes a while to go out.
    std::vector<std::unique_ptr<ImClient>> crowd;
    for (int i = 0; i < kCrowd; ++i) {
      crowd.push_back(std::make_unique<ImClient>());
      ASSERT_TRUE(crowd.back()->connect(im->port()));
      crowd.back()->login(*accounts.imSigner(), "$crowd" + std::to_string(i), room);
      ASSERT_TRUE(crowd.back()->joined());
    }
    std::vector<std::string> names;
    for (int i = 0; i < rounds; ++i) {
      const std::string name = service + "_buyer" + std::to_string(i);
      AccountRecord record;
      record.name = name;
      record.coins = double(2 * charge);
      accounts.addAccount(record, "");
      names.push_back(name);
      ImClient first, second;
      ASSERT_TRUE(first.connect(im->port()) && second.connect(im->port()));
      first.login(*accounts.imSigner(), name, room);
      ASSERT_TRUE(first.joined());
      const fnd::Value p = params(first);
      ASSERT_TRUE(p.isDictionary()) << service << " round " << i;
      const std::string qid = std::to_string(10000 + i);
      first.request(room, service, qid, p);
      second.login(*accounts.imSigner(), name, room);
      second.request(room, service, qid, p);
      ASSERT_TRUE(second.answerOf(service)) << service << " round " << i;
    }
    im->stop();  // every delivery has been answered once its session's thread is joined
    int doubled = 0;
    for (const std::string& name : names) doubled += accounts.coins(name) != double(charge);
    EXPECT_EQ(doubled, 0) << "accounts charged other than once for one " << service << " of " << rounds;
  }

  LiveWorld world;
  AccountService accounts;
  std::unique_ptr<ImService> im;
  std::unique_ptr<RoomServer> rooms;
  std::string room;
};

constexpr int kRounds = 300;

TEST_F(RoomServerBooksTest, APayDeliveredTwiceAtOnceChargesTheOrderOnce) {
  rooms->setPrice(room, 100);
  twice("Pay", kRounds, 100, [this](ImClient& first) {
    first.request(room, "Login", "1", fnd::Value::dictionary());
    const fnd::Value login = first.answerOf("Login");
    return fnd::Value::dictionary({{"OrderNo", login["Data"]["Order"].stringFor("OrderNo")}});
  });
}

TEST_F(RoomServerBooksTest, ABuyDeliveredTwiceAtOnceChargesTheGiftOnce) {
  const LiveGift gift = LiveWorld::gifts().front();
  twice("Buy", kRounds, gift.price * 3, [gift](ImClient&) {
    return fnd::Value::dictionary({{"PresentId", std::to_string(gift.id)}, {"Count", 3}});
  });
}

// The room hears who gave a gift from the server's records, not from the buyer's own words.
TEST_F(RoomServerBooksTest, TheGiftsPushNamesTheBuyerFromTheServersRecords) {
  const LiveGift gift = LiveWorld::gifts().front();
  const std::string ownAvatar = "https://127.0.0.1:1/image/" + AccountService::avatarHash("giver_nick") + "/100";
  struct Case {
    std::string account, nickname, sentImage, name, image;
  } cases[] = {
      {"giver_nick", "小明", "https://elsewhere.test/forged.png", "小明", ""},
      {"giver_nick", "小明", ownAvatar, "小明", ownAvatar},
      {"giver_plain", "", "https://127.0.0.1:1/image/" + AccountService::avatarHash("giver_nick") + "/100",
       "giver_plain", ""},  // another account's avatar
  };
  ImClient watcher;
  ASSERT_TRUE(watcher.connect(im->port()));
  watcher.login(*accounts.imSigner(), "$watcher", room);
  ASSERT_TRUE(watcher.joined());
  int qid = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.account + " " + c.sentImage);
    if (!accounts.account(c.account)) {
      AccountRecord record;
      record.name = c.account;
      record.nickname = c.nickname;
      record.coins = 1000.0 * double(gift.price);
      accounts.addAccount(record, "");
    }
    ImClient buyer;
    ASSERT_TRUE(buyer.connect(im->port()));
    buyer.login(*accounts.imSigner(), c.account, room);
    ASSERT_TRUE(buyer.joined());
    buyer.request(room, "Buy", std::to_string(qid++),
                  fnd::Value::dictionary({{"PresentId", std::to_string(gift.id)},
                                          {"Count", 1},
                                          {"AccountName", "王者归来"},
                                          {"AccountImg", c.sentImage}}));
    ASSERT_EQ(buyer.answerOf("Buy").intFor("Err"), 0);
    const fnd::Value present = watcher.pushOf("SendPresent");
    ASSERT_TRUE(present);
    EXPECT_EQ(present.stringFor("Account"), c.account);
    EXPECT_EQ(present.stringFor("AccountName"), c.name);
    EXPECT_EQ(present.stringFor("AccountImg"), c.image);
  }
}

TEST_F(RoomServerBooksTest, AnEnvelopeDeliveredTwiceAtOnceChargesOnce) {
  twice("MoneyEvent", kRounds, 500, [](ImClient&) {
    return fnd::Value::dictionary({{"Diamond", 500}, {"Numbers", 5}});
  });
}

// A client that logs in to a paid room again and again, or buys with a fresh "Qid" each time,
// leaves the server holding no more orders and answered Buys than its bound: the newest order is
// still there to pay.
TEST_F(RoomServerBooksTest, AFloodOfLoginsAndBuysHoldsABoundedBook) {
  rooms->setPrice(room, 100);
  AccountRecord record;
  record.name = "flooder";
  accounts.addAccount(record, "");  // no coins: every Buy and Pay is refused, and still answered
  ImClient client;
  ASSERT_TRUE(client.connect(im->port()));
  client.login(*accounts.imSigner(), "flooder", room);
  ASSERT_TRUE(client.joined());
  const LiveGift gift = LiveWorld::gifts().front();
  const int flood = int(std::max(RoomServer::kHeldOrders, RoomServer::kHeldBuys)) + 200;
  std::string newestOrder;
  // In rounds, each answered before the next goes out, so that neither side's socket fills.
  for (int sent = 0; sent < flood; sent += 100) {
    for (int i = sent; i < sent + 100; ++i) {
      client.request(room, "Login", "L" + std::to_string(i), fnd::Value::dictionary());
      client.request(room, "Buy", "B" + std::to_string(i),
                     fnd::Value::dictionary({{"PresentId", std::to_string(gift.id)}, {"Count", 1}}));
    }
    for (int i = sent; i < sent + 100; ++i) {
      const fnd::Value login = client.answerOf("Login");
      ASSERT_TRUE(login) << "login " << i;
      newestOrder = login["Data"]["Order"].stringFor("OrderNo");
    }
  }
  const RoomServer::Held held = rooms->held();
  EXPECT_LE(held.orders, RoomServer::kHeldOrders);
  EXPECT_LE(held.buys, RoomServer::kHeldBuys);
  client.request(room, "Pay", "P", fnd::Value::dictionary({{"OrderNo", newestOrder}}));
  EXPECT_EQ(client.answerOf("Pay").intFor("Err"), RoomServer::kCodeTooFewCoins) << "the newest order is held";
}

// The chat script talks at its rate on the process's clock, so a test whose clock runs ahead of
// real time hears the room as fast: the clock moved by the gap brings the next line at once (a
// pace of real time would keep it a quarter of an hour away), every second one a barrage.
using RoomServerChatTest = RoomServerBooksTest;

TEST_F(RoomServerChatTest, TheScriptTalksAtItsRateOnTheProcesssClock) {
  fnd::ScopedVirtualClock clock;
  ImClient watcher;
  ASSERT_TRUE(watcher.connect(im->port()));
  watcher.login(*accounts.imSigner(), "$watcher", room);
  ASSERT_TRUE(watcher.joined());
  rooms->startChatScript(room, 0.001, 2);
  for (size_t n = 0; n < 3; ++n) {
    SCOPED_TRACE(n);
    clock->advance(1000);
    const fnd::Value line = watcher.chatLine();
    ASSERT_TRUE(line) << "no line came";
    EXPECT_EQ(line.stringFor("Msg"), RoomServer::scriptedLines()[n]);
    EXPECT_EQ(line.stringFor("Account"), RoomServer::scriptedSenders()[n % RoomServer::scriptedSenders().size()].account);
    EXPECT_EQ(line.intFor("Type"), n % 2 == 1 ? 1 : 0);
  }
  rooms->stopChatScript();
}

}  // namespace RoomServer_test
}  // namespace quillon::peers
