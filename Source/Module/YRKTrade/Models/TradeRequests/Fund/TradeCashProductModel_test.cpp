// What the cash product page shows of its figures: the whole-yuan checks of the available funds
// and of the reserve, the income, yield and amount texts, the reminder and the yield file.

#include "TradeCashProductModel.h"

#include <gtest/gtest.h>

#include "Foundation/Json.h"

namespace yrk {
namespace TradeCashProductModel_test {

using M = TradeCashProductModel;

TEST(TradeCashProductModelTest, TheAvailableFundsAndTheReserveCountInWholeYuan) {
  // The cases sit around the limit of 51000 and around the parsing rules. " 60000" needs the
  // leading blank skipped, and "5.1e4" stops at the point and counts as 5; a floating-point reader
  // would make it 51000 and let it pass.
  const std::pair<const char*, bool> funds[] = {{"50999.99", false}, {"51000", true},   {"51000.00", true},
                                                {"", false},         {"abc", false},    {" 60000", true},
                                                {"-52000", false},   {"5.1e4", false}};
  for (const auto& [text, can] : funds) EXPECT_EQ(M::canJoin(text), can) << text;
  // The flag here means refused, the reverse of the table above. "999.99" shows that the fraction
  // is cut off and not rounded up to 1000.
  const std::pair<const char*, bool> reserves[] = {{"999", true},    {"999.99", true}, {"1000", false},
                                                   {"1000.5", false}, {"", true},       {"12000", false}};
  for (const auto& [text, refused] : reserves) {
    const auto refusal = M::reserveRefusal(text);
    EXPECT_EQ(refusal.has_value(), refused) << text;
    // EXPECT_EQ above does not end the test on a mismatch, so the optional is checked again before
    // it is dereferenced.
    if (refusal) { EXPECT_EQ(*refusal, "最小设置为1000元"); }
  }
}

TEST(TradeCashProductModelTest, IncomeYieldAndAmountTexts) {
  const fnd::Value none = fnd::Value::dictionary();
  // A present "0" and an absent 1266 must stay apart: the first shows "0.00", the second "--".
  const fnd::Value zero = fnd::Value::dictionary({{"1266", "0"}});
  const fnd::Value some = fnd::Value::dictionary({{"1266", "54000.00"}});
  EXPECT_EQ(M::incomeText(none, 0.65f), "--");
  EXPECT_EQ(M::incomeText(zero, 0.65f), "0.00");
  EXPECT_EQ(M::incomeText(some, 0), "0.00");
  EXPECT_EQ(M::incomeText(some, 0.6512f), "3.52");  // 54000 × 0.6512 / 10000
  EXPECT_EQ(M::yieldText(0), "0.00");
  EXPECT_EQ(M::yieldText(2.5f), "2.50%");
  EXPECT_FALSE(M::amountText(none));
  EXPECT_EQ(*M::amountText(some), "54000.00元");
}

TEST(TradeCashProductModelTest, TheReminderNamesTheReserveOrSaysItPlainly) {
  EXPECT_EQ(M::reminderText(fnd::Value::dictionary()).text, M::kPlainReminder);
  EXPECT_EQ(M::reminderText(fnd::Value::dictionary()).amountLength, 0u);
  const auto r = M::reminderText(fnd::Value::dictionary({{"1737", "2000"}}));
  EXPECT_EQ(r.text, "温馨提示：\n可取资金中超过2000.00的部分每日16:00分会自动转入霁川宝产品");
  // Cutting the text with the returned offsets proves that they are byte positions matching
  // std::string, despite the multi-byte characters before the amount.
  EXPECT_EQ(r.text.substr(r.amountStart, r.amountLength), "2000.00");
}

TEST(TradeCashProductModelTest, TheYieldFile) {
  struct Case {
    const char* json;
    float wfsy, ygnhsy;
  };
  // Covers both outer shapes, array and bare object, and both value types, text and number. The
  // remaining rows are unreadable figures or wrong shapes, which must fall back to 0 without
  // failing.
  const Case cases[] = {
      {R"([{"data":{"mwfsy":"0.6512","espsy":"2.4350"}}])", 0.6512f, 2.435f},
      {R"({"data":{"mwfsy":0.7,"espsy":3}})", 0.7f, 3.0f},
      {R"([{"data":{"mwfsy":"0.6512"}}])", 0.6512f, 0},  // no annual yield: 0, shown "0.00"
      {R"([{"data":{"mwfsy":"n/a","espsy":"x"}}])", 0, 0},
      {R"([])", 0, 0},
      {R"([{"data":[1,2]}])", 0, 0},
      {R"("text")", 0, 0},
  };
  for (const auto& c : cases) {
    const auto y = M::yieldsOf(fnd::json::parse(c.json));
    // The figures pass from text through double to float, so they are compared with the few-ULP
    // tolerance of EXPECT_FLOAT_EQ.
    EXPECT_FLOAT_EQ(y.wfsy, c.wfsy) << c.json;
    EXPECT_FLOAT_EQ(y.ygnhsy, c.ygnhsy) << c.json;
  }
}

TEST(TradeCashProductModelTest, TheParticipationFlagReadsAsABooleanText) {
  // The flag is read as boolean text, so "Y" counts like "1"; an empty text and a missing field
  // both mean not participating.
  const std::pair<const char*, bool> flags[] = {{"1", true}, {"Y", true}, {"0", false}, {"N", false}, {"", false}};
  for (const auto& [flag, on] : flags) EXPECT_EQ(M::isParticipating(fnd::Value::dictionary({{"1011", flag}})), on) << flag;
  EXPECT_FALSE(M::isParticipating(fnd::Value::dictionary()));
}

}  // namespace TradeCashProductModel_test
}  // namespace yrk
