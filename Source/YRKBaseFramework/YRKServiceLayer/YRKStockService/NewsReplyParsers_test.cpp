// The news reply parsers: display times, selected and personalised news with their picture
// headers, topic, collection, today's, latest and home news, articles, menus and advisers; the
// stored archive keys of the news records.

#include <set>
#include <string>
#include <vector>

#include "DetailNewsDataItem.h"
#include "IndividuationDetailNews.h"
#include "JPZXDataItem.h"
#include "MRDWebDifferentNewsResult.h"
#include "MRDWebIndividuationNewsResult.h"
#include "MRDWebJPZXResult.h"
#include "MRDWebLatestNewsResult.h"
#include "MRDWebMainHomeResult.h"
#include "MRDWebNewStockDetaileResult.h"
#include "MRDWebNewStockResult.h"
#include "MRDWebNewsCollectionList.h"
#include "MRDWebNewsContentResult.h"
#include "MRDWebNewsMenuResult.h"
#include "MRDWebSelfStkNewsResult.h"
#include "MRDWebTodayNewsResult.h"
#include "MRDWebTopicResult.h"
#include "MRDWebYDGCNewsResult.h"
#include "MRDWebZXTouGuResult.h"
#include "MRDWebZXTouGuUserResult.h"
#include "NewStockData.h"
#include "NewsCollectionItem.h"
#include "NewsMenuEntity.h"
#include "SelfStkMessageDataItem.h"
#include "WebReplyParsersTestSupport.h"
#include "YDGCDetailNewsData.h"

#include "Foundation/KeyedArchiver.h"
#include "Foundation/PropertyList.h"

namespace NewsReplyParsers_test {

using namespace yrk;
using namespace yrk::webtest;
using fnd::Value;

// ---- display times ----

struct TimeCase {
  // The time as a reply would send it, shortened against the fixed day 2016-06-25 by both rules.
  const char* time;
  const char* listText;     // rule of the news lists
  const char* articleText;  // rule of the article
};

// Runs both shortening rules on the same input, so a change to one that should not touch the other
// shows up side by side.
class NewsDisplayTimeTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(NewsDisplayTimeTest, ShortensAgainstToday) {
  const TimeCase& c = GetParam();
  EXPECT_EQ(MRDWebJPZXResult::getOtimeStr("2016-06-25", c.time), c.listText);
  EXPECT_EQ(MRDWebNewsContentResult::getOtimeStr("2016-06-25", c.time), c.articleText);
}

// The pairs pin where the two rules part. For today's "2016-06-25 10:30:00" a list drops the date,
// while the article keeps month and day. For another day both give "06-24 10:30", but only when
// seconds are present: "2016-06-24 10:30" and the bare date come back unchanged. The article
// results for today fit a cut of five characters in front and three at the end: "2016-06-25 9:30"
// gives "06-25 9" and "2016-06-25" gives "06".
INSTANTIATE_TEST_SUITE_P(Cases, NewsDisplayTimeTest,
                         ::testing::Values(TimeCase{"2016-06-25 10:30:00", "10:30", "06-25 10:30"},
                                           TimeCase{"2016-06-24 10:30:00", "06-24 10:30", "06-24 10:30"},
                                           TimeCase{"2016-06-24", "2016-06-24", "2016-06-24"},
                                           TimeCase{"2016-06-25 9:30", "9:30", "06-25 9"},
                                           TimeCase{"2016-06-25", "2016-06-25", "06"},
                                           TimeCase{"2016-06-24 10:30", "2016-06-24 10:30", "2016-06-24 10:30"},
                                           TimeCase{"", "", ""}));

// With no day to compare against, both rules must return the full time, seconds included.
TEST(NewsDisplayTimeTodayTest, EmptyTodayKeepsTheTime) {
  EXPECT_EQ(MRDWebJPZXResult::getOtimeStr("", "2016-06-25 10:30:00"), "2016-06-25 10:30:00");
  EXPECT_EQ(MRDWebNewsContentResult::getOtimeStr("", "2016-06-25 10:30:00"), "2016-06-25 10:30:00");
}

// ---- selected and personalised news ----

class MRDWebJPZXResultTest : public WebReplyTest {
 protected:
  // Holds the current day for the length of a test. The parsers take the day themselves, so an
  // expected "10:30" for an entry of 2016-06-25 is right only while that date counts as today.
  FixedDay day_;
};

TEST_F(MRDWebJPZXResultTest, ReadsEntriesAndRebuildsPictureNews) {
  MRDWebJPZXResult p;
  // The parser takes this dictionary by const reference and still leaves its mark in it, which
  // works because copies of a dictionary value share their storage.
  Value rsp = responseDictionary();
  p.parseFromData(fixture("jpzx_news.json"), rsp);
  EXPECT_TRUE(doneMarked(rsp));
  ASSERT_EQ(p.jpzxResultsList().count(), 2u);

  auto first = entry<DetailNewsDataItem>(p.jpzxResultsList(), 0);
  EXPECT_EQ(first->Id(), Value("12345"));
  EXPECT_EQ(first->countId(), Value("c1"));
  EXPECT_EQ(first->otime(), Value("10:30"));
  EXPECT_EQ(first->jumpType(), 3);
  EXPECT_EQ(first->imgurl(), Value("i.png"));
  EXPECT_EQ(first->resType(), Value("news"));
  EXPECT_EQ(first->advTypeShare(), Value("0"));

  auto second = entry<DetailNewsDataItem>(p.jpzxResultsList(), 1);
  // An id is formatted into text, so an entry without one shows the text "(null)" rather than an
  // absent value.
  EXPECT_EQ(second->Id(), Value("(null)"));
  EXPECT_EQ(second->otime(), Value("06-24 10:30"));
  // Unlike the id, the title is not turned into text: a number stays a number.
  EXPECT_EQ(second->title(), Value(7));  // kept as sent

  const Value header = p.jpzxheaderDic();
  EXPECT_EQ(header["nextPage"], Value("http://127.0.0.1/jpzx/2.json"));
  // The picture news inside the header is expected as DetailNewsDataItem objects with shortened
  // times, no longer as the dictionaries of the reply, while its neighbour "nextPage" remains
  // plain text.
  const Value big = header["bigImgNews"];
  ASSERT_EQ(big.count(), 2u);
  auto top = entry<DetailNewsDataItem>(big, 0);
  // A failed cast gives a null pointer, so the test stops here instead of reading fields through
  // it.
  ASSERT_TRUE(top);
  EXPECT_EQ(top->countId(), Value(9));
  EXPECT_EQ(top->otime(), Value("09:15"));
  EXPECT_EQ(top->imgurl(), Value("b.jpg"));
  EXPECT_EQ(entry<DetailNewsDataItem>(big, 1)->otime(), Value("06-24 09:15"));
}

TEST_F(MRDWebJPZXResultTest, EmptyPictureNewsStaysAsSent) {
  MRDWebJPZXResult p;
  // The response argument is absent here: parsing must fill the results even when there is no
  // dictionary to take the done mark.
  p.parseFromData(body(R"([{"header":{"bigImgNews":[]},"data":[]}])"), Value());
  EXPECT_EQ(p.jpzxheaderDic()["bigImgNews"], Value::array());
  EXPECT_EQ(p.jpzxResultsList(), Value::array());
}

// Covers the entry point that takes an already parsed value instead of bytes. The numbers are sent
// partly as text, such as "15" for views and "3" for eComments, and must all come out as integers.
TEST_F(MRDWebJPZXResultTest, PersonalisedNewsReadsItsOwnFields) {
  MRDWebIndividuationNewsResult p;
  const Value bigImg = Value::array({Value::dictionary({{"id", 1}, {"otime", "2016-06-25 08:00:00"}})});
  const Value news = Value::array(
      {Value::dictionary({{"id", 5}, {"otime", "2016-06-25 10:30:00"}, {"isTop", 1}, {"views", "15"},
                          {"uComments", 2}, {"eComments", "3"}, {"topType", 4}, {"fColor", "#f00"},
                          {"topName", "置顶"}, {"advTypeShare", "1"}, {"stockName", Value::array({"浦发银行"})}}),
       Value::dictionary({{"isTop", "no"}})});
  p.parseFromWSData(Value::dictionary({{"news", news}, {"header", Value::dictionary({{"bigImgNews", bigImg}})}}));

  ASSERT_EQ(p.resultsList().count(), 2u);
  auto first = entry<IndividuationDetailNews>(p.resultsList(), 0);
  EXPECT_EQ(first->Id(), Value("5"));
  EXPECT_EQ(first->otime(), Value("10:30"));
  EXPECT_TRUE(first->isTop());
  EXPECT_EQ(first->Views(), 15);
  EXPECT_EQ(first->uComments(), 2);
  EXPECT_EQ(first->eComments(), 3);
  EXPECT_EQ(first->topType(), 4);
  EXPECT_EQ(first->topName(), Value("置顶"));
  EXPECT_EQ(first->stockName(), Value::array({"浦发银行"}));
  // The first entry does send "advTypeShare" as "1"; this parser leaves the field absent.
  EXPECT_TRUE(first->advTypeShare().isAbsent());  // not read here

  // The second entry holds nothing but "isTop": "no". The text counts as false, and the missing
  // stock names become an empty list rather than an absent value.
  auto second = entry<IndividuationDetailNews>(p.resultsList(), 1);
  EXPECT_FALSE(second->isTop());
  EXPECT_EQ(second->stockName(), Value::array());
  EXPECT_EQ(entry<DetailNewsDataItem>(p.headerDic()["bigImgNews"], 0)->otime(), Value("08:00"));

  // An empty object and a list are both unusable here, and neither may create a result list. The
  // two calls share one parser, so the second also must not build on the first.
  MRDWebIndividuationNewsResult empty;
  empty.parseFromWSData(Value::dictionary());
  empty.parseFromWSData(Value::array({1}));
  EXPECT_TRUE(empty.resultsList().isAbsent());
}

// ---- topic, collection ----

TEST_F(MRDWebJPZXResultTest, TopicListKeepsHeader) {
  // The numeric id 8 must come out as the text "8", and "img" must arrive as imgurl. The time
  // 11:00 without a date again relies on the fixed day.
  MRDWebTopicResult p;
  Value rsp = responseDictionary();
  p.parseFromData(body(R"([{"header":{"title":"专题"},"data":[{"id":8,"otime":"2016-06-25 11:00:00","img":"t.png"}]}])"),
                  rsp);
  EXPECT_TRUE(doneMarked(rsp));
  auto item = entry<DetailNewsDataItem>(p.topicResultsList(), 0);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->Id(), Value("8"));
  EXPECT_EQ(item->otime(), Value("11:00"));
  EXPECT_EQ(item->imgurl(), Value("t.png"));
  EXPECT_EQ(p.topicheaderDic(), Value::dictionary({{"title", "专题"}}));
}

TEST_F(MRDWebJPZXResultTest, CollectionListReadsNestedEntries) {
  MRDWebNewsCollectionList p;
  Value rsp = responseDictionary();
  p.parseFromData(fixture("news_collection.json"), rsp);
  EXPECT_TRUE(doneMarked(rsp));
  ASSERT_EQ(p.resultsList().count(), 2u);
  auto first = entry<NewsCollectionItem>(p.resultsList(), 0);
  // Store times follow the pattern of the news lists: the time alone for today, month and day in
  // front for an earlier date.
  EXPECT_EQ(first->storetime(), Value("08:05"));
  EXPECT_EQ(first->clickurl(), Value("http://127.0.0.1/c/1"));
  auto second = entry<NewsCollectionItem>(p.resultsList(), 1);
  // Title and link are formatted into text in this parser, so a number shows as "3" and a missing
  // link as "(null)".
  EXPECT_EQ(second->title(), Value("3"));
  EXPECT_EQ(second->clickurl(), Value("(null)"));
  EXPECT_EQ(second->storetime(), Value("06-20 08:05"));
  EXPECT_EQ(p.headerDic()["total"], Value(2));
}

// Each reply breaks off one level deeper: no "Data", no list inside it, an empty list, a first
// element without content, and a first element that is a number. At each level the result must
// stay absent and the response unmarked, and the reply is printed with a failure to tell which
// level it was.
TEST(MRDWebNewsCollectionListTest, MissingLevelsGiveNothing) {
  for (const char* reply : {R"({})", R"({"Data":{}})", R"({"Data":{"RepDataFavoriteNews":[]}})",
                            R"({"Data":{"RepDataFavoriteNews":[{}]}})", R"({"Data":{"RepDataFavoriteNews":[7]}})"}) {
    MRDWebNewsCollectionList p;
    Value rsp = responseDictionary();
    p.parseFromData(body(reply), rsp);
    EXPECT_TRUE(p.resultsList().isAbsent()) << reply;
    EXPECT_FALSE(doneMarked(rsp)) << reply;
  }
}

// ---- today's news ----

TEST(MRDWebTodayNewsResultTest, FillsFourListsAndEveryMoreLink) {
  MRDWebTodayNewsResult p;
  Value rsp = responseDictionary();
  p.parseFromData(fixture("today_news.json"), rsp);
  EXPECT_TRUE(doneMarked(rsp));
  ASSERT_EQ(p.gdxwNewsResultsList().count(), 1u);
  auto item = entry<DetailNewsDataItem>(p.gdxwNewsResultsList(), 0);
  EXPECT_EQ(item->countId(), Value(1));
  // addItemInArray copies the time raw, so no fixed day is needed in this test even though the
  // entry has a full date.
  EXPECT_EQ(item->otime(), Value("2016-06-25 10:30:00"));  // shown as sent
  EXPECT_EQ(p.ggywNewsResultsList().count(), 2u);
  EXPECT_EQ(p.txsNewsResultsList(), Value::array());  // key missing: still a list
  EXPECT_EQ(p.xwqdNewsResultsList(), Value::array());

  const Value more = p.moreHeaderDic();
  // Two keys, the link and its path, for each of the four lists make 8, whether or not the reply
  // sent them.
  EXPECT_EQ(more.count(), 8u);
  EXPECT_EQ(more["datagdxwurl"], Value("http://127.0.0.1/gdxw"));
  // Links pass through textFor, so the expected value is the text "5" and not a number; a link
  // that was not sent gives the empty text.
  EXPECT_EQ(more["datagsxwurl"], Value("5"));
  EXPECT_EQ(more["datatxsurl"], Value(""));
}

// ---- lists under "data" / <key> whose result exists only when the key holds a list ----

struct OptionalListCase {
  // The class name under which the parser is created, also used as the name of the test case.
  const char* parser;
  // The key under "data" that must hold a list before the parser creates its result.
  const char* key;
};

class OptionalNewsListTest : public WebReplyTest, public ::testing::WithParamInterface<OptionalListCase> {
 protected:
  // Each parser offers its list under a different accessor, so the type is tried in turn.
  // MRDWebDifferentNewsResult has no branch of its own: it derives from MRDWebLatestNewsResult and
  // is caught by the first cast. A parser that matches no branch gives an absent value, which the
  // count of 2 in the test would expose.
  static Value resultOf(const fnd::ObjectPtr& p) {
    if (auto latest = std::dynamic_pointer_cast<MRDWebLatestNewsResult>(p)) return latest->allDetailNewsResultsList();
    if (auto self = std::dynamic_pointer_cast<MRDWebSelfStkNewsResult>(p)) return self->selfStkNewsList();
    if (auto home = std::dynamic_pointer_cast<MRDWebMainHomeResult>(p)) return home->allNewsResultsList();
    return Value();
  }
};

TEST_P(OptionalNewsListTest, ListAbsentWithoutKeyAndDoneMarkEitherWay) {
  const OptionalListCase& c = GetParam();
  // Created by name through the class registry, so the test also fails when a parser is not
  // registered under its class name.
  auto missing = fnd::ClassRegistry::shared().createAs<YRKWebMarketResponseDataBase>(c.parser);
  ASSERT_TRUE(missing);
  Value rsp = responseDictionary();
  // The reply has a "data" object with an unrelated list in it, so what is missing is the key
  // alone and not the frame around it. That is enough for the done mark.
  missing->parseFromData(body(R"([{"data":{"other":[]}}])"), rsp);
  EXPECT_TRUE(resultOf(missing).isAbsent());
  EXPECT_TRUE(doneMarked(rsp));

  auto present = fnd::ClassRegistry::shared().createAs<YRKWebMarketResponseDataBase>(c.parser);
  // For the key "textlist" this builds a reply whose "data" holds "textlist" with two objects. The
  // second is empty, yet it is an object and must count, also for the parser that skips other
  // elements.
  const std::string reply = std::string(R"([{"data":{")") + c.key + R"(":[{"title":"a","countid":"1"},{}]}}])";
  present->parseFromData(body(reply), Value());
  EXPECT_EQ(resultOf(present).count(), 2u);
}

// The last argument names each case after its parser. Test names must be unique and made of
// letters, digits and underscores, which these class names are; a second case for the same parser
// would need another name.
INSTANTIATE_TEST_SUITE_P(Parsers, OptionalNewsListTest,
                         ::testing::Values(OptionalListCase{"MRDWebLatestNewsResult", "textlist"},
                                           OptionalListCase{"MRDWebDifferentNewsResult", "textlist"},
                                           OptionalListCase{"MRDWebSelfStkNewsResult", "dataXxdl"},
                                           OptionalListCase{"MRDWebMainHomeResult", "homePage"}),
                         [](const auto& info) { return std::string(info.param.parser); });

// Of the four elements only the first and the last are objects, so two entries remain and the
// second of them is the fourth element sent.
TEST(MRDWebDifferentNewsResultTest, SkipsElementsThatAreNoObjects) {
  MRDWebDifferentNewsResult p;
  p.parseFromData(body(R"([{"data":{"textlist":[{"countid":"c9","title":"t"},"x",3,{"odate":"2016-06-25"}]}}])"),
                  Value());
  ASSERT_EQ(p.allDetailNewsResultsList().count(), 2u);
  EXPECT_EQ(entry<DetailNewsDataItem>(p.allDetailNewsResultsList(), 0)->countId(), Value("c9"));
  EXPECT_EQ(entry<DetailNewsDataItem>(p.allDetailNewsResultsList(), 1)->odate(), Value("2016-06-25"));

  MRDWebLatestNewsResult latest;  // the base keeps every element
  latest.parseFromData(body(R"([{"data":{"textlist":[{"countid":"c9"},"x"]}}])"), Value());
  EXPECT_EQ(latest.allDetailNewsResultsList().count(), 2u);
  // The base also leaves countId absent although "countid" was sent as "c9"; reading that key
  // belongs to the derived parser.
  EXPECT_TRUE(entry<DetailNewsDataItem>(latest.allDetailNewsResultsList(), 0)->countId().isAbsent());
}

// One reply fills two lists with records of different types: "homePage" gives MainNewsDataItem and
// "partPage" gives JPZXDataItem. The differing counts, 1 and 2, show that neither list takes
// entries of the other.
TEST(MRDWebMainHomeResultTest, HomeAndPartPagesFillTheirOwnLists) {
  MRDWebMainHomeResult p;
  p.parseFromData(body(R"([{"data":{"homePage":[{"countid":"1","keyname":"要闻"}],
                                    "partPage":[{"countid":"2","keyurl":"u"},{"imgid":"i"}]}}])"),
                  Value());
  ASSERT_EQ(p.allNewsResultsList().count(), 1u);
  EXPECT_EQ(entry<MainNewsDataItem>(p.allNewsResultsList(), 0)->keyname(), Value("要闻"));
  ASSERT_EQ(p.jpzxResultsList().count(), 2u);
  auto part = entry<JPZXDataItem>(p.jpzxResultsList(), 0);
  ASSERT_TRUE(part);
  EXPECT_EQ(part->keyurl(), Value("u"));
}

TEST(MRDWebSelfStkNewsResultTest, ReadsEntryFields) {
  MRDWebSelfStkNewsResult p;
  p.parseFromData(body(R"([{"data":{"dataXxdl":[{"id":"x1","title":"t","stockCode":"SH600000",
                                                 "stockName":"浦发银行","otime":"10:30","url":"u"}]}}])"),
                  Value());
  auto item = entry<SelfStkMessageDataItem>(p.selfStkNewsList(), 0);
  ASSERT_TRUE(item);
  // The record's newsId is filled from the plain "id" of the entry.
  EXPECT_EQ(item->newsId(), Value("x1"));
  EXPECT_EQ(item->stockCode(), Value("SH600000"));
  EXPECT_EQ(item->stockName(), Value("浦发银行"));
}

TEST(MRDWebYDGCNewsResultTest, AlwaysHasListAndNextPageLink) {
  MRDWebYDGCNewsResult missing;
  Value rsp = responseDictionary();
  // Only the header is sent. The list must still exist, empty, and the link must be read without
  // any entries.
  missing.parseFromData(body(R"([{"header":{"columnNextPage":"http://127.0.0.1/ydgc/2"}}])"), rsp);
  EXPECT_EQ(missing.allNewsResultsList(), Value::array());
  EXPECT_EQ(missing.nextZXPageURL(), "http://127.0.0.1/ydgc/2");
  // This parser leaves the response unmarked even after a successful parse, unlike most of its
  // neighbours in this test.
  EXPECT_FALSE(doneMarked(rsp));

  MRDWebYDGCNewsResult p;
  // Numbers come out as text, 3 as "3" and 12 as "12". The element that is no object is not
  // skipped: it gives an entry whose fields are empty texts, hence the count of 2.
  p.parseFromData(body(R"([{"data":[{"id":3,"user":"u","browsec":12,"type":"t"},"not an object"]}])"), Value());
  ASSERT_EQ(p.allNewsResultsList().count(), 2u);
  auto item = entry<YDGCDetailNewsData>(p.allNewsResultsList(), 0);
  EXPECT_EQ(item->countId(), Value("3"));
  EXPECT_EQ(item->browsec(), Value("12"));
  EXPECT_EQ(entry<YDGCDetailNewsData>(p.allNewsResultsList(), 1)->user(), Value(""));

  // A list whose first element is a number still counts as a list reply, so the result list is
  // created and the link is set to the empty text.
  MRDWebYDGCNewsResult firstNotObject;
  firstNotObject.parseFromData(body(R"([5])"), Value());
  EXPECT_EQ(firstNotObject.allNewsResultsList(), Value::array());
  EXPECT_EQ(firstNotObject.nextZXPageURL(), "");
}

// ---- new stocks, article, detail ----

TEST(MRDWebNewStockResultTest, ReadsEntriesAndHeader) {
  MRDWebNewStockResult p;
  Value rsp = responseDictionary();
  p.parseFromData(body(R"([{"header":{"page":1},"data":[{"gpmc":"新股","ldate":"0625","oipsdate":"0630","url":"u"}]}])"),
                  rsp);
  EXPECT_TRUE(doneMarked(rsp));
  auto item = entry<NewStockData>(p.stockNewsResultsList(), 0);
  ASSERT_TRUE(item);
  // The entry's "url" is kept as keyurl, the name it also has in the archive.
  EXPECT_EQ(item->keyurl(), Value("u"));
  EXPECT_EQ(item->oipsdate(), Value("0630"));
  EXPECT_EQ(p.headerDic(), Value::dictionary({{"page", 1}}));
}

// Uses the fixture with the fixed day because the article time is shortened as well. For the same
// input a news list would show "10:30"; here month and day stay in front.
TEST_F(MRDWebJPZXResultTest, ArticleKeepsTheDateOfToday) {
  MRDWebNewsContentResult p;
  Value rsp = responseDictionary();
  p.parseFromData(body(R"([{"id":77,"title":"标题","content":"<p>正文</p>","source":"本站","otime":"2016-06-25 10:30:00"}])"),
                  rsp);
  EXPECT_TRUE(doneMarked(rsp));
  ASSERT_TRUE(p.newsContentData());
  EXPECT_EQ(p.newsContentData()->otime(), Value("06-25 10:30"));
  // The article's id goes to countId as the number sent, without being formatted into text.
  EXPECT_EQ(p.newsContentData()->countId(), Value(77));
  EXPECT_EQ(p.newsContentData()->content(), Value("<p>正文</p>"));

  // A time sent as a number cannot be shortened and must be passed on unchanged, still as a
  // number.
  MRDWebNewsContentResult numeric;
  numeric.parseFromData(body(R"([{"otime":20160625}])"), Value());
  EXPECT_EQ(numeric.newsContentData()->otime(), Value(20160625));
}

TEST(MRDWebNewStockDetaileResultTest, KeepsObjectAndMarksDoneAlways) {
  MRDWebNewStockDetaileResult p;
  Value rsp = responseDictionary();
  p.parseFromData(body(R"({"code":"732001","price":12.5})"), rsp);
  EXPECT_TRUE(doneMarked(rsp));
  EXPECT_EQ(p.newsStockDetailDic()["price"], Value(12.5));

  // A list is not the object this parser keeps, so the dictionary stays absent, but the response
  // is marked done all the same. Most parsers here leave an unusable reply unmarked.
  MRDWebNewStockDetaileResult list;
  Value rsp2 = responseDictionary();
  list.parseFromData(body("[1]"), rsp2);
  EXPECT_TRUE(list.newsStockDetailDic().isAbsent());
  EXPECT_TRUE(doneMarked(rsp2));
}

// ---- menus and advisers ----

TEST(MRDWebNewsMenuResultTest, ReadsDownloadedMenuAndConfigurationLists) {
  // The downloaded menu sends its numbers partly as text: "11" and "1" must become the integers 11
  // and 1, next to navigationtype, which is already a number.
  MRDWebNewsMenuResult p;
  Value rsp = responseDictionary();
  p.parseFromData(body(R"({"header":{"vs":3},"config":{"nodelist":[
      {"countid":"11","linkurl":"u","navigationname":"要闻","navigationtype":2,"menuflag":"1"}]}})"),
                  rsp);
  EXPECT_TRUE(doneMarked(rsp));
  EXPECT_EQ(p.vs(), Value(3));
  auto entryA = entry<NewsMenuEntity>(p.nodelist(), 0);
  ASSERT_TRUE(entryA);
  EXPECT_EQ(entryA->countId(), 11);
  EXPECT_EQ(entryA->navigationtype(), 2);
  EXPECT_EQ(entryA->menuflag(), 1);
  EXPECT_EQ(entryA->navigationname(), Value("要闻"));

  const Value list = Value::array(
      {Value::dictionary({{"id", "4"}, {"countid", 5}, {"urlPath", "p"}, {"fname", "交易"}, {"name", "资讯"}, {"type", 1}})});
  // The one entry of the list carries both names, "fname" and "name", so the result shows which of
  // them each entry point reads. The text id "4" must become 4, and "urlPath" must fill linkurl.
  MRDWebNewsMenuResult first;
  first.parseFromFirstData(list);
  EXPECT_EQ(entry<NewsMenuEntity>(first.nodelist(), 0)->navigationname(), Value("交易"));
  EXPECT_EQ(entry<NewsMenuEntity>(first.nodelist(), 0)->Id(), 4);
  EXPECT_EQ(entry<NewsMenuEntity>(first.nodelist(), 0)->linkurl(), Value("p"));
  MRDWebNewsMenuResult tabs;
  // With a single value as argument this call picks the overload for configuration lists, not the
  // one that takes the bytes of a reply.
  tabs.parseFromData(list);
  EXPECT_EQ(entry<NewsMenuEntity>(tabs.nodelist(), 0)->navigationname(), Value("资讯"));
  tabs.parseFromData(Value::array());
  EXPECT_EQ(tabs.nodelist().count(), 1u);  // an empty list changes nothing
}

TEST(MRDWebZXTouGuResultTest, ReadsAdvisersFromData) {
  MRDWebZXTouGuResult p;
  Value rsp = responseDictionary();
  p.parseFromData(body(R"({"data":{"header":{"n":1},"tougu":[{"name":"甲"}]}})"), rsp);
  EXPECT_TRUE(doneMarked(rsp));
  // Header and list both come from inside "data" in this parser; the adviser's user page below
  // takes its header from the root instead.
  EXPECT_EQ(p.zxTouGuheaderDic(), Value::dictionary({{"n", 1}}));
  EXPECT_EQ(p.zxTouGuResultsList().count(), 1u);

  MRDWebZXTouGuUserResult u;
  // A second header inside "data" serves as a decoy: taking it by mistake would give "wrong"
  // instead of "h". The two lists differ in length, so swapping them would show too.
  u.parseFromData(body(R"({"header":{"h":2},"data":{"header":{"wrong":1},"state":[1],"tgArr":[2,3]}})"), Value());
  EXPECT_EQ(u.zxTouGuUserheaderDic(), Value::dictionary({{"h", 2}}));  // the root's header
  EXPECT_EQ(u.zxTouGuUserstateList(), Value::array({1}));
  EXPECT_EQ(u.zxTouGuUserTgArr(), Value::array({2, 3}));
}

// ---- archiving of the shared news item ----

TEST_F(WebReplyTest, NewsItemsSurviveArchiving) {
  auto item = std::make_shared<IndividuationDetailNews>();
  item->setTitle("标题");
  item->setJumpType(3);
  item->setIsTop(true);
  item->setStockName(Value::array({"a"}));
  // unarchiveObject picks the class from the archive, so the cast succeeds only if the class name
  // was stored and the record was rebuilt as that type.
  auto copy = std::dynamic_pointer_cast<IndividuationDetailNews>(fnd::unarchiveObject(fnd::archivedData(*item)));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->title(), Value("标题"));
  EXPECT_EQ(copy->jumpType(), 3);
  EXPECT_TRUE(copy->isTop());
  EXPECT_EQ(copy->stockName(), Value::array({"a"}));
  // A field that was not set must come back absent, not as an empty text.
  EXPECT_TRUE(copy->url().isAbsent());
}

}  // namespace NewsReplyParsers_test

namespace NewsReplyParsers_test {

// The news caches on disk are keyed archives of these records: each record reads every key of
// its stored form and writes them back in the stored order, integers as integers, and no other.
TEST_F(WebReplyTest, NewsRecordsKeepTheirStoredArchiveKeys) {
  // The order counts, since the keys written are compared as a sequence at the end. Renaming a key
  // here and in a record would make the test pass but leave caches already on disk unreadable
  // under the new name.
  const std::vector<std::string> item = {"Id",  "countId", "newsOtime", "source",   "imgurl",  "odate",
                                         "summary", "title", "url",     "resType", "jumpType", "advTypeShare"};
  // The personalised record stores the 12 keys of the plain item first and its own 11 after them,
  // 23 in all.
  std::vector<std::string> personal = item;
  for (const char* key : {"fColor", "Views", "isTop", "uComments", "eComments", "stockName", "topName", "topUrl",
                          "topType", "topColor", "Operation"})
    personal.push_back(key);
  struct Case {
    const char* className;
    std::vector<std::string> keys;
    // Keys whose value must be written as an integer. "isTop" is in none of these sets because it
    // is stored as a boolean and handled apart.
    std::set<std::string> integers;
  };
  // YDGCDetailNewsData is listed with the keys of the plain item only: its further fields, such as
  // user and browsec, are not part of the stored form.
  const Case cases[] = {
      {"DetailNewsDataItem", item, {"jumpType"}},
      {"IndividuationDetailNews", personal, {"jumpType", "Views", "uComments", "eComments", "topType"}},
      {"YDGCDetailNewsData", item, {"jumpType"}},
      {"NewsContentDataItem", {"countId", "newsContentOtime", "source", "content", "title"}, {}},
      {"NewsMenuEntity",
       {"Id", "countId", "linkurl", "menuflag", "navigationname", "navigationtype"},
       {"Id", "countId", "menuflag", "navigationtype"}},
      {"NewsCollectionItem", {"title", "clickurl", "storetime"}, {}},
      {"NewStockData", {"gpmc", "ldate", "oipsdate", "keyurl"}, {}},
      {"StockNewsData",
       {"nextPage", "lastPage", "typeName", "newsID", "time", "source", "code", "content", "stockName", "type", "title",
        "url"},
       {}},
  };
  for (const auto& c : cases) {
    // Adds the class name to any failure in the loop, as the checks below are the same for every
    // record.
    SCOPED_TRACE(c.className);
    // The stored form, written by hand in reverse order (with a key no record has), read and
    // written again.
    Value values = Value::dictionary();
    // Reverse order rules out a record that merely repeats what it read. NewsCollectionItem is
    // given storetime, clickurl, title and must write title, clickurl, storetime.
    for (auto key = c.keys.rbegin(); key != c.keys.rend(); ++key) {
      // Each text value contains its own key, such as "title-text", so a field read from or
      // written to the wrong key is noticed. The integers are all 7, so for them only the type and
      // the value are checked, not a swap between two keys.
      if (*key == "isTop")
        values.set(Value(*key), Value(true));
      else
        values.set(Value(*key), c.integers.count(*key) ? Value(7) : Value(*key + "-text"));
    }
    // The extra key goes into every record's input, and the final comparison fails if any of them
    // writes it back.
    values.set(Value("browsec"), Value("12"));
    // The envelope of an archive with a single object: "$top" refers to object 0, and that object
    // names its class and holds the values. Building it by hand keeps the test independent of the
    // current encoder.
    const Value stored = Value::dictionary(
        {{"$archiver", "fnd.KeyedArchiver"},
         {"$version", 1},
         {"$top", Value::dictionary({{"$ref", 0}})},
         {"$objects", Value::array({Value::dictionary({{"$class", c.className}, {"$values", values}})})}});
    std::string error;
    // The error text is printed when no record comes back, for example because the class name
    // cannot be resolved.
    auto record = fnd::unarchiveObject(fnd::plist::write(stored, fnd::plist::Format::Binary), &error);
    ASSERT_TRUE(record) << error;
    EXPECT_EQ(record->className(), std::string(c.className));
    // The new archive is read as a plain property list and not unarchived, because only the raw
    // form shows the order of the keys and the type of each value.
    const Value written = fnd::plist::read(fnd::archivedData(*record));
    const Value out = written["$objects"].at(0)["$values"];
    std::vector<std::string> keys;
    for (const auto& [key, value] : out.entries()) {
      keys.push_back(key.str());
      if (key.str() == "isTop") {
        // The type is checked as well as the value, so a flag written as the number 1 does not
        // pass.
        EXPECT_TRUE(value.isBool() && value.boolValue()) << key.str();
      } else if (c.integers.count(key.str())) {
        EXPECT_TRUE(value.isNumber() && value.intValue() == 7) << key.str() << " " << value.description();
      } else {
        EXPECT_EQ(value.stringValue(), key.str() + "-text");
      }
    }
    // Comparing whole lists catches a missing key, an extra one such as "browsec", and a changed
    // order in one step.
    EXPECT_EQ(keys, c.keys);
  }
}

}  // namespace NewsReplyParsers_test
