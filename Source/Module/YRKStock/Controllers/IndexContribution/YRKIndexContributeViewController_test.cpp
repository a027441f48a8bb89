// The index contribution page against the simulated exchange on loopback: the group of two 2929
// requests as the exchange receives them, both sides filled with the exchange's contributions
// (texts and colours), the refresh button, a stock tap, the back button; and the texts of a
// side from a table of contribution items (one stock, a change, a negative contribution).

#include "YRKIndexContributeViewController.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "CMMatrixCellView.h"
#include "DLCommonFunc.h"
#include "NewTitleView.h"
#include "SimExchangeIndicators.h"
#include "YRKIndicatorsReplyClasses.h"
#include "YRKStockPageEntry.h"
#include "testing/QuoteListPageTestFixture.h"

namespace yrk {
namespace YRKIndexContributeViewController_test {

using quillon::peers::SimExchangeIndicators;

fnd::Bytes contributionBody(char a, char b, int8_t type) {
  fnd::Bytes body;
  DLCommonFunc::writeByte(body, a);
  DLCommonFunc::writeByte(body, b);
  DLCommonFunc::writeByte(body, type);
  DLCommonFunc::writeShort(body, 0);
  DLCommonFunc::writeShort(body, 20);
  return body;
}

class IndexContributePageTest : public test::QuoteListPageTest {
 protected:
  IndexContributePageTest() : QuoteListPageTest(0) {}
  void SetUp() override {
    QuoteListPageTest::SetUp();
    quillon::peers::installIndicators(market, exchange, [this] { return at; });
    registerIndicatorsReplyClasses();
    stock = CMViewController::create<YRKTrendContainerViewControllerStandIn>(1);
    showInNavigation(stock);
  }
  std::vector<fnd::Bytes> requests2929() const {
    std::vector<fnd::Bytes> out;
    for (const auto& p : market.receivedPackets())
      if (p.type == 2929) out.push_back(p.body);
    return out;
  }
  std::shared_ptr<YRKIndexContributeViewController> openPage(const std::string& code, const std::string& name) {
    auto page = CMViewController::create<YRKIndexContributeViewController>();
    page->setCode(code);
    page->setCodeName(name);
    shell->nav->pushViewController(page, false);
    driver.runUntilIdle();
    return page;
  }
  std::shared_ptr<YRKTrendContainerViewControllerStandIn> stock;
};

TEST_F(IndexContributePageTest, ShowsTheExchangesPushesAndDragsAndOpensAStock) {
  auto page = openPage("SH000001", "上证指数");
  // The stock family's title view: the name over the code without its prefix, the code in grey,
  // 140 points wide in the middle of the bar.
  auto title = std::dynamic_pointer_cast<NewTitleView>(page->navigationItem().titleView());
  ASSERT_TRUE(title);
  EXPECT_EQ(title->titleS()->text(), "上证指数");
  EXPECT_EQ(title->titleD(), page->titleDetailLabel());
  EXPECT_EQ(page->titleDetailLabel()->text(), "000001");
  EXPECT_EQ(page->titleDetailLabel()->textColor(), gfx::Color::fromRGB(182, 185, 187));
  EXPECT_EQ(title->frame().origin.x, 117.5);
  EXPECT_EQ(title->frame().size, (gfx::Size{140, 44}));
  ASSERT_TRUE(test::waitUntil([&] { return !page->leftListArray().empty() && !page->rightListArray().empty(); }, 60));
  const auto sent = requests2929();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], contributionBody('S', 'H', 0));
  EXPECT_EQ(sent[1], contributionBody('S', 'H', 1));

  const auto rows = SimExchangeIndicators::indexContribution(*exchange, "SH", at);
  ASSERT_GE(rows.size(), 2u);
  const size_t n = std::min<size_t>(20, rows.size());
  ASSERT_EQ(page->leftListArray().size(), n);
  ASSERT_EQ(page->rightListArray().size(), n);
  auto& left = *page->leftLatticeView();
  auto& right = *page->rightLatticeView();
  // Side by side at 375 points: each half wide, 21 rows of 30 points, columns w/6 + 6, + 2, - 6.
  EXPECT_EQ(left.frame(), (gfx::Rect{{0, 10}, {187.5, 21 * 30}}));
  EXPECT_EQ(right.frame(), (gfx::Rect{{187.5, 10}, {187.5, 21 * 30}}));
  EXPECT_EQ(left.columnWidthArray(), (std::vector<double>{0, 68.5, 133, 189.5}));
  ASSERT_TRUE(left.superview());
  EXPECT_EQ(left.superview()->frame(), (gfx::Rect{{0, 0}, {375, 667 - 44 - 20}}));
  EXPECT_EQ(left.cellText(0, 0), "名称");
  EXPECT_EQ(left.cellText(0, 1), "涨幅");
  EXPECT_EQ(right.cellText(0, 1), "跌幅");
  EXPECT_EQ(right.cellText(0, 2), "点数");
  // Left: the largest push first; right: the largest drag first.
  EXPECT_EQ(left.cellText(1, 0), exchange->security(rows.front().code)->name);
  EXPECT_EQ(right.cellText(1, 0), exchange->security(rows.back().code)->name);
  for (size_t i = 0; i < n; ++i) {
    const auto& item = *page->leftListArray()[i];
    const auto q = exchange->quote(item.code(), at);
    EXPECT_EQ(item.value(), (int64_t{q->last} - q->prevClose) * 10000 / q->prevClose) << item.code();
    char want[32];
    std::snprintf(want, sizeof want, "%.2f%%", item.value() / 100.0);
    EXPECT_EQ(left.cellText(int64_t(i) + 1, 1), want) << item.code();
    const uint64_t color = item.bit() > 0 ? 402 : item.bit() < 0 ? 408 : 412;
    EXPECT_EQ(left.cellColor(int64_t(i) + 1, 2), matrixThemeColor(color)) << item.code();
    EXPECT_EQ(left.cellColor(int64_t(i) + 1, 1), matrixThemeColor(color)) << item.code();
  }
  EXPECT_EQ(left.cellText(int64_t(n) + 1, 0), "") << "rows past the list are empty";

  // A stock of the right side opens the stock page with that side's stocks.
  ASSERT_TRUE(right.rowButton(2));
  EXPECT_FALSE(left.rowButton(0)) << "the title row cannot be tapped";
  ASSERT_TRUE(driver.tap(*right.rowButton(2)));
  driver.advance(1);
  auto container = std::dynamic_pointer_cast<YRKTrendContainerViewControllerStandIn>(shell->nav->topViewController());
  ASSERT_TRUE(container);
  ASSERT_NE(container, stock);
  EXPECT_EQ(container->currentCode(), page->rightListArray()[1]->code());
  EXPECT_EQ(container->stockList().size(), n);

  // Back from the index contribution page: to the stock page it was opened from.
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  ASSERT_EQ(shell->nav->topViewController(), page);
  // The refresh button in the bar asks both sides again and spins until the type-1 side has
  // answered, well before its own 5-second limit.
  ASSERT_TRUE(page->refreshBtn());
  const auto shownLeft = page->leftListArray().front();
  ASSERT_TRUE(driver.tap(*page->refreshBtn()));
  EXPECT_FALSE(page->refreshBtn()->isEnabled()) << "spinning";
  ASSERT_TRUE(market.waitForReceived(2929, 4, 30));
  ASSERT_TRUE(test::waitUntil([&] { return page->leftListArray().front() != shownLeft; }, 30));
  driver.advance(1);
  EXPECT_TRUE(page->refreshBtn()->isEnabled());

  page->handleNaviBack(nullptr);
  driver.advance(1);
  EXPECT_EQ(shell->nav->topViewController(), stock);
}

TEST_F(IndexContributePageTest, AShortCodeAsksNothing) {
  auto page = openPage("S", "");
  driver.advance(1);
  EXPECT_TRUE(requests2929().empty());
  EXPECT_EQ(page->leftLatticeView()->cellText(0, 0), "");
}

// A page whose sides are set from items (no request).
class ItemsPage : public YRKIndexContributeViewController {
 public:
  void requestData() override {}
  void show(int64_t tag, Items items) { showSide(tag, std::move(items)); }
};

std::shared_ptr<IndexGXItem> item(const std::string& name, int32_t value, int32_t bit) {
  auto i = std::make_shared<IndexGXItem>();
  i->setCode("SH6000" + std::to_string(value & 0xFF));
  i->setName(name);
  i->setValue(value);
  i->setBit(bit);
  return i;
}

TEST_F(IndexContributePageTest, SideTexts) {
  auto page = CMViewController::create<ItemsPage>();
  page->setCode("SH000001");
  shell->nav->pushViewController(page, false);
  driver.runUntilIdle();
  auto& right = *page->rightLatticeView();
  page->show(YRKIndexContributeViewController::kNegativeTag, {item("甲", 150, -37)});
  for (int64_t r = 0; r < YRKIndexContributeViewController::kRows; ++r)
    for (int64_t c = 0; c < 3; ++c) EXPECT_EQ(right.cellText(r, c), "") << "one stock: an empty table";
  page->show(YRKIndexContributeViewController::kNegativeTag, {item("甲", 150, -37), item("乙", 0, 0)});
  EXPECT_EQ(right.cellText(0, 1), "跌幅");
  EXPECT_EQ(right.cellText(1, 0), "甲");
  EXPECT_EQ(right.cellText(1, 1), "1.50%");
  EXPECT_EQ(right.cellText(1, 2), "-0.37");
  EXPECT_EQ(right.cellColor(1, 2), matrixThemeColor(408));
  EXPECT_EQ(right.cellColor(2, 1), matrixThemeColor(412));
  EXPECT_EQ(right.cellColor(1, 0), matrixThemeColor(12));
  EXPECT_EQ(right.cellText(3, 0), "");
  // A tap on a row past the list does nothing.
  const auto top = shell->nav->topViewController();
  page->latticeViewDeSelectLatticeBaseViewWithRow(right, 5);
  driver.advance(1);
  EXPECT_EQ(shell->nav->topViewController(), top);
}

}  // namespace YRKIndexContributeViewController_test
}  // namespace yrk
