// Which block each tab of the extension menu and each content section makes, that a tab keeps
// its block, and which tabs load on being chosen (requests seen by the simulated exchange and the
// loopback news server).

#include "StockMenuBaseExtend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CMPlateExtendObject.h"
#include "LHBExtendObject.h"
#include "SimExchangeLists.h"
#include "YRKExtendContentHostView.h"
#include "testing/ExtendBlockTestFixture.h"

namespace yrk {
namespace {

using quillon::peers::SimExchangeLists;

// Only the code is set on the model; in the menu tests the stock type and market type travel
// separately, as constructor arguments of the menu.
std::shared_ptr<YRKStockModel> security(const std::string& code) {
  auto model = std::make_shared<YRKStockModel>();
  model->setCode(code);
  return model;
}

class StockMenuTest : public test::ExtendBlockTest {
 protected:
  StockMenuTest() : ExtendBlockTest(0) {}
  void SetUp() override {
    ExtendBlockTest::SetUp();
    // The list path gets an answer with an empty data array before any test body runs, so choosing
    // the dragon-tiger tab finds a well-formed list without entries.
    news.setJson(LHBExtendObject::kListPath, fnd::Value::dictionary({{"data", fnd::Value::array()}}));
  }
  // Counts over everything the market has received since the fixture was set up. Nothing resets
  // it, so the tests compare with a running total.
  size_t requests2955() const {
    size_t n = 0;
    for (const auto& p : market.receivedPackets()) n += p.type == 2955;
    return n;
  }
};

TEST_F(StockMenuTest, PlateTabMakesTheBlockOfTheSecurityKind) {
  // Needs an exchange with at least one plate, since front() on an empty list is undefined.
  const std::string plate = SimExchangeLists::plateCodes(*exchange).front();
  struct Case {
    std::string code;
    int32_t stockType, marketType;
    int64_t kind;  // -1: no block
  };
  // SZ399006 and SZ399005 share stock type 1 and market type 2 but expect different results, so
  // the code itself takes part in the choice of block.
  const Case cases[] = {{plate, 0, 8, CMPlateExtendObject::kPlateMembers},
                        {"SH000001", 1, 1, CMPlateExtendObject::kCapitalOverview},
                        {"SZ399001", 1, 2, CMPlateExtendObject::kCapitalOverview},
                        {"SZ399006", 1, 2, CMPlateExtendObject::kCapitalOverview},
                        {"SH600000", 0, 1, -1},
                        {"SZ399005", 1, 2, -1}};
  for (const Case& c : cases) {
    StockMenuBaseExtend menu(security(c.code), c.stockType, c.marketType);
    menu.setPage(host);
    menu.setSelectSegmentType(StockMenuBaseExtend::kPlateTab);
    // The cast gives null both for a missing block and for one of another class. The no-block
    // cases therefore test selectedBlock() itself.
    auto block = std::dynamic_pointer_cast<CMPlateExtendObject>(menu.selectedBlock());
    if (c.kind < 0) {
      EXPECT_FALSE(menu.selectedBlock()) << c.code;
      continue;
    }
    ASSERT_TRUE(block) << c.code;
    EXPECT_EQ(block->type(), c.kind) << c.code;
    EXPECT_EQ(block->stockItem()->code(), c.code);
    EXPECT_EQ(block->delegate(), host);
    if (c.kind == CMPlateExtendObject::kPlateMembers) {
      EXPECT_EQ(block->code(), c.code);
    }
    // Choosing the tab again must give back the same object, not an equal new one; the comparison
    // is by pointer.
    menu.setSelectSegmentType(StockMenuBaseExtend::kPlateTab);
    EXPECT_EQ(menu.selectedBlock(), block) << "kept";
  }
  // The zero is checked only after settling, because a count read at once could miss a request
  // still on its way.
  settle();
  EXPECT_EQ(requests2955(), 0u);  // tab 1 loads on the page's refresh only
}

TEST_F(StockMenuTest, CapitalAndDragonTigerTabsLoadEachTimeTheyAreChosen) {
  StockMenuBaseExtend menu(security("SZ399006"), 1, 2);
  // The server address has to be in place before the dragon-tiger tab is chosen, since the choice
  // itself sends the list request.
  menu.setNewsServer(news.urlFor(""));
  menu.setSelectSegmentType(StockMenuBaseExtend::kPlateCapitalTab);
  auto capital = std::dynamic_pointer_cast<CMPlateExtendObject>(menu.selectedBlock());
  ASSERT_TRUE(capital);
  EXPECT_EQ(capital->type(), CMPlateExtendObject::kPlateCapital);
  ASSERT_TRUE(test::waitUntil([&] { return requests2955() == 1; }, 60));

  menu.setSelectSegmentType(StockMenuBaseExtend::kDragonTigerTab);
  auto lhb = std::dynamic_pointer_cast<LHBExtendObject>(menu.selectedBlock());
  ASSERT_TRUE(lhb);
  EXPECT_TRUE(news.waitForRequests(LHBExtendObject::kListPath, 1, 30));
  // A second choice keeps the block but asks the server again, so the awaited number rises from 1
  // to 2.
  menu.setSelectSegmentType(StockMenuBaseExtend::kDragonTigerTab);
  EXPECT_EQ(menu.selectedBlock(), lhb);
  EXPECT_TRUE(news.waitForRequests(LHBExtendObject::kListPath, 2, 30));
  settle();
  EXPECT_EQ(menu.blockForTab(StockMenuBaseExtend::kPlateCapitalTab), capital);
}

TEST_F(StockMenuTest, ContentSectionsMakeTheirPlateBlocks) {
  auto overview = CMExtendContentObject::make(CMExtendContentObject::kCapitalSection, "SH000001",
                                              security("SH000001"), host);
  ASSERT_TRUE(overview);
  auto block = std::dynamic_pointer_cast<CMPlateExtendObject>(overview->block());
  ASSERT_TRUE(block);
  EXPECT_EQ(block->type(), CMPlateExtendObject::kCapitalOverview);
  // The section object stands between block and host: it is the block's delegate, while its table
  // view is the host's. The cast picks the matching base so that both pointers have one type.
  EXPECT_EQ(block->wdelegate().get(), static_cast<ExtendContentDelegate*>(overview.get()));
  EXPECT_EQ(overview->numberOfRows(0), 14);
  EXPECT_EQ(overview->marketTableView(), host->marketTableView());

  auto members = CMExtendContentObject::make(CMExtendContentObject::kPlateSection, "BK0001", security("BK0001"), host);
  ASSERT_TRUE(members);
  auto plateBlock = std::dynamic_pointer_cast<CMPlateExtendObject>(members->block());
  ASSERT_TRUE(plateBlock);
  EXPECT_EQ(plateBlock->type(), CMPlateExtendObject::kPlateMembers);
  EXPECT_EQ(plateBlock->code(), "BK0001");
  EXPECT_EQ(members->numberOfRows(0), 1);

  // Section number 2 makes no object at all, so a caller has to test the result before using it.
  EXPECT_FALSE(CMExtendContentObject::make(2, "SH000001", security("SH000001"), host));
}

}  // namespace
}  // namespace yrk
