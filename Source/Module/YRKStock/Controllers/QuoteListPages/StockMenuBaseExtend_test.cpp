// Which block each tab of the extension menu makes for each kind of security, that a block is
// made once per menu and kept, which tabs load on being chosen (requests seen by the simulated
// exchange and the loopback news server), what the menu passes to every block, the F10 address,
// and the content sections.

#include "StockMenuBaseExtend.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CMPlateExtendObject.h"
#include "LHBExtendObject.h"
#include "YRKExtendContentHostView.h"
#include "testing/ExtendBlockTestFixture.h"

namespace yrk {
namespace StockMenuBaseExtend_test {

using Kind = StockMenuBlockKind;

// Only these three fields are set. The default type 1 is the one the A share case uses, and the
// name stays empty unless a test compares code names.
std::shared_ptr<YRKStockModel> security(const std::string& code, int8_t type = 1, const std::string& name = "") {
  auto model = std::make_shared<YRKStockModel>();
  model->setCode(code);
  model->setType(type);
  model->setName(name);
  return model;
}

// Null both for an empty block and for a block of another class, so a wrong class fails the
// caller's check for a non-null result.
std::shared_ptr<YRKExtendBlockStandIn> standIn(const std::shared_ptr<CMextendBaseObject>& block) {
  return std::dynamic_pointer_cast<YRKExtendBlockStandIn>(block);
}

// The list path of the dragon and tiger block is answered with an empty data array, so its
// requests get a well-formed reply that holds no rows.
class StockMenuTest : public test::ExtendBlockTest {
 protected:
  StockMenuTest() : ExtendBlockTest(0) {}
  void SetUp() override {
    ExtendBlockTest::SetUp();
    news.setJson(LHBExtendObject::kListPath, fnd::Value::dictionary({{"data", fnd::Value::array()}}));
  }
  // The count runs over everything the simulated exchange has received so far in the test, not
  // since the last call, so an expectation of 1 also says that no earlier step sent such a packet.
  size_t requests2955() const {
    size_t n = 0;
    for (const auto& p : market.receivedPackets()) n += p.type == 2955;
    return n;
  }
};

// Tabs 1 and 2 by security kind. -1: no block (the selection is empty).
TEST_F(StockMenuTest, ChartTabsMakeTheBlockOfTheSecurityKind) {
  const std::string plate = "BI880001";
  // These share the int columns with the StockMenuBlockKind values, so they have to stay outside
  // the range of that enum. kMembers and kOverview stand for blocks of CMPlateExtendObject, which
  // are told apart by type() and not by kind().
  constexpr int kNone = -1, kMembers = 100, kOverview = 101;
  struct Case {
    const char* what;
    std::string code;
    int8_t type;
    int tab1;  // a StockMenuBlockKind, kMembers, kOverview or kNone
    int tab2;
  };
  // Code and type decide together. HK00700 gets both blocks with type 10 and none with type 1,
  // while SFIF2406 has type 10 too but gets the product list because of its code.
  const Case cases[] = {
      {"A share", "SH600000", 1, int(Kind::kLargeSingle), int(Kind::kMixed)},
      {"SZ A share", "SZ000001", 16, int(Kind::kLargeSingle), int(Kind::kMixed)},
      {"main index", "SH000001", 0, kOverview, kNone},
      {"growth index", "SZ399006", 0, kOverview, kNone},
      {"other index", "SZ399005", 0, kNone, kNone},
      {"fund", "SH510050", 2, int(Kind::kLargeSingle), int(Kind::kMixed)},
      {"type 10 abroad", "HK00700", 10, int(Kind::kLargeSingle), int(Kind::kMixed)},
      {"Hong Kong", "HK00700", 1, kNone, kNone},
      {"US", "NSAAPL", 1, kNone, kNone},
      {"futures", "SFIF2406", 10, int(Kind::kProductList), int(Kind::kMixed)},
      {"commodity", "DCM2409", 7, int(Kind::kProductList), kNone},
      {"CK", "CKGC2409", 1, int(Kind::kProductList), kNone},
      {"option", "SO10007000", 5, kNone, kNone},
      {"bond", "SH010107", 3, kNone, kNone},
      {"plate", plate, 0, kMembers, kNone},
  };
  // Each case has its own model and menu, so a block kept from an earlier kind of security cannot
  // satisfy a later one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto model = security(c.code, c.type);
    StockMenuBaseExtend menu(model, {1, 2});
    for (int tab : {1, 2}) {
      const int want = tab == 1 ? c.tab1 : c.tab2;
      menu.setSelectSegmentType(tab);
      EXPECT_EQ(menu.selectSegmentType(), tab);
      auto block = menu.selectSegmentObj();
      // Choosing a tab without a block must empty the selection. For the main index tab 1 selects
      // the overview, and tab 2 would fail here if that block were still selected.
      if (want == kNone) {
        EXPECT_FALSE(block) << tab;
        continue;
      }
      ASSERT_TRUE(block) << tab;
      if (want == kMembers || want == kOverview) {
        auto plateBlock = std::dynamic_pointer_cast<CMPlateExtendObject>(block);
        ASSERT_TRUE(plateBlock);
        EXPECT_EQ(plateBlock->type(), want == kMembers ? CMPlateExtendObject::kPlateMembers
                                                       : CMPlateExtendObject::kCapitalOverview);
        // The code is compared for the members block alone; for the overview the test checks just
        // its type and its stock item.
        if (want == kMembers) {
          EXPECT_EQ(plateBlock->code(), c.code);
        }
      } else {
        auto made = standIn(block);
        ASSERT_TRUE(made) << tab;
        EXPECT_EQ(int(made->kind()), want) << tab;
        EXPECT_EQ(made->madeWith(), c.code);
        EXPECT_EQ(made->loads(), 0) << "chart tabs load with their chart";
        // The large single block is made with the code alone.
        if (made->kind() == Kind::kLargeSingle) continue;
      }
      // The addresses are compared, so the block must refer to the very model given to the menu; a
      // copy with equal fields would fail.
      EXPECT_EQ(block->stockItem().get(), model.get()) << tab;
    }
    // Back to tab 1: the same block.
    auto tab2Block = menu.selectSegmentObj();
    // Going 2, 1, 2, 1 shows that each tab finds its own block again. Where a kind has no block
    // both sides are null, so the comparison also proves that the selection is emptied each time.
    menu.setSelectSegmentType(1);
    auto tab1Block = menu.selectSegmentObj();
    menu.setSelectSegmentType(2);
    EXPECT_EQ(menu.selectSegmentObj(), tab2Block);
    menu.setSelectSegmentType(1);
    EXPECT_EQ(menu.selectSegmentObj(), tab1Block);
  }
  // Settling comes before the count because a request still under way would not be among the
  // received packets, and zero would then prove nothing.
  settle();
  EXPECT_EQ(requests2955(), 0u);  // tab 1 loads on the page's refresh only
}

TEST_F(StockMenuTest, ContentTabsAreMadeOnceAndLoadOnEveryChoice) {
  auto model = security("SH600000", 1, "浦发银行");
  StockMenuBaseExtend menu(model, {1, 2, 5, 3, 4, 9});
  // The server has to be set before tab 3 is chosen, since the choice puts the address together.
  // It does so on every choice, which is why urlSets() is 2 further down although the block is the
  // same.
  menu.setNewsServer("http://127.0.0.1:1");

  menu.setSelectSegmentType(3);
  auto web = standIn(menu.selectSegmentObj());
  ASSERT_TRUE(web);
  EXPECT_EQ(web->kind(), Kind::kWeb);
  EXPECT_EQ(web->madeWith(), "");
  menu.setSelectSegmentType(3);
  EXPECT_EQ(standIn(menu.selectSegmentObj()), web);
  EXPECT_EQ(web->urlSets(), 2);
  EXPECT_EQ(web->url(), "http://127.0.0.1:1/wap/data/ipad/stock/SH/00/600000/f10/f10.html");
  EXPECT_EQ(web->loads(), 0) << "the web block loads when its row is asked";

  struct Case {
    int tab;
    Kind kind;
    int64_t type;  // news kind, -1: none
  };
  // Tab 6 is not in the list this menu was made with, yet choosing it makes the notice block. The
  // list therefore does not limit what setSelectSegmentType() accepts.
  for (const Case& c : {Case{4, Kind::kStockBar, -1}, Case{5, Kind::kNews, 2}, Case{6, Kind::kNotice, 0}}) {
    menu.setSelectSegmentType(c.tab);
    auto block = standIn(menu.selectSegmentObj());
    ASSERT_TRUE(block) << c.tab;
    EXPECT_EQ(menu.block(c.kind), block);
    EXPECT_EQ(block->type(), c.type) << c.tab;
    EXPECT_EQ(block->loads(), 1) << c.tab;
    menu.setSelectSegmentType(c.tab);
    EXPECT_EQ(standIn(menu.selectSegmentObj()), block);
    EXPECT_EQ(block->loads(), 2) << c.tab;
    EXPECT_EQ(block->stockItem().get(), model.get());
  }
  auto bar = menu.block(Kind::kStockBar);
  EXPECT_EQ(bar->code(), "SH600000");
  EXPECT_EQ(bar->codeName(), "浦发银行");

  // 9 (the "more" menu) and 0 leave the selection.
  auto notice = menu.selectSegmentObj();
  // The loop above ended on tab 6, so the notice block is selected. After these calls
  // selectSegmentType() and selectSegmentObj() no longer belong together: the number follows the
  // call and the block stays.
  for (int tab : {9, 0, -1}) {
    menu.setSelectSegmentType(tab);
    EXPECT_EQ(menu.selectSegmentType(), tab);
    EXPECT_EQ(menu.selectSegmentObj(), notice);
  }
}

// The block gets the code SH000001 in place of SZ399006 but keeps the name of the index itself, so
// code and name deliberately come from different securities.
TEST_F(StockMenuTest, IndexesShowTheCompositePostsUnderTheirOwnName) {
  auto model = security("SZ399006", 0, "创业板指");
  StockMenuBaseExtend menu(model, {1, 2, 5, 4, 8});
  menu.setSelectSegmentType(4);
  auto bar = menu.selectSegmentObj();
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->code(), "SH000001");
  EXPECT_EQ(bar->codeName(), "创业板指");
  // The name arriving later with the static data reaches the block on its next choice.
  menu.setStaticDataWithName(std::nullopt);
  // A missing name leaves the known one in place and does not blank it.
  EXPECT_EQ(model->name(), "创业板指");
  menu.setStaticDataWithName("创业板");
  menu.setSelectSegmentType(5);
  menu.setSelectSegmentType(4);
  EXPECT_EQ(bar->codeName(), "创业板");
  EXPECT_EQ(bar->stockItem()->name(), "创业板");
  EXPECT_EQ(bar->code(), "SH000001");
}

TEST_F(StockMenuTest, NewsKindFollowsTheSecurity) {
  const std::string plate = "BI880001";
  struct Case {
    std::string code;
    int8_t type;
    int64_t newsType;
  };
  // The type alone is not enough: the plate and SH000001 both have type 0 but expect 0 and 2.
  // Types 2 and 10 differ as well, with 0 for SH510050 and 2 for SH501000.
  for (const Case& c : {Case{"SH600000", 1, 2}, Case{"SH510050", 2, 0}, Case{plate, 0, 0}, Case{"SH000001", 0, 2},
                        Case{"SH501000", 10, 2}}) {
    StockMenuBaseExtend menu(security(c.code, c.type), {1, 2, 5});
    menu.setSelectSegmentType(5);
    auto news = standIn(menu.selectSegmentObj());
    ASSERT_TRUE(news) << c.code;
    EXPECT_EQ(news->type(), c.newsType) << c.code;
    EXPECT_EQ(news->madeWith(), c.code);
  }
}

TEST_F(StockMenuTest, DelegateMemoryWarningAndResetReachEveryBlock) {
  auto model = security("SH600000", 1, "浦发银行");
  StockMenuBaseExtend menu(model, {1, 2, 5, 3, 4, 9});
  // Tab 6 is left out on purpose, so that the check for the missing notice block below has
  // something to prove.
  for (int tab : {1, 2, 3, 4, 5}) menu.setSelectSegmentType(tab);
  // The index block is handed in from outside and not made by a tab, and it must still be reached
  // by the calls that go to every block.
  menu.setIndexExtend(std::make_shared<YRKExtendBlockStandIn>(Kind::kIndex, "SH000001"));
  const Kind kinds[] = {Kind::kLargeSingle, Kind::kMixed, Kind::kWeb, Kind::kStockBar, Kind::kNews, Kind::kIndex};
  // The delegate is set after the blocks exist, so it has to be passed on to blocks already made.
  menu.setDelegate(host);
  for (Kind k : kinds) {
    ASSERT_TRUE(menu.block(k));
    EXPECT_EQ(menu.block(k)->delegate(), host);
  }
  EXPECT_FALSE(menu.block(Kind::kNotice)) << "tabs never chosen make nothing";

  menu.resetExtendData();
  for (Kind k : kinds) EXPECT_EQ(standIn(menu.block(k))->clears(), 1);

  // The blocks stay in the menu and are only cut off from delegate, security, code and name;
  // block(k) is still used without a null check in the loop below.
  menu.cleanData();
  for (Kind k : kinds) {
    auto block = menu.block(k);
    EXPECT_FALSE(block->delegate());
    EXPECT_FALSE(block->stockItem());
    EXPECT_EQ(block->code(), "");
    EXPECT_EQ(block->codeName(), "");
  }
  EXPECT_EQ(menu.model(), model) << "the menu keeps its security";
}

// Another feature's factory replaces the stand-ins.
TEST_F(StockMenuTest, FactoryMakesTheOtherFeaturesBlocks) {
  // Only largeSingle() is overridden, and made counts its calls so that a second choice of the tab
  // can be shown to reuse the block.
  struct Factory : StockMenuBlockFactory {
    std::shared_ptr<CMextendBaseObject> largeSingle(const std::string& code) override {
      ++made;
      auto block = std::make_shared<CMextendBaseObject>();
      block->setCode("large:" + code);
      return block;
    }
    int made = 0;
  };
  auto factory = std::make_shared<Factory>();
  StockMenuBlockFactory::setShared(factory);
  auto menu = StockMenuBaseExtend::stockMenuBaseExtendWithStockItem(security("SZ000001", 1), {1, 2});
  StockMenuBlockFactory::setShared(nullptr);
  menu->setSelectSegmentType(1);
  menu->setSelectSegmentType(1);
  ASSERT_TRUE(menu->selectSegmentObj());
  // The prefix proves where the block came from and that the menu does not write its own code over
  // the one the factory set.
  EXPECT_EQ(menu->selectSegmentObj()->code(), "large:SZ000001");
  EXPECT_EQ(factory->made, 1);
  EXPECT_EQ(menu->tabs(), (std::vector<int32_t>{1, 2}));
  // The shared factory is the stand-in one again.
  StockMenuBaseExtend other(security("SZ000001", 1), {1});
  other.setSelectSegmentType(1);
  EXPECT_TRUE(standIn(other.selectSegmentObj()));
}

TEST(StockMenuF10Test, AddressByKindOfSecurity) {
  struct Case {
    std::string code;
    int8_t type;
    std::string path;
  };
  // The folder before the code is its last two characters: 600000 gives 00, 000001 gives 01 and
  // HK01234 gives 34. A code without a market, such as 60, goes under SH. Lower case is raised in
  // the spsc addresses, so DCm2409 becomes DCM2409. In the last case the two characters are "=1",
  // escaped to %3D1.
  const Case cases[] = {
      {"SH600000", 1, "/wap/data/ipad/stock/SH/00/600000/f10/f10.html"},
      {"SZ000001", 16, "/wap/data/ipad/stock/SZ/01/000001/f10/f10.html"},
      {"HK00700", 1, "/wap/data/ipad/stock/HK/00/00700/f10/f10.html"},
      {"SH510050", 2, "/wap/data/ipad/fund/50/510050/f10/f10.html"},
      {"HK01234", 10, "/wap/data/ipad/fund/34/01234/f10/f10.html"},
      {"sh000001", 0, "/wap/html/1/spsc/SH000001/1.html"},
      {"DCm2409", 7, "/wap/html/1/spsc/DCM2409/1.html"},
      {"SFIF2406", 8, "/wap/html/1/spsc/SFIF2406/1.html"},
      {"SCAU2412", 17, "/wap/html/1/spsc/SCAU2412/1.html"},
      {"60", 1, "/wap/data/ipad/stock/SH/60/60/f10/f10.html"},
      // A code from a list reply cannot climb out of its path segment.
      {"SH../../x?a=1", 1, "/wap/data/ipad/stock/SH/%3D1/%2E%2E%2F%2E%2E%2Fx%3Fa%3D1/f10/f10.html"},
  };
  for (const Case& c : cases) {
    StockMenuBaseExtend menu(security(c.code, c.type), {});
    // The server ends in a slash and each path starts with one, so the expected address also shows
    // that they are joined with a single slash.
    menu.setNewsServer("http://127.0.0.1:8080/");
    EXPECT_EQ(menu.getF10Url(), "http://127.0.0.1:8080" + c.path) << c.code;
  }
}

TEST_F(StockMenuTest, CapitalAndDragonTigerTabsLoadEachTimeTheyAreChosen) {
  StockMenuBaseExtend menu(security("SZ399006", 0), {1, 2, 5, 4, 8});
  // The loopback server has to be known before the dragon and tiger tab is chosen, because that
  // choice sends the request at once.
  menu.setNewsServer(news.urlFor(""));
  menu.setSelectSegmentType(StockMenuBaseExtend::kPlateCapitalTab);
  auto capital = std::dynamic_pointer_cast<CMPlateExtendObject>(menu.selectSegmentObj());
  ASSERT_TRUE(capital);
  EXPECT_EQ(capital->type(), CMPlateExtendObject::kPlateCapital);
  ASSERT_TRUE(test::waitUntil([&] { return requests2955() == 1; }, 60));

  menu.setSelectSegmentType(StockMenuBaseExtend::kDragonTigerTab);
  auto lhb = std::dynamic_pointer_cast<LHBExtendObject>(menu.selectSegmentObj());
  ASSERT_TRUE(lhb);
  EXPECT_TRUE(news.waitForRequests(LHBExtendObject::kListPath, 1, 30));
  // Choosing the tab that is already selected still loads again: the block is the same and the
  // request count goes from 1 to 2.
  menu.setSelectSegmentType(StockMenuBaseExtend::kDragonTigerTab);
  EXPECT_EQ(menu.selectSegmentObj(), lhb);
  EXPECT_TRUE(news.waitForRequests(LHBExtendObject::kListPath, 2, 30));
  settle();
  // The capital block is kept while another tab is selected, and it is found by kind and not
  // through the selection.
  EXPECT_EQ(menu.block(Kind::kCapitalFlow), capital);
}

}  // namespace StockMenuBaseExtend_test
}  // namespace yrk
