#include "DLMsgCenterModuleBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include "DLTestSupport.h"
#include "Foundation/NotificationCenter.h"
#include "MRDPackageData2972.h"
#include "NSDictionary+DLMessageCenter.h"

namespace yrk {
namespace DLMsgCenterModuleBase_test {

using namespace NSDictionary_DLMessageCenter;
using test::Recorder;
using test::RecordingRouter;

// One callback's arguments as a value: {"data", "code", "message", "reason", "onMain"}.
DLCompletionBlock recordInto(Recorder& recorder) {
  return [&recorder](const fnd::Value& data, const DLErrorPtr& error) {
    fnd::Value call = fnd::Value::dictionary({{"data", data}, {"onMain", fnd::RunLoop::main().isCurrent()}});
    if (error) {
      call.set("code", error->code());
      call.set("domain", error->domain());
      call.set("message", error->localizedDescription());
      call.set("reason", error->localizedFailureReason());
    }
    recorder.add(call);
  };
}

fnd::Value request(int type, bool delayable = false) {
  fnd::Value r = fnd::Value::dictionary({{"reqType", type}, {"NeedParserRspData", true}});
  if (delayable) r.set("bDelayRequest", true);
  return r;
}

class DLMsgCenterModuleBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    center = DLMsgCenter::create();
    router = std::make_shared<RecordingRouter>();
    center->setDelegate(router);
    module = std::make_shared<DLMsgCenterModuleBase>();
    module->setMarketConnectionProbe([this] { return connected.load(); });
  }

  // What the channel does with a request: fills the response and hands the record back.
  void answer(const fnd::Value& msg, uint64_t flag, const fnd::Value& meta = fnd::Value(),
              const fnd::Value& errorMsg = fnd::Value()) {
    fnd::Value rsp = msgCenterResponseData(msg);
    rsp.set("responseFlag", flag);
    rsp.set("RspMetaData", meta);
    rsp.set("errorMsg", errorMsg);
    center->notifyResponse(msg);
  }

  std::shared_ptr<DLMsgCenter> center;
  std::shared_ptr<RecordingRouter> router;
  std::shared_ptr<DLMsgCenterModuleBase> module;
  std::atomic<bool> connected{true};
  Recorder calls;
};

TEST_F(DLMsgCenterModuleBaseTest, RequestTravelsAsAMarketMessageAndItsAnswerCallsBackOnce) {
  module->requestMarketCommonRequestWithReqData(request(2954), recordInto(calls));
  ASSERT_TRUE(router->requests.waitForCount(1));
  fnd::Value msg = router->requests.at(0);
  EXPECT_EQ(msg.stringFor("ComponentID"), "");
  EXPECT_EQ(msg.stringFor("ObjectID"), module->objectTag());
  EXPECT_EQ(msg.stringFor("DataSource"), "YRKMarket");
  EXPECT_EQ(msgCenterFuncId(msg).size(), 36u);
  EXPECT_EQ(msgCenterRequestType(msg).intValue(), 2954);
  EXPECT_EQ(msgCenterResponseData(msg).count(), 0u);
  EXPECT_EQ(module->callbackKeys(), std::vector<std::string>{msgCenterFuncId(msg)});

  answer(msg, 1, "parsed");
  ASSERT_TRUE(calls.waitForCount(1));
  EXPECT_EQ(calls.at(0)["data"].str(), "parsed");
  EXPECT_FALSE(calls.at(0).hasKey("code"));
  EXPECT_FALSE(calls.at(0).boolFor("onMain"));  // callbacks run on the global queue
  EXPECT_EQ(module->callbackCount(), 0u);

  // A second answer for the same function id finds no callback.
  answer(msg, 1, "again");
  test::waitUntil([] { return fnd::DispatchQueue::allIdle(); });
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(DLMsgCenterModuleBaseTest, ResponseFlagsBecomeErrors) {
  struct Case {
    uint64_t flag;
    fnd::Value errorMsg;
    int64_t code;
    const char* message;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {0, fnd::Value(), 99903, "网络异常,解析失败", "Unkown Error !!"},
      {2, "网络数据请求超时超时", 99904, "网络不给力,请求超时", "网络数据请求超时超时"},
      {3, fnd::Value(), 99901, "网络不给力", "Unkown Error !!"},
      {4, fnd::Value(), 99902, "网络不给力", "Unkown Error !!"},
      {5, "socket网络连接异常", 99901, "网络异常", "socket网络连接异常"},
      // A dropped connection gives waiting requests the socket's error code (10: peer closed).
      {10, "socket网络连接异常", 99901, "网络异常", "socket网络连接异常"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flag);
    calls.clear();
    router->requests.clear();
    module->sendRequest(request(2954), recordInto(calls));
    ASSERT_TRUE(router->requests.waitForCount(1));
    answer(router->requests.at(0), c.flag, "ignored", c.errorMsg);
    ASSERT_TRUE(calls.waitForCount(1));
    fnd::Value call = calls.at(0);
    EXPECT_TRUE(call["data"].isAbsent());
    EXPECT_EQ(call.intFor("code"), c.code);
    EXPECT_EQ(call.stringFor("domain"), "handleMsgCenterDictionary:");
    EXPECT_EQ(call.stringFor("message"), c.message);
    EXPECT_EQ(call.stringFor("reason"), c.reason);
    // Whatever the flag, the callback is gone once its answer was handled.
    EXPECT_EQ(module->callbackCount(), 0u);
  }
}

TEST_F(DLMsgCenterModuleBaseTest, DelayableRequestsWaitForTheConnectionAndGoOutOnceInOrder) {
  connected = false;
  module->sendRequest(request(1001, true), recordInto(calls));
  module->sendRequest(request(1002, true), recordInto(calls));
  module->sendRequest(request(1003, false), recordInto(calls));  // not delayable: goes at once
  ASSERT_TRUE(router->requests.waitForCount(1));
  EXPECT_EQ(msgCenterRequestType(router->requests.at(0)).intValue(), 1003);
  EXPECT_EQ(module->reqMsgQueue().size(), 2u);

  connected = true;
  fnd::NotificationCenter::defaultCenter().post(kDLDataManagementDidConnectToMarketServer);
  ASSERT_TRUE(router->requests.waitForCount(3));
  EXPECT_EQ(msgCenterRequestType(router->requests.at(1)).intValue(), 1001);
  EXPECT_EQ(msgCenterRequestType(router->requests.at(2)).intValue(), 1002);
  EXPECT_TRUE(module->reqMsgQueue().empty());

  // A second connection with nothing held sends nothing again.
  fnd::NotificationCenter::defaultCenter().post(kDLDataManagementDidConnectToMarketServer);
  test::waitUntil([] { return fnd::DispatchQueue::allIdle(); });
  EXPECT_EQ(router->requests.size(), 3u);
  // The held requests kept their callbacks.
  EXPECT_EQ(module->callbackCount(), 3u);
}

TEST_F(DLMsgCenterModuleBaseTest, GroupAnswersCallEachItemThenTheGroup) {
  Recorder items[3];
  for (auto& r : items) module->addVirudRequestItem(request(2954), recordInto(r));
  fnd::Value group = module->virudRequestMapping();
  ASSERT_EQ(group.count(), 3u);
  std::vector<std::string> keys;
  for (const auto& k : group.keys()) keys.push_back(k.str());
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i].substr(0, 2), std::to_string(i) + "#");

  module->sendVirudRequestWithCompetition(recordInto(calls));
  EXPECT_TRUE(module->virudRequestMapping().isAbsent());  // the group is closed
  ASSERT_TRUE(router->requests.waitForCount(1));
  fnd::Value msg = router->requests.at(0);
  fnd::Value req = msgCenterRequestData(msg);
  EXPECT_EQ(req.intFor("reqType"), 0);
  EXPECT_EQ(req.intFor("ReqTag"), 0);
  EXPECT_TRUE(req.boolFor("NeedParserRspData"));
  EXPECT_TRUE(req["virudReqData"].sameAs(group));

  // The channel fills the one shared response dictionary for each item in turn, without
  // waiting for the module: each answer must be read as it was when posted.
  fnd::Value rsp = msgCenterResponseData(msg);
  for (size_t i = 0; i < keys.size(); ++i) {
    rsp.set("responseFlag", 1);
    rsp.set("RspMetaData", "item" + std::to_string(i));
    rsp.set("CurVirudItemTag", keys[i]);
    rsp.set("VirudCompletion", i + 1 == keys.size());
    center->notifyResponse(msg);
  }
  ASSERT_TRUE(calls.waitForCount(1));
  for (size_t i = 0; i < 3; ++i) {
    ASSERT_EQ(items[i].size(), 1u);
    EXPECT_EQ(items[i].at(0)["data"].str(), "item" + std::to_string(i));
  }
  EXPECT_EQ(calls.at(0)["data"].stringFor("FuncID"), msgCenterFuncId(msg));
  EXPECT_EQ(module->callbackCount(), 0u);
}

TEST_F(DLMsgCenterModuleBaseTest, GroupAnswerWithoutItemTagGoesToTheGroupCallback) {
  Recorder item;
  module->addVirudRequestItem(request(2954), recordInto(item));
  module->sendVirudRequestWithCompetition(recordInto(calls));
  ASSERT_TRUE(router->requests.waitForCount(1));
  answer(router->requests.at(0), 1, "lonely");
  ASSERT_TRUE(calls.waitForCount(1));
  EXPECT_EQ(calls.at(0)["data"].str(), "lonely");
  // The group has ended: its item, which got nothing of that answer, fails rather than wait.
  ASSERT_TRUE(item.waitForCount(1));
  EXPECT_EQ(item.at(0)["code"].intValue(), 99903);
  EXPECT_EQ(module->callbackCount(), 0u);
}

TEST_F(DLMsgCenterModuleBaseTest, AGroupCutShortEndsOnceAndFailsItsUnansweredItems) {
  struct Case {
    uint64_t flag;
    fnd::Value errorMsg;
    int64_t code;
  };
  const Case cases[] = {{2, "网络数据请求超时超时", 99904}, {10, "socket网络连接异常", 99901}, {5, fnd::Value(), 99901}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    router->requests.clear();
    Recorder items[3];
    Recorder group;
    for (auto& r : items) module->addVirudRequestItem(request(2954), recordInto(r));
    std::vector<std::string> keys;
    for (const auto& k : module->virudRequestMapping().keys()) keys.push_back(k.str());
    std::sort(keys.begin(), keys.end());
    module->sendVirudRequestWithCompetition(recordInto(group));
    ASSERT_TRUE(router->requests.waitForCount(1));
    fnd::Value msg = router->requests.at(0);
    fnd::Value rsp = msgCenterResponseData(msg);
    rsp.set("responseFlag", 1);
    rsp.set("RspMetaData", "first");
    rsp.set("CurVirudItemTag", keys[0]);
    rsp.set("VirudCompletion", false);
    center->notifyResponse(msg);
    // The second item's answer was empty: the shared response still holds the first's reply.
    rsp.set("isEmptyData", true);
    rsp.set("CurVirudItemTag", keys[1]);
    center->notifyResponse(msg);
    // Then the whole group fails: no item tag any more.
    rsp.remove("CurVirudItemTag");
    rsp.remove("VirudCompletion");
    rsp.set("responseFlag", c.flag);
    rsp.set("errorMsg", c.errorMsg);
    center->notifyResponse(msg);

    ASSERT_TRUE(group.waitForCount(1));
    ASSERT_TRUE(items[2].waitForCount(1));
    EXPECT_EQ(items[0].at(0)["data"].str(), "first");
    EXPECT_TRUE(items[1].at(0)["data"].isAbsent());
    EXPECT_TRUE(items[1].at(0)["code"].isAbsent());
    EXPECT_EQ(items[2].at(0)["code"].intValue(), c.code);
    EXPECT_EQ(group.at(0)["code"].intValue(), c.code);
    // A duplicate of the failure finds nothing left.
    center->notifyResponse(msg);
    ASSERT_TRUE(test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }));
    for (auto& r : items) EXPECT_EQ(r.size(), 1u);
    EXPECT_EQ(group.size(), 1u);
    EXPECT_EQ(module->callbackCount(), 0u);
  }
}

TEST_F(DLMsgCenterModuleBaseTest, SubInterfaceContainersAreHandedOverAsTheirParserSays) {
  auto container = std::make_shared<MRDPackageData3001>();
  auto roundTrip = [&](bool limit) {
    calls.clear();
    router->requests.clear();
    module->setLimitResponse(limit);
    module->sendRequest(request(3001), recordInto(calls));
    EXPECT_TRUE(router->requests.waitForCount(1));
    answer(router->requests.at(0), 1, fnd::Value(container));
    EXPECT_TRUE(calls.waitForCount(1));
    return calls.at(0)["data"];
  };
  EXPECT_TRUE(roundTrip(false).sameAs(fnd::Value(container)));  // no parser: the container itself
  EXPECT_TRUE(roundTrip(true).isAbsent());                      // limited: only a parser's object

  int64_t askedFor = 0;
  DLMsgCenterModuleBase::setSubInterfaceParser([&](const fnd::Value&, int64_t subInterNo) {
    askedFor = subInterNo;
    return fnd::Value("parsed-3001");
  });
  EXPECT_EQ(roundTrip(true).str(), "parsed-3001");
  EXPECT_EQ(askedFor, 3001);
  DLMsgCenterModuleBase::setSubInterfaceParser(nullptr);
}

TEST_F(DLMsgCenterModuleBaseTest, AnswersForADestroyedModuleAreDropped) {
  module->sendRequest(request(2954), recordInto(calls));
  ASSERT_TRUE(router->requests.waitForCount(1));
  module.reset();
  answer(router->requests.at(0), 1, "late");
  test::waitUntil([] { return fnd::DispatchQueue::allIdle(); });
  EXPECT_EQ(calls.size(), 0u);
}

}  // namespace DLMsgCenterModuleBase_test
}  // namespace yrk
