// The held records of the Hong Kong list pages: pages replacing and appending, the end mark,
// the currency-class filter over every held record, the request of each list type, and the
// cancellation texts.
#include "HKTradeOrderList.h"

#include <gtest/gtest.h>

namespace yrk::hk_trade_order_list_test {

fnd::Value records(std::initializer_list<const char*> markets) {
  fnd::Value list = fnd::Value::array();
  int n = 0;
  for (const char* m : markets) list.append(fnd::Value::dictionary({{"1003", m}, {"1042", "H" + std::to_string(n++)}}));
  return list;
}

fnd::Value page(int count, const char* market = "HKEX") {
  fnd::Value list = fnd::Value::array();
  for (int i = 0; i < count; ++i) list.append(fnd::Value::dictionary({{"1003", market}, {"1042", std::to_string(i)}}));
  return list;
}

std::vector<std::string> numbers(const fnd::Value& list) {
  std::vector<std::string> out;
  for (const auto& r : list.items()) out.push_back(r.stringFor("1042"));
  return out;
}

TEST(HKTradeOrderList, PagesReplaceFromTheStartAppendLaterAndMarkTheEnd) {
  struct Step {
    int32_t start;
    int received;
    size_t held;
    int64_t page;
    bool end;
  };
  // 45 orders: 20, 20, 5; then an empty later page; then a new first page.
  const Step steps[] = {{0, 20, 20, 1, false}, {20, 20, 40, 2, false}, {40, 5, 45, 3, true},
                        {60, 0, 45, 4, true},  {0, 0, 0, 1, true},     {0, 20, 20, 1, false}};
  HKTradeOrderList list;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.start);
    if (s.start == 0) list.resetPage();
    EXPECT_EQ(list.takeReply(s.start, HKTradeOrderList::kPageSize, page(s.received)), s.end);
    EXPECT_EQ(list.originalArray().count(), s.held);
    EXPECT_EQ(list.page(), s.page);
    EXPECT_EQ(list.nextStart(), s.page * 20);
  }
}

TEST(HKTradeOrderList, RepliesOfAnOldRoundOrAPageAskedTwiceAreDropped) {
  HKTradeOrderList list;
  list.resetPage();
  const auto first = list.ask(0);
  const auto again = list.ask(0);  // the same first page asked twice in one round
  EXPECT_EQ(list.takeReply(first, 20, page(20)), false);
  EXPECT_EQ(list.takeReply(again, 20, page(20)), std::nullopt);
  EXPECT_EQ(list.page(), 1);
  const auto second = list.ask(20);
  list.resetPage();  // a new first page (another date range) before the second page came
  const auto fresh = list.ask(0);
  EXPECT_EQ(list.takeReply(second, 20, page(20)), std::nullopt);
  EXPECT_EQ(list.page(), 0);
  EXPECT_EQ(list.takeReply(fresh, 20, page(3)), true);
  EXPECT_EQ(list.originalArray().count(), 3u);
  EXPECT_EQ(list.nextStart(), 20);
}

TEST(HKTradeOrderList, AClassFiltersEveryHeldRecordInReplyOrderAndAllKeepsThemAll) {
  HKTradeOrderList list;
  list.takeReply(0, 20, records({"HKEX", "US", "SHA", "SZB"}));
  list.takeReply(20, 20, records({"SHB", "SZA", "JP", "", "HKEX"}));
  struct Case {
    HKTradeCurrencyClass currency;
    std::vector<std::string> shown;
  };
  const Case cases[] = {{0, {"H0", "H1", "H2", "H3", "H0", "H1", "H2", "H3", "H4"}},
                        {1, {"H0", "H3", "H4"}},
                        {2, {"H1", "H0"}},
                        {3, {"H2", "H1"}}};
  for (const Case& c : cases) {
    list.setCurrencyClass(c.currency);
    EXPECT_EQ(numbers(list.shown()), c.shown) << c.currency;
  }
}

TEST(HKTradeOrderList, HeldRecordsAreNotTheReplysArray) {
  HKTradeOrderList list;
  fnd::Value reply = page(3);
  list.takeReply(0, 20, reply);
  list.takeReply(20, 20, page(2));
  EXPECT_EQ(reply.count(), 3u);
  EXPECT_EQ(list.originalArray().count(), 5u);
}

TEST(HKTradeOrderList, EachListTypeAsksItsFunctionAndOnlyTheHistoryCarriesDates) {
  struct Case {
    int32_t listType;
    int function;
  };
  const Case cases[] = {{HKTradeOrderList::kCancellable, 15012}, {1602, 15016}, {1603, 15020}, {1604, 15018},
                        {1605, 15022}};
  for (const Case& c : cases) {
    const auto request = HKTradeOrderList::request(c.listType, 40, 20, "20261222", "20261228");
    ASSERT_TRUE(request) << c.listType;
    EXPECT_EQ((*request)["kReqProID"].intValue(), c.function);
    const fnd::Bytes raw = (*request)["ReqNSData"].bytes();
    const std::string body(raw.begin(), raw.end());
    EXPECT_NE(body.find("1206=40\x01" "1277=20"), std::string::npos) << c.listType;
    EXPECT_EQ(body.find("1022=20261222\x01" "1023=20261228") != std::string::npos, c.listType >= 1604) << c.listType;
  }
  EXPECT_FALSE(HKTradeOrderList::request(1601, 0, 20));
  EXPECT_FALSE(HKTradeOrderList::request(1606, 0, 20));
}

TEST(HKTradeOrderList, CancellationTexts) {
  const fnd::Value record = fnd::Value::dictionary(
      {{"1042", "H1001"}, {"1036", "00100"}, {"1037", "港湾控股"}, {"1040", "1000"}, {"1047", "200"}});
  EXPECT_EQ(HKTradeOrderList::cancelConfirmation(record),
            "委托编号：H1001\n证券代码：00100\n证券名称：港湾控股\n委托数量：1000\n已成数量：200\n\n是否确认撤单？\n");
  const std::pair<const char*, const char*> results[] = {{"CAN", "已撤单"},   {"PEX", "部分成交"}, {"FEX", "全部成交"},
                                                         {"WA", "待处理"},    {"Q", "已放入处理队列"}, {"NEW", "新订单"},
                                                         {"REJ", "请求被拒绝"}, {"PRO", "已提交给交易所"},
                                                         {"XYZ", "XYZ"},      {"", ""}};
  for (const auto& [code, text] : results) EXPECT_EQ(HKTradeOrderList::cancelResultText(code), text) << code;
  EXPECT_EQ(HKTradeOrderList::entrustNumber(fnd::Value::dictionary({{"1036", "00100"}})), "");
  const std::string unknown = HKTradeOrderList::cancelUnknownText("请求超时");
  EXPECT_NE(unknown.find("未知"), std::string::npos);
  EXPECT_NE(unknown.find("当日委托"), std::string::npos);
}

}  // namespace yrk::hk_trade_order_list_test
