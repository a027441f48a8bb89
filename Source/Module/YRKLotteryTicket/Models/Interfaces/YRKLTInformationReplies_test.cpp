// The information, activation-code and ticket replies: the category aliases of 209/130, merging
// the pages of a list, an article without a source, and the re-query's record count.
#include "YRKLTInformationReplies.h"

#include <gtest/gtest.h>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Json.h"
#include "YRKLTReplyClasses.h"

namespace yrk {
namespace YRKLTInformationReplies_test {

// Creates the reply by its registered name and parses a JSON text into it, so the name lookup is
// tested along with the parser.
template <class T>
std::shared_ptr<T> parsed(uint32_t service, uint32_t type, const std::string& data) {
  // Has to run before createAs, which can find only registered names.
  registerLotteryReplyClasses();
  auto reply = fnd::ClassRegistry::shared().createAs<T>(YRKLTReplyClasses::className(service, type));
  // A type without a class gives null, which is passed on so that a test can expect it.
  if (reply) reply->parserFromData(fnd::json::parse(data), fnd::Value::dictionary());
  return reply;
}

// Builds the data part of one list page with the article ids first to first + count - 1. The total
// is independent of count, as a page holds only part of a list.
std::string page(int first, int count, int total) {
  std::string list;
  for (int i = first; i < first + count; ++i)
    list += std::string(list.empty() ? "" : ",") + "{\"NewsId\":\"" + std::to_string(i) + "\",\"Title\":\"t" +
            std::to_string(i) + "\",\"Time\":\"x\"}";
  // One menu code is a text and the other a number, to show that both end up as texts.
  return "{\"menus\":[{\"code\":\"101\",\"name\":\"足彩\"},{\"code\":2,\"name\":\"双色球\"}],\"total\":" +
         std::to_string(total) + ",\"list\":[" + list + "]}";
}

TEST(InformationReplies, CategoryListsHaveTheirClassesOthersNone) {
  // Type 130 itself and 1000 * category + 130 for the seven non-zero categories.
  for (uint32_t type : {130u, 1130u, 2130u, 4130u, 5130u, 101130u, 111130u, 121130u}) {
    SCOPED_TRACE(type);
    auto reply = parsed<YRKLTInterface209SubType130>(209, type, page(1, 2, 9));
    ASSERT_TRUE(reply);
    // An alias has to report the name it was created under, not that of the class behind it.
    EXPECT_EQ(reply->className(), YRKLTReplyClasses::className(209, type));
    EXPECT_EQ(reply->total, 9u);
    ASSERT_TRUE(reply->menuList);
    EXPECT_EQ((*reply->menuList)[1]->code, "2");
    ASSERT_EQ(reply->dataList->size(), 2u);
    EXPECT_FALSE((*reply->dataList)[0]->hasRead);
  }
  // Category 3 is not in kLTInformationCategories, so 3130 has no alias and no reply is created.
  EXPECT_EQ(parsed<YRKLTInterface209SubType130>(209, 3130, page(1, 2, 9)), nullptr);
  // With an array as data part the reply exists but its list stays null.
  EXPECT_EQ(parsed<YRKLTInterface209SubType130>(209, 130, "[1,2]")->dataList, nullptr);
}

TEST(InformationReplies, AppendingPages) {
  auto first = parsed<YRKLTInterface209SubType130>(209, 101130, page(1, 20, 45));
  // Holds the list from before the append, to show below that the append builds a new one.
  auto handedOut = first->dataList;
  // The second page starts at id 21 and reports 46 instead of 45, so both the order of the entries
  // and the origin of the total can be checked.
  first->appendOtherObject(parsed<YRKLTInterface209SubType130>(209, 101130, page(21, 20, 46)));
  ASSERT_EQ(first->dataList->size(), 40u);
  EXPECT_EQ((*first->dataList)[20]->newsId, "21");
  EXPECT_EQ(first->total, 46u) << "the later page's total";
  EXPECT_EQ(handedOut->size(), 20u) << "a list handed out before stays as it was";
  // A page without articles (or none at all) changes nothing.
  first->appendOtherObject(parsed<YRKLTInterface209SubType130>(209, 101130, "{\"total\":99,\"list\":[]}"));
  first->appendOtherObject(nullptr);
  EXPECT_EQ(first->dataList->size(), 40u);
  EXPECT_EQ(first->total, 46u);
  // Into a reply without a list: exactly the other's entries.
  auto empty = parsed<YRKLTInterface209SubType130>(209, 130, "{}");
  // The receiving reply parsed "{}" and has no list, which takes the branch that copies the other
  // list whole.
  empty->appendOtherObject(parsed<YRKLTInterface209SubType130>(209, 130, page(5, 3, 3)));
  ASSERT_EQ(empty->dataList->size(), 3u);
  EXPECT_EQ((*empty->dataList)[0]->newsId, "5");
}

TEST(InformationReplies, ArticleCodesAndTickets) {
  // The numeric id must become a text, and the missing "Source" an empty one.
  auto article = parsed<YRKLTInterface209SubType131>(209, 131, "{\"NewsId\":7,\"Title\":\"标题\",\"Content\":\"<p>x</p>\"}");
  EXPECT_EQ(article->detailInfo->newsId, "7");
  EXPECT_EQ(article->detailInfo->source, "");
  // Even a null data part must leave a detailInfo that can be dereferenced.
  EXPECT_EQ(parsed<YRKLTInterface209SubType131>(209, 131, "null")->detailInfo->title, "");

  auto code = parsed<YRKLTInterface210SubType901>(
      210, 901, "{\"receiveCode\":\"QL1\",\"img\":\"https://h/a.png\",\"url\":\"https://h/c\",\"title\":\"t\"}");
  EXPECT_EQ(code->activateCodeInfo->activateCode, "QL1");
  EXPECT_EQ(code->activateCodeInfo->imgUrl, "https://h/a.png");
  EXPECT_EQ(code->activateCodeInfo->linkUrl, "https://h/c");

  // count is the expected recordCount and records the expected number of tickets; the two are
  // checked separately because the code does not derive one from the other.
  struct Case {
    const char* data;
    int64_t count;
    size_t records;
  };
  // In order: a count of zero, a count that is no number, a list whose third element is no object
  // and is skipped, and a single record lying on the data object itself.
  const Case cases[] = {
      {"{\"recordCount\":\"0\"}", 0, 0},
      {"{\"recordCount\":\"x\"}", 0, 0},
      {"{\"recordCount\":\"2\",\"records\":[{\"entityId\":\"e1\"},{\"entityId\":\"e2\"},3]}", 2, 2},
      {"{\"recordCount\":1,\"entityId\":\"e9\",\"signInfo\":\"s\"}", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data);
    auto tickets = parsed<YRKLTInterface210SubType903>(210, 903, c.data);
    EXPECT_EQ(tickets->requeryTicketInfo->recordCount, c.count);
    EXPECT_EQ(tickets->requeryTicketInfo->recordArray.size(), c.records);
  }
}

TEST(InformationReplies, ConversionsReadTheirKeysAndTakeAnythingElseAsEmpty) {
  namespace CF = YRKLTInterfaceCommonFunc;
  // The leading text element must be dropped, so the menu behind it becomes entry 0.
  auto menus = CF::getLTInformationMenuList(fnd::json::parse(R"(["x", {"code": 101, "name": "足彩"}])"));
  ASSERT_TRUE(menus);
  ASSERT_EQ(menus->size(), 1u);
  EXPECT_EQ((*menus)[0]->code, "101");
  EXPECT_EQ((*menus)[0]->name, "足彩");
  // Without a single object the result is a null pointer, not an empty list.
  EXPECT_FALSE(CF::getLTInformationMenuList(fnd::json::parse("[1, 2]")));
  auto articles = CF::getLTInformationList(fnd::json::parse(R"([{"NewsId": 5, "Title": "t", "Time": "09:00"}])"));
  ASSERT_TRUE(articles);
  EXPECT_EQ((*articles)[0]->newsId, "5");
  EXPECT_EQ((*articles)[0]->time, "09:00");
  EXPECT_FALSE((*articles)[0]->hasRead);
  EXPECT_FALSE(CF::getLTInformationList(fnd::Value()));

  YRKLTInformationDetail detail;
  CF::setLTInformationDetailInfo(fnd::json::parse(R"({"Source": "体彩中心", "NickName": "小编"})"), detail);
  EXPECT_EQ(detail.source, "体彩中心");
  EXPECT_EQ(detail.nickName, "小编");
  EXPECT_EQ(detail.content, "");

  YRKLTSendActivateCodeInfo code;
  CF::setLTActivateCodeInfo(fnd::json::parse(R"({"userId": 7, "words": "送你一注", "viewtype": "2"})"), code);
  EXPECT_EQ(code.userId, "7");
  EXPECT_EQ(code.activityWords, "送你一注");
  EXPECT_EQ(code.viewtype, "2");
  YRKLTSendActivateCodeInfo none;
  // An array in place of the object counts as an object without keys.
  CF::setLTActivateCodeInfo(fnd::json::parse("[1]"), none);
  EXPECT_EQ(none.activateCode, "");

  YRKLTReceiveActivateCodeInfo received;
  CF::setLTReactivateCodeInfo(fnd::json::parse(R"({"receiveMax": "3", "receiveCount": 1, "url": "https://h/r"})"),
                              received);
  EXPECT_EQ(received.receiveMax, "3");
  EXPECT_EQ(received.receiveCount, "1");
  EXPECT_EQ(received.linkUrl, "https://h/r");
  EXPECT_EQ(received.viewtype, "");

  YRKLTRequeryFetchTicketInfo tickets;
  // A null value leaves the array empty, so the same info can be filled again below without stray
  // tickets.
  CF::setLTRequeryFetchTicketInfo(fnd::Value(), tickets);
  EXPECT_EQ(tickets.recordCount, 0);
  EXPECT_TRUE(tickets.recordArray.empty());
  CF::setLTRequeryFetchTicketInfo(
      fnd::json::parse(R"({"recordCount": "1", "records": [{"entityId": "e", "activityId": "a", "userId": "u",
                                                            "userName": "n", "receiveTime": "t", "signInfo": "s"}]})"),
      tickets);
  ASSERT_EQ(tickets.recordArray.size(), 1u);
  const auto& t = *tickets.recordArray[0];
  // Each key carries a different letter, so a swapped or forgotten field changes the joined text.
  EXPECT_EQ(t.entityId + t.activityId + t.userId + t.userName + t.receiveTime + t.signInfo, "eaunts");
}

}  // namespace YRKLTInformationReplies_test
}  // namespace yrk
