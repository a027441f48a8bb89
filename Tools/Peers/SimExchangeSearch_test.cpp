// Search, ex-rights and attention answers of the simulated exchange: matched against the
// universe, deterministic per seed, and in agreement with the quotes, day bars and plate list.
#include "SimExchangeSearch.h"

#include "DLCommonFunc.h"
#include "SimExchangeLists.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <string>

namespace SimExchangeSearch_test {

using namespace quillon::peers;
using yrk::DLCommonFunc;

class SimExchangeSearchTest : public ::testing::Test {
 protected:
  std::string codeOfKind(int8_t kind) const {
    for (const auto& sec : ex.securities())
      if (sec.kind == kind) return sec.code;
    return {};
  }
  SimExchange ex;
  int64_t at = SimExchange::beijingTime(2024, 3, 13, 10, 15);
  int64_t late = SimExchange::beijingTime(2025, 6, 20, 15, 30);
};

bool contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

TEST_F(SimExchangeSearchTest, SearchMatchesCodesThenNames) {
  struct Case {
    const char* text;
    const char* first;      // expected first hit ("" for none)
    const char* eachHolds;  // every hit's code or name holds this (case aside)
  };
  const Case cases[] = {
      {"600100", "SH600100", "600100"},  // code without the market prefix, exact
      {"sh6001", "SH600100", "SH6001"},  // prefix, lower case typed
      {"SZ3005", "SZ300500", "SZ3005"},
      {"银行", "SH600100", "银行"},       // name substring
      {"", "", ""},
      {"QQQ", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto hits = SimExchangeSearch::search(ex, c.text);
    if (*c.first == 0) {
      EXPECT_TRUE(hits.empty());
      continue;
    }
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front()->code, c.first);
    EXPECT_LE(hits.size(), SimExchangeSearch::kMaxHits);
    for (const SimSecurity* s : hits) EXPECT_TRUE(contains(s->code, c.eachHolds) || contains(s->name, c.eachHolds));
  }
  // Name initials, as the stock-code keypad types them.
  EXPECT_EQ(SimExchangeSearch::initials("江岳银行"), "JYYH");
  EXPECT_EQ(SimExchangeSearch::initials("股指期货2501"), "GZQH2501");
  EXPECT_EQ(SimExchangeSearch::initials("Quanter Systems"), "QUANTERSYSTEMS");
  for (const char* typed : {"JYYH", "jyy"}) {
    const auto hits = SimExchangeSearch::search(ex, typed);
    ASSERT_EQ(hits.size(), 1u) << typed;
    EXPECT_EQ(hits[0]->code, "SH600100");
  }
  // Every character of every name has an initial.
  for (const auto& s : ex.securities()) {
    size_t characters = 0;
    for (unsigned char c : s.name) characters += (c & 0xC0) != 0x80 && (c >= 0x80 || std::isalnum(c)) ? 1 : 0;
    EXPECT_EQ(SimExchangeSearch::initials(s.name).size(), characters) << s.name;
  }
  // Every bank in the universe is found by its name.
  size_t banks = 0;
  for (const auto& s : ex.securities()) banks += contains(s.name, "银行") ? 1 : 0;
  EXPECT_EQ(SimExchangeSearch::search(ex, "银行").size(), banks);
  // A full code finds its security once.
  EXPECT_EQ(SimExchangeSearch::search(ex, "SH600100").size(), 1u);
}

TEST_F(SimExchangeSearchTest, PricedHitsCarryTheQuote) {
  const fnd::Bytes body = SimExchangeSearch::searchBody(ex, "SZ300", true, at);
  int32_t pos = 0;
  const int16_t count = DLCommonFunc::readShort(body, pos);
  ASSERT_GT(count, 1);
  for (int16_t i = 0; i < count; ++i) {
    const std::string code = DLCommonFunc::readString(body, pos);
    SCOPED_TRACE(code);
    const SimSecurity* sec = ex.security(code);
    ASSERT_TRUE(sec);
    EXPECT_EQ(DLCommonFunc::readString(body, pos), sec->name);
    EXPECT_EQ(DLCommonFunc::readByte(body, pos), sec->kind);
    EXPECT_EQ(DLCommonFunc::readByte(body, pos), sec->decimal);
    const auto q = ex.quote(code, at);
    ASSERT_TRUE(q);
    EXPECT_EQ(DLCommonFunc::readInt(body, pos), q->last);
    EXPECT_EQ(DLCommonFunc::readInt(body, pos), (int64_t(q->last) - q->prevClose) * 10000 / q->prevClose);
  }
  EXPECT_EQ(static_cast<size_t>(pos), body.size());
}

// A board's price and rise are the plate list's, its id the plate's number.
TEST_F(SimExchangeSearchTest, BoardsAgreeWithThePlateList) {
  const fnd::Bytes body = SimExchangeSearch::boardBody(ex, "酒", at);
  int32_t pos = 0;
  ASSERT_EQ(DLCommonFunc::readShort(body, pos), 1);
  const std::string code = DLCommonFunc::readString(body, pos);
  EXPECT_EQ(DLCommonFunc::readString(body, pos), "白酒");
  EXPECT_EQ(DLCommonFunc::readByte(body, pos), 2);
  const int32_t last = DLCommonFunc::readInt(body, pos);
  const int32_t rise = DLCommonFunc::readInt(body, pos);
  const int16_t board = DLCommonFunc::readShort(body, pos);
  EXPECT_EQ(static_cast<size_t>(pos), body.size());

  const auto codes = SimExchangeLists::plateCodes(ex);
  ASSERT_GE(board, 1);
  EXPECT_EQ(codes[static_cast<size_t>(board - 1)], code);
  // The same plate through the plate list with the board-id list type.
  SimExchangeLists::Query q;
  q.listId = 105;
  q.reqCount = 100;
  const fnd::Bytes list = SimExchangeLists::plateListBody(ex, q, at);
  int32_t p = 10;  // list id, mask, total, count
  bool found = false;
  while (static_cast<size_t>(p) < list.size() && !found) {
    const std::string rowCode = DLCommonFunc::readString(list, p);
    DLCommonFunc::readString(list, p);
    p += 2;
    const int32_t prev = DLCommonFunc::readInt(list, p);
    p += 4;
    const int32_t rowLast = DLCommonFunc::readInt(list, p);
    p += 12;
    const int16_t rowBoard = DLCommonFunc::readShort(list, p);
    if (rowCode == code) {
      found = true;
      EXPECT_EQ(rowLast, last);
      EXPECT_EQ(rise, (int64_t(rowLast) - prev) * 10000 / prev);
      EXPECT_EQ(rowBoard, board);
    }
  }
  EXPECT_TRUE(found);
  // Plate codes match by prefix; nothing matches an empty text.
  EXPECT_EQ(SimExchangeSearch::searchBoards(ex, "bk").size(), codes.size());
  EXPECT_TRUE(SimExchangeSearch::searchBoards(ex, "").empty());
}

TEST_F(SimExchangeSearchTest, ExrightEventsAreTradingDaysPricedFromTheCloseBefore) {
  const std::string code = "SH600200";
  const SimSecurity* sec = ex.security(code);
  ASSERT_TRUE(sec);
  const auto events = SimExchangeSearch::exrights(ex, code, late);
  ASSERT_GE(events.size(), 3u);
  int32_t before = SimExchange::kFirstDay;
  for (const SimExright& e : events) {
    SCOPED_TRACE(e.date);
    EXPECT_GT(e.date, before);
    before = e.date;
    EXPECT_LE(e.date, ex.tradingDay(code, late));
    // A trading day: the day bar of that date exists.
    const auto bars = ex.klines(code, kSimDay, 1, late, e.date + 1);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].time, e.date);
    const auto prev = ex.klines(code, kSimDay, 1, late, e.date);
    ASSERT_EQ(prev.size(), 1u);
    const int64_t close = int64_t(prev[0].close) * 100;  // two decimals -> ten-thousandths
    EXPECT_GE(e.dividend, close * 50 / 10000);
    EXPECT_LE(e.dividend, close * 300 / 10000);
    if (e.ration > 0) EXPECT_EQ(e.rationPrice, close * 80 / 100);
    else EXPECT_EQ(e.rationPrice, 0);
    EXPECT_EQ(e.give % 1000, 0);
  }
  // Known events grow with time: an earlier time shows a prefix.
  const auto earlier = SimExchangeSearch::exrights(ex, code, at);
  ASSERT_LE(earlier.size(), events.size());
  for (size_t i = 0; i < earlier.size(); ++i) EXPECT_EQ(earlier[i], events[i]);
  // Deterministic per seed.
  EXPECT_EQ(SimExchangeSearch::exrights(SimExchange(), code, late), events);
  EXPECT_NE(SimExchangeSearch::exrights(SimExchange(7), code, late), events);
  // Over the universe every kind of event occurs.
  bool give = false, ration = false;
  for (const auto& s : ex.securities())
    for (const SimExright& e : SimExchangeSearch::exrights(ex, s.code, late)) {
      give = give || e.give > 0;
      ration = ration || e.ration > 0;
    }
  EXPECT_TRUE(give && ration);
  // Only A shares have events.
  for (int8_t kind : {kSimIndex, kSimListedFund, kSimFutures}) {
    EXPECT_TRUE(SimExchangeSearch::exrights(ex, codeOfKind(kind), late).empty()) << int(kind);
  }
}

TEST_F(SimExchangeSearchTest, FactorsOfOneCashDividend) {
  // With one event, the forward factor scales by 1 / shares and subtracts the cash; the backward
  // one the reverse. Looked for among the universe's shares at the early time.
  for (const auto& sec : ex.securities()) {
    if (sec.kind != kSimStock) continue;
    const auto events = SimExchangeSearch::exrights(ex, sec.code, at);
    if (events.size() != 1 || events[0].give != 0 || events[0].ration != 0) continue;
    SCOPED_TRACE(sec.code);
    const auto fwd = SimExchangeSearch::exrightFactors(ex, sec.code, SimExchangeSearch::kExrightForward, at);
    const auto back = SimExchangeSearch::exrightFactors(ex, sec.code, SimExchangeSearch::kExrightBackward, at);
    ASSERT_EQ(fwd.size(), 1u);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(fwd[0].date, events[0].date);
    EXPECT_EQ(fwd[0].multiplier, 10000);
    EXPECT_EQ(fwd[0].addend, -events[0].dividend);
    EXPECT_EQ(back[0].multiplier, 10000);
    EXPECT_EQ(back[0].addend, events[0].dividend);
    EXPECT_TRUE(SimExchangeSearch::exrightFactors(ex, sec.code, 0, at).empty());
    return;
  }
  FAIL() << "no share with a single cash dividend";
}

TEST_F(SimExchangeSearchTest, RankingAndHistoryAgreeWithQuotesAndBars) {
  const auto rows = SimExchangeSearch::ranking(ex, at);
  size_t shares = 0;
  for (const auto& s : ex.securities()) shares += s.kind == kSimStock ? 1 : 0;
  ASSERT_EQ(rows.size(), shares);
  for (size_t i = 1; i < rows.size(); ++i) {
    EXPECT_TRUE(rows[i - 1].attention > rows[i].attention ||
                (rows[i - 1].attention == rows[i].attention && rows[i - 1].security->code < rows[i].security->code))
        << i;
  }
  // The history's last day is today's ranking figure; earlier days are the day bars.
  const SimAttentionRow& third = rows[2];
  const std::string code = third.security->code;
  const auto days = SimExchangeSearch::attentionHistory(ex, code, 5, at);
  const auto bars = ex.klines(code, kSimDay, 5, at);
  ASSERT_EQ(days.size(), 5u);
  ASSERT_EQ(bars.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(days[i].date, bars[i].time);
    EXPECT_EQ(days[i].price, bars[i].close);
  }
  EXPECT_EQ(days.back().date, 20240313);
  EXPECT_EQ(days.back().attention, third.attention);
  EXPECT_EQ(days.back().price, ex.quote(code, at)->last);

  // The 2960 body names the rank.
  const fnd::Bytes body = SimExchangeSearch::historyBody(ex, code, 5, false, at);
  int32_t pos = 0;
  EXPECT_EQ(DLCommonFunc::readByte(body, pos), third.security->decimal);
  EXPECT_EQ(DLCommonFunc::readShort(body, pos), 3);
  EXPECT_EQ(DLCommonFunc::readUnsignedShortNumPpos(body, pos), 5);
}

TEST_F(SimExchangeSearchTest, RankingPagesAndUnknownCodes) {
  const int32_t total = static_cast<int32_t>(SimExchangeSearch::ranking(ex, at).size());
  struct Case {
    int16_t beginPos, reqNum;
    int32_t first, count;
  };
  const Case cases[] = {{0, 10, 0, 10}, {5, 1000, 5, total - 5}, {-3, 2, 0, 2}, {1000, 5, total, 0}, {0, -5, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.beginPos << "/" << c.reqNum);
    const fnd::Bytes body = SimExchangeSearch::rankingBody(ex, c.beginPos, c.reqNum, true, at);
    int32_t pos = 0;
    EXPECT_EQ(DLCommonFunc::readUnsignedShortNumPpos(body, pos), total);
    EXPECT_EQ(DLCommonFunc::readShort(body, pos), c.first);
    EXPECT_EQ(DLCommonFunc::readUnsignedShortNumPpos(body, pos), c.count);
  }
  for (auto body : {SimExchangeSearch::exrightEventBody(ex, "SH999999", at),
                    SimExchangeSearch::exrightFactorBody(ex, "SH999999", 1, at),
                    SimExchangeSearch::historyBody(ex, "SH999999", 5, true, at)})
    EXPECT_TRUE(body.empty());
}

}  // namespace SimExchangeSearch_test
