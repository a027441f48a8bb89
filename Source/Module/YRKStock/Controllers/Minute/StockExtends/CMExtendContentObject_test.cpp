// The composite content object: extend types to kinds and children (a table), the sections and
// the height kept under a chart, the empty-cell fallback, the mixed child loaded once by the
// periodic refresh, the first news id kept, and the stock-bar child's list taken after a load
// against the loopback community.

#include "CMExtendContentObject.h"

#include <gtest/gtest.h>

#include "CMLargeSingleExtendObject.h"
#include "CMPlateExtendObject.h"
#include "CMTransactionExtendObject.h"
#include "StockMenuBaseExtend.h"
#include "SubInterfacePeer.h"
#include "SubInterfacePeerCommunity.h"
#include "SubInterfacePeerJson.h"
#include "StockExtendTestSupport.h"
#include "SimExchangeSearch.h"
#include "TransactionContext.h"
#include "YRKWebMarketJsonClasses.h"

namespace yrk {
namespace CMExtendContentObject_test {

using Content = CMExtendContentObject;

// Only code and type steer these tests; the name is filler. The type is stored as int8_t, so
// values must fit that range. Here 0 is used for indexes and plates, 1 for an ordinary stock, and
// 2 for a fund.
std::shared_ptr<YRKStockModel> security(const std::string& code, int32_t type) {
  auto m = std::make_shared<YRKStockModel>();
  m->setCode(code);
  m->setName("名称");
  m->setType(int8_t(type));
  return m;
}

// Each row is checked against a fresh object, and the child is looked up under the expected kind.
// A child made in the wrong slot therefore fails just as a missing one does.
TEST(ExtendContentKinds, ExtendTypesGiveTheirKindsAndChildren) {
  struct Case {
    int32_t extendType;
    int32_t kind;
    const char* child;  // class of the child made, "" for none
    int64_t sections;
    double fixedHeight;  // for an ordinary stock
  };
  // Types 7 and -1 have no rule of their own: they share the large-order kind with type 1, but
  // their slot stays empty. The heights hold for SH600100 as type 1; the special cases follow
  // after the loop.
  const Case cases[] = {
      {0, Content::kPlate, "CMPlateExtendObject", 2, 55},
      {1, Content::kLargeSingle, "CMLargeSingleExtendObject", 1, 30},
      {2, Content::kMixed, "YRKExtendBlockStandIn", 1, 30},
      {3, Content::kStockBar, "CMTransactionExtendObject", 1, 30},
      {4, Content::kPlate, "CMPlateExtendObject", 1, 55},
      {5, Content::kMixed, "YRKExtendBlockStandIn", 1, 55},
      {7, Content::kLargeSingle, "", 1, 30},
      {-1, Content::kLargeSingle, "", 1, 30},
  };
  for (const Case& c : cases) {
    auto content = Content::initWithStockItemExtendType(security("SH600100", 1), c.extendType);
    EXPECT_EQ(content->kind(), c.kind) << c.extendType;
    const auto& child = content->child(c.kind);
    // A missing child reads as an empty class name, so one comparison covers both the rows with a
    // child and those without.
    EXPECT_EQ(child ? child->className() : std::string(), c.child) << c.extendType;
    if (child) {
      // The content object has several bases, so the cast picks the delegate base whose address
      // the child holds.
      EXPECT_EQ(child->delegate().get(), static_cast<YRKExtendContentDelegate*>(content.get()));
    }
    EXPECT_EQ(content->numberOfSections(), c.sections) << c.extendType;
    EXPECT_EQ(content->fixedHeightForSection(), c.fixedHeight) << c.extendType;
  }
  // The two main indexes keep nothing under the chart; funds and type-10 securities keep nothing
  // under the mixed block.
  EXPECT_EQ(Content::initWithStockItemExtendType(security("SH000001", 0), 0)->fixedHeightForSection(), 0);
  // Type 4 would otherwise keep 55, so this shows that the code of a main index wins over the
  // extend type.
  EXPECT_EQ(Content::initWithStockItemExtendType(security("SZ399001", 0), 4)->fixedHeightForSection(), 0);
  EXPECT_EQ(Content::initWithStockItemExtendType(security("SH510050", 2), 2)->fixedHeightForSection(), 0);
  EXPECT_EQ(Content::initWithStockItemExtendType(security("SZ000010", 10), 2)->fixedHeightForSection(), 0);
  // The same fund under type 5 keeps its 55 points: the fund exception belongs to type 2 alone,
  // although both types give the mixed kind.
  EXPECT_EQ(Content::initWithStockItemExtendType(security("SH510050", 2), 5)->fixedHeightForSection(), 55);
  // The plate children: the capital overview for type 0, the members of the code for type 4.
  auto overview = std::dynamic_pointer_cast<CMPlateExtendObject>(
      Content::initWithStockItemExtendType(security("SH600100", 1), 0)->child(Content::kPlate));
  // The content object was a temporary and is gone by now; the shared pointer alone keeps the
  // child alive for the checks below.
  ASSERT_TRUE(overview);
  EXPECT_EQ(overview->type(), CMPlateExtendObject::kCapitalOverview);
  auto members = std::dynamic_pointer_cast<CMPlateExtendObject>(
      Content::initWithStockItemExtendType(security("BI880001", 0), 4)->child(Content::kPlate));
  ASSERT_TRUE(members);
  EXPECT_EQ(members->type(), CMPlateExtendObject::kPlateMembers);
  EXPECT_EQ(members->code(), "BI880001");
}

TEST(ExtendContentKinds, EmptySlotsMixedOnceAndTheFirstNewsId) {
  auto none = Content::initWithStockItemExtendType(security("SH600100", 1), 7);
  EXPECT_EQ(none->numberOfRows(0), 0);
  auto table = std::make_shared<ui::TableView>(gfx::Rect{0, 0, 320, 400});
  auto cell = none->tableViewCellForRowAtIndex(*table, {0, 0});
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->reuseIdentifier(), "emptycell");

  auto mixed = Content::initWithStockItemExtendType(security("SH600100", 1), 2);
  auto standIn = std::dynamic_pointer_cast<YRKExtendBlockStandIn>(mixed->child(Content::kMixed));
  ASSERT_TRUE(standIn);
  mixed->refreshExtendContent();
  mixed->refreshExtendContent();
  EXPECT_EQ(standIn->loads(), 1);
  // An explicit load is not held back by the once-only rule of the periodic refresh, so the count
  // goes from 1 to 2.
  mixed->loadData();
  EXPECT_EQ(standIn->loads(), 2);
  // The mixed and the web children keep their data when everything else is cleared.
  auto web = std::make_shared<YRKExtendBlockStandIn>(StockMenuBlockKind::kWeb, "");
  auto index = std::make_shared<YRKExtendBlockStandIn>(StockMenuBlockKind::kIndex, "");
  mixed->setChild(Content::kWeb, web);
  mixed->setChild(Content::kStockIndex, index);
  mixed->clearAllData();
  EXPECT_EQ(standIn->clears(), 0);
  EXPECT_EQ(web->clears(), 0);
  EXPECT_EQ(index->clears(), 1);

  // The stock bar child exists from creation with type 3, so the id must show up on both objects,
  // and the second id on neither.
  auto bar = Content::initWithStockItemExtendType(security("SH600100", 1), 3);
  bar->setNewsIDOnce("n-1");
  bar->setNewsIDOnce("n-2");
  EXPECT_EQ(bar->newsID(), "n-1");
  EXPECT_EQ(bar->child(Content::kStockBar)->newsID(), "n-1");
}

// Sets up the loopback market with search, JSON and community answers, so that a real stock bar
// child can load its list.
class ExtendContentStockBarTest : public test::StockExtendTest {
 protected:
  void SetUp() override {
    StockExtendTest::SetUp();
    // The clock is a lambda that reads the fixture's time at each call, so a test that moves the
    // time is followed.
    quillon::peers::SimExchangeSearch::install(market, exchange, [this] { return at; });
    registerWebMarketJsonClasses();
    community.install(json);
    // The context is shared by the whole process, so each test gets a new one and TearDown removes
    // it before the base fixture is taken down.
    TransactionContext::setShared(std::make_shared<TransactionContext>());
    pageHost->setChartRowHeight(0);
    // The block sits in section 2 of the page, which is why the test below asks for the rows and
    // the header of section 2.
    pageHost->setBlockSection(2);
  }
  void TearDown() override {
    TransactionContext::setShared(nullptr);
    StockExtendTest::TearDown();
  }
  // Members are built in the order they are declared: the JSON peer takes subPeer, so subPeer has
  // to come first.
  quillon::peers::SubInterfacePeer subPeer{market};
  quillon::peers::SubInterfacePeerJson json{subPeer};
  quillon::peers::CommunityPeer community{[](const std::string&) { return std::optional<std::string>(); }};
};

// Compares the content object's copy of the list with the child's own list after the first load
// and again after the next page.
TEST_F(ExtendContentStockBarTest, TheStockBarListIsTakenAfterALoad) {
  for (int i = 0; i < 12; ++i) community.addStockFloor("SH600100", "帖子" + std::to_string(i), "股友");
  auto content = Content::initWithStockItemExtendType(security("SH600100", 1), 3);
  pageHost->setExtendObject(content);
  content->loadData();
  // The reply arrives later, so the test waits for the content object's own copy; the child's list
  // alone would not prove that it was taken over.
  ASSERT_TRUE(waitFor([&] { return !content->listArray().empty(); }));
  auto bar = std::dynamic_pointer_cast<CMTransactionExtendObject>(content->child(Content::kStockBar));
  EXPECT_EQ(content->listArray().size(), bar->listArray().size());
  // The stock bar shows one row more than it has items.
  EXPECT_EQ(content->numberOfRows(2), int64_t(bar->listArray().size()) + 1);
  EXPECT_EQ(content->heightForSectionView(2), CMTransactionExtendObject::kHeaderHeight);
  // The next page through the content object.
  content->loadMoreData();
  ASSERT_TRUE(waitFor([&] { return !bar->pageLoading(); }));
  EXPECT_EQ(content->listArray().size(), bar->listArray().size());
  // Twelve posts were added, and after this second request the bar has nothing further to ask for.
  EXPECT_FALSE(bar->canLoadMore());
}

}  // namespace CMExtendContentObject_test
}  // namespace yrk
