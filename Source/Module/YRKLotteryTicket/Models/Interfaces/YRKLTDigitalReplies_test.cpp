// The number games' replies, read through the reply registry as the 3004 parser reads them.
#include <gtest/gtest.h>

#include "Foundation/Json.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTReplyClasses.h"

namespace yrk {
namespace YRKLTDigitalReplies_test {

// Creates the reply under the class name the registry gives for the service and type, then casts
// it to T. If that class is neither T nor derived from T, the cast gives null and nothing is
// parsed.
template <class T>
std::shared_ptr<T> parsed(uint32_t service, uint32_t type, const char* data) {
  fnd::ClassRegistry registry;
  registerLotteryReplyClasses(registry);
  auto object = registry.create(YRKLTReplyClasses::className(service, type));
  auto reply = std::dynamic_pointer_cast<T>(object);
  if (reply) reply->parserFromData(fnd::json::parse(data), fnd::Value::dictionary());
  return reply;
}

TEST(DigitalReplies, CurrentIssue) {
  auto r = parsed<YRKLTInterface204SubType1100>(205, 2100, R"({
    "model": {"CombinationBuyDeadline": "2026-12-29 19:30:00", "GameId": "9001", "GameName": "2026150",
              "GameStatusId": "1"},
    "drawInfo": {"Result": "01 02 03 04 05 06|07", "GlobalSurplus": 1200000000},
    "miss": [{"Key": 3, "Value": "text"}, {"Key": 0, "Value": [1, 2]}, 7],
    "serverTime": "2026-12-29 10:00:00", "lastResult": "x", "globalSurplus": 5})");
  ASSERT_TRUE(r);
  ASSERT_TRUE(r->model);
  EXPECT_EQ(r->model->gameName, "2026150");
  EXPECT_EQ(r->model->gameStatusId, 1);
  EXPECT_EQ(r->drawInfoDic["GlobalSurplus"].intValue(), 1200000000);
  ASSERT_TRUE(r->missList);
  // Three entries go in and two come out: the bare 7 is no dictionary and is dropped, while the
  // entry whose "Value" is a text stays with a nil value.
  ASSERT_EQ(r->missList->size(), 2u);
  EXPECT_EQ((*r->missList)[0]->key, 3);
  EXPECT_TRUE((*r->missList)[0]->value.isNil());
  // The server's number 5 arrives as the text "5".
  EXPECT_EQ(r->globalSurplus, "5");

  // A table with an empty "Value" still makes a miss list; the part that is not sent, the model,
  // stays null.
  auto bare = parsed<YRKLTInterface204SubType1100>(204, 1100, R"({"miss": [{"Key": 1, "Value": []}], "serverTime": "t"})");
  EXPECT_FALSE(bare->model);
  EXPECT_TRUE(bare->missList);
  EXPECT_EQ(bare->serverTime100, "t");
  // A list where a dictionary is expected leaves each part unset instead of failing.
  auto wrong = parsed<YRKLTInterface204SubType1100>(206, 204100, "[1]");
  EXPECT_FALSE(wrong->model);
  EXPECT_FALSE(wrong->missList);
}

TEST(DigitalReplies, Poker3RotatesTheFirstFiveTables) {
  auto r = parsed<YRKLTInterface206SubType207100>(206, 207100, R"({"miss": [
    {"Key": 0, "Value": [5, 1, 0]}, {"Key": 1, "Value": [9]}, {"Key": 2, "Value": []}, {"Key": 3, "Value": [1, 2]},
    {"Key": 4, "Value": [1, 2, 3]}, {"Key": 5, "Value": [4, 5]}, {"Key": 6, "Value": [6, 7]}]})");
  ASSERT_TRUE(r && r->missList);
  // Reads one whole table as integers, so that order and length are compared together.
  auto values = [&](size_t i) {
    std::vector<int64_t> out;
    for (const auto& v : (*r->missList)[i]->value.items()) out.push_back(v.intValue());
    return out;
  };
  // One step left moves the first value to the end: 5, 1, 0 becomes 1, 0, 5. Tables of one value
  // or none stay as they are.
  EXPECT_EQ(values(0), (std::vector<int64_t>{1, 0, 5}));
  EXPECT_EQ(values(1), (std::vector<int64_t>{9}));
  EXPECT_TRUE(values(2).empty());
  EXPECT_EQ(values(4), (std::vector<int64_t>{2, 3, 1}));
  // Index 5 is the sixth table, the first one past the rotated five.
  EXPECT_EQ(values(5), (std::vector<int64_t>{4, 5}));
  EXPECT_EQ(values(6), (std::vector<int64_t>{6, 7}));
}

TEST(DigitalReplies, HistoryLastResultAndRanking) {
  // An empty history gives a null list, unlike the ranking below, which gives an empty vector.
  EXPECT_FALSE(parsed<YRKLTInterface204SubType1109>(204, 5109, "[]")->historyList);
  auto h = parsed<YRKLTInterface204SubType1109>(204, 1109, R"([{"GameName": "1", "MissData": [1]}])");
  ASSERT_TRUE(h->historyList);
  EXPECT_EQ((*h->historyList)[0]->gameName, "1");
  auto last = parsed<YRKLTInterface206SubType204135>(206, 205135, R"({"GameId": "a", "GameName": "b", "Result": "1,2,3"})");
  EXPECT_EQ(last->result, "1,2,3");
  // Here the data is a dictionary, not a list, so the ranking is empty.
  auto ranking = parsed<YRKLTInterface206SubType205148>(206, 205148, R"({"Code": 1})");
  EXPECT_TRUE(ranking->missArray.empty());
  ranking = parsed<YRKLTInterface206SubType205148>(206, 205148, R"([{"Code": 4, "Name": "n", "CurrentMiss": "3"}])");
  ASSERT_EQ(ranking->missArray.size(), 1u);
  EXPECT_EQ(ranking->missArray[0]->getQuick3GameType(), 6);
  YRKLTHighProbabilityListItem seven;
  seven.code = 7;
  EXPECT_EQ(seven.getQuick3GameType(), 0);
}

}  // namespace YRKLTDigitalReplies_test
}  // namespace yrk
