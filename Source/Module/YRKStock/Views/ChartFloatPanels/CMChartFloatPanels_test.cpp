// The float panels' texts and colours: the time-share panel's two layouts, rise/fall colours and
// missing values, the K-line bar's nine fields, the indicator values by type and period, the
// volume averages' rows and the display delegate of the volume-average panel.
#include "CMChartFloatPanels.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Foundation/Clock.h"
#include "Foundation/UserDefaults.h"
#include "Graphics/Image.h"
#include "UIKit/Render.h"
#include "YRKTecIndexCycles.h"

namespace yrk {
namespace CMChartFloatPanels_test {

// The pointer points into the passed list, so the list must outlive its use. With equal texts the
// first one wins, and null means that no text matches exactly.
const CMFloatPanelText* find(const CMFloatPanelTexts& texts, const std::string& text) {
  for (const auto& t : texts)
    if (t.text == text) return &t;
  return nullptr;
}

// Only the price and last close vary, as these two decide the colour and the percentage. The rest
// is fixed so that the expected strings can be written out below.
std::shared_ptr<YRKDrawingMinuteFloatPanelModel> minute(float price, float lastClose) {
  auto m = std::make_shared<YRKDrawingMinuteFloatPanelModel>();
  m->setTime(935);
  m->setPrice(price);
  m->setAverage(10.5f);
  m->setLastClose(lastClose);
  m->setVolume(123456);
  m->setPrecision(2);
  return m;
}

TEST(CMMinuteStockFloatPanelView, LayoutByWidthAndRiseFallColours) {
  // The two widths sit on either side of the layout switch: 320 still gives the two narrow rows,
  // 321 the single wide one.
  for (double width : {320.0, 321.0}) {
    SCOPED_TRACE(width);
    CMMinuteStockFloatPanelView panel({0, 0, width, 30});
    panel.setAvarage("均");
    EXPECT_TRUE(panel.textsForRect(panel.bounds()).empty()) << "no model, no texts";
    panel.setContentData(minute(10.0f, 10.0f));
    const auto texts = panel.textsForRect(panel.bounds());
    const bool wide = width > 320;
    ASSERT_TRUE(find(texts, wide ? "时" : "时:"));
    EXPECT_TRUE(find(texts, "09:35"));
    const auto* change = find(texts, "0.00%");
    ASSERT_TRUE(change);
    // Price and last close are both 10.00, so the change is 0.00% and takes the neutral colour 15.
    EXPECT_EQ(change->colorID, 15u) << "flat";
    if (wide) {
      // The single row uses the panel's full height of 30, while the narrow layout halves it to 15
      // per row.
      EXPECT_DOUBLE_EQ(find(texts, "时")->rect.height(), 30);
      EXPECT_TRUE(find(texts, "123456")) << "raw volume in the wide row";
    } else {
      EXPECT_DOUBLE_EQ(find(texts, "时:")->rect.height(), 15);
      EXPECT_TRUE(find(texts, "均:"));
      // 123456 / 10000 = 12.3456, which rounds to 12.35 with the unit 万.
      EXPECT_TRUE(find(texts, "12.35万")) << "volume with units in the narrow rows";
    }
  }
  CMMinuteStockFloatPanelView panel({0, 0, 375, 30});
  panel.setContentData(minute(10.5f, 10.0f));
  // 10.50 lies above the last close of 10.00, hence the rise colour 402. The fixture's average is
  // 10.5 too, so find may meet that text twice and takes the first.
  EXPECT_EQ(find(panel.textsForRect(panel.bounds()), "10.50")->colorID, 402u);
  // A price of zero stands for a missing value, not for a fall of 100%.
  panel.setContentData(minute(0.0f, 10.0f));
  const auto texts = panel.textsForRect(panel.bounds());
  size_t dashes = 0;
  for (const auto& t : texts) dashes += t.text == "--";
  // A lower bound, so that further fields may show dashes without failing the test.
  EXPECT_GE(dashes, 2u) << "no price: price and change both '--'";
}

TEST(CMKlineStockFloatPanelView, TheNineFieldsOfTheCursorBar) {
  auto item = std::make_shared<YRKDrawingItemModel>();
  item->setOpen(10.2f);
  item->setHigh(10.8f);
  item->setLow(9.9f);
  item->setClose(10.0f);
  item->setVolume(25000);
  item->setTurnover(320);
  auto data = std::make_shared<YRKDrawingKLineFloatPanelModel>();
  data->setModel(item);
  data->setLastClose(10.0f);
  data->setPrecision(2);
  // With no circulating volume there is nothing to divide by, so the turnover rate is expected as
  // "--%".
  data->setCirculationVolume(0);
  data->setDateStr("240305");
  CMKlineStockFloatPanelView bar({0, 0, 375, 35});
  bar.setContentData(data);
  const auto texts = bar.textsForRect(bar.bounds());
  // The volume is scaled, 25000 / 10000 = 2.50万, whereas the turnover of 320 is already in units
  // of 万 and only gets the suffix.
  for (const char* want : {"时", "240305", "今开", "10.20", "最高", "10.80", "最低", "9.90", "收盘", "10.00", "成交量",
                           "2.50万", "成交额", "320万", "涨幅", "0.00%", "换手", "--%"})
    EXPECT_TRUE(find(texts, want)) << want;
  // The colours compare each price with the last close of 10.00: the open is above it (402), the
  // low below it (408) and the close equal to it (15).
  EXPECT_EQ(find(texts, "10.20")->colorID, 402u);
  EXPECT_EQ(find(texts, "9.90")->colorID, 408u);
  EXPECT_EQ(find(texts, "10.00")->colorID, 15u);
  EXPECT_TRUE(find(texts, "10.20")->alignRight);
  // The 35-point bar has two rows of 17.5, and the volume caption lies in the second.
  EXPECT_DOUBLE_EQ(find(texts, "成交量")->rect.y(), 17.5);

  CMKlineFloatPanelView vertical({0, 0, 80, 360});
  vertical.setContentData(data);
  const auto rows = vertical.textsForRect(vertical.bounds());
  // Nine captions and nine values make 18 texts. In the vertical panel each takes 360 / 18 = 20
  // points, so the last starts at 17 * 20 = 340.
  ASSERT_EQ(rows.size(), 18u);
  EXPECT_EQ(rows[0].text, "时间");
  EXPECT_DOUBLE_EQ(rows[17].rect.y(), 340);
}

TEST(CMKLineStockTecFloatPanelView, IndicatorValuesByTypeAndPeriod) {
  auto item = std::make_shared<YRKDrawingItemModel>();
  item->setDIF(0.1234f);
  item->setDEA(-0.05f);
  item->setEntPrice(12.5f);
  item->setSlPrice(11.0f);
  CMKLineStockTecFloatPanelView panel({0, 0, 220, 25});
  panel.setContentData(item);
  // The MID rows pin the points where decimals are dropped: three below 1000, two from 1000, one
  // from 10000. Type 4099 shows its two prices for cycle 7 but a notice for cycle 5, and type 11
  // draws nothing.
  const struct {
    int tec;
    int cycle;
    float mid;
    std::vector<std::string> want;
  } cases[] = {
      {2, 7, 0, {"DIFF:0.123", "DEA:-0.05"}},
      {12, 7, 999.5f, {"MID:999.500"}},
      {12, 7, 1000, {"MID:1000.00"}},
      {12, 7, 10000, {"MID:10000.0"}},
      {4099, 7, 0, {"突破价:12.50", "止损价:11.00"}},
      {4099, 5, 0, {"该指标只适用于日线周期"}},
      {11, 7, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tec);
    // The item was handed to the panel once, before the loop. Changing it in place works only
    // while the panel reads through the shared pointer each time it builds its texts.
    item->setMID(c.mid);
    panel.setTecType(c.tec);
    panel.setCycleType(c.cycle);
    const auto texts = panel.textsForRect(panel.bounds());
    // An empty list would pass the loop below without checking anything, so it needs its own test.
    if (c.want.empty()) {
      EXPECT_TRUE(texts.empty());
    }
    for (const auto& w : c.want) EXPECT_TRUE(find(texts, w)) << w;
  }
  // The base layout leads with the period caption.
  CMKLineTecFloatPanelView base({0, 0, 300, 25});
  base.setContentData(item);
  base.setTecType(2);
  base.setCycleType(5);
  const auto texts = base.textsForRect(base.bounds());
  ASSERT_FALSE(texts.empty());
  // Cycle 5 is the 60-minute period, which is why type 4099 above answers it with the daily-only
  // notice.
  EXPECT_EQ(texts[0].text, "60分钟");
  EXPECT_EQ(find(texts, "DEA:-0.05")->colorID, 40314u);
}

// Logs both callbacks into one list, so that their order and repeats can be compared and not just
// their number.
class Display : public CMKlineVolMaFloatPanelDelegate {
 public:
  void willShow(CMKlineVolMaFloatPanelView&) override { calls.push_back("show"); }
  void willHidden(CMKlineVolMaFloatPanelView&) override { calls.push_back("hide"); }
  std::vector<std::string> calls;
};

TEST(CMKlineVolMaFloatPanelView, RowsByCycleCountAndDisplayCalls) {
  auto& defaults = fnd::UserDefaults::standard();
  // The defaults are shared by the whole process, so the stored cycles are kept here and put back
  // after the loop.
  const auto saved = defaults.objectForKey(YRKTecIndexCycles::kUserDefaultsKey);
  auto item = std::make_shared<YRKDrawingItemModel>();
  CMKlineVolMaFloatPanelView panel({0, 0, 340, 30});
  panel.setContentData(item);
  for (auto cycles : {fnd::Value::array({"5", "10", "20", "30"}), fnd::Value::array({"5", "10", "20", "30", "60"})}) {
    // Starting from the default cycles keeps the other indicators' entries valid while only VOLMA
    // is replaced.
    fnd::Value all = YRKTecIndexCycles::defaultCycles();
    all.set("VOLMA", cycles);
    defaults.setObject(all, YRKTecIndexCycles::kUserDefaultsKey);
    const auto texts = panel.textsForRect(panel.bounds());
    // One leading text comes before the one for each cycle.
    ASSERT_EQ(texts.size(), cycles.count() + 1);
    const bool two = cycles.count() == 5;
    EXPECT_DOUBLE_EQ(texts[1].rect.height(), two ? 15 : 30);
    // Four cycles stay in one row, the last at 20 + 3 * 80 = 260. The fifth wraps and opens the
    // second row at x 20.
    EXPECT_DOUBLE_EQ(texts.back().rect.x(), two ? 20 : 20 + 3 * 80);
  }
  // A key that was unset is removed, not stored as an empty value, so later readers find it unset
  // again.
  if (saved.isAbsent() || saved.isNull()) defaults.removeObjectForKey(YRKTecIndexCycles::kUserDefaultsKey);
  else defaults.setObject(saved, YRKTecIndexCycles::kUserDefaultsKey);

  auto display = std::make_shared<Display>();
  panel.setDisplayDelegate(display);
  panel.setHidden(true);
  // Hiding a hidden panel is reported again: the delegate hears of each call, not just of changes.
  panel.setHidden(true);
  panel.setHidden(false);
  EXPECT_EQ(display->calls, (std::vector<std::string>{"hide", "hide", "show"}));
}

TEST(CMOpenFundFloatPanelView, FundRowsUseTheContextPrecision) {
  auto context = std::make_shared<YRKDataProviderContext>();
  context->setPrecision(4);
  auto item = std::make_shared<YRKDrawingItemModel>();
  item->setDate(20240305);
  item->setClose(1.2345f);
  item->setAverage(2.5f);
  CMOpenFundFloatPanelView fund({0, 0, 65, 120});
  fund.setContext(context);
  fund.setContentData(item);
  // The precision of 4 comes from the context, so 2.5 is written 2.5000. The date is printed as
  // its plain number.
  EXPECT_EQ(fund.shownText(), "日期 20240305 净值 1.2345 累积 2.5000");
  CMMonetaryOpenFundFloatPanelView money({0, 0, 65, 80});
  money.setContext(context);
  money.setContentData(item);
  // The same item yields no average here, and its close appears under a different caption.
  EXPECT_EQ(money.shownText(), "日期 20240305 累净率 1.2345");
  // Painted, the panels draw their texts without trouble.
  fnd::ScopedVirtualClock clock;
  // This checks only that an image comes back, not what is painted in it.
  EXPECT_TRUE(bool(ui::renderToImage(fund, 1)));
}

}  // namespace CMChartFloatPanels_test
}  // namespace yrk
