/*
 * Checks the market helpers and the stored settings with tables of inputs and expected results.
 * The helper tests are pure apart from the field lookup, which fills a class registry of its own
 * so that the shared one plays no part. The settings tests work on the real standard user
 * defaults, so their fixture removes the key before and after each test. When a row is added to
 * the market table or a code rule changes, the case tables here need the matching change.
 */
#include "HKTradeUtils.h"

#include <gtest/gtest.h>

#include "Foundation/ClassRegistry.h"
#include "Foundation/UserDefaults.h"
#include "HKTradeSettings.h"

namespace yrk {
namespace {

// Runs both classifiers over the same codes, so the rows also show where they part: "1234",
// "6000001" and "510050" are unknown to the fine one but 3 to the coarse one. "0070." counts as
// market 1 because the length is tested, not whether the characters are digits.
TEST(HKTradeUtils, TypedCodesMapToMarketsAndCoarseMarkets) {
  struct Case {
    const char* code;
    HKTradeMarketType market;
    int64_t coarse;
  };
  const Case cases[] = {{"AAPL", 2, 2},   {"a", 2, 2},      {"BRK.B", 2, 2},  {"00700", 1, 1},  {"600000", 3, 3},
                        {"900901", 4, 3}, {"000001", 5, 3}, {"300750", 5, 3}, {"200002", 6, 3}, {"1234", 0, 3},
                        {"6000001", 0, 3}, {"510050", 0, 3}, {"", 0, 3},      {"0070.", 1, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(HKTradeUtils::getCodeTypesAccordingToStockCode(c.code), c.market) << c.code;
    EXPECT_EQ(HKTradeUtils::getMarketTypesAccordingToStockCode(c.code), c.coarse) << c.code;
  }
}

// Follows each reply text through the number, class, exchange name, prefix and logo. The rows
// cover the six markets with a currency class, the first and last of those without one, and two
// unknown texts; "hkex" pins the case-sensitive match.
TEST(HKTradeUtils, ReplyMarketTextsGiveMarketsClassesNamesPrefixesAndLogos) {
  struct Case {
    const char* text;
    HKTradeMarketType market;
    HKTradeCurrencyClass currency;
    const char* exchange;
    const char* quoteCode;  // of the code 00100
    const char* logo;
  };
  const Case cases[] = {
      {"HKEX", 1, 1, "HKEX", "HK00100", "HK"}, {"US", 2, 2, "US", "US00100", "US"},
      {"SHA", 3, 3, "SHA", "SH00100", "CN"},   {"SHB", 4, 2, "SH-B", "SH00100", "CN"},
      {"SZA", 5, 3, "", "SZ00100", "CN"},      {"SZB", 6, 1, "SZ-B", "SZ00100", "CN"},
      {"JP", 7, 0, "", "00100", "JP"},          {"CA", 11, 0, "", "00100", "CA"},
      {"hkex", 0, 0, "", "00100", ""},          {"", 0, 0, "", "00100", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HKTradeUtils::getCodeMarketTypeAccordingToStr1003(c.text), c.market) << c.text;
    EXPECT_EQ(HKTradeUtils::positionClassificationAccordingToStr1003(c.text), c.currency) << c.text;
    // The name and logo are looked up with the expected number, not the computed one, so a wrong
    // text mapping does not also fail these checks.
    EXPECT_EQ(HKTradeUtils::getExchangeName(c.market), c.exchange) << c.text;
    EXPECT_EQ(HKTradeUtils::getSplicingCodeForMarketQueryWithStr1003("00100", c.text), c.quoteCode) << c.text;
    const fnd::Value logo = HKTradeUtils::marketLogoAccordingCodeMarketType(c.market);
    EXPECT_EQ(logo[HKTradeUtils::kMarketLogoName].stringValue(), c.logo) << c.text;
    // The clear colour is reserved for the unknown market; a table row with a clear colour would
    // fail here.
    EXPECT_EQ(HKTradeUtils::marketLogoColor(c.market).isClear(), c.market == 0) << c.text;
  }
  // 12 is the first number past the table and must fall back to the empty text, not read beyond
  // the end.
  EXPECT_EQ(HKTradeUtils::marketLogoName(12), "");
  EXPECT_EQ(HKTradeUtils::marketLogoColor(1), gfx::Color(0.83, 0.83, 0));
}

// "XYZ" stands for any code without a text and must come back unchanged.
TEST(HKTradeUtils, StatusCodesReadAsTextsAndOthersStayThemselves) {
  const std::pair<const char*, const char*> cases[] = {{"NEW", "提交中"}, {"WA", "审核中"}, {"PRO", "发送中"},
                                                       {"Q", "排队中"},   {"REJ", "拒绝"},   {"PEX", "部成"},
                                                       {"FEX", "全成"},   {"CAN", "已撤"},   {"XYZ", "XYZ"}};
  for (const auto& [code, text] : cases) EXPECT_EQ(HKTradeUtils::getTheOrderStatusAccodingToAbbreviations(code), text);
}

// The list mixes markets so that two different ones fall into class 1 and two into class 2, while
// one record has no market and another has a market without a class.
TEST(HKTradeUtils, FilterKeepsTheRecordsOfOneClassInOrderAndClassZeroKeepsTheSameList) {
  auto record = [](const char* market, const char* code) {
    fnd::Value r = fnd::Value::dictionary({{"1036", code}});
    // An empty market leaves tag 1003 out altogether, so the filter also meets a record where the
    // entry is missing.
    if (*market) r.set("1003", market);
    return r;
  };
  const fnd::Value all = fnd::Value::array({record("HKEX", "00100"), record("US", "QNTR"), record("SZB", "200002"),
                                            record("SHB", "900901"), record("", "X"), record("JP", "7203")});
  const fnd::Value same = HKTradeUtils::filterArrayScreeningAccrdingCodeType(all, 0);
  // Comparing addresses, not contents, proves that class 0 hands back the same underlying list and
  // not an equal copy.
  EXPECT_EQ(&same.items(), &all.items());
  auto codes = [](const fnd::Value& list) {
    std::string out;
    for (const fnd::Value& r : list.items()) out += r["1036"].stringValue() + " ";
    return out;
  };
  // "200002" belongs here because its text "SZB" has class 1, the same as "HKEX".
  EXPECT_EQ(codes(HKTradeUtils::filterArrayScreeningAccrdingCodeType(all, 1)), "00100 200002 ");
  EXPECT_EQ(codes(HKTradeUtils::filterArrayScreeningAccrdingCodeType(all, 2)), "QNTR 900901 ");
  // No record in the list is "SHA" or "SZA", so class 3 gives an empty array.
  EXPECT_EQ(codes(HKTradeUtils::filterArrayScreeningAccrdingCodeType(all, 3)), "");
}

TEST(HKTradeUtils, CharacterClassesAndBandSteps) {
  EXPECT_TRUE(HKTradeUtils::isPureNumandCharacters(""));
  EXPECT_TRUE(HKTradeUtils::isPureNumandCharacters("00700"));
  EXPECT_TRUE(HKTradeUtils::isPureNumandCharacters("１２３"));  // full-width digits are digits too
  EXPECT_FALSE(HKTradeUtils::isPureNumandCharacters("12a34"));
  EXPECT_TRUE(HKTradeUtils::isPureLetterCharacters("QNTR港"));
  EXPECT_FALSE(HKTradeUtils::isPureLetterCharacters("BRK.B"));

  // The bands touch at 0.25 and 0.5, which makes the first-match rule visible: 0.25 takes 0.001
  // and 0.5 takes 0.005. Prices below 0.01 or above 10 lie in no band and give 0.
  const std::vector<PriceIncrement> bands = {{0, 0.001, 0.01, 0.25}, {0, 0.005, 0.25, 0.5}, {0, 0.01, 0.5, 10}};
  struct Case {
    double price, step;
  };
  // The edges are inclusive and the first band holding a price wins.
  for (const Case& c : {Case{0.01, 0.001}, Case{0.25, 0.001}, Case{0.251, 0.005}, Case{0.5, 0.005},
                        Case{3.1, 0.01}, Case{10, 0.01}, Case{10.01, 0}, Case{0.005, 0}})
    EXPECT_DOUBLE_EQ(HKTradeUtils::bandStep(bands, c.price), c.step) << c.price;
}

// A registered base class with one field of each naming style the lookup must handle: an
// underscore at the edge of the name and one inside it.
struct HKTradeUtilsQuote : fnd::Object {
  FND_CLASS(HKTradeUtilsQuote)
 public:
  std::string name_;
  int32_t price_change = 0;
};

// Inherits the name from its base but registers just its own code, so the lookup can be shown to
// ignore inherited fields.
struct HKTradeUtilsStaticQuote : HKTradeUtilsQuote {
  FND_CLASS(HKTradeUtilsStaticQuote)
 public:
  std::string code;
};

TEST(HKTradeUtils, AClassDeclaresAFieldOnlyByItsOwnNamesWithoutUnderscores) {
  fnd::ClassRegistry registry;
  // The lookup sees the registered text "_name", not the C++ member name; with the underscore
  // erased it matches "name".
  registry.add<HKTradeUtilsQuote>({fnd::property("_name", fnd::PropertyKind::String, &HKTradeUtilsQuote::name_),
                                   fnd::property("price_change", fnd::PropertyKind::Int,
                                                 &HKTradeUtilsQuote::price_change)});
  // The base is given to the registry here, so the false result for "name" on the derived class
  // comes from the lookup's rule and not from an unknown base.
  registry.add<HKTradeUtilsStaticQuote, HKTradeUtilsQuote>(
      {fnd::property("code", fnd::PropertyKind::String, &HKTradeUtilsStaticQuote::code)});
  struct Case {
    const char* className;
    const char* field;
    bool declared;
  };
  // The last two rows pin the quiet failures: an unregistered class and an empty field name both
  // give false.
  const Case cases[] = {{"HKTradeUtilsQuote", "name", true},        {"HKTradeUtilsQuote", "pricechange", true},
                        {"HKTradeUtilsQuote", "price_change", false}, {"HKTradeUtilsQuote", "code", false},
                        {"HKTradeUtilsStaticQuote", "code", true},    {"HKTradeUtilsStaticQuote", "name", false},
                        {"HKTradeUtilsMissing", "name", false},       {"HKTradeUtilsQuote", "", false}};
  for (const Case& c : cases)
    EXPECT_EQ(HKTradeUtils::getVariableWithClass(c.className, c.field, registry), c.declared)
        << c.className << "." << c.field;
}

// The defaults outlive a single test, so clearing on both sides keeps a value left by one test, or
// by an earlier run, from deciding the next.
class HKTradeSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { clear(); }
  void TearDown() override { clear(); }
  static void clear() {
    fnd::UserDefaults::standard().removeObjectForKey(HKTradeSettings::kDefaultsKey);
    fnd::UserDefaults::standard().synchronize();
  }
  // Writes the dictionary directly, without the settings class, so a test can store a partial one.
  static void store(fnd::Value dict) { fnd::UserDefaults::standard().setObject(dict, HKTradeSettings::kDefaultsKey); }
};

TEST_F(HKTradeSettingsTest, MissingSettingsReadAsRedRisesWithConfirmationAndAMissingEntryAsOff) {
  auto values = HKTradeSettings::read();
  EXPECT_EQ(values.riseAndFallColorStyle, 0);
  EXPECT_TRUE(values.whetherOrderConfirmation);
  // A plain read must not store anything; creating the dictionary is left to the other reader.
  EXPECT_TRUE(fnd::UserDefaults::standard().objectForKey(HKTradeSettings::kDefaultsKey).isNil());

  // With a dictionary present the built-in values no longer apply: the absent confirmation entry
  // reads as off, although it was on a moment ago with nothing stored.
  store(fnd::Value::dictionary({{HKTradeSettings::kStyleKey, "1"}}));
  values = HKTradeSettings::read();
  EXPECT_EQ(values.riseAndFallColorStyle, 1);
  EXPECT_FALSE(values.whetherOrderConfirmation);
}

// Relies on its order: the defaults are created first, then each setter changes one entry, and the
// second call must leave both changes alone.
TEST_F(HKTradeSettingsTest, DefaultsAreWrittenOnceAndChangesKeepTheOtherEntry) {
  HKTradeSettings::readWritingDefaults();
  auto stored = fnd::UserDefaults::standard().objectForKey(HKTradeSettings::kDefaultsKey);
  EXPECT_EQ(stored[HKTradeSettings::kStyleKey].stringValue(), "0");
  EXPECT_EQ(stored[HKTradeSettings::kConfirmationKey].stringValue(), "1");

  HKTradeSettings::writeStyle(1);
  HKTradeSettings::writeConfirmation(false);
  HKTradeSettings::readWritingDefaults();  // stored settings are not reset
  stored = fnd::UserDefaults::standard().objectForKey(HKTradeSettings::kDefaultsKey);
  EXPECT_EQ(stored[HKTradeSettings::kStyleKey].stringValue(), "1");
  EXPECT_EQ(stored[HKTradeSettings::kConfirmationKey].stringValue(), "0");
}

}  // namespace
}  // namespace yrk
