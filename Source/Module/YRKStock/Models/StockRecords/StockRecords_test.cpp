// The stock page family's records: the index quote row's texts and colours, the trading-seat
// rows of a data-side detail, and the new-stock list fetched from a loopback news server.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "DLTestSupport.h"
#include "DaTaSideLHData.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "INFO_ITEM_ROW.h"
#include "JSONFormatFunc/JSONFormatFunc.h"
#include "JsonHttpServer.h"
#include "TestSupport/SourcePath.h"
#include "WebReplyParsers.h"
#include "YRKHTTPDataRequest.h"
#include "YRKNewStockList.h"

namespace yrk {
namespace StockRecords_test {

// Prices go in as integers scaled by the decimal count: with two decimals, 325012 is shown as
// 3250.12.
std::shared_ptr<YRKStockListItem> indexItem(int32_t price, int32_t lastClose) {
  auto item = std::make_shared<YRKStockListItem>();
  item->setCode("SH000001");
  item->setName("上证指数");
  item->setDecimal(2);
  item->setNewprice(price);
  item->setLastclose(lastClose);
  return item;
}

// One table covers the sign of the change. The change, its percentage and the price must share one
// colour in every case, so the three colour getters are held to the same expected value.
TEST(INFO_ITEM_ROW, ChangeColourAndArrowAgainstThePreviousClose) {
  const auto red = YRKListItemColor::rgb(239, 57, 57), green = YRKListItemColor::rgb(76, 169, 42);
  const auto flat = YRKListItemColor::theme(12);
  struct Case {
    const char* name;
    int32_t price, lastClose;
    std::string zd, newPrice;
    YRKListItemColor color;
    // Follows the sign of the difference: 1 above zero, 0 below zero, -1 at zero. So 0 means
    // falling, not unchanged.
    int arrow;
  };
  // The difference is price minus last close in hundredths: 325012 - 321000 = 4012 gives "+40.12",
  // and 318000 - 321000 = -3000 gives "-30.00". A zero difference has no sign.
  const Case cases[] = {
      {"up", 325012, 321000, "+40.12", "3250.12", red, 1},
      {"down", 318000, 321000, "-30.00", "3180.00", green, 0},
      {"unchanged", 321000, 321000, "0.00", "3210.00", flat, -1},
      // No price yet: the last close shows, the change is "--", and the colour is that of
      // d = -lastClose (green) with the arrow down.
      {"no price", 0, 321000, "--", "3210.00", green, 0},
      {"no price, no close", 0, 0, "--", "--", flat, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    INFO_ITEM_ROW row(indexItem(c.price, c.lastClose));
    EXPECT_EQ(row.getZDString(), c.zd);
    EXPECT_EQ(row.getNewPrice(), c.newPrice);
    EXPECT_EQ(row.getZFStringColor(), c.color);
    EXPECT_EQ(row.getZDStringColor(), c.color);
    EXPECT_EQ(row.getNewPriceColor(), c.color);
    EXPECT_EQ(row.getArrowImaViewState(), c.arrow);
  }
  INFO_ITEM_ROW row(indexItem(325012, 321000));
  EXPECT_EQ(row.getIndexNameString(), "上证指数");
  // The market prefix of "SH000001" is dropped for display.
  EXPECT_EQ(row.getStockCodeString(), "000001");
  EXPECT_EQ(row.getIndexNameColor(), YRKListItemColor::theme(40311));
  EXPECT_EQ(row.getStockCodeColor(), YRKListItemColor::theme(40311));
  EXPECT_EQ(row.getAmountStringColor(), YRKListItemColor::theme(40303));
  // 4012 / 321000 is 1.2498 percent, which rounds to 1.25.
  EXPECT_EQ(row.getZFStringWithUnit(), "+1.25%");

  // Answers follow the item as it is at the call.
  row.stocklistData()->setNewprice(321000);
  EXPECT_EQ(row.getZDString(), "0.00");
  row.setStocklistData(nullptr);
  // Without an item the text is empty, unlike the "--" of an item that has no price, and the
  // colour falls back to the flat one.
  EXPECT_EQ(row.getZDString(), "");
  EXPECT_EQ(row.getZFStringColor(), flat);
}

// The seats sit in the record's "mindata" array. A string between two dictionaries shows that an
// element of the wrong kind gives no row and that the others keep their order.
TEST(DaTaSideLHData, RowsOfADetailRecord) {
  const fnd::Value record = fnd::Value::dictionary(
      {{"newsid", "LH20160625"},
       {"mindata",
        fnd::Value::array({fnd::Value::dictionary({{"yybmc", "机构专用"}, {"mrje", "4108.00"}, {"mcje", 236.15}}),
                           fnd::Value("not a seat"),
                           fnd::Value::dictionary({{"yybmc", "华泰证券上海武定路"}, {"mrje", "8650.21"}})})}});
  const auto rows = DaTaSideLHData::rowsOfDetailRecord(record);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->newsID(), fnd::Value("LH20160625"));
  EXPECT_EQ(rows[0]->yybmc(), fnd::Value("机构专用"));
  // Amounts keep the kind they arrived in, a text here and a number below, so code reading a row
  // has to handle both.
  EXPECT_EQ(rows[0]->mrje(), fnd::Value("4108.00"));
  EXPECT_EQ(rows[0]->mcje(), fnd::Value(236.15)) << "kept as the server sent it";
  EXPECT_EQ(rows[1]->yybmc(), fnd::Value("华泰证券上海武定路"));
  // A key the seat lacks stays absent, which keeps "not sent" apart from a real 0.
  EXPECT_TRUE(rows[1]->mcje().isAbsent());
  // The id belongs to the outer record and is handed to both rows.
  EXPECT_EQ(rows[1]->newsID(), fnd::Value("LH20160625"));

  // A record without seats and a value that is no dictionary both give an empty list.
  EXPECT_TRUE(DaTaSideLHData::rowsOfDetailRecord(fnd::Value::dictionary({{"newsid", "x"}})).empty());
  EXPECT_TRUE(DaTaSideLHData::rowsOfDetailRecord(fnd::Value("garbage")).empty());
}

// Looks in the "testdata" folder beside this source, in binary mode so that the server sends the
// bytes unchanged. A file that can't be opened reads as an empty text.
std::string fixture(const std::string& name) {
  std::ifstream in(quillon::test::sourceFolderOf(__FILE__) / "testdata" / name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Gives each test its own loopback server and request object, and turns the callback of the list
// download into a plain return value.
class NewStockListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The request names its reply class by a string, so the parser classes have to be registered
    // before a load.
    registerWebReplyParserClasses();
    ASSERT_TRUE(server.start());
    server.requireHeader("httpyrk", JSONFormatFunc::clientIdentification());
    request = YRKDataRequest::create<YRKHTTPDataRequest>();
  }
  void TearDown() override {
    // The request goes first because it owns the callbacks. The queues then run empty, so no work
    // left from the test is still going when the server stops.
    request.reset();
    test::waitUntil([] { return fnd::DispatchQueue::allIdle(); });
    server.stop();
  }
  std::string base() const { return server.urlFor(""); }

  struct Outcome {
    YRKNewStockList::Items items;
    std::optional<std::string> error;
  };
  // Loads the list and waits for the answer.
  Outcome load() {
    // Stays empty until the callback runs, so it serves both as the signal to stop waiting and as
    // the check for a second answer.
    std::optional<Outcome> outcome;
    YRKNewStockList::load(*request, base(), [&](YRKNewStockList::Items items, std::optional<std::string> error) {
      EXPECT_FALSE(outcome) << "answered twice";
      outcome = Outcome{std::move(items), std::move(error)};
    });
    EXPECT_TRUE(test::waitUntil([&] { return outcome.has_value(); }, 10));
    // After a timeout the failure is already recorded; the empty outcome lets the test go on
    // without reading an unset optional.
    return outcome.value_or(Outcome{});
  }

  quillon::peers::JsonHttpServer server;
  std::shared_ptr<YRKHTTPDataRequest> request;
};

TEST_F(NewStockListTest, ItemsInOrderWithTheirTexts) {
  server.setBody(YRKNewStockList::kPath, fixture("nstock_80.json"));
  const Outcome outcome = load();
  EXPECT_FALSE(outcome.error);
  ASSERT_EQ(outcome.items.size(), 3u);
  const NewStockItem& first = *outcome.items[0];
  // The two codes differ: this one carries the market prefix, the purchase code does not.
  EXPECT_EQ(first.code(), fnd::Value("SH732001"));
  EXPECT_EQ(first.purchaseCode(), fnd::Value("732001"));
  EXPECT_EQ(first.name(), fnd::Value("东方新材"));
  EXPECT_EQ(YRKNewStockList::priceText(first), "12.50");
  // The limit is held in units of 10,000 shares, so "15000" comes from 1.5, while the issued
  // shares below keep that unit and only gain "万".
  EXPECT_EQ(YRKNewStockList::limitText(first), "15000");
  EXPECT_EQ(YRKNewStockList::circulationText(first), "4000万");
  // Numbers sent as texts read the same; missing numbers read 0.
  EXPECT_EQ(YRKNewStockList::priceText(*outcome.items[1]), "8.36");
  EXPECT_EQ(YRKNewStockList::limitText(*outcome.items[1]), "9000");
  EXPECT_EQ(YRKNewStockList::circulationText(*outcome.items[1]), "2500万");
  EXPECT_EQ(YRKNewStockList::priceText(*outcome.items[2]), "0.00");
  EXPECT_EQ(YRKNewStockList::limitText(*outcome.items[2]), "0");
  EXPECT_EQ(YRKNewStockList::circulationText(*outcome.items[2]), "0万");

  const auto seen = server.requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].request.method, "GET");
  EXPECT_EQ(seen[0].request.target, "/wap/news/xgfx/ns/nstock_80.json");
  // Shows that the request carried the client identification which SetUp made the server require.
  EXPECT_FALSE(seen[0].refused);
}

// A body that arrives, even an HTML page, ends here as an empty list without an error; the cut
// connection is the case that reports one.
TEST_F(NewStockListTest, EmptyDamagedAndFailedDownloads) {
  struct Case {
    const char* name;
    std::optional<std::string> body;  // none: the connection is cut
    bool failed;
  };
  const Case cases[] = {
      {"an empty list", std::string(R"({"data":[]})"), false},
      {"no data key", std::string(R"({"error":1})"), false},
      {"not JSON", std::string("<html>busy</html>"), false},
      {"data of another kind", std::string(R"({"data":{"a":1}})"), false},
      {"connection cut", std::nullopt, true},
  };
  // The cases share one server and one request object, so a finished load must leave both usable
  // for the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.body)
      server.setBody(YRKNewStockList::kPath, *c.body);
    else
      server.setDropConnection(YRKNewStockList::kPath);
    const Outcome outcome = load();
    EXPECT_TRUE(outcome.items.empty());
    EXPECT_EQ(outcome.error.has_value(), c.failed);
    if (c.failed) {
      EXPECT_EQ(*outcome.error, "数据解析失败");
    }
  }
}

TEST_F(NewStockListTest, AClearedRequestDropsTheAnswer) {
  server.setBody(YRKNewStockList::kPath, fixture("nstock_80.json"));
  bool answered = false;
  YRKNewStockList::load(*request, base(), [&](YRKNewStockList::Items, std::optional<std::string>) { answered = true; });
  request->clearAllRequest();
  // Waits until the request has reached the server, so the missing answer can't be explained by a
  // download that never started.
  ASSERT_TRUE(server.waitForRequests(YRKNewStockList::kPath, 1, 10));
  // The flag is meaningful only once the queues are empty; before that, false could just mean "not
  // yet".
  test::waitUntil([] { return fnd::DispatchQueue::allIdle(); });
  EXPECT_FALSE(answered);
}

}  // namespace StockRecords_test
}  // namespace yrk
