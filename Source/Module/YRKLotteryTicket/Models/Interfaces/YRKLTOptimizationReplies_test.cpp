// The bonus optimisation's reply read from 3004 bodies under each game's type: its lines and
// their matches, numbers given for texts, stray elements skipped, an empty list as none.
#include "YRKLTOptimizationReplies.h"

#include <gtest/gtest.h>

#include <string>

#include "Foundation/Json.h"
#include "YRKLTReplyTestSupport.h"

namespace yrk {
namespace YRKLTOptimizationReplies_test {

// Wraps the data in a one-reply body of the given type and parses it by way of the registered
// classes. Gives null unless exactly one reply comes out, so a lost reply fails the caller's first
// assertion.
std::shared_ptr<YRKLTInterface208SubType113> one(int type, const std::string& data) {
  const fnd::Value list = test::parseLotteryReplies(R"([{"header":{"service":208,"error":"0","type":)" +
                                                    std::to_string(type) + R"(},"data":)" + data + "}]");
  return list.count() == 1 ? list[int64_t{0}].objectAs<YRKLTInterface208SubType113>() : nullptr;
}

TEST(LotteryOptimizationReplies, LinesAndTheirMatchesUnderEveryGame) {
  // The same body runs under each game's type, which also proves that the three aliases are
  // registered.
  for (int type : {128113, 121113, 127113}) {
    auto r = one(type, R"({"cost":"16","list":[
        {"Pass":"2串1","Quantity":1,"Multiple":3,"Bonus":"4.20",
         "Matchs":[{"OrderNumber":"202612301","OrderNumberName":"周三001","GameType":"128","BetOptions":["3"],"Sps":["1.50"]},
                   7,
                   {"OrderNumber":202612302,"OrderNumberName":"周三002","GameType":"128","BetOptions":[1],"Sps":[1.4]}]},
        "stray",
        {"Pass":"单关","Multiple":"5","Bonus":6}]})");
    ASSERT_TRUE(r && r->list) << type;
    EXPECT_EQ(r->cost, "16");
    // Three elements were sent; the text "stray" makes no line.
    ASSERT_EQ(r->list->size(), 2u);
    const auto& first = *r->list->at(0);
    EXPECT_EQ(first.pass, "2串1");
    EXPECT_EQ(first.quantity, 1u);
    EXPECT_EQ(first.multiple, 3u);
    EXPECT_EQ(first.bonus, "4.20");
    // The 7 between the two matches is skipped, so the match with numeric fields is at index 1.
    ASSERT_EQ(first.matchs.size(), 2u);
    EXPECT_EQ(first.matchs[1]->orderNumber, "202612302");
    EXPECT_EQ(first.matchs[1]->betOptions, std::vector<std::string>{"1"});
    EXPECT_EQ(first.matchs[1]->sps, std::vector<std::string>{"1.4"});
    // The reverse case as well: "5" sent as text is read as a number, and the number 6 below as
    // text.
    EXPECT_EQ(r->list->at(1)->multiple, 5u);
    EXPECT_EQ(r->list->at(1)->bonus, "6");
    // A line without "Matchs" has an empty vector, not a null one as the list of lines would be.
    EXPECT_TRUE(r->list->at(1)->matchs.empty());
  }
  // An empty array, no list at all, an object in its place, and data that is no object: the reply
  // is still made, but its list is null.
  for (const char* data : {R"({"list":[],"cost":"0"})", R"({"cost":"0"})", R"({"list":{},"cost":"0"})", R"("no")"}) {
    auto r = one(128113, data);
    ASSERT_TRUE(r) << data;
    EXPECT_FALSE(r->list) << data;
  }
  // The two conversions on their own, as other replies and pages call them.
  namespace CF = YRKLTInterfaceCommonFunc;
  const fnd::Value lines = fnd::json::parse(R"([3,{"Pass":"3串1","Matchs":[{"OrderNumber":"1","Sps":["2.1"]},"x"]}])");
  const auto got = CF::getCapitalOptimizationList(lines);
  ASSERT_TRUE(got);
  ASSERT_EQ(got->size(), 1u);
  EXPECT_EQ(got->front()->pass, "3串1");
  ASSERT_EQ(got->front()->matchs.size(), 1u);
  EXPECT_EQ(got->front()->matchs[0]->sps, std::vector<std::string>{"2.1"});
  // An array without a single object gives null, not an empty list.
  EXPECT_FALSE(CF::getCapitalOptimizationList(fnd::json::parse("[1,2]")));
  // A lone object is not taken for a list of one.
  EXPECT_TRUE(CF::getCapitalOptimizationMatchList(fnd::json::parse(R"({"OrderNumber":"1"})")).empty());
}

}  // namespace YRKLTOptimizationReplies_test
}  // namespace yrk
