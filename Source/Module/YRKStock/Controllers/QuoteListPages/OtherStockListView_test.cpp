// The other products overview: its category buttons built from the shipped configuration and
// from the product category tree that the market pages view asks the simulated exchange for over
// the market channel; the taps opening their lists through the quote list router; and the
// configurations that go wrong (a "资讯" entry, missing tags, a missing file, a long list).

#include "OtherStockListView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Foundation/FileSystem.h"
#include "Foundation/PropertyList.h"
#include "Foundation/Sandbox.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/Uuid.h"
#include "MRDPackageData2981.h"
#include "SimExchangeProducts.h"
#include "YRKQuoteMarketFactory.h"
#include "testing/MarketOverviewsTestSupport.h"

namespace yrk {
namespace OtherStockListView_test {

using V = fnd::Value;

// Unwraps a list value into plain strings, so that a whole list is compared in one check, order
// and length included.
std::vector<std::string> strings(const V& array) {
  std::vector<std::string> out;
  for (const auto& item : array.items()) out.push_back(item.stringValue());
  return out;
}

// The same for integer lists. The tests use it on tags, which pair with the titles by position.
std::vector<int64_t> numbers(const V& array) {
  std::vector<int64_t> out;
  for (const auto& item : array.items()) out.push_back(item.intValue());
  return out;
}

// The titles shown by a row's three buttons ("" for a hidden one).
std::vector<std::string> rowTitles(OtherStockListView& view, int64_t section, int64_t row) {
  // The cell comes straight from the data source method, so no table layout is needed. The cast is
  // used unchecked, which means callers must pass a row that the section really has.
  auto cell = std::dynamic_pointer_cast<OtherStockListViewCell>(
      view.cellForRowAtIndexPath(*view.marketListView(), {section, row}));
  std::vector<std::string> out;
  for (int64_t i = 0; i < 3; ++i) {
    auto button = cell->buttonView(i);
    // A hidden button and a visible one without a title both read as "". The result therefore
    // always has three entries, and an expected list must be padded: two titles in a row give
    // {"x", "y", ""}.
    out.push_back(button->isHidden() ? "" : button->pcBtn()->titleForState(ui::ControlState::Normal).value_or(""));
  }
  return out;
}

// A tree of names and class id values (inner entries: their number of children).
V tree(const std::vector<std::string>& names, const std::vector<int64_t>& ids) {
  // The two arrays are parallel: names[i] belongs to ids[i]. Entries stand parent first, followed
  // by their children. A positive id says how many direct children follow, and the leaves in these
  // tests have negative ids. So {"大宗电子", "天津贵金属", "上海黄金"} with {2, -4, -5} is one parent with two
  // leaves.
  V n = V::array(), i = V::array();
  for (const auto& name : names) n.append(V(name));
  for (int64_t id : ids) i.append(V(id));
  return V::dictionary({{MRDPackageData2981::kClassName, n}, {MRDPackageData2981::kClassID, i}});
}

// Adds three things to the exchange fixture: the product class tree on the simulated exchange,
// services that write down what they were asked to open, and a folder for configurations written
// by a test.
class OtherStockListViewTest : public test::OverviewExchangeTest {
 protected:
  void SetUp() override {
    OverviewExchangeTest::SetUp();
    quillon::peers::SimExchangeProducts::installClassTree(market, exchange,
                                                          quillon::peers::SimExchangeProducts::commodityCatalogue());
    // Each service appends one line of text to `opened`, so a test can check both which service
    // ran and with what argument. The lambdas hold `this`, which ties them to the lifetime of this
    // fixture.
    OtherStockListView::setServices({[this](int64_t index) { opened.push_back("news " + std::to_string(index)); },
                                     [this] { opened.push_back("price alerts"); },
                                     [this](const std::string& url) { opened.push_back("web " + url); }});
    // The uuid keeps the folders of separate tests apart. If the folder cannot be created, the
    // fatal assertion in SetUp keeps the test body from running.
    folder = fnd::fs::joinPath(fnd::Sandbox::tmp(), "other-" + fnd::uuidString());
    ASSERT_TRUE(fnd::fs::createDirectories(folder));
  }
  void TearDown() override {
    // The services are set on the class, not on a view, and would outlive the fixture they
    // capture. They are replaced by empty ones before the fixture is torn down.
    OtherStockListView::setServices({});
    OverviewExchangeTest::TearDown();
  }
  // A view on the page at the top of the navigation stack, reading `center`'s tree.
  std::shared_ptr<OtherStockListView> shownView() {
    // The view must sit in the page on top of the navigation stack, because taps are dropped while
    // another page covers it. The data center is set first, since prepareTableViewData() reads the
    // category tree from it.
    auto view = CMView::create<OtherStockListView>(gfx::Rect{0, 0, 375, 500}, std::weak_ptr<fnd::Object>());
    view->setDataCenter(*center);
    shell->nav->topViewController()->view()->addSubview(view);
    return view;
  }
  std::string writeConfig(const V& config) {
    const std::string path = fnd::fs::joinPath(folder, fnd::uuidString() + ".plist");
    // A non-fatal check, because the fatal ones cannot be used in a function that returns a value.
    // Each call writes a new file name, so one test can use several configurations.
    EXPECT_TRUE(fnd::plist::writeFile(path, config));
    return path;
  }

  std::vector<std::string> opened;
  std::string folder;
};

TEST_F(OtherStockListViewTest, ButtonsComeFromTheConfigurationAndTheExchangesCategoryTree) {
  // One tab only, with market id 7. The same number ends the key of the batch that is awaited
  // below.
  pages = test::pagesWith(V::array({V::dictionary({{"type", 7}, {"id", 7}, {"name", "其他"}, {"countid", 1}})}),
                          *center, forward);
  auto view = std::dynamic_pointer_cast<OtherStockListView>(pages->marketTabViewByMarket(7));
  ASSERT_NE(view, nullptr) << "the maker table gives the other products overview for market 7";
  const std::vector<std::string> titles = {"特色功能", "商品期货", "大宗电子", "外汇贵金属", "美股", "港股", "基金", "债券"};
  EXPECT_EQ(view->sectionTitleList(), titles) << "sections in the order of the configuration's keys";
  EXPECT_EQ(strings(view->sectionRecord(1)["kDetailData"]), std::vector<std::string>{"常用商品"})
      << "chosen before the tree came: only the common commodities";
  EXPECT_EQ(view->numberOfRowsInSection(*view->marketListView(), 2), 0);

  // The pages view asks the tree once, with a request of no body, while the tree is empty.
  ASSERT_TRUE(test::waitUntil([&] { return !forward->keys.empty(); }, 10.0));
  EXPECT_EQ(forward->keys, std::vector<std::string>{"OtherProuctCategory_7"});
  ASSERT_EQ(market.receivedCount(2981), 1u);
  EXPECT_EQ(test::listRequests(market).size(), 0u) << "the page asks no quotes";
  // Other packet types may have been received as well, so only those of type 2981 are looked at.
  for (const auto& packet : market.receivedPackets()) {
    if (packet.type == 2981) {
      EXPECT_TRUE(packet.body.empty());
    }
  }

  // Chosen again: the sections follow the tree the exchange sent.
  pages->segmentAction();
  // The record is read again after segmentAction(), as the one checked earlier was built without
  // the tree.
  const V futures = view->sectionRecord(1);
  EXPECT_EQ(strings(futures["kDetailData"]),
            (std::vector<std::string>{"常用商品", "上海期货", "大连商品", "郑州商品", "纽约NYMEX", "伦敦LME"}));
  // The common commodities keep their own tag 590, and the categories are numbered from 400 in
  // tree order. With five categories the last tag is 404.
  EXPECT_EQ(numbers(futures["kDetalTag"]), (std::vector<int64_t>{590, 400, 401, 402, 403, 404}));
  const V electronic = view->sectionRecord(2);
  EXPECT_EQ(strings(electronic["kDetailData"]), (std::vector<std::string>{"天津贵金属", "上海黄金"}));
  // Electronic markets are numbered from 3000 in the same way, so the tag minus 3000 is the
  // position in the section.
  EXPECT_EQ(numbers(electronic["kDetalTag"]), (std::vector<int64_t>{3000, 3001}));
  // Lets all queued work finish first. Without this wait a second request could still be on its
  // way when the count is read, and the check would pass too early.
  test::waitUntil([] { return fnd::DispatchQueue::allIdle(); });
  EXPECT_EQ(market.receivedCount(2981), 1u) << "a tree in hand is not asked again";

  auto& table = *view->marketListView();
  EXPECT_EQ(view->numberOfRowsInSection(table, 0), 3) << "nine tools, three to a row";
  // Rows are entries divided by three, rounded up: the six futures entries need two rows and the
  // two electronic markets need one.
  EXPECT_EQ(view->numberOfRowsInSection(table, 1), 2);
  EXPECT_EQ(view->numberOfRowsInSection(table, 2), 1);
  EXPECT_EQ(rowTitles(*view, 2, 0), (std::vector<std::string>{"天津贵金属", "上海黄金", ""}));
  EXPECT_FALSE(view->isSectionHasMore(0));
  // Section 0's badge: the fifth tool carries the dot.
  auto cell = std::dynamic_pointer_cast<OtherStockListViewCell>(view->cellForRowAtIndexPath(table, {0, 1}));
  // The fifth tool is entry 4, which is row 4 / 3 = 1 and button 4 % 3 = 1. Button 0 of that row
  // is entry 3 and must stay without a badge.
  EXPECT_TRUE(cell->buttonView(1)->hasBadge());
  EXPECT_FALSE(cell->buttonView(1)->badgeView()->isHidden());
  EXPECT_FALSE(cell->buttonView(0)->hasBadge());

  // Memory pressure keeps the records.
  pages->processMemoryWarning();
  EXPECT_EQ(view->numberOfRowsInSection(table, 1), 2);
}

TEST_F(OtherStockListViewTest, TapsOpenTheirListsThroughTheRouter) {
  // Read parent first: "商品期货" has two children, "上海期货" and "大连商品". The former has two leaves of
  // its own, "沪铜" and "黄金", while the latter is itself a leaf. "大宗电子" then has the leaves "天津贵金属"
  // and "上海黄金".
  center->setDicNewProductCategory(tree({"商品期货", "上海期货", "沪铜", "黄金", "大连商品", "大宗电子", "天津贵金属", "上海黄金"},
                                        {2, 2, -1, -2, -3, 2, -4, -5}));
  auto view = shownView();
  // Must follow the setting of the tree, because the section records are built from it here.
  view->prepareTableViewData();
  // Taps one entry and returns the page it opened, or null if none was pushed. An entry is its
  // position in the section: entry 8 is row 2, button 2.
  auto tap = [&](int64_t section, int64_t entry) {
    auto cell = std::dynamic_pointer_cast<OtherStockListViewCell>(
        view->cellForRowAtIndexPath(*view->marketListView(), {section, entry / 3}));
    // Back to the root without animation, so that the overview's page is on top again and accepts
    // the tap, and so that a depth above one can only come from this tap.
    shell->nav->popToRootViewController(false);
    cell->buttonView(entry % 3)->pcBtn()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
    return shell->nav->viewControllers().size() > 1 ? shell->nav->topViewController() : nullptr;
  };
  auto standIn = [](const ui::ViewControllerPtr& page) { return std::dynamic_pointer_cast<YRKQuoteListPageStandIn>(page); };
  auto common = [](const ui::ViewControllerPtr& page) {
    return std::dynamic_pointer_cast<YRKCommonStockListViewController>(page);
  };
  struct Case {
    const char* what;
    int64_t section, entry;
    std::string pageClass;
    int64_t quoteType;  // for stand-ins: "QuoteType"; for common pages: the list type
    // Usage counters that must each go up by exactly one. An empty list means this table checks no
    // counter for the case, not that none is touched.
    std::vector<int64_t> operations;
  };
  const Case cases[] = {
      {"a category of commodity futures", 1, 1, "YRKProductListViewController", 0, {1295}},
      {"the common commodities", 1, 0, "YRKCommodityListViewController", 0, {}},
      {"the yuan rate", 3, 0, "YRKCommonStockListViewController", 109, {1204}},
      {"precious metals", 3, 2, "YRKCommonStockListViewController", 110, {}},
      {"S&P 500", 4, 0, "YRKCommonStockListViewController", 208, {}},
      {"the stock connect", 5, 0, "YRKHKStockListViewController", 39, {}},
      {"all funds", 6, 0, "YRKStockOpenFundListViewController", 700, {1272}},
      {"Shanghai bonds", 7, 0, "YRKCommonStockListViewController", 13, {1252}},
      {"DDE", 0, 0, "YRKDDEDescisionViewController", 0, {1238}},
      {"stage statistics", 0, 6, "YRKJDTJViewController", 0, {1242}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<int64_t> before;
    // The counters keep running from tap to tap, so the value before the tap is kept and only the
    // difference is checked.
    for (int64_t op : c.operations) before.push_back(test::operationUses(op));
    auto page = tap(c.section, c.entry);
    ASSERT_NE(page, nullptr);
    if (auto s = standIn(page)) {
      EXPECT_EQ(s->pageClass(), c.pageClass);
      if (c.quoteType) {
        EXPECT_EQ(s->userInfo().intFor("QuoteType"), c.quoteType);
      }
    } else {
      ASSERT_NE(common(page), nullptr);
      EXPECT_EQ(c.pageClass, "YRKCommonStockListViewController");
      EXPECT_EQ(common(page)->currentListType(), c.quoteType);
    }
    for (size_t i = 0; i < c.operations.size(); ++i) EXPECT_EQ(test::operationUses(c.operations[i]), before[i] + 1);
  }

  // The category page gets the tree's dictionary; the common commodities count 1286 twice.
  auto category = standIn(tap(1, 1))->userInfo();
  // Entry 1 is the first category, as entry 0 holds the common commodities. Its page receives its
  // own name, its parent's name and its leaves.
  EXPECT_EQ(category.stringFor("kCategoryName"), "上海期货");
  EXPECT_EQ(category.stringFor("kParentName"), "商品期货");
  EXPECT_EQ(strings(category["kCategoryList"]), (std::vector<std::string>{"沪铜", "黄金"}));
  // This tap raises the counter twice, which the table above cannot express, since it expects a
  // rise of one for each operation.
  const int64_t common1286 = test::operationUses(1286);
  EXPECT_EQ(standIn(tap(1, 0))->userInfo().stringFor("QuoteListTitle"), "常用商品");
  EXPECT_EQ(test::operationUses(1286), common1286 + 2);
  EXPECT_EQ(common(tap(3, 2))->codeList(), (std::vector<std::string>{"FEXAGUSD", "FEXAUUSD", "FEXPTUSD", "FEXPDUSD"}));
  EXPECT_EQ(common(tap(7, 0))->title(), "债券");

  // An electronic market opens its parent's leaves with itself selected.
  auto product = standIn(tap(2, 1));
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->pageClass(), "YRKProductListViewController");
  EXPECT_EQ(product->userInfo().stringFor("QuoteListTitle"), "大宗电子");
  // The tapped market is the second leaf, so the index is 1, while the list still holds both
  // leaves.
  EXPECT_EQ(product->userInfo().intFor("QuoteProductTitleIndex"), 1);
  EXPECT_EQ(strings(product->userInfo()["kCategoryList"]), (std::vector<std::string>{"天津贵金属", "上海黄金"}));

  // Pages of other modules go through the services; a web page only with a configured address.
  EXPECT_EQ(tap(0, 5), nullptr);
  EXPECT_EQ(opened, std::vector<std::string>{"price alerts"});
  const int64_t tool = test::operationUses(1147);
  EXPECT_EQ(tap(0, 8), nullptr);
  EXPECT_EQ(opened.size(), 1u) << "no address configured: nothing opens";
  // The use is counted even though no address is set and nothing opens.
  EXPECT_EQ(test::operationUses(1147), tool + 1);
  // The view is not rebuilt after this, so the address must be looked up at the time of the tap.
  // The setting lives in the shared defaults and is removed right afterwards, to keep it from
  // later tests.
  fnd::UserDefaults::standard().setObject(V("http://127.0.0.1/tools.html"), "OtherProductsToolWebPage");
  tap(0, 8);
  fnd::UserDefaults::standard().removeObjectForKey("OtherProductsToolWebPage");
  EXPECT_EQ(opened.back(), "web http://127.0.0.1/tools.html");

  // While another page is on top, taps are dropped.
  auto cell = std::dynamic_pointer_cast<OtherStockListViewCell>(view->cellForRowAtIndexPath(*view->marketListView(), {4, 0}));
  shell->nav->pushViewController(std::make_shared<ui::ViewController>(), false);
  // Comparing the depth shows that the tap pushed nothing on top of the blank page.
  const size_t depth = shell->nav->viewControllers().size();
  cell->buttonView(0)->pcBtn()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  EXPECT_EQ(shell->nav->viewControllers().size(), depth);
}

TEST_F(OtherStockListViewTest, ConfigurationsThatGoWrong) {
  auto view = shownView();
  // Builds one configuration entry. Names and tags are passed separately so that their lengths can
  // differ.
  auto section = [](const char* title, std::vector<std::string> names, std::vector<int64_t> tags) {
    V n = V::array(), t = V::array();
    for (const auto& name : names) n.append(V(name));
    for (int64_t tag : tags) t.append(V(tag));
    return V::dictionary({{"kTitle", title}, {"kContent", V::dictionary({{"kDetailData", n}, {"kDetalTag", t}})}});
  };
  const std::vector<std::string> seven = {"a", "b", "c", "d", "e", "f", "g"};
  // The keys are given out of order: "b" comes first here but its section comes second. "a" has a
  // title and no content, "c" has three names for two tags, and "d" and "e" are empty because
  // their entries depend on the category tree.
  view->setMenuConfigPath(writeConfig(V::dictionary(
      {{"b", section("港股", seven, {200, 201, 202, 203, 204, 205, 206})},
       {"a", V::dictionary({{"kTitle", "资讯"}})},
       {"c", section("债券", {"上证债券", "深证债券", "上证转债"}, {100, 102})},
       {"d", section("商品期货", {}, {})},
       {"e", section("大宗电子", {}, {})}})));
  view->prepareTableViewData();
  auto& table = *view->marketListView();
  EXPECT_EQ(view->sectionTitleList(), (std::vector<std::string>{"资讯", "港股", "债券", "商品期货", "大宗电子"}));
  EXPECT_EQ(view->numberOfRowsInSection(table, 0), 0) << "a news entry has no record and no rows";
  EXPECT_EQ(view->numberOfRowsInSection(table, 1), 3) << "seven titles: three rows, wherever the section stands";
  // The seventh title is entry 6, alone in row 2, so the other two buttons are hidden.
  EXPECT_EQ(rowTitles(*view, 1, 2), (std::vector<std::string>{"g", "", ""}));
  EXPECT_EQ(rowTitles(*view, 2, 0), (std::vector<std::string>{"上证债券", "深证债券", ""}))
      << "a title without its tag is not shown";
  EXPECT_EQ(view->numberOfRowsInSection(table, 3), 1) << "no tree: the common commodities only";
  EXPECT_EQ(view->numberOfRowsInSection(table, 4), 0);

  // More than twenty electronic markets: the later ones open their products too.
  std::vector<std::string> names = {"大宗电子"};
  // The parent announces 22 children, and the loop adds exactly that many leaves, with ids from
  // -100 down to -121.
  std::vector<int64_t> ids = {22};
  for (int i = 0; i < 22; ++i) {
    names.push_back("市场" + std::to_string(i));
    ids.push_back(-100 - i);
  }
  center->setDicNewProductCategory(tree(names, ids));
  view->prepareTableViewData();
  const V electronic = view->sectionRecord(4);
  // The 22nd market has position 21, hence the tag 3000 + 21 = 3021.
  EXPECT_EQ(numbers(electronic["kDetalTag"]).back(), 3021);
  // Position 21 is row 21 / 3 = 7, button 0. The page it opens must select index 21 as well.
  auto cell = std::dynamic_pointer_cast<OtherStockListViewCell>(view->cellForRowAtIndexPath(table, {4, 7}));
  cell->buttonView(0)->pcBtn()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  auto product = std::dynamic_pointer_cast<YRKQuoteListPageStandIn>(shell->nav->topViewController());
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->pageClass(), "YRKProductListViewController");
  EXPECT_EQ(product->userInfo().intFor("QuoteProductTitleIndex"), 21);

  // The view still has sections from the previous configuration. A file that cannot be read must
  // leave it empty and not showing the old ones.
  view->setMenuConfigPath(fnd::fs::joinPath(folder, "missing.plist"));
  view->prepareTableViewData();
  EXPECT_TRUE(view->sectionTitleList().empty());
  EXPECT_EQ(view->numberOfSectionsInTableView(table), 0);
}

}  // namespace OtherStockListView_test
}  // namespace yrk
