// The bet order record's text: 28 values in template order and form, 64-bit amounts, bare flags,
// empty strings for absent texts, and texts that cannot change the shape of the order.
#include <gtest/gtest.h>

#include "Foundation/Json.h"
#include "YRKLTRequestOrderData.h"

namespace yrk {
namespace YRKLTRequestOrderData_test {

// A filled record for the tests below. ggtype, betOrderNumbers and passTypeDescription stay unset
// to show how absent texts are written, while projectId and joinType are set to show that they
// stay out of the order.
std::shared_ptr<YRKLTRequestOrderData> digitalOrder() {
  auto order = YRKLTRequestOrderData::defaultResquestData();
  order->type = 2102;
  order->buytoken = "tok-1";
  order->gameTypeId = "2";
  // Empty rather than absent: it is no decimal number, so it must come out as "" and not as a bare
  // gap that would break the JSON.
  order->lotteryUserId = "";
  order->quantity = 5;
  order->multiple = 2;
  // Above the 32-bit maximum of 4294967295; cut to 32 bits it would come out as 705032704.
  order->totalAmount = 5000000000ULL;
  order->gameId = "2025001";
  order->gameName = "第2025001期";
  order->commisionRate = "0";
  order->firstBuyAmmount = "10";
  order->followRightId = 1;
  order->aInitFillAmount = "0";
  order->isAllowCancelProjectBuy = "false";
  order->projectAccessTypeId = 1;
  order->proejctBuyTypeId = 1;
  order->buyMethodId = 54;
  order->isUserCoin = "true";
  order->projectBetTypeName = "普通投注";
  order->betDescription = "01,02,03,04,05,06|07";
  order->isFollow = "true";
  order->followCount = 3;
  order->isWinedStop = "false";
  order->stopMoney = 1000;
  order->followMultiple = "2,2,2";
  order->projectId = "p-9";
  order->joinType = 4;
  return order;
}

TEST(BetOrderRecord, TwentyEightValuesInOrderAndForm) {
  const auto text = digitalOrder()->getRequestDataString();
  ASSERT_TRUE(text);
  const fnd::Value order = fnd::json::parse(*text);
  ASSERT_TRUE(order.isDictionary()) << *text;
  EXPECT_EQ(order.count(), 28);
  struct Expect {
    const char* key;
    fnd::Value value;
  };
  // The value types matter as well: gameTypeId was set as the text "2" and must parse as the
  // number 2, while the unset ggtype must be an empty string. These 27 entries and totalAmount,
  // checked apart, make up the 28.
  const Expect expected[] = {
      {"type", int64_t{2102}},          {"buytoken", "tok-1"},
      {"gameTypeId", int64_t{2}},       {"lotteryUserId", ""},
      {"quantity", int64_t{5}},         {"multiple", int64_t{2}},
      {"ggtype", ""},                   {"gameId", int64_t{2025001}},
      {"gameName", "第2025001期"},      {"commisionRate", int64_t{0}},
      {"firstBuyAmmount", int64_t{10}}, {"followRightId", int64_t{1}},
      {"aInitFillAmount", int64_t{0}},  {"isAllowCancelProjectBuy", false},
      {"projectAccessTypeId", int64_t{1}}, {"proejctBuyTypeId", int64_t{1}},
      {"buyMethodId", int64_t{54}},     {"isUserCoin", true},
      {"projectBetTypeName", "普通投注"}, {"betDescription", "01,02,03,04,05,06|07"},
      {"isFollow", true},               {"followCount", int64_t{3}},
      {"isWinedStop", false},           {"stopMoney", int64_t{1000}},
      {"followMultiple", "2,2,2"},      {"betOrderNumbers", ""},
      {"passTypeDescription", ""},
  };
  for (const Expect& e : expected) EXPECT_EQ(order[e.key], e.value) << e.key;
  EXPECT_EQ(order["totalAmount"].uintValue(), 5000000000ULL) << "amounts past 32 bits are written whole";
  // Searching the raw text with its comma shows plain digits, without quotes or an exponent.
  EXPECT_NE(text->find("\"totalAmount\":5000000000,"), std::string::npos);
  EXPECT_FALSE(order.hasKey("projectId"));
  EXPECT_EQ(text->find("p-9"), std::string::npos) << "the project id is not part of the order";
  // The marks are filled in template order: the type first, the pass description last.
  EXPECT_EQ(text->rfind("{\"type\":2102,", 0), 0u);
  // The last 25 characters are exactly this member and the closing brace, so nothing may follow
  // the object, not even a newline.
  EXPECT_EQ(text->substr(text->size() - 25), "\"passTypeDescription\":\"\"}");

  EXPECT_EQ(*digitalOrder()->makeSerializationData(), "\"data\":" + *text);
}

TEST(BetOrderRecord, TextsNeverChangeTheShapeOfTheOrder) {
  auto order = digitalOrder();
  // Written bare, this text would end the gameId value and add a second totalAmount of 1. The
  // comma makes it fail the decimal test, so it is quoted and escaped instead.
  order->gameId = "1,\"totalAmount\":1";
  order->gameName = "a\"b";
  // Begins with "true" but is not equal to it, so the flag must come out false and no member "x"
  // may appear.
  order->isFollow = "true,\"x\":1";
  const auto text = order->getRequestDataString();
  ASSERT_TRUE(text);
  const fnd::Value parsed = fnd::json::parse(*text);
  ASSERT_TRUE(parsed.isDictionary()) << *text;
  // Still 28 members: none of the three texts added one.
  EXPECT_EQ(parsed.count(), 28);
  EXPECT_EQ(parsed["gameId"].str(), "1,\"totalAmount\":1");
  EXPECT_EQ(parsed["gameName"].str(), "a\"b");
  EXPECT_EQ(parsed["isFollow"], fnd::Value(false));
  EXPECT_EQ(parsed["totalAmount"].uintValue(), 5000000000ULL);

  // A new record: zeros, empty strings and false flags, still one object.
  const fnd::Value empty = fnd::json::parse(*YRKLTRequestOrderData::defaultResquestData()->getRequestDataString());
  // The order is one valid object even with every text absent, since each mark still receives a
  // value.
  ASSERT_TRUE(empty.isDictionary());
  EXPECT_EQ(empty["gameId"].str(), "");
  EXPECT_EQ(empty["isUserCoin"], fnd::Value(false));
  EXPECT_EQ(empty["totalAmount"].intValue(), 0);
}

}  // namespace YRKLTRequestOrderData_test
}  // namespace yrk
