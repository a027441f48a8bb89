// The margin order form's own part, on the loopback trade gateway (quotes 11102) and the market
// server (static data 2939, levels 2940) of one simulated exchange, through a form that only
// counts what the base asks of its pages (the default price, the maximum quantity, the
// positions): the quote road and its refresh, the controls that set the price and the quantity,
// a logged-out quote and the automatic re-login, a failed static data, the frames at 375 points,
// and the quick-jump stack with pages of other kinds in it.

#include <gtest/gtest.h>

#include "SimExchange.h"
#include "SimExchangeServer.h"
#include "TradeGateway.h"
#include "UIKit/Keyboard.h"
#include "WTDataHelper.h"
#include "WTMarginEntrustBaseController.h"
#include "WTMarginEntrustPages.h"
#include "WTMarginListPages.h"
#include "WTMenuBases.h"
#include "testing/TradeTabTestSupport.h"

namespace yrk::trade_test {
namespace WTMarginEntrustBaseController_test {

using quillon::peers::SimExchange;
using quillon::peers::TradePeers;

const int64_t kAt = SimExchange::beijingTime(2025, 3, 5, 10, 30);

// A form of the family with the hooks counted and nothing of its own.
class CountingForm : public WTMarginEntrustBaseController {
 public:
  int defaultPrices = 0, maximums = 0, positions = 0;
  void setEntrustPrice(const TRDPackageData11102&) override { ++defaultPrices; }
  void requestAvailableAmount() override { ++maximums; }
  void requestHoldList() override { ++positions; }
};

class MarginEntrustBaseTest : public TradeTabTest {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    peers.setExchange(exchange, [] { return kAt; });
    quillon::peers::SimExchangeServer::install(market, exchange, [] { return kAt; });
  }

  // Logged in on the credit account with margin quick type `quickType`, a counting form of
  // `busSellType` pushed over a root page.
  std::shared_ptr<CountingForm> open(int32_t busSellType = 0, int32_t quickType = 1) {
    EXPECT_TRUE(logIn("880001", "111111", 1));
    data->setMarginQuickType(quickType);
    auto page = CMViewController::create<CountingForm>();
    page->setBusSellType(busSellType);
    show(CMViewController::create<CMViewController>());
    push(page);
    return page;
  }
  void typeCode(CountingForm& page, const std::string& code) {
    page.stockCodeField()->setText("");
    ASSERT_TRUE(driver.typeText(*page.stockCodeField(), code));
  }
  // The quote and the levels shown.
  bool levelsShown(CountingForm& page) {
    return until([&] { return !page.entrustPriceView()->priceLabels()[4]->text().empty() && page.maximums > 0 && !busy(); });
  }
  std::optional<quillon::tradegateway::BookQuote> bookQuote(const std::string& code) const {
    return TradePeers::bookQuote(*exchange, code, kAt);
  }
  std::string shown(int64_t price, int decimals) const {
    double value = static_cast<double>(price);
    for (int i = 0; i < decimals; ++i) value /= 10;
    return WTDataHelper::formatNumberWithDigit(value, decimals);
  }

  std::shared_ptr<SimExchange> exchange = std::make_shared<SimExchange>();
};

TEST_F(MarginEntrustBaseTest, TheDefaultPriceIsOfferedOncePerQuoteAndTheMaximumAskedWhileUnknown) {
  auto page = open();
  typeCode(*page, "600100");
  ASSERT_TRUE(levelsShown(*page));
  // The form left the price empty: the levels answer does not offer it again.
  EXPECT_EQ(page->defaultPrices, 1);
  EXPECT_EQ(page->decimalPoint(), 2);
  EXPECT_EQ(page->accountField()->selectedRow(), 0);  // the Shanghai account of the quote
  ASSERT_TRUE(page->updateTime());
  // Each refresh of the levels asks the maximum again while none is shown; once one shows, no more.
  const int maximums = page->maximums;
  const size_t levels = market.receivedCount(2940);
  pass(5.1);
  ASSERT_TRUE(until([&] { return market.receivedCount(2940) > levels && page->maximums > maximums; }));
  EXPECT_EQ(page->defaultPrices, 1);
  page->availableAmountField()->setText("可买100股");
  const int shownMaximums = page->maximums;
  const size_t later = market.receivedCount(2940);
  pass(5.1);
  ASSERT_TRUE(until([&] { return market.receivedCount(2940) > later; }));
  driver.runUntilIdle();
  EXPECT_EQ(page->maximums, shownMaximums);
  // A new quote request offers the default price again; the refresh button reloads the positions.
  page->availableAmountField()->setText("");
  page->requestMarket();
  ASSERT_TRUE(until([&] { return page->defaultPrices == 2 && !busy(); }));
  auto refresh = std::dynamic_pointer_cast<ui::Button>(ui::test::find(ui::test::Query::withIdentifier("MarginRefresh")));
  ASSERT_TRUE(refresh);
  EXPECT_FALSE(refresh->imageForState(ui::ControlState::Highlighted).isNull());
  ASSERT_TRUE(driver.tap(*refresh));
  EXPECT_EQ(page->positions, 1);
}

TEST_F(MarginEntrustBaseTest, LimitsLevelsStepsAndPositionKeysSetThePriceAndQuantityThroughTheControls) {
  auto page = open();
  typeCode(*page, "600100");
  ASSERT_TRUE(levelsShown(*page));
  const auto q = bookQuote("600100");
  ASSERT_TRUE(q);
  page->amountField()->setText("1000");

  // Each control that sets the price shows the amount and asks the maximum.
  struct Step {
    const char* what;
    std::function<bool()> tap;
    std::string price;
  };
  const Step steps[] = {
      {"the limit-up", [&] { return driver.tap(*page->upLimitButton()); }, shown(q->limitUp, 2)},
      {"the limit-down", [&] { return driver.tap(*page->downLimitButton()); }, shown(q->limitDown, 2)},
      {"the row 买1", [&] { return driver.tap(*ui::test::find(*page->entrustPriceView(), ui::test::Query::withIdentifier("MarginPriceLevel5"))); }, shown(q->bids[0].first, 2)},
      {"a step up", [&] { return driver.tap(*page->priceField()->upBtn()); }, shown(q->bids[0].first + 1, 2)},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    const int before = page->maximums;
    ASSERT_TRUE(s.tap());
    EXPECT_EQ(page->priceField()->text(), s.price);
    EXPECT_EQ(page->RMBLabel()->text(), "￥" + fnd::format("%0.3f", 1000 * std::strtod(s.price.c_str(), nullptr)));
    EXPECT_EQ(page->maximums, before + 1);
  }

  // The quantity: ten digits typed keep nine; "半仓" of 1,250 is 600.
  page->amountField()->setText("");
  ASSERT_TRUE(driver.typeText(*page->amountField(), "1234567890"));
  EXPECT_EQ(page->amountField()->text(), "123456789");
  page->setAvailableAmount(1250);
  auto half = ui::test::find(*page->keyPad(), ui::test::Query::withText("半仓"));
  ASSERT_TRUE(half);
  ASSERT_TRUE(driver.tap(*half));
  EXPECT_EQ(page->amountField()->text(), "600");
  EXPECT_EQ(page->RMBLabel()->text(), "￥" + fnd::format("%0.3f", 600 * std::strtod(page->priceField()->text().c_str(), nullptr)));

  // A digit deleted: the limits go back to "--"; a limit tap then keeps the price but asks.
  page->stockCodeField()->becomeFirstResponder();
  ASSERT_TRUE(ui::Keyboard::shared().deleteBackward());
  EXPECT_EQ(page->stockCodeField()->text(), "60010");
  EXPECT_EQ(page->upLimitLabel()->text(), "--");
  page->priceField()->setText("9.00");
  const int before = page->maximums;
  ASSERT_TRUE(driver.tap(*page->upLimitButton()));
  EXPECT_EQ(page->priceField()->text(), "9.00");
  EXPECT_EQ(page->maximums, before + 1);

  // A fund of three decimals steps by 0.001.
  page->stockCodeField()->setText("");
  typeCode(*page, "510100");
  ASSERT_TRUE(levelsShown(*page));
  EXPECT_EQ(page->decimalPoint(), 3);
  page->priceField()->setText("2.650");
  ASSERT_TRUE(driver.tap(*page->priceField()->upBtn()));
  EXPECT_EQ(page->priceField()->text(), "2.651");
}

TEST_F(MarginEntrustBaseTest, LoggedOutNothingIsAskedAndTheAutomaticReloginAsksAgain) {
  auto page = open();
  const size_t quotes = peers.gateway().receivedCount(11102);
  trade().setLoginStatus(0);
  typeCode(*page, "600100");
  EXPECT_TRUE(busy());
  // The progress display gives up after 20 seconds.
  EXPECT_TRUE(passUntil([&] { return !busy(); }, 21));
  EXPECT_EQ(peers.gateway().receivedCount(11102), quotes);
  EXPECT_EQ(page->stockNameField()->text(), "");
  fnd::NotificationCenter::defaultCenter().post(kNetChangedTradeAutoLoginNotification);
  ASSERT_TRUE(until([&] { return trade().loginStatus() == 2 && peers.gateway().receivedCount(11102) > quotes; }));
  ASSERT_TRUE(levelsShown(*page));
  EXPECT_EQ(page->stockNameField()->text(), bookQuote("600100")->name);
}

TEST_F(MarginEntrustBaseTest, WithoutTheStaticDataTheLevelsWaitAndComeOnceItAnswers) {
  market.setEmptyAnswer(2939);
  auto page = open();
  typeCode(*page, "600100");
  // The levels answer asks the static data again instead of showing levels of unknown decimals.
  ASSERT_TRUE(until([&] { return market.receivedCount(2940) >= 1 && market.receivedCount(2939) >= 2 && !busy(); }));
  EXPECT_EQ(page->decimalPoint(), -1);
  EXPECT_EQ(page->entrustPriceView()->priceLabels()[4]->text(), "");
  EXPECT_EQ(page->maximums, 0);
  EXPECT_FALSE(page->stockNameField()->text().empty());
  quillon::peers::SimExchangeServer::install(market, exchange, [] { return kAt; });
  pass(5.1);
  ASSERT_TRUE(levelsShown(*page));
  EXPECT_EQ(page->decimalPoint(), 2);
}

// A form closed with its quote and levels on their way is let go: the answers find nobody and
// no refresh follows.
TEST_F(MarginEntrustBaseTest, AClosedFormIsLetGoWithItsAnswersOnTheirWay) {
  std::weak_ptr<CountingForm> gone;
  {
    auto page = open();
    typeCode(*page, "600100");
    ASSERT_TRUE(levelsShown(*page));
    page->stockCodeField()->setText("");
    // The new code's quote is taken and its answer held until the form has gone.
    peers.gateway().setHoldAnswersOf(11102);
    const size_t asked = peers.gateway().receivedCount(11102);
    typeCode(*page, "000100");
    ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11102) > asked; }));
    gone = page;
  }
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  const size_t quotes = peers.gateway().receivedCount(11102);
  EXPECT_TRUE(until([&] { return gone.expired(); }));
  peers.gateway().setHoldAnswersOf(0);
  peers.gateway().releaseHeldAnswers();
  const size_t levels = market.receivedCount(2940);
  pass(11);
  EXPECT_EQ(market.receivedCount(2940), levels);
  EXPECT_EQ(peers.gateway().receivedCount(11102), quotes);
  EXPECT_TRUE(alertTexts().empty()) << ::testing::PrintToString(alertTexts());
}

TEST_F(MarginEntrustBaseTest, TheFormsFramesAt375PointsAndTheSidesColours) {
  ASSERT_EQ(ui::Screen::main().bounds().width(), 375);
  struct Case {
    int32_t busSellType;
    gfx::Color side;
    const char* priceClass;
  } cases[] = {{0, gfx::Color::fromRGB(233, 48, 48), "PriceUpdownTextField"},
               {4, gfx::Color::fromRGB(53, 114, 241), "PriceSellUpdownTextField"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.busSellType);
    auto page = open(c.busSellType);
    EXPECT_EQ(page->segmentedControl()->frame(), (gfx::Rect{0, 0, 375, 30}));
    EXPECT_EQ(page->accountField()->frame(), (gfx::Rect{10, 40, 235, 30}));
    EXPECT_EQ(page->stockCodeField()->frame(), (gfx::Rect{10, 80, 235, 30}));
    EXPECT_EQ(page->priceField()->frame(), (gfx::Rect{10, 120, 235, 30}));
    EXPECT_EQ(page->downLimitTitle()->frame().origin, (gfx::Point{10, 159}));
    EXPECT_EQ(page->upLimitTitle()->frame().origin, (gfx::Point{127.5, 159}));
    EXPECT_EQ(page->amountField()->frame(), (gfx::Rect{10, 190, 235, 30}));
    EXPECT_EQ(page->RMBLabel()->frame().maxX(), 245);
    EXPECT_EQ(page->RMBLabel()->frame().y(), 218);
    EXPECT_EQ(page->submitBtn()->frame(), (gfx::Rect{10, 235, 235, 30}));
    EXPECT_EQ(page->entrustPriceView()->frame(), (gfx::Rect{255, 40, 110, 215}));
    EXPECT_EQ(page->keyPad()->frame().height(), 216);
    EXPECT_TRUE(page->priceField()->isKindOf(c.priceClass));
    for (ui::View* v : std::initializer_list<ui::View*>{page->stockCodeField().get(), page->priceField().get(),
                                                        page->amountField().get(), page->entrustPriceView().get(),
                                                        page->accountField()->textField().get()}) {
      EXPECT_EQ(v->layer()->borderWidth(), 1);
      EXPECT_EQ(v->layer()->borderColor(), c.side);
    }
    EXPECT_EQ(page->upLimitLabel()->text(), "--");
    EXPECT_EQ(page->priceField()->increment(), 0.01f);
    EXPECT_EQ(page->priceField()->digit(), 2);
  }
  // Without a margin task there is no bar.
  auto plain = open(0, 0);
  EXPECT_FALSE(plain->segmentedControl());
}

TEST_F(MarginEntrustBaseTest, WithRepaymentQuickTypesTheLimitsStayUnknown) {
  for (int32_t quickType : {4, 5}) {
    SCOPED_TRACE(quickType);
    auto page = open(quickType == 4 ? 4 : 5, quickType);
    typeCode(*page, "600100");
    ASSERT_TRUE(levelsShown(*page));
    EXPECT_EQ(page->upLimitLabel()->text(), "--");
    EXPECT_EQ(page->downLimitLabel()->text(), "--");
  }
}

// Every segment of every margin task, tapped on a form that marks none: the page it opens, the
// kind or list set on it, and that page marking the segment in its own bar.
TEST_F(MarginEntrustBaseTest, EachSegmentOfEachMarginTaskOpensItsPage) {
  struct Case {
    int32_t quickType;
    int64_t segment;
    const char* className;
    const char* property;
    int32_t value;
  } cases[] = {
      {1, 0, "WTMarginEntrustBuyController", "busSellType", 0},
      {1, 1, "WTMarginEntrustSellController", "busSellType", 1},
      {1, 2, "WTMarginWithdranalsViewController", "", 0},
      {1, 3, "WTMarginAssertController", "", 0},
      {1, 4, "WTComplexMenuController", "", 0},
      {2, 0, "WTLeveragedBuyController", "busSellType", 2},
      {2, 1, "WTMarginWithdranalsViewController", "", 0},
      {2, 2, "WTMarginTargetListViewController", "listType", 1119},
      {2, 3, "WTComplexMenuController", "", 0},
      {3, 0, "WTLeveragedSellController", "busSellType", 3},
      {3, 1, "WTMarginWithdranalsViewController", "", 0},
      {3, 2, "WTMarginTargetListViewController", "listType", 1121},
      {3, 3, "WTComplexMenuController", "", 0},
      {4, 0, "WTCashPayMoneyController", "", 0},
      {4, 1, "WTSellStockPayMoneyController", "busSellType", 4},
      {4, 2, "WTMarginWithdranalsViewController", "", 0},
      {4, 3, "WTMarginDebtViewController", "listType", 1109},
      {5, 0, "WTHoldStockPayStockController", "", 0},
      {5, 1, "WTBuyStockPayStockController", "busSellType", 5},
      {5, 2, "WTMarginWithdranalsViewController", "", 0},
      {5, 3, "WTMarginDebtViewController", "listType", 1110},
      {6, 0, "WTMarginCollaterInViewController", "", 0},
      {6, 1, "WTMarginCollaterOutViewController", "", 0},
      {6, 2, "WTMarginDebtViewController", "listType", 1117},
  };
  ASSERT_TRUE(logIn("880001", "111111", 1));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.quickType) + "/" + std::to_string(c.segment) + " " + c.className);
    data->setMarginQuickType(c.quickType);
    show(CMViewController::create<CMViewController>());
    auto from = CMViewController::create<CountingForm>();
    push(from);
    ASSERT_TRUE(from->segmentedControl());
    from->segmentedControl()->setTitleColor(-1);
    auto button = from->segmentedControl()->buttonWithTag(c.segment);
    ASSERT_TRUE(button);
    ASSERT_TRUE(driver.tap(*button));
    ASSERT_TRUE(top() != from && top()) << topName();
    EXPECT_TRUE(YRKTradePages::isPage(*top(), c.className)) << topName();
    if (std::string(c.property) == "busSellType") {
      auto form = std::dynamic_pointer_cast<WTMarginEntrustBaseController>(top());
      ASSERT_TRUE(form);
      EXPECT_EQ(form->busSellType(), c.value);
    } else if (std::string(c.property) == "listType") {
      auto list = std::dynamic_pointer_cast<WTMarginQuickListController>(top());
      ASSERT_TRUE(list);
      EXPECT_EQ(list->listType(), c.value);
    }
    auto opened = std::dynamic_pointer_cast<WTCommonQuickJumpViewController>(top());
    ASSERT_TRUE(opened && opened->segmentedControl());
    EXPECT_EQ(opened->segmentedControl()->selectedIndex(), c.segment);
    until([&] { return !busy(); });
  }
}

// Quick jumps between the margin pages leave one of them on the stack; the pages of other kinds
// the person opened in between stay where they were.
TEST_F(MarginEntrustBaseTest, TheStackKeepsPagesOfOtherKindsBetweenTheMarginPages) {
  EXPECT_TRUE(logIn("880001", "111111", 1));
  data->setMarginQuickType(1);
  auto root = CMViewController::create<CMViewController>();
  show(root);
  auto buy = WTMenuBases::page("WTMarginEntrustBuyController", fnd::Value::dictionary({{"busSellType", 0}}));
  push(buy);
  auto other = CMViewController::create<CMViewController>();
  push(other);
  auto sell = WTMenuBases::page("WTMarginEntrustSellController", fnd::Value::dictionary({{"busSellType", 1}}));
  push(sell);
  EXPECT_EQ(shell->nav->viewControllers(), (std::vector<ui::ViewControllerPtr>{root, other, sell}));
  // Through the bar: the positions page replaces the sale; back leads to the page of the other kind.
  ASSERT_TRUE(until([&] { return !busy(); }));
  auto bar = std::dynamic_pointer_cast<WTCommonQuickJumpViewController>(sell)->segmentedControl();
  ASSERT_TRUE(driver.tap(*bar->buttonWithTag(3)));
  ASSERT_EQ(shell->nav->viewControllers().size(), 3u);
  EXPECT_EQ(shell->nav->viewControllers()[1], other);
  EXPECT_EQ(topName(), "WTMarginAssertController");
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  EXPECT_EQ(top(), other);
}

}  // namespace WTMarginEntrustBaseController_test
}  // namespace yrk::trade_test
