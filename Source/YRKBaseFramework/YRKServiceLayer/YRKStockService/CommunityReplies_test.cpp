// The news and community reply classes of the JSON sub-interface 3005: each reply element made
// into its class by the 3005 parser from literal JSON, with the stop rules, sections, marks and
// key maps of each service.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "CMLogMessage.h"
#include "DetailNewsDataItem.h"
#include "Foundation/Json.h"
#include "Foundation/KeyedArchiver.h"
#include "WebReplyParsers.h"
#include "WebReplyParsersTestSupport.h"
#include "YRKInterface110SubType0.h"
#include "YRKMarketSubInter3004Parser.h"
#include "YRKMarketSubInter3005Model.h"
#include "YRKWebMarketJsonClasses.h"

namespace CommunityReplies_test {

using namespace yrk;
using fnd::Value;

// The reply object of one element {"header": header, "data": data}, as the 3005 parser makes it.
template <class T>
std::shared_ptr<T> reply(const std::string& header, const std::string& data) {
  // Registration runs on every call, so each test works alone and in any order. Repeating it must
  // therefore stay harmless.
  registerWebMarketJsonClasses();
  registerWebReplyParserClasses();  // the news records inside the replies
  // Header and data are pasted in as they are, so both must be complete JSON values. They form one
  // element, which is why exactly one reply object is expected back.
  const std::string text = "[{\"header\":" + header + ",\"data\":" + data + "}]";
  const Value items = YRKMarketSubInter3005Parser::makeResponseDataSubInterParser(fnd::Bytes(text.begin(), text.end()), 3005);
  EXPECT_EQ(items.count(), 1u) << text;
  auto object = items.at(0).objectAs<T>();
  // The ASSERT macros work only in functions that return void, so a wrong class is reported here
  // and the pointer is returned anyway.
  EXPECT_TRUE(object) << "not a " << T::staticClassName() << ": " << text;
  return object;
}

template <class T>
std::shared_ptr<T> as(const std::shared_ptr<fnd::Object>& object) {
  return std::dynamic_pointer_cast<T>(object);
}

// Several services read this one floor, which brings out where their key maps differ. It mixes
// kinds on purpose: a null content, counts as text, and attributes as numbers. The remarks carry
// no "attr" or "cap", so whatever they show of those has to come from the floor or the header. A
// change here touches the expectations for 112, 113 and 114.
const char* kFloor5 = R"({"id":123,"ip":"老王","content":null,"stock":{"SH600000":"浦发银行"},"otime":"2016-06-25 09:31:00",
  "mac":"dev-1","good":"7","floor":"5","avatar":"http://img/a.png","authorlink":"http://u/1","cap":"VIP",
  "attr":{"lvl":5,"V":1,"BZ":2},"star":"4",
  "remarks":[{"id":"r1","ip":"甲","content":"一","otime":"t1","good":"1","mac":"m1","floor":"12"},
             {"id":"r2","ip":"乙","content":"二","otime":"t2","good":"0","mac":"m2","floor":"13"}]})";

TEST(CommunityReplies, FloorListStopsOnlyOnErrorOneAndMarksTheFirstFloorsOfAFirstPage) {
  const std::string data = std::string(R"({"hot":[)") + kFloor5 + R"(],"recent":[)" + kFloor5 + "," + kFloor5 + "]}";
  // Error "2" is recorded but does not stop the list; only "1" does, as the refused reply below
  // shows with the same data. The empty "prev" makes this a first page, which the "new" mark
  // depends on.
  auto parsed = reply<YRKInterface112SubType0>(R"({"service":112,"type":0,"error":"2","stockcolor":"red","prev":""})", data);
  ASSERT_EQ(parsed->transactionList().size(), 3u);
  EXPECT_EQ(parsed->errorNum(), 2);
  EXPECT_TRUE(parsed->hasHotTag());
  // This counts the entries of the "hot" section, so it also tells where that section ends in the
  // joined list: index 0 is hot, 1 and 2 are recent.
  EXPECT_EQ(parsed->recommendNums(), 1);
  const auto& hot = *parsed->transactionList()[0];
  EXPECT_TRUE(hot.needShowHot());
  EXPECT_FALSE(hot.needShowNew());
  EXPECT_TRUE(parsed->transactionList()[1]->needShowNew());
  EXPECT_FALSE(parsed->transactionList()[2]->needShowNew());
  EXPECT_EQ(hot.optionID(), "123");
  EXPECT_EQ(hot.content(), "");
  // The stock colour is sent once, in the header, and handed on to the floors.
  EXPECT_EQ(hot.stockColor(), "red");
  EXPECT_EQ(hot.stockDic()["SH600000"].str(), "浦发银行");
  ASSERT_EQ(hot.floorsList().size(), 2u);
  // The index is the remark's place within its floor, counted from 1, and not its sent floor
  // number: the second remark has index "2" but floor "13".
  EXPECT_EQ(hot.floorsList()[1]->floorIdx(), "2");
  EXPECT_EQ(hot.floorsList()[0]->floorNum(), "12");
  EXPECT_TRUE(hot.needShowHidden());  // floor 5 with two remarks
  EXPECT_EQ(hot.imgUrl(), "");        // 112/0 reads no avatar

  auto refused = reply<YRKInterface112SubType0>(R"({"service":112,"type":0,"error":"1"})", data);
  EXPECT_TRUE(refused->transactionList().empty());
}

TEST(CommunityReplies, MixedListPutsRecommendationsBeforeTheLikedAndRecentSections) {
  const std::string hot = R"({"id":"h","title":"热","callurl":"u","calltype":"1","authortype":"","view":"9","reply":"3",
                              "attr":{"lvl":2}})";
  // Three hot, one liked and two recent entries give six, in that order: indexes 0 to 2, then 3,
  // then 4 and 5. The classes differ by section, so an element must be cast according to its
  // place.
  const std::string data = "{\"hot\":[" + hot + "," + hot + "," + hot + "],\"like\":[" + kFloor5 + "],\"recent\":[" +
                           kFloor5 + "," + kFloor5 + "]}";
  auto first = reply<YRKInterface113SubType0>(R"({"service":113,"type":0,"cap":"吧友"})", data);
  const auto& list = first->transactionList();
  ASSERT_EQ(list.size(), 6u);
  EXPECT_EQ(first->recommendNums(), 3);
  EXPECT_EQ(first->likeNum(), 1);
  EXPECT_TRUE(as<YRKTransactionRecommendItem>(list[0])->needShowHot());
  EXPECT_FALSE(as<YRKTransactionRecommendItem>(list[1])->needShowHot());
  EXPECT_EQ(as<YRKTransactionRecommendItem>(list[0])->userLevel(), 2);
  auto liked = as<YRKTransactionFloorListItem>(list[3]);
  ASSERT_TRUE(liked);
  // The type marks where a section begins: 1 on the first liked floor, 2 on the first recent one
  // and 0 on the floor after it.
  EXPECT_EQ(liked->transactShowType(), 1);
  EXPECT_EQ(as<YRKTransactionFloorListItem>(list[4])->transactShowType(), 2);
  EXPECT_EQ(as<YRKTransactionFloorListItem>(list[5])->transactShowType(), 0);
  // The header's cap replaces the floor's own "VIP" and is also given to the remarks.
  EXPECT_EQ(liked->cap(), "吧友");
  // Service 113 adds an "F" to the remark's floor number; 112/0 and 114/4 keep the plain "12" of
  // the same input.
  EXPECT_EQ(liked->floorsList()[0]->floorNum(), "12F");
  EXPECT_EQ(liked->floorsList()[0]->cap(), "吧友");
  // The remark has no "attr" of its own, so the 2 is taken from the floor's "BZ".
  EXPECT_EQ(liked->floorsList()[0]->barType(), 2);
  EXPECT_TRUE(liked->isBigV());

  // A filled "prev" means a later page. The sections are joined in the same order, but their first
  // floors get no mark.
  auto later = reply<YRKInterface113SubType0>(R"({"service":113,"type":0,"prev":"1"})", data);
  EXPECT_EQ(as<YRKTransactionFloorListItem>(later->transactionList()[3])->transactShowType(), 0);
  EXPECT_FALSE(as<YRKTransactionFloorListItem>(later->transactionList()[3])->needShowNew());

  // An empty "hot" list counts as no hot section, so the tag follows the entries and not the
  // presence of the key.
  auto empty = reply<YRKInterface113SubType0>(R"({"service":113,"type":0})", R"({"hot":[]})");
  EXPECT_FALSE(empty->hasHotTag());
  EXPECT_EQ(empty->recommendNums(), 0);
}

TEST(CommunityReplies, NewsCommentListTakesTheTopicFirstAndStopsWithoutReplies) {
  const std::string topic = R"({"id":"n1","title":"新闻","good":"4","view":"80","star":"3","avatar":"a"})";
  auto both = reply<YRKInterface114SubType4>(R"({"service":114,"type":4,"next":"2","cap":"记者"})",
                                             "{\"topic\":" + topic + ",\"reply\":[" + kFloor5 + "]}");
  ASSERT_EQ(both->transactionList().size(), 2u);
  EXPECT_TRUE(both->hasTopic());
  EXPECT_EQ(both->nextPageStr(), "2");
  auto main = as<YRKTransactMainItem>(both->transactionList()[0]);
  ASSERT_TRUE(main);
  EXPECT_EQ(main->praise(), "4");
  EXPECT_EQ(main->userIconUrl(), "a");
  auto floor = as<YRKTransactionFloorListItem>(both->transactionList()[1]);
  // Unlike 112/0, this service reads the floor's avatar and star.
  EXPECT_EQ(floor->userIconUrl(), "http://img/a.png");
  EXPECT_EQ(floor->starLevel(), "4");
  EXPECT_EQ(floor->floorsList()[0]->cap(), "记者");
  EXPECT_EQ(floor->floorsList()[0]->floorNum(), "12");

  // An empty "reply" list keeps the topic in the list, but a missing "reply" key stops the reading
  // and leaves the list empty. The topic flag is set in both cases, so a true flag does not
  // promise a first element.
  auto topicOnly = reply<YRKInterface114SubType4>(R"({"service":114,"type":4})", "{\"topic\":" + topic + ",\"reply\":[]}");
  EXPECT_EQ(topicOnly->transactionList().size(), 1u);
  auto noReply = reply<YRKInterface114SubType4>(R"({"service":114,"type":4})", "{\"topic\":" + topic + "}");
  EXPECT_TRUE(noReply->transactionList().empty());
  EXPECT_TRUE(noReply->hasTopic());
}

TEST(CommunityReplies, RecommendationDetailAndOwnCommentsStayNoneOnAnError) {
  // Position decides the class: the first element becomes the post and the next a reply, whatever
  // keys they carry.
  auto detail = reply<YRKInterface113SubType4>(R"({"service":113,"type":4,"prev":"p","next":"n"})",
                                               R"([{"id":"post","title":"t","reply":"2"},{"id":"re","content":"c"}])");
  ASSERT_TRUE(detail->transactionDetailList());
  ASSERT_EQ(detail->transactionDetailList()->size(), 2u);
  EXPECT_TRUE(as<YRKTransactionRecommendDetailItem>((*detail->transactionDetailList())[0]));
  EXPECT_TRUE(as<YRKTransactionRecommendReplyItem>((*detail->transactionDetailList())[1]));
  auto one = reply<YRKInterface113SubType4>(R"({"service":113,"type":4})", R"([{"id":"post"}])");
  EXPECT_EQ(one->transactionDetailList()->size(), 1u);
  // The result is none, not an empty list, so callers must test it before they take its size.
  EXPECT_FALSE(reply<YRKInterface113SubType4>(R"({"service":113,"type":4,"error":"1"})", "[]")->transactionDetailList());

  // A "reply" that is not an object reads as absent and does not spoil the rest of the comment.
  auto mine = reply<YRKInterface114SubType7>(R"({"service":114,"type":7})",
                                             R"([{"id":"c1","topid":"n9","topurl":"u","reply":"not an object"}])");
  ASSERT_TRUE(mine->listArray());
  EXPECT_EQ((*mine->listArray())[0]->topOptionID(), "n9");
  EXPECT_TRUE((*mine->listArray())[0]->replyDic().isAbsent());
  EXPECT_FALSE(reply<YRKInterface114SubType7>(R"({"service":114,"type":7,"error":2})", "[]")->listArray());
}

// Writes and counts: error numbers from the header, messages from "msg", counts from the data.
TEST(CommunityReplies, WritesAndCountsReadTheHeaderAndTheirData) {
  auto comment = reply<YRKInterface114SubType2>(R"({"service":114,"type":2,"error":"1","msg":"含敏感词"})", "{}");
  EXPECT_EQ(comment->errorNum(), 1);
  EXPECT_EQ(comment->msgString(), "含敏感词");
  // The general lookup must find the same number as the reply's own method, given nothing but the
  // object.
  EXPECT_EQ(errorNumOf(comment.get()), 1);
  // The comment reply derives from the one of 113/2, so code written for that class handles both.
  EXPECT_TRUE(std::dynamic_pointer_cast<YRKInterface113SubType2>(comment));
  EXPECT_EQ(reply<YRKInterface111SubType4>(R"({"service":111,"type":4,"error":2})", "{}")->errorNum(), 2);
  EXPECT_EQ(reply<YRKInterface112SubType3>(R"({"service":112,"type":3,"error":"0"})", "{}")->errorNum(), 0);

  // "lp" is in both places with different values. The 12 from the data must win over the header's
  // "99", and it comes back as text.
  auto bullish = reply<YRKInterface114SubType12>(R"({"service":114,"type":12,"lp":"99"})", R"({"lp":12,"sp":"3"})");
  EXPECT_EQ(bullish->bullishNum(), "12");
  EXPECT_EQ(bullish->bearishNum(), "3");
  // Conversion goes both ways: the id is sent as a number and read as text, while the counts sent
  // as text are read as numbers.
  auto counts = reply<YRKInterface114SubType11>(R"({"service":114,"type":11})", R"({"id":88,"good":"5","reply":2,"view":"40"})");
  EXPECT_EQ(counts->newsId(), "88");
  EXPECT_EQ(counts->good(), 5);
  EXPECT_EQ(counts->view(), 40);

  auto expanded = reply<YRKInterface114SubType5>(R"({"service":114,"type":5})",
                                                 R"([{"id":"f","cap":"c","avatar":"v","star":"2","attr":{"BZ":1}}])");
  ASSERT_EQ(expanded->transactionFloorList().size(), 1u);
  EXPECT_EQ(expanded->transactionFloorList()[0]->userIconUrl(), "v");
  EXPECT_EQ(expanded->transactionFloorList()[0]->barType(), 1);
  // Error 3 leaves this list empty, whereas 112/0 fills its list on an error other than 1. The
  // stop rule belongs to each service and cannot be shared between them.
  EXPECT_TRUE(reply<YRKInterface112SubType1>(R"({"service":112,"type":1,"error":3})", "[{}]")->transactionFloorList().empty());
}

TEST(CommunityReplies, AVoteAnswerLogsItsErrorAtTheInfoLevel) {
  std::vector<std::string> blocks;
  // The sink writes to a local vector by reference, so it has to be taken out before the vector
  // goes. No ASSERT stands between setting and clearing it, because an early return would leave it
  // in place for later tests.
  CMLogSetSink([&](std::string_view block) { blocks.emplace_back(block); });
  // The level is shared by the whole process. It is saved here, set so that info messages get
  // through, and put back right after the reply is made.
  const int64_t kept = CMLogGetLevel();
  CMLogSetLevel(CMLogLevelInfo);
  auto vote = reply<YRKInterface114SubType13>(R"({"service":114,"type":13,"error":"3","msg":"已投过"})", "{}");
  CMLogSetLevel(kept);
  CMLogSetSink(nullptr);
  ASSERT_TRUE(vote);
  EXPECT_EQ(vote->errorNum(), 3);
  EXPECT_EQ(vote->msgString(), "已投过");
  int lines = 0;
  for (const auto& block : blocks) {
    // Other code may log while the reply is made, so blocks without the vote's text are skipped,
    // and the count at the end demands exactly one that has it.
    if (block.find("看空 看多 error 3") == std::string::npos) continue;
    ++lines;
    EXPECT_NE(block.find("[INFO]"), std::string::npos) << block;
  }
  EXPECT_EQ(lines, 1);
}

TEST(CommunityReplies, PostListsUseTheirOwnKeysAndTheNextMarker) {
  auto posts = reply<YRKInterface111SubType0>(R"({"service":111,"type":0,"next":"p2"})",
                                              R"([{"id":1,"summary":"s","otime":"t","recoverc":"4","browsec":"9","istop":"1"}])");
  ASSERT_TRUE(posts->transactionList());
  const auto& post = *(*posts->transactionList())[0];
  EXPECT_EQ(post.content(), "s");
  EXPECT_EQ(post.commentCount(), "4");
  EXPECT_EQ(post.viewCount(), "9");
  EXPECT_EQ(post.top(), 1);
  // The page marker comes from the header but is read from the post, so it has to be handed down
  // while the list is built.
  EXPECT_EQ(post.nextPage(), "p2");
  auto detail = reply<YRKInterface111SubType1>(R"({"service":111,"type":1})", R"([{"content":"c","ctime":"t","remac":"m"}])");
  EXPECT_EQ((*detail->transactionDetailList())[0]->replyMac(), "m");
  // No error is given here: an empty data list alone is enough for none.
  EXPECT_FALSE(reply<YRKInterface111SubType0>(R"({"service":111,"type":0})", "[]")->transactionList());
}

// ---- news services ----

TEST(NewsReplies, SelfStockNewsKeepsItsHeaderAndNamesItsTypes) {
  // Times are shortened against the current day, so the day has to be fixed before the reply is
  // made. An entry of that day shows only "10:30", while one of the day before shows "06-24 10:30"
  // in the express news test.
  webtest::FixedDay day;
  auto news = reply<YRKInterface100SubType0>(R"({"service":100,"type":0,"next":"2"})",
                                             R"([{"id":7,"title":"t","otime":"2016-06-25 10:30:00","type":"4","stockcode":"SH600000"}])");
  ASSERT_TRUE(news->stockNewsDataList());
  const auto& item = *(*news->stockNewsDataList())[0];
  EXPECT_EQ(item.newsId(), "7");
  EXPECT_EQ(item.otime(), "10:30");
  EXPECT_EQ(item.getTypeName(), "公司公告");
  EXPECT_EQ(news->headDic().stringFor("next"), "2");
  auto empty = reply<YRKInterface100SubType0>(R"({"service":100,"type":0,"next":"3"})", "[]");
  // Without entries the list is none, but the header is still kept, so the next page marker can be
  // read.
  EXPECT_FALSE(empty->stockNewsDataList());
  EXPECT_EQ(empty->headDic().stringFor("next"), "3");
  YRKStockNewsItem other;
  other.setType("9");
  // A type without a name gives empty text and not the type itself.
  EXPECT_EQ(other.getTypeName(), "");
}

TEST(NewsReplies, CommentsAreTrimmedAndSubmissionsReadTheirErrorNumber) {
  auto comments = reply<YRKInterface101SubType1>(R"({"service":101,"type":1,"prev":"1","next":"3"})",
                                                 "[{\"id\":\"c\",\"content\":\"\\n\\n  好文\\n\",\"cmtcount\":2}]");
  ASSERT_EQ(comments->dataListArray().size(), 1u);
  EXPECT_EQ(comments->dataListArray()[0]->content(), "好文");
  EXPECT_EQ(comments->dataListArray()[0]->commentCount(), "2");
  EXPECT_EQ(comments->nextPageStr(), "3");
  // Ideographic and no-break spaces and the Unicode line ends count as white space as well.
  auto wide = reply<YRKInterface101SubType1>(R"({"service":101,"type":1,"prev":"","next":""})",
                                             R"([{"id":"w","content":"\u3000\u3000好\u3000文\u00a0\u2028\r\n"}])");
  ASSERT_EQ(wide->dataListArray().size(), 1u);
  // Trimming works on the two ends only: the ideographic space between the characters stays.
  EXPECT_EQ(wide->dataListArray()[0]->content(), "好\u3000文");
  EXPECT_EQ(reply<YRKInterface101SubType3>(R"({"service":101,"type":3,"error":"1"})", "{}")->errorNum(), 1);
}

TEST(NewsReplies, ExpressNewsPagesReadTheHeaderAndSurviveArchiving) {
  webtest::FixedDay day;
  auto page = reply<YRKInterface110SubType0>(
      R"({"service":110,"type":0,"key":"1100002/1","next":"1100002/2","prev":"",
          "bigImgNews":[{"id":31,"title":"头条","img":"http://img/1.png"}]})",
      R"([{"id":5,"countid":"500","title":"快讯","otime":"2016-06-24 10:30:00","type":"1","img":"i"}])");
  EXPECT_EQ(page->key(), "1100002/1");
  EXPECT_EQ(page->nextPageStr(), "1100002/2");
  ASSERT_EQ(page->upPull().count(), 1u);
  auto item = page->upPull().at(0).objectAs<DetailNewsDataItem>();
  EXPECT_EQ(item->Id().str(), "5");
  EXPECT_EQ(item->otime().str(), "06-24 10:30");
  EXPECT_EQ(item->jumpType(), 1);
  // The big picture news travel in the header, and their entries are made into records inside the
  // header dictionary itself, so callers get objects there and not raw dictionaries.
  auto head = page->headerDic()["bigImgNews"].at(0).objectAs<DetailNewsDataItem>();
  ASSERT_TRUE(head);
  // For header entries "id" goes to the count id and the id stays nil, while a row of the data
  // list fills its id from "id".
  EXPECT_EQ(head->countId().intValue(), 31);
  EXPECT_TRUE(head->Id().isNil());

  auto restored = fnd::unarchiveObject(fnd::archivedData(Value(std::static_pointer_cast<fnd::Object>(page))));
  auto copy = std::dynamic_pointer_cast<YRKInterface110SubType0>(restored);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->key(), "1100002/1");
  EXPECT_EQ(copy->nextPageStr(), "1100002/2");
  EXPECT_EQ(copy->upPull().count(), 1u);

  auto plain = reply<YRKInterface110SubType0>(R"({"service":110,"type":0,"key":"1100002/1"})", "[]");
  // The key is not added when the header lacks it, so its presence tells whether there are big
  // pictures at all.
  EXPECT_FALSE(plain->headerDic().hasKey(Value("bigImgNews")));
  EXPECT_EQ(plain->headerDic().stringFor("key"), "1100002/1");
  // The data may also be an object that holds the list under "upPull", not only a plain list. Both
  // forms end up in the same field.
  auto pullDown = reply<YRKInterface110SubType0>(R"({"service":110,"type":0,"key":"1100001/1"})", R"({"upPull":[]})");
  EXPECT_EQ(pullDown->upPull().count(), 0u);
}

}  // namespace CommunityReplies_test
