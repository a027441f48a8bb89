// The plan replies of service 208 read from 3004 bodies: the hall list that is never none, the
// detail's entities that are always made, the lists that are none when empty, condition trees,
// arrays kept as received, and the keys whose reading was mended (fault flags, chase winnings).
#include "YRKLTPlanReplies.h"

#include <gtest/gtest.h>

#include <string>

#include "YRKLTReplyTestSupport.h"

namespace yrk {
namespace YRKLTPlanReplies_test {

// Wraps `data` in a body of one 208 reply with error "0", runs it through the parser and casts the
// single element to T. `data` is spliced in as raw JSON, so it has to be a complete JSON value.
// The type number picks the class, so a cast to a shared class such as SubType100 also checks that
// the game's name leads there.
template <class T>
std::shared_ptr<T> one(int type, const std::string& data) {
  const fnd::Value list = test::parseLotteryReplies(R"([{"header":{"service":208,"error":"0","type":)" +
                                                    std::to_string(type) + R"(},"data":)" + data + "}]");
  // A body that doesn't give exactly one reply comes back as null, so callers check the pointer
  // before reading it. The deep tree at the end of these tests depends on this.
  return list.count() == 1 ? list[int64_t{0}].objectAs<T>() : nullptr;
}

TEST(LotteryPlanReplies, HallListIsNeverNoneAndEveryGameTypeParsesAsIt) {
  // The rows cover a missing "projects", a list with a stray element, an object where the array
  // belongs, and data that is itself an array. In the second row the bare 3 is dropped, leaving 2
  // plans, and the text "2" is read as total 2. The last two rows find nothing to read and give an
  // empty list and total 0.
  struct Row {
    int type;
    const char* data;
    size_t plans;
    uint64_t total;
  } rows[] = {
      {100, R"({"total":7})", 0, 7},
      {2100, R"({"projects":[{"ProjectId":"9"},3,{"ProjectId":"10"}],"total":"2"})", 2, 2},
      {110100, R"({"projects":{"ProjectId":"9"}})", 0, 0},
      {103, R"([{"ProjectId":"9"}])", 0, 0},
  };
  for (const auto& row : rows) {
    auto r = one<YRKLTInterface208SubType100>(row.type, row.data);
    // An assertion, not an expectation: the next line dereferences `projectList`, which has to
    // exist even where no plan was read.
    ASSERT_TRUE(r && r->projectList) << row.type;
    EXPECT_EQ(r->projectList->size(), row.plans) << row.data;
    EXPECT_EQ(r->total, row.total) << row.data;
  }
  // Number and text are swapped on purpose here: "ProjectId" arrives as a number and is kept as
  // text, while "BuyedTotalAmount" arrives as text and is read as a number.
  auto r = one<YRKLTInterface208SubType100>(
      1100, R"({"projects":[{"ProjectId":123,"LotteryUserName":"甲","TotalAmount":100,"BuyedTotalAmount":"95",
                 "BuyedTotalRate":95.5,"FillTotalRate":4,"IsTopProject":true,"FollowCount":3,"ProjectBuyTypeId":2}]})");
  const auto& p = *r->projectList->front();
  EXPECT_EQ(p.projectId, "123");
  EXPECT_EQ(p.lotteryUserName, "甲");
  // 100 shares in total less 95 bought leaves 5.
  EXPECT_EQ(p.remainder(), 5u);
  EXPECT_DOUBLE_EQ(p.buyedTotalRate, 95.5);
  EXPECT_TRUE(p.isTopProject);
  EXPECT_EQ(p.followCount, 3u);
  EXPECT_EQ(p.projectBuyTypeId, 2);
}

TEST(LotteryPlanReplies, DetailEntitiesAreAlwaysMadeAndItsListsNoneWhenEmpty) {
  // Each type is game * 1000 + 101, so 101101 is game 101 and 207101 is game 207. The data has no
  // object for any single entity, and neither array holds an object.
  for (int type : {1101, 2101, 101101, 121101, 131101, 205101, 207101}) {
    auto r = one<YRKLTInterface208SubType1101>(type, R"({"MyJoinInfo":[],"JjyhData":[1,2]})");
    ASSERT_TRUE(r) << type;
    ASSERT_TRUE(r->projectInfo && r->createrInfo && r->betDescription && r->followsData && r->filterData) << type;
    EXPECT_EQ(r->projectInfo->gameName, "");
    EXPECT_EQ(r->projectInfo->totalAmount, 0u);
    // Unlike the hall's `projectList`, an empty list is a null pointer here, so a reader must test
    // it before asking for its size. "JjyhData" gets there from [1,2], whose elements are both
    // skipped.
    EXPECT_FALSE(r->myJoinInfo);
    EXPECT_FALSE(r->jjyhData);
    EXPECT_FALSE(r->betDescription->numbers);
    // The struct gives this pointer no initial object, so it is the parsing that must make one,
    // even without any "FilterData".
    ASSERT_TRUE(r->filterData->filteringCondition);
    EXPECT_TRUE(r->filterData->operatesList.isArray());
  }
  // One full plan whose values come in mixed forms: flags as true, 1 and "true", amounts as
  // numbers and as text, and one stray text among the joined shares.
  auto r = one<YRKLTInterface208SubType1101>(2101, R"({
      "ProjectInfo":{"ProjectId":"100001","ProjectStatusId":1,"TotalAmount":100,"BuyedAmount":60,"CommisionRate":0.05,
                     "PCode":3,"Result":"01,02|03","IsWined":1,"WinAmount":12.5},
      "CreaterInfo":{"UserName":"组织者","Scores":"2010","WinedAmount":"500","WinedCount":4},
      "MyJoinInfo":[{"Type":1,"Amount":"30","WinedAmount":1.25,"Time":"2025-01-01 12:00:00"},"x"],
      "BetDescription":{"IsCanVisit":true,"RefuseCode":2,"BetTypeId":3,"Ggfs":["2-1",3],
                        "Numbers":[{"BetTypeId":3,"PropDan":"01,02","PropTuo":"03,04","BackTuo":"08","Nums":["112",7],"Quntity":5}],
                        "MatchBet":[{"OrderNumber":"202501023","HomeScore":0,"AwayScore":0,"IsDan":"true",
                                     "Options":[{"OptionStr":"胜","ResultSp":"1.85"}]}]},
      "Follows":{"CurrentPeriod":2,"TotalPeriod":5,"StopConditionType":3,"StopMoney":"100",
                 "FollowLines":[{"GameName":"2025001","Multiple":2,"StatusName":"已中奖","WinedAmount":12.9},
                                {"WinedAmount":"7"}]},
      "IsFollowProject":1,"url":"https://127.0.0.1/p?id=1"})");
  ASSERT_TRUE(r);
  // 100 in total less 60 bought leaves 40.
  EXPECT_EQ(r->projectInfo->remainder(), 40u);
  EXPECT_EQ(r->projectInfo->pCode, "3") << "a number read as text";
  EXPECT_TRUE(r->projectInfo->isWined);
  EXPECT_DOUBLE_EQ(r->projectInfo->winAmount, 12.5);
  EXPECT_EQ(r->createrInfo->scores, "2010");
  EXPECT_EQ(r->createrInfo->winedAmount, 500u);
  ASSERT_TRUE(r->myJoinInfo);
  // The stray "x" isn't an object, so only the first share is kept.
  ASSERT_EQ(r->myJoinInfo->size(), 1u);
  EXPECT_DOUBLE_EQ(r->myJoinInfo->front()->amount, 30);
  const auto& bet = *r->betDescription;
  EXPECT_TRUE(bet.isCanVisit);
  EXPECT_EQ(bet.betTypeId, 3);
  EXPECT_EQ(bet.ggfs.count(), 2u) << "pass modes as received, whatever their elements";
  ASSERT_TRUE(bet.numbers);
  const auto& line = *bet.numbers->front();
  EXPECT_EQ(line.prevDan, "01,02");
  EXPECT_EQ(line.prevTuo, "03,04");
  // `nums` still holds the text "112" and the number 7 side by side; only `numberStrings` turns
  // both into text.
  EXPECT_EQ(line.nums.count(), 2u);
  EXPECT_EQ(line.numberStrings(), (std::vector<std::string>{"112", "7"}));
  ASSERT_TRUE(bet.matchBets);
  EXPECT_TRUE(bet.matchBets->front()->isDan);
  ASSERT_TRUE(bet.matchBets->front()->options);
  EXPECT_EQ(bet.matchBets->front()->options->front()->resultSp, "1.85");
  EXPECT_TRUE(r->isFollowProject);
  EXPECT_EQ(r->followsData->totalPeriod, 5);
  EXPECT_DOUBLE_EQ(r->followsData->stopMoney, 100);
  ASSERT_TRUE(r->followsData->followLines);
  EXPECT_DOUBLE_EQ(r->followsData->followLines->at(0)->winedAmount, 12.9) << "winnings keep their fen";
  EXPECT_DOUBLE_EQ(r->followsData->followLines->at(1)->winedAmount, 7);
}

TEST(LotteryPlanReplies, FilterConditionsNestAndReadTheirFaultFields) {
  // The tree has a root with three children: one nested two levels further, one with only the
  // lower-case fault key, and one whose children are bare numbers.
  auto r = one<YRKLTInterface208SubType1101>(1101, R"({"FilterData":{
      "operatesList":[1],"OriginalBetsCount":10,"FilteredBetsCount":4,"IsPassed":true,
      "OtherConditonList":[5,{"Name":"和值"}],
      "FilteringCondition":{"Name":"根","Conditions":[
          {"Name":"一","IsFaultAllowed":true,"FaultCount":2,"Conditions":[{"Name":"二","Conditions":[{"Name":"三"}]}]},
          {"Name":"旧","faultCount":3},
          {"Name":"空","Conditions":[1,2]}]}}})");
  ASSERT_TRUE(r);
  const auto& f = *r->filterData;
  // The body does send "operatesList":[1], and the list must stay empty all the same.
  EXPECT_EQ(f.operatesList.count(), 0u) << "no key fills it";
  EXPECT_EQ(f.filteredBetsCount, 4);
  EXPECT_TRUE(f.isPassed);
  ASSERT_TRUE(f.otherConditonList);
  ASSERT_EQ(f.otherConditonList->size(), 1u) << "a number element is skipped";
  // "和值" has no "Conditions" key, and a condition read as a list element then gets an empty list,
  // not a null one. Compare the last child of the tree below, where a non-empty array without
  // objects gives null.
  ASSERT_TRUE(f.otherConditonList->front()->conditions);
  EXPECT_TRUE(f.otherConditonList->front()->conditions->empty()) << "a listed condition without children has an empty list";
  const auto& root = *f.filteringCondition;
  ASSERT_TRUE(root.conditions);
  ASSERT_EQ(root.conditions->size(), 3u);
  const auto& first = *root.conditions->at(0);
  EXPECT_TRUE(first.isFaultAllowed);
  EXPECT_EQ(first.faultCount, 2);
  // Both pointers are checked in order before the next line walks from "一" through "二" to "三".
  ASSERT_TRUE(first.conditions && first.conditions->front()->conditions);
  EXPECT_EQ(first.conditions->front()->conditions->front()->name, "三") << "three levels deep";
  EXPECT_FALSE(root.conditions->at(1)->isFaultAllowed);
  EXPECT_EQ(root.conditions->at(1)->faultCount, 3) << "the lower-case key is read too";
  EXPECT_FALSE(root.conditions->at(2)->conditions) << "children that are no objects give none";

  // A hostile tree deeper than any report stops at a bounded depth instead of exhausting the stack.
  std::string deep;
  // Each turn opens one object and one array, so 5000 turns make 10000 levels of JSON. The second
  // loop closes them in reverse order around the innermost {}.
  for (int i = 0; i < 5000; ++i) deep += R"({"Name":"n","Conditions":[)";
  deep += "{}";
  for (int i = 0; i < 5000; ++i) deep += "]}";
  auto d = one<YRKLTInterface208SubType1101>(1101, R"({"FilterData":{"FilteringCondition":)" + deep + "}}");
  // Two outcomes are accepted: the body gives no reply at all, or it gives one whose root
  // condition exists. What counts first is that the parse returns.
  if (d) {
    EXPECT_TRUE(d->filterData->filteringCondition);
  }
}

}  // namespace YRKLTPlanReplies_test
}  // namespace yrk
