// The self-stock cache's network side against the loopback market server: change uploads
// authenticated by the session token and reported once, the synchronisation modes and their
// errors, the merge with the cloud peer, the quote refresh in parts of 50 codes (also while the
// list changes), and the login and push-registration hooks.

#include "YRKStockCachManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "MRDCommonInterface3003Subtype101.h"
#include "SubInterfacePeerJson.h"
#include "YRKStockCachManagerTestSupport.h"

namespace yrk {
namespace YRKStockCachManagerSync_test {

using fnd::Value;
using quillon::peers::SimExchangeLists;
using quillon::peers::SubInterfaceAnswer;
using quillon::peers::SubInterfaceRequest;
using test::waitUntil;
using Codes = std::vector<std::string>;
using W = quillon::peers::SubInterfaceFieldWriter;

class SelfStockSyncTest : public test::SelfStockCacheTest {
 protected:
  void logIn(const std::string& name, const std::string& token, bool autoSync) {
    user->login = true;
    user->name = name;
    user->token = token;
    YRKAppContext::sharedInstance().setAutoSyncSelfStockList(autoSync);
  }

  std::string nameOf(const std::string& code) const { return exchange->security(code)->name; }

  static Codes codesOf(const Value& items) {
    Codes out;
    for (const auto& v : items.items()) out.push_back(v.objectAs<YRKStockListItem>()->code());
    return out;
  }

  // The 2955 requests the market server received: (list id, codes).
  std::vector<std::pair<uint16_t, Codes>> quoteRequests() const {
    std::vector<std::pair<uint16_t, Codes>> out;
    for (const auto& p : market.receivedPackets()) {
      if (p.type != 2955) continue;
      auto q = quillon::peers::SimExchangeLists::readRequest(p.body, false);
      if (q) out.emplace_back(q->listId, q->codes);
    }
    return out;
  }
};

TEST_F(SelfStockSyncTest, ChangeUploadsAuthenticateWithTheSessionTokenAndReportOnce) {
  make();
  cloud.setAccount("quill", "T-1", Codes{});
  struct Case {
    std::string name;
    std::string token;
    bool autoSync;
    std::string sentName, sentCredential;
    int32_t status;
  };
  const std::vector<Case> cases = {
      {"logged in, automatic synchronisation on", "T-1", true, "quill", "T-1", 2},
      {"a token the server does not know", "T-old", true, "quill", "T-old", 1},
      {"automatic synchronisation off: the device's list", "T-1", false, "", "", 2},
  };
  size_t sent = 0, index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    logIn("quill", c.token, c.autoSync);
    calls.clear();
    const std::string code = aShares(3).at(index++);
    // After a refused change the whole list follows the next change.
    sent += cache->hasUnsentChanges() ? 2 : 1;
    cache->addSelfStock(stock(code, "x"), recorder());
    ASSERT_TRUE(waitForCalls(1));
    ASSERT_TRUE(waitForCloud(105, sent));
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].status, c.status);
    auto requests = cloudRequests(105);
    const auto upload = *std::find_if(requests.rbegin(), requests.rend(), [](const auto& r) { return r.operation != 2; });
    EXPECT_EQ(upload.name, c.sentName);
    EXPECT_EQ(upload.credential, c.sentCredential);
    EXPECT_EQ(upload.mac, kDeviceToken);
    EXPECT_EQ(upload.operation, 0);
    EXPECT_EQ(upload.codes, Codes{code});
    if (c.status == 2) {
      EXPECT_TRUE(calls[0].object.isDictionary()) << "an addition reports the answer's record";
      // The cloud's version, once the whole list that may follow the change is answered too.
      EXPECT_TRUE(waitUntil([&] {
        return YRKAppContext::sharedInstance().selfVerNum() == static_cast<int64_t>(cloud.version());
      }));
    } else {
      auto reply = calls[0].object.objectAs<MRDCommonInterface3003Subtype105>();
      ASSERT_TRUE(reply);
      EXPECT_EQ(reply->result(), 1);
    }
    // The local change stays whatever the cloud said.
    EXPECT_TRUE(cache->assertIsSelfStockWith(code));
  }
  EXPECT_EQ(cloud.cloudCodes("quill"), Codes{aShares(1).at(0)});
  // The refused addition went up with the whole list after the next change (the device's list).
  EXPECT_EQ(cloud.deviceCodes(kDeviceToken), cache->selfStockCodeArray());

  // An accepted deletion reports once, with the reply.
  logIn("quill", "T-1", true);
  calls.clear();
  cache->deleteStock(aShares(1).at(0), recorder());
  ASSERT_TRUE(waitForCalls(1));
  ASSERT_TRUE(waitForCloud(105, ++sent));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].status, 2);
  EXPECT_TRUE(calls[0].object.objectAs<MRDCommonInterface3003Subtype105>());
  EXPECT_EQ(cloud.cloudCodes("quill"), Codes{});
}

TEST_F(SelfStockSyncTest, AnUnansweredUploadIsAFailureReportedOnce) {
  make();
  peer.setSubtypeHandler(3003, 105, [](const SubInterfaceRequest&) {
    SubInterfaceAnswer answer;
    answer.silent = true;
    return answer;
  });
  cache->addSelfStock(stock("SH601318", "中国平安"), recorder());
  ASSERT_TRUE(waitForCloud(105, 1));
  ASSERT_TRUE(clock->clock().advanceStepwise(6.9));
  EXPECT_TRUE(calls.empty());
  clock->clock().advance(0.2);
  ASSERT_TRUE(waitForCalls(1));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].status, 1);
  EXPECT_TRUE(calls[0].object.isString()) << "the channel's time-out message";
  EXPECT_TRUE(cache->assertIsSelfStockWith("SH601318"));
}

TEST_F(SelfStockSyncTest, AChangeTheServerDidNotTakeGoesUpWithTheWholeListAtTheNextChance) {
  make(true);
  cloud.setAccount("quill", "T-1", Codes{});
  const Codes s = aShares(3);

  // Refused (a stale token): the change stays local and is marked as not sent.
  logIn("quill", "T-old", true);
  cache->addSelfStock(stock(s[0], "x"), recorder());
  ASSERT_TRUE(waitForCalls(1));
  EXPECT_EQ(calls[0].status, 1);
  EXPECT_TRUE(cache->hasUnsentChanges());
  EXPECT_EQ(cloud.cloudCodes("quill"), Codes{});
  EXPECT_TRUE(standard->boolForKey("kSelfStockUnsentChanges")) << "the mark outlives the run";

  // The channel's next connection sends the whole list.
  logIn("quill", "T-1", true);
  fnd::NotificationCenter::defaultCenter().post("DLDataManagementDidConnectToMarketServer");
  ASSERT_TRUE(waitForCloud(105, 2));
  ASSERT_TRUE(waitUntil([&] { return !cache->hasUnsentChanges(); }));
  EXPECT_EQ(cloudRequests(105).back().operation, 2);
  EXPECT_EQ(cloud.cloudCodes("quill"), cache->selfStockCodeArray());

  // Nothing unsent: a connection sends nothing more.
  fnd::NotificationCenter::defaultCenter().post("DLDataManagementDidConnectToMarketServer");
  waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 0.5);
  EXPECT_EQ(peer.requests(3003, 105).size(), 2u);

  // A lost deletion goes up with the next change: the change, then the whole list.
  logIn("quill", "T-old", true);
  cache->deleteStock(s[0]);
  ASSERT_TRUE(waitForCloud(105, 3));
  ASSERT_TRUE(waitUntil([&] { return cache->hasUnsentChanges(); }));
  logIn("quill", "T-1", true);
  cache->addSelfStock(stock(s[1], "y"));
  ASSERT_TRUE(waitForCloud(105, 5));
  ASSERT_TRUE(waitUntil([&] { return !cache->hasUnsentChanges(); }));
  const auto sent = cloudRequests(105);
  EXPECT_EQ(sent[3].operation, 0);
  EXPECT_EQ(sent[4].operation, 2);
  EXPECT_EQ(cloud.cloudCodes("quill"), cache->selfStockCodeArray());
  EXPECT_FALSE(cache->assertIsSelfStockWith(s[0]));
}

TEST_F(SelfStockSyncTest, SynchronisationModesReplaceMergeOrKeepTheLocalList) {
  const Codes s = aShares(4);
  const std::string A = s[0], B = s[1], X = s[2], Y = s[3];
  struct Case {
    std::string name;
    Codes local;
    int64_t pinned;
    int32_t mode;
    std::optional<Codes> cloudList;  // nullopt: the answer holds no list
    Codes codes;
    int64_t pinnedAfter;
    int32_t status;
  };
  const std::vector<Case> cases = {
      {"mode 1: the pinned codes the cloud lacks go", {A, B, X}, 2, 1, Codes{X, Y}, {X, Y}, 0, 2},
      {"mode 1: a pinned code the cloud has stays pinned", {A, X, B}, 2, 1, Codes{X, Y}, {X, Y}, 1, 2},
      {"mode 2: unpinned codes the cloud lacks go", {A, B}, 0, 2, Codes{Y, A}, {Y, A}, 0, 2},
      {"mode 1: repeated and empty codes of the cloud are dropped", {A}, 0, 1, Codes{X, "", X, Y}, {X, Y}, 0, 2},
      {"mode 1 without a cloud list empties the list", {A, B}, 1, 1, std::nullopt, {}, 0, 0},
      {"mode 1 with an empty cloud list empties the list", {A, B}, 1, 1, Codes{}, {}, 0, 0},
      {"mode 2 without a cloud list keeps the list", {A, B}, 1, 2, std::nullopt, {A, B}, 1, 0},
      {"mode 2 with an empty cloud list keeps the list", {A, B}, 1, 2, Codes{}, {A, B}, 1, 0},
      {"mode 0 keeps the list", {A, B}, 1, 0, Codes{X}, {A, B}, 1, 0},
  };
  make();
  logIn("quill", "T-1", true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    W w;
    w.i8(0);
    if (!c.cloudList) {
      w.i8(0);
    } else {
      w.i8(1).i8(1).i8(1).i64(77).str("自选股").u16(static_cast<uint16_t>(c.cloudList->size()));
      for (const auto& code : *c.cloudList) w.str(code);
    }
    peer.setSubtypeAnswer(3003, 110, SubInterfaceAnswer{.data = w.take()});
    setSelfList(c.local, c.pinned);
    cache->addHistoryStock(stock(Y, "y"));
    calls.clear();
    peer.clearRequests();
    YRKAppContext::sharedInstance().setSelfVerNum(0);

    cache->synchronousSelfStockWithType(c.mode, recorder());
    ASSERT_TRUE(waitForCalls(1));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].status, c.status);
    EXPECT_EQ(cache->selfStockCodeArray(), c.codes);
    EXPECT_EQ(cache->topStockNum(), c.pinnedAfter);
    fnd::UserDefaults widgetReader(widgetSuite);
    EXPECT_EQ(widgetReader.arrayForKey(kWidgetSelfStockKey), cache->selfStockDicArray());

    const auto sync = cloudRequests(110);
    ASSERT_EQ(sync.size(), 1u);
    EXPECT_EQ(sync[0].name, "quill");
    EXPECT_EQ(sync[0].credential, "T-1");
    EXPECT_EQ(sync[0].operation, c.mode);
    EXPECT_EQ(sync[0].codes, c.local);
    // A cloud list that replaces the local one brings its version; a merge that brings back an
    // empty list keeps the local list and so the version it had.
    const bool takesCloud = c.cloudList && (c.mode == 1 || (c.mode == 2 && !c.cloudList->empty()));
    EXPECT_EQ(YRKAppContext::sharedInstance().selfVerNum(), takesCloud ? 77 : 0);
    if (c.status == 2) {
      // The new list's quotes were asked and its items carry them; a code that became a self
      // stock left the history.
      EXPECT_EQ(codesOf(calls[0].object), c.codes);
      for (const auto& item : cache->selfStockItemArray()) EXPECT_EQ(item->name(), nameOf(item->code()));
      EXPECT_EQ(cache->assertIsHistoryStockWith(Y), !cache->assertIsSelfStockWith(Y));
    }
  }
}

TEST_F(SelfStockSyncTest, SynchronisationErrorsReportTheirMessageAndChangeNothing) {
  make();
  logIn("quill", "T-1", true);
  cloud.setAccount("quill", "T-1", Codes{"SH601318"});
  const Codes before = cache->selfStockCodeArray();
  const std::vector<std::pair<int8_t, std::string>> cases = {
      {1, "用户名出错，请重新同步"}, {3, "同步出错，请重新同步"}, {9, "同步出错"}};
  for (const auto& [result, message] : cases) {
    SCOPED_TRACE(result);
    cloud.forceResult(result);
    calls.clear();
    cache->synchronousSelfStockWithType(1, recorder());
    ASSERT_TRUE(waitForCalls(1));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].status, 1);
    EXPECT_EQ(calls[0].object, Value(message));
    EXPECT_EQ(cache->selfStockCodeArray(), before);
  }
  // A token the server does not know is refused like a wrong user name.
  cloud.forceResult(0);
  user->token = "stolen?";
  calls.clear();
  cache->synchronousSelfStockWithType(1, recorder());
  ASSERT_TRUE(waitForCalls(1));
  EXPECT_EQ(calls.at(0).object, Value("用户名出错，请重新同步"));
  EXPECT_EQ(cache->selfStockCodeArray(), before);
}

TEST_F(SelfStockSyncTest, MergeWithTheCloudKeepsThePinnedBlockOnTop) {
  const Codes s = aShares(3);
  make();
  setSelfList({s[0], s[1]}, 1);
  logIn("quill", "T-1", true);
  cloud.setAccount("quill", "T-1", Codes{s[2]});
  cache->synchronousSelfStockWithType(2, recorder());
  ASSERT_TRUE(waitForCalls(1));
  EXPECT_EQ(calls.at(0).status, 2);
  EXPECT_EQ(cloud.cloudCodes("quill"), (Codes{s[2], s[0], s[1]}));
  EXPECT_EQ(cache->selfStockCodeArray(), (Codes{s[0], s[2], s[1]}));
  EXPECT_EQ(cache->topStockNum(), 1);
}

TEST_F(SelfStockSyncTest, QuoteRefreshAsksInPartsOf50Codes) {
  make();
  const Codes codes = aShares(51);
  cache->deleteAllSelfStockComplete();
  for (auto it = codes.rbegin(); it != codes.rend(); ++it) cache->addSelfStock(stock(*it, "--"));

  cache->requestSelfStockWithCallBack(recorder());
  ASSERT_TRUE(waitForCalls(1));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].status, 2);
  EXPECT_EQ(codesOf(calls[0].object), codes);
  const auto asked = quoteRequests();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].first, 107);
  EXPECT_EQ(asked[0].second, Codes(codes.begin(), codes.begin() + 50));
  EXPECT_EQ(asked[1].first, 107);
  EXPECT_EQ(asked[1].second, Codes{codes[50]});
  for (const auto& item : cache->selfStockItemArray()) EXPECT_EQ(item->name(), nameOf(item->code()));

  // The history of 51 codes: list 106 for the first 50 (newest first), 107 for the 51st.
  cache->deleteAllSelfStockComplete();
  for (const auto& code : codes) cache->addHistoryStock(stock(code, "--"));
  const Codes history = cache->historyStockCodeArray();
  ASSERT_EQ(history.size(), 51u);
  calls.clear();
  cache->requestHistoryStockWithCallBack(recorder());
  ASSERT_TRUE(waitForCalls(1));
  EXPECT_EQ(calls.at(0).status, 2);
  const auto again = quoteRequests();
  ASSERT_EQ(again.size(), 4u);
  EXPECT_EQ(again[2].first, 106);
  EXPECT_EQ(again[2].second, Codes(history.begin(), history.begin() + 50));
  EXPECT_EQ(again[3].first, 107);
  EXPECT_EQ(again[3].second, Codes{history[50]});
  for (const auto& item : cache->historyStockItemArray()) EXPECT_EQ(item->name(), nameOf(item->code()));
}

TEST_F(SelfStockSyncTest, AFailedHalfOfTheQuoteRefreshIsReportedAndKeepsItsCachedQuotes) {
  // The second part of the refresh (the 51st code) gets an answer that cannot be read.
  market.setHandler(2955, [this](const quillon::peers::MarketPacket& request) {
    auto q = SimExchangeLists::readRequest(request.body, false);
    const bool broken = !q || q->codes.size() == 1;
    return std::vector<quillon::peers::MarketReply>{
        quillon::peers::MarketReply(broken ? fnd::Bytes() : SimExchangeLists::stockListBody(*exchange, *q, at))};
  });
  make();
  const Codes codes = aShares(51);
  setSelfList(codes);

  cache->requestSelfStockWithCallBack(recorder());
  ASSERT_TRUE(waitForCalls(2));
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].status, 1);
  EXPECT_EQ(calls[0].object, Value("请求失败"));
  EXPECT_EQ(calls[1].status, 2);
  EXPECT_EQ(codesOf(calls[1].object), codes);
  const auto items = cache->selfStockItemArray();
  ASSERT_EQ(items.size(), 51u);
  for (size_t i = 0; i < 50; ++i) EXPECT_EQ(items[i]->name(), nameOf(codes[i])) << i;
  EXPECT_EQ(items[50]->name(), "N" + codes[50]) << "the failed half keeps what the cache knew";
}

TEST_F(SelfStockSyncTest, QuoteRefreshKeepsChangesMadeWhileItRanAndCodesWithoutQuotes) {
  const Codes s = aShares(4);
  make();
  // "SZ399999" is unknown to the exchange: it gets no row and keeps what the cache knows.
  setSelfList({s[0], "SZ399999", s[1], s[2]});
  cache->requestSelfStockWithCallBack(recorder());
  // Before the answer: one stock leaves, another comes.
  cache->deleteStock(s[1]);
  cache->addSelfStock(stock(s[3], "刚加"));
  ASSERT_TRUE(waitForCalls(1));
  EXPECT_EQ(calls.at(0).status, 2);
  EXPECT_EQ(cache->selfStockCodeArray(), (Codes{s[3], s[0], "SZ399999", s[2]}));
  std::vector<std::string> names;
  for (const auto& item : cache->selfStockItemArray()) names.push_back(item->name());
  EXPECT_EQ(names, (std::vector<std::string>{"刚加", nameOf(s[0]), "NSZ399999", nameOf(s[2])}));

  // Both lists refreshed together report each success once, without items.
  cache->addHistoryStock(stock(s[1], "--"));
  calls.clear();
  cache->refreshSelfAndHistoryStock(recorder());
  ASSERT_TRUE(waitForCalls(2));
  ASSERT_EQ(calls.size(), 2u);
  for (const auto& call : calls) {
    EXPECT_EQ(call.status, 2);
    EXPECT_TRUE(call.object.isAbsent());
  }
  EXPECT_EQ(cache->historyStockItemArray().at(0)->name(), nameOf(s[1]));
}

// Without a login of its own given, the cache logs the user in to the stock community.
TEST_F(SelfStockSyncTest, ALoginAlsoLogsInToTheCommunity) {
  quillon::peers::SubInterfacePeerJson json(peer);
  cache = YRKStockCachManager::create(options(true));
  user->login = true;
  user->name = "quill";
  fnd::NotificationCenter::defaultCenter().post("YRKAccountDataModule_UserLoginSuccessNotification", nullptr,
                                                Value::dictionary({{"uik_isAutoLogin", true}}));
  ASSERT_TRUE(json.waitForItems(3005, 1, 10));
  const Value item = json.requestItems(3005).at(0);
  EXPECT_EQ(item["header"].stringFor("service"), "114");
  EXPECT_EQ(item["data"].stringFor("type"), "0");
  EXPECT_TRUE(item["data"].hasKey(Value("token")));
  waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 0.5);
}

TEST_F(SelfStockSyncTest, LoginMergesOnceForANewUserThenQuietlyAndNeverAutomatically) {
  int communityLogins = 0;
  auto o = options(true);
  o.communityLogin = [&] { ++communityLogins; };
  cache = YRKStockCachManager::create(o);
  cloud.setAccount("quill", "T-1", Codes{"SH601318"});
  user->login = true;
  user->name = "quill";
  user->token = "T-1";
  test::NotificationCounter started(kSelfStockAsyncStartNotification);
  test::NotificationCounter synced(kSelfStockAsyncNotification);
  test::NotificationCounter ended(kSelfStockAsyncEndNotification);
  auto& center = fnd::NotificationCenter::defaultCenter();
  auto& ctx = YRKAppContext::sharedInstance();
  const char* kLogin = "YRKAccountDataModule_UserLoginSuccessNotification";

  // The first manual login of this name: merge, report, switch automatic synchronisation on.
  center.post(kLogin);
  ASSERT_TRUE(waitUntil([&] { return ended.count() == 1; }));
  EXPECT_EQ(started.count(), 1u);
  EXPECT_EQ(synced.count(), 1u);
  EXPECT_EQ(toasts, std::vector<std::string>{"本地和云端自选股合并成功"});
  EXPECT_TRUE(ctx.autoSyncSelfStockList());
  EXPECT_EQ(ctx.lastUserName(), "quill");
  EXPECT_TRUE(cache->assertIsSelfStockWith("SH601318"));
  EXPECT_EQ(cloudRequests(110).at(0).operation, 2);

  // The same name again: a quiet merge.
  center.post(kLogin);
  ASSERT_TRUE(waitUntil([&] { return ended.count() == 2; }));
  EXPECT_EQ(synced.count(), 2u);
  EXPECT_EQ(toasts.size(), 1u);

  // An automatic login starts nothing.
  center.post(kLogin, nullptr, Value::dictionary({{"uik_isAutoLogin", true}}));
  waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 0.3);
  EXPECT_EQ(started.count(), 2u);
  EXPECT_EQ(communityLogins, 3);

  // Another user name whose merge fails: automatic synchronisation is off before and stays off.
  user->name = "other";
  center.post(kLogin);
  ASSERT_TRUE(waitUntil([&] { return ended.count() == 3; }));
  EXPECT_EQ(synced.count(), 2u);
  EXPECT_EQ(toasts.back(), "本地和云端自选股合并失败");
  EXPECT_FALSE(ctx.autoSyncSelfStockList());
  EXPECT_EQ(cloudRequests(110).size(), 3u);
}

TEST_F(SelfStockSyncTest, TheFirstPushRegistrationUnbindsTheDeviceAndUploadsTheList) {
  make(true);
  auto& center = fnd::NotificationCenter::defaultCenter();
  center.post("kAPNSRegisterSuccessNotification");
  ASSERT_TRUE(waitForCloud(111, 1));
  ASSERT_TRUE(waitForCloud(105, 1));
  EXPECT_EQ(cloud.unboundDevices(), Codes{kDeviceToken});
  const auto upload = cloudRequests(105).at(0);
  EXPECT_EQ(upload.operation, 2);
  EXPECT_EQ(upload.codes, cache->selfStockCodeArray());
  EXPECT_EQ(cloud.deviceCodes(kDeviceToken), cache->selfStockCodeArray());

  // Later registrations do nothing: the next upload is the deletion below.
  center.post("kAPNSRegisterSuccessNotification");
  cache->deleteStock("SZ399001");
  ASSERT_TRUE(waitForCloud(105, 2));
  EXPECT_EQ(cloudRequests(105).at(1).operation, 1);
  EXPECT_EQ(peer.requests(3003, 111).size(), 1u);
}

}  // namespace YRKStockCachManagerSync_test
}  // namespace yrk
