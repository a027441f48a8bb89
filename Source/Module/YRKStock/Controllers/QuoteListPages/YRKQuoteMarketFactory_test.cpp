// The quote list router: what each page kind opens and how it is configured (a table of cases),
// the kinds of later steps opening their stand-ins or the registered makers, the one-shot
// sub-list mode, and the direct openers, pushing on the current navigation controller.

#include "YRKQuoteMarketFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "YRKProjectContext.h"

namespace yrk {
namespace YRKQuoteMarketFactory_test {

// Hands out one navigation controller whatever index is asked for, so each page the router pushes
// lands on a stack the test can read. The stack starts with a plain root controller, so
// topViewController has something to return before the first jump.
class NavigationShell : public YRKProjectShell {
 public:
  std::shared_ptr<ui::NavigationController> navigationViewController(int32_t) const override { return nav; }
  std::shared_ptr<ui::NavigationController> nav =
      std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
};

// Each test gets a new fixture, and with it a router without makers, flag or held page and a stack
// holding the root alone. The project context is shared by the whole process, so the shell is put
// in before each test and taken out after it.
class QuoteMarketFactoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Column building in the list base page stretches the last column to the screen width, so the
    // size is fixed before a page is made.
    ui::Screen::setMetrics({375, 667}, 1);
    YRKProjectContext::sharedInstance().setShell(shell);
  }
  // The context outlives the fixture; without this a later test could push on this test's stack.
  void TearDown() override { YRKProjectContext::sharedInstance().setShell(nullptr); }

  // Builds a page without pushing it, so neither the stack nor the sub-list flag plays a part. The
  // result is null both for a kind without page and for a page of another class.
  std::shared_ptr<YRKCommonStockListViewController> common(int32_t kind, const fnd::Value& info) {
    return std::dynamic_pointer_cast<YRKCommonStockListViewController>(router.quoteListViewControllerByType(kind, info));
  }
  ui::ViewControllerPtr top() const { return shell->nav->topViewController(); }

  std::shared_ptr<NavigationShell> shell = std::make_shared<NavigationShell>();
  YRKQuoteMarketFactory router;
};

using V = fnd::Value;

TEST_F(QuoteMarketFactoryTest, CommonPageKinds) {
  struct Case {
    const char* what;
    int32_t kind;
    V info;
    std::string title;
    uint16_t listType;
    int64_t fieldType;
    int32_t sortField;
    // 1 is ascending and 0 descending, as the list base page reads it.
    int16_t direction;
    bool sortDisabled;
    std::string firstCell;
    // Empty also means that the page must have no drop-down; the loop derives that check from this
    // field.
    std::vector<uint16_t> stockTypes;
    // The position expected to be selected in the drop-down.
    int64_t selected;
    bool autoRefresh;
  };
  // The numbers are written out instead of taken from kHSMarketTypes, so a change to that constant
  // fails here. The position in this list gives the selected index of the cases that use it: type
  // 101 is at 1, type 29 at 10, and a missing type reads 0 and is found at 0.
  const std::vector<uint16_t> hs = {0, 101, 25, 1, 11, 21, 12, 22, 111, 28, 29, 5, 4, 6};
  const Case cases[] = {
      {"index list", 0, V::dictionary({{"QuoteType", 101}}), "沪深市场", 101, 33277, 0, 0, true, "", hs, 1, true},
      {"Hong Kong main board", 0, V::dictionary({{"QuoteType", 35}}), "行情列表", 35, 33277, 1, 0, false, "香港主板", {}, 0,
       false},
      {"new three-board, falling", 0,
       V::dictionary({{"QuoteType", 29}, {"QuoteSortField", 1}, {"QuoteInfo_ListDirection", true}}), "沪深市场", 29, 33277,
       1, 1, false, "", hs, 10, true},
      {"graded fund", 0, V::dictionary({{"QuoteType", 19}}), "分级基金", 19, 33277, 1, 0, false, "分级A", {20, 19}, 0, true},
      {"fund", 0, V::dictionary({{"QuoteType", 14}}), "基金", 14, 33277, 1, 0, false, "上证基金", {}, 0, true},
      {"base layer", 0, V::dictionary({{"QuoteType", 124}}), "基础层", 124, 33277, 1, 0, false, "做市", {121, 120}, 0, true},
      {"unknown type", 0, V::dictionary({{"QuoteType", 7777}}), "行情列表", 7777, 33277, 1, 0, false, "", {}, 0, true},
      {"no dictionary", 0, V(), "沪深市场", 0, 33277, 1, 0, false, "", hs, 0, true},
      {"market switch", 2, V(), "沪深市场", 0, 33277, 1, 0, false, "", hs, 0, true},
      {"turnover", 3, V(), "沪深市场", 0, 33277, 21, 0, false, "沪深A股", {}, 0, true},
      {"S&P 500", 5, V::dictionary({{"QuoteType", 208}}), "美国市场", 208, 145, 1, 0, false, "标普500", {}, 0, true},
      {"Nasdaq China", 5, V::dictionary({{"QuoteType", 320}}), "美国市场", 320, 145, 1, 0, false, "Nasdaq中国", {}, 0, true},
      {"global", 6, V::dictionary({{"QuoteType", 102}}), "全球市场", 102, 145, 0, 0, true, "全球指数", {}, 0, true},
      {"bonds", 11, V::dictionary({{"QuoteType", 13}, {"QuoteListTitle", "上证债券"}}), "债券", 13, 145, 1, 0, false,
       "上证债券", {}, 0, true},
      {"five minutes", 15, V(), "5分钟涨幅", 0, 32928, 25, 0, false, "", {0, 11, 21, 12, 22, 14, 24, 1, 25, 26, 13, 23}, 0,
       true},
      {"market with first cell", 22, V(), "沪深市场", 0, 33277, 1, 0, false, "沪深A股", hs, 0, true},
      {"rising last", 23, V(), "沪深市场", 0, 33277, 1, 1, false, "沪深A股", {}, 0, true},
      {"three-board market making", 24, V(), "三板做市", 45, 33277, 1, 1, false, "三板做市", {}, 0, true},
      {"three-board agreement", 25, V(), "三板协议", 46, 33277, 1, 1, false, "三板协议", {}, 0, true},
  };
  for (const Case& c : cases) {
    // Adds the case's name to a failure message, since every case fails on the same lines.
    SCOPED_TRACE(c.what);
    auto page = common(c.kind, c.info);
    // A null page ends the whole test, because the checks below dereference it.
    ASSERT_TRUE(page);
    EXPECT_EQ(page->customTitle(), c.title);
    EXPECT_EQ(page->currentListType(), c.listType);
    EXPECT_EQ(page->fieldType(), c.fieldType);
    EXPECT_EQ(page->sortField(), c.sortField);
    EXPECT_EQ(page->sortDirection(), c.direction);
    EXPECT_EQ(page->sortDisabled(), c.sortDisabled);
    EXPECT_EQ(page->firstCellText(), c.firstCell);
    EXPECT_EQ(page->stockTypes(), c.stockTypes);
    EXPECT_EQ(page->hasDropDownView(), !c.stockTypes.empty());
    EXPECT_EQ(page->defaultSelectTitleIdx(), c.selected);
    EXPECT_EQ(page->autoRefresh(), c.autoRefresh);
  }
  // The titles follow the order of the stock types expected above, {20, 19}, while the first cell
  // names the list that was asked for, type 19.
  EXPECT_EQ(common(0, V::dictionary({{"QuoteType", 19}}))->dropDownViewTitles(),
            (std::vector<std::string>{"分级B", "分级A"}));
  // A global list with codes shows those codes; a code list of no codes is none.
  auto global = common(6, V::dictionary({{"QuoteType", 102}, {"QuoteCodeList", V::array({"SH000001", "SZ399001"})}}));
  EXPECT_EQ(global->codeList(), (std::vector<std::string>{"SH000001", "SZ399001"}));
  EXPECT_TRUE(common(6, V::dictionary({{"QuoteCodeList", V::array({})}}))->codeList().empty());
}

TEST_F(QuoteMarketFactoryTest, LaterPagesOpenTheirStandInsOrRegisteredMakers) {
  struct Case {
    int32_t kind;
    const char* pageClass;
  };
  const Case made[] = {{1, "YRKStockPlateListViewController"}, {4, "YRKHKStockListViewController"},
                       {7, "YRKProductListViewController"},    {8, "YRKCommodityListViewController"},
                       {10, "YRKOptionListViewController"},    {12, "YRKDDEDescisionViewController"},
                       {13, "YRKSVZJLViewController"},         {14, "YRKSVZJLViewController"},
                       {16, "YRKYQYLViewController"},          {17, "YRKJDTJViewController"},
                       {18, "YRKJYGZViewController"},          {19, "YRKStockOpenFundListViewController"},
                       {20, "YRKSubFundViewController"}};
  for (const Case& c : made) {
    SCOPED_TRACE(c.kind);
    router.redirectToQuoteListByType(c.kind, V::dictionary({{"QuoteType", 7}}));
    auto standIn = std::dynamic_pointer_cast<YRKQuoteListPageStandIn>(top());
    ASSERT_TRUE(standIn);
    EXPECT_EQ(standIn->pageClass(), c.pageClass);
    // Kind 14 replaces the caller's list type with 105; the other kinds pass on the 7 they were
    // given.
    EXPECT_EQ(standIn->userInfo()["QuoteType"].intValue(), c.kind == 14 ? 105 : 7);
  }
  // The last kind of the loop, 20, is still on top, and it got no title from a dictionary that
  // holds only a list type.
  EXPECT_EQ(std::dynamic_pointer_cast<YRKStockBaseViewController>(top())->customTitle(), "");
  // The short overload passes an empty value, so the title must come from the kind alone.
  router.redirectToQuoteListByType(14);
  EXPECT_EQ(std::dynamic_pointer_cast<YRKStockBaseViewController>(top())->customTitle(), "板块资金");

  // Kinds without a page push nothing.
  const size_t depth = shell->nav->viewControllers().size();
  // 9 and 21 lie inside the range but have no page, and 26 and -1 lie outside it. 1000 is
  // kPlateStocksKind, a key for makers that must not open through this call.
  for (int32_t kind : {9, 21, 26, -1, 1000}) router.redirectToQuoteListByType(kind);
  EXPECT_EQ(shell->nav->viewControllers().size(), depth);

  // Product classes: title from the title, else the category, else the parent; a drop-down
  // from two categories on.
  auto product = router.quoteListViewControllerByType(
      7, V::dictionary({{"kParentName", "期货"}, {"kCategoryList", V::array({"股指期货", "商品期货"})}}));
  // Neither a title nor a category name is given, so the parent name, the last choice, is used.
  EXPECT_EQ(product->customTitle(), "期货");
  EXPECT_TRUE(product->hasDropDownView());

  // A registered maker gets the dictionary and makes the page.
  fnd::Value seen;
  router.setPageMaker(10, [&](const fnd::Value& info) {
    seen = info;
    return CMViewController::create<YRKCommonStockListViewController>(0, 2886992083LL);
  });
  router.redirectToQuoteListByType(10, V::dictionary({{"QuoteType", 3}}));
  EXPECT_TRUE(std::dynamic_pointer_cast<YRKCommonStockListViewController>(top()));
  EXPECT_EQ(seen["QuoteType"].intValue(), 3);
}

// A sub-list request must hold its page instead of pushing it, and must not affect the jump after
// it. Stack depth tells the two outcomes apart.
TEST_F(QuoteMarketFactoryTest, SubListModeIsOneShot) {
  const size_t depth = shell->nav->viewControllers().size();
  router.setNeedSubList(true);
  router.redirectToQuoteListByType(0, V::dictionary({{"QuoteType", 25}}));
  EXPECT_FALSE(router.needSubList());
  auto held = std::dynamic_pointer_cast<YRKCommonStockListViewController>(router.tmpSubList());
  ASSERT_TRUE(held);
  EXPECT_TRUE(held->subList());
  EXPECT_EQ(shell->nav->viewControllers().size(), depth);

  // A sub-list request for a kind without page clears the flag too, so the next jump pushes.
  router.setNeedSubList(true);
  router.redirectToQuoteListByType(9);
  EXPECT_FALSE(router.needSubList());
  // The page held from the first request is dropped too, so a caller can't mistake it for the
  // result of this one.
  EXPECT_FALSE(router.tmpSubList());
  router.redirectToQuoteListByType(0, V::dictionary({{"QuoteType", 25}}));
  // Exactly one page more than at the start: neither of the two sub-list requests pushed.
  ASSERT_EQ(shell->nav->viewControllers().size(), depth + 1);
  EXPECT_FALSE(std::dynamic_pointer_cast<YRKCommonStockListViewController>(top())->subList());
}

// Two fixed codes that are not in alphabetical order, so a page that sorted them would be noticed.
class HistoryServices : public YRKQuoteListRouterServices {
 public:
  std::vector<std::string> historyStockCodeArray() const override { return {"SZ300500", "SH600100"}; }
};

TEST_F(QuoteMarketFactoryTest, DirectOpeners) {
  router.goToRelatedStockWithCodeList({"SH600100", "SH600200"});
  auto related = std::dynamic_pointer_cast<YRKCommonStockListViewController>(top());
  ASSERT_TRUE(related);
  EXPECT_EQ(related->currentListType(), 60103);
  EXPECT_EQ(related->customTitle(), "相关个股");
  EXPECT_EQ(related->codeList().size(), 2u);
  EXPECT_EQ(related->sortField(), 1);

  YRKQuoteListRouterServices::setShared(std::make_shared<HistoryServices>());
  router.goToHistoryStock();
  // The services are shared by the whole process. They are restored before the first check, so a
  // failed assertion can't leave this history to other tests. This works because the codes are
  // read during the call above.
  YRKQuoteListRouterServices::setShared(nullptr);
  auto history = std::dynamic_pointer_cast<YRKCommonStockListViewController>(top());
  ASSERT_TRUE(history);
  EXPECT_EQ(history->currentListType(), 60999);
  EXPECT_EQ(history->firstCellText(), "最新浏览");
  EXPECT_EQ(history->codeList(), (std::vector<std::string>{"SZ300500", "SH600100"}));
  // Field 0 marks no column as sorted in the list base page, which fits a list kept in browsing
  // order; the related list above uses field 1.
  EXPECT_EQ(history->sortField(), 0);

  // 32928 differs from the 33277 of the ordinary lists, so the check shows that the argument
  // reaches the page.
  router.goToStockListWithListType(25, 32928);
  auto plain = std::dynamic_pointer_cast<YRKCommonStockListViewController>(top());
  EXPECT_EQ(plain->currentListType(), 25);
  EXPECT_EQ(plain->fieldType(), 32928);

  router.goToPlateStocksWithPlateCode("BK0001", "");
  auto plate = std::dynamic_pointer_cast<YRKQuoteListPageStandIn>(top());
  ASSERT_TRUE(plate);
  EXPECT_EQ(plate->pageClass(), "YRKSinglePlateListViewController");
  EXPECT_EQ(plate->userInfo()["plateCode"].str(), "BK0001");
  EXPECT_EQ(plate->customTitle(), "") << "an empty name keeps the page's own title";
  router.goToPlateStocksWithPlateCode("BK0002", "白酒");
  EXPECT_EQ(std::dynamic_pointer_cast<YRKStockBaseViewController>(top())->customTitle(), "白酒");
}

}  // namespace YRKQuoteMarketFactory_test
}  // namespace yrk
