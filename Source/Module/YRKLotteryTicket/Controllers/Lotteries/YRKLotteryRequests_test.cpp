// The lottery page's requests and replies through the data layer, the market channel and the
// loopback lottery server: the envelope's header members and tags, reply lists dispatched in
// order, replies while another module is current, and protected requests behind the session
// key's exchange (fresh install, refusals, the account key's version met on the way, offers
// that are not taken, a stalled exchange).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "AESCrypt.h"
#include "Base64.h"
#include "CommonFileFunc.h"
#include "DLUserManagementTestSupport.h"
#include "Foundation/Json.h"
#include "LotteryServer.h"
#include "LotteryServerAccount.h"
#include "MD5Encoding.h"
#include "NSDictionary+DLMessageCenter.h"
#include "SubInterfacePeerJson.h"
#include "YRKAppContext.h"
#include "YRKLTAnnouncementReplies.h"
#include "YRKLTInterface300SubType110.h"
#include "YRKLTPeerTestSupport.h"
#include "YRKLTReplyClasses.h"
#include "YRKLTRequestData.h"
#include "YRKLTSessionKey.h"
#include "YRKLotteryBaseViewController.h"
#include "YRKMarketDataManagement.h"
#include "YRKProjectContext.h"
#include "YRKSubInterTestSupport.h"

namespace yrk {
namespace YRKLotteryRequests_test {

using quillon::peers::LotteryServer;
using quillon::peers::SubInterfacePeerJson;

class RecordingPage : public YRKLotteryBaseViewController {
  FND_CLASS(RecordingPage)

 public:
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override {
    std::lock_guard lock(mutex);
    replies.push_back(reply);
  }
  void handleAccountNotify(const fnd::Notification& notification) override {
    std::lock_guard lock(mutex);
    tags.push_back(YRKLTRequestData::requestTagOfMessage(notification.userInfo));
  }
  void protectedRequestFailed(const fnd::Value&, const fnd::Value& data, const fnd::Value&) override {
    std::lock_guard lock(mutex);
    failed.push_back(data);
  }
  size_t tagCount() {
    std::lock_guard lock(mutex);
    return tags.size();
  }
  size_t failedCount() {
    std::lock_guard lock(mutex);
    return failed.size();
  }
  size_t replyCount() {
    std::lock_guard lock(mutex);
    return replies.size();
  }
  std::vector<std::string> replyNames() {
    std::lock_guard lock(mutex);
    std::vector<std::string> out;
    for (const auto& r : replies) out.emplace_back(r->className());
    return out;
  }
  std::mutex mutex;
  std::vector<std::shared_ptr<YRKLTSubInterfaceBase>> replies;
  std::vector<int64_t> tags;
  std::vector<fnd::Value> failed;
};

// A page that reads whole reply messages itself.
class WholeRepliesPage : public RecordingPage {
  FND_CLASS(WholeRepliesPage)

 public:
  bool takesWholeReplies() const override { return true; }
  void vcMsgCenterProcess(const fnd::Notification& notification) override {
    std::lock_guard lock(mutex);
    flags.push_back(notification.userInfo.get(kMsgRspData).intFor(kRspResponseFlag));
  }
  std::vector<int64_t> flagsSeen() {
    std::lock_guard lock(mutex);
    return flags;
  }
  std::vector<int64_t> flags;
};

class Foreign : public fnd::Object {
  FND_CLASS(Foreign)
};

class LotteryChannelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerLotteryReplyClasses();
    ASSERT_TRUE(net.start());
    lottery.install(json);
    // The account items below are answered for a user logged in with a lottery account.
    user.logIn("u", fnd::Value::dictionary({{"uik_userId", "u-1"}}));
    lottery.accounts().openAccount("u-1", "u", 0, 0);
    test::everyConnectionLoggedInAs(lottery, user);
    CommonFileFunc::removeFilePath(YRKLTSessionKey::publicKeyPath());
    YRKProjectContext::sharedInstance().setCurrentModuleType(YRKProjectContext::kModuleLottery);
    page = CMViewController::create<RecordingPage>();
  }
  void TearDown() override {
    page.reset();
    YRKProjectContext::sharedInstance().setCurrentModuleType(YRKProjectContext::kModuleStock);
    CommonFileFunc::removeFilePath(YRKLTSessionKey::publicKeyPath());
  }
  bool wait(const std::function<bool()>& condition) { return test::waitUntil(condition, 10); }
  std::vector<fnd::Value> items() { return json.requestItems(3004); }
  static fnd::Value account(int64_t type) { return fnd::Value::dictionary({{"type", type}, {"userId", "u-1"}}); }
  std::string channel() const { return YRKAppContext::sharedInstance().channelNo(); }
  // Sends one protected request and waits for the key to be agreed and the request answered.
  void agreeKey() {
    page->doAesReqLotteryNormalData(YRKLTRequestData::commonHeader(207), account(100));
    ASSERT_TRUE(wait([&] { return page->replyCount() == 1; }));
  }

  test::ScopedUserManagement user;
  test::SubInterfaceLoopback net;
  SubInterfacePeerJson json{net.peer};
  LotteryServer lottery;
  std::shared_ptr<RecordingPage> page;
};

TEST_F(LotteryChannelTest, HeaderMembersTypesAndTags) {
  page->doReqLotteryNormalData(YRKLTRequestData::commonHeader(209), fnd::Value::dictionary({{"type", 101}}));
  page->doReqLotteryNormalDataReqTag(YRKLTRequestData::commonHeader(209, "1.2"), fnd::Value::dictionary({{"type", 101}}),
                                     YRKLTRequestData::kTagBuyHall);
  page->doReqLotteryNormalData2(209, 0, 100, "", "");
  page->doReqLotteryNormalDataBsTypeOperationTypeParametersPageNumberPageSizeSortColumnSortType(
      200, 128, 100, fnd::Value("a\"b"), fnd::Value(int64_t{2}), fnd::Value(int64_t{20}), fnd::Value(), fnd::Value());
  ASSERT_TRUE(wait([&] { return page->tagCount() == 4; }));
  const auto sent = items();
  ASSERT_EQ(sent.size(), 4u);
  const fnd::Value h = sent[0]["header"];
  EXPECT_EQ(h["service"].str(), "209");
  EXPECT_EQ(h["isSecret"].str(), "0");
  EXPECT_EQ(h["client"].str(), "54");
  EXPECT_EQ(h["apiVersion"].str(), "1.0");
  EXPECT_EQ(h["channelNum"].str(), channel());
  EXPECT_EQ(h["clientVersion"].str(), YRKAppContext::sharedInstance().currentVersionNum());
  EXPECT_EQ(sent[1]["header"]["apiVersion"].str(), "1.2");
  EXPECT_EQ(sent[2]["header"]["apiVersion"].str(), "1.0") << "an empty API version sends 1.0";
  EXPECT_EQ(sent[2]["data"]["type"].intValue(), 100);
  EXPECT_EQ(sent[2]["data"]["gameId"].str(), "");
  EXPECT_EQ(sent[3]["data"]["type"].intValue(), 128100);
  EXPECT_EQ(sent[3]["data"]["parameters"].str(), "a\"b") << "a parameter stays one JSON text";
  EXPECT_EQ(sent[3]["data"]["pageSize"].intValue(), 20);
  EXPECT_TRUE(sent[3]["data"]["sortType"].isNil());
  std::lock_guard lock(page->mutex);
  std::vector<int64_t> tags = page->tags;
  std::sort(tags.begin(), tags.end());
  EXPECT_EQ(tags, (std::vector<int64_t>{0, 0, 1000, 6000}));
}

TEST_F(LotteryChannelTest, ReplyListsDispatchInOrderSkippingForeignObjects) {
  // Through the channel: three lottery replies, with a stray number between them.
  json.setRawAnswer(3004, std::string(R"([{"header":{"service":207,"type":111,"error":"0"}},)"
                                      R"({"header":{"service":299,"type":990,"error":"3","msg":"停售"}},)"
                                      R"({"header":{"service":"209","type":"101","error":0},"data":{}}])"));
  page->doReqLotteryNormalData(YRKLTRequestData::commonHeader(209), fnd::Value::dictionary({{"type", 101}}));
  ASSERT_TRUE(wait([&] { return page->replyCount() == 3; }));
  EXPECT_EQ(page->replyNames(),
            (std::vector<std::string>{"YRKLTInterface207SubType111", "YRKLTSubInterfaceBase", "YRKLTInterface209SubType101"}));
  EXPECT_EQ(page->replies[1]->errmsg(), "停售");
  EXPECT_EQ(page->replies[2]->service(), 209);
  EXPECT_EQ(page->replies[2]->error(), "0");

  // Handed over directly: an object that is no lottery reply is skipped, the others follow.
  auto a = std::make_shared<YRKLTSubInterfaceBase>();
  a->setService(1);
  auto b = std::make_shared<YRKLTSubInterfaceBase>();
  b->setService(2);
  auto c = std::make_shared<YRKLTSubInterfaceBase>();
  c->setService(3);
  fnd::Value list = fnd::Value::array();
  for (std::shared_ptr<fnd::Object> o : std::vector<std::shared_ptr<fnd::Object>>{a, std::make_shared<Foreign>(), b, c})
    list.append(fnd::Value(o));
  list.append(fnd::Value("text"));
  page->matchingInter3004ResponseData(list);
  ASSERT_EQ(page->replyCount(), 6u);
  EXPECT_EQ(page->replies[3]->service(), 1);
  EXPECT_EQ(page->replies[4]->service(), 2);
  EXPECT_EQ(page->replies[5]->service(), 3);
}

TEST_F(LotteryChannelTest, OutsideTheLotteryOnlyOrderAndAccountRepliesArrive) {
  json.setRawAnswer(3004, std::string(R"([{"header":{"service":209,"type":101,"error":"0"}},)"
                                      R"({"header":{"service":207,"type":100,"error":"0"}},)"
                                      R"({"header":{"service":200,"type":121102,"error":"0"}},)"
                                      R"({"header":{"service":204,"type":1118,"error":"0"}}])"));
  YRKProjectContext::sharedInstance().setCurrentModuleType(YRKProjectContext::kModuleStock);
  page->doReqLotteryNormalData(YRKLTRequestData::commonHeader(209), fnd::Value::dictionary({{"type", 101}}));
  ASSERT_TRUE(wait([&] { return page->replyCount() == 2; }));
  ASSERT_TRUE(wait([] { return fnd::DispatchQueue::allIdle(); }));
  ASSERT_EQ(page->replyCount(), 2u) << "draw and buy-hall replies wait for the lottery";
  EXPECT_EQ(page->replies[0]->service(), 207);
  EXPECT_EQ(page->replies[1]->bsType(), 121);
  EXPECT_EQ(page->replies[1]->optType(), 102);

  YRKProjectContext::sharedInstance().setCurrentModuleType(YRKProjectContext::kModuleLottery);
  page->doReqLotteryNormalData(YRKLTRequestData::commonHeader(209), fnd::Value::dictionary({{"type", 101}}));
  ASSERT_TRUE(wait([&] { return page->replyCount() == 6; }));
}

// Answers and failures alike reach a page that takes whole replies, and the base hands none of
// its reply objects on.
TEST_F(LotteryChannelTest, APageTakingWholeRepliesHearsEveryMessageItself) {
  auto whole = CMViewController::create<WholeRepliesPage>();
  whole->doReqLotteryNormalData(YRKLTRequestData::commonHeader(209), fnd::Value::dictionary({{"type", 101}}));
  ASSERT_TRUE(wait([&] { return whole->flagsSeen().size() == 1; }));
  EXPECT_EQ(whole->flagsSeen()[0], 1);

  const size_t asked = net.market.receivedCount(3004);
  net.market.setStopAnswering(true);
  whole->doReqLotteryNormalData(YRKLTRequestData::commonHeader(209), fnd::Value::dictionary({{"type", 101}}));
  ASSERT_TRUE(wait([&] { return net.market.receivedCount(3004) > asked; }));
  net.market.setStopAnswering(false);
  ASSERT_TRUE(net.clock->clock().advanceStepwise(YRKMarketDataManagement::kResponseTimeOut + 0.1));
  ASSERT_TRUE(wait([&] { return whole->flagsSeen().size() == 2; }));
  EXPECT_NE(whole->flagsSeen()[1], 1) << "the time-out reaches the page too";

  ASSERT_TRUE(wait([] { return fnd::DispatchQueue::allIdle(); }));
  EXPECT_EQ(whole->replyCount(), 0u) << "the page dispatches its replies itself";
  EXPECT_EQ(whole->tagCount(), 2u) << "the account hook still runs for both";
}

TEST_F(LotteryChannelTest, FreshInstallQueuesThreeProtectedRequestsBehindOneExchange) {
  for (int64_t type : {100, 101, 112}) page->doAesReqLotteryNormalData(YRKLTRequestData::commonHeader(207), account(type));
  EXPECT_TRUE(page->isInAesRegistProgress());
  EXPECT_EQ(page->aesContinueCallbackCount(), 3u);
  ASSERT_TRUE(wait([&] { return page->replyCount() == 3; }));
  EXPECT_FALSE(page->isInAesRegistProgress());
  EXPECT_EQ(lottery.keyOffers(), 1);
  EXPECT_EQ(lottery.registrations(), 1);

  const auto sent = items();
  ASSERT_EQ(sent.size(), 5u);
  EXPECT_EQ(sent[0]["header"]["service"].str(), "300");
  EXPECT_EQ(sent[0]["data"]["type"].intValue(), 110);
  EXPECT_FALSE(sent[0]["data"].hasKey("key")) << "the first is the key request";
  EXPECT_EQ(sent[1]["data"]["version"].str(), lottery.keyVersion());
  EXPECT_TRUE(sent[1]["data"]["key"].isString()) << "then one registration";
  const auto key = lottery.sessionKeyOf(channel());
  ASSERT_TRUE(key);
  EXPECT_EQ(key->size(), 32u);
  EXPECT_EQ(user.user->aes32BitKey(), *key);
  EXPECT_EQ(user.user->publicKeyVersion(), lottery.keyVersion());
  for (size_t i = 0; i < 3; ++i) {
    const fnd::Value h = sent[2 + i]["header"];
    EXPECT_EQ(h["isSecret"].str(), "1");
    EXPECT_EQ(h["version"].str(), lottery.keyVersion());
    // The data opens under the MD5 of the key text to exactly the data's JSON text.
    const fnd::Bytes cipher = Base64::dataFromBase64String(sent[2 + i]["data"].str());
    const auto plain = AESCrypt::decryptDataWithByteKeyPassword(cipher, MD5Encoding::md5EncodingToData(*key));
    ASSERT_TRUE(plain);
    EXPECT_EQ(fnd::json::parse(std::string(plain->begin(), plain->end()))["type"].intValue(),
              std::vector<int64_t>({100, 101, 112})[i])
        << "the queue goes out in the order it was made";
  }
  // The stored server key is the pinned one, as PEM lines of 64 characters.
  const auto pem = fnd::fs::readFile(YRKLTSessionKey::publicKeyPath());
  ASSERT_TRUE(pem);
  const std::string text(pem->begin(), pem->end());
  EXPECT_EQ(text.rfind("-----BEGIN PUBLIC KEY-----\n", 0), 0u);
  EXPECT_EQ(text.substr(27, 65).back(), '\n');
  EXPECT_TRUE(YRKLTSessionKey::pinned(text));
}

TEST_F(LotteryChannelTest, RefusedRequestIsSentOnceMoreUnderANewKeyThenReportedFailed) {
  agreeKey();
  const std::string first = *lottery.sessionKeyOf(channel());

  lottery.injectFault(LotteryServer::Fault::Refuse8, 1);
  page->doAesReqLotteryNormalData(YRKLTRequestData::commonHeader(207), account(101));
  ASSERT_TRUE(wait([&] { return page->replyCount() == 2; }));
  EXPECT_EQ(page->replies[1]->service(), 207);
  EXPECT_EQ(page->replies[1]->error(), "0");
  EXPECT_EQ(lottery.registrations(), 2);
  EXPECT_NE(*lottery.sessionKeyOf(channel()), first) << "the refusal registered a new key";

  lottery.injectFault(LotteryServer::Fault::Refuse8, 2);
  page->doAesReqLotteryNormalData(YRKLTRequestData::commonHeader(207), account(112));
  ASSERT_TRUE(wait([&] { return page->failedCount() > 0; }));
  EXPECT_EQ(page->failed[0]["type"].intValue(), 112);
  EXPECT_EQ(page->replyCount(), 2u) << "a refusal never reaches the page";
  EXPECT_EQ(lottery.openedRequests().size(), 2u);
}

// The account module's key fetch stores its own version ("1") where the lottery keeps its own;
// here it lands while a refused request's new key is being registered. The request, found with
// no usable version when it goes out again, waits for a new exchange and is answered.
TEST_F(LotteryChannelTest, ARequestThatFindsTheAccountKeysVersionWaitsForANewExchange) {
  agreeKey();
  auto accountKeyArrives = std::make_shared<std::atomic<bool>>(true);
  const auto registration = json.itemHandler(3004, 300, 0);
  std::weak_ptr<DLUserManagement> users = user.user;
  json.setItemHandler(3004, 300, 0, [accountKeyArrives, registration, users](const fnd::Value& header,
                                                                            const fnd::Value& data) {
    auto account = users.lock();
    if (account && data["key"].isString() && accountKeyArrives->exchange(false)) account->setPublicKeyVersion("1");
    return registration(header, data);
  });
  lottery.injectFault(LotteryServer::Fault::Refuse8, 1);
  page->doAesReqLotteryNormalData(YRKLTRequestData::commonHeader(207), account(101));
  ASSERT_TRUE(wait([&] { return page->replyCount() == 2 || page->failedCount() > 0; }));
  EXPECT_EQ(page->failedCount(), 0u);
  ASSERT_EQ(page->replyCount(), 2u);
  EXPECT_EQ(page->replies[1]->service(), 207);
  EXPECT_EQ(page->replies[1]->error(), "0");
  EXPECT_EQ(lottery.registrations(), 3) << "the refusal's, then the one after the account key";
  EXPECT_EQ(user.user->publicKeyVersion(), lottery.keyVersion());
}

// A protected request the server never answers ends with the channel's response time-out: the
// page forgets it and hears that it failed. An answer that turns up after that is not taken: it
// reaches no page, and a refusal of it sends nothing again.
TEST_F(LotteryChannelTest, AProtectedRequestNeverAnsweredIsDroppedAtItsTimeOut) {
  agreeKey();
  EXPECT_EQ(page->aesSentCount(), 0u) << "an answered request is not kept";
  const size_t asked = net.market.receivedCount(3004);
  net.market.setStopAnswering(true);
  page->doAesReqLotteryNormalData(YRKLTRequestData::commonHeader(207), account(101));
  ASSERT_TRUE(wait([&] { return net.market.receivedCount(3004) > asked; }));
  EXPECT_EQ(page->aesSentCount(), 1u);
  net.market.setStopAnswering(false);
  ASSERT_TRUE(net.clock->clock().advanceStepwise(YRKMarketDataManagement::kResponseTimeOut - 0.1));
  ASSERT_TRUE(wait([] { return fnd::DispatchQueue::allIdle(); }));
  EXPECT_EQ(page->failedCount(), 0u) << "not before its time-out";
  net.clock->clock().advance(0.2);
  ASSERT_TRUE(wait([&] { return page->failedCount() == 1; }));
  EXPECT_EQ(page->failed[0]["type"].intValue(), 101);
  EXPECT_EQ(page->aesSentCount(), 0u);

  // The second protected request of the page went under the id 2.
  const fnd::Value sentAs = fnd::Value::dictionary({{"LTAesRequestId", int64_t(2)}});
  auto answer = std::make_shared<YRKLTSubInterfaceBase>();
  answer->setService(207);
  auto refusal = std::make_shared<YRKLTSubInterfaceBase>();
  refusal->setService(207);
  refusal->setError("8");
  const size_t items = this->items().size();
  page->matchingInter3004ResponseData(fnd::Value::array({fnd::Value(std::shared_ptr<fnd::Object>(answer))}), sentAs);
  page->matchingInter3004ResponseData(fnd::Value::array({fnd::Value(std::shared_ptr<fnd::Object>(refusal))}), sentAs);
  ASSERT_TRUE(wait([] { return fnd::DispatchQueue::allIdle(); }));
  EXPECT_EQ(page->replyCount(), 1u);
  EXPECT_EQ(page->failedCount(), 1u);
  EXPECT_FALSE(page->isInAesRegistProgress());
  EXPECT_EQ(this->items().size(), items) << "nothing is sent again";
  EXPECT_EQ(lottery.registrations(), 1);
}

TEST_F(LotteryChannelTest, OffersNotTakenAndStalledExchangeFailsItsQueue) {
  // An offer of a key that is not pinned: nothing stored, no registration.
  lottery.injectFault(LotteryServer::Fault::UnpinnedKeyOffer, 1);
  page->doAesReqLotteryNormalData(YRKLTRequestData::commonHeader(207), account(100));
  ASSERT_TRUE(wait([&] { return lottery.keyOffers() == 1; }));
  ASSERT_TRUE(wait([] { return fnd::DispatchQueue::allIdle(); }));
  EXPECT_FALSE(fnd::fs::exists(YRKLTSessionKey::publicKeyPath()));
  EXPECT_EQ(user.user->publicKeyVersion(), "0");
  EXPECT_EQ(lottery.registrations(), 0);
  EXPECT_TRUE(page->isInAesRegistProgress());
  page->doAesReqLotteryNormalData(YRKLTRequestData::commonHeader(207), account(101));
  EXPECT_EQ(items().size(), 1u) << "a waiting page asks for the key once";

  // The exchange stalls: after the bound its queue fails and the page may try again.
  net.clock->clock().advance(YRKLotteryBaseViewController::kKeyExchangeTimeout + 1);
  ASSERT_TRUE(wait([&] { return page->failedCount() == 2; }));
  EXPECT_FALSE(page->isInAesRegistProgress());
  EXPECT_EQ(page->aesContinueCallbackCount(), 0u);

  // A key offer that comes after the page gave up its exchange starts nothing again.
  auto late = std::make_shared<YRKLTInterface300SubType110>();
  late->setService(300);
  late->setOptType(110);
  late->setError("9");
  late->setVersion(lottery.keyVersion());
  late->setKey(lottery.publicKeyDerBase64());
  const size_t asked = items().size();
  page->matchingInter3004ResponseData(fnd::Value::array({fnd::Value(std::shared_ptr<fnd::Object>(late))}));
  ASSERT_TRUE(wait([] { return fnd::DispatchQueue::allIdle(); }));
  EXPECT_FALSE(page->isInAesRegistProgress());
  EXPECT_EQ(items().size(), asked);
  EXPECT_FALSE(fnd::fs::exists(YRKLTSessionKey::publicKeyPath()));
}

// An acceptance of the registration whose header has no "error" reads as "0": the queue goes.
TEST_F(LotteryChannelTest, AnAcceptanceWithoutAnErrorMemberCompletesTheRegistration) {
  const auto registration = json.itemHandler(3004, 300, 0);
  auto stripped = std::make_shared<std::atomic<int>>(0);
  json.setItemHandler(3004, 300, 0, [registration, stripped](const fnd::Value& header, const fnd::Value& data) {
    fnd::Value answer = registration(header, data);
    if (data["key"].isString() && answer["header"]["error"].str() == "0") {
      fnd::Value h = answer["header"].deepCopy();
      h.remove("error");
      answer.set("header", h);
      ++*stripped;
    }
    return answer;
  });
  agreeKey();
  EXPECT_EQ(stripped->load(), 1);
  EXPECT_FALSE(page->isInAesRegistProgress());
  EXPECT_EQ(page->replies[0]->service(), 207);
  EXPECT_EQ(lottery.registrations(), 1);
}

// The server has moved to a new key and offers it in answer to a protected request sent under
// an old one: the key is stored, a new session key registered under it, and the request goes
// once more and is answered.
TEST_F(LotteryChannelTest, AKeyOfferAnsweringAProtectedRequestRenewsTheKeyAndSendsItAgain) {
  user.user->setPublicKeyVersion("20261228");
  user.user->setAes32BitKey(std::string(32, 'k'));
  lottery.injectFault(LotteryServer::Fault::StrayKeyOffer, 1);
  page->doAesReqLotteryNormalData(YRKLTRequestData::commonHeader(207), account(100));
  ASSERT_TRUE(wait([&] { return page->replyCount() == 1 || page->failedCount() > 0; }));
  EXPECT_EQ(page->failedCount(), 0u);
  ASSERT_EQ(page->replyCount(), 1u);
  EXPECT_EQ(page->replies[0]->service(), 207);
  EXPECT_EQ(page->replies[0]->error(), "0");
  EXPECT_FALSE(page->isInAesRegistProgress());
  EXPECT_EQ(lottery.registrations(), 1);
  EXPECT_EQ(user.user->publicKeyVersion(), lottery.keyVersion());
  const auto pem = fnd::fs::readFile(YRKLTSessionKey::publicKeyPath());
  ASSERT_TRUE(pem);
  EXPECT_TRUE(YRKLTSessionKey::pinned(std::string(pem->begin(), pem->end())));
  ASSERT_TRUE(lottery.sessionKeyOf(channel()));
  EXPECT_EQ(user.user->aes32BitKey(), *lottery.sessionKeyOf(channel()));
  EXPECT_NE(user.user->aes32BitKey(), std::string(32, 'k'));
  const auto sent = items();
  ASSERT_EQ(sent.size(), 3u) << "the request, the registration, the request again";
  EXPECT_TRUE(sent[1]["data"]["key"].isString());
  EXPECT_EQ(sent[2]["header"]["version"].str(), lottery.keyVersion());

  // A server that offers its key again in answer to the request sent once more: the request is
  // reported failed rather than sent round for ever.
  lottery.injectFault(LotteryServer::Fault::StrayKeyOffer, 2);
  page->doAesReqLotteryNormalData(YRKLTRequestData::commonHeader(207), account(101));
  ASSERT_TRUE(wait([&] { return page->failedCount() == 1; }));
  EXPECT_EQ(page->failed[0]["type"].intValue(), 101);
  // Each offer still registers a new key under the offered one.
  ASSERT_TRUE(wait([&] { return !page->isInAesRegistProgress(); }));
  EXPECT_EQ(lottery.registrations(), 3);
  EXPECT_EQ(items().size(), 7u) << "the request twice, each time followed by a registration";
  EXPECT_EQ(page->replyCount(), 1u);
}

TEST_F(LotteryChannelTest, HostileRepliesLeaveADefinedState) {
  // A reply of no known class keeps its header; a zip bomb's data is dropped, the reply kept; a
  // body that is no JSON reaches no hook.
  lottery.injectFault(LotteryServer::Fault::UnknownClass, 1);
  page->doReqLotteryNormalData(YRKLTRequestData::commonHeader(204), fnd::Value::dictionary({{"type", 1118}}));
  ASSERT_TRUE(wait([&] { return page->replyCount() == 1; }));
  EXPECT_EQ(page->replies[0]->className(), "YRKLTSubInterfaceBase");
  EXPECT_EQ(page->replies[0]->service(), 299);

  lottery.injectFault(LotteryServer::Fault::ZipBomb, 1);
  page->doReqLotteryNormalData(YRKLTRequestData::commonHeader(204), fnd::Value::dictionary({{"type", 1118}}));
  ASSERT_TRUE(wait([&] { return page->replyCount() == 2; }));
  auto bombed = std::dynamic_pointer_cast<YRKLTInterface204SubType1118>(page->replies[1]);
  ASSERT_TRUE(bombed);
  EXPECT_FALSE(bombed->announcementList);

  json.setRawAnswer(3004, std::string("<html>"));
  page->doReqLotteryNormalData(YRKLTRequestData::commonHeader(204), fnd::Value::dictionary({{"type", 1118}}));
  ASSERT_TRUE(wait([&] { return page->tagCount() == 3; }));
  EXPECT_EQ(page->replyCount(), 2u);
}

}  // namespace YRKLotteryRequests_test
}  // namespace yrk
