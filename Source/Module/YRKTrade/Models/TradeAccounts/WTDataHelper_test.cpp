// The trade data helper: the shareholder account of a market, the display lines, the code names,
// the trading day from the server configuration, times, numbers, broker ids and the table
// headers of the store.

#include "WTDataHelper.h"

#include <gtest/gtest.h>

#include "DLCoreDataCommon.h"
#include "Foundation/DateFormatter.h"
#include "Foundation/KeyedArchiver.h"
#include "YRKTradeDataManagement.h"
#include "testing/TradeAccountsTestSupport.h"

namespace yrk {
namespace wt_data_helper_test {

using namespace tradeaccounts_test;

// The helpers read a connection shared by the whole process, so each test puts its own accounts
// and configuration there and the fixture empties both afterwards.
class WTDataHelperTest : public TradeAccountsTest {
 protected:
  void TearDown() override {
    // Runs before the base class tears down. Without it, the accounts or trading day of one test
    // would still be visible to the next.
    trade().setShareholderAccountData(fnd::Value::array());
    trade().setServerConfigData({});
    TradeAccountsTest::TearDown();
  }
  static YRKTradeDataManagement& trade() { return WTDataHelper::tradeDataManagement(); }
  // Each tuple is account number, account type and master flag, in that order. A call replaces the
  // whole list, so a test can go through several account sets in turn.
  static void shareholders(std::vector<std::tuple<std::string, std::string, std::string>> list) {
    fnd::Value array = fnd::Value::array();
    for (const auto& [number, type, flag] : list) {
      auto s = std::make_shared<ShareholderInfo>();
      s->shareholderAccount = number;
      s->accountType = type;
      s->masterSlaveFlag = flag;
      array.append(fnd::Value(s));
    }
    trade().setShareholderAccountData(array);
  }
  // Puts in a configuration record with nothing but the trading day, replacing the one before.
  static void tradingDay(const char* day) {
    trade().setServerConfigData(fnd::Value::dictionary({{"1215", day}}));
  }
};

TEST_F(WTDataHelperTest, ShareholderAccountOfAMarket) {
  // The master account of type 3 stands last on purpose: a lookup that merely took the first match
  // would return 0.
  shareholders({{"A1", "3", "0"}, {"0001", "2", ""}, {"A2", "3", "1"}});
  EXPECT_EQ(WTDataHelper::getMatchedRowByAccountType("3"), 2);  // the master account
  EXPECT_EQ(WTDataHelper::getMatchedRowByAccountType("2"), 1);
  EXPECT_EQ(WTDataHelper::getMatchedRowByAccountType("4"), -1);
  // Without a master account, the first row of the type is the answer.
  shareholders({{"A1", "3", "0"}, {"0001", "2", ""}});
  EXPECT_EQ(WTDataHelper::getMatchedRowByAccountType("3"), 0);
  shareholders({});
  EXPECT_EQ(WTDataHelper::getMatchedRowByAccountType("3"), -1);

  // Type "99" has no short name, which shows that the display line then starts with the bare code.
  shareholders({{"A123456789", "3", "1"}, {"X1", "99", ""}});
  EXPECT_EQ(WTDataHelper::getShareHolderAccountList(), (std::vector<std::string>{"沪A A123456789", "99 X1"}));
  EXPECT_EQ(WTDataHelper::getShareHolderAccountTypeList(), (std::vector<std::string>{"3", "99"}));
  EXPECT_EQ(WTDataHelper::getShareholderByIndex(1)->shareholderAccount, "X1");
  EXPECT_EQ(WTDataHelper::getShareholderByIndex(-1), nullptr);
  // Two accounts are set, so 2 is the first index past the end.
  EXPECT_EQ(WTDataHelper::getShareholderByIndex(2), nullptr);
}

TEST_F(WTDataHelperTest, CodeNames) {
  // The lookups share one signature, so a plain function pointer lets a single loop check them
  // all; the code is printed on failure to tell which row broke.
  struct Case {
    std::optional<std::string> (*lookup)(const std::optional<std::string>&);
    const char* code;
    const char* name;
  };
  // The entrust codes sit at the edges of the two name lists: 13 ends the first, 14 lies in the
  // gap and comes back unchanged, 18 starts the second and 51 ends it. A shifted or missing name
  // would show up here.
  const Case cases[] = {
      {WTDataHelper::getTradeTypeName, "17", "港股通"},  {WTDataHelper::getTradeTypeName, "50", "其他类别账号"},
      {WTDataHelper::getAccountName, "9", "A股特别转让"}, {WTDataHelper::getAccountName, "6", "6"},
      {WTDataHelper::getEntrustType, "13", "行权撤单"},   {WTDataHelper::getEntrustType, "14", "14"},
      {WTDataHelper::getEntrustType, "18", "撤单"},       {WTDataHelper::getEntrustType, "26", "认购"},
      {WTDataHelper::getEntrustType, "51", "费用返还"},   {WTDataHelper::getWithdrawalType, "1", "可撤"},
      {WTDataHelper::getTransferName, "2", "金额查询"},   {WTDataHelper::getFundStatus, "01", "可认购"},
      {WTDataHelper::getCurrencyName, "2", "港币"},       {WTDataHelper::getJZYLoginType, "沪B股东", "6"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.lookup(std::string(c.code)), c.name) << c.code;
  EXPECT_EQ(WTDataHelper::getEntrustType(std::nullopt), std::nullopt);
}

TEST_F(WTDataHelperTest, FormatsAndDates) {
  EXPECT_EQ(WTDataHelper::formatNumberWithDigit(12.5, 2), "12.50");
  EXPECT_EQ(WTDataHelper::formatNumberWithDigit(3, 0), "3");
  EXPECT_EQ(WTDataHelper::formatNumberWithDigit(3, -1), "");
  tradingDay("20160627");
  // The expected day depends on the configured day alone, not on the day the test runs.
  EXPECT_EQ(WTDataHelper::getDateSinceToday(-7), "2016-06-20");
  EXPECT_EQ(WTDataHelper::getDateSinceToday(0), "2016-06-27");
  tradingDay("2016");  // too short: the device's date
  EXPECT_EQ(WTDataHelper::getDateSinceToday(0), fnd::DateFormatter::format(fnd::Date::now(), "yyyy-MM-dd"));
  // Eight characters pass the length check but do not parse, which must give "" and not the
  // device's date.
  tradingDay("2016XX27");
  EXPECT_EQ(WTDataHelper::getDateSinceToday(0), "");
  EXPECT_EQ(WTDataHelper::initTimeFormat(std::string("93005")), "9:30:05");
  EXPECT_EQ(WTDataHelper::initTimeFormat(std::string("145659")), "14:56:59");
  EXPECT_EQ(WTDataHelper::initTimeFormat(std::string("9300")), "9300");
  EXPECT_EQ(WTDataHelper::initTimeFormat(std::nullopt), "");
  // Lengths are characters: two characters of six bytes come back whole, not cut into bytes.
  EXPECT_EQ(WTDataHelper::initTimeFormat(std::string("下午")), "下午");
  EXPECT_EQ(WTDataHelper::getSecurityId("某证券(1234)"), "1234");
  EXPECT_EQ(WTDataHelper::getSecurityId("某证券[测试]"), "某证券");
  EXPECT_EQ(WTDataHelper::getSecurityId("某证券"), "某证券");
  EXPECT_TRUE(WTDataHelper::getIsSHShares("730001"));
  EXPECT_FALSE(WTDataHelper::getIsSHShares("73001"));
  EXPECT_FALSE(WTDataHelper::getIsSHShares("600001"));
  EXPECT_FALSE(WTDataHelper::getIsSHShares("730号"));  // six bytes, four characters
  // Covers a string, a number and a record without the key; the last must still yield an entry, so
  // three records give three texts.
  const fnd::Value records = fnd::Value::array(
      {fnd::Value::dictionary({{"1036", "600001"}}), fnd::Value::dictionary({{"1036", 2}}), fnd::Value::dictionary()});
  EXPECT_EQ(WTDataHelper::getItemsWithKeyOfArray("1036", records), (std::vector<std::string>{"600001", "2", ""}));
}

TEST_F(WTDataHelperTest, TableHeadersFromTheStore) {
  // The classes have to be registered before the header is read back, because unarchiving creates
  // the column records by class name.
  registerTradeAccountClasses();
  EXPECT_EQ(WTDataHelper::getTradeTableHeader(""), std::nullopt);
  fnd::Value columns = fnd::Value::array({fnd::Value(std::make_shared<TableHeaderInfo>("1036", "证券代码")),
                                          fnd::Value(std::make_shared<TableHeaderInfo>("1037", "证券名称"))});
  // The store holds the columns as archived bytes, so the test packs them the way
  // getTradeTableHeader unpacks them.
  DLCoreDataCommon::sharedDLCoreDataCommon().insertTradeTableHeader(fnd::Value::array(
      {fnd::Value::dictionary({{"requestType", "11147"}, {"headerData", fnd::Value::data(fnd::archivedData(columns))}})}));
  const auto header = WTDataHelper::getTradeTableHeader("11147");
  ASSERT_TRUE(header);
  ASSERT_EQ(header->size(), 2u);
  EXPECT_EQ((*header)[1]->columnFieldTitle, "证券名称");
  // Another reply type stays absent although the store is not empty, so the query does filter by
  // type.
  EXPECT_EQ(WTDataHelper::getTradeTableHeader("11105"), std::nullopt);
  // The store is shared too and the fixture does not clear it, so the test removes its own rows.
  DLCoreDataCommon::sharedDLCoreDataCommon().deleteEntityAllData(kTradeTableHeaderEntity);
}

}  // namespace wt_data_helper_test
}  // namespace yrk
