// The text and colour of every figure of the list rows, one table of cases per row kind: the
// placeholders of missing figures, the unchanged-price forms, units, signs and the theme or fixed
// colours; the open-interest change of a fall is written as a number.

#include "FundListItem+Tools.h"
#include "OptionListItem+Tools.h"
#include "ProductListItem+Tools.h"
#include "YRKStockListItem+Tools.h"

#include "YRKBuySellInfoItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace yrk {

// Lets GoogleTest print a readable colour when a comparison fails. It is found by
// argument-dependent lookup, so it has to stay in namespace yrk with the colour type; moved into
// the test namespace below, it would not be picked up.
void PrintTo(const YRKListItemColor& c, std::ostream* os) {
  // fixed is dereferenced only for a colour that is not a theme colour. Its components are scaled
  // by 255 so that they read like the arguments of C::rgb(255, 162, 0).
  if (c.isTheme())
    *os << "theme " << c.themeID;
  else
    *os << "rgb(" << c.fixed->r * 255 << "," << c.fixed->g * 255 << "," << c.fixed->b * 255 << ")";
}

namespace YRKListItemTools_test {

using C = YRKListItemColor;

// A packed protocol word: a 30-bit mantissa and a scale code (the value is mantissa x 16^|code|).
int32_t packed(int32_t mantissa, uint32_t code) { return int32_t((code << 30) | (uint32_t(mantissa) & 0x3FFFFFFFu)); }

// One row of a table: how to change the base item, which functions to ask and what they should
// answer. The tables fill it by position, so reordering the members would break every row.
template <class Item>
struct Case {
  // Printed by SCOPED_TRACE with a failure. All rows are checked at the same lines of run, so this
  // label is what tells them apart.
  const char* what;
  // Left empty when the base item already is the case to test.
  std::function<void(Item&)> set;
  // Required: run calls it without a check, and an empty std::function throws
  // std::bad_function_call.
  std::function<std::string(const Item&)> text;
  std::string want;
  std::function<YRKListItemColor(const Item&)> color;
  // Must hold a value whenever color is set, because run dereferences it unchecked. Rows that test
  // the text alone leave both empty.
  std::optional<YRKListItemColor> wantColor;
};

// Gives every case an item of its own: base first, then the case's change on top, so a case names
// only what differs and never sees what an earlier row did. The checks are EXPECT, so one wrong
// figure does not hide the ones after it.
template <class Item>
void run(const std::vector<Case<Item>>& cases, const std::function<void(Item&)>& base) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Item item;
    base(item);
    if (c.set) c.set(item);
    EXPECT_EQ(c.text(item), c.want);
    if (c.color) {
      EXPECT_EQ(c.color(item), *c.wantColor);
    }
  }
}

// A stock row at 11.00 against a previous close of 10.00, with no figures beyond the quote.
void stockBase(YRKStockListItem& s) {
  s.setCode("SH600000");
  s.setName("浦发银行");
  s.setType(1);
  // Prices are whole numbers with this many implied decimals: 1100 is shown as "11.00", and the
  // change 1100 - 1000 as "1.00".
  s.setDecimal(2);
  s.setLastclose(1000);
  s.setNewprice(1100);
  s.setOpen(1010);
  // The high lies above the close and the low below it, so the two are expected in different
  // colours (402 and 408) although they belong to one row with one price.
  s.setHigh(1150);
  s.setLow(950);
}

namespace T = YRKStockListItemTools;
using S = YRKStockListItem;

// Two colour families run through the table. Prices and changes use 402 for a rise, 408 for a fall
// and 412 for unchanged or missing; speed, inflow and outflow use 404, 407 and 40404. Net flow
// mixes them: 402 or 408 by its sign, but 40404 at zero. The period argument is a code, not a
// number of days: 2 picks the 7-day turnover but the 5-day net flow, and 3 picks 30-day figures.
TEST(YRKStockListItemTools, EveryFigureOfAStockRow) {
  // A price of 0 counts as missing, and the figures react differently: the price itself falls back
  // to the close, the change and the P/E become "--", and getZhenFuString still gives 20.00 where
  // getZFFString gives "--".
  const auto noPrice = [](S& s) { s.setNewprice(0); };
  // Price equal to the close: the change is a real zero, written "0.00" without a sign, in
  // contrast to the "--" of a missing figure.
  const auto flat = [](S& s) { s.setNewprice(1000); };
  // 900 against 1000 is -10.00%. The minus belongs to the plain change too ("-1.00"), while a rise
  // gets its plus only in the percentage forms with a unit.
  const auto fall = [](S& s) { s.setNewprice(900); };
  // Without a close there is nothing to divide by, so the percentage is "--". The colour expected
  // is still 402, which shows that text and colour are decided separately.
  const auto noClose = [](S& s) { s.setLastclose(0); };
  // Worked numbers: the amplitude is (1150 - 950) / 1000 = 20.00%. Amounts count in 万 and turn to
  // 亿 at 10000, so packed(1000, 1) = 1000 x 16 = 16000万 is "1.60亿". The 5-day net inflow is 16000
  // - 6000 = 10000万, "1.00亿", and the net share is (300 - 100) / 1000 = 20.00%. Buy volume is the
  // rest of the total, 500 - 200 = 300. A 7-day rise of 1234568 stands for 12345.68 and is cut,
  // not rounded, to "12345.6".
  std::vector<Case<S>> cases = {
      {"code without prefix", {}, T::getStockCodeString, "600000", T::getStockCodeColor, C::theme(40311)},
      {"two-character code whole", [](S& s) { s.setCode("SH"); }, T::getStockCodeString, "SH", {}, {}},
      {"name", {}, T::getStockNameString, "浦发银行", T::getStockNameColor, C::theme(12)},
      {"price", {}, T::getNewPriceString, "11.00", T::getNewPriceColor, C::theme(402)},
      {"price falls back to the close", noPrice, T::getNewPriceString, "10.00", T::getNewPriceColor, C::theme(412)},
      {"last close", {}, T::getLastClosePriceString, "10.00", T::getLastClosePriceColor, C::theme(412)},
      {"open coloured by the price", {}, T::getOpenPriceString, "10.10", T::getOpenPriceColor, C::theme(402)},
      {"high", {}, T::getHighPriceString, "11.50", T::getHighPriceColor, C::theme(402)},
      {"low", {}, T::getLowPriceString, "9.50", T::getLowPriceColor, C::theme(408)},
      {"change %", {}, T::getZFString, "10.00", T::getZFColor, C::theme(402)},
      {"change % unit", {}, T::getZFStringWithUnit, "+10.00%", {}, {}},
      {"change % unit ex", {}, T::getZFStringWithUnitEx, "+10.00%", {}, {}},
      {"change % fall", fall, T::getZFStringWithUnit, "-10.00%", T::getZFColor, C::theme(408)},
      {"change % flat", flat, T::getZFString, "0.00", T::getZFColor, C::theme(412)},
      {"change % unit flat", flat, T::getZFStringWithUnit, "0.00%", {}, {}},
      {"change % no price", noPrice, T::getZFString, "--", T::getZFColor, C::theme(412)},
      {"change % no close", noClose, T::getZFString, "--", T::getZFColor, C::theme(402)},
      {"change % unit no close", noClose, T::getZFStringWithUnit, "--", {}, {}},
      {"change % unit ex no close", noClose, T::getZFStringWithUnitEx, "--", {}, {}},
      {"change % of a price finer than a float", [](S& s) { s.setNewprice(60000001); s.setLastclose(60000000); },
       T::getZFStringWithUnit, "+0.00%", T::getZFColor, C::theme(402)},
      {"change", {}, T::getZDString, "1.00", T::getZDColor, C::theme(402)},
      {"change fall", fall, T::getZDString, "-1.00", T::getZDColor, C::theme(408)},
      {"change flat", flat, T::getZDString, "0.00", {}, {}},
      {"change no price", noPrice, T::getZDString, "--", {}, {}},
      {"amplitude", {}, T::getZFFString, "20.00", T::getZFFColor, C::theme(12)},
      {"amplitude no price", noPrice, T::getZFFString, "--", {}, {}},
      {"amplitude (percent form)", noPrice, T::getZhenFuString, "20.00", T::getZhenFuColor, C::theme(40404)},
      {"amplitude without high", [](S& s) { s.setHigh(0); }, T::getZhenFuString, "--", {}, {}},
      {"volume 9999", [](S& s) { s.setVolume(9999); }, T::getVolString, "9999", T::getVolColor, C::theme(40303)},
      {"volume 10000", [](S& s) { s.setVolume(10000); }, T::getVolString, "1.00万", {}, {}},
      {"volume 1e8", [](S& s) { s.setVolume(100000000); }, T::getVolString, "1.00亿", {}, {}},
      {"volume none", {}, T::getVolString, "--", {}, {}},
      {"sell volume", [](S& s) { s.setVolume(500); s.setSellVolume(200); }, T::getSellVolString, "200",
       T::getSellVolColor, C::theme(407)},
      {"buy volume", [](S& s) { s.setVolume(500); s.setSellVolume(200); }, T::getBuyVolString, "300",
       T::getBuyVolColor, C::theme(404)},
      {"amount 9999万", [](S& s) { s.setAmount(9999); }, [](const S& s) { return T::getAmountString(s, 0); },
       "9999万", T::getAmountColor, C::theme(40303)},
      {"amount 1亿", [](S& s) { s.setAmount(10000); }, [](const S& s) { return T::getAmountString(s, 0); }, "1.00亿",
       {}, {}},
      {"amount packed", [](S& s) { s.setAmount(packed(1000, 1)); },
       [](const S& s) { return T::getAmountString(s, 0); }, "1.60亿", {}, {}},
      {"amount of 30 days", [](S& s) { s.setFundAmount30(250); },
       [](const S& s) { return T::getAmountString(s, 3); }, "250万", {}, {}},
      {"volume ratio", [](S& s) { s.setVolumeRatio(150); }, T::getVolRatioString, "1.50", T::getVolRatioColor,
       C::theme(40404)},
      {"volume ratio 0 with price", {}, T::getVolRatioString, "0.00", {}, {}},
      {"volume ratio 0 without", noPrice, T::getVolRatioString, "--", {}, {}},
      {"turnover", [](S& s) { s.setTurnover(250); }, T::getHSString, "2.50", T::getHSColor, C::theme(40404)},
      {"turnover 0 with price", {}, T::getHSString, "0.00", {}, {}},
      {"turnover 0 without price", noPrice, T::getHSString, "--", {}, {}},
      {"turnover without price", [](S& s) { s.setNewprice(0); s.setTurnover(250); }, T::getHSString, "--", {}, {}},
      {"index turnover 0", [](S& s) { s.setType(0); }, T::getHSString, "--", {}, {}},
      {"index turnover without price", [](S& s) { s.setType(0); s.setNewprice(0); s.setTurnover(123); },
       T::getHSString, "1.23", {}, {}},
      {"7-day turnover by period", [](S& s) { s.setTurnoverRate7(345); },
       [](const S& s) { return T::getHSStringByType(s, 2); }, "3.45",
       [](const S& s) { return T::getHSColorByType(s, 2); }, C::theme(40303)},
      {"speed", [](S& s) { s.setSpeedUp(125); }, T::getSpeedUpStringUnit, "1.25%", T::getSpeedUpColor,
       C::theme(404)},
      {"speed falling", [](S& s) { s.setSpeedUp(-50); }, T::getSpeedUpString, "-0.50", T::getSpeedUpColor,
       C::theme(407)},
      {"speed no price", noPrice, T::getSpeedUpStringUnit, "--", T::getSpeedUpColor, C::theme(40404)},
      {"order ratio", [](S& s) { s.setWeibi(-3000); }, T::getWBString, "-30.00", T::getWBColor, C::theme(407)},
      {"order ratio no price", noPrice, T::getWBString, "--", {}, {}},
      {"P/E", [](S& s) { s.setSyRatio(1234); }, T::getSYRatioString, "12.34", T::getSYRatioColor, C::theme(40404)},
      {"P/E no price", noPrice, T::getSYRatioString, "--", {}, {}},
      {"P/B no price", noPrice, T::getSJRatioString, "--", {}, {}},
      {"ask one", [](S& s) { s.setSellOne(12000); }, T::getSellOneString, "1.20万", T::getSellOneColor,
       C::theme(40303)},
      {"7-day rise cut to width", [](S& s) { s.setRiseRate7(1234568); }, T::getZF7DayString, "12345.6",
       T::getZF7DayColor, C::theme(404)},
      {"30-day rise by period", [](S& s) { s.setRiseRate30(-250); },
       [](const S& s) { return T::getZFStringByType(s, 3); }, "-2.50",
       [](const S& s) { return T::getZFColorByType(s, 3); }, C::theme(407)},
      {"DDX", [](S& s) { s.setDdx(1234); }, T::getDDXString, "1.234", T::getDDXColor, C::theme(40404)},
      {"60-day DDY", [](S& s) { s.setDdy60Days(-1500); }, T::getDDY60String, "-1.500", {}, {}},
      {"DDX red days", [](S& s) { s.setDdx10DaysRiseNum(7); }, T::getDDXRedDayNum, "7", {}, {}},
      {"net flow 0", {}, [](const S& s) { return T::getJEString(s, 0); }, "--",
       [](const S& s) { return T::getJEColor(s, 0); }, C::theme(40404)},
      {"net outflow", [](S& s) { s.setFundIn(100); s.setFundOut(300); },
       [](const S& s) { return T::getJEString(s, 0); }, "-200万", [](const S& s) { return T::getJEColor(s, 0); },
       C::theme(408)},
      {"net inflow of 5 days", [](S& s) { s.setFundIn5(packed(1000, 1)); s.setFundOut5(6000); },
       [](const S& s) { return T::getJEString(s, 2); }, "1.00亿", [](const S& s) { return T::getJEColor(s, 2); },
       C::theme(402)},
      {"net share of the amount", [](S& s) { s.setFundIn(300); s.setFundOut(100); s.setAmount(1000); },
       [](const S& s) { return T::getAmountPercentString(s, 0); }, "20.00%",
       [](const S& s) { return T::getAmountPercentColor(s, 0); }, C::theme(402)},
      {"net share without amount", [](S& s) { s.setFundIn(300); },
       [](const S& s) { return T::getAmountPercentString(s, 0); }, "--", {}, {}},
      {"inflow", [](S& s) { s.setFundIn30(70); }, [](const S& s) { return T::getFlowInString(s, 3); }, "70万",
       [](const S& s) { return T::getFlowInColor(s, 3); }, C::theme(404)},
      {"no inflow", {}, [](const S& s) { return T::getFlowInString(s, 0); }, "--",
       [](const S& s) { return T::getFlowInColor(s, 0); }, C::theme(40404)},
      {"outflow", [](S& s) { s.setFundOut(70); }, [](const S& s) { return T::getFlowOutString(s, 0); }, "70万",
       [](const S& s) { return T::getFlowOutColor(s, 0); }, C::theme(407)},
      {"settlement", [](S& s) { s.setSettlement(1050); s.setYsettlement(1000); }, T::getSettlementString, "10.50",
       T::getSettlementColor, C::theme(402)},
      {"settlement against the close", [](S& s) { s.setSettlement(1050); s.setLastclose(1100); },
       T::getSettlementString, "10.50", T::getSettlementColor, C::theme(408)},
      {"previous settlement", [](S& s) { s.setYsettlement(1000); }, T::getYSettlementString, "10.00",
       T::getYSettlementColor, C::theme(412)},
      {"open interest expanded", [](S& s) { s.setPosition(packed(1000, 1)); }, T::getPositionString, "16000",
       T::getPositionColor, C::theme(412)},
      {"open interest up", [](S& s) { s.setPosition(500); s.setYposition(300); }, T::getDayDiffString, "200",
       T::getDayDiffColor, C::theme(402)},
      {"open interest down", [](S& s) { s.setPosition(300); s.setYposition(500); }, T::getDayDiffString, "-200",
       T::getDayDiffColor, C::theme(408)},
      {"open interest unchanged", [](S& s) { s.setPosition(300); s.setYposition(300); }, T::getDayDiffString, "--",
       T::getDayDiffColor, C::theme(412)},
  };
  // The item type is spelled out because it cannot be deduced from a plain function such as
  // stockBase. Of the cases, 60000001 against 60000000 needs care: floats of that size are 4
  // apart, so both become the same float, and the plus of "+0.00%" survives only if the comparison
  // is made with more precision.
  run<S>(cases, stockBase);
}

// Checks that one row type number selects a matching pair of text and colour. The base row is
// given a few more figures, so that the types for volume, amount, net flow and speed have
// something to show other than a placeholder.
TEST(YRKStockListItemTools, DispatchByRowType) {
  S s;
  stockBase(s);
  s.setVolume(20000);
  s.setAmount(500);
  // With no outflow set, the net flow of type 17 is this inflow alone: 10 - 0, shown as "10万".
  s.setFundIn(10);
  s.setSpeedUp(30);
  // Types 1 and -100 are the same change percentage, first as a bare number and then with sign and
  // unit, so they must not be merged.
  const struct {
    int32_t rowType;
    // std::nullopt means that the row type has no text at all. That differs from "--", which is
    // the text of a known figure without a value; an unknown type is paired with white.
    std::optional<std::string> text;
    YRKListItemColor color;
  } cases[] = {
      {0, "浦发银行", C::theme(12)},   {1, "10.00", C::theme(402)},   {2, "2.00万", C::theme(40303)},
      {3, "500万", C::theme(40303)},   {4, "11.00", C::theme(402)},   {17, "10万", C::theme(402)},
      {25, "0.30%", C::theme(404)},   {-27, "1.00", C::theme(402)},  {-28, "11.50", C::theme(402)},
      {-29, "9.50", C::theme(408)},   {-36, "10.00", C::theme(412)}, {-100, "+10.00%", C::theme(402)},
      {5, std::nullopt, C::white()},  {9, std::nullopt, C::white()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rowType);
    EXPECT_EQ(T::stringByRowType(s, c.rowType), c.text);
    EXPECT_EQ(T::colorByRowType(s, c.rowType), c.color);
  }
}

// Covers two row classes that extend a stock row with the figures of a second security. stockBase
// can fill both, and the point to watch is which of the two prices governs each text and colour.
TEST(YRKPlateItemTools, PlateRowsAndTheirLeadingStock) {
  YRKPlateItemInfo plate;
  stockBase(plate);
  plate.setChengfenName("领涨股");
  plate.setChengfenNewPrice(12345);
  // The leading stock brings its own number of decimals: 12345 with 3 is "12.345", where the 2
  // decimals of the plate would give "123.45".
  plate.setChengfenBit(3);
  // Percentages are held in hundredths: -120 is "-1.20%", and the 250 set below is "2.50%".
  plate.setChengfenZF(-120);
  plate.setPlantZF(250);
  namespace P = YRKPlateItemInfoTools;
  EXPECT_EQ(P::stringByRowType(plate, -101), "领涨股");
  EXPECT_EQ(P::colorByRowType(plate, -101), C::theme(12));
  EXPECT_EQ(P::stringByRowType(plate, -102), "2.50%");
  EXPECT_EQ(P::colorByRowType(plate, -102), C::theme(402));
  EXPECT_EQ(P::stringByRowType(plate, 4), "11.00");  // as a stock row
  EXPECT_EQ(P::getChengFenNewPriceString(plate), "12.345");
  EXPECT_EQ(P::getChengFenZFStringWithUnit(plate), "-1.20%");
  EXPECT_EQ(P::getChengFenZFColor(plate), C::theme(408));
  // Removes only the plate's own price. The stored change is still 250, yet the colour becomes
  // 412, so it depends on the price as well as on the change.
  plate.setNewprice(0);
  EXPECT_EQ(P::getPlateZFColor(plate), C::theme(412));
  // The leading stock's text follows the leading stock's price: at 0 it is "--", although its
  // change of -120 is still stored.
  plate.setChengfenNewPrice(0);
  EXPECT_EQ(P::getChengFenZFStringWithUnit(plate), "--");

  YRKStockPlateItem row;
  stockBase(row);
  row.setUpNewPrice(888);
  // The number of decimals of the price set just above: 888 with 1 decimal is "88.8", independent
  // of the 2 decimals of the row itself.
  row.setUpPoint(1);
  namespace U = YRKStockPlateItemTool;
  EXPECT_EQ(U::getSubUpNewPrice(row), "88.8");
  // No change has been set so far, and that is expected to read as missing rather than as "0.00%".
  EXPECT_EQ(U::getSubUpZf(row), "--");
  row.setUpZF(-130);
  EXPECT_EQ(U::getSubUpZf(row), "-1.30%");
  EXPECT_EQ(U::getSubUpZFColor(row), C::theme(408));
  // The colour hangs on the row's own price: with that gone it is 412, although the change of -130
  // that gave 408 is still there.
  row.setNewprice(0);
  EXPECT_EQ(U::getSubUpZFColor(row), C::theme(412));
}

// A product at 11.00 against a previous settlement of 10.00 (previous close 9.00).
void productBase(ProductListItem& p) {
  p.setCode("SFIF2403");
  p.setName("沪深主连");
  p.setMedain(2);
  p.setNewprice(1100);
  // Settlement and close differ, so a result reveals which one was used: 1100 against 1000 is
  // 10.00%, against 900 it is 22.22%. The second is expected only when the settlement is 0.
  p.setYsettlement(1000);
  p.setLastclose(900);
  p.setHighprice(1120);
  // 950 lies below the settlement but above the close, so the fall colour 408 expected for the low
  // proves that it is compared with the settlement.
  p.setLowprice(950);
}

TEST(ProductListItemTools, EveryFigureOfAProductRow) {
  namespace Pr = ProductListItemTools;
  using PI = ProductListItem;
  // Fills the book with n entries priced 1000, 1001 and so on, so that a price tells its index.
  // Index 9 of ten entries is 1009, shown as "10.09"; with nine entries that index does not exist
  // and "--" is expected instead of a read past the end.
  const auto book = [](PI& p, int n) {
    YRKBuySellInfoList entries;
    for (int i = 0; i < n; ++i) entries.push_back(YRKBuySellInfoItem::itemWith(1000 + i, 1));
    p.setBuysellitems(entries);
  };
  // Packed figures must be expanded before they are used: packed(100, 1) is an amount of 1600, and
  // the open interest falls by 100 - 10 x 16 = -60. Subtracting the raw words would give a
  // meaningless number. The rows that fill the book hold the lambda by reference, so the table
  // must not outlive this test.
  std::vector<Case<PI>> cases = {
      {"code", {}, Pr::getProductCodeString, "IF2403", Pr::getProductCodeColror, C::theme(40311)},
      {"price against the settlement", {}, Pr::getNewPriceString, "11.00", Pr::getNewPriceColor, C::theme(402)},
      {"change %", {}, Pr::getZFString, "10.00", Pr::getZFColor, C::theme(402)},
      {"change % against the close without a settlement", [](PI& p) { p.setYsettlement(0); }, Pr::getZFString,
       "22.22", Pr::getZFColor, C::theme(402)},
      {"change", {}, Pr::getZDString, "1.00", {}, {}},
      {"change fall, signed", [](PI& p) { p.setNewprice(950); }, Pr::getZDString, "-0.50", Pr::getZDColor,
       C::theme(408)},
      {"change flat", [](PI& p) { p.setNewprice(1000); }, Pr::getZDString, "0.00", {}, {}},
      {"no price", [](PI& p) { p.setNewprice(0); }, Pr::getNewPriceString, "--", Pr::getNewPriceColor,
       C::theme(412)},
      {"low", {}, Pr::getLowPriceString, "9.50", Pr::getLowPriceColor, C::theme(408)},
      {"amount without unit", [](PI& p) { p.setAmount(packed(100, 1)); }, Pr::getAmountString, "1600",
       Pr::getAmountColor, C::theme(40303)},
      {"book entry 9", [&](PI& p) { book(p, 10); }, Pr::getBuyselPriceString, "10.09", Pr::getBuyselPriceColor,
       C::theme(412)},
      {"book too short", [&](PI& p) { book(p, 9); }, Pr::getBuyselPriceString, "--", {}, {}},
      {"book entry 0", [&](PI& p) { book(p, 1); }, Pr::getAverageBuySelPriceString, "10.00", {}, {}},
      {"empty book", {}, Pr::getAverageBuySelPriceString, "--", {}, {}},
      {"open interest down", [](PI& p) { p.setPosition(100); p.setYposition(packed(10, 1)); },
       Pr::getDayDiffString, "-60", Pr::getDayDiffColor, C::theme(408)},
  };
  run<PI>(cases, productBase);
}

// The price lies between the close of 1000 and the last settlement of 1200, so its direction
// depends on the reference. The table expects both answers at once: the text is a rise of 10.00%
// over the close, the colour is 408 because the price is under the settlement.
void optionBase(OptionListItem& o) {
  o.setCode("SO10000123");
  // Holds a C and no P. The short name starts at that letter and runs to the end, giving "C2500".
  o.setName("50ETF购3月C2500");
  // Four implied decimals: 1100 is "0.1100", and the change of 100 is "0.0100".
  o.setBit(4);
  o.setNewprice(1100);
  o.setLastclose(1000);
  o.setLastSettlement(1200);
  // Also between the two references, but expected in the rise colour 402: unlike the price, the
  // high is not coloured by the last settlement.
  o.setHighPrice(1150);
  o.setLowPrice(990);
}

TEST(OptionListItemTools, EveryFigureOfAnOptionRow) {
  namespace O = OptionListItemTools;
  using OI = OptionListItem;
  // The search for P comes before the search for C: in "沽C3月P2500" the earlier C is passed over
  // and "P2500" results, while a name with neither letter stays whole. Implied volatility and
  // option value carry decimals of their own, so 2500 with 2 is "25.00" and 123 with 1 is "12.3".
  // The two forms with a unit differ in the plus sign, so they are not interchangeable.
  std::vector<Case<OI>> cases = {
      {"name from its C", {}, O::getStockNameString, "C2500", O::getStockNameColor, C::theme(12)},
      {"name from its P first", [](OI& o) { o.setName("沽C3月P2500"); }, O::getStockNameString, "P2500", {}, {}},
      {"name whole", [](OI& o) { o.setName("期权"); }, O::getStockNameString, "期权", {}, {}},
      {"price against the last settlement", {}, O::getNewPriceString, "0.1100", O::getNewPriceColor,
       C::theme(408)},
      {"change % against the close", {}, O::getZFString, "10.00", O::getZFColor, C::theme(408)},
      {"change % with unit has no plus", {}, O::getZFStringWithUnit, "10.00%", {}, {}},
      {"change % ex has the plus", {}, O::getZFStringWithUnitEx, "+10.00%", {}, {}},
      {"change", {}, O::getZDString, "0.0100", O::getZDColor, C::theme(408)},
      {"no price", [](OI& o) { o.setNewprice(0); }, O::getZFString, "--", O::getZFColor, C::theme(412)},
      {"high", {}, O::getHighPriceString, "0.1150", O::getHighColor, C::theme(402)},
      {"implied volatility", [](OI& o) { o.setImpliedVolatility(2500); o.setImpliedVolatilityBit(2); },
       O::getImpliedVolatilivityString, "25.00", O::getImpliedVolatilivityColor, C::rgb(255, 162, 0)},
      {"option value", [](OI& o) { o.setOptionValue(123); o.setOptionValueBit(1); }, O::getOptionValueString,
       "12.3", O::getOptionValueColor, C::theme(12)},
      {"days left", [](OI& o) { o.setExecuteDay(17); }, O::getLeftExecuteDayString, "17", {}, {}},
      {"settlement as a volume", [](OI& o) { o.setSettlement(20000); }, O::getSettlementString, "2.00万",
       O::getSettlementColor, C::theme(40303)},
  };
  run<OI>(cases, optionBase);
}

// Open funds hold their values in ten-thousandths and show three decimals, so 12340 is "1.234".
// Graded funds follow in the second half, with the decimals of their price set per item.
TEST(FundListItemTools, OpenAndGradedFundRows) {
  YRKOpenFundListItem fund;
  fund.setCode("OF110022");
  fund.setName("易方达消费");
  fund.setValue(12340);
  fund.setLastValue(25000);
  // The change is measured against this value: (12340 - 11000) / 11000 = 12.18%. Against the last
  // value of 25000 it would be a fall, so the expected colour 402 also tells the two apart.
  fund.setPrevValue(11000);
  namespace F = YRKOpenFundListItemTools;
  EXPECT_EQ(F::getCodeString(fund), "110022");
  EXPECT_EQ(F::getCodeColor(fund), C::rgb(101, 107, 110));
  EXPECT_EQ(F::getCurrentValueString(fund), "1.234");
  EXPECT_EQ(F::stringByRowType(fund, -38), "2.500");
  EXPECT_EQ(F::stringByRowType(fund, -40), "1.100");
  EXPECT_EQ(F::stringByRowType(fund, -39), "--");
  EXPECT_EQ(F::stringByRowType(fund, 1), "12.18");
  EXPECT_EQ(F::colorByRowType(fund, 1), C::theme(402));
  EXPECT_EQ(F::stringByRowType(fund, 5), std::nullopt);
  EXPECT_EQ(F::colorByRowType(fund, 5), C::white());
  // The date is written as the digits of the number, with no separators.
  fund.setDate(20240313);
  EXPECT_EQ(F::getCurrentDateString(fund), "20240313");
  // A value of 0 counts as missing, so the change is "--" and not a fall of 100%.
  fund.setValue(0);
  EXPECT_EQ(F::getZFString(fund), "--");

  GradingFundItem graded;
  graded.setCode("SZ150001");
  graded.setDecimal(3);
  graded.setNewprice(1050);
  graded.setLastclose(1000);
  // The scales differ within one item: the index change is in hundredths (123 is "1.23"), while
  // the premium and the agreed income below are in thousandths (-1500 is "-1.500", 2500 is
  // "2.500").
  graded.setIndexChange(123);
  graded.setPremium(-1500);
  graded.setAgreedIncome(2500);
  namespace G = GradingFundItemTools;
  EXPECT_EQ(G::getZSZF(graded), "1.23");
  EXPECT_EQ(G::getZSZFColor(graded), C::theme(402));
  EXPECT_EQ(G::getNewPriceString(graded), "1.050");
  EXPECT_EQ(G::getCurrentValueString(graded), "0.105");
  EXPECT_EQ(G::getPremiumString(graded), "-1.500");
  EXPECT_EQ(G::getPremiumColor(graded), C::theme(408));
  // The implied income was not set, so it gets the placeholder and the unchanged colour 412, in
  // contrast to the agreed income.
  EXPECT_EQ(G::getImpliedIncomeString(graded), "--");
  EXPECT_EQ(G::getImpliedIncomeColor(graded), C::theme(412));
  EXPECT_EQ(G::getAgreedIncomeString(graded), "2.500");
  EXPECT_EQ(G::getAgreedIncomeColor(graded), C::theme(402));
  // (1050 - 1000) / 1000 = 5.00%, taken from the price and the close.
  EXPECT_EQ(G::getZFString(graded), "5.00");
}

}  // namespace YRKListItemTools_test
}  // namespace yrk
