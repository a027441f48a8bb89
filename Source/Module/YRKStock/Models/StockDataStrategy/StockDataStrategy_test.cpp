// The column strategy of the quote lists: which header and row filler a menu and list type get,
// the descriptors each header fills, the cells each filler reads from an item, the titles that
// depend on the remembered menu type, and the lookups in a list configuration file.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FundListItem+Tools.h"
#include "OptionListItem+Tools.h"
#include "StockDataStrategy.h"
#include "TestSupport/SourcePath.h"
#include "YRKStockListItem+Tools.h"

namespace yrk {
namespace StockDataStrategy_test {

using SDS = StockDataStrategy;

// Reads each descriptor through its pointer without a null check, so a header must hold no null
// entry. Column order is kept, so comparing the result with a literal list checks order as well as
// text.
std::vector<std::string> titlesOf(const SDS::Fields& fields) {
  std::vector<std::string> titles;
  for (const auto& f : fields) titles.push_back(f->m_title);
  return titles;
}
// The sort field of a descriptor is its member index, which is not the column's position; -1 marks
// a column that cannot be sorted.
std::vector<int32_t> sortFieldsOf(const SDS::Fields& fields) {
  std::vector<int32_t> sorts;
  for (const auto& f : fields) sorts.push_back(f->index);
  return sorts;
}

// New price and last close differ (12 on 1000, a rise of 1.2%), so the change figures are not
// zero. The row test compares cells with what the formatting operations return for this same item,
// so these numbers can change without editing expected texts.
std::shared_ptr<YRKStockListItem> stockItem() {
  auto item = std::make_shared<YRKStockListItem>();
  item->setCode("SH600000");
  item->setName("浦发银行");
  item->setDecimal(2);
  item->setLastclose(1000);
  item->setNewprice(1012);
  item->setHigh(1020);
  item->setLow(990);
  item->setVolume(123456);
  item->setAmount(98765);
  return item;
}

// The cases pair menus and list types that pull in different directions. Menu 1001 with list 200
// gives the 16 ranking columns, not the 13 product ones, so the menu wins; under menu 2000 the
// list type decides, with 9 and 10 on either side of a range end.
TEST(StockDataStrategyHeaders, TheHeaderRuleByMenuAndListType) {
  struct Case {
    int32_t menu, list;
    size_t descriptors;  // 0: none (options)
    const char* firstTitleAfterName;
  } cases[] = {
      {2000, 50, 9, "最新"},    {2000, 200, 13, "最新"}, {2000, 24, 16, "最新"}, {2000, -3, 9, "最新"},
      {1001, 200, 16, "最新"},  {1021, 0, 6, "净值"},    {1030, 0, 6, "净值"},   {1044, 0, 6, "净值"},
      {1022, 0, 6, "万（百万）份收益"}, {1043, 0, 13, "最新"}, {1063, 0, 0, nullptr}, {2000, 9, 16, "最新"},
      {2000, 10, 9, "最新"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "menu " << c.menu << " list " << c.list);
    // Built before the title list is asked for, because columnTitleListHeader stores the same two
    // values: only in this order do the next two checks show that buildListHeader itself stored
    // them.
    const auto fields = SDS::buildListHeader(c.menu, c.list);
    EXPECT_EQ(SDS::lastMenuType(), c.menu);
    EXPECT_EQ(SDS::lastListType(), c.list);
    // Options have titles but no descriptors, and their titles do start with the name column. The
    // continue matters: descriptors is unsigned, so 0 - 1 further down would wrap to a huge count,
    // and the expected title is a null pointer.
    if (c.descriptors == 0) {
      EXPECT_FALSE(fields.has_value());
      EXPECT_EQ(SDS::columnTitleListHeader(c.menu, c.list).front(), "名称") << "the option titles";
      continue;
    }
    ASSERT_TRUE(fields.has_value());
    // Fatal on purpose, since the next line indexes column 1. A failure here ends the whole test,
    // so later cases in the table do not run.
    ASSERT_EQ(fields->size(), c.descriptors);
    EXPECT_EQ((*fields)[1]->m_title, c.firstTitleAfterName);
    // The title lists follow the same rule: one title fewer than the descriptors (no name).
    EXPECT_EQ(SDS::columnTitleListHeader(c.menu, c.list).size(), c.descriptors - 1);
    for (const auto& f : *fields) EXPECT_EQ(f->m_cr, YRKListItemColor::white()) << f->m_title;
  }
}

TEST(StockDataStrategyHeaders, RankingHeaderAppendsPercentAndDropsSortingForIndexLists) {
  // Goes through buildListHeader instead of loadZDPHListHeader because the loader takes its sort
  // fields from the remembered list type, which this call sets to 0.
  const auto ranking = *SDS::buildListHeader(1001, 0);
  EXPECT_EQ(titlesOf(ranking),
            (std::vector<std::string>{"名称", "最新", "涨幅%", "涨跌", "昨收", "成交量", "成交额", "最高", "最低", "振幅%",
                                      "涨速%", "换手%", "量比", "委比%", "市盈", "市净"}));
  // Matches the titles above by position: 最新 sorts by 4, 涨幅% by 1, 成交量 by 2, 成交额 by 3, while 涨跌,
  // 昨收, 最高 and 最低 do not sort.
  EXPECT_EQ(sortFieldsOf(ranking), (std::vector<int32_t>{-1, 4, 1, -1, -1, 2, 3, -1, -1, 22, 25, 21, 20, 26, 23, 24}));
  for (const auto& f : ranking) {
    EXPECT_EQ(f->m_width, 0) << "widths are the showing list's";
    // 2 is right alignment, and here it covers the name column too; the product header gives its
    // name column 0, left.
    EXPECT_EQ(f->fieldAlign, 2);
  }
  for (int32_t list : {101, 102}) {
    // The vector is kept in a named variable before the loop. Looping directly over the
    // dereferenced temporary would, before C++23, leave the range pointing into a destroyed
    // optional.
    const auto fields = *SDS::buildListHeader(1001, list);
    for (const auto& f : fields) EXPECT_EQ(f->index, -1) << list << " " << f->m_title;
  }
}

TEST(StockDataStrategyHeaders, DescriptorWidthsAlignmentAndNames) {
  const auto product = SDS::loadProductListHeader();
  ASSERT_EQ(product.size(), 13u);
  // 16 * 6.5 + 5 = 109.
  EXPECT_EQ(product[0]->m_width, 109);
  EXPECT_EQ(product[0]->fieldAlign, 0);
  // Three units: 3 * 16 = 48.
  EXPECT_EQ(product[3]->m_width, 48);
  // Sort numbers belong to one header only: 最新 is 2 here but 4 in the ranking header, so a number
  // must not be carried from one header to another.
  EXPECT_EQ(sortFieldsOf(product), (std::vector<int32_t>{-1, 2, 1, -1, 5, 3, 4, -1, -1, -1, -1, -1, -1}));
  for (size_t i = 1; i < product.size(); ++i) EXPECT_EQ(product[i]->fieldAlign, 2);

  // 699 and 703 are the outermost list types tested with a name; their neighbours 698 and 704 get
  // an empty title instead of a fallback text.
  struct FundCase {
    int32_t list;
    const char* name;
  } funds[] = {{699, "非货币基金"}, {700, "股票基金"}, {703, "保本基金"}, {698, ""}, {704, ""}};
  for (const auto& c : funds) {
    // The fund loader takes no argument and reads the remembered list type for its name column, so
    // each pass has to store its own list type through buildListHeader first.
    const auto fields = *SDS::buildListHeader(1021, c.list);
    EXPECT_EQ(fields[0]->m_title, c.name) << c.list;
    EXPECT_EQ(fields[4]->m_width, 96) << "截止日期 is 6u";
  }
  // The loop above left list type 704 remembered, which blanks the name in the fund header; the
  // money-fund title is fixed and does not follow it.
  const auto money = SDS::loadMoneyFundListHeader();
  EXPECT_EQ(titlesOf(money).front(), "货币基金");
  EXPECT_EQ(sortFieldsOf(money), (std::vector<int32_t>{-1, 1, 2, -1, -1, -1}));
}

TEST(StockDataStrategyHeaders, NormalHeaderDoesNotSortListsThatKeepTheirOwnOrder) {
  // List 50 is the sortable counterpart; without it, a normal header that never sorted would also
  // pass the loop below.
  EXPECT_EQ(sortFieldsOf(*SDS::buildListHeader(2000, 50)), (std::vector<int32_t>{-1, 4, 1, -1, -1, 2, 3, -1, -1}));
  for (int32_t list : {30, 102, 104}) {
    const auto fields = *SDS::buildListHeader(2000, list);
    // The parentheses make nine copies of -1, one per column; braces would make a two-element
    // vector holding 9 and -1.
    EXPECT_EQ(sortFieldsOf(fields), std::vector<int32_t>(9, -1)) << list;
  }
  // Counts entries that differ from 0, negative ones included: -1, 1 and 7 give 3. It is not a
  // sum, which would be 7.
  EXPECT_EQ(SDS::getDspFieldCount({-1, 0, 1, 0, 7}), 3);
}

TEST(StockDataStrategyRows, TheRowRuleAndTheCellsOfEachFiller) {
  namespace S = YRKStockListItemTools;
  const auto stock = stockItem();
  EXPECT_FALSE(SDS::fillRow(nullptr, 1001, 0).has_value());

  // Ranking rows: 16 cells; the amount is today's.
  const auto ranking = *SDS::fillRow(stock, 1001, 40);
  ASSERT_EQ(ranking.size(), 16u);
  EXPECT_EQ(ranking[0]->m_title, "浦发银行");
  EXPECT_EQ(ranking[2]->m_title, S::getZFString(*stock));
  EXPECT_EQ(ranking[6]->m_title, S::getAmountString(*stock, 0));
  EXPECT_EQ(ranking[6]->m_cr, S::getAmountColor(*stock));
  EXPECT_EQ(ranking[8]->m_title, S::getLowPriceString(*stock));

  // Products (1043) have no row filler of their own: list type 40 gives normal rows, 5 cells
  // with the change percent in its form with unit.
  const auto normal = *SDS::fillRow(stock, 1043, 40);
  ASSERT_EQ(normal.size(), 5u);
  EXPECT_EQ(normal[2]->m_title, S::getZFStringWithUnitEx(*stock));
  // Shows that the two percent forms differ for this item; if they were equal, the check above
  // could not tell which one the filler used.
  EXPECT_NE(normal[2]->m_title, S::getZFString(*stock));
  EXPECT_EQ(normal[4]->m_title, S::getVolString(*stock));
  // 25 is a ranking list type, so the same menu 1043 now gives 16 cells: without a filler of its
  // own, the menu leaves the choice to the list type.
  EXPECT_EQ(SDS::fillRow(stock, 1043, 25)->size(), 16u);
  for (const auto& cell : normal) {
    EXPECT_EQ(cell->itemAlign, 2);
    // The sub-title must be absent, not merely an empty string.
    EXPECT_FALSE(cell->m_subTitle.has_value());
  }

  // Plate rows: the leading stock with its price and change as the sub-title.
  auto plate = std::make_shared<YRKPlateItemInfo>();
  plate->setName("银行");
  plate->setPlantZF(123);
  plate->setChengfenName("浦发银行");
  plate->setChengfenNewPrice(1012);
  plate->setChengfenBit(2);
  // Negative while the plate's own change is positive, so a filler that mixed up the two changes
  // would not produce the expected sub-title.
  plate->setChengfenZF(-45);
  const auto plates = *SDS::fillRow(plate, 1036, 0);
  ASSERT_EQ(plates.size(), 3u);
  EXPECT_EQ(plates[1]->m_title, YRKPlateItemInfoTools::getPlateZFStringWithUnit(*plate));
  EXPECT_EQ(plates[2]->m_title, "浦发银行");
  // Price and change are joined by one space. An absent sub-title compares unequal to a string, so
  // this also checks that there is one.
  EXPECT_EQ(plates[2]->m_subTitle, YRKPlateItemInfoTools::getChengFenNewPriceString(*plate) + " " +
                                       YRKPlateItemInfoTools::getChengFenZFStringWithUnit(*plate));
  // The sub-title has a single colour for both figures, and it follows the leading stock's change.
  EXPECT_EQ(plates[2]->m_subCr, YRKPlateItemInfoTools::getChengFenZFColor(*plate));

  // Funds: the name with the code under it.
  auto fund = std::make_shared<YRKOpenFundListItem>();
  fund->setCode("OF000001");
  fund->setName("华夏成长");
  // Both fund fillers give six cells with the code under the name, so the last cell tells them
  // apart: the date for 1022, the past value for the other three menus.
  for (int32_t menu : {1021, 1030, 1044, 1022}) {
    const auto cells = *SDS::fillRow(fund, menu, 0);
    ASSERT_EQ(cells.size(), 6u) << menu;
    EXPECT_EQ(cells[0]->m_subTitle, YRKOpenFundListItemTools::getCodeString(*fund));
    EXPECT_EQ(cells[5]->m_title, menu == 1022 ? YRKOpenFundListItemTools::getDateString(*fund)
                                              : YRKOpenFundListItemTools::getPastValueString(*fund));
  }
  // Options: the open interest comes from the settlement field.
  auto option = std::make_shared<OptionListItem>();
  option->setName("50ETF购3月");
  const auto options = *SDS::fillRow(option, 1063, 0);
  ASSERT_EQ(options.size(), 9u);
  EXPECT_EQ(options[6]->m_title, OptionListItemTools::getSettlementString(*option));

  // A filler refuses an item whose figures it cannot read.
  EXPECT_FALSE(SDS::fillRow(fund, 1001, 0).has_value());
  // This stock item filled 16 cells under menu 1001 above; whether an item is refused depends on
  // its class and the filler together.
  EXPECT_FALSE(SDS::fillRow(stock, 1021, 0).has_value());
  EXPECT_FALSE(SDS::fillRow(stock, 1036, 0).has_value());
  EXPECT_FALSE(SDS::fillRow(stock, 1063, 0).has_value());
}

TEST(StockDataStrategyTitles, TitlesOfIndexAndPlateListsFollowTheLastMenu) {
  // Called only to store menu 1001; the header itself is not used.
  SDS::buildListHeader(1001, 0);
  EXPECT_EQ(SDS::getTitleNameStr(101), "沪深指数");
  EXPECT_EQ(SDS::lastListType(), 101);
  // getTitleNameStr stores the list type but leaves the menu alone, so 1001 still applies after
  // the call for 101.
  EXPECT_EQ(SDS::getTitleNameStr(105), "板块");
  SDS::buildListHeader(2000, 0);
  EXPECT_EQ(SDS::getTitleNameStr(101), "大盘指数");
  EXPECT_EQ(SDS::getTitleNameStr(105), "板块监测");
  // 8 and -1 show the fallback 名称, even though 8 is a valid ranking list type. Some titles use a
  // full-width Ａ and others a plain A; strings compare byte by byte, so the two must not be
  // interchanged.
  const std::pair<int32_t, const char*> fixed[] = {{0, "沪深A股"},   {11, "上证Ａ股"},  {39, "港股通"},
                                                   {207, "港股通"},  {20559, "上证期权"}, {60004, "常用商品"},
                                                   {8, "名称"},      {-1, "名称"}};
  for (const auto& [list, title] : fixed) EXPECT_EQ(SDS::getTitleNameStr(list), title) << list;
}

// The configuration path is process-wide, so tests that replace it use this fixture to set it
// before and restore it after each test.
class StockDataStrategyConfig : public ::testing::Test {
 protected:
  void SetUp() override {
    SDS::setConfigPath((quillon::test::sourceFolderOf(__FILE__) / "testdata" / "StockListConfig.plist").string());
  }
  // An empty path brings back the application's file; without this, later tests in the same
  // process would keep reading the last path set.
  void TearDown() override { SDS::setConfigPath({}); }
};

TEST_F(StockDataStrategyConfig, TabsAndListTypesOfAList) {
  EXPECT_EQ(SDS::loadToolBarArray("zdph"), (std::vector<std::string>{"沪深Ａ股", "上证Ａ股", "深证Ａ股", "更多", "创业板"}));
  // An entry without a name becomes an empty string instead of being dropped, so a tab's position
  // stays equal to its index in the list.
  EXPECT_EQ(SDS::loadToolBarArray("qq"), (std::vector<std::string>{"", "股指期权", ""})) << "names missing";
  EXPECT_TRUE(SDS::loadToolBarArray("none").empty());

  // The result is the zero-based tab position. A result of 0 is ambiguous: it means either the
  // first tab or no match.
  EXPECT_EQ(SDS::getIndexFromStockListConfigListname(21, "zdph"), 2);
  EXPECT_EQ(SDS::getIndexFromStockListConfigListname(25, "zdph"), 4);
  EXPECT_EQ(SDS::getIndexFromStockListConfigListname(26, "zdph"), 0) << "no match";
  EXPECT_EQ(SDS::getIndexFromStockListConfigListname(0, "qq"), 0) << "entries without type never match";

  EXPECT_EQ(SDS::getListTypeByIndexFromStockListConfig(1, "zdph"), 11);
  // The fallback 0 is also a real list type, 沪深A股, so a caller cannot tell a bad index from that
  // market by the result.
  EXPECT_EQ(SDS::getListTypeByIndexFromStockListConfig(5, "zdph"), 0) << "past the end";
  EXPECT_EQ(SDS::getListTypeByIndexFromStockListConfig(-1, "zdph"), 0);
  EXPECT_EQ(SDS::getListTypeByIndexFromStockListConfig(2, "qq"), 0) << "empty entry";

  ASSERT_TRUE(SDS::getMarketDataArrayFromStockListConfig("dpzs").has_value());
  EXPECT_EQ(SDS::getMarketDataArrayFromStockListConfig("dpzs")->size(), 2u);
  EXPECT_FALSE(SDS::getMarketDataArrayFromStockListConfig("none").has_value());
  // Missing and empty lists look alike, so an array that is returned has at least one entry.
  EXPECT_FALSE(SDS::getMarketDataArrayFromStockListConfig("whsc").has_value()) << "an empty list is none too";
  EXPECT_TRUE(SDS::loadToolBarArray("whsc").empty());
  EXPECT_EQ(SDS::getListTypeByIndexFromStockListConfig(0, "whsc"), 0);

  // By menu type.
  EXPECT_EQ(SDS::getIndexFromStockListConfigMenuType(1, 1001), 11);
  EXPECT_EQ(SDS::getIndexFromStockListConfigMenuType(1, 1033), 102);
  EXPECT_EQ(SDS::getIndexFromStockListConfigMenuType(0, 1004), 77);
  EXPECT_EQ(SDS::getIndexFromStockListConfigMenuType(0, 1063), 20559);
  EXPECT_EQ(SDS::getIndexFromStockListConfigMenuType(2, 1019), 21);
  EXPECT_EQ(SDS::getIndexFromStockListConfigMenuType(7, 1028), 105);
  EXPECT_EQ(SDS::getIndexFromStockListConfigMenuType(0, 1006), 0);
}

TEST_F(StockDataStrategyConfig, MarketNamesFromATabOnSkipMore) {
  // The third tab of the five of "zdph": it and the later tabs, without "更多".
  const auto entries = SDS::getMarketNameArrayFromStockListConfig("深证Ａ股");
  ASSERT_TRUE(entries.has_value());
  std::vector<std::string> names;
  for (const auto& e : *entries) names.push_back(e["name"].stringValue());
  EXPECT_EQ(names, (std::vector<std::string>{"深证Ａ股", "创业板"}));
  // A name in two lists: the first list in the file's order ("zdph" before "zq").
  const auto first = SDS::getMarketNameArrayFromStockListConfig("上证Ａ股");
  ASSERT_TRUE(first.has_value());
  // The name is the same in both lists, so the type is what shows which list was used.
  EXPECT_EQ(first->front()["type"].intValue(), 11);
  EXPECT_FALSE(SDS::getMarketNameArrayFromStockListConfig("不存在").has_value());
}

TEST_F(StockDataStrategyConfig, AMissingFileGivesTheFallbacks) {
  // The file is read on every call, so the new path takes effect at once with no cache to clear.
  // TearDown of the fixture puts the application's file back.
  SDS::setConfigPath("/nonexistent/StockListConfig.plist");
  EXPECT_TRUE(SDS::loadToolBarArray("zdph").empty());
  EXPECT_EQ(SDS::getIndexFromStockListConfigListname(21, "zdph"), 0);
  EXPECT_EQ(SDS::getListTypeByIndexFromStockListConfig(1, "zdph"), 0);
  EXPECT_FALSE(SDS::getMarketDataArrayFromStockListConfig("zdph").has_value());
  EXPECT_FALSE(SDS::getMarketNameArrayFromStockListConfig("上证Ａ股").has_value());
}

TEST(StockDataStrategyMenus, FiveMinuteTabsAndFieldMasks) {
  // Indexed by tab position: tab 7 gives list type 1. The loop bound and the out-of-range check at
  // 12 both repeat this table's length and must change with it.
  const int32_t fiveMinute[] = {0, 11, 21, 12, 22, 14, 24, 1, 25, 26, 13, 23};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(SDS::get5minZDFListTypeByIndex(i), fiveMinute[i]) << i;
  // Out of range gives -1, unlike the configuration lookups, which fall back to 0; here 0 is the
  // list type of the first tab.
  EXPECT_EQ(SDS::get5minZDFListTypeByIndex(12), -1);
  EXPECT_EQ(SDS::get5minZDFListTypeByIndex(-1), -1);
  // Menu 0 gets the same value as 1006, and 1004, 1033 and 1011 share another, so equal values do
  // not identify a menu.
  const std::pair<int32_t, int32_t> masks[] = {{1003, 233},   {1004, 145},   {1033, 145},  {1011, 145},
                                               {1009, 34945}, {1010, 33921}, {1019, 32928}, {1028, 38033},
                                               {1006, 33277}, {0, 33277}};
  for (const auto& [menu, mask] : masks) EXPECT_EQ(SDS::getNFieldByMenuType(menu), mask) << menu;
}

}  // namespace StockDataStrategy_test
}  // namespace yrk
