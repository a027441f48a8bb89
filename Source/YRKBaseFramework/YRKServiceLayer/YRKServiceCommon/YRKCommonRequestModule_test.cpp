// The usage statistics and the risk-warning text: recording, durations on a virtual clock, the
// operation caches on disk, and the upload against the loopback market server.

#include "YRKCommonRequestModule.h"
#include "YRKCommonRequestModule+PageInView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "DLCommonFunc.h"
#include "DLDataManagement.h"
#include "DLTestSupport.h"
#include "DLUserManagement.h"
#include "DispatchServer.h"
#include "Foundation/Clock.h"
#include "Foundation/FileSystem.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/Reachability.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Uuid.h"
#include "YRKAccountNotifications.h"
#include "MarketServer.h"
#include "YRKMarketDataManagement.h"
#include "YRKMarketReplyClasses.h"
#include "YRKAlertSubInterfaceClasses.h"
#include "YRKMarketSubInterfaceDataParser.h"
#include "subType103Item.h"

namespace yrk {
namespace YRKCommonRequestModule_test {

using quillon::peers::DispatchServer;
using quillon::peers::MarketFixtures;
using quillon::peers::MarketPacket;
using quillon::peers::MarketReply;
using quillon::peers::MarketServer;

// (funcId, usetimes, code) of each record of a list, in order.
using Row = std::tuple<int, int, std::string>;

std::vector<Row> rows(const fnd::Value& list) {
  std::vector<Row> out;
  for (const fnd::Value& v : list.items()) {
    auto item = v.objectAs<subType103Item>();
    out.emplace_back(item ? item->funcId() : -1, item ? item->usetimes() : -1, item ? item->stkCode() : "?");
  }
  return out;
}

std::string freshFolder(const std::string& tag) {
  const std::string folder = fnd::fs::joinPath(fnd::Sandbox::tmp(), tag + "-" + fnd::uuidString());
  fnd::fs::createDirectories(folder);
  return folder;
}

class CommonRequestLocal : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = freshFolder("commreq");
    options.archiveFolder = folder;
  }
  std::shared_ptr<YRKCommonRequestModule> make() { return YRKCommonRequestModule::create(options); }
  std::string path(const std::string& name) const { return fnd::fs::joinPath(folder, name); }

  fnd::ScopedVirtualClock clock;
  std::string folder;
  YRKCommonRequestModule::Options options;
};

TEST_F(CommonRequestLocal, RecordingCountsRepeatsAndSkipsEmptyOperations) {
  auto module = make();
  module->addOperationItemTimeCode(301, 90000, "SH600000");
  module->addOperationItemTimeCode(301, 90100, "SH600000");
  module->addOperationItemTimeCode(301, 90200, "SH600000");
  module->addOperationItemTimeCode(301, 90300, "SZ000001");  // same function, other code
  module->addOperationItemTimeCode(0, 90400, "");             // nothing to record
  module->addOperationItem(0);
  module->addOperationItem(-5);
  module->addOperationItemTimeCode(0, 90500, "P7");  // a code alone is recorded
  module->addWebOperationItem("ignored");             // no web page in view
  module->setWebMainOperation(4100);
  module->addWebOperationItem("news-1");

  const fnd::Value list = module->accountCommList();
  EXPECT_EQ(rows(list), (std::vector<Row>{{301, 3, "SH600000"}, {301, 1, "SZ000001"}, {0, 1, "P7"}, {4100, 1, "news-1"}}));
  EXPECT_EQ(list.at(0).objectAs<subType103Item>()->time(), 90200);
}

TEST_F(CommonRequestLocal, DurationsCountOnlyTheRunningPageAndSumEveryPeriod) {
  auto module = make();
  module->resumeCountOneDurationCode(20131, "SH600000");
  clock->advance(10);
  module->resumeCountOneDuration(20126);  // pauses 20131
  clock->advance(7);
  module->resumeCountOneDurationCode(20131, "SH600000");
  clock->advance(5);
  EXPECT_EQ(module->durationInfos().at(20126)->starTime(), 0.0);

  // Ending one page records both of its periods.
  module->endCountDuration(20131);
  EXPECT_EQ(rows(module->accountCommList()), (std::vector<Row>{{20131, 15, "SH600000"}}));
  EXPECT_EQ(module->durationInfos().count(20131), 0u);

  // Ending all records the paused page too and forgets every duration.
  module->resumeCountOneDuration(20127);
  clock->advance(3.9);
  module->endCountAllDuration();
  EXPECT_EQ(rows(module->accountCommList()),
            (std::vector<Row>{{20131, 15, "SH600000"}, {20126, 7, ""}, {20127, 3, ""}}));
  EXPECT_TRUE(module->durationInfos().empty());
}

TEST_F(CommonRequestLocal, BecomingActiveResumesThePageInView) {
  struct Case {
    YRKCommonRequestModule::VisiblePage page;
    int64_t expected;
  };
  for (const Case& c : {Case{{true, 2}, 20131}, Case{{false, 2}, 20127}, Case{{false, 5}, 0}}) {
    options.visiblePage = [page = c.page] { return page; };
    auto module = make();
    module->resumeCountWhenBecomeActive();
    const auto infos = module->durationInfos();
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos.begin()->first, c.expected);
    EXPECT_GT(infos.begin()->second->starTime(), 0.0);
  }
}

// Modules without a page-in-view option of their own (the shared one) ask the installed source.
TEST_F(CommonRequestLocal, BecomingActiveAsksTheInstalledSourceUnlessTheModuleHasItsOwn) {
  struct SourceReset {
    ~SourceReset() { YRKCommonRequestModule_PageInView::setVisiblePageSource(nullptr); }
  } reset;
  YRKCommonRequestModule_PageInView::setVisiblePageSource([] { return YRKCommonRequestModule::VisiblePage{false, 3}; });
  auto shared = make();
  shared->resumeCountWhenBecomeActive();
  EXPECT_EQ(shared->durationInfos().count(20128), 1u);

  options.visiblePage = [] { return YRKCommonRequestModule::VisiblePage{true, 0}; };
  auto own = make();
  own->resumeCountWhenBecomeActive();
  EXPECT_EQ(own->durationInfos().count(20131), 1u);
}

TEST_F(CommonRequestLocal, OperationCacheSurvivesARestartAndADamagedFileReadsAsEmpty) {
  {
    auto module = make();
    module->addOperationItemTimeCode(12, 100000, "SH600519");
    module->saveLocalAnialysis();
  }
  auto restarted = make();
  EXPECT_EQ(rows(restarted->accountCommList()), (std::vector<Row>{{12, 1, "SH600519"}}));

  // Damaged archives: junk bytes, and a valid archive of the wrong shape.
  ASSERT_TRUE(fnd::fs::writeAtomically(path(kUserOperationCache), fnd::Bytes{'b', 'p', 'l', 0, 1, 2}));
  ASSERT_TRUE(fnd::archiveRootObject(fnd::Value::dictionary({{"x", 1}}), path(kUserOperationCacheFiveNumList)));
  auto damaged = make();
  EXPECT_EQ(damaged->accountCommList().count(), 0u);
  EXPECT_EQ(damaged->getUserOperationCache().count(), 0u);
  // An empty list is not saved.
  damaged->saveLocalAnialysis();
  EXPECT_EQ(make()->accountCommList().count(), 0u);
}

TEST_F(CommonRequestLocal, UploadQueueKeepsTheFiveNewestBatchesAndDeletesItsFileWhenEmpty) {
  auto module = make();
  for (int i = 1; i <= 6; ++i) {
    auto item = std::make_shared<subType103Item>();
    item->setFuncId(static_cast<int16_t>(i));
    module->addUserOperationCache(fnd::Value::array({fnd::Value(item)}));
  }
  const fnd::Value queue = make()->getUserOperationCache();  // read back from the file
  ASSERT_EQ(queue.count(), 5u);
  EXPECT_EQ(std::get<0>(rows(queue.at(0))[0]), 2);
  EXPECT_EQ(std::get<0>(rows(queue.at(4))[0]), 6);

  module->saveUserOperationCache(fnd::Value::array());
  EXPECT_FALSE(fnd::fs::exists(path(kUserOperationCacheFiveNumList)));
}

TEST(CommonRequestWML, ParagraphOfACard) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"<card title=\"风险提示\"><p>\n市场有风险<br/>，投资需谨慎\n</p></card>", "市场有风险，投资需谨慎"},
      {"<CARD TITLE='t'><p> x </p>", "x"},
      {"<p></p>", ""},
      {"</p>前言<p>\n市场有风险\n</p>", "市场有风险"},  // the closing marker after the opening one
      {"没有标记<br/>的文字", "没有标记的文字"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(YRKCommonRequestModule::parseWMLData(text), expected) << text;
}

// ---- against the loopback market server ----

struct Uploaded {
  std::string name, mobile, terminal;
  std::vector<Row> records;
};

// Reads a 3000/106 request body: result tag, item header, the fields and the records.
Uploaded decode106(const fnd::Bytes& body) {
  Uploaded u;
  int32_t pos = 0;
  DLCommonFunc::readByte(body, pos);
  const int16_t subtype = DLCommonFunc::readShort(body, pos);
  EXPECT_EQ(subtype, 106);
  DLCommonFunc::readShort(body, pos);
  DLCommonFunc::readShort(body, pos);
  u.name = DLCommonFunc::readString(body, pos);
  u.mobile = DLCommonFunc::readString(body, pos);
  u.terminal = DLCommonFunc::readString(body, pos);
  DLCommonFunc::readString(body, pos);  // time of day
  DLCommonFunc::readInt(body, pos);     // flow data
  while (static_cast<size_t>(pos) < body.size()) {
    DLCommonFunc::readInt(body, pos);
    std::string code = DLCommonFunc::readString(body, pos);
    const int funcId = DLCommonFunc::readShort(body, pos);
    const int usetimes = DLCommonFunc::readShort(body, pos);
    u.records.emplace_back(funcId, usetimes, code);
  }
  return u;
}

fnd::Bytes reply106(const std::string& timestamp) {
  fnd::Bytes data;
  DLCommonFunc::writeString(data, timestamp);
  fnd::Bytes body;
  DLCommonFunc::writeByte(body, 0);
  DLCommonFunc::writeShort(body, 106);
  DLCommonFunc::writeShort(body, 0);
  DLCommonFunc::writeShort(body, static_cast<int16_t>(data.size()));
  body.insert(body.end(), data.begin(), data.end());
  return body;
}

class CommonRequestLoopback : public ::testing::Test {
 protected:
  void SetUp() override {
    fnd::Reachability::resetForTesting();
    installSubInterfaceParser();
    registerAlertSubInterfaceClasses();
    DLUserManagement::sharedDLUserManagement().setSessionId(0);
    clock = std::make_unique<fnd::ScopedVirtualClock>();
    ASSERT_TRUE(market.start());
    ASSERT_TRUE(dispatch.start());
    dispatch.setMarketServers({market.address()});
    market.setHandler(3000, [this](const MarketPacket& request) {
      std::vector<MarketReply> out;
      uploads.add(fnd::Value::data(request.body));
      if (answer.load()) out.emplace_back(reply106("20250102093015"));
      return out;
    });

    folder = freshFolder("commreq-net");
    DLDataManagementOptions options;
    options.msgCenter = DLMsgCenter::create();
    options.navServers = fnd::Value::array({dispatch.serverEntry()});
    options.cacheFolder = folder;
    options.transientProxied = [] { return false; };
    manager = DLDataManagement::create(options);
    std::weak_ptr<DLDataManagement> weak = manager;
    DLMsgCenterModuleBase::setDefaultMarketConnectionProbe([weak] {
      auto m = weak.lock();
      return m && m->isConnectedMarketServer();
    });
    ASSERT_TRUE(test::waitUntil([&] { return connected.count() >= 1; }, 10.0));
    ASSERT_TRUE(test::waitForConnection(clock->clock(), [&] { return manager->isConnectedMarketServer(); }));

    moduleOptions.archiveFolder = folder;
    moduleOptions.userName = [] { return std::string("zhang"); };
    moduleOptions.userMobile = [] { return std::string("13800000000"); };
    moduleOptions.channelNo = [] { return std::string("CH-1"); };
    module = YRKCommonRequestModule::create(moduleOptions);
  }

  void TearDown() override {
    module.reset();
    manager.reset();
    DLMsgCenterModuleBase::setDefaultMarketConnectionProbe(nullptr);
    test::waitUntil([] { return fnd::DispatchQueue::allIdle(); });
    market.stop();
    dispatch.stop();
    clock.reset();
  }

  void heartbeat() { fnd::NotificationCenter::defaultCenter().post(kDLDataManagementHeartBeatNotification); }
  size_t queued() const { return module->getUserOperationCache().count(); }

  std::unique_ptr<fnd::ScopedVirtualClock> clock;
  MarketServer market;
  DispatchServer dispatch;
  std::string folder;
  std::shared_ptr<DLDataManagement> manager;
  YRKCommonRequestModule::Options moduleOptions;
  std::shared_ptr<YRKCommonRequestModule> module;
  std::atomic<bool> answer{true};
  test::Recorder uploads;
  test::NotificationCounter connected{kDLDataManagementDidConnectToMarketServer};
};

TEST_F(CommonRequestLoopback, HeartbeatUploadsTheOperationsAndAConfirmedBatchLeavesTheQueue) {
  module->addOperationItemTimeCode(301, 93000, "SH600000");
  module->addOperationItemTimeCode(301, 93001, "SH600000");
  module->addOperationItemTimeCode(17, 93002, "");
  module->saveLocalAnialysis();
  heartbeat();
  EXPECT_EQ(module->accountCommList().count(), 0u);

  ASSERT_TRUE(uploads.waitForCount(1));
  const Uploaded u = decode106(uploads.at(0).bytes());
  EXPECT_EQ(u.name, "zhang");
  EXPECT_EQ(u.mobile, "13800000000");
  EXPECT_EQ(u.terminal.rfind("CH-1&", 0), 0u) << u.terminal;
  EXPECT_EQ(u.records, (std::vector<Row>{{301, 2, "SH600000"}, {17, 1, ""}}));

  ASSERT_TRUE(test::waitUntil([&] { return queued() == 0; }));
  EXPECT_FALSE(fnd::fs::exists(fnd::fs::joinPath(folder, kUserOperationCacheFiveNumList)));
  // The background copy went into the queue: a restart does not report it again.
  EXPECT_EQ(YRKCommonRequestModule::create(moduleOptions)->accountCommList().count(), 0u);
}

// Without options of its own (the shared module), the statistics name the user the user
// management holds.
TEST_F(CommonRequestLoopback, UploadNamesTheUserManagementsUserWithoutOptions) {
  DLUserManagement& users = DLUserManagement::sharedDLUserManagement();
  users.saveUserInfo(fnd::Value::dictionary({{kUikUsername, "quill"}, {kUikMobile, "13800138000"}}));
  struct UserReset {
    DLUserManagement& users;
    ~UserReset() { users.saveUserInfo(fnd::Value::dictionary({{kUikUsername, ""}, {kUikMobile, ""}})); }
  } reset{users};
  moduleOptions.userName = nullptr;
  moduleOptions.userMobile = nullptr;
  module.reset();  // one module hears the heartbeat
  module = YRKCommonRequestModule::create(moduleOptions);
  module->addOperationItemTimeCode(8, 93000, "");
  heartbeat();
  ASSERT_TRUE(uploads.waitForCount(1));
  const Uploaded u = decode106(uploads.at(0).bytes());
  EXPECT_EQ(u.name, "quill");
  EXPECT_EQ(u.mobile, "13800138000");
}

TEST_F(CommonRequestLoopback, UnconfirmedBatchStaysOnDiskAndIsSentAgain) {
  answer = false;
  module->addOperationItemTimeCode(5, 100000, "A");
  heartbeat();
  ASSERT_TRUE(uploads.waitForCount(1));
  clock->clock().advance(YRKMarketDataManagement::kResponseTimeOut + 0.1);  // the request times out
  test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 1.0);
  ASSERT_EQ(queued(), 1u);

  // A restart finds the batch; operations recorded meanwhile become a second batch.
  std::weak_ptr<YRKCommonRequestModule> before = module;
  module = YRKCommonRequestModule::create(moduleOptions);
  ASSERT_TRUE(test::waitUntil([&] { return before.expired(); }));  // work in flight may hold it a moment
  module->addOperationItemTimeCode(6, 100500, "B");
  answer = true;
  heartbeat();
  ASSERT_TRUE(uploads.waitForCount(3));
  std::vector<std::vector<Row>> sent = {decode106(uploads.at(1).bytes()).records,
                                        decode106(uploads.at(2).bytes()).records};
  std::sort(sent.begin(), sent.end());
  EXPECT_EQ(sent, (std::vector<std::vector<Row>>{{{5, 1, "A"}}, {{6, 1, "B"}}}));
  EXPECT_TRUE(test::waitUntil([&] { return queued() == 0; }));
}

TEST_F(CommonRequestLoopback, RiskWarningIsFetchedOnceThenAnsweredFromMemory) {
  test::Recorder texts;
  module->requestRiskWarningTextWithCompetition([&](const std::string& t) { texts.add(t); });
  ASSERT_TRUE(texts.waitForCount(1));
  EXPECT_EQ(texts.at(0).stringValue(), MarketFixtures::kUIText);

  module->requestRiskWarningTextWithCompetition([&](const std::string& t) { texts.add(t); });
  EXPECT_EQ(texts.size(), 2u);  // at once, on this thread
  EXPECT_EQ(texts.at(1).stringValue(), MarketFixtures::kUIText);
  EXPECT_EQ(market.receivedCount(2954), 1u);
}

TEST_F(CommonRequestLoopback, RiskWarningErrorCallsNothing) {
  market.setStopAnswering(true);
  bool called = false;
  module->requestRiskWarningTextWithCompetition([&](const std::string&) { called = true; });
  ASSERT_TRUE(market.waitForReceived(2954, 1, 5.0));
  clock->clock().advance(YRKMarketDataManagement::kResponseTimeOut + 0.1);
  EXPECT_TRUE(test::waitUntil([&] { return module->callbackCount() == 0; }));
  test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 0.5);
  EXPECT_FALSE(called);
  EXPECT_EQ(module->riskWarningText(), "");
}

}  // namespace YRKCommonRequestModule_test
}  // namespace yrk
