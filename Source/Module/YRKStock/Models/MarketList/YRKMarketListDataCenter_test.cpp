// The market list request centre against the simulated exchange on loopback: a group of list
// requests hands its reply records to the delegate (or to the items' success blocks) once all
// are in; what each item sends; failed items leave no record. The category tree walks on
// hand-made trees, and the product configuration from a loopback news server.

#include "YRKMarketListDataCenter.h"

#include "DLCommonFunc.h"
#include "JsonHttpServer.h"
#include "MRDPackageData2206.h"
#include "MRDPackageData2955.h"
#include "MRDPackageData2981.h"
#include "MRDPackageData2984.h"
#include "MarketDataCenterTestSupport.h"
#include "SimExchange.h"
#include "SimExchangeMarket.h"
#include "SimExchangeProducts.h"
#include "YRKMarketDataManagement.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace yrk {
namespace YRKMarketListDataCenter_test {

using quillon::peers::MarketPacket;
using quillon::peers::MarketReply;
using quillon::peers::SimExchange;

// Keeps what each delivery brought, in order, so a test can wait for the first one and later prove
// that no second one followed.
class RecordingListDelegate : public YRKMarketListDataCenterDelegate {
 public:
  void didReceiveData(const fnd::Value& records, const std::string& requestKey) override {
    calls.push_back({records, requestKey});
  }
  // One pair per delivery: the group's records and the key given to sendAllRequestWithKey.
  std::vector<std::pair<fnd::Value, std::string>> calls;
};

// Runs a request centre against a simulated exchange that holds a whole market. A test adds items
// with the request methods, and they travel when one of the sendAll methods is called.
class YRKMarketListDataCenterTest : public test::MarketDataCenterTest {
 protected:
  void SetUp() override {
    // A Wednesday at 10:15 Beijing time, inside the morning session of the mainland exchanges.
    at = SimExchange::beijingTime(2024, 3, 13, 10, 15);
    // The lambda reads `at` at the moment it is called, so a test that assigns `at` later moves
    // the exchange's time too. The exchange is installed before the base set-up runs.
    quillon::peers::installWholeExchange(market, exchange, [this] { return at; });
    MarketDataCenterTest::SetUp();
    center = std::make_unique<YRKMarketListDataCenter>();
    // The first index of the simulated market serves as the code for the 2206 requests; which
    // index it is does not matter to the tests.
    for (const auto& sec : exchange->securities())
      if (sec.kind == quillon::peers::kSimIndex) {
        index = sec.code;
        break;
      }
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs with an empty code.
    ASSERT_FALSE(index.empty());
  }
  void TearDown() override {
    // Reverse of SetUp: the centre was made after the base set-up, so it goes before the base
    // tears down what it runs on.
    center.reset();
    MarketDataCenterTest::TearDown();
  }

  // Adds one list item to the pending group without sending it. The arguments ask for five rows
  // from position 0, which is the row count the first test finds in the parsed page; `tag` comes
  // back as the record's "reqTag".
  void add2955(int64_t tag, YRKRequestSuccess success, YRKRequestFailure failure = nullptr) {
    center->request2955FieldTypeSortFieldSortTypeBeginPosReqCountCodeListFillTypeReqTagIsParserRspDataCompletionSuccessFailure(
        0, 33277, 1, 0, 0, 5, {}, 1, tag, true, nullptr, std::move(success), std::move(failure));
  }

  // Looks a record up by request type, because the order of records in a group is not something
  // the tests rely on. The result points into `records`, which must outlive it, and is null when
  // no record has that type.
  static const fnd::Value* recordOf(const fnd::Value& records, int64_t reqType) {
    for (const auto& r : records.items())
      if (r.intFor("reqType") == reqType) return &r;
    return nullptr;
  }

  std::shared_ptr<SimExchange> exchange = std::make_shared<SimExchange>();
  int64_t at = 0;
  std::string index;
  std::unique_ptr<YRKMarketListDataCenter> center;
};

// Three items of different types share one group, and each differs in when its success block runs
// or whether it has one. The tags 21, 22 and 23 tie the records back to their requests.
TEST_F(YRKMarketListDataCenterTest, AGroupHandsItsRecordsToTheDelegateOnceAllAreIn) {
  auto delegate = std::make_shared<RecordingListDelegate>();
  center->setDelegate(delegate);
  int riseFallCalls = 0, plateCalls = 0;
  center->request2206(index, 21, nullptr, [&](const fnd::Value&) { ++riseFallCalls; }, nullptr);
  add2955(22, nullptr);  // no success block: still a record, without "callback"
  center->request2984Plate(1, 0, 0, 0, 0, 3, 23, true, nullptr, [&](const fnd::Value&) { ++plateCalls; }, nullptr);
  center->sendAllRequestWithKey("HSMarketothser_12");
  // Waiting for the delegate is enough to know the group is complete, since it is called once for
  // the whole group and not per reply.
  ASSERT_TRUE(test::waitUntil([&] { return !delegate->calls.empty(); }));

  const auto& [records, key] = delegate->calls[0];
  EXPECT_EQ(key, "HSMarketothser_12");
  // Three records for three items: the 2955 item counts although it was added without a success
  // block.
  ASSERT_EQ(records.count(), 3u);
  const fnd::Value* riseFall = recordOf(records, 2206);
  const fnd::Value* list = recordOf(records, 2955);
  const fnd::Value* plates = recordOf(records, 2984);
  // recordOf may return null, so all three pointers are checked before the lines below dereference
  // them.
  ASSERT_TRUE(riseFall && list && plates);
  EXPECT_EQ(riseFall->intFor("reqTag"), 21);
  EXPECT_TRUE((*riseFall)["data"].objectAs<MRDPackageData2206>());
  // The success block travels inside the record for the receiver to call; the centre itself has
  // not run it, as the zero count further down shows.
  EXPECT_TRUE((*riseFall)["callback"].isCallback());
  EXPECT_EQ(list->intFor("reqTag"), 22);
  EXPECT_EQ(list->intFor("listType"), 0);
  EXPECT_FALSE(list->hasKey("callback"));
  auto page = (*list)["data"].objectAs<MRDPackageData2955>();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->rows().size(), 5u);
  EXPECT_TRUE((*plates)["data"].objectAs<MRDPackageData2984>());
  // The rise/fall success block is reached only through the group; the plates' on arrival.
  EXPECT_EQ(riseFallCalls, 0);
  EXPECT_EQ(plateCalls, 1);
  // The finished group leaves nothing in the cache, so the next group starts without old records.
  EXPECT_EQ(center->dataCache().count(), 0u);

  // Sending with no item added does nothing.
  center->sendAllRequestWithKey("empty");
  // Once every queue is idle a wrongly sent empty group would have reached the delegate, so a
  // count still at 1 means that nothing was delivered.
  test::waitUntil([] { return fnd::DispatchQueue::allIdle(); });
  EXPECT_EQ(delegate->calls.size(), 1u);
}

// With no delegate set, the centre calls the success blocks itself when the group ends. The list
// block therefore runs twice, on arrival and at the group's end, while the 2206 block runs once,
// at the group's end.
TEST_F(YRKMarketListDataCenterTest, WithoutADelegateTheKeyDataHandsEachSuccessBlockItsReplyAgain) {
  std::vector<fnd::Value> listReplies;
  std::vector<fnd::Value> riseFallReplies;
  add2955(1, [&](const fnd::Value& reply) { listReplies.push_back(reply); });
  center->request2206(index, 2, nullptr, [&](const fnd::Value& reply) { riseFallReplies.push_back(reply); }, nullptr);
  center->sendAllRequestWithKey("data");
  // Two list calls and one rise/fall call mark the end of the group; waiting for a single list
  // call would stop at the arrival and miss the second hand-over.
  ASSERT_TRUE(test::waitUntil([&] { return listReplies.size() == 2 && riseFallReplies.size() == 1; }));
  EXPECT_TRUE(listReplies[0].objectAs<MRDPackageData2955>());
  // The group hands over the very reply given on arrival, not a second parse of it.
  EXPECT_TRUE(listReplies[1].sameAs(listReplies[0]));
  EXPECT_TRUE(riseFallReplies[0].objectAs<MRDPackageData2206>());

  // Any other key hands the blocks nothing.
  listReplies.clear();
  add2955(1, [&](const fnd::Value& reply) { listReplies.push_back(reply); });
  center->sendAllRequestWithKey("other");
  // The block still runs twice under another key: first with the reply on arrival, then at the
  // group's end with the nil value checked below.
  ASSERT_TRUE(test::waitUntil([&] { return listReplies.size() == 2; }));
  EXPECT_TRUE(listReplies[1].isNil());
}

// Checks the request bodies as the simulated market received them, byte field by byte field, and
// then the records made from the answers.
TEST_F(YRKMarketListDataCenterTest, WhatTheItemsSend) {
  std::vector<fnd::Value> records;
  center->request2938(101, 0x1204, 1, 0, 10, 7, 99, true, nullptr, nullptr, nullptr);
  center->request2990Plate(3, 1, 0, 113, 5, 8, 4, true, nullptr, nullptr, nullptr);
  center->sendAllRequestWithCallBack([&](const fnd::Value& r) { records = r.items(); });
  ASSERT_TRUE(test::waitUntil([&] { return !records.empty(); }));
  for (const MarketPacket& p : market.receivedPackets()) {
    // Each read moves `pos` past the field it returns, so the reads must follow the order on the
    // wire, and every packet starts again at 0.
    int32_t pos = 0;
    if (p.type == 2938) {
      // class id, direction, sort field (low byte of the field type), begin, count; no flag byte.
      EXPECT_EQ(DLCommonFunc::readShort(p.body, pos), 101);
      EXPECT_EQ(DLCommonFunc::readByte(p.body, pos), 1);
      EXPECT_EQ(DLCommonFunc::readByte(p.body, pos), 4);
      EXPECT_EQ(DLCommonFunc::readShort(p.body, pos), 0);
      EXPECT_EQ(DLCommonFunc::readShort(p.body, pos), 10);
      // The fields add up to 2 + 1 + 1 + 2 + 2 = 8 bytes and must fill the body exactly; an extra
      // trailing field would fail here. The sort byte 4 above is the low byte of 0x1204.
      EXPECT_EQ(size_t(pos), p.body.size());
    } else if (p.type == 2990) {
      // The body does not follow the order of the call's arguments: 113 goes first, then an
      // integer the centre supplies itself, then 3, 1, 0 and the count 8.
      EXPECT_EQ(DLCommonFunc::readShort(p.body, pos), 113);
      EXPECT_EQ(DLCommonFunc::readInt(p.body, pos), 0x101020);
      EXPECT_EQ(DLCommonFunc::readByte(p.body, pos), 3);
      EXPECT_EQ(DLCommonFunc::readByte(p.body, pos), 1);
      EXPECT_EQ(DLCommonFunc::readShort(p.body, pos), 0);
      EXPECT_EQ(DLCommonFunc::readShort(p.body, pos), 8);
    }
  }
  // The loop above would pass without checking anything if a packet were missing, so these counts
  // prove that each branch ran exactly once.
  EXPECT_EQ(market.receivedCount(2938), 1u);
  EXPECT_EQ(market.receivedCount(2990), 1u);
  // Kept in a named value because recordOf returns a pointer into it, which would dangle with a
  // temporary.
  const fnd::Value all = fnd::Value::array(records);
  const fnd::Value* products = recordOf(all, 2938);
  ASSERT_TRUE(products);
  EXPECT_EQ(products->intFor("reqTag"), 99);
  // For a 2938 item the record's "listType" is the class id of the request, here 101.
  EXPECT_EQ(products->intFor("listType"), 101);
}

TEST_F(YRKMarketListDataCenterTest, AFailedItemCallsItsFailureBlockAndLeavesNoRecord) {
  // Silenced before anything is sent, so no answer can arrive and the time-out is what ends both
  // items.
  market.setStopAnswering(true);
  std::vector<std::string> failures;
  // A separate flag is needed because the expected result is an empty record list, which looks the
  // same as a group that has not ended.
  bool groupDone = false;
  fnd::Value records;
  add2955(1, nullptr, [&](const fnd::Value& message) { failures.push_back(message.stringValue()); });
  // This item has no failure block, yet its failure must still count towards the end of the group,
  // or groupDone would stay false.
  center->request2206(index, 2, nullptr, nullptr, nullptr);
  center->sendAllRequestWithCallBack([&](const fnd::Value& r) {
    records = r;
    groupDone = true;
  });
  // The request must have reached the market before the clock moves, so that the time-out hits a
  // request already on its way.
  ASSERT_TRUE(market.waitForReceived(2955, 1, 5.0));
  // One second beyond the response limit on the test clock, so the test does not wait for the real
  // time to pass.
  ASSERT_TRUE(clock->clock().advanceStepwise(YRKMarketDataManagement::kResponseTimeOut + 1.0));
  ASSERT_TRUE(test::waitUntil([&] { return !failures.empty() && groupDone; }));
  // The channel's own time-out text comes with the answer and is passed on as it stands.
  EXPECT_EQ(failures[0], "网络数据请求超时超时");
  EXPECT_EQ(records.count(), 0u);
  EXPECT_EQ(center->dataCache().count(), 0u);
}

TEST_F(YRKMarketListDataCenterTest, TheClassTreeReplyReplacesTheCategoryTree) {
  bool done = false;
  // No block is given at all: the tree is replaced by the centre's own handling of the reply, not
  // by a caller.
  center->request2981(5, true, nullptr, nullptr, nullptr);
  center->sendAllRequestWithCallBack([&](const fnd::Value&) { done = true; });
  ASSERT_TRUE(test::waitUntil([&] { return done; }));
  const fnd::Value names = center->dicNewProductCategory()[MRDPackageData2981::kClassName];
  ASSERT_TRUE(names.isArray());
  EXPECT_EQ(names[0].stringValue(), "商品期货");
  EXPECT_EQ(center->getProductCategory(1).count(), 3u) << "the commodity futures' three categories";
  // The exchange's tree names the A50 futures list: the id is read from it.
  EXPECT_EQ(center->a50Id(), quillon::peers::SimExchangeProducts::kClassA50Futures);
}

// [A, a1, x, y, a2, B, b1] with ids [2, 2, leaf, leaf, leaf, 1, leaf]; leaves carry negative ids.
fnd::Value sampleTree(const std::vector<std::string>& names, const std::vector<int64_t>& ids) {
  // Two parallel arrays describe the tree in depth-first order, index by index. A positive id is
  // the number of direct children that follow, so A with 2 owns a1 and a2, a1 with 2 owns x and y,
  // and a2 is itself a leaf. Both arguments must have equal length.
  fnd::Value n = fnd::Value::array(), i = fnd::Value::array();
  for (const auto& s : names) n.append(fnd::Value(s));
  for (int64_t v : ids) i.append(fnd::Value(v));
  return fnd::Value::dictionary({{MRDPackageData2981::kClassName, n}, {MRDPackageData2981::kClassID, i}});
}

std::vector<std::string> strings(const fnd::Value& array) {
  std::vector<std::string> out;
  for (const auto& v : array.items()) out.push_back(v.stringValue());
  return out;
}

TEST(YRKMarketListDataCenterTree, CategoryWalks) {
  YRKMarketListDataCenter center;
  // Before a tree is set both lookups answer nil rather than an empty result.
  EXPECT_TRUE(center.getCategoryDictWithCategoryName("a1").isNil());
  EXPECT_TRUE(center.getProductCategory(1).isNil());

  center.setDicNewProductCategory(
      sampleTree({"A", "a1", "x", "y", "a2", "B", "b1"}, {2, 2, -32001, -32002, -32003, 1, -32004}));
  fnd::Value a1 = center.getCategoryDictWithCategoryName("a1");
  EXPECT_EQ(a1.stringFor("kParentName"), "A");
  EXPECT_EQ(strings(a1["kCategoryList"]), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(a1["kCategoryIdList"][1].intValue(), -32002);
  // b1 is a leaf directly below a top-level node, so it is listed as the only member of its own
  // category, with its own id.
  fnd::Value b1 = center.getCategoryDictWithCategoryName("b1");
  EXPECT_EQ(b1.stringFor("kParentName"), "B");
  EXPECT_EQ(strings(b1["kCategoryList"]), (std::vector<std::string>{"b1"}));
  EXPECT_EQ(b1["kCategoryIdList"][0].intValue(), -32004);
  // Top-level and third-level names are not categories.
  EXPECT_TRUE(center.getCategoryDictWithCategoryName("A").isNil());
  EXPECT_TRUE(center.getCategoryDictWithCategoryName("x").isNil());

  EXPECT_EQ(strings(center.getCategoryDictWithParentName("A", false)["kCategoryList"]),
            (std::vector<std::string>{"a1", "a2"}));
  // With the flag true each second-level node is replaced by its leaves: a1 becomes x and y, while
  // a2 has none below it and stands for itself. Ids keep the same positions, so index 2 holds a2's
  // -32003.
  EXPECT_EQ(strings(center.getCategoryDictWithParentName("A", true)["kCategoryList"]),
            (std::vector<std::string>{"x", "y", "a2"}));
  EXPECT_EQ(center.getCategoryDictWithParentName("A", true)["kCategoryIdList"][2].intValue(), -32003);
  // An unknown parent name gives an empty list.
  EXPECT_EQ(center.getCategoryDictWithParentName("Z", true)["kCategoryList"].count(), 0u);

  // Here the A50 entry has one child, whose id 0x8031 reads as -32719 in 16 signed bits (32817 -
  // 65536).
  center.setDicNewProductCategory(sampleTree({"全球市场", "富时A50指数期货", "近月", "商品期货", "铜", "铝"},
                                             {1, 1, int16_t(0x8031), 2, -5, -6}));
  // The argument selects a top-level group by its name and not by its position: 1 finds the
  // commodity futures although they come second in this tree.
  EXPECT_EQ(strings(center.getProductCategory(1)), (std::vector<std::string>{"铜", "铝"}));
  EXPECT_EQ(strings(center.getProductCategory(2)), (std::vector<std::string>{"富时A50指数期货"}));
  EXPECT_EQ(center.getProductCategory(3).count(), 0u);
  EXPECT_EQ(center.getProductCategory(7).count(), 0u);
  // Setting the tree by hand does not read the A50 id; it keeps its default until parseA50Code is
  // called.
  EXPECT_EQ(center.a50Id(), YRKMarketListDataCenter::kDefaultA50Id);
  center.parseA50Code();
  EXPECT_EQ(center.a50Id(), int16_t(0x8031));
  center.setDicNewProductCategory(sampleTree({"商品期货", "铜"}, {1, -5}));
  center.parseA50Code();
  // A tree without the A50 entry gives 0; neither the id of the former tree nor the default
  // survives.
  EXPECT_EQ(center.a50Id(), 0);
}

TEST(YRKMarketListDataCenterConfig, TheProductConfigurationIsKeptOnceItIsADictionary) {
  quillon::peers::JsonHttpServer news;
  ASSERT_TRUE(news.start());
  YRKMarketListDataCenter center;
  center.setNewsServer(news.urlFor(""));
  // Runs one refresh and returns what the block received. `expectRequests` is the running total at
  // the server, not the number for this call. The block writes into the local `got`, so the main
  // run loop is drained before the lambda returns.
  const auto fetch = [&](int expectRequests) {
    std::vector<fnd::Value> got;
    center.refreshProductDictFromNetwork([&](const fnd::Value& config) { got.push_back(config); });
    EXPECT_TRUE(news.waitForRequests(YRKMarketListDataCenter::kProductConfigPath, size_t(expectRequests), 5.0));
    EXPECT_TRUE(fnd::RunLoop::main().runUntilIdle());
    return got;
  };

  news.setBody(YRKMarketListDataCenter::kProductConfigPath, "not json");
  EXPECT_TRUE(fetch(1).empty());
  EXPECT_TRUE(center.dicProductConfig().isNil());

  news.setBody(YRKMarketListDataCenter::kProductConfigPath, "[]");
  // An empty list is valid JSON but holds no configuration, so the block is not called and the
  // next refresh asks the server again.
  EXPECT_TRUE(fetch(2).empty());

  news.setBody(YRKMarketListDataCenter::kProductConfigPath, R"([{"data": {"gn": [{"type": "1"}], "gj": []}}])");
  auto got = fetch(3);
  ASSERT_EQ(got.size(), 1u);
  // The server's document is a list holding one dictionary, and the block receives that
  // dictionary, so "data" is read from it directly.
  EXPECT_EQ(got[0]["data"]["gn"][0].stringFor("type"), "1");

  // Kept: answered at once, without another download.
  got.clear();
  center.refreshProductDictFromNetwork([&](const fnd::Value& config) { got.push_back(config); });
  // The run loop has not been turned since the call, so the kept configuration was handed over
  // inside the call itself.
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(news.requestCount(YRKMarketListDataCenter::kProductConfigPath), 3u);
}

}  // namespace YRKMarketListDataCenter_test
}  // namespace yrk
