// The vote row and the advertisement floor of a stock bar: the user's vote line against the price
// move since the vote, what a tap reports in each vote state, the counts in ten thousands, the
// ratio bar's counts, and the floor's reports of its advertisement (hidden when it has no
// picture to be sized by); the news row of a security's lists through a theme change.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AdvertiseFloorCell.h"
#include "AdvertisementView.h"
#include "BullishStockCell.h"
#include "CMTransactionNewsCell.h"
#include "CommonFileFunc.h"
#include "DLUserManagementTestSupport.h"
#include "DateHelpers/NSDate+Convenience.h"
#include "Foundation/Clock.h"
#include "Foundation/Date.h"
#include "Foundation/DateFormatter.h"
#include "Foundation/Text.h"
#include "ProgressViews.h"
#include "TransactionContext.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKUIThemeManger.h"
#include "testing/AdvertisementTestSupport.h"

namespace yrk {
namespace BullishStockCell_test {

// The fixture's record, totals and cell all carry this one code. A record under another code would
// not be found, and the cell would show the host's totals instead.
constexpr const char* kCode = "SZ000001";

// Looks the colour up in the theme current at the time of the call, so an expectation written
// after a theme change means the new theme's colour. An id the theme lacks comes back as black.
gfx::Color theme(uint64_t id) {
  return YRKProjectContext::sharedInstance().currentTheme()->colorWithID(id).value_or(gfx::Color::black());
}

// Builds a user's own vote, with mark 1 for bullish, -1 for bearish and 0 for none. These are not
// the values a tap reports, where a bearish vote is 2.
std::shared_ptr<YRKBullishItem> record(int32_t mark, const std::string& price, const std::string& date,
                                       int32_t bull = 3, int32_t bear = 1) {
  auto r = std::make_shared<YRKBullishItem>();
  r->setCode(kCode);
  r->setBullish(mark);
  r->setPrice(price);
  r->setDate(date);
  r->setBullishNum(bull);
  r->setBearishNum(bear);
  return r;
}

// The colour of the first occurrence of `word` in the text.
std::optional<gfx::Color> colourOf(const gfx::AttributedString& text, const std::string& word) {
  // The search runs on UTF-16 because attributesAt is given the position found here. In "您已看好…"
  // the word "看好" starts at unit 2, while its UTF-8 byte offset would be 6.
  const size_t at = text.utf16().find(fnd::text::toUtf16(word));
  if (at == std::u16string::npos) return std::nullopt;
  return text.attributesAt(at).foregroundColor;
}

// Stands in for the host of both kinds of cell. It only notes the reports and never answers them,
// so a row stays as its own tap left it.
class Recorder : public BullishStockDelegate, public AdvertiseFloorCellDelegate {
 public:
  void bullishStockCell(BullishStockCell&, int32_t v) override { votes.push_back(v); }
  void adverFloorCell(AdvertiseFloorCell&, double h, bool shown) override { adverts.emplace_back(h, shown); }
  std::vector<int32_t> votes;
  std::vector<std::pair<double, bool>> adverts;
};

// Each test gets a new shared context on a screen 320 points wide, and the exact frames expected
// below follow from that width unless a test sets another. A record must be in the context before
// cell() is called, because cell() already fills the row.
class CommunityRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The files are deleted before the context is made, so nothing an earlier test stored in them
    // is there when it starts.
    removeFiles();
    ui::Screen::setMetrics({320, 568}, 1);
    context = std::make_shared<TransactionContext>();
    TransactionContext::setShared(context);
  }
  void TearDown() override {
    // Delayed work, such as the ratio bar's 0.2 second wait, is run out while the shared context
    // is still set. Clearing the context first would let that work run without it.
    driver.runUntilIdle();
    TransactionContext::setShared(nullptr);
    removeFiles();
    ui::Screen::setMetrics({375, 667}, 1);
  }
  static void removeFiles() {
    CommonFileFunc::removeFilePath(CommonFileFunc::getDocumentFilePath(TransactionContext::kBullishFile));
    CommonFileFunc::removeFilePath(CommonFileFunc::getDocumentFilePath(TransactionContext::kPraiseFile));
  }
  // Sets the row up in the order a host must keep: code, totals and delegate first, then setData,
  // which draws from them. The counts given here are the host's totals and show only when the
  // context holds no record for the code.
  std::shared_ptr<BullishStockCell> cell(int32_t bull = 0, int32_t bear = 0) {
    auto c = std::make_shared<BullishStockCell>("lookmorecell");
    auto totals = std::make_shared<YRKBullishItem>();
    totals->setCode(kCode);
    totals->setBullishNum(bull);
    totals->setBearishNum(bear);
    c->setCode(kCode);
    c->setItem(totals);
    c->setDelegate(recorder);
    c->setData();
    return c;
  }

  // Members are built in this order and destroyed in reverse, so the virtual clock is in place
  // before the driver and outlives it. The tests then move time with advance instead of waiting.
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  test::ScopedUserManagement user;
  std::shared_ptr<TransactionContext> context;
  // The fixture has to own the recorder, because the row keeps only a weak pointer to its delegate
  // and would report to nobody once it was gone.
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

TEST_F(CommunityRowsTest, TheVoteLineTellsTheSideThePriceAndTheMoveSinceTheVote) {
  const std::string today = "2016-06-28";
  struct Case {
    int32_t mark;
    std::string price, date, current;
    std::string text;
    uint64_t sideColour;
    std::string direction;  // coloured too when not empty
    uint64_t directionColour;
  };
  // The percentage is the move divided by the current price, not by the price at the vote: from
  // 10.00 to 11.00 it is 1.00 / 11.00 = 9.09%, and down to 9.00 it is 1.00 / 9.00 = 11.11%. From
  // 0.57 to 0.56 it is 0.01 / 0.56 = 1.79%. When the prices agree to the hundredth, the side word
  // is expected in 376 whichever way the vote went.
  const Case cases[] = {
      {1, "12.34", today, "12.50", "您已看好这支股票，当前价格12.34", 375, "", 0},
      {-1, "12.34", today, "12.50", "您已看空这支股票，当前价格12.34", 376, "", 0},
      {1, "10.00", "2016-06-25", "11.00", "3天前您看好这只股票，当时价格10.00,至今已上涨9.09%", 375, "上涨", 375},
      {1, "10.00", "2016-06-25", "9.00", "3天前您看好这只股票，当时价格10.00,至今已下跌11.11%", 375, "下跌", 376},
      {1, "10.00", "2016-06-25", "10.00", "3天前您看好这只股票，当时价格10.00,价格未变", 376, "", 0},
      {1, "10.001", "2016-06-25", "10.004", "3天前您看好这只股票，当时价格10.00,价格未变", 376, "", 0},
      // Hundredths that binary fractions put just under their value still count as theirs.
      {1, "0.57", "2016-06-25", "0.56", "3天前您看好这只股票，当时价格0.57,至今已下跌1.79%", 375, "下跌", 376},
      {1, "2.01", "2016-06-25", "2.015", "3天前您看好这只股票，当时价格2.01,价格未变", 376, "", 0},
      {-1, "10.00", "2016-06-25", "11.00", "3天前您看空这只股票，当时价格10.00,至今已上涨9.09%", 376, "上涨", 375},
      {-1, "10.00", "2016-06-25", "10.00", "3天前您看空这只股票，当时价格10.00,价格未变", 376, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The 3 days are passed for the votes of today too, whose text names no days. So it is the
    // record's date being equal to today that picks the short sentence, not the day count.
    const auto text = BullishStockCell::descriptionFor(*record(c.mark, c.price, c.date), c.current, today, 3);
    EXPECT_EQ(text.string(), c.text);
    EXPECT_EQ(colourOf(text, c.mark == 1 ? "看好" : "看空"), theme(c.sideColour));
    EXPECT_EQ(colourOf(text, "您"), theme(377)) << "the rest of the line";
    if (!c.direction.empty()) {
      EXPECT_EQ(colourOf(text, c.direction), theme(c.directionColour));
    }
  }
  EXPECT_TRUE(BullishStockCell::descriptionFor(*record(0, "10", today), "10", today, 0).empty());
}

TEST_F(CommunityRowsTest, ATapVotesOrWithdrawsByTheUsersRecordAndTheOtherSideIsLockedAfterAVote) {
  struct Case {
    int32_t mark;  // 2: no record at all
    bool bullishEnabled, bearishEnabled;
    int32_t bullishTap, bearishTap;
    bool lineShown;
  };
  // A tap value of 0 marks the locked side, for which no tap is tried. Having no record and having
  // a record with mark 0 must behave alike: both sides open, votes reported as 1 and 2, and no
  // line under the box.
  const Case cases[] = {
      {2, true, true, 1, 2, false},
      {0, true, true, 1, 2, false},
      {1, true, false, -1, 0, true},
      {-1, false, true, 0, -2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mark);
    // Files and context are renewed for each case, since the mark added for one case would
    // otherwise still be there for the next under the same code.
    removeFiles();
    context = std::make_shared<TransactionContext>();
    TransactionContext::setShared(context);
    if (c.mark != 2) context->addStockBullishDataWithItem(record(c.mark, "10.00", NSDate_Convenience::todayString()));
    auto row = cell(5, 7);
    EXPECT_EQ(row->bullishButton()->isEnabled(), c.bullishEnabled);
    EXPECT_EQ(row->bearishButton()->isEnabled(), c.bearishEnabled);
    EXPECT_EQ(!row->descriptLabel()->isHidden(), c.lineShown);
    for (auto [tag, expected] : {std::pair{int64_t(1), c.bullishTap}, std::pair{int64_t(2), c.bearishTap}}) {
      if (expected == 0) continue;
      recorder->votes.clear();
      // The previous tap has switched touch off. Switching it on again makes the check below prove
      // that this tap switches it off by itself.
      row->setVoteEnabled(true);
      row->buttonClick(tag);
      // Comparing the whole list also fails when one tap reports twice.
      EXPECT_EQ(recorder->votes, std::vector<int32_t>{expected});
      EXPECT_FALSE(row->voteEnabled()) << "no touch until the host answers";
    }
  }
}

TEST_F(CommunityRowsTest, CountsFromTenThousandShowInTenThousandsWithTheUnitAndTheBearishButtonKeepsItsOldSpan) {
  EXPECT_EQ(BullishStockCell::countText(9999), "9999");
  bool big = false;
  EXPECT_EQ(BullishStockCell::countText(10000, &big), "1.00");
  EXPECT_TRUE(big);

  // The two counts lie on either side of the limit: 9999 stays as it is without the unit, and
  // 12345 / 10000 = 1.2345 shows as 1.23 with it.
  auto row = cell(9999, 12345);
  EXPECT_EQ(row->bullishLabel()->text(), "9999");
  EXPECT_TRUE(row->bullishWLabel()->isHidden());
  EXPECT_NEAR(row->bullishTagLabel()->frame().x(), row->bullishLabel()->frame().maxX() + 5, 0.01);
  EXPECT_EQ(row->bearishLabel()->text(), "1.23");
  EXPECT_FALSE(row->bearishWLabel()->isHidden());
  // The bearish side is laid out from its picture leftwards: the unit ends at the picture, the
  // number ends at the unit, and the word ends 5 points before the number.
  EXPECT_NEAR(row->bearishWLabel()->frame().maxX(), row->bearishImageView()->frame().x(), 0.01);
  EXPECT_NEAR(row->bearishLabel()->frame().maxX(), row->bearishWLabel()->frame().x(), 0.01);
  EXPECT_NEAR(row->bearishTagLabel()->frame().maxX(), row->bearishLabel()->frame().x() - 5, 0.01);

  // On a 320-point screen the 310-point box gives the bearish button x 160 to 315.
  EXPECT_EQ(row->box()->frame(), (gfx::Rect{5, 7, 310, 60}));
  // Inside the box the button starts at 310 - 150 = 160 and is 310 / 2 = 155 wide.
  EXPECT_EQ(row->bearishButton()->frame(), (gfx::Rect{160, 0, 155, 60}));
}

TEST_F(CommunityRowsTest, TheRatioBarTakesTheUsersCountsWithNegativesRaisedToZero) {
  // The record's 4 and -3 must win over the host's totals of 100 and 100, for the labels and for
  // the bar.
  context->addStockBullishDataWithItem(record(1, "10.00", NSDate_Convenience::todayString(), 4, -3));
  auto row = cell(100, 100);
  EXPECT_EQ(row->bearishLabel()->text(), "-3") << "shown as they are";
  row->showPogressAnimation();
  driver.advance(0.1);
  EXPECT_EQ(row->progressView()->rValue(), 0) << "0.2 seconds later";
  // This brings the time to 0.3 seconds, past the bar's delay of 0.2, while the first step stopped
  // short of it at 0.1.
  driver.advance(0.2);
  EXPECT_EQ(row->progressView()->rValue(), 4);
  EXPECT_EQ(row->progressView()->lValue(), 0);
  // The raising to 0 is written into the user's record in the context, not just handed to the bar.
  EXPECT_EQ(context->stockBullishDataWithCode(kCode)->bearishNum(), 0);
}

TEST_F(CommunityRowsTest, TheVoteLineShowsWholeOnANarrowScreen) {
  // On 320 points the usual line of an earlier vote is wider than the screen at its full size.
  const std::string twelveDaysAgo =
      fnd::DateFormatter("yyyy-MM-dd").string(fnd::Date::now().addingTimeInterval(-12 * 86400));
  for (double width : {320.0, 375.0}) {
    SCOPED_TRACE(width);
    ui::Screen::setMetrics({width, 568}, 1);
    removeFiles();
    context = std::make_shared<TransactionContext>();
    TransactionContext::setShared(context);
    // The current price has to be in the context before the row is filled, because the line is
    // worked out in setData. Here (13.46 - 12.34) / 13.46 = 8.32%.
    context->setCurrentPrice("13.46");
    context->addStockBullishDataWithItem(record(1, "12.34", twelveDaysAgo));
    auto row = cell(3, 4);
    const auto& line = row->descriptLabel();
    ASSERT_TRUE(line->attributedText());
    EXPECT_EQ(line->attributedText()->string(), "12天前您看好这只股票，当时价格12.34,至今已上涨8.32%");
    // The label keeps the full width and its height of 25 on both screens, so a long line has to
    // fit by the size of its text and not by a larger frame.
    EXPECT_EQ(line->frame(), (gfx::Rect{0, 80, width, 25}));
    EXPECT_FALSE(line->isTruncated());
  }
}

TEST_F(CommunityRowsTest, TheAdvertFloorReportsItsAdvertAndAnAdvertWithoutPictureIsHidden) {
  test::ScopedAdvertisements ads;
  // A text-only slot has no picture to size the floor by.
  ads.putSlot(test::ScopedAdvertisements::textSlot(AdvertiseFloorCell::kSlot, {"开户有礼"}));
  auto text = AdvertiseFloorCell::make("advertiseviewcell", recorder);
  driver.advance(2);
  ASSERT_FALSE(recorder->adverts.empty());
  // How many reports arrive is left open, but none of them may give a height or claim that the
  // advertisement is shown.
  for (const auto& report : recorder->adverts) EXPECT_EQ(report, (std::pair<double, bool>{0, false}));
  EXPECT_TRUE(text->titleLabel()->isHidden());

  recorder->adverts.clear();
  ads.putSlot(test::ScopedAdvertisements::pictureSlot(AdvertiseFloorCell::kSlot, 1, "1"),
              {test::ScopedAdvertisements::banner(0)});
  auto floor = AdvertiseFloorCell::make("advertiseviewcell", recorder);
  driver.advance(2);
  ASSERT_FALSE(recorder->adverts.empty());
  const auto [h, shown] = recorder->adverts.back();
  EXPECT_TRUE(shown);
  // The advertisement is as wide as the screen less 55 points, here 265, and its reported height
  // must be the one that fits this width.
  EXPECT_NEAR(h, floor->adView()->config()->getFitHeightWithWidth(320 - 55), 0.01);
  EXPECT_GT(h, 0);
  EXPECT_FALSE(floor->titleLabel()->isHidden());

  // Closing reports 0 and hidden once; the close button goes.
  recorder->adverts.clear();
  floor->closeBtnClick();
  driver.advance(1);
  // The list was emptied before the close, so this holds exactly one report. A second one would
  // fail the test.
  EXPECT_EQ(recorder->adverts, (std::vector<std::pair<double, bool>>{{0, false}}));
  EXPECT_TRUE(floor->closeBtn()->isHidden());
}

TEST_F(CommunityRowsTest, TheAdvertFloorsSeparatorLiesInsideTheRowTheHostGivesIt) {
  ui::Screen::setMetrics({375, 667}, 1);
  test::ScopedAdvertisements ads;
  ads.putSlot(test::ScopedAdvertisements::pictureSlot(AdvertiseFloorCell::kSlot, 1, "1"),
              {test::ScopedAdvertisements::banner(0, {375, 90})});
  auto floor = AdvertiseFloorCell::make("advertiseviewcell", recorder);
  driver.advance(2);
  ASSERT_FALSE(recorder->adverts.empty());
  const auto [h, shown] = recorder->adverts.back();
  ASSERT_TRUE(shown);
  // The banner is 375 by 90 and is scaled to the 375 - 55 = 320 points left for it, which gives 90
  // * 320 / 375 = 76.8.
  EXPECT_NEAR(h, 90.0 * 320 / 375, 0.01);
  // The host's row: the floor's top 13, the title's 40, the advertisement and 10 under it.
  const double row = h + 13 + 40 + 10;
  // The advertisement starts at 13 + 40 = 53, right under the title. With h = 76.8 the row is
  // 139.8 high, so the separator below is expected at 138.8.
  EXPECT_EQ(floor->adView()->frame(), (gfx::Rect{45, 53, 320, h}));
  // Sized to fit at once: its own parts (the close area) follow the new height.
  ASSERT_TRUE(floor->adView()->closeBtn());
  // The close area is 40 points square, at the right edge (320 - 40 = 280) and centred in the
  // height: 76.8 / 2 - 20 = 18.4. A value worked out from an earlier height would miss this.
  EXPECT_EQ(floor->adView()->closeBtn()->frame(), (gfx::Rect{280, h / 2 - 20, 40, 40}));
  // One point above the row's foot, as the empty floor has it (62 of 63): the cell clips the rest.
  EXPECT_EQ(floor->sepLineImgView()->frame(), (gfx::Rect{10, row - 1, 355, 0.5}));
  EXPECT_EQ(floor->closeBtn()->frame(), (gfx::Rect{325, 13, 40, 20}));
}

TEST_F(CommunityRowsTest, TheAdvertFloorsTitleFollowsTheAdvertShownEvenWhenThatOneHasNoText) {
  test::ScopedAdvertisements ads;
  using Ads = test::ScopedAdvertisements;
  const std::string picture = "http://127.0.0.1/ad/138_";
  ads.putSlot(Ads::slot(AdvertiseFloorCell::kSlot, "1",
                        {Ads::advertisement("开户有礼", "", "", {picture + "0.png"}),
                         Ads::advertisement("", "", "", {picture + "1.png"})}),
              {Ads::banner(0), Ads::banner(1)});
  auto floor = AdvertiseFloorCell::make("advertiseviewcell", recorder);
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 320, 568});
  window->makeKeyAndVisible();
  floor->setFrame({0, 0, 320, 200});
  window->addSubview(floor);
  driver.advance(2);
  ASSERT_FALSE(recorder->adverts.empty());
  ASSERT_TRUE(recorder->adverts.back().second);
  EXPECT_EQ(floor->titleLabel()->text(), "开户有礼");

  // With two advertisements, the first turn leads to the one without text and the second back to
  // the first. The empty title proves that the old text is cleared and not left standing.
  for (const char* expected : {"", "开户有礼"}) {
    const int64_t page = floor->adView()->page();
    // Calls the timer's handler directly, so the turn does not depend on the carousel's interval.
    floor->adView()->_handleScrllTimer();
    driver.advance(1);
    ASSERT_NE(floor->adView()->page(), page) << "the carousel turned";
    EXPECT_EQ(floor->titleLabel()->text(), expected) << "page " << floor->adView()->page();
  }
}

TEST_F(CommunityRowsTest, TheNewsRowFollowsTheThemeButTheTagKeepsTheListsColour) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // The theme manager is shared by the whole process, so the theme found here is put back at the
  // end. The checks between are all EXPECT, which do not leave the test early, so that last line
  // is reached.
  const uint64_t startTheme = themes.themeIndex();
  // Starting from theme 0 makes the later switch to 1 a real change, whatever theme was set
  // before.
  themes.changeThemeWithIndex(0);
  auto row = std::make_shared<CMTransactionNewsCell>("normalnewsstockcellidentifier");
  row->setContentLabelText("董事会决议公告");
  row->setTimeLabelText("14:30");
  const gfx::Color orange = gfx::Color::fromRGB(255, 162, 0);
  row->setContentTagLabelTextColor(orange);
  const gfx::Color darkHighlight = row->selectedBackgroundView()->backgroundColor();
  themes.changeThemeWithIndex(1);
  EXPECT_EQ(row->contentLabel()->textColor(), theme(310));
  EXPECT_EQ(row->timeLabel()->textColor(), theme(313));
  EXPECT_EQ(row->selectedBackgroundView()->backgroundColor(), theme(314));
  // Shows that the highlight really differs between the two themes. Without this, the check above
  // would also pass for a row that never followed the change.
  EXPECT_NE(row->selectedBackgroundView()->backgroundColor(), darkHighlight);
  EXPECT_EQ(row->contentTagLabel()->textColor(), orange);
  themes.changeThemeWithIndex(startTheme);
}

}  // namespace BullishStockCell_test
}  // namespace yrk
