// The room tools: the dispatch tables by conversation kind, sender and condition, and a room
// through the IM kit, the `im` service and the room server: login, free and paid rooms, a Pay
// never sent twice, kicked, forbidden, end of live, forced offline, members' chat lines and
// frames nobody asked for.
#include <gtest/gtest.h>

#include "Foundation/Json.h"
#include "LiveIMTestSupport.h"
#include "MultiIMTools.h"
#include "PeerCrypto.h"

namespace yrk {
namespace MultiIMTools_test {

using quillon::peers::ImService;
using quillon::peers::RoomServer;

// It serves both as the room id given to the tools and as the IM group of the messages, which is
// how the tools tell their own room from another; "100002" plays the other room below.
constexpr char kRoom[] = "100001";

// Every callback of `tools` records its name (and a line's sender) into `events`.
void recordAll(MultiIMTools& tools, std::vector<std::string>& events) {
  // This is a reference into the tools, so a test can replace single callbacks afterwards and keep
  // the rest recording. The callbacks hold `events` by reference, so the vector has to be alive
  // whenever a frame is dispatched.
  MultiIMToolsCallbacks& c = tools.callbacks();
  // The returned lambda takes const auto&, so one factory fits the IMFrameCB types of different
  // messages. It captures the name as a bare pointer, which holds because the names passed in are
  // string literals.
  auto frame = [&events](const char* name) {
    return [&events, name](const auto&) { events.push_back(name); };
  };
  // The text goes into the event as well, so "systemVirudEnd:直播已结束" checks the callback and its
  // wording in one comparison.
  auto text = [&events](const char* name) {
    return [&events, name](const std::string& t) { events.push_back(std::string(name) + ":" + t); };
  };
  // Chat lines record fromid() instead of their text, so a test can tell the sender stamped by the
  // service from the account named in the JSON.
  c.virudTextCB = [&events](const std::shared_ptr<IMTextMessage>& l) { events.push_back("virudText:" + l->fromid()); };
  c.c2cTextCB = [&events](const std::shared_ptr<IMTextMessage>& l) { events.push_back("c2cText:" + l->fromid()); };
  c.sendTextFailCB = text("sendTextFail");
  c.systemVirudEndCB = text("systemVirudEnd");
  c.forceOfflineCB = text("forceOffline");
// The event is the field's name without CB: QUILLON_RECORD(query) becomes c.queryCB =
// frame("query");. The semicolon is part of the macro, so the uses below follow one another
// without one.
#define QUILLON_RECORD(name) c.name##CB = frame(#name);
  // A callback added to MultiIMToolsCallbacks needs an entry here too. Without it its dispatch
  // leaves no event, and a case that expects nothing would pass although the callback was reached.
  QUILLON_RECORD(roomInfoPush) QUILLON_RECORD(sendMsg) QUILLON_RECORD(accountStatusShutUp)
  QUILLON_RECORD(accountStatusKickOff) QUILLON_RECORD(accountStatusForbidden) QUILLON_RECORD(sendPresent)
  QUILLON_RECORD(showAdvertPush) QUILLON_RECORD(userInfoPush) QUILLON_RECORD(ownerPublishPush)
  QUILLON_RECORD(ownerShowPresent) QUILLON_RECORD(briberyPush) QUILLON_RECORD(ownerRankPush) QUILLON_RECORD(query)
  QUILLON_RECORD(roomInfo) QUILLON_RECORD(buySucc) QUILLON_RECORD(buyFail) QUILLON_RECORD(follow)
  QUILLON_RECORD(ownerInfo) QUILLON_RECORD(roomLoginForFree) QUILLON_RECORD(roomLoginNeedPay)
  QUILLON_RECORD(roomLoginForbidden) QUILLON_RECORD(roomLoginRedirect) QUILLON_RECORD(paySucc)
  QUILLON_RECORD(payFail) QUILLON_RECORD(roomMember) QUILLON_RECORD(showAdvert) QUILLON_RECORD(showPresent)
  QUILLON_RECORD(ownerPublish) QUILLON_RECORD(shutUp) QUILLON_RECORD(roomMemberPush) QUILLON_RECORD(ownerFollowPush)
  QUILLON_RECORD(ownerInfoPush) QUILLON_RECORD(briberySucc) QUILLON_RECORD(briberyFail)
#undef QUILLON_RECORD
}

sdk::IMElem custom(const std::string& json) { return sdk::IMElem::customElem(fnd::Bytes(json.begin(), json.end())); }
// `rest` is pasted in as raw JSON members after the comma, so it must hold at least one:
// rsp("MoneyEvent", "\"Err\":0") gives a Frame of {"Service":"MoneyEvent","Err":0}. A Qid is
// present only when `rest` brings it.
std::string rsp(const std::string& service, const std::string& rest) {
  return R"({"FrameType":"rsp","Frame":{"Service":")" + service + "\"," + rest + "}}";
}
// Unlike rsp, `data` here is one complete JSON value, at the least "{}", since it becomes the
// value of "Data".
std::string sys(const std::string& type, const std::string& data) {
  return R"({"FrameType":"sys","Frame":{"Type":")" + type + R"(","Data":)" + data + "}}";
}

// `peer` names the conversation (the group, or the other user one-to-one) and `sender` is the
// stamp of the service. They are separate so that a case can put a member's frame into the right
// conversation and expect it to be dropped.
sdk::IMMessagePtr message(sdk::TIMConversationType kind, const std::string& peer, const std::string& sender,
                          std::vector<sdk::IMElem> elems) {
  auto m = std::make_shared<sdk::IMMessage>();
  for (auto& e : elems) m->addElem(std::move(e));
  m->setReceived(kind, peer, sender);
  return m;
}

// The cases feed onNewMessage directly, with no kit or server. Their answers carry no Qid and no
// request has been sent, so the table also shows that such an answer is dispatched by its service
// alone.
TEST(RoomDispatch, EachFrameReachesItsCallbackOnlyOnItsPathAndFromItsSender) {
  using K = sdk::TIMConversationType;
  const std::string server = RoomServer::kAccount;
  const std::string system = sdk::IMManager::kSystemSender;
  // The JSON claims the account "forged"; the cases expect the stamped sender in its place, so
  // reading the wrong field would show up as "virudText:forged".
  auto chat = sdk::IMElem::textElem(R"({"Msg":"hi","Account":"forged","Type":0})");
  // One batch is one call of onNewMessage, which matters for notices that end the rest of it.
  // `expected` is the full record in order; an empty one means that no callback may run.
  struct Case {
    const char* what;
    std::vector<sdk::IMMessagePtr> batch;
    std::vector<std::string> expected;
  };
  // Some rows differ in one detail. A Buy reports failure for code 1006 but stays silent for code
  // 1 or a missing Err, while a Pay without Err counts as failed. Five Logins give four events
  // because Result "4" has no callback. A RoomMember push is heard one-to-one but not in the
  // group. A kicked status inside GetRoomInfo is reported before the room info itself. Notice 5
  // reports and stops the batch, notice 8 only stops it.
  const Case cases[] = {
      {"a member's line: its sender from the service", {message(K::Group, kRoom, "$g1", {chat})}, {"virudText:$g1"}},
      {"a line of another room", {message(K::Group, "100002", "$g1", {chat})}, {}},
      {"a one-to-one line", {message(K::C2C, "u9", "u9", {chat})}, {"c2cText:u9"}},
      {"room info push", {message(K::Group, kRoom, server, {custom(sys("RoomInfo", R"({"RoomStatus":"1"})"))})}, {"roomInfoPush"}},
      {"room info push of status 2", {message(K::Group, kRoom, server, {custom(sys("RoomInfo", R"({"RoomStatus":"2"})"))})}, {}},
      {"a push from a member", {message(K::Group, kRoom, "$g1", {custom(sys("RoomInfo", "{}"))})}, {}},
      {"message push of type 2", {message(K::Group, kRoom, server, {custom(sys("SendMsg", R"({"MsgType":"2"})"))})}, {"sendMsg"}},
      {"message push of type 1", {message(K::Group, kRoom, server, {custom(sys("SendMsg", R"({"MsgType":"1"})"))})}, {}},
      {"kicked by push", {message(K::Group, kRoom, server, {custom(sys("AccountStatus", R"({"AccountStatus":"2"})"))})},
       {"accountStatusKickOff"}},
      {"a member push on the group path", {message(K::Group, kRoom, server, {custom(sys("RoomMember", "{}"))})}, {}},
      {"gift push", {message(K::Group, kRoom, server, {custom(sys("SendPresent", "{}"))})}, {"sendPresent"}},
      {"room info answer, kicked: status first",
       {message(K::C2C, server, server, {custom(rsp("GetRoomInfo", R"("Err":0,"Data":{"AccountStatus":"2"})"))})},
       {"accountStatusKickOff", "roomInfo"}},
      {"room info answer with an error", {message(K::C2C, server, server, {custom(rsp("GetRoomInfo", R"("Err":5)"))})}, {}},
      {"buy without coins", {message(K::C2C, server, server, {custom(rsp("Buy", R"("Err":1,"Data":{"Code":1006})"))})}, {"buyFail"}},
      {"buy failing otherwise", {message(K::C2C, server, server, {custom(rsp("Buy", R"("Err":1,"Data":{"Code":1})"))})}, {}},
      {"buy without Err", {message(K::C2C, server, server, {custom(rsp("Buy", R"("Data":{"Cost":1})"))})}, {}},
      {"pay without Err fails", {message(K::C2C, server, server, {custom(rsp("Pay", R"("Data":{})"))})}, {"payFail"}},
      {"room login results",
       {message(K::C2C, server, server, {custom(rsp("Login", R"("Err":0,"Data":{"Result":"0"})"))}),
        message(K::C2C, server, server, {custom(rsp("Login", R"("Err":0,"Data":{"Result":"1"})"))}),
        message(K::C2C, server, server, {custom(rsp("Login", R"("Err":0,"Data":{"Result":"2"})"))}),
        message(K::C2C, server, server, {custom(rsp("Login", R"("Err":0,"Data":{"Result":"3"})"))}),
        message(K::C2C, server, server, {custom(rsp("Login", R"("Err":0,"Data":{"Result":"4"})"))})},
       {"roomLoginForFree", "roomLoginNeedPay", "roomLoginForbidden", "roomLoginRedirect"}},
      {"an answer from a member", {message(K::C2C, "$g1", "$g1", {custom(rsp("Login", R"("Err":0,"Data":{"Result":"0"})"))})}, {}},
      {"envelope answers", {message(K::C2C, server, server, {custom(rsp("MoneyEvent", R"("Err":0)"))}),
                             message(K::C2C, server, server, {custom(rsp("MoneyEvent", R"("Err":2)"))})},
       {"briberySucc", "briberyFail"}},
      {"member push one-to-one", {message(K::C2C, server, server, {custom(sys("RoomMember", "{}"))})}, {"roomMemberPush"}},
      {"end of live stops the batch",
       {message(K::System, system, system, {sdk::IMElem::groupSystemElem(kRoom, 5)}),
        message(K::Group, kRoom, "$g1", {chat}), message(K::Group, kRoom, "$g1", {chat})},
       {"systemVirudEnd:直播已结束"}},
      {"notice 8 stops the batch silently",
       {message(K::System, system, system, {sdk::IMElem::groupSystemElem(kRoom, 8)}), message(K::Group, kRoom, "$g1", {chat})},
       {}},
      {"another group's notice is passed over",
       {message(K::System, system, system, {sdk::IMElem::groupSystemElem("100002", 5)}), message(K::Group, kRoom, "$g1", {chat})},
       {"virudText:$g1"}},
      {"a notice not from the service",
       {message(K::System, system, "$g1", {sdk::IMElem::groupSystemElem(kRoom, 5)}), message(K::Group, kRoom, "$g1", {chat})},
       {"virudText:$g1"}},
  };
  // Tools and record are made anew for every case, so requests in flight or events of one case
  // cannot colour the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MultiIMToolsOptions options;
    // With a null session there is no conversation to send on, which is enough here because the
    // cases only receive.
    options.session = [] { return std::shared_ptr<MultiIMManager>(); };
    options.roomServerAccount = RoomServer::kAccount;
    options.clientVersion = [] { return std::string("3.2"); };
    auto tools = MultiIMTools::initRoomID(kRoom, options);
    std::vector<std::string> events;
    recordAll(*tools, events);
    // Dispatch happens inside this call, so the record can be compared right after it without
    // waiting.
    tools->onNewMessage(c.batch);
    EXPECT_EQ(events, c.expected);
  }
  // A visitor's account starts with '$'. The other two lines pin the edges: an empty account is no
  // visitor, and neither is one with '$' further in.
  EXPECT_TRUE(MultiIMTools::checkVisitors("$abc"));
  EXPECT_FALSE(MultiIMTools::checkVisitors(""));
  EXPECT_FALSE(MultiIMTools::checkVisitors("a$bc"));
}

// Tests of this fixture run the tools against a real kit session and the room server, so results
// arrive later and are awaited with seen() or settle(). `tools` is declared after `events` and is
// therefore released first, while the vector its callbacks write to still exists.
class RoomLoopbackTest : public test::LiveIMLoopbackTest {
 protected:
  // Live login, the room's group joined, the tools attached and recording.
  std::shared_ptr<MultiIMTools> enter(const std::string& room = kRoom) {
    // The order is that of a room page: live login, group join, then attaching. EXPECT is used
    // because gtest's ASSERT macros cannot stand in a function that returns a value.
    EXPECT_FALSE(liveLogin().error);
    EXPECT_EQ(join(room), "ok:加入聊天室成功");
    MultiIMToolsOptions options;
    // The lambdas hand out the fixture's own session, account and user instead of the shared ones,
    // and read the members at the time of use.
    options.session = [this] { return imManager; };
    options.account = [this]() -> YRKHpAccountManager& { return *account; };
    options.user = [this]() -> DLUserManagement& { return *user->user; };
    options.clientVersion = [] { return std::string("3.2"); };
    options.roomServerAccount = RoomServer::kAccount;
    auto tools = MultiIMTools::initRoomID(room, options);
    tools->setMessageDelegate();
    recordAll(*tools, events);
    // The member `tools` is not set here. The caller has to assign the result to it before calling
    // settle(), which sends through that member.
    return tools;
  }
  // The whole record is searched, so an event from an earlier step satisfies this at once. Clear
  // `events` first when waiting for a second occurrence of the same name.
  bool seen(const std::string& event) {
    return test::waitUntil([&] { return std::find(events.begin(), events.end(), event) != events.end(); }, 10);
  }
  // Waits for the answer to a balance query: what the room server sent before it has been
  // dispatched by then.
  void settle() {
    tools->sendQuery();
    // Counting makes repeated calls work: with one "query" recorded already, this waits for the
    // second. The count is taken after the send, which relies on the answer arriving during the
    // wait and not inside sendQuery().
    const size_t before = std::count(events.begin(), events.end(), "query");
    test::waitUntil([&] { return size_t(std::count(events.begin(), events.end(), "query")) > before; }, 10);
  }
  // A second member of the room on a kit of its own.
  std::unique_ptr<sdk::IMManager> otherMember(const std::string& identifier, const std::string& room = kRoom) {
    // A separate kit gives this member its own connection and identity, beside the session under
    // test. The caller owns the returned kit and keeps it for as long as the member should take
    // part.
    auto kit = std::make_unique<sdk::IMManager>();
    kit->setServer(imServer());
    sdk::IMLoginParam param;
    param.identifier = identifier;
    // The signature comes from the service's own signer, so a test may pick any identifier,
    // including one that is logged in already.
    param.userSig = service->imSigner()->sign(identifier);
    param.appidAt3rd = quillon::peers::ImSigner::kAppId;
    // `steps` counts successes: 1 after the login, 2 after the join. The join starts only once the
    // login is through. No failure callback is given, so a refusal shows as a wait that runs out.
    int steps = 0;
    kit->login(param, [&] { ++steps; }, nullptr);
    test::waitUntil([&] { return steps == 1; }, 10);
    kit->joinGroup(room, "", [&] { ++steps; }, nullptr);
    test::waitUntil([&] { return steps == 2; }, 10);
    return kit;
  }

  std::vector<std::string> events;
  std::shared_ptr<MultiIMTools> tools;
};

TEST_F(RoomLoopbackTest, AFreeRoomLogsInAndAnswersInfoOwnerMembersAndBalance) {
  loginDemoUser();
  tools = enter();
  tools->sendRoomLogin();
  tools->sendRoomInfo("48");
  tools->sendOwnerInfo("anchor01");
  tools->sendGetRoomMember("anchor01");
  // The order of these waits does not matter, since seen() searches the whole record; the four
  // answers may come in any sequence.
  ASSERT_TRUE(seen("roomLoginForFree"));
  ASSERT_TRUE(seen("roomInfo"));
  ASSERT_TRUE(seen("ownerInfo"));
  ASSERT_TRUE(seen("roomMember"));
  const auto login = rooms->requests("Login");
  ASSERT_EQ(login.size(), 1u);
  // `account` is the sender as the IM service stamped it, while params "Account" is what the tools
  // wrote into the request; both must name the same user.
  EXPECT_EQ(login[0].account, test::kDemoName) << "the service's stamp";
  EXPECT_EQ(login[0].params.stringFor("Account"), test::kDemoName);
  EXPECT_EQ(login[0].params.stringFor("AccountName"), "澄光演示");
  EXPECT_EQ(login[0].params.stringFor("ClientVersion"), "3.2");
  EXPECT_EQ(login[0].params.stringFor("ClientPlatform"), "ios");
  EXPECT_EQ(rooms->requests("GetRoomInfo")[0].params.stringFor("RequestSrc"), "48");
  // The likes come back as a push to the group, recorded as "roomInfoPush", so the earlier
  // "roomInfo" answer cannot satisfy this wait.
  tools->sendUp(3);
  ASSERT_TRUE(seen("roomInfoPush"));
}

TEST_F(RoomLoopbackTest, APaidRoomTakesItsCoinsOnceAndALostPayAnswerLogsInAgain) {
  loginDemoUser();
  rooms->setPrice(kRoom, 30);
  tools = enter();
  std::string order;
  // This replaces the recorder set by enter(), so it pushes the event name itself to keep seen()
  // working, and keeps the order number that sendRoomPay() needs.
  tools->callbacks().roomLoginNeedPayCB = [&](const std::shared_ptr<IMRoomLoginRspMessage>& l) {
    events.push_back("roomLoginNeedPay");
    order = l->order().orderno();
    EXPECT_EQ(l->order().orderAmount(), 30);
    // The frame reports whole coins: the ledger holds 1288.5 and the answer says 1288.
    EXPECT_EQ(l->diamond(), 1288);
  };
  tools->sendRoomLogin();
  ASSERT_TRUE(seen("roomLoginNeedPay"));
  ASSERT_FALSE(order.empty());

  // The Pay's answer is lost: a second Pay of the order logs in again instead.
  rooms->setAnswer("Pay", [](const RoomServer::Request&) { return std::optional<RoomServer::Answer>(); });
  tools->sendRoomPay(order);
  // The Pay must have reached the server before its normal answer is restored in the next step;
  // otherwise this first Pay could be answered after all and nothing would be lost.
  ASSERT_TRUE(test::waitUntil([&] { return rooms->requests("Pay").size() == 1; }, 10));
  rooms->setAnswer("Pay", nullptr);
  // The same order again goes out as a Login, so the Login count rises from 1 to 2 while the Pay
  // count stays at 1.
  tools->sendRoomPay(order);
  ASSERT_TRUE(test::waitUntil([&] { return rooms->requests("Login").size() == 2; }, 10));
  // A second Pay would have been sent before this balance query, so after its answer the count of
  // 1 below is final and not merely early.
  settle();
  EXPECT_EQ(rooms->requests("Pay").size(), 1u) << "never a second Pay";
  EXPECT_EQ(service->coins(test::kDemoName), 1288.5) << "the lost Pay took nothing";

  // The next order is paid once.
  events.clear();
  // The record was cleared because it already held "roomLoginNeedPay". This answer brings a new
  // order number into `order`; paying with the old one would send another Login instead of a Pay.
  tools->sendRoomLogin();
  ASSERT_TRUE(seen("roomLoginNeedPay"));
  tools->sendRoomPay(order);
  ASSERT_TRUE(seen("paySucc"));
  // The price is taken once: 1288.5 - 30 = 1258.5. The Login that follows is then free, because
  // the server has admitted the account.
  EXPECT_EQ(service->coins(test::kDemoName), 1258.5);
  EXPECT_TRUE(rooms->admitted(kRoom, test::kDemoName));
  tools->sendRoomLogin();
  ASSERT_TRUE(seen("roomLoginForFree"));
}

TEST_F(RoomLoopbackTest, AGuestWithoutCoinsFailsToPay) {
  // loginDemoUser() is not called, so the session runs under the guest's identifier, and the
  // ledger has no 30 coins for it.
  rooms->setPrice(kRoom, 30);
  tools = enter();
  std::string order;
  // This replacement records no event, so the wait below is on the order number itself.
  tools->callbacks().roomLoginNeedPayCB = [&](const std::shared_ptr<IMRoomLoginRspMessage>& l) {
    order = l->order().orderno();
  };
  tools->sendRoomLogin();
  ASSERT_TRUE(test::waitUntil([&] { return !order.empty(); }, 10));
  tools->sendRoomPay(order);
  ASSERT_TRUE(seen("payFail"));
  EXPECT_FALSE(rooms->admitted(kRoom, account->qqIdentifier()));
}

TEST_F(RoomLoopbackTest, RefusedRedirectedKickedForbiddenAndTheEndOfTheLive) {
  tools = enter();
  const std::string me = account->qqIdentifier();
  struct Case {
    const char* what;
    std::function<void()> act;
    const char* event;
  };
  // The cases run in this order on one session and build on one another, for instance where the
  // second removes the answer set by the first. The end of the live comes last.
  const Case cases[] = {
      {"refused",
       [&] {
         rooms->setLoginAnswer(kRoom, me, RoomServer::LoginAnswer{"2", "", ""});
         tools->sendRoomLogin();
       },
       "roomLoginForbidden"},
      {"sent elsewhere",
       [&] {
         rooms->setLoginAnswer(kRoom, "", RoomServer::LoginAnswer{"3", "满员", "https://127.0.0.1/x"});
         // The refusal set for this user by the case before is removed, so that the answer for the
         // room as a whole takes effect.
         rooms->setLoginAnswer(kRoom, me, std::nullopt);
         tools->sendRoomLogin();
       },
       "roomLoginRedirect"},
      {"silenced", [&] { rooms->silence(kRoom, me, 60); }, "accountStatusShutUp"},
      {"kicked", [&] { rooms->kick(kRoom, me, "请文明发言"); }, "accountStatusKickOff"},
      {"forbidden", [&] { rooms->forbid(kRoom, me); }, "accountStatusForbidden"},
      {"the live ends", [&] { rooms->endLive(kRoom); }, "systemVirudEnd:直播已结束"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clearing before the action keeps an event of an earlier case from satisfying seen(). EXPECT
    // lets the remaining cases run when one fails.
    events.clear();
    c.act();
    EXPECT_TRUE(seen(c.event));
  }
}

TEST_F(RoomLoopbackTest, ASecondLoginElsewhereForcesThisOneOffline) {
  loginDemoUser();
  tools = enter();
  // The second device uses the same identifier but joins another room. If it joined kRoom, the
  // group would still list this account and the check that it is empty could not show that the
  // first session left. The variable keeps the second login alive during the checks.
  auto device = otherMember(test::kDemoName, "100002");
  ASSERT_TRUE(seen("forceOffline:腾讯帐号被踢"));
  EXPECT_TRUE(im->members(kRoom).empty()) << "the first session left the room's group";
}

TEST_F(RoomLoopbackTest, MembersLinesCarryTheirStampedSenderAndForgedFramesAreDropped) {
  tools = enter();
  const std::string me = account->qqIdentifier();
  auto member = otherMember("$other");
  auto conversation = member->getConversation(sdk::TIMConversationType::Group, kRoom);

  // A line whose JSON names another account, and a push and an answer the member makes up.
  sdk::IMMessage line;
  line.addElem(sdk::IMElem::textElem(R"({"Msg":"hi","Account":")" + me + R"(","Type":0})"));
  sdk::IMMessage forgedPush;
  forgedPush.addElem(custom(sys("AccountStatus", R"({"AccountStatus":"2"})")));
  // The forged push goes first and the chat line after it in the same conversation, so once the
  // line has been seen the push has been handled as well.
  for (const sdk::IMMessage* m : {&forgedPush, &line}) conversation->sendMessage(*m, nullptr, nullptr);
  ASSERT_TRUE(seen("virudText:$other"));
  sdk::IMMessage forgedAnswer;
  // The Login result would admit the user if it were believed; it is dropped because a member sent
  // it and not the room server.
  forgedAnswer.addElem(custom(rsp("Login", R"("Qid":"1","Err":0,"Data":{"Result":"0"})")));
  bool delivered = false;
  member->getConversation(sdk::TIMConversationType::C2C, me)->sendMessage(forgedAnswer, [&] { delivered = true; }, nullptr);
  ASSERT_TRUE(test::waitUntil([&] { return delivered; }, 10));

  // The room server's answer to nothing (a Qid no request carries) is dropped too.
  im->sendAs(RoomServer::kAccount, 1, me,
             fnd::Value::array({fnd::Value::dictionary(
                 {{"kind", "custom"},
                  {"data", quillon::peers::crypto::base64(quillon::peers::crypto::bytesOf(
                               rsp("Login", R"("Qid":"100000","Err":0,"Data":{"Result":"0"})")))}})}));
  // Showing that nothing happened needs a point in time: the balance answer comes after the frames
  // above, so the zero counts below are conclusive.
  settle();
  EXPECT_EQ(std::count(events.begin(), events.end(), "accountStatusKickOff"), 0);
  EXPECT_EQ(std::count(events.begin(), events.end(), "roomLoginForFree"), 0);

  // Our own line shows at once; a sensitive one is refused by the service.
  events.clear();
  tools->sendText("这是违禁词", "游客", "", "0", false);
  // There is no wait here: sendText() shows the line before the service has judged it, so it is
  // the first event after the clearing. The refusal follows later.
  EXPECT_EQ(events.front(), "virudText:" + me);
  ASSERT_TRUE(seen("sendTextFail:您发送的消息中带有敏感词汇"));
}

TEST_F(RoomLoopbackTest, ReleasingOneRoomsToolsLeavesTheToolsAttachedSinceInPlace) {
  loginDemoUser();
  auto earlier = enter();
  // The next room page attaches its own tools before the earlier page has gone.
  tools = enter();
  // Releasing happens out of order on purpose: the later tools have taken over the listeners by
  // now, and the earlier ones must recognise that the delegate is no longer theirs.
  earlier->releaseMessageDelegate();
  // The tools derive from several listener interfaces, so the pointer is cast to the one this
  // listener holds before the two are compared.
  EXPECT_EQ(imManager->messageListenerImpl()->delegate().get(), static_cast<IMMessageListenerImplDelegate*>(tools.get()));
  EXPECT_EQ(imManager->userStatusListenerImpl()->delegate().get(),
            static_cast<IMUserStatusListenerImplDelegate*>(tools.get()));
  tools->sendRoomLogin();
  ASSERT_TRUE(seen("roomLoginForFree")) << "the current room still hears its answers";
  tools->releaseMessageDelegate();
  EXPECT_FALSE(imManager->messageListenerImpl()->delegate());
  EXPECT_FALSE(imManager->connListenerImpl()->delegate());
}

// The room server's red envelopes: an envelope outside the limits or beyond the ledger is
// refused and charges nothing; a sent one is charged once and announced to the room with its
// page; the same request again (its Qid kept, as sent again after a lost connection) is taken
// without a second charge or announcement.
TEST_F(RoomLoopbackTest, AnEnvelopeIsChargedOnceAndAnnouncedAndARepeatIsNotChargedAgain) {
  loginDemoUser();
  rooms->setEnvelopeBase("https://127.0.0.1/ilvb/hongbao");
  tools = enter();
  std::vector<int32_t> refusals;
  std::vector<std::string> pages;
  // Refusals are collected with their code instead of as events, while briberySucc keeps the
  // recorder from enter().
  tools->callbacks().briberyFailCB = [&](const std::shared_ptr<IMBuyBriberyMoneyRspMessage>& m) {
    refusals.push_back(m->errorcode());
  };
  tools->callbacks().briberyPushCB = [&](const std::shared_ptr<IMBuyBriberyMoneyPushRspMessage>& m) {
    pages.push_back(m->fromid() + " " + m->briberyUrl());
  };
  struct Refused {
    int32_t coins, numbers, code;
  };
  // The first five rows break the limits on coins or number and get code 1. The last is within
  // them but asks for 1300 coins of 1288.5, so it gets 1006, the code for too few coins.
  const Refused refused[] = {{99, 1, 1}, {300, 101, 1}, {2001, 1, 1}, {100, 0, 1}, {150, 200, 1}, {1300, 1, 1006}};
  for (const Refused& r : refused) {
    // Emptied for each row, so the wait below ends with the answer to this request and refusals[0]
    // belongs to it.
    refusals.clear();
    tools->sendBuyBriberyMoney(r.coins, r.numbers, "x", 0);
    ASSERT_TRUE(test::waitUntil([&] { return !refusals.empty(); }, 10)) << r.coins << "/" << r.numbers;
    EXPECT_EQ(refusals[0], r.code) << r.coins << "/" << r.numbers;
  }
  EXPECT_EQ(service->coins(test::kDemoName), 1288.5) << "a refusal takes nothing";

  tools->sendBuyBriberyMoney(300, 3, "恭喜发财", 0);
  ASSERT_TRUE(seen("briberySucc"));
  // The answer comes one-to-one and the announcement through the group, so having seen the first
  // does not mean the second is there; it gets its own wait.
  ASSERT_TRUE(test::waitUntil([&] { return pages.size() == 1; }, 10));
  // rfind(prefix, 0) == 0 tests only the beginning of the string; the envelope's id after "id=" is
  // left open.
  EXPECT_EQ(pages[0].rfind(std::string(test::kDemoName) + " https://127.0.0.1/ilvb/hongbao?id=", 0), 0u) << pages[0];
  EXPECT_EQ(service->coins(test::kDemoName), 988.5);
  // The refused requests are in the list too, so the one just sent is the last. A copy is kept
  // because its Qid and Params are sent again below.
  const RoomServer::Request sent = rooms->requests("MoneyEvent").back();
  EXPECT_EQ(sent.params.intFor("Diamond"), 300);
  EXPECT_EQ(sent.params.intFor("Numbers"), 3);
  EXPECT_EQ(sent.params.stringFor("EventName"), "恭喜发财");
  for (const char* key : {"HotType", "Strategy"}) EXPECT_EQ(sent.params.intFor(key), 0) << key;
  EXPECT_EQ(sent.params.intFor("Min"), 1);
  EXPECT_EQ(sent.params.intFor("Max"), 2000);

  // The request is written by hand with the Qid of the first and sent straight on the
  // conversation, because the repeat must carry the same Qid for the server to recognise it.
  const std::string again = fnd::json::write(fnd::Value::dictionary(
      {{"FrameType", "req"},
       {"Frame", fnd::Value::dictionary({{"Service", "MoneyEvent"}, {"Qid", sent.qid}, {"Params", sent.params}})}}));
  // Taken before sending, so the wait below ends when the repeat itself has reached the server;
  // settle() then leaves time for a second announcement to show.
  const size_t received = rooms->requests("MoneyEvent").size();
  sdk::IMMessage repeat;
  repeat.addElem(custom(again));
  imManager->conversation()->sendMessage(repeat, nullptr, nullptr);
  ASSERT_TRUE(test::waitUntil([&] { return rooms->requests("MoneyEvent").size() > received; }, 10));
  settle();
  EXPECT_EQ(service->coins(test::kDemoName), 988.5) << "the repeat is not charged";
  EXPECT_EQ(pages.size(), 1u) << "nor announced again";
}

}  // namespace MultiIMTools_test
}  // namespace yrk
