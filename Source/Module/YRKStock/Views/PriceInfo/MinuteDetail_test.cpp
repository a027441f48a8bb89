// The quote detail cards: which card a price type opens, the rows of each card (colours, units,
// percent signs, a model that came before the static data, no model), the card's geometry, the
// close control fading the dimming view away; goldens of the three cards in both themes.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CMMinuteDetailView.h"
#include "CMPriceInfoFormat.h"
#include "testing/KeyWindowScreen.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace MinuteDetail_test {

using Screen = test::KeyWindowScreen;

// The common quote behind most cases. The template parameter lets the index and fund cards have
// the same base figures in their own model types, after which a test overrides what it needs. The
// previous close is 10.00, so changes and percentages can be worked out in the head: a price of
// 10.18 is +0.18 or 1.80%.
template <class Model = YRKDrawingStockDetailModel>
std::shared_ptr<Model> detailModel() {
  auto m = std::make_shared<Model>();
  m->setPrecesion(2);
  m->setPrice(10.18f);
  m->setLastClose(10.0f);
  m->setOpen(9.96f);
  m->setHigh(10.32f);
  m->setLow(9.88f);
  m->setAverage(10.11f);
  m->setUpStopPrice(11.0f);
  m->setDownStopPrice(9.0f);
  m->setVolume(1834500);
  m->setCurVolume(320);
  // With a volume of 1834500 this gives the turnover rate the tests expect: 1834500 / 48000000 =
  // 3.82%.
  m->setCirculationVolume(48000000);
  m->setTotalVolume(52000000);
  // Scales the share counts on the stock card: 48000000 x 100 is 4.8 billion, shown as 48.00亿. The
  // volume itself is shown unscaled, as 183.4万.
  m->setVolumeUnit(100);
  m->setTurnover(18562);
  m->setRatio(1.23f);
  m->setSell(912300);
  m->setBuy(922200);
  m->setCirculation(488640);
  m->setTotal(529360);
  m->setPERatio(15.234f);
  m->setPBRatio(1.5f);
  m->setWeibi(0.1234f);
  return m;
}

// A copy of the cell, so that it may be asked of a card's rows() as they come.
std::optional<CMMinuteDetailCell> cellOf(const std::vector<CMMinuteDetailRow>& rows, const std::string& label) {
  // The first match wins, with the left cell tried before the right one. An unknown label gives an
  // empty optional, so a test can tell a missing row from a wrong value.
  for (const auto& r : rows) {
    if (r.left.label == label) return r.left;
    if (r.right.label == label) return r.right;
  }
  return std::nullopt;
}

// Joins the two labels of each row with a space, so a single comparison checks the order of the
// rows and the side each label stands on.
std::vector<std::string> labelsOf(const std::vector<CMMinuteDetailRow>& rows) {
  std::vector<std::string> out;
  for (const auto& r : rows) out.push_back(r.left.label + " " + r.right.label);
  return out;
}

// Types 0, 3 and 10 all lead to the plain stock card; 4 and 9 have cards of their own. The row
// count is checked as well as the class name, since the index card has nine rows and the others
// ten.
TEST(CMMinuteDetailViewTest, ThePriceTypePicksTheCard) {
  const gfx::Rect frame{0, 0, 300, 400};
  struct Case {
    int32_t type;
    const char* className;
    size_t rows;
  } cases[] = {{4, "CMMinuteIndexDetailView", 9},
               {9, "CMMinuteGradingFundDetailView", 10},
               {0, "CMMinuteDetailView", 10},
               {3, "CMMinuteDetailView", 10},
               {10, "CMMinuteDetailView", 10}};
  for (const auto& c : cases) {
    const auto card = CMMinuteDetailView::detailViewForInfoType(c.type, frame);
    EXPECT_EQ(card->className(), c.className) << c.type;
    EXPECT_EQ(card->rows().size(), c.rows) << c.type;
  }
}

TEST(CMMinuteDetailViewTest, CardGeometry) {
  const gfx::Rect rect{0, 0, 300, 400};
  struct Case {
    std::shared_ptr<CMMinuteDetailView> card;
    // In all three cards the right column ends at 292, 8 points from the edge: 168 + 124, 165 +
    // 127 and 157.5 + 134.5. The rows share 357 of the 400 points, so ten rows get 35.7 each.
    double rowHeight, columnWidth, rightX;
  } cases[] = {
      {std::make_shared<CMMinuteDetailView>(rect), 35.7, 124, 168},
      {std::make_shared<CMMinuteIndexDetailView>(rect), 357.0 / 9, 127, 165},
      {std::make_shared<CMMinuteGradingFundDetailView>(rect), 35.7, 134.5, 157.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.card->className());
    // 357 / 9 has no exact binary value, so the row height is compared with a tolerance.
    EXPECT_NEAR(c.card->rowHeight(rect), c.rowHeight, 1e-9);
    EXPECT_DOUBLE_EQ(c.card->columnWidth(rect), c.columnWidth);
    EXPECT_DOUBLE_EQ(c.card->rightColumnX(rect), c.rightX);
  }
  const auto card = cases[0].card;
  EXPECT_EQ(card->closeImageView()->frame(), (gfx::Rect{276, 11, 16, 16}));
  // The touch area reaches into the top right corner and is much larger than the 16 point image,
  // whose right edge is at 292 like that of the columns.
  EXPECT_EQ(card->closeButton()->frame(), (gfx::Rect{236, 0, 64, 38}));
}

TEST(CMMinuteDetailViewTest, StockCardRows) {
  auto card = std::make_shared<CMMinuteDetailView>(gfx::Rect{0, 0, 300, 400});
  card->setContentData(detailModel());
  const auto rows = card->rows();
  // Prices above the previous close of 10.00 are expected in 402 and those below in 408. The
  // average is the exception: at 10.11 it still has the neutral 40201 on this card. The amplitude
  // is (10.32 - 9.88) / 10.00 = 4.40%.
  const std::vector<CMMinuteDetailRow> expected = {
      {{"涨停", "11.00", 402}, {"跌停", "9.00", 408}},
      {{"量比", "1.23", 40201}, {"均价", "10.11", 40201}},
      {{"换手", "3.82%", 40323}, {"今开", "9.96", 408}},
      {{"振幅", "4.40%", 40201}, {"最高", "10.32", 402}},
      {{"委比", "12.34", 402}, {"最低", "9.88", 408}},
      {{"总手", "183.4万", 40406}, {"外盘", "922200", 404}},
      {{"金额", "1.86亿", 40303}, {"内盘", "912300", 407}},
      {{"流通股", "48.00亿", 40303}, {"流通值", "48.86亿", 40303}},
      {{"总股本", "52.00亿", 40303}, {"总市值", "52.94亿", 40303}},
      {{"市盈率", "15.23", 40201}, {"市净率", "1.50", 40201}},
  };
  EXPECT_EQ(rows, expected);
}

TEST(CMMinuteDetailViewTest, OrderImbalanceInPercentWithItsSignColour) {
  struct Case {
    float weibi;
    std::string text;
    uint32_t colorID;
  } cases[] = {{0.1234f, "12.34", 402}, {-0.05f, "-5.00", 408}, {0, "--", 15}};
  auto card = std::make_shared<CMMinuteDetailView>(gfx::Rect{0, 0, 300, 400});
  for (const auto& c : cases) {
    auto m = detailModel();
    m->setWeibi(c.weibi);
    card->setContentData(m);
    const auto cell = cellOf(card->rows(), "委比");
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->value, c.text) << c.weibi;
    EXPECT_EQ(cell->colorID, c.colorID) << c.weibi;
  }
}

TEST(CMMinuteDetailViewTest, IndexCardRows) {
  auto card = std::make_shared<CMMinuteIndexDetailView>(gfx::Rect{0, 0, 300, 400});
  auto m = detailModel<YRKDrawingIndexDetailModel>();
  // The shared average of 10.11 would have the same colour as the price. Below the previous close
  // it must turn 408 while the price stays 402, which shows that the card judges the average by
  // itself.
  m->setAverage(9.95f);
  m->setTotal(356000);
  m->setCirculation(289000);
  card->setContentData(m);
  EXPECT_EQ(labelsOf(card->rows()), (std::vector<std::string>{"最新 均价", "涨跌 涨幅", "今开 昨收", "总手 现手", "换手 振幅",
                                                                "总额 量比", "总市值 流通", "最高 最低", "涨停 跌停"}));
  const auto rows = card->rows();
  EXPECT_EQ(rows[0].right, (CMMinuteDetailCell{"均价", "9.95", 408})) << "the average in its own colour";
  EXPECT_EQ(rows[1].left, (CMMinuteDetailCell{"涨跌", "+0.18", 402}));
  EXPECT_EQ(rows[1].right, (CMMinuteDetailCell{"涨幅", "1.80%", 402})) << "no sign";
  EXPECT_EQ(rows[2].right, (CMMinuteDetailCell{"昨收", "10.00", 15}));
  EXPECT_EQ(rows[3].right, (CMMinuteDetailCell{"现手", "320", 40201}));
  // The index card reads its market values in a larger unit than the stock card does: 356000 here
  // becomes 35.60万亿, while 529360 on the stock card becomes 52.94亿.
  EXPECT_EQ(rows[6].left, (CMMinuteDetailCell{"总市值", "35.60万亿", 40303}));
  // 昨收 stays flat whatever the price does.
  m->setPrice(9.0f);
  // The new price went into the model the card already holds, so no setContentData is needed. The
  // cells are asked of the card again because rows above is a copy from before the change.
  card->redraw();
  EXPECT_EQ(cellOf(card->rows(), "昨收")->colorID, 15u);
  EXPECT_EQ(cellOf(card->rows(), "最新")->colorID, 408u);
}

// Covers the measures just this card has, in its last three rows, with signs and zeros chosen to
// reach the special cases.
TEST(CMMinuteDetailViewTest, GradedFundMeasures) {
  auto card = std::make_shared<CMMinuteGradingFundDetailView>(gfx::Rect{0, 0, 300, 400});
  auto m = detailModel<YRKDrawingGradingFundDetailModel>();
  m->setPremium(-2.345f);
  m->setBaseNet(1.0234f);
  m->setPriceLever(2.5f);
  m->setDiscount(35.2f);
  m->setImpliedIncome(0);
  m->setFoldDown(-12.5f);
  card->setContentData(m);
  const auto rows = card->rows();
  // Asserted and not merely expected, because the iterator range from row 7 below relies on there
  // being ten rows.
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[2].left, (CMMinuteDetailCell{"换手", "3.82%", 40303})) << "the fund card's turnover colour";
  const std::vector<CMMinuteDetailRow> measures(rows.begin() + 7, rows.end());
  // Each measure has its own format: four decimals for 母基估值, three for 价格杠杆. An implied income of
  // 0 reads "--%" in the neutral colour, and the -12.5 of 下折需跌 loses its sign but keeps the fall
  // colour 408.
  const std::vector<CMMinuteDetailRow> expected = {
      {{"整体溢价", "-2.35%", 408}, {"母基估值", "1.0234", 40201}},
      {{"价格杠杆", "2.500", 40201}, {"上折需涨", "35.20%", 402}},
      {{"隐含收益", "--%", 40201}, {"下折需跌", "12.50%", 408}},
  };
  EXPECT_EQ(measures, expected);

  // A stock model handed to the fund card: the fund measures read as missing.
  card->setContentData(detailModel());
  // The plain stock model has no such fields, and the card must accept it and show placeholders.
  EXPECT_EQ(card->rows()[7].left, (CMMinuteDetailCell{"整体溢价", "--%", 40201}));
}

TEST(CMMinuteDetailViewTest, NoModelOrNoStaticDataReadsMissing) {
  auto early = std::make_shared<YRKDrawingStockDetailModel>();
  early->setPrice(1018);  // raw integers before the static data: precision 0, no previous close
  early->setHigh(1032);
  early->setUpStopPrice(0);
  // Both kinds of missing data go through all three cards. The null pointer is written with its
  // full type so that the list has a single element type.
  for (const auto& model : {std::shared_ptr<YRKDrawingStockDetailModel>(), early}) {
    for (const auto& card : {CMMinuteDetailView::detailViewForInfoType(0, {0, 0, 300, 400}),
                             CMMinuteDetailView::detailViewForInfoType(4, {0, 0, 300, 400}),
                             CMMinuteDetailView::detailViewForInfoType(9, {0, 0, 300, 400})}) {
      SCOPED_TRACE(std::string(card->className()) + (model ? " early" : " none"));
      card->setContentData(model);
      for (const auto& row : card->rows()) {
        for (const auto* cell : {&row.left, &row.right}) {
          // The raw 1018 must not appear as a price: with no previous close the fields show a
          // placeholder, and the percentage fields may add their sign to it.
          EXPECT_TRUE(cell->value == "--" || cell->value == "--%") << cell->label << " " << cell->value;
          // Without a previous close there is nothing to rise or fall from, so neither of the two
          // colours may turn up.
          EXPECT_NE(cell->colorID, 402u) << cell->label;
          EXPECT_NE(cell->colorID, 408u) << cell->label;
        }
      }
    }
  }
}

TEST(CMMinuteDetailViewTest, CloseFadesTheDimmingViewAway) {
  Screen screen;
  auto dimming = std::make_shared<ui::View>(gfx::Rect{0, 0, 375, 667});
  dimming->setBackgroundColor(gfx::Color::black().withAlpha(0.5));
  // The frame is 80% of the width and half the height of a 375 x 667 page, centred: (375 - 300) /
  // 2 = 37.5 and (667 - 333.5) / 2 = 166.75.
  auto card = CMMinuteDetailView::detailViewForInfoType(0, {37.5, 166.75, 300, 333.5});
  card->setContentData(detailModel());
  dimming->addSubview(card);
  screen.window->addSubview(dimming);
  ASSERT_TRUE(screen.driver.tap(*card->closeButton()));
  // Stops in the middle of the fade, where the dimming view must still be attached but already be
  // partly transparent. This tells a fade from a removal at once.
  screen.driver.advance(0.05);
  EXPECT_TRUE(dimming->superview()) << "still fading";
  EXPECT_LT(dimming->alpha(), 1.0);
  screen.driver.advance(0.2);
  screen.driver.runUntilIdle();
  EXPECT_FALSE(dimming->superview());
  // What leaves the window is the dimming view; the card is not taken out of it separately.
  EXPECT_EQ(card->superview(), dimming) << "the card goes with its dimming view";

  // A card on no dimming view closes without harm.
  auto lone = CMMinuteDetailView::detailViewForInfoType(0, {0, 0, 300, 400});
  // With no superview there is nothing to fade, and the call has to get through that.
  lone->dismiss();
}

// --- Gallery: the three cards as the stock page shows them, centred on the dimming view.

ui::ViewPtr cardOnDimming(const gfx::Rect& bounds, int32_t type, std::shared_ptr<YRKDrawingStockDetailModel> model) {
  auto dimming = std::make_shared<ui::View>(bounds);
  dimming->setBackgroundColor(gfx::Color::black().withAlpha(0.5));
  // The same proportions as in the closing test, taken from the page's bounds so that the card
  // stays centred at other sizes.
  const double w = bounds.width() * 0.8, h = bounds.height() * 0.5;
  auto card = CMMinuteDetailView::detailViewForInfoType(type, {(bounds.width() - w) / 2, (bounds.height() - h) / 2, w, h});
  card->setContentData(std::move(model));
  dimming->addSubview(card);
  return dimming;
}

std::shared_ptr<YRKDrawingStockDetailModel> galleryIndex() {
  auto m = detailModel<YRKDrawingIndexDetailModel>();
  m->setPrice(3052.18f);
  m->setLastClose(3040.5f);
  m->setOpen(3038.2f);
  m->setHigh(3061.77f);
  m->setLow(3030.02f);
  m->setAverage(3049.6f);
  // Clears the limits of 11.00 and 9.00 from the shared model, which would make no sense beside a
  // price of 3052.18.
  m->setUpStopPrice(0);
  m->setDownStopPrice(0);
  m->setTotal(356000);
  m->setCirculation(289000);
  return m;
}

std::shared_ptr<YRKDrawingStockDetailModel> galleryFund() {
  auto m = detailModel<YRKDrawingGradingFundDetailModel>();
  // Three decimals, since the fund's prices differ in the third place: 1.032 against a previous
  // close of 1.04 is a small fall.
  m->setPrecesion(3);
  m->setPrice(1.032f);
  m->setLastClose(1.04f);
  m->setOpen(1.041f);
  m->setHigh(1.045f);
  m->setLow(1.028f);
  m->setAverage(1.035f);
  // The limits are 10% either side of the previous close: 1.04 x 1.1 = 1.144 and 1.04 x 0.9 =
  // 0.936.
  m->setUpStopPrice(1.144f);
  m->setDownStopPrice(0.936f);
  m->setWeibi(-0.0821f);
  m->setPremium(3.21f);
  m->setBaseNet(1.0234f);
  m->setPriceLever(2.5f);
  m->setDiscount(35.2f);
  // Not zero, unlike in GradedFundMeasures, so the page shows a real figure and not the
  // placeholder.
  m->setImpliedIncome(4.6f);
  m->setFoldDown(-12.5f);
  return m;
}

// The type number picks the card, 0 here and 4 and 9 on the next pages, and has to match the model
// passed with it. The model is built inside the lambda, so each call starts from fresh data.
QUILLON_GALLERY_PAGE(PriceInfo, StockDetailCard, quillon::gallery::galleryViewPage([](const gfx::Rect& b) {
                       return cardOnDimming(b, 0, detailModel());
                     }));
QUILLON_GALLERY_PAGE(PriceInfo, IndexDetailCard, quillon::gallery::galleryViewPage([](const gfx::Rect& b) {
                       return cardOnDimming(b, 4, galleryIndex());
                     }));
QUILLON_GALLERY_PAGE(PriceInfo, GradingFundDetailCard, quillon::gallery::galleryViewPage([](const gfx::Rect& b) {
                       return cardOnDimming(b, 9, galleryFund());
                     }));

}  // namespace MinuteDetail_test
}  // namespace yrk
