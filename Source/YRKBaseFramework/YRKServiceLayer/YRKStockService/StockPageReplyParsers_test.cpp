// The stock-page and list reply parsers: stock news, fundamental and data sides with their
// detail pages, the star-rated list, the minute menu, plate introduction, new-stock list and
// forecast list.

#include "KLineFundamentalSideNewData.h"
#include "MRDMinuteMenuParser.h"
#include "MRDNewStockListParser.h"
#include "MRDPlateLinkIntroduceParser.h"
#include "MRDWebDataSideDetailParse.h"
#include "MRDWebLHDataSideDetailParse.h"
#include "MRDWebStockDataSideParse.h"
#include "MRDWebStockFundamentalSideParse.h"
#include "MRDWebStockNewsParse.h"
#include "MRDWebYDZTParse.h"
#include "MinuteMenuItem.h"
#include "NewStockItem.h"
#include "StockNewsData.h"
#include "WMDExpectedListInfo.h"
#include "WMDExpectedListItem.h"
#include "WebReplyParsersTestSupport.h"
#include "YDZTData.h"

#include "Foundation/KeyedArchiver.h"

namespace StockPageReplyParsers_test {

using namespace yrk;
using namespace yrk::webtest;
using fnd::Value;

// The class adds nothing to WebReplyTest; TEST_F takes the suite name from its fixture class, so
// an empty subclass lets the news tests share that set-up under a name of their own.
class MRDWebStockNewsParseTest : public WebReplyTest {};

TEST_F(MRDWebStockNewsParseTest, NamesEntriesByTheirTypeColumn) {
  MRDWebStockNewsParse p;
  Value rsp = responseDictionary();
  p.parseFromData(fixture("stock_news.json"), rsp);
  // The news parser leaves the response dictionary unmarked even after a good read, whereas
  // WMDExpectedListInfo marks it done. Code waiting for that mark would get none from here.
  EXPECT_FALSE(doneMarked(rsp));
  ASSERT_EQ(p.stockNewsArray().count(), 2u);
  auto first = entry<StockNewsData>(p.stockNewsArray(), 0);
  EXPECT_EQ(first->typeName(), Value("公告"));
  EXPECT_EQ(first->nextPage(), Value("http://127.0.0.1/sn/2.json"));
  // No earlier page is an empty text, not an absent value, so a check with isAbsent() would not
  // notice it.
  EXPECT_EQ(first->lastPage(), Value(""));
  EXPECT_EQ(first->code(), Value("SH600000"));
  EXPECT_EQ(first->stockName(), Value("浦发银行"));
  EXPECT_EQ(first->content(), Value("摘要"));
  EXPECT_EQ(first->newsID(), Value("n1"));
  EXPECT_EQ(first->time(), Value("2016-06-25 10:30"));
  auto other = entry<StockNewsData>(p.stockNewsArray(), 1);
  EXPECT_TRUE(other->typeName().isAbsent());  // type 3 has no column
  // The page address is the same on both entries: it belongs to the reply as a whole and is
  // repeated on its entries, even on one whose type has no name.
  EXPECT_EQ(other->nextPage(), first->nextPage());

  auto copy = std::dynamic_pointer_cast<MRDWebStockNewsParse>(fnd::unarchiveObject(fnd::archivedData(p)));
  // The cast gives null if the archive yields nothing or an object of another class, and the
  // assertion then ends the test before the pointer is used.
  ASSERT_TRUE(copy);
  EXPECT_EQ(entry<StockNewsData>(copy->stockNewsArray(), 0)->typeName(), Value("公告"));
}

TEST_F(MRDWebStockNewsParseTest, FailedChecksLeaveAnEmptyList) {
  // In turn: no first element, an object where the array should be, a first element that is not an
  // object, and text that does not parse.
  for (const char* reply : {"[]", "{}", "[3]", "not json"}) {
    MRDWebStockNewsParse p;
    // The list is filled beforehand so that the test can tell a parser that clears it from one
    // that merely returns early. The side parsers below do the opposite and keep their result on a
    // failed check.
    p.setStockNewsArray(Value::array({"stale"}));
    p.parseFromData(body(reply), Value());
    EXPECT_EQ(p.stockNewsArray(), Value::array()) << reply;
  }
}

TEST(MRDWebStockFundamentalSideParseTest, OneEntryPerColumn) {
  MRDWebStockFundamentalSideParse p;
  p.parseFromData(fixture("fundamental_side.json"), Value());
  ASSERT_EQ(p.fundamentalSideArray().count(), 3u);
  auto first = entry<KLineFundamentalSideNewData>(p.fundamentalSideArray(), 0);
  EXPECT_EQ(first->title(), Value("概况"));
  EXPECT_EQ(first->strNewDate(), Value("2016-06-24"));
  EXPECT_EQ(first->type(), Value("1"));
  EXPECT_EQ(first->keyName(), Value("公司概况"));
  EXPECT_TRUE(first->attrStr().isAbsent());
  // A numeric title stays a number: 12.5 is compared as a number, not as the text "12.5".
  EXPECT_EQ(entry<KLineFundamentalSideNewData>(p.fundamentalSideArray(), 1)->title(), Value(12.5));
  auto missing = entry<KLineFundamentalSideNewData>(p.fundamentalSideArray(), 2);
  // A column without a usable title still gets its entry, which keeps its keyName, so the entries
  // stay in step with the columns.
  EXPECT_TRUE(missing->title().isAbsent());
  EXPECT_EQ(missing->keyName(), Value("缺失"));
}

// Each level the side parsers descend into must have its kind; a mismatch leaves the result.
struct SideShapeCase {
  const char* reply;
};

class SideParserShapeTest : public ::testing::TestWithParam<SideShapeCase> {};

// The parsers are new for each reply, so their results start absent. An empty array assigned
// before the checks had passed would already fail here.
TEST_P(SideParserShapeTest, WrongLevelLeavesResultUntouched) {
  MRDWebStockFundamentalSideParse fundamental;
  fundamental.parseFromData(body(GetParam().reply), Value());
  EXPECT_TRUE(fundamental.fundamentalSideArray().isAbsent());
  MRDWebStockDataSideParse dataSide;
  dataSide.parseFromData(body(GetParam().reply), Value());
  EXPECT_TRUE(dataSide.dataSideArray().isAbsent());
  MRDWebYDZTParse ydzt;
  ydzt.parseFromData(body(GetParam().reply), Value());
  EXPECT_TRUE(ydzt.dyztData().isAbsent());
}

INSTANTIATE_TEST_SUITE_P(Replies, SideParserShapeTest,
                         ::testing::Values(SideShapeCase{"[]"}, SideShapeCase{"{\"header\":{}}"},
                                           SideShapeCase{"[[1]]"}, SideShapeCase{R"([{"header":[]}])"},
                                           SideShapeCase{R"([{"header":{"columns":{},"type":[]},"data":"x"}])"}));

// A parser read again empties the list it handed out before taking the new reply's entries.
TEST(SideParserRereadTest, EmptiesTheListItHandedOut) {
  MRDWebStockFundamentalSideParse fundamental;
  fundamental.parseFromData(fixture("fundamental_side.json"), Value());
  // This copy shares its storage with the parser's list, which is why the second read can empty
  // it: its count goes from 3 to 0. Code that keeps the list across a reload loses its entries and
  // must copy them first.
  const Value oldFundamental = fundamental.fundamentalSideArray();
  fundamental.parseFromData(fixture("fundamental_side.json"), Value());
  EXPECT_EQ(oldFundamental.count(), 0u);
  // The new entries go into a different array object, not back into the emptied one, so a holder
  // of the old list never sees them.
  EXPECT_FALSE(fundamental.fundamentalSideArray().sameAs(oldFundamental));
  EXPECT_EQ(fundamental.fundamentalSideArray().count(), 3u);

  MRDWebStockDataSideParse dataSide;
  dataSide.parseFromData(fixture("data_side.json"), Value());
  const Value oldDataSide = dataSide.dataSideArray();
  dataSide.parseFromData(fixture("data_side.json"), Value());
  EXPECT_EQ(oldDataSide.count(), 0u);
  EXPECT_EQ(dataSide.dataSideArray().count(), 2u);

  MRDWebYDZTParse ydzt;
  ydzt.parseFromData(fixture("ydzt.json"), Value());
  const Value oldYdzt = ydzt.dyztData();
  ydzt.parseFromData(fixture("ydzt.json"), Value());
  EXPECT_EQ(oldYdzt.count(), 0u);
  EXPECT_EQ(ydzt.dyztData().count(), 3u);

  // A reply failing a check keeps the list as it was.
  ydzt.parseFromData(body("[]"), Value());
  // Emptying therefore comes after the checks: had the old list been cleared first, this count
  // would be 0 instead of 3.
  EXPECT_EQ(ydzt.dyztData().count(), 3u);
}

TEST(MRDWebStockDataSideParseTest, StopsAtFirstNonObjectAndNamesTypes) {
  MRDWebStockDataSideParse p;
  p.parseFromData(fixture("data_side.json"), Value());
  ASSERT_EQ(p.dataSideArray().count(), 2u);
  auto first = entry<KLineFundamentalSideNewData>(p.dataSideArray(), 0);
  EXPECT_EQ(first->keyName(), Value("龙虎榜"));
  EXPECT_EQ(first->newsID(), Value("d1"));
  EXPECT_EQ(first->strNewDate(), Value("2016-06-24"));
  EXPECT_EQ(entry<KLineFundamentalSideNewData>(p.dataSideArray(), 1)->keyName(), Value("大宗交易"));
}

TEST(MRDWebDataSideDetailParseTest, KeepsRowsAsSent) {
  MRDWebDataSideDetailParse p;
  p.parseFromData(body(R"([{"data":[{"a":1},"two",3]}])"), Value());
  EXPECT_EQ(p.dataSideDetailArray(), Value::array({Value::dictionary({{"a", 1}}), "two", 3}));
  // The same parser is used again, so the three rows of the first reply must go. A top-level
  // object fails the check and leaves an empty array, not the old rows.
  p.parseFromData(body(R"({"data":[1]})"), Value());
  EXPECT_EQ(p.dataSideDetailArray(), Value::array());
}

TEST(MRDWebLHDataSideDetailParseTest, SummaryThenRows) {
  MRDWebLHDataSideDetailParse p;
  p.parseFromData(fixture("dragon_tiger.json"), Value());
  // The summary takes index 0 and the rows follow, so row n of the reply sits at index n + 1; a
  // count of 2 here means one row.
  ASSERT_EQ(p.lhDataSideDetailArray().count(), 2u);
  EXPECT_EQ(p.lhDataSideDetailArray().at(0),
            Value::dictionary({{"mrje", 1200.5}, {"mcje", "800"}, {"dw", "万元"}, {"yybmc", "某营业部"}}));
  EXPECT_EQ(p.lhDataSideDetailArray().at(1).count(), 2u);

  MRDWebLHDataSideDetailParse noData;
  // Without "data" the summary still stands alone, and it holds just the two values sent: no
  // placeholders appear for "dw" or "yybmc".
  noData.parseFromData(body(R"([{"header":{"mrje":1,"mcje":2}}])"), Value());
  ASSERT_EQ(noData.lhDataSideDetailArray().count(), 1u);
  EXPECT_EQ(noData.lhDataSideDetailArray().at(0), Value::dictionary({{"mrje", 1}, {"mcje", 2}}));

  // A header of the wrong kind rejects the whole reply even though "data" is a proper array, and
  // the result is empty, not absent.
  MRDWebLHDataSideDetailParse badHeader;
  badHeader.parseFromData(body(R"([{"header":"x","data":[]}])"), Value());
  EXPECT_EQ(badHeader.lhDataSideDetailArray(), Value::array());
}

TEST(MRDWebYDZTParseTest, ShowsMonthAndDay) {
  MRDWebYDZTParse p;
  p.parseFromData(fixture("ydzt.json"), Value());
  ASSERT_EQ(p.dyztData().count(), 3u);
  auto first = entry<YDZTData>(p.dyztData(), 0);
  // Only the month and day of the date are kept. The two entries below, whose time can't be cut
  // this way, stay in the list with an absent time, so the count is still 3.
  EXPECT_EQ(first->time(), Value("06-25"));
  EXPECT_EQ(first->countid(), Value(1));
  EXPECT_EQ(first->imgURL(), Value("a.png"));
  EXPECT_TRUE(entry<YDZTData>(p.dyztData(), 1)->time().isAbsent());  // "2016": four characters
  EXPECT_TRUE(entry<YDZTData>(p.dyztData(), 2)->time().isAbsent());  // no "otime"
}

class MRDMinuteMenuParserTest : public WebReplyTest {};

TEST_F(MRDMinuteMenuParserTest, ReadsMenusStampsTheDayAndArchives) {
  // 2016-06-25 20:00 UTC is already 2016-06-26 in UTC+8.
  fnd::ScopedVirtualClock clock(1000.0, 1466884800.0);
  MRDMinuteMenuParser p;
  p.parseFromData(fixture("minute_menu.json"), Value());
  // The clock stands at 20:00 UTC, and eight hours more make 04:00 of the next day; a stamp taken
  // in UTC would read 2016-06-25.
  EXPECT_EQ(p.time(), "2016-06-26");
  ASSERT_EQ(p.menus().count(), 2u);
  auto second = entry<MinuteMenuItem>(p.menus(), 1);
  EXPECT_EQ(second->menutype(), 2);
  EXPECT_EQ(second->countid(), 102);
  EXPECT_EQ(second->menuflag(), 1);
  EXPECT_EQ(entry<MinuteMenuItem>(p.menus(), 0)->linkurl(), Value("yrk://fund"));
  ASSERT_EQ(p.moreMenus().count(), 1u);

  auto copy = std::dynamic_pointer_cast<MRDMinuteMenuParser>(fnd::unarchiveObject(fnd::archivedData(p)));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->time(), "2016-06-26");
  ASSERT_EQ(copy->menus().count(), 2u);
  EXPECT_EQ(entry<MinuteMenuItem>(copy->menus(), 0)->menuname(), Value("资金"));

  // The day is stamped even when the reply brings no menus, so a filled time() does not prove that
  // menus() holds anything.
  MRDMinuteMenuParser empty;
  empty.parseFromData(body(R"({"config":{"menuindex":[]}})"), Value());
  EXPECT_EQ(empty.time(), "2016-06-26");
  EXPECT_TRUE(empty.menus().isAbsent());
}

TEST(MRDPlateLinkIntroduceParserTest, NeedsExactlyOneElementAndErrorZero) {
  MRDPlateLinkIntroduceParser p;
  p.parseFromData(fixture("plate_intro.json"), Value());
  EXPECT_EQ(p.errorNum(), 0);
  EXPECT_EQ(p.titleString(), Value("银行板块"));
  EXPECT_EQ(p.contentArray().count(), 2u);

  // The first element would be accepted by itself, with error 0 and a title, so it is the second
  // element alone that makes the parser refuse the reply.
  MRDPlateLinkIntroduceParser two;
  two.parseFromData(body(R"([{"header":{"error":0},"data":{"gntcYrkbk":"x"}},{}])"), Value());
  EXPECT_TRUE(two.titleString().isAbsent());

  // The error arrives as the text "3" and is read as the number 3. It is recorded although title
  // and content are not taken, so errorNum() tells why they are absent.
  MRDPlateLinkIntroduceParser failed;
  failed.parseFromData(body(R"([{"header":{"error":"3"},"data":{"gntcYrkbk":"x"}}])"), Value());
  EXPECT_EQ(failed.errorNum(), 3);
  EXPECT_TRUE(failed.titleString().isAbsent());
  EXPECT_TRUE(failed.contentArray().isAbsent());
}

TEST(MRDNewStockListParserTest, ReadsPricesFromNumbersOrTexts) {
  MRDNewStockListParser p;
  p.parseFromData(fixture("new_stock_list.json"), Value());
  ASSERT_EQ(p.items().count(), 2u);
  auto first = entry<NewStockItem>(p.items(), 0);
  EXPECT_FLOAT_EQ(first->price(), 12.5f);
  EXPECT_FLOAT_EQ(first->limit(), 15000.0f);
  EXPECT_FLOAT_EQ(first->circulation(), 4000.5f);
  // The code carries the market prefix, while purchaseCode is the bare number.
  EXPECT_EQ(first->code(), Value("SH732001"));
  EXPECT_EQ(first->purchaseCode(), Value("732001"));
  EXPECT_FLOAT_EQ(entry<NewStockItem>(p.items(), 1)->price(), 0.0f);

  // An empty "data" leaves the items absent, not an empty array, so callers have to allow for
  // both.
  MRDNewStockListParser none;
  none.parseFromData(body(R"({"data":[]})"), Value());
  EXPECT_TRUE(none.items().isAbsent());
}

TEST(WMDExpectedListInfoTest, ReadsTextsAndRows) {
  WMDExpectedListInfo p;
  Value rsp = responseDictionary();
  p.parseFromData(fixture("expected_list.json"), rsp);
  EXPECT_TRUE(doneMarked(rsp));
  EXPECT_EQ(p.forecastYear(), "2016");
  EXPECT_EQ(p.forecastNextYear(), "2017");
  EXPECT_EQ(p.nextPage(), "http://127.0.0.1/e/2");
  EXPECT_EQ(p.listInfoDic(), Value::dictionary({{"title", "盈利预测"}}));
  ASSERT_EQ(p.expectedlist().count(), 1u);
  auto row = entry<WMDExpectedListItem>(p.expectedlist(), 0);
  EXPECT_EQ(row->mgsyprice(), Value("2.35"));
  EXPECT_EQ(row->forecastcount(), Value("12"));
  EXPECT_EQ(row->stockname(), Value("浦发银行"));

  WMDExpectedListInfo empty;
  // A dictionary of its own is needed, since the mark left in the first one would let the last
  // check pass without the parser doing anything.
  Value rsp2 = responseDictionary();
  empty.parseFromData(body(R"({"stockList":[]})"), rsp2);
  EXPECT_TRUE(empty.expectedlist().isAbsent());
  // Done means that the reply was handled, not that rows came: it is set here while expectedlist()
  // is absent.
  EXPECT_TRUE(doneMarked(rsp2));
}

}  // namespace StockPageReplyParsers_test
