// The fund pages through the real market channel against the simulated exchange: opened from the
// fund list's maker, each tab asking only its own packets and showing what the exchange has; the
// arrows stepping through the opener's list; a fund change dropping the answers of the fund
// before; the cursor on the virtual clock; the order button. Header and list cell texts from
// tables of cases.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "DLCommonFunc.h"
#include "OpenFundPages.h"
#include "PriceFundInfoView.h"
#include "ReplyTestSupport.h"
#include "SimExchangeFunds.h"
#include "testing/OpenFundTestSupport.h"
#include "StockSubPagePeer.h"
#include "UIKit/UITest.h"
#include "StockTitleColors.h"
#include "UIKit/Screen.h"
#include "YRKFundDetailPages.h"
#include "YRKMonetaryFundViewController.h"
#include "YRKOpenFundHolderStructureItem.h"
#include "YRKOpenFundShareholdingItem.h"
#include "YRKOpenFundViewController.h"
#include "YRKUIThemeManger.h"

namespace yrk {
namespace OpenFundPages_test {

using quillon::peers::SimExchange;
using quillon::peers::SimExchangeFunds;
using quillon::peers::SimFundListRow;

using test::fundItem;

class OpenFundPagesPeer : public test::StockSubPagePeer {
 protected:
  void SetUp() override {
    StockSubPagePeer::SetUp();
    at = SimExchange::beijingTime(2024, 3, 13, 10, 15);
    for (const auto& row : SimExchangeFunds::fundList(*exchange, 0, at)) openFunds.push_back(fundItem(row));
    for (const auto& row : SimExchangeFunds::fundList(*exchange, 5, at)) moneyFunds.push_back(fundItem(row));
    ASSERT_GE(openFunds.size(), 3u);
    ASSERT_GE(moneyFunds.size(), 1u);
    registerOpenFundPages();
  }
  void TearDown() override {
    YRKFundDetailPages::setMaker(nullptr);
    StockSubPagePeer::TearDown();
  }
  void releasePage() override { page.reset(); }

  // Opens the page the fund list would open for `fund` of `list`.
  void open(bool money, std::shared_ptr<YRKOpenFundListItem> fund, std::vector<std::shared_ptr<YRKOpenFundListItem>> list) {
    auto made = YRKFundDetailPages::make(money, std::move(fund), std::move(list));
    page = std::dynamic_pointer_cast<YRKOpenFundBaseViewController>(made);
    ASSERT_TRUE(page) << "the fund list still opens the stand-in";
    push(page);
    idle();
  }
  void idle() {
    ASSERT_TRUE(test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }));
    fnd::RunLoop::main().runUntilIdle();
  }
  void until(const std::function<bool()>& condition) { ASSERT_TRUE(test::waitUntil(condition)); }
  // Waits for the answer of a request of its own sent now: the exchange answers in order over
  // the one channel, so every answer the page was still waiting for has been handed over by then.
  void flush() {
    auto probe = std::make_shared<YRKOpenFundDataCenter>();
    probe->setDelegate(delegate);
    probe->request2315WithCode(openFunds[0]->code());
    const size_t calls = delegate->calls.size();
    probe->sendAllRequestWithKey("probe");
    until([&] { return delegate->calls.size() > calls; });
    idle();
  }
  // The codes of the requests of `type` the exchange received, in order.
  std::vector<std::string> requestedCodes(int16_t type) const {
    std::vector<std::string> codes;
    for (const auto& p : market.receivedPackets()) {
      if (p.type != type) continue;
      int32_t pos = 0;
      codes.push_back(DLCommonFunc::readString(p.body, pos));
    }
    return codes;
  }
  std::vector<size_t> fundCounts() const {
    std::vector<size_t> counts;
    for (int16_t t = 2310; t <= 2316; ++t) counts.push_back(market.receivedCount(t));
    return counts;
  }
  void swipeTo(int64_t pageIndex) {
    auto scroll = page->mainScrollView();
    scroll->setContentOffset({double(pageIndex) * scroll->bounds().width(), 0});
    page->scrollViewDidEndDecelerating(*scroll);
  }

  std::vector<std::shared_ptr<YRKOpenFundListItem>> openFunds, moneyFunds;
  std::shared_ptr<YRKOpenFundBaseViewController> page;
};

TEST_F(OpenFundPagesPeer, OpenFundOpensOnTheTrendOfTheExchange) {
  const auto fund = openFunds[1];
  open(false, fund, openFunds);
  ASSERT_TRUE(std::dynamic_pointer_cast<YRKOpenFundViewController>(page));
  EXPECT_EQ(page->fundIndex(), 1);
  until([&] { return !page->minuteView()->datas().empty(); });

  // Only the trend tab's packets, for the fund shown.
  EXPECT_EQ(fundCounts(), (std::vector<size_t>{1, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(requestedCodes(2311), std::vector<std::string>{fund->code()});

  EXPECT_EQ(page->titleView()->titleS()->text(), exchange->security(fund->code())->name);
  EXPECT_EQ(page->titleView()->titleD()->text(), fund->code().substr(2));
  EXPECT_EQ(page->context()->precision(), exchange->security(fund->code())->decimal);

  const auto values = SimExchangeFunds::netValues(*exchange, fund->code(), at);
  const auto& items = page->minuteView()->datas();
  ASSERT_EQ(items.size(), values.size());
  ASSERT_FALSE(items.empty());
  for (size_t i : {size_t(0), items.size() / 2, items.size() - 1}) {
    EXPECT_EQ(items[i]->date(), values[i].date) << i;
    EXPECT_NEAR(items[i]->close(), values[i].value * 1e-4, 1e-5) << i;
    EXPECT_NEAR(items[i]->average(), values[i].total * 1e-4, 1e-5) << i;
  }
  EXPECT_EQ(page->leftDateLabel()->text(), std::to_string(values.front().date));
  EXPECT_EQ(page->rightDateLabel()->text(), std::to_string(values.back().date));

  const auto texts = YRKOpenFundViewController::headerTexts(*fund);
  EXPECT_EQ(page->infoView()->priceLabel()->text(), texts.price);
  EXPECT_EQ(page->infoView()->riseRateLabel()->text(), texts.riseRate);
  EXPECT_EQ(page->infoView()->topValueLabel()->text(), texts.topValue);
  EXPECT_EQ(page->infoView()->middleNameLabel()->text(), std::to_string(fund->date()));
}

TEST_F(OpenFundPagesPeer, EachTabAsksItsOwnPacketsOnceAndShowsThem) {
  const auto fund = openFunds[0];
  open(false, fund, openFunds);
  until([&] { return !page->minuteView()->datas().empty(); });
  auto openPage = std::dynamic_pointer_cast<YRKOpenFundViewController>(page);
  const std::string code = fund->code();

  // A tap on "持股": the holdings, as the exchange holds them.
  page->segmentView()->setSelectedSegmentIndex(2);
  EXPECT_EQ(page->currentPage(), 2);
  const auto& holder = *openPage->holderController();
  until([&] { return !holder.datas().empty(); });
  const auto held = SimExchangeFunds::holdings(*exchange, code, at);
  ASSERT_EQ(holder.datas().size(), held.size());
  ASSERT_FALSE(held.empty());
  EXPECT_EQ(holder.cellText(0, 0), held[0].name);
  EXPECT_EQ(holder.stockList()->maxRowCount(), int64_t(held.size()));

  // Swipes: "份额", then "结构", then "概况".
  swipeTo(3);
  until([&] { return !openPage->sharesController()->datas().empty(); });
  EXPECT_EQ(page->segmentView()->selectedSegmentIndex(), 3);
  const auto shares = SimExchangeFunds::shares(*exchange, code, at);
  ASSERT_EQ(openPage->sharesController()->datas().size(), shares.size());
  EXPECT_EQ(openPage->sharesController()->cellText(0, 0), std::to_string(shares[0].date % 1000000));
  swipeTo(4);
  until([&] { return !openPage->strcutController()->datas().empty(); });
  EXPECT_EQ(openPage->strcutController()->datas().size(), SimExchangeFunds::holders(*exchange, code, at).size());
  swipeTo(1);
  until([&] { return !page->detailView()->openFundDetail().empty(); });
  EXPECT_EQ(page->detailView()->openFundDetail(), SimExchangeFunds::description(*exchange, code));
  EXPECT_EQ(page->detailScrollView()->contentSize().height, page->detailView()->frame().height());
  EXPECT_GT(page->detailView()->frame().height(), 16);

  // A swipe that comes back to the same page asks nothing; the other pages keep what they show.
  const auto before = fundCounts();
  swipeTo(1);
  flush();
  EXPECT_EQ(fundCounts()[0], before[0]);
  EXPECT_EQ(fundCounts()[5], before[5] + 1) << "the probe's only";
  EXPECT_EQ(holder.datas().size(), held.size());
  EXPECT_EQ(fundCounts(), (std::vector<size_t>{1, 1, 1, 1, 1, 2, 0}));
  for (int16_t t = 2310; t <= 2314; ++t) EXPECT_EQ(requestedCodes(t), std::vector<std::string>{code}) << t;
}

// A finger swiping sideways over the trend and over the description turns the page as it does
// over the rest of the paged area; up and down, a long description still scrolls.
TEST_F(OpenFundPagesPeer, SwipesOverTheChartAndTheDescriptionTurnThePages) {
  open(false, openFunds[0], openFunds);
  until([&] { return !page->minuteView()->datas().empty(); });
  ui::test::Driver driver;
  const auto settle = [&] {
    driver.advance(1);
    idle();
  };
  ASSERT_TRUE(driver.swipe(*page->minuteView(), ui::test::Driver::Direction::Left, 200));
  settle();
  ASSERT_EQ(page->currentPage(), 1) << "the trend kept the swipe";
  EXPECT_EQ(page->segmentView()->selectedSegmentIndex(), 1);
  until([&] { return !page->detailView()->openFundDetail().empty(); });

  auto detail = page->detailScrollView();
  const gfx::Size text = detail->contentSize();
  detail->setContentSize({text.width, detail->bounds().height() * 3});
  ASSERT_TRUE(driver.drag(*detail, 0, -200));
  settle();
  EXPECT_GT(detail->contentOffset().y, 0) << "a long description no longer scrolls";
  EXPECT_EQ(page->mainScrollView()->contentOffset().x, page->mainScrollView()->bounds().width());

  ASSERT_TRUE(driver.swipe(*detail, ui::test::Driver::Direction::Left, 200));
  settle();
  EXPECT_EQ(page->currentPage(), 2) << "the description kept the swipe";
  until([&] { return market.receivedCount(2312) == 1u; });
}

TEST_F(OpenFundPagesPeer, ArrowsStepThroughTheOpenersListAndStopAtItsEnds) {
  // A fund the list does not hold opens as its first entry.
  SimFundListRow row = SimExchangeFunds::fundList(*exchange, 0, at)[2];
  row.code = "OF999999";
  auto stranger = fundItem(row);
  const std::vector<std::shared_ptr<YRKOpenFundListItem>> list{openFunds[0], openFunds[1]};
  open(false, stranger, list);
  // The opening's own requests have reached the exchange before the counts are taken.
  flush();
  EXPECT_EQ(page->fundIndex(), 0);
  auto header = page->infoView();

  const auto before = fundCounts();
  ui::test::Driver driver;
  driver.tap(*header->lastButton());
  flush();
  EXPECT_EQ(page->fundIndex(), 0);
  EXPECT_EQ(page->code(), "OF999999") << "no previous fund";
  EXPECT_EQ(fundCounts()[1], before[1]);

  driver.tap(*header->nextButton());
  EXPECT_EQ(page->fundIndex(), 1);
  EXPECT_EQ(page->code(), list[1]->code());
  until([&] { return !page->minuteView()->datas().empty(); });
  EXPECT_EQ(requestedCodes(2311).back(), list[1]->code());
  EXPECT_EQ(page->titleView()->titleS()->text(), exchange->security(list[1]->code())->name);

  driver.tap(*header->nextButton());
  idle();
  EXPECT_EQ(page->fundIndex(), 1) << "no wrap at the end";
  driver.tap(*header->lastButton());
  EXPECT_EQ(page->code(), list[0]->code());
  // The visible tab stays: the new fund's trend is asked again, nothing else.
  until([&] { return requestedCodes(2311).back() == list[0]->code(); });
  flush();
  EXPECT_EQ(fundCounts()[2], 0u);
}

TEST_F(OpenFundPagesPeer, AFundChangeDropsTheAnswersOfTheFundBefore) {
  open(false, openFunds[0], openFunds);
  until([&] { return !page->minuteView()->datas().empty(); });
  // Now to another fund and, before any answer, to a code the exchange knows nothing of: the
  // first fund's answers may still come, but must not paint the page of the last.
  auto unknown = std::make_shared<YRKOpenFundListItem>();
  unknown->setCode("OF999999");
  unknown->setName("无此基金");
  page->resetWithOpenFund(openFunds[1]);
  page->resetWithOpenFund(unknown);
  // The page's requests go out through the message centre's queue, the probe's too: the probe
  // is sent once the exchange has both, so its answer comes after theirs.
  until([&] { return market.receivedCount(2311) >= 3u; });
  flush();
  EXPECT_EQ(market.receivedCount(2311), 3u);
  EXPECT_TRUE(page->minuteView()->datas().empty()) << "the trend of " << openFunds[1]->code() << " came through";
  EXPECT_EQ(page->titleView()->titleS()->text(), "无此基金");
  EXPECT_EQ(page->titleView()->titleD()->text(), "999999");
}

TEST_F(OpenFundPagesPeer, MoneyFundHasTwoTabsAndTheYieldTrend) {
  const auto fund = moneyFunds[0];
  open(true, fund, moneyFunds);
  ASSERT_TRUE(std::dynamic_pointer_cast<YRKMonetaryFundViewController>(page));
  until([&] { return !page->minuteView()->datas().empty(); });
  EXPECT_EQ(fundCounts(), (std::vector<size_t>{1, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(page->segmentView()->itemsCount(), 2);
  EXPECT_EQ(page->mainScrollView()->contentSize().width, 2 * page->mainScrollView()->bounds().width());

  const auto incomes = SimExchangeFunds::moneyIncomes(*exchange, fund->code(), at);
  ASSERT_EQ(page->minuteView()->datas().size(), incomes.size());
  EXPECT_EQ(page->rightDateLabel()->text(), std::to_string(incomes.back().date));

  const auto texts = YRKMonetaryFundViewController::headerTexts(*fund);
  EXPECT_EQ(page->infoView()->priceLabel()->text(), texts.price);
  EXPECT_EQ(page->infoView()->topValueLabel()->text(), texts.topValue);
  EXPECT_TRUE(page->infoView()->topNameLabel()->isHidden());
  EXPECT_EQ(page->infoView()->middleNameLabel()->frame().x(), 187) << "(0, H/2, W/2, H/2) made integral";
  EXPECT_NEAR(page->floatPanel()->frame().height(), page->minuteView()->frame().height() * 0.3, 0.5);

  // A swipe past the last tab asks nothing.
  const auto before = fundCounts();
  swipeTo(2);
  swipeTo(4);
  flush();
  EXPECT_EQ(page->currentPage(), 0);
  EXPECT_EQ(fundCounts()[0], before[0]);
  EXPECT_EQ(fundCounts()[6], before[6]);
  swipeTo(1);
  until([&] { return !page->detailView()->openFundDetail().empty(); });
  EXPECT_EQ(page->detailView()->openFundDetail(), SimExchangeFunds::description(*exchange, fund->code()));
}

TEST_F(OpenFundPagesPeer, CursorHidesTwoAndAHalfSecondsAfterTheTouchEnds) {
  open(false, openFunds[0], openFunds);
  until([&] { return !page->minuteView()->datas().empty(); });
  auto chart = page->minuteView();
  ASSERT_FALSE(chart->datas().empty());
  const auto model = chart->datas().back();
  page->marketViewShowCursorAtPoint(*chart, {120, 40}, 3, model);
  EXPECT_FALSE(page->floatPanel()->isHidden());
  EXPECT_EQ(page->floatPanel()->data(), model);
  EXPECT_FALSE(page->verticalCursor()->isHidden());
  EXPECT_EQ(page->verticalCursor()->frame().x(), 120);
  EXPECT_EQ(page->horizonCursor()->frame().y(), 40);
  EXPECT_FALSE(page->mainScrollView()->isScrollEnabled()) << "the pages do not swipe under the cursor";

  page->marketViewHideCursor(*chart, false);
  EXPECT_TRUE(page->mainScrollView()->isScrollEnabled());
  clock->clock().advance(2.4);
  fnd::RunLoop::main().runUntilIdle();
  EXPECT_FALSE(page->floatPanel()->isHidden());
  clock->clock().advance(0.2);
  fnd::RunLoop::main().runUntilIdle();
  EXPECT_TRUE(page->floatPanel()->isHidden());
  EXPECT_TRUE(page->verticalCursor()->isHidden());
  EXPECT_TRUE(page->horizonCursor()->isHidden());
  EXPECT_EQ(chart->selectedIndex(), -1);

  // A touch again during the delay keeps the cursor; a forced hide is at once.
  page->marketViewShowCursorAtPoint(*chart, {60, 20}, 1, model);
  page->marketViewHideCursor(*chart, false);
  clock->clock().advance(1.0);
  page->marketViewShowCursorAtPoint(*chart, {80, 20}, 2, model);
  clock->clock().advance(2.0);
  fnd::RunLoop::main().runUntilIdle();
  EXPECT_FALSE(page->floatPanel()->isHidden());
  page->marketViewHideCursor(*chart, true);
  EXPECT_TRUE(page->floatPanel()->isHidden());
}

// A fund menu that records where and for which code it was shown.
class RecordingOrderMenu : public YRKOpenFundOrderMenu {
 public:
  explicit RecordingOrderMenu(std::weak_ptr<YRKOpenFundOrderMenuOwner> owner) : owner_(std::move(owner)) {}
  bool isExist() const override { return shown_; }
  void showPopMenuWithSender(const std::shared_ptr<ui::View>& sender) override {
    shown_ = true;
    senders_.push_back(sender);
    auto owner = owner_.lock();
    codes_.push_back(owner ? owner->getCodeString() : std::string());
  }
  const std::vector<std::weak_ptr<ui::View>>& senders() const { return senders_; }
  const std::vector<std::string>& codes() const { return codes_; }

 private:
  std::weak_ptr<YRKOpenFundOrderMenuOwner> owner_;
  bool shown_ = false;
  std::vector<std::weak_ptr<ui::View>> senders_;
  std::vector<std::string> codes_;
};

TEST_F(OpenFundPagesPeer, OrderButtonShowsTheFundMenuOnceWithTheFundsCode) {
  YRKOpenFundOrderMenu::setMaker([](std::weak_ptr<YRKOpenFundOrderMenuOwner> owner) -> std::shared_ptr<YRKOpenFundOrderMenu> {
    return std::make_shared<RecordingOrderMenu>(std::move(owner));
  });
  open(false, openFunds[0], openFunds);
  YRKOpenFundOrderMenu::setMaker(nullptr);
  auto menu = std::dynamic_pointer_cast<RecordingOrderMenu>(page->orderMenu());
  ASSERT_TRUE(menu);
  const auto items = YRKStockBaseViewController_CustomNavigationItem::rightBarButtonItems(*page);
  ASSERT_FALSE(items.empty());
  auto button = std::dynamic_pointer_cast<ui::Button>(items.back()->customView());
  ASSERT_TRUE(button);
  ui::test::Driver driver;
  driver.tap(*button);
  driver.tap(*button);
  ASSERT_EQ(menu->codes(), std::vector<std::string>{openFunds[0]->code()}) << "a shown menu is not shown again";
  EXPECT_EQ(menu->senders().front().lock(), button);
}

TEST_F(OpenFundPagesPeer, AStatusBarOfAnotherHeightResizesThePage) {
  open(false, openFunds[0], openFunds);
  const double screenHeight = ui::Screen::main().bounds().height();
  for (const auto& [frame, height] : std::vector<std::pair<fnd::Value, double>>{
           {fnd::Value::array({0, 0, 375, 40}), 40},  // an in-call bar
           {fnd::Value::dictionary({{"width", 20}, {"height", 375}}), 20},
           {fnd::Value(), 20}}) {
    fnd::NotificationCenter::defaultCenter().post(fnd::UIApplicationWillChangeStatusBarFrameNotification, nullptr,
                                                  fnd::Value::dictionary({{fnd::UIApplicationStatusBarFrameUserInfoKey, frame}}));
    EXPECT_EQ(page->view()->frame().height(), screenHeight - height - 44) << height;
  }
}

TEST_F(OpenFundPagesPeer, AThemeSwitchRecoloursTabsAndHeader) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  open(false, openFunds[0], openFunds);
  page->segmentView()->setSelectedSegmentIndex(1);
  const auto texts = YRKOpenFundViewController::headerTexts(*openFunds[0]);
  for (uint64_t theme : {1 - start, start}) {
    themes.changeThemeWithIndex(theme);
    SCOPED_TRACE(theme);
    EXPECT_EQ(page->infoView()->priceLabel()->textColor(), StockTitleColors::themeColor(texts.colorID));
    EXPECT_EQ(page->segmentView()->superview(), page->view());
    EXPECT_EQ(page->segmentView()->selectedSegmentIndex(), 1) << "the tab stays";
    EXPECT_EQ(page->currentPage(), 1);
  }
  const auto before = fundCounts();
  page->segmentView()->setSelectedSegmentIndex(2);
  until([&] { return fundCounts()[2] > before[2]; });
  flush();
  EXPECT_EQ(fundCounts()[2], before[2] + 1) << "the new tab bar still sends its taps";
}

// --- Texts, without a page

struct HeaderCase {
  const char* name;
  int32_t value, prevValue, lastValue;
  const char* price;
  const char* riseRate;
  uint64_t colorID;
};

TEST(OpenFundHeader, PriceAndRiseRateFollowThePreviousValue) {
  const HeaderCase cases[] = {
      {"rise", 12500, 12000, 25000, "1.250", "4.17", 402},
      {"fall", 11400, 12000, 13000, "1.140", "-5.00", 408},
      {"equal", 10000, 10000, 10000, "1.000", "0.00", 15},
      {"no previous value", 10000, 0, 10000, "1.000", "--", 402},
      {"nothing at all", 0, 0, 0, "0.000", "--", 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    YRKOpenFundListItem fund;
    fund.setValue(c.value);
    fund.setPrevValue(c.prevValue);
    fund.setLastValue(c.lastValue);
    fund.setDate(20240312);
    const auto texts = YRKOpenFundViewController::headerTexts(fund);
    EXPECT_EQ(texts.price, c.price);
    EXPECT_EQ(texts.riseRate, c.riseRate);
    EXPECT_EQ(texts.colorID, c.colorID);
    EXPECT_EQ(texts.middleName, "20240312");
  }
  YRKOpenFundListItem money;
  money.setIncome10000(12346);
  money.setIncomeIncRate7(23456);
  money.setPrevIncome10000(11111);
  money.setPrevIncomeIncRate7(22222);
  const auto texts = YRKMonetaryFundViewController::headerTexts(money);
  EXPECT_EQ(texts.price, "1.235");
  EXPECT_EQ(texts.riseRate, "2.346");
  EXPECT_EQ(texts.topValue, "（百）万分收益 1.111");
  EXPECT_EQ(texts.middleName, "七日年化收益率 2.222");
}

TEST(OpenFundHeader, ArrowsShowTheTouchWhileHeld) {
  auto header = CMView::create<PriceFundInfoView>(gfx::Rect{0, 0, 375, 45});
  for (const auto& button : {header->lastButton(), header->nextButton()}) {
    SCOPED_TRACE(button->tag());
    const gfx::Image normal = button->currentImage();
    ASSERT_FALSE(normal.isNull());
    button->setHighlighted(true);
    const gfx::Image touched = button->currentImage();
    ASSERT_FALSE(touched.isNull());
    ASSERT_FALSE(touched.sharesBitmapWith(normal)) << "a held arrow looks as an untouched one";
    // Beside the arrow, where the plain picture is clear, the held one glows white.
    const int x = int(6 * touched.scale()), y = int(touched.size().height / 2 * touched.scale());
    EXPECT_EQ(normal.colorAt(x, y).a, 0);
    const gfx::Color glow = touched.colorAt(x, y);
    EXPECT_GT(glow.a, 0.2);
    EXPECT_GT(glow.r, 0.95);
    button->setHighlighted(false);
    EXPECT_TRUE(button->currentImage().sharesBitmapWith(normal));
  }
}

TEST(OpenFundLists, CellTextsOfHoldingsAndStructure) {
  auto holder = CMViewController::create<YRKOpenFundHolderViewController>();
  auto holding = std::make_shared<YRKOpenFundShareholdingItem>();
  holding->setName("贵州茅台");
  holding->setShares(1234500);
  holding->setPrevShares(1000000);
  holding->setFundper(812);
  holding->setFundstock(3);
  holder->refreshOpenFundData({holding});
  const std::vector<std::string> row{"贵州茅台", "12345", "8.12", "0.03", "10000", "23.45%"};
  for (size_t col = 0; col < row.size(); ++col) EXPECT_EQ(holder->cellText(0, col), row[col]) << col;
  EXPECT_EQ(holder->cellText(1, 0), "");

  auto structure = CMViewController::create<YRKOpenFundStructViewController>();
  auto split = std::make_shared<YRKOpenFundHolderStructureItem>();
  split->setDate(20231231);
  split->setOrganShares(300);
  split->setUserShares(100);
  auto empty = std::make_shared<YRKOpenFundHolderStructureItem>();
  empty->setDate(20230630);
  structure->refreshOpenFundData({split, empty});
  EXPECT_EQ(structure->cellText(0, 4), "75.00");
  EXPECT_EQ(structure->cellText(0, 6), "25.00");
  EXPECT_EQ(structure->cellText(1, 4), "--") << "no shares: no ratio";
  EXPECT_EQ(structure->cellText(1, 6), "--");
  EXPECT_EQ(structure->columnTitles().size(), 7u);
  for (const auto& column : structure->columnItems()) EXPECT_LE(column->sortField(), 0) << "no column sorts";
}

}  // namespace OpenFundPages_test
}  // namespace yrk
