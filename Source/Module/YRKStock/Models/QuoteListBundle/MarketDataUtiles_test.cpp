// The list vocabulary: column titles, the security-kind predicates, the list configuration
// lookup, row filling by column number, and the local sort by each column, checked by hand-made
// rows and against the simulated exchange's own sorted lists.

#include "MarketDataUtiles.h"

#include "Foundation/FileSystem.h"
#include "Foundation/PropertyList.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Uuid.h"
#include "MRDPackageData2955.h"
#include "ReplyTestSupport.h"
#include "SimExchange.h"
#include "SimExchangeLists.h"
#include "YRKMarketDataInterface+List.h"
#include "YRKMarketReplyClasses.h"
#include "YRKPlateItemInfo.h"

#include "Foundation/Clock.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace yrk {
namespace MarketDataUtiles_test {

// The defaults are applied before the callback runs, so a test can override them, as the row
// filling test does with the name.
std::shared_ptr<YRKStockListItem> row(const std::string& code, const std::function<void(YRKStockListItem&)>& set) {
  auto item = std::make_shared<YRKStockListItem>();
  item->setCode(code);
  item->setName(code);
  item->setType(1);
  set(*item);
  return item;
}

// Dereferences each pointer, so it is only for lists without null rows.
std::vector<std::string> codes(const YRKStockListItems& items) {
  std::vector<std::string> out;
  for (const auto& i : items) out.push_back(i->code());
  return out;
}

TEST(MarketDataUtiles, ColumnTitlesAndKinds) {
  EXPECT_EQ(MarketDataUtiles::titleForColumn(0), "名称");
  EXPECT_EQ(MarketDataUtiles::titleForColumn(21), "换手%");
  EXPECT_EQ(MarketDataUtiles::titleForColumn(41), "万（百万）份收益");
  EXPECT_EQ(MarketDataUtiles::titleForColumn(49), "名称%");
  // Column 50 exists with an empty title, while 51 has none; the pair pins the upper end of the
  // range.
  EXPECT_EQ(MarketDataUtiles::titleForColumn(50), "");
  EXPECT_EQ(MarketDataUtiles::titleForColumn(51), std::nullopt);
  EXPECT_EQ(MarketDataUtiles::titleForColumn(-1), std::nullopt);

  for (int t : {14, 15, 16, 24, 18, 19, 20}) EXPECT_TRUE(MarketDataUtiles::isHSFund(t)) << t;
  // 23 is left out of the funds because it belongs to the bonds; 17, 21 and 22 lie right beside
  // the structured funds 18 to 20.
  for (int t : {17, 21, 22, 23}) EXPECT_FALSE(MarketDataUtiles::isHSFund(t)) << t;
  for (int t : {10, 13, 23, 50, 54}) EXPECT_TRUE(MarketDataUtiles::isHSBond(t)) << t;
  // 49 and 55 are the direct neighbours of the range 50 to 54, so an off-by-one at either end
  // fails here.
  for (int t : {11, 49, 55}) EXPECT_FALSE(MarketDataUtiles::isHSBond(t)) << t;
  EXPECT_TRUE(MarketDataUtiles::isThirdBoardLayer('|'));
  EXPECT_TRUE(MarketDataUtiles::isThirdBoardLayer('}'));
  // In ASCII '{' comes directly before '|', which makes it the nearest character that must be
  // refused.
  EXPECT_FALSE(MarketDataUtiles::isThirdBoardLayer('{'));
}

TEST(MarketDataUtiles, ListTypeByMarketName) {
  // The shipped configuration.
  ASSERT_FALSE(MarketDataUtiles::stockListConfigPath().empty());
  EXPECT_EQ(MarketDataUtiles::getListTypeByMarkNameFromStockListConfig("创业板"), 25);
  EXPECT_EQ(MarketDataUtiles::getListTypeByMarkNameFromStockListConfig("港股通"), 39);
  // A name that is not in the configuration gives 0, the same answer as for a missing file further
  // down.
  EXPECT_EQ(MarketDataUtiles::getListTypeByMarkNameFromStockListConfig("不存在"), 0);

  // A name in two lists gives the first the walk meets; other values and malformed entries are
  // passed over; a missing or broken file gives 0.
  const std::string folder = fnd::fs::joinPath(fnd::Sandbox::tmp(), "stocklist-" + fnd::uuidString());
  // The folder name contains a fresh UUID, so runs at the same time do not share files.
  ASSERT_TRUE(fnd::fs::createDirectories(folder));
  const std::string path = fnd::fs::joinPath(folder, "StockListConfig.plist");
  const auto entry = [](const char* name, int type) {
    return fnd::Value::dictionary({{"name", name}, {"type", type}});
  };
  fnd::Value config = fnd::Value::dictionary();
  // The plain string sits between two entries, so the lookup has to step over it to reach the
  // second name; stopping there would lose type 2.
  config.set("a", fnd::Value::array({entry("甲", 1), fnd::Value("not an entry"), entry("乙", 2)}));
  // Repeats a name from the first list with another type, which makes the order of the walk
  // visible in the result.
  config.set("b", fnd::Value::array({entry("乙", 3)}));
  config.set("c", fnd::Value("not a list"));
  ASSERT_TRUE(fnd::plist::writeFile(path, config));
  // The expected type is found by walking the file as read back, since its entry order need not be
  // the order of the set calls. The answer is 2 if list "a" comes first and 3 if "b" does.
  const fnd::Value walked = fnd::plist::readFile(path);
  // Zero means not found yet, which works because no entry written above has type 0.
  int64_t firstOf乙 = 0;
  for (const auto& e : walked.entries()) {
    if (!e.second.isArray()) continue;
    for (const auto& m : e.second.items())
      if (m.isDictionary() && m.stringFor("name") == "乙" && firstOf乙 == 0) firstOf乙 = m.intFor("type");
  }
  EXPECT_EQ(MarketDataUtiles::getListTypeByMarkNameFromStockListConfigAtPath("乙", path), firstOf乙);
  // This name occurs once, so its type does not depend on the entry order.
  EXPECT_EQ(MarketDataUtiles::getListTypeByMarkNameFromStockListConfigAtPath("甲", path), 1);
  EXPECT_EQ(MarketDataUtiles::getListTypeByMarkNameFromStockListConfigAtPath("甲", path + ".missing"), 0);
  // The file now exists but holds broken markup, so this covers a failed parse, where the check
  // before it covered a failed open.
  ASSERT_TRUE(fnd::fs::writeAtomically(path, std::string_view("<x")));
  EXPECT_EQ(MarketDataUtiles::getListTypeByMarkNameFromStockListConfigAtPath("甲", path), 0);
  fnd::fs::remove(path);
  fnd::fs::remove(folder);
}

TEST(MarketDataUtiles, RowFillingByColumn) {
  auto item = row("SH600000", [](YRKStockListItem& s) {
    s.setName("浦发银行");
    s.setDecimal(2);
    s.setLastclose(1000);
    s.setNewprice(1234);
  });
  // Column 5 can be sorted locally but has no text from the stock formatter, so it shows that an
  // unknown text still yields a cell and keeps the count at three.
  auto cells = MarketDataUtiles::fillStockRow(item, {0, 4, 5});
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(cells[0]->m_title, "浦发银行");
  EXPECT_EQ(cells[0]->m_cr, YRKListItemColor::theme(12));
  EXPECT_EQ(cells[1]->m_title, "12.34");
  // 1234 against a previous close of 1000 is a rise, and the plate's rising leading member below
  // gets the same theme 402.
  EXPECT_EQ(cells[1]->m_cr, YRKListItemColor::theme(402));
  EXPECT_EQ(cells[2]->m_title, std::nullopt);
  EXPECT_EQ(cells[2]->m_cr, YRKListItemColor::white());
  EXPECT_TRUE(MarketDataUtiles::fillStockRow(item, {}).empty());
  // A null item and an empty column list are separate early exits in fillStockRow, so each has its
  // own check.
  EXPECT_TRUE(MarketDataUtiles::fillStockRow(nullptr, {0}).empty());

  // The leading member's price 1050 with two decimals reads 10.50 and its change 312 reads 3.12%;
  // fillStockRow joins them with one space into the sub-title.
  auto plate = std::make_shared<YRKPlateItemInfo>();
  plate->setChengfenName("领涨股");
  plate->setChengfenNewPrice(1050);
  plate->setChengfenBit(2);
  plate->setChengfenZF(312);
  // The pointer is passed as its base type, so this also checks that fillStockRow recognises a
  // plate row by its dynamic type.
  cells = MarketDataUtiles::fillStockRow(plate, {-101});
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0]->m_title, "领涨股");
  EXPECT_EQ(cells[0]->m_subTitle, "10.50 3.12%");
  EXPECT_EQ(cells[0]->m_subCr, YRKListItemColor::theme(402));

  // An ITEM survives a copy and an archive.
  cells[0]->isShowDetial = true;
  // The flag was set to true beforehand because its default is false; a field lost on the way
  // would otherwise go unnoticed.
  auto copy = cells[0]->copy();
  EXPECT_EQ(copy->m_subTitle, cells[0]->m_subTitle);
  // unarchiveObject receives nothing but bytes, so ITEM is registered before the archive is read
  // back.
  registerQuoteListDataClasses();
  fnd::Bytes archive = fnd::archivedData(*cells[0]);
  auto back = std::dynamic_pointer_cast<ITEM>(fnd::unarchiveObject(archive));
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->isShowDetial);
  EXPECT_EQ(back->m_title, "领涨股");
  EXPECT_EQ(back->m_subCr, YRKListItemColor::theme(402));
  EXPECT_EQ(back->m_cr, YRKListItemColor::theme(12));
}

// Three rows whose one figure per column is ordered B > A > C.
TEST(MarketDataUtiles, LocalSortByEachColumn) {
  using Set = std::function<void(YRKStockListItem&, int rank)>;  // rank 2 greatest
  // Puts a two-bit scale code above a 30-bit mantissa. As plain integers the words mislead:
  // mantissa 10 with code 2 is 0x8000000A, which is negative as int32_t, while -5 with code 0 is
  // 0x3FFFFFFB, a large positive number. Sorting the raw words would thus reverse the expected
  // order.
  const auto packedWord = [](int32_t mantissa, uint32_t code) {
    return int32_t((code << 30) | (uint32_t(mantissa) & 0x3FFFFFFFu));
  };
  // Each setter maps ranks 2, 1 and 0 to falling keys. For column 1 they give prices 1015, 1005
  // and 995 against 1000, so both signs occur. For column 4, 130 with one decimal must beat 1201
  // with two. For column 17 the lower two ranks have net flows of -50 and -150.
  const struct {
    int32_t column;
    Set set;
  } cases[] = {
      {1, [](YRKStockListItem& s, int r) { s.setLastclose(1000); s.setNewprice(1000 + 10 * r - 5); }},
      {2, [](YRKStockListItem& s, int r) { s.setVolume(r); }},
      // A packed amount with a scale code is larger than any plain one.
      {3, [&](YRKStockListItem& s, int r) { s.setAmount(r == 2 ? packedWord(10, 2) : r == 1 ? 2000 : packedWord(-5, 0)); }},
      {4, [](YRKStockListItem& s, int r) { s.setDecimal(r == 2 ? 1 : 2); s.setNewprice(r == 2 ? 130 : 1200 + r); }},
      {5, [](YRKStockListItem& s, int r) { s.setRiseRate7(r - 1); }},
      {6, [](YRKStockListItem& s, int r) { s.setTurnoverRate7(r); }},
      {7, [](YRKStockListItem& s, int r) { s.setRiseRate30(r); }},
      {8, [](YRKStockListItem& s, int r) { s.setTurnoverRate30(r); }},
      {10, [](YRKStockListItem& s, int r) { s.setDdx(int16_t(r)); }},
      {11, [](YRKStockListItem& s, int r) { s.setDdy(int16_t(r)); }},
      {12, [](YRKStockListItem& s, int r) { s.setDdz(r); }},
      {13, [](YRKStockListItem& s, int r) { s.setDdx60Days(r); }},
      {14, [](YRKStockListItem& s, int r) { s.setDdy60Days(r); }},
      {15, [](YRKStockListItem& s, int r) { s.setDdx10DaysRiseNum(int8_t(r)); }},
      {16, [](YRKStockListItem& s, int r) { s.setDdx10DaysConitunedNum(int8_t(r)); }},
      {17, [&](YRKStockListItem& s, int r) { s.setFundIn(r == 2 ? packedWord(100, 1) : 100 * r); s.setFundOut(150); }},
      {20, [](YRKStockListItem& s, int r) { s.setVolumeRatio(int16_t(r)); }},
      {21, [](YRKStockListItem& s, int r) { s.setTurnover(int16_t(r)); }},
      {22, [](YRKStockListItem& s, int r) { s.setLastclose(1000); s.setHigh(1100 + r); s.setLow(1000); }},
      {23, [](YRKStockListItem& s, int r) { s.setSyRatio(r); }},
      {24, [](YRKStockListItem& s, int r) { s.setSjRatio(r); }},
      {25, [](YRKStockListItem& s, int r) { s.setSpeedUp(int16_t(r - 1)); }},
      {26, [](YRKStockListItem& s, int r) { s.setWeibi(int16_t(r - 1)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    // The input has ranks 1, 2, 0, which is neither ascending nor descending, so a sort that
    // returned its input would fail both checks.
    const YRKStockListItems items = {row("A", [&](YRKStockListItem& s) { c.set(s, 1); }),
                                     row("B", [&](YRKStockListItem& s) { c.set(s, 2); }),
                                     row("C", [&](YRKStockListItem& s) { c.set(s, 0); })};
    EXPECT_TRUE(MarketDataUtiles::hasComparatorForColumn(c.column));
    EXPECT_EQ(codes(sortStockListArrayWithFeildType(items, c.column, 0)), (std::vector<std::string>{"B", "A", "C"}));
    // No two keys are equal here, so the ascending order is the exact reverse of the descending
    // one.
    EXPECT_EQ(codes(sortStockListArrayWithFeildType(items, c.column, 1)), (std::vector<std::string>{"C", "A", "B"}));
  }
}

TEST(MarketDataUtiles, LocalSortEdges) {
  // No previous close counts as no change: below every rise when descending; equal rows keep
  // their order.
  const YRKStockListItems items = {
      row("NOCLOSE", [](YRKStockListItem& s) { s.setNewprice(1200); }),
      row("UP", [](YRKStockListItem& s) { s.setLastclose(1000); s.setNewprice(1010); }),
      row("FLAT1", [](YRKStockListItem& s) { s.setLastclose(1000); s.setNewprice(1000); }),
      row("DOWN", [](YRKStockListItem& s) { s.setLastclose(1000); s.setNewprice(990); }),
  };
  // The keys are 0, 0.01, 0 and -0.01. NOCLOSE and FLAT1 tie at 0, and NOCLOSE stays ahead because
  // it came first in the input.
  EXPECT_EQ(codes(sortStockListArrayWithFeildType(items, 1, 0)),
            (std::vector<std::string>{"UP", "NOCLOSE", "FLAT1", "DOWN"}));
  // Covers titled columns without a key, such as 9 and 27, and numbers without a title, 99 and -1.
  // The rows are not in sorted order, so an unwanted sort would be likely to show.
  for (int32_t column : {0, 9, 18, 19, 27, 99, -1}) {
    SCOPED_TRACE(column);
    EXPECT_FALSE(MarketDataUtiles::hasComparatorForColumn(column));
    EXPECT_EQ(codes(sortStockListArrayWithFeildType(items, column, 0)), codes(items));
  }
}

// The local sort agrees with the exchange's sort of the same rows: given the rows in code order
// (the exchange's tie order), each sortable column the exchange sorts by gives its order.
class LocalSortAgainstTheExchange : public ::testing::Test, protected test::ReplyPeer {
 protected:
  // The channel's reply time-out stands still: the exchange's first long list (every share's flows
  // of 60 days) may take longer than it on a busy machine, and these tests are about the replies.
  fnd::ScopedVirtualClock stillClock_;

  // The reply classes, the simulated time and the list service are set up before the connection is
  // made, so they are in place when the first request goes out.
  void SetUp() override {
    registerMarketReplyClasses();
    at = quillon::peers::SimExchange::beijingTime(2024, 3, 13, 10, 15);
    quillon::peers::SimExchangeLists::install(server, exchange, clock());
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no request is sent without
    // a connection.
    ASSERT_TRUE(connect("local-sort-test"));
  }
  void TearDown() override { disconnect(); }

  YRKStockListItems page(int8_t sortField, int8_t sortType) {
    auto reply = ask<MRDPackageData2955>(
        YRKMarketDataInterfaceList::makeRequestStockListInfo(0, 0xFFFF, sortField, sortType, 0, 100, {}, 1, 0, true));
    // Without a reply this gives an empty list instead of dereferencing null; the row count check
    // in the test then reports it.
    return reply ? reply->rows() : YRKStockListItems{};
  }
};

TEST_F(LocalSortAgainstTheExchange, EverySortableColumnGivesTheExchangesOrder) {
  // Field 9 is the code column and direction 1 is ascending. The order matters because the local
  // sort is stable and keeps it among rows with equal keys.
  const YRKStockListItems byCode = page(9, 1);
  // Stops the test early on an empty or very short list, where two orders could agree by chance.
  ASSERT_GE(byCode.size(), 20u);
  // These are the columns for which keyForColumn has a key; a new case there should be added here
  // too.
  for (int32_t column : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 22, 23, 24, 25, 26}) {
    for (int8_t direction : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "column " << column << " direction " << int(direction));
      // The whole code lists are compared, so this holds only if both replies carry the same rows.
      // In both directions ties must come in code order, since the local sort never reverses them.
      EXPECT_EQ(codes(sortStockListArrayWithFeildType(byCode, column, direction)), codes(page(int8_t(column), direction)));
    }
  }
}

}  // namespace MarketDataUtiles_test
}  // namespace yrk
