// The community handler against the loopback community: what each operation sends (service,
// type, header and data keys), how replies are routed by class and error number, and what the
// community does with the session token and the device values.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DLUserManagementTestSupport.h"
#include "Foundation/Json.h"
#include "SubInterfacePeerCommunity.h"
#include "SubInterfacePeerJson.h"
#include "TransactionDataHandler.h"
#include "YRKAppContext.h"
#include "YRKMarketSubInter3005Model.h"
#include "YRKSubInterTestSupport.h"
#include "YRKWebMarketJsonClasses.h"

namespace yrk {
namespace TransactionDataHandler_test {

using quillon::peers::CommunityPeer;
using quillon::peers::SubInterfacePeerJson;
using fnd::Value;

// The fixture's community maps this token to the account "ann", so a write is accepted only while
// logIn and the resolver below agree on the text.
constexpr char kToken[] = "tok-ann";

// What one call brought back.
struct Outcome {
  // The count is what run waits for; the two lists show which callback followed, and both stay
  // empty when a reply is dropped.
  int completions = 0;
  std::vector<Value> successes;
  std::vector<Value> failures;
};

// Each test gets its own loopback, community and handler. Tests drive the handler through run,
// then look either at the Outcome or at the request items that json recorded.
class TransactionHandlerTest : public ::testing::Test {
 public:
  using Call = std::function<void(TransactionDataHandler&, TransactionDataHandler::Completion, TransactionDataHandler::Callback,
                                  TransactionDataHandler::Callback)>;

 protected:
  void SetUp() override {
    registerWebMarketJsonClasses();
    // A loopback that fails to start ends SetUp here, and gtest then skips the test body, so no
    // test waits for replies that cannot come.
    ASSERT_TRUE(net.start());
    community.install(json);
  }
  void TearDown() override {
    // The fixture lets go of the handler before the loopback stops, so the handler does not
    // outlast the peer it talks to through this reference.
    handler.reset();
    net.stop();
  }
  // Calling it again switches the session: the same handler then sends the new account's token.
  // The nickname is the account name plus a suffix, so a test can tell the two apart.
  void logIn(const std::string& name = "ann", const std::string& token = kToken) {
    user.logIn(name, Value::dictionary({{kUikNickname, name + "昵称"}}));
    user.user->saveServerToken(token);
  }
  // Runs one call and waits until its completion (and what follows it on the main queue) ran.
  Outcome run(const Call& call) {
    // The callbacks share ownership of the outcome, so one that fires after run has timed out and
    // returned still writes to live memory and not to a dead stack frame.
    auto out = std::make_shared<Outcome>();
    call(*handler, [out](const Value&) { ++out->completions; }, [out](const Value& v) { out->successes.push_back(v); },
         [out](const Value& v) { out->failures.push_back(v); });
    // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
    // function that returns an Outcome; a timeout is reported and the test goes on with what
    // arrived.
    EXPECT_TRUE(test::waitUntil([&] { return out->completions > 0; }, 10));
    // Success or failure follows the completion on the main queue (or nothing does).
    test::waitUntil([&] { return !out->successes.empty() || !out->failures.empty(); }, 0.3);
    // The caller gets a copy, so a callback that arrives after the second wait is not seen. The
    // result of that wait is ignored on purpose, since a reply that reaches neither callback is a
    // valid outcome.
    return *out;
  }
  // The last request item the community received.
  Value lastItem() {
    // The recorded items pile up over a test, so the last one belongs to the newest call only if
    // calls are made one at a time. With nothing recorded an empty Value comes back, and the
    // caller's expectations fail instead of back() being called on an empty list.
    const auto items = json.requestItems(3005);
    return items.empty() ? Value() : items.back();
  }

  test::ScopedUserManagement user;
  // The loopback must be declared before json, which is built from net.peer; members are
  // constructed in the order of declaration.
  test::SubInterfaceLoopback net;
  SubInterfacePeerJson json{net.peer};
  // Resolves a session token to its account. Any other text, including the "0" an anonymous reader
  // sends, gives no account, and the community then refuses a write.
  CommunityPeer community{[](const std::string& token) -> std::optional<std::string> {
    if (token == kToken) return std::string("ann");
    if (token == "tok-bob") return std::string("bob");
    return std::nullopt;
  }};
  std::shared_ptr<TransactionDataHandler> handler = std::make_shared<TransactionDataHandler>();
};

// One row of the table: the call to make and what the recorded item must hold. The client flag
// says whether the header must carry "client", and with it the version; the keys are a set, so
// their order in the request does not matter.
struct RequestCase {
  const char* name;
  TransactionHandlerTest::Call call;
  const char* service;
  const char* type;
  bool client;
  std::set<std::string> keys;  // the data keys besides "type"
};

// Walks a table of operations over one session. Take "posts": the call passes the code "SH600000"
// and the number 2, and the item must then name service "111" without a client entry, with type
// "0" and exactly stocks, page, mac and token in its data, the page as a text.
TEST_F(TransactionHandlerTest, EveryOperationSendsItsServiceTypeAndKeysAsTexts) {
  // The session has to exist before the table runs: without it the user would be empty and the
  // token "0", as the anonymous test shows, and the value checks in the loop would fail.
  logIn();
  using H = TransactionDataHandler;
  using Co = H::Completion;
  using Cb = H::Callback;
  // Several operations share service and type. "topic 112" and "reply 112" both send 112/2 with
  // the same key set, because a topic carries an opid too. The table compares key names; only the
  // token, user and mac have their values checked, so a new operation needs its own check if
  // another value matters.
  const std::vector<RequestCase> cases = {
      {"login", [](H& h, Co c, Cb s, Cb f) { h.requestBeautiLoginCompeletion(c, s, f); }, "114", "0", true, {"token"}},
      {"posts", [](H& h, Co c, Cb s, Cb f) { h.requestTransactionListWithCode("SH600000", 2, c, s, f); }, "111", "0",
       false, {"stocks", "page", "mac", "token"}},
      {"post", [](H& h, Co c, Cb s, Cb f) { h.requestTransactionDetailListWithID("p1", 1, c, s, f); }, "111", "1", false,
       {"opid", "page", "mac", "token"}},
      {"praise 111", [](H& h, Co c, Cb s, Cb f) { h.requestPraiseWithID("p1", c, s, f); }, "111", "4", false,
       {"opid", "mac", "user", "token"}},
      {"comment 111", [](H& h, Co c, Cb s, Cb f) { h.submitTransactionCommentContentWithID("p1", "r1", "好", c, s, f); },
       "111", "3", false, {"opid", "mac", "user", "nick", "rpid", "content", "token"}},
      {"topic 111", [](H& h, Co c, Cb s, Cb f) { h.submitTransactionTopicWithCode("SH600000", "好", c, s, f); }, "111",
       "2", false, {"mac", "user", "nick", "stock", "content", "token"}},
      {"floors", [](H& h, Co c, Cb s, Cb f) { h.requestTransactionFloorListWithCode("SH600000", "1", c, s, f); }, "112",
       "0", false, {"stocks", "page", "mac", "token"}},
      {"expand 112", [](H& h, Co c, Cb s, Cb f) { h.requestTransactionExpandFloorListWithOptionID("f1", c, s, f); },
       "112", "1", false, {"opid", "mac", "token"}},
      {"topic 112", [](H& h, Co c, Cb s, Cb f) { h.submitTransactionCommentTopicWithCode("SH600000", "好", c, s, f); },
       "112", "2", true, {"stock", "content", "opid", "mac", "user", "nick", "token"}},
      {"reply 112",
       [](H& h, Co c, Cb s, Cb f) { h.submitTransactionCommentContentWithOptionID("f1", "SH600000", "好", c, s, f); },
       "112", "2", true, {"opid", "stock", "content", "mac", "user", "nick", "token"}},
      {"praise 112", [](H& h, Co c, Cb s, Cb f) { h.submitTransactionPraiseWithOptionID("f1", c, s, f); }, "112", "3",
       false, {"opid", "mac", "user", "token"}},
      {"expand 114", [](H& h, Co c, Cb s, Cb f) { h.requestBeautiExpandFloorListWithOptionID("f1", c, s, f); }, "114",
       "5", false, {"opid", "mac", "token"}},
      {"mine", [](H& h, Co c, Cb s, Cb f) { h.requestBeautiMineComListWithType("3", "1", c, s, f); }, "114", "7", false,
       {"subtype", "page", "mac", "token"}},
      {"news floors", [](H& h, Co c, Cb s, Cb f) { h.requestBeautiDetailComListWithOpti("n1", "1", c, s, f); }, "114",
       "4", false, {"page", "opid", "mac", "token"}},
      {"praise 114", [](H& h, Co c, Cb s, Cb f) { h.requestBeautiPraiseWithID("f1", c, s, f); }, "114", "3", false,
       {"opid", "mac", "user", "token"}},
      {"comment 114",
       [](H& h, Co c, Cb s, Cb f) { h.requestBeautiCommentWithCode("SH600000", "t", "好", "n1", c, s, f); }, "114", "2",
       true, {"opid", "stock", "title", "content", "mac", "user", "token", "nick"}},
      {"bullish counts", [](H& h, Co c, Cb s, Cb f) { h.requestBeautiBullishDataWithCode("SH600000", c, s, f); }, "114",
       "12", false, {"stock"}},
      {"vote",
       [](H& h, Co c, Cb s, Cb f) { h.submitBeautiBullishPraiseWithCode("SH600000", "1", "1023", c, s, f); }, "114",
       "13", true, {"stock", "position", "price", "mac", "user", "token", "nick"}},
      {"mixed", [](H& h, Co c, Cb s, Cb f) { h.request78TransactionMixListWithCode("SH600000", "1", c, s, f); }, "113",
       "0", false, {"stocks", "page", "mac", "token"}},
      {"expand 113", [](H& h, Co c, Cb s, Cb f) { h.request78TransactionExpandFloorListWithOptionID("f1", c, s, f); },
       "113", "1", false, {"opid", "mac", "token"}},
      {"topic 113", [](H& h, Co c, Cb s, Cb f) { h.submit78TransactionCommentTopicWithCode("SH600000", "好", c, s, f); },
       "113", "2", true, {"stock", "content", "opid", "mac", "user", "nick", "token"}},
      {"reply 113",
       [](H& h, Co c, Cb s, Cb f) { h.submit78TransactionCommentContentWithOptionID("f1", "SH600000", "好", c, s, f); },
       "113", "2", true, {"opid", "stock", "content", "mac", "user", "nick", "token"}},
      {"news comment",
       [](H& h, Co c, Cb s, Cb f) { h.submitNewsCommentContentWithCode("", "n1", "好", c, s, f); }, "114", "2", true,
       {"stock", "opid", "content", "mac", "user", "nick", "token"}},
      {"praise 113", [](H& h, Co c, Cb s, Cb f) { h.submit78TransactionPraiseWithOptionID("f1", c, s, f); }, "113", "3",
       false, {"opid", "mac", "user", "token"}},
      {"recommendation", [](H& h, Co c, Cb s, Cb f) { h.requestHotRecommendDetailWithOpid("r1", "1", c, s, f); }, "113",
       "4", false, {"opid", "page", "mac", "token"}},
      {"hot comment", [](H& h, Co c, Cb s, Cb f) { h.submit78HotCommentWithOpid("r1", "SH600000", "好", c, s, f); },
       "113", "5", true, {"opid", "stock", "nick", "content", "mac", "user", "token"}},
      {"hot reply", [](H& h, Co c, Cb s, Cb f) { h.submit78HotReplyCommentWithOpid("r1", "c1", "好", c, s, f); }, "113",
       "5", false, {"opid", "rpid", "content", "mac", "user", "token"}},
      {"recommendations", [](H& h, Co c, Cb s, Cb f) { h.submit78HotRecmdListWithCode("SH600000", "2", c, s, f); },
       "113", "6", false, {"stock", "page", "mac", "token"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The outcome is not looked at here; the call is made through run because it returns after the
    // completion, when the item has been recorded and no other call is under way.
    run(c.call);
    const Value item = lastItem();
    const Value header = item["header"];
    EXPECT_EQ(header.stringFor("service"), c.service);
    // Presence is compared both ways, so a "client" entry that turns up where none is expected
    // fails as well as a missing one.
    EXPECT_EQ(header.hasKey(Value("client")), c.client);
    if (c.client) {
      EXPECT_EQ(header.stringFor("clientVersion"), YRKAppContext::sharedInstance().currentVersionNum());
    }
    const Value data = item["data"];
    // The type travels in the data, not in the header, which is why it is read from there.
    EXPECT_EQ(data.stringFor("type"), c.type);
    std::set<std::string> keys;
    for (const Value& key : data.keys()) {
      // The type has been compared above and is left out of the set, but the text check below
      // still covers it.
      if (key.str() != "type") keys.insert(key.str());
      EXPECT_TRUE(data[key.str()].isString()) << key.str() << " is not a text";
    }
    // Equality of the sets catches a key too many as well as one too few.
    EXPECT_EQ(keys, c.keys);
    // The values are compared only where the key was sent, since "bullish counts" carries none of
    // the three and "login" only the token. A key that is wrongly absent has already failed the
    // set comparison.
    if (data.hasKey(Value("token"))) { EXPECT_EQ(data.stringFor("token"), kToken); }
    if (data.hasKey(Value("user"))) { EXPECT_EQ(data.stringFor("user"), "ann"); }
    if (data.hasKey(Value("mac"))) { EXPECT_EQ(data.stringFor("mac"), TransactionDataHandler::macString()); }
  }
  // The comment forms name the stock once, with the code.
  for (const std::string& text : json.requestTexts(3005)) {
    // The raw request text is searched because a parsed dictionary holds a key once and would hide
    // a repeated one. The closing quote belongs to the pattern, so "stocks" does not match.
    const size_t first = text.find("\"stock\"");
    if (first != std::string::npos) { EXPECT_EQ(text.find("\"stock\"", first + 1), std::string::npos) << text; }
  }
}

// No logIn happens here, so the request shows what the handler fills in without a session, and the
// refusal shows what the community makes of it.
TEST_F(TransactionHandlerTest, AnAnonymousReaderSendsEmptyNamesAndTheZeroToken) {
  const auto out = run([](TransactionDataHandler& h, auto c, auto s, auto f) {
    h.submitNewsCommentContentWithCode("", "n1", "好文", c, s, f);
  });
  const Value data = lastItem()["data"];
  EXPECT_EQ(data.stringFor("user"), "");
  EXPECT_EQ(data.stringFor("nick"), "");
  EXPECT_EQ(data.stringFor("token"), "0");
  EXPECT_EQ(data.stringFor("stock"), "");
  // The mac expectation below holds only while there is no push token, so the test stops here if
  // one is set.
  ASSERT_TRUE(YRKAppContext::sharedInstance().deviceToken().empty());
  EXPECT_EQ(data.stringFor("mac"), YRKAppContext::sharedInstance().channelNo())
      << "the device identifier stands in for the push token";
  // The community refuses a write without a session: the reply itself goes to failure.
  ASSERT_EQ(out.failures.size(), 1u);
  // The failure callback receives the typed reply itself, so a caller can read the error number
  // from it.
  auto reply = out.failures[0].objectAs<YRKInterface114SubType2>();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->errorNum(), 2);
  EXPECT_TRUE(out.successes.empty());
  // The count proves that the request left the client and was turned down by the community, not
  // held back by the handler.
  EXPECT_EQ(community.refusedWrites(), 1u);
}

// Replies answered by hand: the routing by class, error number and transport.
TEST_F(TransactionHandlerTest, RepliesAreRoutedByTheirClassAndErrorNumber) {
  using H = TransactionDataHandler;
  // The service, type and error describe the reply that is sent back, not the request; the last
  // two numbers are how often success and failure must run.
  struct Case {
    const char* name;
    uint32_t service, type;
    const char* error;
    TransactionHandlerTest::Call call;
    size_t successes, failures;
  };
  // The same error "1" ends in three ways. A guarded or error-routed operation hands it to
  // failure, the success-only and plain ones still call success, and a guarded one that gets a
  // reply of another class calls neither. A change to one operation's routing should move only its
  // own row.
  const Case cases[] = {
      {"guarded, refused", 113, 2, "1",
       [](H& h, auto c, auto s, auto f) { h.submit78TransactionCommentTopicWithCode("SH1", "x", c, s, f); }, 0, 1},
      {"guarded, accepted", 113, 2, "0",
       [](H& h, auto c, auto s, auto f) { h.submit78TransactionCommentTopicWithCode("SH1", "x", c, s, f); }, 1, 0},
      {"guarded, another class", 112, 2, "1",
       [](H& h, auto c, auto s, auto f) { h.submit78TransactionCommentTopicWithCode("SH1", "x", c, s, f); }, 0, 0},
      {"error-routed, refused", 112, 1, "1",
       [](H& h, auto c, auto s, auto f) { h.requestTransactionExpandFloorListWithOptionID("f", c, s, f); }, 0, 1},
      {"success only, refused", 113, 0, "1",
       [](H& h, auto c, auto s, auto f) { h.request78TransactionMixListWithCode("SH1", "1", c, s, f); }, 1, 0},
      {"plain, refused", 111, 4, "1", [](H& h, auto c, auto s, auto f) { h.requestPraiseWithID("p", c, s, f); }, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The answer goes to the service the request names (its header carries no type).
    const uint32_t target = std::string(c.name).rfind("guarded, another", 0) == 0 ? 113 : c.service;
    // The row is captured by value, because the item handler stays installed after this pass of
    // the loop has ended.
    json.setItemHandler(3005, target, 0, [c](const Value&, const Value&) {
      return SubInterfacePeerJson::plainItem(
          SubInterfacePeerJson::header(c.service, c.type, Value::dictionary({{"error", c.error}})), Value::array());
    });
    const auto out = run(c.call);
    // The completion runs once in every row, even in the one where neither success nor failure
    // follows.
    EXPECT_EQ(out.completions, 1);
    EXPECT_EQ(out.successes.size(), c.successes);
    EXPECT_EQ(out.failures.size(), c.failures);
    if (!out.failures.empty()) { EXPECT_TRUE(out.failures[0].isObject()) << "a refusal hands over the reply"; }
  }

  // A list operation hands over the records of the first reply.
  json.setItemHandler(3005, 111, 0, [](const Value&, const Value&) {
    return SubInterfacePeerJson::plainItem(SubInterfacePeerJson::header(111, 0), Value::array({Value::dictionary({{"id", "p9"}})}));
  });
  const auto posts =
      run([](H& h, auto c, auto s, auto f) { h.requestTransactionListWithCode("SH1", 1, c, s, f); });
  // Success gets the list itself and not the reply around it: the array holds one record, and its
  // "id" of "p9" comes back as newsID().
  ASSERT_EQ(posts.successes.size(), 1u);
  ASSERT_EQ(posts.successes[0].count(), 1u);
  EXPECT_EQ(posts.successes[0].at(0).objectAs<YRKTransactionListItem>()->newsID(), "p9");

  // A cleared handler calls nothing of a reply that comes later.
  net.market.setStopAnswering(true);
  // This call bypasses run, which would wait for a completion that must not come and report a
  // failure.
  auto out = std::make_shared<Outcome>();
  handler->request78TransactionMixListWithCode("SH1", "1", [out](const Value&) { ++out->completions; },
                                               [out](const Value& v) { out->successes.push_back(v); },
                                               [out](const Value& v) { out->failures.push_back(v); });
  ASSERT_TRUE(json.waitForItems(3005, json.requestItems(3005).size(), 5));
  // Clearing has to come before the peer answers again; in the other order the callbacks could run
  // first and the counts below would not be zero.
  handler->clearAllRequest();
  net.market.setStopAnswering(false);
  test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 0.5);
  EXPECT_EQ(out->completions, 0);
  EXPECT_TRUE(out->successes.empty() && out->failures.empty());
}

// The community with sessions: a write under the user's token, the author's device value only
// for the author.
TEST_F(TransactionHandlerTest, OwnFloorsAreFoundWithoutOthersSeeingTheDeviceValue) {
  logIn();
  const auto posted = run([](TransactionDataHandler& h, auto c, auto s, auto f) {
    h.submit78TransactionCommentTopicWithCode("SH600000", "量能放大", c, s, f);
  });
  ASSERT_EQ(posted.successes.size(), 1u);
  // The community files the floors of a stock under "stock:" followed by its code; the id found
  // here is used for the praise further down.
  const auto floors = community.children("stock:SH600000", 1);
  ASSERT_EQ(floors.size(), 1u);
  EXPECT_EQ(community.item(floors[0])->author, "ann");

  // Returns the device value of the last floor in the list. It keeps two cases apart: "" means a
  // floor came without a device value, "(none)" means no floor came.
  const auto readFloors = [&] {
    const auto out = run([](TransactionDataHandler& h, auto c, auto s, auto f) {
      h.request78TransactionMixListWithCode("SH600000", "1", c, s, f);
    });
    EXPECT_EQ(out.successes.size(), 1u);
    auto reply = out.successes.empty() ? nullptr : out.successes[0].objectAs<YRKInterface113SubType0>();
    EXPECT_TRUE(reply);
    std::string mac = "(none)";
    if (reply)
      for (const auto& object : reply->transactionList())
        if (auto floor = std::dynamic_pointer_cast<YRKTransactionFloorListItem>(object)) mac = floor->macString();
    return mac;
  };
  EXPECT_EQ(readFloors(), TransactionDataHandler::macString()) << "the author finds the floor as its own";
  logIn("bob", "tok-bob");
  EXPECT_EQ(readFloors(), "") << "another reader gets no device value";
  // A second praise of the same floor by the same user is refused with a message.
  const auto praise = [&] {
    // The id is copied into the call, so the lambda does not depend on the list of floors.
    return run([id = floors[0]](TransactionDataHandler& h, auto c, auto s, auto f) {
      h.submit78TransactionPraiseWithOptionID(id, c, s, f);
    });
  };
  // Bob is logged in by now, so both praises are his: the first succeeds, and the second goes to
  // failure with a reply that carries the message.
  EXPECT_EQ(praise().successes.size(), 1u);
  const auto again = praise();
  ASSERT_EQ(again.failures.size(), 1u);
  EXPECT_EQ(again.failures[0].objectAs<YRKInterface113SubType3>()->msgString(), "已赞过");
}

// The name a floor shows is the one the community knows for the session's account; the "nick"
// a client sends cannot dress a post up as another member's.
TEST_F(TransactionHandlerTest, AFloorShowsTheSessionAccountsNameNotTheNickItWasSentWith) {
  // Each round uses its own stock code, because the community keeps earlier floors and the loop
  // returns the name of the last one it sees.
  const auto postAndReadName = [&](const std::string& stock) {
    run([stock](TransactionDataHandler& h, auto c, auto s, auto f) {
      h.submit78TransactionCommentTopicWithCode(stock, "今天放量", c, s, f);
    });
    const auto out = run([stock](TransactionDataHandler& h, auto c, auto s, auto f) {
      h.request78TransactionMixListWithCode(stock, "1", c, s, f);
    });
    auto reply = out.successes.empty() ? nullptr : out.successes[0].objectAs<YRKInterface113SubType0>();
    std::string name = "(none)";
    // The name a floor shows is read from userIP(), despite what that method is called.
    if (reply)
      for (const auto& object : reply->transactionList())
        if (auto floor = std::dynamic_pointer_cast<YRKTransactionFloorListItem>(object)) name = floor->userIP();
    return name;
  };
  // Ann's session, with the nickname of another member in the client's user record.
  user.logIn("ann", Value::dictionary({{kUikNickname, "bob昵称"}}));
  user.user->saveServerToken(kToken);
  EXPECT_EQ(postAndReadName("SH600001"), "ann") << "without a nickname on record the account name shows";
  // Accounts other than ann get no nickname here, which leaves them with the account name as in
  // the first round.
  community.setNicknameOf([](const std::string& account) -> std::optional<std::string> {
    if (account == "ann") return std::string("安妮");
    return std::nullopt;
  });
  EXPECT_EQ(postAndReadName("SH600002"), "安妮");
}

}  // namespace TransactionDataHandler_test
}  // namespace yrk
