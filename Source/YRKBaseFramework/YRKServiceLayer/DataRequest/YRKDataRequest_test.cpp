// Request objects and groups: the answer path against a message centre answered by hand (so
// every flag and every group shape can be produced), and the market road against the loopback
// market server.

#include "YRKDataRequest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "DLDataManagement.h"
#include "DLMsgCenterModuleBase.h"
#include "DLTestSupport.h"
#include "DLUserManagement.h"
#include "DispatchServer.h"
#include "Foundation/Clock.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Uuid.h"
#include "MRDPackageData2954.h"
#include "MRDPackageData2972.h"
#include "MarketServer.h"
#include "NSDictionary+DLMessageCenter.h"
#include "YRKMarketDataInterface.h"
#include "YRKMarketReplyClasses.h"
#include "YRKSocketDataRequest.h"

namespace yrk {
namespace YRKDataRequest_test {

using namespace NSDictionary_DLMessageCenter;
using test::Recorder;
using test::RecordingRouter;

// Records every callback of one request as {"kind", "value", "onMain"} in call order, all
// three kinds into one list so the order between them is visible.
struct Calls {
  Recorder all;
  // The callbacks hold this Calls by pointer, so it must stay at one address for as long as an
  // answer can still reach it.
  YRKRequestCompletion completion() {
    return [this](const fnd::Value& record) { add("completion", record); };
  }
  YRKRequestSuccess success() {
    return [this](const fnd::Value& response) { add("success", response); };
  }
  YRKRequestFailure failure() {
    return [this](const fnd::Value& message) { add("failure", message); };
  }
  // The thread is tested while the callback runs, so "onMain" tells where the call really took
  // place.
  void add(const char* kind, const fnd::Value& value) {
    all.add(fnd::Value::dictionary({{"kind", kind}, {"value", value}, {"onMain", fnd::RunLoop::main().isCurrent()}}));
  }
  // The kinds, once the queues are idle.
  std::vector<std::string> kinds() {
    // The result of the wait is not checked: if the queues stay busy, the list is simply read as
    // it is and the caller's comparison fails.
    test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 2.0);
    std::vector<std::string> out;
    for (const auto& v : all.items()) out.push_back(v.stringFor("kind"));
    return out;
  }
  // With all callbacks given, index 0 is the completion's record and index 1 the success response
  // or failure message.
  fnd::Value value(size_t i) const { return all.at(i)["value"]; }
};

// Runs a real message centre with a recording router in the channel's place. A test reads the sent
// message from the router with sent() and plays the channel with answer(), so no server or
// connection is needed.
class YRKDataRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    center = DLMsgCenter::create();
    router = std::make_shared<RecordingRouter>();
    center->setDelegate(router);
    request = YRKDataRequest::create<YRKSocketDataRequest>();
  }
  // The parser is process-wide and a test's parser may refer to its local variables, so it is
  // reset before the next test. The queues then run dry while the fixture's members still exist.
  void TearDown() override {
    YRKDataRequest::setSubInterfaceParser(nullptr);
    test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 2.0);
  }

  // Posts travel asynchronously, hence the wait. The index counts the messages since SetUp, not
  // those of one Calls: a test's second send is sent(1).
  fnd::Value sent(size_t i) {
    EXPECT_TRUE(router->requests.waitForCount(i + 1));
    return router->requests.at(i);
  }

  // What the channel does: fills the response in place and posts the record back.
  void answer(const fnd::Value& msg, const fnd::Value& entries) {
    // `rsp` is the message's own dictionary, and entries are merged into it. What an earlier
    // answer set therefore stays until a later one overwrites it, as with the real channel's group
    // answers.
    fnd::Value rsp = msgCenterResponseData(msg);
    rsp.addEntries(entries);
    center->notifyResponse(msg);
  }

  std::shared_ptr<DLMsgCenter> center;
  std::shared_ptr<RecordingRouter> router;
  std::shared_ptr<YRKSocketDataRequest> request;
};

fnd::Value uiTextRequest() { return YRKMarketDataInterface::makeRequestUITextInfo(1, 0, 0, true); }

TEST_F(YRKDataRequestTest, SingleRequestTravelsUnderItsObjectIdAndIsAnsweredOnceOnTheMainQueue) {
  Calls calls;
  request->sendRequestCompletionSuccessFailure(uiTextRequest(), calls.completion(), calls.success(), calls.failure());
  fnd::Value msg = sent(0);
  EXPECT_EQ(msg.stringFor("ObjectID"), request->objectTag());
  EXPECT_EQ(msg.stringFor("ComponentID"), "");
  EXPECT_EQ(msgCenterDataSource(msg), "YRKMarket");
  // With the answer still to come, the one stored key is the function id that travelled in the
  // message.
  EXPECT_EQ(request->callBackKeys(), std::vector<std::string>{msgCenterFuncId(msg)});

  answer(msg, fnd::Value::dictionary({{"responseFlag", 1}, {"RspMetaData", "parsed"}}));
  // The same answer a second time (a duplicate post) finds nothing left to call.
  center->notifyResponse(msg);
  // The queues are idle by now, so the exact list also proves that the duplicate added nothing.
  ASSERT_EQ(calls.kinds(), (std::vector<std::string>{"completion", "success"}));
  EXPECT_EQ(calls.value(0).stringFor("FuncID"), msgCenterFuncId(msg));
  EXPECT_EQ(calls.value(1), fnd::Value("parsed"));
  for (const auto& call : calls.all.items()) EXPECT_TRUE(call.boolFor("onMain"));
  EXPECT_EQ(request->callBackCount(), 0u);
}

TEST_F(YRKDataRequestTest, FailureMessagesComeFromTheFlagUnlessTheTransportGaveOne) {
  struct Case {
    uint64_t flag;
    fnd::Value errorMsg;
    fnd::Value expected;
  };
  // Flags 5 and 7 have no text of their own and must give an absent message. The last two rows set
  // a flag and a text that disagree, to show that the text wins.
  const Case cases[] = {
      {0, {}, "数据解析失败"},
      {2, {}, "请求超时"},
      {3, {}, "网络中断"},
      {4, {}, "CRC校验失败"},
      {5, {}, fnd::Value()},
      {7, {}, fnd::Value()},  // a socket error code after a dropped connection
      {2, "网络数据请求超时超时", "网络数据请求超时超时"},
      {1, "连接失败", "连接失败"},  // an "errorMsg" wins even over success
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    Calls calls;
    request->sendRequestCompletionSuccessFailure(uiTextRequest(), calls.completion(), calls.success(),
                                                 calls.failure());
    fnd::Value entries = fnd::Value::dictionary({{"responseFlag", cases[i].flag}});
    if (!cases[i].errorMsg.isNil()) entries.set("errorMsg", cases[i].errorMsg);
    // Each row sends one request, so row i answers message i.
    answer(sent(i), entries);
    ASSERT_EQ(calls.kinds(), (std::vector<std::string>{"completion", "failure"}));
    EXPECT_EQ(calls.value(1), cases[i].expected);
  }
}

TEST_F(YRKDataRequestTest, OnlyTheGivenCallbacksRunAndNoneStoredWithoutCallbacks) {
  // Flag 1 and flag 3 take the two ways through the answer path, each meeting an empty callback:
  // success for the first, failure for the second.
  for (uint64_t flag : {1u, 3u}) {
    Calls calls;
    request->sendRequestCompletionSuccessFailure(uiTextRequest(), calls.completion(), nullptr, nullptr);
    answer(sent(flag == 1 ? 0 : 1), fnd::Value::dictionary({{"responseFlag", flag}}));
    EXPECT_EQ(calls.kinds(), std::vector<std::string>{"completion"}) << flag;
  }
  request->sendRequestCompletionSuccessFailure(uiTextRequest(), nullptr, nullptr, nullptr);
  // Waits for the message to leave but never answers it, so a count of 0 means that nothing was
  // stored, not that it was already removed.
  sent(2);
  EXPECT_EQ(request->callBackCount(), 0u);
}

TEST_F(YRKDataRequestTest, GroupItemsAnswerFromTheSharedResponseThenTheGroupCompletesOnce) {
  // Held by pointer because the callbacks keep each Calls' address, which a growing vector of
  // plain objects would change.
  std::vector<std::unique_ptr<Calls>> items;
  for (int i = 0; i < 3; ++i) {
    items.push_back(std::make_unique<Calls>());
    request->addVirudItemCompletionSuccessFailure(YRKMarketDataInterface::makeRequestUITextInfo(int16_t(i), 0, 0, true),
                                                  items.back()->completion(), items.back()->success(),
                                                  items.back()->failure());
  }
  ASSERT_TRUE(request->virud());
  EXPECT_EQ(request->virud()->requestCount(), 3u);
  Calls group;
  request->sendVirudWithCompletion(group.completion());
  // Sending closes the group, so the next item added would open a new one.
  EXPECT_FALSE(request->virud());

  fnd::Value msg = sent(0);
  const fnd::Value groupRequest = msgCenterRequestData(msg);
  EXPECT_EQ(groupRequest.intFor("reqType"), 0);
  const std::vector<fnd::Value> keys = groupRequest["virudReqData"].keys();
  ASSERT_EQ(keys.size(), 3u);
  // The key starts with the number of items already there: "0", "1", "2". Comparing one character
  // is enough below ten items.
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i].str().substr(0, 1), std::to_string(i));

  // The channel answers the items one by one in one response dictionary it keeps changing.
  answer(msg, fnd::Value::dictionary({{"CurVirudItemTag", keys[0]}, {"responseFlag", 1}, {"RspMetaData", "first"}}));
  // "RspMetaData" still holds "first" from the answer before. The empty mark must keep it from
  // reaching the second item.
  answer(msg, fnd::Value::dictionary({{"CurVirudItemTag", keys[1]}, {"responseFlag", 1}, {"isEmptyData", true}}));
  // The empty mark has to be set back by hand, as the dictionary is shared. Flag 2 makes this item
  // fail, and the completion mark ends the group with the same answer.
  answer(msg, fnd::Value::dictionary({{"CurVirudItemTag", keys[2]},
                                      {"isEmptyData", false},
                                      {"responseFlag", 2},
                                      {"VirudCompletion", true}}));

  ASSERT_EQ(items[0]->kinds(), (std::vector<std::string>{"completion", "success"}));
  EXPECT_EQ(items[0]->value(1), fnd::Value("first"));
  // The record an item's completion gets carries that item's own answer.
  EXPECT_EQ(items[0]->value(0)["RspData"].stringFor("CurVirudItemTag"), keys[0].str());
  ASSERT_EQ(items[1]->kinds(), (std::vector<std::string>{"completion", "success"}));
  EXPECT_TRUE(items[1]->value(1).isAbsent());  // an empty answer: success without data
  ASSERT_EQ(items[2]->kinds(), (std::vector<std::string>{"completion", "failure"}));
  EXPECT_EQ(items[2]->value(1), fnd::Value("请求超时"));
  ASSERT_EQ(group.kinds(), std::vector<std::string>{"completion"});
  // The group completion gets the last answer as it was, completion mark included.
  EXPECT_TRUE(group.value(0)["RspData"].boolFor("VirudCompletion"));
  EXPECT_EQ(request->callBackCount(), 0u);
}

// Item 0 is answered normally in each row, then the group ends before item 1 had an answer. Item 1
// must fail once with the row's message, and the group must still complete.
TEST_F(YRKDataRequestTest, AGroupCutShortFailsItsUnansweredItemsAndCompletesOnce) {
  struct Case {
    const char* name;
    fnd::Value ending;  // the response entries of the answer that ends the group
    fnd::Value message;  // what the unanswered items' failure callbacks get
  };
  // The first row fails with the transport's text. The second has flag 5 and so no message. The
  // third reads as success, but brought nothing for item 1, which gets the parse failure text.
  const Case cases[] = {
      {"time-out", fnd::Value::dictionary({{"responseFlag", 2}, {"errorMsg", "网络数据请求超时超时"}}),
       "网络数据请求超时超时"},
      {"cleared", fnd::Value::dictionary({{"responseFlag", 5}}), fnd::Value()},
      // The last item's answer closes the group although the middle one never came.
      {"completed early", fnd::Value::dictionary({{"responseFlag", 1}, {"VirudCompletion", true}}), "数据解析失败"},
  };
  for (size_t n = 0; n < std::size(cases); ++n) {
    const Case& c = cases[n];
    SCOPED_TRACE(c.name);
    std::vector<std::unique_ptr<Calls>> items;
    for (int i = 0; i < 3; ++i) {
      items.push_back(std::make_unique<Calls>());
      request->addVirudItemCompletionSuccessFailure(uiTextRequest(), items.back()->completion(),
                                                    items.back()->success(), items.back()->failure());
    }
    Calls group;
    request->sendVirudWithCompletion(group.completion());
    fnd::Value msg = sent(n);
    std::vector<fnd::Value> keys = msgCenterRequestData(msg)["virudReqData"].keys();
    // Sorting puts the keys in the order the items were added, since each begins with its count:
    // keys[1] is the item left unanswered.
    std::sort(keys.begin(), keys.end(), [](const fnd::Value& a, const fnd::Value& b) { return a.str() < b.str(); });
    answer(msg, fnd::Value::dictionary({{"CurVirudItemTag", keys[0]}, {"responseFlag", 1}, {"RspMetaData", "first"}}));
    fnd::Value rsp = msgCenterResponseData(msg);
    // The first answer left its tag in the shared dictionary. With it, the ending would count as
    // another answer for item 0 and not as one for the whole group.
    rsp.remove("CurVirudItemTag");
    // In the third row the ending is item 2's own answer, so only item 1 is still waiting when the
    // group closes.
    if (c.ending.hasKey("VirudCompletion")) rsp.set("CurVirudItemTag", keys[2]);
    answer(msg, c.ending);

    ASSERT_EQ(items[0]->kinds(), (std::vector<std::string>{"completion", "success"}));
    // Item 2 is not compared: it fails in the first two rows but succeeds in the third.
    ASSERT_EQ(items[1]->kinds(), (std::vector<std::string>{"completion", "failure"}));
    EXPECT_EQ(items[1]->value(1), c.message);
    ASSERT_EQ(group.kinds(), std::vector<std::string>{"completion"});
    // Nothing may stay behind, as the next row uses the same request object.
    EXPECT_EQ(request->callBackCount(), 0u);
  }
}

TEST_F(YRKDataRequestTest, SingleVirudSendsEachItemUnderItsKeyWithoutAGroupCompletion) {
  Calls a, b, c;
  for (Calls* calls : {&a, &b, &c})
    request->addVirudItemCompletionSuccessFailure(uiTextRequest(), nullptr, calls->success(), nullptr);
  // Read before sending, because sending closes the group and virud() is null afterwards.
  const std::vector<fnd::Value> keys = request->virud()->singleRequestData().keys();
  request->sendSingleVirud();
  EXPECT_FALSE(request->virud());
  // The three posts travel on a concurrent queue: they may reach the centre in any order.
  std::vector<std::string> funcIds;
  for (size_t i = 0; i < 3; ++i) {
    fnd::Value msg = sent(i);
    EXPECT_EQ(msgCenterRequestType(msg).intValue(), 2954);
    funcIds.push_back(msgCenterFuncId(msg));
    // Each answer carries its own function id as data, so the value a callback gets tells which
    // request it was matched with.
    answer(msg, fnd::Value::dictionary({{"responseFlag", 1}, {"RspMetaData", msgCenterFuncId(msg)}}));
  }
  std::vector<std::string> keyTexts;
  for (const auto& k : keys) keyTexts.push_back(k.str());
  // Both lists are sorted since only the set of ids is fixed, not the order of arrival.
  std::sort(funcIds.begin(), funcIds.end());
  std::sort(keyTexts.begin(), keyTexts.end());
  EXPECT_EQ(funcIds, keyTexts);
  // Each item's callbacks answer the request sent under its own key.
  EXPECT_EQ(a.kinds(), std::vector<std::string>{"success"});
  EXPECT_EQ(a.value(0), keys[0]);
  EXPECT_EQ(b.value(0), keys[1]);
  EXPECT_EQ(c.value(0), keys[2]);
}

TEST_F(YRKDataRequestTest, ClearedOrDestroyedRequestsIgnoreLaterAnswers) {
  Calls calls;
  request->sendRequestCompletionSuccessFailure(uiTextRequest(), calls.completion(), calls.success(), nullptr);
  fnd::Value first = sent(0);
  // The request has left but is unanswered: its callbacks go, while the object keeps listening.
  request->clearAllRequest();
  answer(first, fnd::Value::dictionary({{"responseFlag", 1}}));

  request->sendRequestCompletionSuccessFailure(uiTextRequest(), calls.completion(), calls.success(), nullptr);
  fnd::Value second = sent(1);
  // Drops the owning pointer, so the destructor removes the registration and the second answer
  // finds no listener.
  request.reset();
  answer(second, fnd::Value::dictionary({{"responseFlag", 1}}));
  // Both answers carry flag 1 and would have called completion and success if heard. The list is
  // read only after the queues are idle.
  EXPECT_TRUE(calls.kinds().empty());
}

TEST_F(YRKDataRequestTest, SubInterfaceItemsAnswerWithTheParsedObjectOfTheirOwnType) {
  std::vector<int64_t> asked;
  // Stands in for the real dispatch: it notes the interface number it was asked for, and gives a
  // value only for the container type.
  YRKDataRequest::setSubInterfaceParser([&asked](const fnd::Value& response, int64_t subInterNo) {
    asked.push_back(subInterNo);
    return response.objectAs<MRDPackageData2972>() ? fnd::Value("sub-object") : fnd::Value();
  });
  auto container = std::make_shared<MRDPackageData2972>();
  Calls single, item, plain;
  request->sendRequestIsSubReqCompletionSuccessFailure(fnd::Value::dictionary({{"reqType", 3005}}), true, nullptr,
                                                       single.success(), nullptr);
  // A single request is its own item, so the parser is asked for 3005.
  answer(sent(0), fnd::Value::dictionary({{"responseFlag", 1}, {"RspMetaData", container}}));
  // In a group, the item's own interface number is what the parser needs (the group's is 0).
  request->addVirudItemIsSubReqCompletionSuccessFailure(fnd::Value::dictionary({{"reqType", 3001}}), true, nullptr,
                                                        item.success(), nullptr);
  request->addVirudItemCompletionSuccessFailure(fnd::Value::dictionary({{"reqType", 3003}}), nullptr, plain.success(),
                                                nullptr);
  const std::vector<fnd::Value> keys = request->virud()->singleRequestData().keys();
  request->sendVirud();
  fnd::Value msg = sent(1);
  answer(msg, fnd::Value::dictionary({{"CurVirudItemTag", keys[0]}, {"responseFlag", 1}, {"RspMetaData", container}}));
  // Sets no flag and no data: flag 1 and the container carry over from the answer before, so this
  // item succeeds as well.
  answer(msg, fnd::Value::dictionary({{"CurVirudItemTag", keys[1]}, {"VirudCompletion", true}}));

  ASSERT_EQ(single.kinds(), std::vector<std::string>{"success"});
  EXPECT_EQ(single.value(0), fnd::Value("sub-object"));
  ASSERT_EQ(item.kinds(), std::vector<std::string>{"success"});
  EXPECT_EQ(item.value(0), fnd::Value("sub-object"));
  // Not a sub-interface request: the container itself.
  EXPECT_TRUE(plain.value(0).objectAs<MRDPackageData2972>());
  // 3003 is missing because that item was added as a plain request and must not go through the
  // parser.
  EXPECT_EQ(asked, (std::vector<int64_t>{3005, 3001}));
}

// The base class can be created and can register itself; only sending and delivering throw. The
// exception reaches the caller directly, without a failure callback.
TEST_F(YRKDataRequestTest, TheBaseClassHasNoRoad) {
  auto base = YRKDataRequest::create<YRKDataRequest>();
  try {
    base->sendRequestCompletionSuccessFailure(uiTextRequest(), nullptr, nullptr, nullptr);
    FAIL() << "no exception";
  } catch (const YRKMethodUnsupportedException& e) {
    EXPECT_STREQ(e.name(), "Method Unsupported");
    EXPECT_STREQ(e.reason(), "该方法为抽象方法，请使用子类");
  }
  EXPECT_THROW(base->receiveResponse(fnd::Value(), nullptr, nullptr), YRKMethodUnsupportedException);
}

// ---- the market road ----

class YRKSocketDataRequestPeerTest : public ::testing::Test {
 protected:
  // Brings up a loopback market server and a dispatch server that hands out its address, then
  // waits until the manager is connected. The virtual clock is installed before the manager is
  // created.
  void SetUp() override {
    fnd::Reachability::resetForTesting();
    registerMarketReplyClasses();
    DLUserManagement::sharedDLUserManagement().setSessionId(0);
    clock = std::make_unique<fnd::ScopedVirtualClock>();
    ASSERT_TRUE(market.start());
    ASSERT_TRUE(dispatch.start());
    dispatch.setMarketServers({market.address()});
    // A folder name of its own for each test keeps cached files of one run out of the next.
    folder = fnd::fs::joinPath(fnd::Sandbox::tmp(), "datarequest-" + fnd::uuidString());
    ASSERT_TRUE(fnd::fs::createDirectories(folder));
    DLDataManagementOptions options;
    options.msgCenter = DLMsgCenter::create();
    options.navServers = fnd::Value::array({dispatch.serverEntry()});
    options.cacheFolder = folder;
    options.transientProxied = [] { return false; };
    manager = DLDataManagement::create(options);
    ASSERT_TRUE(test::waitUntil([&] {
      if (manager->isConnectedMarketServer()) return true;
      // Time stands still unless it is moved, so each failed check steps the clock to let
      // connection timers come due.
      clock->clock().advance(0.05);
      return false;
    }, 10.0));
  }
  // The manager goes first and the queues run dry while the servers still stand; the virtual clock
  // is given back last.
  void TearDown() override {
    manager.reset();
    test::waitUntil([] { return fnd::DispatchQueue::allIdle(); });
    market.stop();
    dispatch.stop();
    clock.reset();
  }

  std::unique_ptr<fnd::ScopedVirtualClock> clock;
  quillon::peers::MarketServer market;
  quillon::peers::DispatchServer dispatch;
  std::string folder;
  std::shared_ptr<DLDataManagement> manager;
};

std::string uiTextOf(const fnd::Value& response) {
  auto reply = response.objectAs<MRDPackageData2954>();
  return reply ? reply->uiTextString() : "<none>";
}

TEST_F(YRKSocketDataRequestPeerTest, SingleAndGroupedRequestsAreAnsweredByTheServer) {
  auto request = YRKDataRequest::create<YRKSocketDataRequest>();
  Calls single;
  request->sendRequestCompletionSuccessFailure(uiTextRequest(), single.completion(), single.success(),
                                               single.failure());
  // The answer comes over a socket, and idle queues don't prove that it has arrived. The count of
  // two stands for completion and success.
  ASSERT_TRUE(single.all.waitForCount(2));
  ASSERT_EQ(single.kinds(), (std::vector<std::string>{"completion", "success"}));
  EXPECT_EQ(uiTextOf(single.value(1)), quillon::peers::MarketFixtures::kUIText);

  Calls first, second, group;
  request->addVirudItemCompletionSuccessFailure(uiTextRequest(), nullptr, first.success(), first.failure());
  request->addVirudItemCompletionSuccessFailure(uiTextRequest(), nullptr, second.success(), second.failure());
  request->sendVirudWithCompletion(group.completion());
  // The group completion is queued after the items' callbacks, so waiting for it alone covers them
  // all.
  ASSERT_TRUE(group.all.waitForCount(1));
  EXPECT_EQ(first.kinds(), std::vector<std::string>{"success"});
  EXPECT_EQ(uiTextOf(second.value(0)), quillon::peers::MarketFixtures::kUIText);
  EXPECT_EQ(group.kinds(), std::vector<std::string>{"completion"});
  EXPECT_EQ(request->callBackCount(), 0u);
}

TEST_F(YRKSocketDataRequestPeerTest, AStalledServerEndsInTheTransportsTimeOutText) {
  market.setStopAnswering(true);
  auto request = YRKDataRequest::create<YRKSocketDataRequest>();
  Calls calls;
  request->sendRequestCompletionSuccessFailure(uiTextRequest(), nullptr, calls.success(), calls.failure());
  // Makes sure the request really reached the server, so that the failure below comes from the
  // missing answer and not from a failed send.
  ASSERT_TRUE(market.waitForReceived(2954, 1, 5.0));
  // The request's time-out is armed on the channel's queue, which may run after the server has
  // read the request: step the clock until the failure comes rather than jumping once.
  for (int step = 0; step < 40 && !calls.all.waitForCount(1, 0.05); ++step) clock->clock().advance(1.0);
  ASSERT_TRUE(calls.all.waitForCount(1));
  ASSERT_EQ(calls.kinds(), std::vector<std::string>{"failure"});
  // The transport's own text, not the "请求超时" that flag 2 alone would give.
  EXPECT_EQ(calls.value(0), fnd::Value("网络数据请求超时超时"));
}

}  // namespace YRKDataRequest_test
}  // namespace yrk
