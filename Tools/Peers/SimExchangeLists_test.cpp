// Request decoding and list rules of the simulated exchange's quote-list answers.
#include "SimExchangeLists.h"

#include "DLCommonFunc.h"

#include <gtest/gtest.h>

#include <set>

namespace quillon::peers {
namespace SimExchangeLists_test {

using fnd::Bytes;
using yrk::DLCommonFunc;

const int64_t kAt = SimExchange::beijingTime(2024, 3, 13, 10, 15);

Bytes pagedRequest(uint16_t listId, bool extended, uint32_t mask, int8_t field, int8_t dir, int16_t begin,
                   int16_t count, const char* code = nullptr) {
  Bytes b;
  DLCommonFunc::writeUnsignedShort(b, listId);
  if (extended) DLCommonFunc::writeIntNum(b, static_cast<int32_t>(mask));
  else DLCommonFunc::writeUnsignedShort(b, static_cast<uint16_t>(mask));
  DLCommonFunc::writeByte(b, field);
  DLCommonFunc::writeByte(b, dir);
  DLCommonFunc::writeShort(b, begin);
  DLCommonFunc::writeShort(b, count);
  if (code) DLCommonFunc::writeString(b, code);
  return b;
}

TEST(SimExchangeLists, CutRequestsAreRefused) {
  Bytes codes;
  DLCommonFunc::writeUnsignedShort(codes, 107);
  DLCommonFunc::writeUnsignedShort(codes, 1);
  DLCommonFunc::writeShort(codes, 2);
  DLCommonFunc::writeString(codes, "SH600000");
  DLCommonFunc::writeString(codes, "SZ000001");
  const std::pair<Bytes, bool> requests[] = {{codes, false},
                                             {pagedRequest(4095, true, 1, 0, 0, 0, 20, "SH000001"), true}};
  for (const auto& [body, extended] : requests) {
    ASSERT_TRUE(SimExchangeLists::readRequest(body, extended));
    for (size_t len = 0; len < body.size(); ++len) {
      const Bytes cut(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(len));
      // A paged request without its plate code is whole; every other cut is refused.
      const bool whole = extended && len == body.size() - 10;
      EXPECT_EQ(SimExchangeLists::readRequest(cut, extended).has_value(), whole) << len;
    }
  }
  const auto q = SimExchangeLists::readRequest(codes, false);
  ASSERT_TRUE(q);
  EXPECT_EQ(q->codes, (std::vector<std::string>{"SH600000", "SZ000001"}));
}

TEST(SimExchangeLists, EchoesKnownMaskBitsAndPagesBothDirections) {
  SimExchange ex;
  auto head = [](const Bytes& b, bool extended) {
    int32_t pos = 2;
    const int64_t mask = extended ? DLCommonFunc::readInt(b, pos) : DLCommonFunc::readShort(b, pos);
    const int16_t total = DLCommonFunc::readShort(b, pos);
    const int16_t rows = DLCommonFunc::readShort(b, pos);
    return std::tuple{mask, total, rows};
  };
  const auto plates = SimExchangeLists::readRequest(pagedRequest(1, true, 0xFFC00000u | 1u, 0, 0, 0, 100), true);
  ASSERT_TRUE(plates);
  const auto [pmask, ptotal, prows] = head(SimExchangeLists::plateListBody(ex, *plates, kAt), true);
  EXPECT_EQ(pmask, 1);
  EXPECT_EQ(ptotal, static_cast<int16_t>(SimExchangeLists::plateCodes(ex).size()));
  EXPECT_EQ(prows, ptotal);

  // The first code of an ascending code sort is the last of a descending one.
  auto firstCode = [&](int8_t dir, int16_t begin) {
    const auto q =
        SimExchangeLists::readRequest(pagedRequest(1, false, 0, SimExchangeLists::kSortCode, dir, begin, 1), false);
    const Bytes b = SimExchangeLists::stockListBody(ex, *q, kAt);
    int32_t pos = 8;
    return DLCommonFunc::readString(b, pos);
  };
  const auto all = SimExchangeLists::readRequest(pagedRequest(1, false, 0, 0, 0, 0, 0), false);
  ASSERT_TRUE(all);
  const auto [mask, total, rows] = head(SimExchangeLists::stockListBody(ex, *all, kAt), false);
  EXPECT_EQ(rows, 0);
  ASSERT_GT(total, 1);
  EXPECT_EQ(firstCode(1, 0), firstCode(0, static_cast<int16_t>(total - 1)));
  EXPECT_LT(firstCode(1, 0), firstCode(1, 1));
}

// The Hong Kong and US rankings hold that market's stocks; the other rankings the A shares.
TEST(SimExchangeLists, HongKongAndUSListsHoldTheirMarketsStocks) {
  SimExchange ex;
  auto kinds = [&](uint16_t listId) {
    const auto q = SimExchangeLists::readRequest(pagedRequest(listId, false, 0, 1, 0, 0, 100), false);
    std::set<int8_t> out;
    size_t rows = 0;
    for (const auto& code : SimExchangeLists::pageCodes(ex, *q, kAt)) {
      out.insert(ex.security(code)->kind);
      ++rows;
    }
    return std::pair{out, rows};
  };
  for (uint16_t id : {30, 34, 39}) EXPECT_EQ(kinds(id), (std::pair{std::set<int8_t>{kSimHKStock}, size_t(3)})) << id;
  for (uint16_t id : {208, 211, 320, 322}) EXPECT_EQ(kinds(id), (std::pair{std::set<int8_t>{kSimUSStock}, size_t(2)})) << id;
  for (uint16_t id : {0, 29, 40, 212}) EXPECT_EQ(kinds(id).first, std::set<int8_t>{kSimStock}) << id;
}

TEST(SimExchangeLists, UnknownPlateGivesEmptyList) {
  SimExchange ex;
  const auto q = SimExchangeLists::readRequest(pagedRequest(4095, false, 0, 0, 0, 0, 20, "BK9999"), false);
  ASSERT_TRUE(q);
  const Bytes b = SimExchangeLists::stockListBody(ex, *q, kAt);
  int32_t pos = 4;
  EXPECT_EQ(DLCommonFunc::readShort(b, pos), 0);
  EXPECT_EQ(DLCommonFunc::readShort(b, pos), 0);
  EXPECT_EQ(b.size(), 8u);
}

// A plate's own row through 2955: the board list 105 holds every plate (with its board id), and
// a plate code in a code list (60101, 106) gives the same plate row the plate list 2990 sends.
TEST(SimExchangeLists, BoardListAndPlateCodesGivePlateRows) {
  SimExchange ex;
  const std::vector<std::string> plates = SimExchangeLists::plateCodes(ex);
  ASSERT_GE(plates.size(), 2u);
  const auto rowOf = [](const Bytes& b, size_t skipGroups) {
    int32_t pos = 8;
    std::string code = DLCommonFunc::readString(b, pos);
    std::string name = DLCommonFunc::readString(b, pos);
    pos += 2 + 4;  // decimal, kind, previous close
    pos += 4;      // open
    const int32_t last = DLCommonFunc::readInt(b, pos);
    pos += 12 + int32_t(skipGroups);
    return std::tuple{code, name, last, pos};
  };
  const auto board = SimExchangeLists::readRequest(pagedRequest(105, false, 0, 0, 0, 0, 500), false);
  ASSERT_TRUE(board);
  const Bytes all = SimExchangeLists::stockListBody(ex, *board, kAt);
  int32_t pos = 4;
  EXPECT_EQ(DLCommonFunc::readShort(all, pos), static_cast<int16_t>(plates.size()));
  const auto [firstCode, firstName, firstLast, boardPos] = rowOf(all, 0);
  EXPECT_EQ(firstCode, plates[0]);
  EXPECT_EQ(firstName, SimExchangeLists::plateName(ex, plates[0]));
  pos = boardPos;
  EXPECT_EQ(DLCommonFunc::readShort(all, pos), 1) << "board id";

  for (uint16_t listId : {uint16_t(60101), uint16_t(106)}) {
    Bytes codes;
    DLCommonFunc::writeUnsignedShort(codes, listId);
    DLCommonFunc::writeUnsignedShort(codes, 0);
    DLCommonFunc::writeShort(codes, 1);
    DLCommonFunc::writeString(codes, plates[1]);
    const auto q = SimExchangeLists::readRequest(codes, false);
    ASSERT_TRUE(q);
    const Bytes one = SimExchangeLists::stockListBody(ex, *q, kAt);
    pos = 4;
    EXPECT_EQ(DLCommonFunc::readShort(one, pos), 1) << listId;
    const auto [code, name, last, end] = rowOf(one, 0);
    EXPECT_EQ(code, plates[1]);
    EXPECT_EQ(name, SimExchangeLists::plateName(ex, plates[1]));
    EXPECT_GT(last, 0);
    EXPECT_EQ(size_t(end), one.size()) << "no board id outside the board list";
  }
}

}  // namespace SimExchangeLists_test
}  // namespace quillon::peers
