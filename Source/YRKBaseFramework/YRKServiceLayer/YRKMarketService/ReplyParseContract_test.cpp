// The parse contract every market reply class follows, over one table of reply classes: a body
// cut anywhere is taken (fields missing at its end read as 0), its record list keeps exactly the
// whole records the cut body holds (never a zero-filled row for a count larger than the body),
// and only a packet that does not hold its header is refused.
#include "MRDPackageData1902.h"
#include "MRDPackageData2204.h"
#include "MRDPackageData2602.h"
#include "MRDPackageData2915.h"
#include "MRDPackageData2918.h"
#include "MRDPackageData2920.h"
#include "MRDPackageData2931.h"
#include "MRDPackageData2933.h"
#include "MRDPackageData2940.h"
#include "MRDPackageData2941.h"
#include "MRDPackageData2942.h"
#include "MRDPackageData2958.h"
#include "MRDPackageData2966.h"
#include "MRDPushPackageData.h"
#include "YRKMarketReplyClasses.h"

#include "DLCommonFunc.h"
#include "MarketServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace reply_parse_contract_test {

using fnd::Bytes;
using yrk::DLCommonFunc;
using yrk::YRKMarketResponseDataBase;

struct W {
  Bytes b;
  W& i8(int v) { b.push_back(static_cast<uint8_t>(v)); return *this; }
  W& i16(int v) { DLCommonFunc::writeShort(b, static_cast<int16_t>(v)); return *this; }
  W& i32(int64_t v) { DLCommonFunc::writeIntNum(b, static_cast<int32_t>(v)); return *this; }
  W& str(const std::string& s) { DLCommonFunc::writeString(b, s); return *this; }
  // Marks the end of a record: the body length at which it is whole.
  W& end(std::vector<size_t>& ends) { ends.push_back(b.size()); return *this; }
};

struct Row {
  std::string type;                    // the data type; the class is "MRDPackageData" + type
  Bytes body;                          // a valid body
  std::vector<size_t> recordEnds;      // body length at which each record is whole
  std::function<size_t(const YRKMarketResponseDataBase&)> records;  // the records the reply holds
};

template <class T>
const T& as(const YRKMarketResponseDataBase& r) {
  return dynamic_cast<const T&>(r);
}

size_t arrayCount(const fnd::Value& v) { return v.isArray() ? v.items().size() : 0; }

std::vector<Row> table() {
  std::vector<Row> rows;
  {  // daily series: count, points of date and value
    Row r{"2918", {}, {}, [](auto& x) { return as<yrk::MRDPackageData2918>(x).points().size(); }};
    W w;
    w.i16(3);
    for (int i = 0; i < 3; ++i) w.i32(20240101 + i).i16(100 + i).end(r.recordEnds);
    r.body = w.b;
    rows.push_back(r);
  }
  {  // DDZ series: 8-byte points
    Row r{"2920", {}, {}, [](auto& x) { return as<yrk::MRDPackageData2920>(x).points().size(); }};
    W w;
    w.i16(2);
    for (int i = 0; i < 2; ++i) w.i32(20240101 + i).i16(7).i8(0).i8(3).end(r.recordEnds);
    r.body = w.b;
    rows.push_back(r);
  }
  {  // dynamic quote: kind 0, nine figures, ratio, H = 4 levels
    Row r{"2940", {}, {}, [](auto& x) {
            auto& q = as<yrk::MRDPackageData2940>(x);
            return q.sellData().size() + q.buyData().size();
          }};
    W w;
    w.i8(0);
    for (int i = 0; i < 9; ++i) w.i32(1000 + i);
    w.i16(120).i16(4);
    for (int i = 0; i < 4; ++i) w.i32(2000 - i).i32(10 + i).end(r.recordEnds);
    r.body = w.b;
    rows.push_back(r);
  }
  {  // its push: code first, futures kind, ratio before the futures figures
    Row r{"2979", {}, {}, [](auto& x) {
            auto& q = as<yrk::MRDPackageData2979>(x);
            return q.sellData().size() + q.buyData().size();
          }};
    W w;
    w.str("SH600000").i8(1);
    for (int i = 0; i < 9; ++i) w.i32(1000 + i);
    w.i16(120).i32(1).i32(2).i32(3).i16(3);
    for (int i = 0; i < 3; ++i) w.i32(2000 - i).i32(10 + i).end(r.recordEnds);
    r.body = w.b;
    rows.push_back(r);
  }
  {  // Level-2 book
    Row r{"2915", {}, {}, [](auto& x) {
            auto& q = as<yrk::MRDPackageData2915>(x);
            return q.sellData().size() + q.buyData().size();
          }};
    W w;
    w.i32(1).i32(2).i32(3).i32(4).i16(5);
    for (int i = 0; i < 5; ++i) w.i32(3000 - i).i32(20 + i).end(r.recordEnds);
    r.body = w.b;
    rows.push_back(r);
  }
  {  // ticks with open interest
    Row r{"2941", {}, {}, [](auto& x) {
            auto& t = as<yrk::MRDPackageData2941>(x);
            EXPECT_EQ(arrayCount(t.resultData()), t.ticks().size());
            return t.ticks().size();
          }};
    W w;
    w.i8(1).i32(40).i16(3);
    for (int i = 0; i < 3; ++i) w.i32(93000 + i).i32(1500).i32(5).i32(100 + i).end(r.recordEnds);
    r.body = w.b;
    rows.push_back(r);
  }
  {  // minute line, plain, kind 0
    Row r{"2942", {}, {}, [](auto& x) { return as<yrk::MRDPackageData2942>(x).minuteLineInfo().size(); }};
    W w;
    w.i8(0).i8(0).i8(0).i16(0).i16(3);
    for (int i = 0; i < 3; ++i) w.i32(930 + i).i32(1500).i32(100 * (i + 1)).i32(1490).end(r.recordEnds);
    r.body = w.b;
    rows.push_back(r);
  }
  {  // ex-right factors
    Row r{"2958", {}, {}, [](auto& x) { return as<yrk::MRDPackageData2958>(x).factors().size(); }};
    W w;
    w.i16(2);
    for (int i = 0; i < 2; ++i) w.i32(20200101 + i).i32(1000).i32(5).end(r.recordEnds);
    r.body = w.b;
    rows.push_back(r);
  }
  {  // ex-right events
    Row r{"2966", {}, {}, [](auto& x) { return as<yrk::MRDPackageData2966>(x).events().size(); }};
    W w;
    w.i16(2);
    for (int i = 0; i < 2; ++i) w.i32(20200101 + i).i32(1).i32(2).i32(3).i32(4).end(r.recordEnds);
    r.body = w.b;
    rows.push_back(r);
  }
  {  // buy/sell points
    Row r{"2933", {}, {}, [](auto& x) { return as<yrk::MRDPackageData2933>(x).points().size(); }};
    W w;
    w.i16(2);
    for (int i = 0; i < 2; ++i) w.i8(1).i32(1).i32(2).i32(3).i32(4).i16(5).end(r.recordEnds);
    r.body = w.b;
    rows.push_back(r);
  }
  {  // order-size statistics with big orders
    Row r{"2931", {}, {}, [](auto& x) { return arrayCount(as<yrk::MRDPackageData2931>(x).resultData()); }};
    W w;
    for (int i = 0; i < 11; ++i) w.i16(i + 1);
    w.i16(3);
    for (int i = 0; i < 3; ++i) w.i8(1).i16(930 + i).i32(5000).end(r.recordEnds);
    r.body = w.b;
    rows.push_back(r);
  }
  {  // basic order levels
    Row r{"2204", {}, {}, [](auto& x) {
            auto& l = as<yrk::MRDPackageData2204>(x).listData();
            return l ? l->size() : size_t{0};
          }};
    W w;
    w.i32(1000).i16(3);
    for (int i = 0; i < 3; ++i) w.i32(1000 + i).i32(7).end(r.recordEnds);
    r.body = w.b;
    rows.push_back(r);
  }
  {  // info texts
    Row r{"2602", {}, {}, [](auto& x) { return as<yrk::MRDPackageData2602>(x).infoList().size(); }};
    W w;
    w.i16(9).i16(1).i16(3);
    for (const char* t : {"一", "二二", "three"}) w.str(t).end(r.recordEnds);
    r.body = w.b;
    rows.push_back(r);
  }
  {  // code list after a result byte
    Row r{"1902", {}, {}, [](auto& x) { return arrayCount(as<yrk::MRDPackageData1902>(x).resultData()); }};
    W w;
    w.i8(1).i16(3);
    for (const char* t : {"SH600000", "SZ000001", "HK00700"}) w.str(t).end(r.recordEnds);
    r.body = w.b;
    rows.push_back(r);
  }
  {  // pushed list rows with H = 2 levels each: a row is whole with its levels
    Row r{"2980", {}, {}, [](auto& x) { return arrayCount(as<yrk::MRDPackageData2980>(x).resultData()); }};
    W w;
    w.i16(4).i8(0).i8(2).i16(2);
    for (int i = 0; i < 2; ++i) {
      w.i16(i);
      for (int f = 0; f < 9; ++f) w.i32(f);
      w.i16(100).i32(10).i32(1).i32(9).i32(2).end(r.recordEnds);
    }
    r.body = w.b;
    rows.push_back(r);
  }
  return rows;
}

TEST(ReplyParseContract, CutBodiesAreTakenWithTheirWholeRecordsOnly) {
  fnd::ClassRegistry registry;
  yrk::registerMarketReplyClasses(registry);
  for (const Row& row : table()) {
    SCOPED_TRACE("MRDPackageData" + row.type);
    const Bytes full = quillon::peers::frameMarketPacket(0x21, static_cast<int16_t>(std::stoi(row.type)), 0, row.body);
    const size_t header = full.size() - row.body.size();
    auto make = [&] {
      auto r = std::dynamic_pointer_cast<YRKMarketResponseDataBase>(registry.create("MRDPackageData" + row.type));
      EXPECT_TRUE(r);
      return r;
    };
    auto whole = make();
    ASSERT_EQ(whole->parseFromData(full, static_cast<uint32_t>(header)), 1u);
    ASSERT_EQ(row.records(*whole), row.recordEnds.size()) << "the fixture's full body";

    for (size_t cut = 0; cut < row.body.size(); ++cut) {
      const Bytes packet(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(header + cut));
      auto r = make();
      EXPECT_EQ(r->parseFromData(packet, static_cast<uint32_t>(header)), 1u) << "cut at " << cut;
      size_t wholeRecords = 0;
      for (size_t e : row.recordEnds) wholeRecords += e <= cut ? 1 : 0;
      EXPECT_EQ(row.records(*r), wholeRecords) << "cut at " << cut;
    }
    // A packet short of its own header is the one thing refused.
    const Bytes headless(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(header - 1));
    EXPECT_EQ(make()->parseFromData(headless, static_cast<uint32_t>(header)), 0u);
  }
}

}  // namespace reply_parse_contract_test
