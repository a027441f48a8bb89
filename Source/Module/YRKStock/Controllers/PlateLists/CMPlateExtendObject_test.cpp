// The plate block in a plain host view against the simulated exchange on loopback (dispatch
// server, data manager, market channel): each kind's requests as the exchange receives them, its
// rows as the exchange answers, sorting, kind 2's paging, the taps and the "更多" buttons; and,
// with canned replies, the edge cases of the groups and of paging (a short group, a failure, the
// pre-load trigger, the end of the list, a page that arrives after the list started over).

#include "CMPlateExtendObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "CMLogMessage.h"
#include "CMPlateExtendCells.h"
#include "DLCommonFunc.h"
#include "DLError.h"
#include "PlateListPages.h"
#include "SimExchange.h"
#include "SimExchangeLists.h"
#include "YRKCommonRequestModule.h"
#include "YRKExtendContentHostView.h"
#include "YRKSVZJLViewController.h"
#include "YRKSingleSVPlateViewController.h"
#include "YRKStockPageEntry.h"
#include "subType103Item.h"
#include "testing/ExtendBlockTestFixture.h"

namespace yrk {
namespace CMPlateExtendObject_test {

using quillon::peers::SimExchange;
using quillon::peers::SimExchangeLists;
using Bytes = fnd::Bytes;

// A 2955 request body written here, byte by byte, as the exchange must receive it.
Bytes listBody(uint16_t listId, uint16_t mask, int8_t sort, int8_t dir, int16_t begin, int16_t count,
               const std::string& code = {}) {
  // The order and width of these writes are the format under test: 2 + 2 + 1 + 1 + 2 + 2 = 10
  // bytes before the code. With an empty code nothing is written after them, not even an empty
  // string, so the overview's group requests are exactly 10 bytes long.
  Bytes b;
  DLCommonFunc::writeUnsignedShort(b, listId);
  DLCommonFunc::writeUnsignedShort(b, mask);
  DLCommonFunc::writeByte(b, sort);
  DLCommonFunc::writeByte(b, dir);
  DLCommonFunc::writeShort(b, begin);
  DLCommonFunc::writeShort(b, count);
  if (!code.empty()) DLCommonFunc::writeString(b, code);
  return b;
}

// Lists are compared by their codes in order, so a right set of rows in a wrong order fails too.
// The items are dereferenced without a check, so a list holding a null item cannot be passed.
std::vector<std::string> codesOf(const CMPlateExtendObject::Items& items) {
  std::vector<std::string> out;
  for (const auto& i : items) out.push_back(i->code());
  return out;
}

// Sets code, name and type and nothing else; a test that needs prices in the model sets them
// itself.
std::shared_ptr<YRKStockModel> security(const std::string& code, const std::string& name) {
  auto model = std::make_shared<YRKStockModel>();
  model->setCode(code);
  model->setName(name);
  model->setType(0);
  return model;
}

// Shared set-up for the tests against the exchange and, through the class derived from it, for
// those with canned replies. Expected rows are worked out from the exchange's own lists at the
// fixture's time, so no test carries a table of codes.
class PlateExtendTest : public test::ExtendBlockTest {
 protected:
  PlateExtendTest() : ExtendBlockTest(60) {}
  void SetUp() override {
    // The base runs first because the lines after it use its router and its exchange. The tests
    // need a plate the exchange really lists, so the first of its plates is taken; front()
    // requires that there is at least one.
    ExtendBlockTest::SetUp();
    registerPlateListPages(router());
    plate = SimExchangeLists::plateCodes(*exchange).front();
  }
  void TearDown() override {
    // Takes back the page makers of these kinds by setting them to null, while the base fixture is
    // still up. A kind newly registered for these tests needs its number in this list as well.
    for (int32_t kind : {1, 12, 13, 14, YRKQuoteMarketFactory::kPlateStocksKind}) router().setPageMaker(kind, nullptr);
    ExtendBlockTest::TearDown();
  }

  // Works out the rows the exchange should answer to a request, from the very bytes it received:
  // the body is read back into a query and the query is run on the lists directly. Nothing is
  // sent, so a call here never shows up in newRequests().
  std::vector<std::string> exchangeCodes(const Bytes& body) const {
    auto q = SimExchangeLists::readRequest(body, false);
    EXPECT_TRUE(q);
    // EXPECT_TRUE does not end the function, so an unreadable body must still be kept from being
    // dereferenced; it yields an empty list and the test goes on to fail on the comparison.
    return q ? SimExchangeLists::pageCodes(*exchange, *q, at) : std::vector<std::string>();
  }
  std::shared_ptr<ui::TableView> table() { return host->marketTableView(); }
  // Scrolls the row to the top and lets the driver finish before asking, so that the row is on
  // screen and its cell laid out. This moves the table, so a cell fetched earlier may have been
  // reused by the time the next one is returned.
  std::shared_ptr<ui::TableViewCell> cellAt(const ui::IndexPath& ip) {
    table()->scrollToRowAtIndexPath(ip, ui::TableViewScrollPosition::Top, false);
    driver.runUntilIdle();
    return table()->cellForRowAtIndexPath(ip);
  }
  // The operations recorded, whether still in the list or already moved to the upload queue by
  // a heartbeat.
  std::vector<int64_t> operations() {
    auto& module = YRKCommonRequestModule::sharedInstance();
    std::vector<int64_t> out;
    // Entries that are not a subType103Item are passed over. The current list is read before the
    // cached batches, so the result is not in the order of recording; callers may search it but
    // not rely on positions.
    auto collect = [&](const fnd::Value& list) {
      for (const auto& v : list.items())
        if (auto item = v.objectAs<subType103Item>()) out.push_back(item->funcId());
    };
    collect(module.accountCommList());
    for (const auto& batch : module.getUserOperationCache().items()) collect(batch);
    return out;
  }

  std::string plate;
};

// Follows one plate's member list from the first refresh through sorting to a tap. After each
// reply the block's rows are compared with what the exchange's lists give for the request bytes it
// received.
TEST_F(PlateExtendTest, MembersAskThePlatesTwentySortAndOpenAStock) {
  auto block = CMPlateExtendObject::initWithCode(plate);
  block->setStockItem(security(plate, SimExchangeLists::plateName(*exchange, plate)));
  host->setChartRowHeight(200);
  host->setBlockSection(2);
  host->setExtendObject(block);
  // Before any reply: the chart and the caption.
  EXPECT_EQ(table()->numberOfRowsInSection(2), 2);

  host->refreshTick();
  ASSERT_TRUE(waitFor([&] { return block->hasListArray(); }));
  // newRequests() hands out what has arrived since its last call, so the size checks further down
  // count the requests of one step and not of the whole test.
  auto sent = newRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], listBody(4095, 2064, 1, 0, 0, 20, plate));
  const auto expected = exchangeCodes(sent[0]);
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(codesOf(block->listArray()), expected);
  // The table counts the chart row as well, while block rows start at the caption: with 20 members
  // the section has 22 rows, the caption is block row 0 and member i is block row i + 1.
  EXPECT_EQ(table()->numberOfRowsInSection(2), int64_t(expected.size()) + 2);
  EXPECT_GE(host->reloadCount(), 1);

  auto caption = std::dynamic_pointer_cast<CMPlateHeaderCell>(cellAt(host->indexPathForBlockRow(0)));
  ASSERT_TRUE(caption);
  EXPECT_EQ(caption->titleLabel()->text(), "板块成分股");
  EXPECT_EQ(caption->moreBtn()->tag(), 4);
  EXPECT_EQ(block->style()->titleAry().at(2), "涨幅%");  // section 2: the column titles are drawn

  auto first = std::dynamic_pointer_cast<CMPlateViewCell>(cellAt(host->indexPathForBlockRow(1)));
  ASSERT_TRUE(first);
  ASSERT_EQ(first->matrixCells().size(), 5u);
  EXPECT_EQ(first->matrixCells()[0]->labelStockName()->text(), block->listArray()[0]->name());
  // The name cell starts at 0 within its parent and the parent is set in by 5, so the two checks
  // together fix where the first column begins.
  EXPECT_EQ(first->matrixCells()[0]->frame().x(), 0);
  EXPECT_EQ(first->matrixCells()[0]->superview()->frame().x(), 5);

  // Sorting by the header: "涨幅%" twice, then "最新"; "DDX" does not sort.
  struct Press {
    uint64_t column;
    std::optional<Bytes> body;
  };
  // The order of the entries matters. The first press on column 2 asks for direction 0, the same
  // body as the first load, and the second turns it to 1. Moving to column 1 and then to column 4
  // starts at 0 again. Column 3 has no body: it must send nothing.
  const Press presses[] = {{2, listBody(4095, 2064, 1, 0, 0, 20, plate)},
                           {2, listBody(4095, 2064, 1, 1, 0, 20, plate)},
                           {1, listBody(4095, 2064, 4, 0, 0, 20, plate)},
                           {4, listBody(4095, 2064, 21, 0, 0, 20, plate)},
                           {3, std::nullopt}};
  for (const Press& p : presses) {
    auto cell = CMMatrixCellView::initWithFrame({{0, 0}, {60, 30}}, p.column, 0);
    cell->setLabelText(block->style()->titleAry().at(p.column));
    // The count is taken before the press because the rows cannot show that a reply came: the
    // first press asks for the order already held and may bring back the same list.
    const int64_t reloads = host->reloadCount();
    block->style()->handleListHeaderPressed(*cell);
    if (!p.body) {
      // Runs everything pending first, so that a request sent by mistake would have been made
      // before the check for none.
      driver.runUntilIdle();
      EXPECT_TRUE(newRequests().empty()) << p.column;
      continue;
    }
    ASSERT_TRUE(waitFor([&] { return host->reloadCount() > reloads; })) << p.column;
    const auto bodies = newRequests();
    ASSERT_EQ(bodies.size(), 1u) << p.column;
    EXPECT_EQ(bodies[0], *p.body) << p.column;
    EXPECT_EQ(codesOf(block->listArray()), exchangeCodes(bodies[0])) << p.column;
  }

  // A member's row opens it on the stock page with the members to page through; the caption
  // row does nothing.
  table()->tapRowAtIndexPath(host->indexPathForBlockRow(0));
  EXPECT_EQ(shell->nav->viewControllers().size(), 1u);
  table()->tapRowAtIndexPath(host->indexPathForBlockRow(2));
  auto stock = topPage<YRKTrendContainerViewControllerStandIn>();
  ASSERT_TRUE(stock);
  EXPECT_EQ(stock->source(), 0);
  // Block row 2 is the second member, index 1, since the caption takes row 0. The whole list goes
  // along in its current sort order, the one left by the last press that sorted.
  EXPECT_EQ(stock->currentCode(), block->listArray()[1]->code());
  EXPECT_EQ(codesOf(stock->stockList()), codesOf(block->listArray()));
}

// No refresh is made here: the button has to work from the block's stock item alone, before any
// member has been loaded.
TEST_F(PlateExtendTest, MembersMoreOpensThePlatesCapitalPage) {
  auto block = CMPlateExtendObject::initWithCode(plate);
  auto model = security(plate, SimExchangeLists::plateName(*exchange, plate));
  // The two prices mark the block's own model. Further down a last close of 1000 is read as a sign
  // that the page still shows what the block handed over.
  model->setLastclose(1000);
  model->setNewprice(1010);
  block->setStockItem(model);
  host->setChartRowHeight(200);
  host->setBlockSection(2);
  host->setExtendObject(block);
  auto caption = std::dynamic_pointer_cast<CMPlateHeaderCell>(cellAt(host->indexPathForBlockRow(0)));
  ASSERT_TRUE(caption);
  ASSERT_TRUE(driver.tap(*caption->moreBtn()));
  auto page = topPage<YRKSingleSVPlateViewController>();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), model->name());
  EXPECT_TRUE(page->plateReq());
  ASSERT_TRUE(page->plateItem());
  EXPECT_EQ(page->plateItem()->code(), plate);
  // The block's prices go with it until the page's own reply brings the exchange's row (a quick
  // loopback reply may already have come).
  if (page->plateItem()->lastclose() == 1000) {
    EXPECT_EQ(page->plateItem()->newprice(), 1010);
  } else {
    // Compared as plain addresses, so that the check is about identity: once the exchange's row is
    // in, the page must hold another object and not the block's model with new values written into
    // it.
    EXPECT_NE(static_cast<const void*>(page->plateItem().get()), static_cast<const void*>(model.get()));
    EXPECT_GT(page->plateItem()->lastclose(), 0);
  }
}

// The column title cells shown in a caption's strip, by column.
std::vector<std::shared_ptr<CMMatrixCellView>> columnTitles(CMPlateHeaderCell& caption) {
  std::vector<std::shared_ptr<CMMatrixCellView>> out;
  // A std::function because the walk calls itself. It goes down until it meets a title cell and
  // stops there, so nothing inside a title is collected as a second title.
  std::function<void(const ui::ViewPtr&)> walk = [&](const ui::ViewPtr& v) {
    if (auto cell = std::dynamic_pointer_cast<CMMatrixCellView>(v)) {
      out.push_back(cell);
      return;
    }
    for (const auto& sub : v->subviews()) walk(sub);
  };
  // A caption without the strip gives an empty list, which the tests read as "no titles shown".
  if (auto strip = caption.viewWithTag(CMPlateHeaderCell::kTitleStripTag)) walk(strip);
  // Sorted by column so that titles[2] is column 2 whatever the order of the subviews.
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->idxCol() < b->idxCol(); });
  return out;
}

// Looks at the direct children and returns the first button, or null if there is none; callers
// must check before tapping.
std::shared_ptr<ui::Button> pressArea(ui::View& view) {
  for (const auto& sub : view.subviews())
    if (auto button = std::dynamic_pointer_cast<ui::Button>(sub)) return button;
  return nullptr;
}

TEST_F(PlateExtendTest, CaptionShowsColumnTitlesOnlyInSectionsTwoAndThree) {
  for (int64_t section = 0; section <= 4; ++section) {
    auto block = CMPlateExtendObject::initWithCode(plate);
    host->setChartRowHeight(100);
    host->setBlockSection(section);
    host->setExtendObject(block);
    auto caption = std::dynamic_pointer_cast<CMPlateHeaderCell>(cellAt(host->indexPathForBlockRow(0)));
    ASSERT_TRUE(caption) << section;
    EXPECT_EQ(columnTitles(*caption).size(), section == 2 || section == 3 ? 5u : 0u) << section;
    // Detaches the block before the next round sets another section, so each section is met by a
    // new block and not by the one of the round before.
    host->setExtendObject(nullptr);
  }
}

// A caption cell is used again for the next block with the same caption (the stock page turning
// from one plate to the next keeps its table): it must show and sort that block, and a block's
// sort arrow stays wherever its titles are shown again.
TEST_F(PlateExtendTest, CaptionTitlesAreTheShownBlocksAndKeepItsSortArrow) {
  const auto plates = SimExchangeLists::plateCodes(*exchange);
  ASSERT_GE(plates.size(), 2u);
  auto first = CMPlateExtendObject::initWithCode(plates[0]);
  auto second = CMPlateExtendObject::initWithCode(plates[1]);
  host->setChartRowHeight(100);
  host->setBlockSection(2);
  host->setExtendObject(first);
  auto caption = std::dynamic_pointer_cast<CMPlateHeaderCell>(cellAt(host->indexPathForBlockRow(0)));
  ASSERT_TRUE(caption);
  // The titles lie inside the caption's container, where they take presses.
  auto container = caption->viewWithTag(CMPlateHeaderCell::kContainerTag);
  ASSERT_TRUE(container);
  EXPECT_EQ(container->frame(), (gfx::Rect{{0, 0}, {375, 60}}));
  auto titles = columnTitles(*caption);
  ASSERT_EQ(titles.size(), 5u);
  // The last title's lower edge, in the container's coordinates, is exactly the container's height
  // of 60. A view reaching past its parent's bounds would still be drawn but get no touches there.
  EXPECT_EQ(titles[4]->convertRectToView(titles[4]->bounds(), container.get()).maxY(), 60);
  auto press = pressArea(*titles[2]);
  ASSERT_TRUE(press);
  ASSERT_TRUE(driver.tap(*press));
  EXPECT_EQ(first->selectField(), 2);
  EXPECT_EQ(titles[2]->labelText(), "涨幅%↓");
  // Lets the request made by the press finish before the section changes, so that its reply does
  // not arrive in the middle of the next steps.
  settle();

  host->setBlockSection(0);
  // The caption is fetched again after each change of section or block, as the table may show
  // another cell from then on; titles taken from the earlier one would prove nothing.
  caption = std::dynamic_pointer_cast<CMPlateHeaderCell>(cellAt(host->indexPathForBlockRow(0)));
  ASSERT_TRUE(caption);
  EXPECT_TRUE(columnTitles(*caption).empty());
  host->setBlockSection(3);
  caption = std::dynamic_pointer_cast<CMPlateHeaderCell>(cellAt(host->indexPathForBlockRow(0)));
  ASSERT_TRUE(caption);
  titles = columnTitles(*caption);
  ASSERT_EQ(titles.size(), 5u);
  // The arrow was gone from view in section 0 and is back in section 3, so it has to come from the
  // block's sort state and not from a label text left in a cell.
  EXPECT_EQ(titles[2]->labelText(), "涨幅%↓");

  host->setExtendObject(second);
  caption = std::dynamic_pointer_cast<CMPlateHeaderCell>(cellAt(host->indexPathForBlockRow(0)));
  ASSERT_TRUE(caption);
  titles = columnTitles(*caption);
  ASSERT_EQ(titles.size(), 5u);
  // No arrow here: the second block has not been sorted, so a text left over from the first one in
  // a reused cell would show up in this check.
  EXPECT_EQ(titles[2]->labelText(), "涨幅%");
  press = pressArea(*titles[2]);
  ASSERT_TRUE(press);
  ASSERT_TRUE(driver.tap(*press));
  EXPECT_EQ(second->selectField(), 2);
  // If the reused titles still reported to the first block, this would be its second press on
  // column 2 and would turn its direction, as in the member test.
  EXPECT_FALSE(first->isRose());  // the first plate's sort is left alone
  settle();

  // Without its style after a memory warning the caption shows no titles that could be pressed.
  host->memoryWarning();
  caption = std::dynamic_pointer_cast<CMPlateHeaderCell>(cellAt(host->indexPathForBlockRow(0)));
  ASSERT_TRUE(caption);
  EXPECT_TRUE(columnTitles(*caption).empty());
}

TEST_F(PlateExtendTest, CapitalOverviewAsksFourGroupsOfThreeAndOpensTheirItems) {
  auto block = CMPlateExtendObject::initWithType(CMPlateExtendObject::kCapitalOverview);
  block->setStockItem(security("SH000001", "上证指数"));
  host->setChartRowHeight(200);
  host->setBlockSection(2);
  host->setExtendObject(block);
  // All rows exist before any reply: the chart, two captions and four groups of three make 1 + 2 +
  // 12 = 15. The block rows are 0 caption, 1-3 plates up, 4-6 plates down, 7 caption, 8-10 stocks
  // up, 11-13 stocks down.
  EXPECT_EQ(table()->numberOfRowsInSection(2), 15);

  host->refreshTick();
  ASSERT_TRUE(waitFor([&] {
    return block->plateUpListArray().size() == 3 && block->plateDownListArray().size() == 3 &&
           block->stockUpListArray().size() == 3 && block->stockDownListArray().size() == 3;
  }));
  // Four separate requests: the exchange may take them in any order.
  auto sent = newRequests();
  const std::vector<Bytes> expected = {listBody(105, 38033, 17, 0, 0, 3), listBody(105, 38033, 17, 1, 0, 3),
                                       listBody(0, 38033, 17, 0, 0, 3), listBody(0, 38033, 17, 1, 0, 3)};
  // A sorted copy, because `expected` has to keep its order: its index ties each body to a group
  // in the comparisons that follow.
  auto sorted = expected;
  std::sort(sent.begin(), sent.end());
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sent, sorted);
  EXPECT_EQ(codesOf(block->plateUpListArray()), exchangeCodes(expected[0]));
  EXPECT_EQ(codesOf(block->plateDownListArray()), exchangeCodes(expected[1]));
  EXPECT_EQ(codesOf(block->stockUpListArray()), exchangeCodes(expected[2]));
  EXPECT_EQ(codesOf(block->stockDownListArray()), exchangeCodes(expected[3]));

  // Captions, heights and the rows of the groups.
  const std::vector<double> heights = {60, 49, 49, 49, 49, 49, 54, 60, 49, 49, 49, 49, 49, 54};
  for (int64_t row = 0; row < 14; ++row)
    EXPECT_EQ(block->heightForRowAtIndex(host->indexPathForBlockRow(row)), heights[size_t(row)]) << row;
  auto plates = std::dynamic_pointer_cast<CMPlateHeaderCell>(cellAt(host->indexPathForBlockRow(0)));
  auto stocks = std::dynamic_pointer_cast<CMPlateHeaderCell>(cellAt(host->indexPathForBlockRow(7)));
  ASSERT_TRUE(plates && stocks);
  EXPECT_EQ(plates->titleLabel()->text(), "板块资金");
  EXPECT_EQ(stocks->titleLabel()->text(), "个股资金");
  EXPECT_EQ(plates->moreBtn()->tag(), 2);
  EXPECT_EQ(stocks->moreBtn()->tag(), 3);
  auto row5 = std::dynamic_pointer_cast<CMPlateViewCell>(cellAt(host->indexPathForBlockRow(5)));
  ASSERT_TRUE(row5);
  // Block row 5 is the second of the plates going down: that group starts at row 4, so its index
  // is 5 - 4 = 1. In the same way row 12 below is index 12 - 11 = 1 of the stocks going down.
  EXPECT_EQ(row5->matrixCells()[0]->labelStockName()->text(), block->plateDownListArray()[1]->name());

  table()->tapRowAtIndexPath(host->indexPathForBlockRow(12));
  auto stock = topPage<YRKTrendContainerViewControllerStandIn>();
  ASSERT_TRUE(stock);
  EXPECT_EQ(stock->currentCode(), block->stockDownListArray()[1]->code());
  EXPECT_EQ(codesOf(stock->stockList()), codesOf(block->stockDownListArray()));
}

TEST_F(PlateExtendTest, CapitalOverviewMoreButtonsCountAndOpenTheRankings) {
  auto block = CMPlateExtendObject::initWithType(CMPlateExtendObject::kCapitalOverview);
  host->setChartRowHeight(200);
  host->setBlockSection(2);
  host->setExtendObject(block);
  struct Case {
    int64_t row;
    int64_t operation;
    uint16_t listType;
  };
  for (const Case& c : {Case{0, 1239, 105}, Case{7, 1145, 0}}) {
    auto caption = std::dynamic_pointer_cast<CMPlateHeaderCell>(cellAt(host->indexPathForBlockRow(c.row)));
    ASSERT_TRUE(caption);
    ASSERT_TRUE(driver.tap(*caption->moreBtn()));
    const auto ops = operations();
    auto page = topPage<YRKSVZJLViewController>();
    ASSERT_TRUE(page) << c.row;
    EXPECT_EQ(page->currentListType(), c.listType);
    // Searched for and not counted, because the module is a shared instance and what the first
    // round recorded may still be there in the second.
    EXPECT_NE(std::find(ops.begin(), ops.end(), c.operation), ops.end()) << c.operation;
    // Back to the root before the next round, so that the caption can be tapped again and
    // topPage() cannot find the ranking opened by the round before.
    shell->nav->popToRootViewController(false);
    driver.runUntilIdle();
  }
}

TEST_F(PlateExtendTest, PlateCapitalPagesThroughTheMembersAndStartsOverOnPullDown) {
  auto block = CMPlateExtendObject::initWithType(CMPlateExtendObject::kPlateCapital);
  block->setStockItem(security("SH000001", "上证指数"));  // an index lists every A share
  host->setExtendObject(block);
  // This kind has neither chart nor caption row. Its titles sit in the section header, so the
  // section is empty until members arrive and table row i is member i.
  EXPECT_EQ(table()->numberOfRowsInSection(0), 0);
  ASSERT_TRUE(table()->headerViewForSection(0));

  block->loadData();
  ASSERT_TRUE(waitFor([&] { return block->listArray().size() == 30; }));
  auto sent = newRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], listBody(4095, 36864, 1, 0, 0, 30, "SH000001"));
  EXPECT_EQ(codesOf(block->listArray()), exchangeCodes(sent[0]));
  // position is where the next page begins, here 30 after a first page of 30. isPreLoading stays
  // true as long as the end of the list has not been reached.
  EXPECT_EQ(block->position(), 30);
  EXPECT_TRUE(block->isPreLoading());

  // Scrolling near the end asks for the next 20.
  table()->scrollToRowAtIndexPath({0, 25}, ui::TableViewScrollPosition::Bottom, false);
  ASSERT_TRUE(waitFor([&] { return block->listArray().size() == 50; }));
  sent = newRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], listBody(4095, 36864, 1, 0, 30, 20, "SH000001"));
  // One query for rows 0 to 49 against the two pages joined: a gap or a repeated row at the seam
  // between 29 and 30 would show.
  auto all = exchangeCodes(listBody(4095, 36864, 1, 0, 0, 50, "SH000001"));
  EXPECT_EQ(codesOf(block->listArray()), all);

  // Sorting by change starts over: largest first, then smallest first on the second press.
  auto cell = CMMatrixCellView::initWithFrame({{0, 0}, {60, 30}}, 1, 0);
  cell->setLabelText("涨幅%");
  for (int8_t dir : {0, 1}) {
    const int64_t reloads = host->reloadCount();
    block->plateCapitalStyle()->handleListHeaderPressed(*cell);
    // The rows go at the press itself and not when the reply comes, so rows in the old order are
    // never mixed with a page in the new one.
    EXPECT_TRUE(block->listArray().empty());
    ASSERT_TRUE(waitFor([&] { return host->reloadCount() > reloads; }));
    sent = newRequests();
    ASSERT_EQ(sent.size(), 1u);
    // After starting over a page has 20 rows; the 30 applies to the first load.
    EXPECT_EQ(sent[0], listBody(4095, 36864, 1, dir, 0, 20, "SH000001"));
    EXPECT_EQ(codesOf(block->listArray()), exchangeCodes(sent[0]));
  }

  host->pullDown();
  EXPECT_TRUE(host->isRefreshing());
  ASSERT_TRUE(waitFor([&] { return !host->isRefreshing(); }));
  sent = newRequests();
  ASSERT_EQ(sent.size(), 1u);
  // Pulling down keeps the sort chosen last: direction 1 is still asked for, from position 0.
  EXPECT_EQ(sent[0], listBody(4095, 36864, 1, 1, 0, 20, "SH000001"));
  EXPECT_EQ(block->listArray().size(), 20u);

  // A member's row opens it within the members held.
  table()->tapRowAtIndexPath({0, 3});
  auto stock = topPage<YRKTrendContainerViewControllerStandIn>();
  ASSERT_TRUE(stock);
  EXPECT_EQ(stock->currentCode(), block->listArray()[3]->code());
  EXPECT_EQ(stock->stockList().size(), 20u);
}

TEST_F(PlateExtendTest, MemoryWarningEmptiesTheBlockAndStopsItsRequests) {
  auto block = CMPlateExtendObject::initWithType(CMPlateExtendObject::kCapitalOverview);
  host->setChartRowHeight(200);
  host->setBlockSection(2);
  host->setExtendObject(block);
  host->refreshTick();
  ASSERT_TRUE(waitFor([&] { return block->stockDownListArray().size() == 3; }));
  // Discards the requests of the first load, so that the check after the warning sees nothing but
  // what the second tick might send.
  newRequests();
  host->memoryWarning();
  EXPECT_TRUE(block->plateUpListArray().empty());
  host->refreshTick();
  driver.runUntilIdle();
  EXPECT_TRUE(newRequests().empty());
  // The rows stay although their items are gone, so the cells have to cope with a row that has no
  // item.
  EXPECT_EQ(table()->numberOfRowsInSection(2), 15);
  auto row = std::dynamic_pointer_cast<CMPlateViewCell>(cellAt(host->indexPathForBlockRow(3)));
  ASSERT_TRUE(row);  // a reused cell shows nothing of its last row
  EXPECT_TRUE(row->contentView()->viewWithTag(1030)->isHidden());
}

// ---- canned replies

// A block whose requests are kept and answered by the test.
class CannedBlock : public CMPlateExtendObject {
 public:
  struct Sent {
    fnd::Value request;
    DLCompletionBlock completion;
  };
  std::vector<Sent> sent;
  void setUp(int64_t type) { setUpWithType(type, {}); }

 protected:
  // Nothing reaches the exchange: the completion is kept until the test calls it. Replies can
  // therefore be given late, out of order, as a failure or not at all.
  void sendListRequest(const fnd::Value& request, DLCompletionBlock completion) override {
    sent.push_back({request, std::move(completion)});
  }
};

std::shared_ptr<CannedBlock> cannedBlock(int64_t type) {
  // Built directly and then set up, as the requests are caught by the override in this class.
  // Set-up is a separate step after construction, and a block must have had it before use.
  auto block = std::make_shared<CannedBlock>();
  block->setUp(type);
  return block;
}

class PlateExtendCannedTest : public PlateExtendTest {
 protected:
  // A 2955 reply with `count` A-share rows from `begin` of the exchange's list and `total`.
  fnd::Value reply(int16_t begin, int16_t count, int16_t total) {
    SimExchangeLists::Query q;
    q.listId = 0;
    q.mask = 36864;
    q.sortField = 1;
    q.beginPos = begin;
    q.reqCount = count;
    Bytes body = SimExchangeLists::stockListBody(*exchange, q, at);
    int32_t pos = 4;
    // The total is written over bytes 4 and 5 of the body, low byte first, before it is parsed: 40
    // becomes 0x28 0x00. Changing it after parsing would miss the reading of the field.
    body[size_t(pos)] = uint8_t(total & 0xFF);
    body[size_t(pos) + 1] = uint8_t((total >> 8) & 0xFF);
    auto parsed = std::make_shared<MRDPackageData2955>();
    parsed->parseFromData(body, 0);
    return fnd::Value(std::static_pointer_cast<fnd::Object>(parsed));
  }
  // Entries stay in `sent` after being answered, so an index keeps naming the same request. An
  // index never sent makes at() throw, and a null error stands for success.
  static void answer(CannedBlock& block, size_t i, const fnd::Value& data, DLErrorPtr error = nullptr) {
    block.sent.at(i).completion(data, error);
  }
};

TEST_F(PlateExtendCannedTest, ShortGroupShowsWhatItHoldsAndFailuresChangeNothing) {
  auto block = cannedBlock(CMPlateExtendObject::kCapitalOverview);
  host->setChartRowHeight(200);
  host->setBlockSection(2);
  host->setExtendObject(block);
  block->loadData();
  // All four requests are made at once, in the order plates up, plates down, stocks up, stocks
  // down; the indices below depend on it. The fourth is left unanswered.
  ASSERT_EQ(block->sent.size(), 4u);
  answer(*block, 0, reply(0, 2, 2));                                 // plates up: two items
  answer(*block, 1, fnd::Value(), DLError::make("test", 2));         // plates down: failed
  answer(*block, 2, fnd::Value("not a reply"));                      // stocks up: foreign reply
  EXPECT_EQ(block->plateUpListArray().size(), 2u);
  EXPECT_TRUE(block->plateDownListArray().empty());
  EXPECT_TRUE(block->stockUpListArray().empty());
  // Of the three answers the first alone reloads the table; the failure and the foreign reply
  // leave it as it is.
  EXPECT_EQ(host->reloadCount(), 1);

  auto second = std::dynamic_pointer_cast<CMPlateViewCell>(cellAt(host->indexPathForBlockRow(2)));
  auto third = std::dynamic_pointer_cast<CMPlateViewCell>(cellAt(host->indexPathForBlockRow(3)));
  ASSERT_TRUE(second && third);
  EXPECT_EQ(second->matrixCells()[0]->labelStockName()->text(), block->plateUpListArray()[1]->name());
  // Block row 3 is index 2 of a group holding two items, so its content is hidden instead of
  // showing a row of another group.
  EXPECT_TRUE(third->contentView()->viewWithTag(1030)->isHidden());

  table()->tapRowAtIndexPath(host->indexPathForBlockRow(3));  // beyond the group: nothing
  table()->tapRowAtIndexPath(host->indexPathForBlockRow(5));  // an empty group: nothing
  EXPECT_EQ(shell->nav->viewControllers().size(), 1u);
  table()->tapRowAtIndexPath(host->indexPathForBlockRow(2));
  auto stock = topPage<YRKTrendContainerViewControllerStandIn>();
  ASSERT_TRUE(stock);
  EXPECT_EQ(stock->currentCode(), block->plateUpListArray()[1]->code());
}

TEST_F(PlateExtendCannedTest, PlateCapitalPreloadsNineRowsAheadAndStopsAtTheEnd) {
  auto block = cannedBlock(CMPlateExtendObject::kPlateCapital);
  block->setStockItem(security("SH000001", "上证指数"));
  host->setExtendObject(block);
  std::string logged;
  const int64_t savedLevel = CMLogGetLevel();
  CMLogSetLevel(CMLogLevelInfo);
  CMLogSetSink([&logged](std::string_view text) { logged += text; });
  block->loadData();
  // The sink holds a reference to `logged`, so it has to be removed before that string goes out of
  // scope; the level is put back for the tests that follow.
  CMLogSetSink(nullptr);
  CMLogSetLevel(savedLevel);
  // Each page is logged at the information level.
  EXPECT_NE(logged.find("[INFO]"), std::string::npos) << logged;
  // The text is pinned as logged before any reply: a total of 1001 and a count of 20, while
  // requestCount reads 30 after the call.
  EXPECT_NE(logged.find("plate capital load data code SH000001 totalcount 1001  position 0  count 20 "),
            std::string::npos)
      << logged;
  ASSERT_EQ(block->sent.size(), 1u);
  EXPECT_EQ(block->requestCount(), 30);
  block->loadData();  // one page at a time
  EXPECT_EQ(block->sent.size(), 1u);
  answer(*block, 0, reply(0, 25, 40));
  ASSERT_EQ(block->listArray().size(), 25u);

  // Rows are 49 high under a 30-point header: the last visible row is 15, then 16.
  struct Case {
    double height;
    size_t requests;
  };
  // Row 15 ends at 30 + 49 * 16 = 814 and row 16 at 863, so heights of 813 and 862 make them the
  // last visible rows. With 25 rows held the page is due at row 25 - 9 = 16: the first height
  // sends nothing new, the second sends request 2.
  for (const Case& c : {Case{30 + 49 * 16 - 1, 1}, Case{30 + 49 * 17 - 1, 2}}) {
    table()->setFrame({{0, 0}, {375, c.height}});
    // The new height has to be laid out before the scroll is reported, or the visible rows would
    // still be those of the old one.
    table()->layoutIfNeeded();
    block->scrollViewDidScroll(*table());
    EXPECT_EQ(block->sent.size(), c.requests) << c.height;
  }
  EXPECT_TRUE(block->isLoading());
  block->scrollViewDidScroll(*table());  // in flight: no second page
  EXPECT_EQ(block->sent.size(), 2u);

  // A failed page changes nothing and may be asked again.
  const int64_t reloads = host->reloadCount();
  answer(*block, 1, fnd::Value(), DLError::make("test", 3));
  EXPECT_FALSE(block->isLoading());
  EXPECT_TRUE(block->isPreLoading());
  EXPECT_EQ(block->listArray().size(), 25u);
  EXPECT_EQ(host->reloadCount(), reloads);

  // The last page: 15 rows reach the total; no further page is asked.
  block->scrollViewDidScroll(*table());
  ASSERT_EQ(block->sent.size(), 3u);
  EXPECT_EQ(block->requestCount(), 20);
  // 25 + 15 = 40 reaches the total, and that ends the paging. Neither scrolling to the last row
  // nor a direct loadData() may send a fourth request.
  answer(*block, 2, reply(25, 15, 40));
  EXPECT_EQ(block->listArray().size(), 40u);
  EXPECT_FALSE(block->isPreLoading());
  table()->scrollToRowAtIndexPath({0, 39}, ui::TableViewScrollPosition::Bottom, false);
  block->scrollViewDidScroll(*table());
  block->loadData();
  EXPECT_EQ(block->sent.size(), 3u);
}

TEST_F(PlateExtendCannedTest, PageAskedBeforeAPullDownIsDropped) {
  auto block = cannedBlock(CMPlateExtendObject::kPlateCapital);
  block->setStockItem(security("SH000001", "上证指数"));
  host->setExtendObject(block);
  block->loadData();
  answer(*block, 0, reply(0, 30, 100));
  block->loadData();  // page 2 in flight
  ASSERT_EQ(block->sent.size(), 2u);
  // Unlike a second loadData(), pulling down does not wait for the page in flight: it empties the
  // list and sends its own request at once.
  host->pullDown();
  ASSERT_EQ(block->sent.size(), 3u);
  EXPECT_EQ(block->requestCount(), 20);
  EXPECT_TRUE(block->listArray().empty());
  answer(*block, 1, reply(30, 20, 100));  // the old page 2
  // The late page is a valid reply, yet it must be ignored: taken in, it would put rows 30 to 49
  // at the head of the new list. It must not end the refresh either, which belongs to the request
  // after it.
  EXPECT_TRUE(block->listArray().empty());
  EXPECT_TRUE(host->isRefreshing());
  answer(*block, 2, reply(0, 20, 100));
  EXPECT_EQ(block->listArray().size(), 20u);
  // 20 and not 40 or 50: the dropped page has not moved the position, so the next page would begin
  // right after the rows held.
  EXPECT_EQ(block->position(), 20);
  EXPECT_FALSE(host->isRefreshing());
  EXPECT_EQ(host->receivedCount(), 1);
}

}  // namespace CMPlateExtendObject_test
}  // namespace yrk
