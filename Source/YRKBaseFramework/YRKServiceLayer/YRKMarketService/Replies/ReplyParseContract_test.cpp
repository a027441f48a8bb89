// The parse contract every market reply class follows, over one table with a row for every class
// registerMarketReplyClasses registers: a body cut anywhere is taken (fields missing at its end
// read as 0), its record list keeps exactly the whole records the cut body holds (never a
// zero-filled row for a count larger than the body), and only a packet that does not hold its
// header is refused. The table also checks that every registered reply class has a row.
#include "MRDNormalDataResult1.h"
#include "MRDPackageData1902.h"
#include "MRDPackageData2913.h"
#include "MRDPackageData2917.h"
#include "MRDPackageData2944.h"
#include "MRDPackageData2959.h"
#include "MRDPackageData2981.h"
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

#include <set>
#include "ReplyTestSupport.h"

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

using yrk::test::W;

using Records = std::function<size_t(const YRKMarketResponseDataBase&)>;

// One fixture of the table, built by aggregate initialization in several places, so the order of
// the members matters: type, body, ends, accessor, params. An empty accessor makes the cut test
// check only the return value of the parse.
struct Row {
  std::string type;                    // the data type; the class is "MRDPackageData" + type
  Bytes body;                          // a valid body
  // Lengths count from the start of the body, without the packet header, and ascend because each
  // one is taken from the growing writer. The cut test compares them directly with the cut
  // position.
  std::vector<size_t> recordEnds;      // body length at which each record is whole
  // Called on the full reply and again on the reply of each cut, so it must cope with a reply
  // whose list is empty or was never filled.
  Records records;                     // the records the reply holds; empty for a reply of fields
  fnd::Value params = fnd::Value();    // the request's "ReqParam", for the replies that read it
};

template <class T>
const T& as(const YRKMarketResponseDataBase& r) {
  // The reference form of the cast throws std::bad_cast on a mismatch, so a type registered with
  // an unrelated class fails the test instead of reading a wrong object.
  return dynamic_cast<const T&>(r);
}

// A value that is not an array counts as zero records, which is what a cut before the first whole
// record is expected to give.
size_t arrayCount(const fnd::Value& v) { return v.isArray() ? v.items().size() : 0; }

// The rows of a list reply's resultData.
size_t resultRows(const YRKMarketResponseDataBase& r) { return arrayCount(as<yrk::MRDNormalDataResult1>(r).resultData()); }

// A list body: `head` (ending with the count), then `n` records written by `record`.
Row listRow(const std::string& type, W head, int n, const std::function<void(W&, int)>& record,
            Records records = resultRows) {
  // The count inside `head` is written by the caller and nothing here derives it from `n`, so the
  // two must be changed together. `head` is a copy, which lets callers pass a temporary writer
  // chain.
  Row r{type, {}, {}, std::move(records), {}};
  for (int i = 0; i < n; ++i) {
    record(head, i);
    // The end is noted after the whole record is written, so it includes the head. For type 2316
    // the head is 2 bytes and a record 8, which gives ends of 10, 18 and 26.
    head.end(r.recordEnds);
  }
  r.body = head.b;
  return r;
}

// A reply of fields only: every cut is taken.
Row fieldsRow(const std::string& type, const W& body) { return Row{type, body.b, {}, {}, {}}; }

// Builds the fixtures anew on each call; both tests use it. The order of rows carries no meaning,
// but a type may appear only once, and a newly registered reply class needs a row here. Rows with
// an irregular head or accessor are written out, the rest go through fieldsRow and listRow.
std::vector<Row> table() {
  std::vector<Row> rows;
  {  // daily series: count, points of date and value
    Row r{"2918", {}, {}, [](auto& x) { return as<yrk::MRDPackageData2918>(x).points().size(); }};
    W w;
    w.i16(3);
    // A point takes 6 bytes after the 2-byte count, so the ends are 8, 14 and 20. A cut at 13 must
    // leave one point, a cut at 14 two.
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
    // The levels are divided between the sell and buy lists, so only the sum of both can be
    // compared with the number of whole levels in the body.
    Row r{"2940", {}, {}, [](auto& x) {
            auto& q = as<yrk::MRDPackageData2940>(x);
            return q.sellData().size() + q.buyData().size();
          }};
    W w;
    w.i8(0);
    for (int i = 0; i < 9; ++i) w.i32(1000 + i);
    w.i16(120).i16(4);
    // The head is 1 + 36 + 2 + 2 = 41 bytes and a level 8, so the ends are 49, 57, 65 and 73. A
    // level with its first value but not its second must not be counted.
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
    // Three levels cannot be divided evenly between the two sides, so this row also covers an odd
    // count. The leading string shifts all the ends by its encoded length.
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
    // The head is 18 bytes, so the five levels end at 26, 34, 42, 50 and 58.
    for (int i = 0; i < 5; ++i) w.i32(3000 - i).i32(20 + i).end(r.recordEnds);
    r.body = w.b;
    rows.push_back(r);
  }
  {  // ticks with open interest
    Row r{"2941", {}, {}, [](auto& x) {
            auto& t = as<yrk::MRDPackageData2941>(x);
            // The reply exposes the same ticks twice, as a value array and as typed records. Since
            // the accessor runs for each cut, this holds the two views to the same length on
            // shortened bodies too. EXPECT is used because ASSERT cannot return from a lambda that
            // yields a value.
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
    // With kind 0 and the plain form a point is four 32-bit values. The head is 7 bytes, so the
    // ends are 23, 39 and 55.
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
    // The fields have mixed widths, 1 + 16 + 2 = 19 bytes a record, so the ends are 21 and 40. A
    // cut at 39 lacks just the high byte of the last value and must still drop that record.
    for (int i = 0; i < 2; ++i) w.i8(1).i32(1).i32(2).i32(3).i32(4).i16(5).end(r.recordEnds);
    r.body = w.b;
    rows.push_back(r);
  }
  {  // order-size statistics with big orders
    Row r{"2931", {}, {}, [](auto& x) { return arrayCount(as<yrk::MRDPackageData2931>(x).resultData()); }};
    W w;
    // Eleven 16-bit figures come before the count, so the first 24 bytes hold no record. Cuts in
    // there must be taken and give zero big orders; the records then end at 31, 38 and 45.
    for (int i = 0; i < 11; ++i) w.i16(i + 1);
    w.i16(3);
    for (int i = 0; i < 3; ++i) w.i8(1).i16(930 + i).i32(5000).end(r.recordEnds);
    r.body = w.b;
    rows.push_back(r);
  }
  {  // basic order levels
    Row r{"2204", {}, {}, [](auto& x) {
            auto& l = as<yrk::MRDPackageData2204>(x).listData();
            // The list can be null here, unlike an empty container, and null has to count as zero
            // records for the short cuts.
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
    // The texts differ in length and two of them use multi-byte characters, so cuts also fall
    // inside a character. A text that is only partly present is not a record.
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
      // The end is taken after both levels, not after the fixed part. The head is 6 bytes and a
      // row 2 + 36 + 2 + 16 = 56, so the rows end at 62 and 118. A cut at 110 holds the second row
      // with one whole level, and that row must still be absent.
      w.i16(100).i32(10).i32(1).i32(9).i32(2).end(r.recordEnds);
    }
    r.body = w.b;
    rows.push_back(r);
  }

  // ---- replies of fields only ----
  rows.push_back(fieldsRow("1000", W().i16(1).str("127.0.0.1:1").i16(1).str("127.0.0.1:2").str("notice")));
  rows.push_back(fieldsRow("1003", W().i16(5).i16(1).str("broker#11x").i8(1).i16(1).i8(7).i8(3)));
  rows.push_back(fieldsRow("1904", W().i8(1).str("secret")));
  rows.push_back(fieldsRow("2206", W().i16(1).i16(2).i16(3).i32(4).i32(5).i32(6).i32(7)));
  rows.push_back(fieldsRow("2310", W().str("000001").str("fund").i8(1).i8(4)));
  rows.push_back(fieldsRow("2315", W().str("description")));
  rows.push_back(fieldsRow("2600", W().i32(7).str("content").str("https://example.invalid/")));
  // These bodies are a single byte, so the only cut tried is the empty body, a packet of nothing
  // but its header.
  for (const char* type : {"2903", "2907", "2908", "2953"}) rows.push_back(fieldsRow(type, W().i8(1)));
  rows.push_back(fieldsRow("2904", W().i8(0).i32(42).i32(0x3).i32(0).i16(2).i32(0x0A0C0C18).i32(0x0A0C0C19)));
  rows.push_back(fieldsRow("2910", W().i32(100).i32(3)));
  rows.push_back(fieldsRow("2927", W().i16(1).i16(2).i16(3).i16(4).i16(5).i16(6)));
  // run() writes consecutive 32-bit values, so this body is 16 + 2 + 36 = 54 bytes, with a
  // negative 16-bit value between the two groups.
  rows.push_back(fieldsRow("2930", W().run(4, 1).i16(-5).run(9, 10)));
  rows.push_back(fieldsRow("2936", W().i8(0).u64(42).u64(1).i16(1).i32(0x0A0C0C18).i16(1).i8(0).str("prompt")));
  rows.push_back(fieldsRow("2939", W().str("SH600000").str("n").i8(1).i8(2).i16(100).run(3, 1000).i32(16).i32(32).i8(1).i32(100).i8(3)));
  rows.push_back(fieldsRow("2952", W().i32(1).str("SH600000").i16(3).str("prompt")));
  rows.push_back(fieldsRow("2954", W().i16(9).str("text")));
  rows.push_back(fieldsRow("2957", W().i32(93015)));
  rows.push_back(fieldsRow("2963", W().i16(2025).i8(1).i8(2).i8(9).i8(30).i8(15)));
  rows.push_back(fieldsRow("2973", W().i16(8).run(4, 1)));
  rows.push_back(fieldsRow("2974", W().run(51, 1000)));
  rows.push_back(fieldsRow("2986", W().i32(1).u64(77)));
  // A cut leaves the JSON text incomplete or missing altogether, and the parse must still return
  // 1.
  rows.push_back(fieldsRow("2988", W().str("{\"a\":1}")));
  rows.push_back(fieldsRow("2989", W().run(5, 10)));
  rows.push_back(fieldsRow("2994", W().i8(1).run(5, 10)));
  rows.push_back(fieldsRow("2996", W().str("{\"msg\":\"m\"}")));
  // The containers refuse only a result byte of 1, which a cut of this body never shows.
  for (const char* type : {"2972", "3000", "3001", "3003", "3004", "3005", "3007", "3008", "3009"})
    rows.push_back(fieldsRow(type, W().i8(0).i8(0x0A).i8(0x0B)));
  {  // the code list refuses without the market asked for; uncompressed here
    Row r = fieldsRow("2956", W().i32(12).i32(12).i32(3).i16(1).str("600000").str("n").str("p"));
    // The params reach the reply before its body is parsed, since the market is looked up during
    // the parse.
    r.params = fnd::Value::dictionary({{"kMarketCode", 1}, {"kCrc", 0}});
    rows.push_back(r);
  }
  // The rows from here to the lists hold entries with strings, but as fieldsRow fixtures they have
  // no accessor. The test therefore checks that their cuts are accepted, not how many entries
  // remain.
  rows.push_back(fieldsRow("2938", W().i16(1).i16(1).str("CU2405").str("copper").i8(2).run(12, 1)));
  rows.push_back(fieldsRow("2331", W().i8(5).i16(1).i16(1).str("000001").str("fund").i32(20240101).run(5, 1)));
  rows.push_back(fieldsRow("2949", W().i16(1).str("pool").str("desc").i16(1).i16(1).str("sub").str("d").i16(2).i8(1).i32(0xFF0000)));
  rows.push_back(fieldsRow("2951", W().i16(1).i16(1).i16(1).i32(20240101).i8(0).str("SH600000").str("n").run(10, 1)));
  rows.push_back(fieldsRow("2955", W().i16(1).i16(0).i16(1).i16(1).str("SH600000").str("n").run(10, 1)));
  rows.push_back(fieldsRow("2990", W().i16(1).i32(0).i16(1).i16(1).str("BK0001").str("n").run(10, 1)));
  rows.push_back(fieldsRow("2978", W().i32(0).i8(0).i16(1).str("SH600000").str("n").run(10, 1)));
  for (const char* type : {"2991", "2992", "2993"})
    rows.push_back(fieldsRow(type, W().i16(1).i16(1).str("150001").str("n").str("000001").run(12, 1)));

  // ---- lists: every record whole or absent ----
  auto codes = [](W& w, int i) { w.str("SH60000" + std::to_string(i)); };
  rows.push_back(listRow("2911", W().i8(1).i16(3), 3, codes));
  rows.push_back(listRow("2912", W().i8(1).i16(2), 2, codes));
  rows.push_back(listRow("2207", W().i16(3), 3, [](W& w, int i) { w.str("指数" + std::to_string(i)).i8(2).run(3, 100); }));
  rows.push_back(listRow("2311", W().i16(3), 3, [](W& w, int i) { w.i32(20240101 + i).i32(10000).i32(9990); }));
  rows.push_back(listRow("2316", W().i16(3), 3, [](W& w, int i) { w.i32(20240101 + i).i32(9990); }));
  rows.push_back(listRow("2312", W().i16(2), 2, [](W& w, int i) { w.str("SH60000" + std::to_string(i)).str("n").run(4, 1); }));
  rows.push_back(listRow("2313", W().i16(2), 2, [](W& w, int) { w.run(4, 1); }));
  rows.push_back(listRow("2314", W().i16(2), 2, [](W& w, int) { w.run(5, 1); }));
  rows.push_back(listRow("2913", W().i16(3), 3, [](W& w, int i) { w.i8(i).str("line"); },
                         [](auto& x) { return as<yrk::MRDPackageData2913>(x).infoList().size(); }));
  rows.push_back(listRow("2917", W().i32(7).i8(1).i8(1).i32(1000).i32(9).i16(3), 3, [](W& w, int i) { w.i32(100 + i); },
                         [](auto& x) { return as<yrk::MRDPackageData2917>(x).sellList().size(); }));
  // Both types are read through MRDPackageData2918, so their registered classes must be that class
  // or derive from it. The same holds below for the types read through the 2941 and 2959 classes.
  for (const char* type : {"2919", "2928"})
    rows.push_back(listRow(type, W().i16(2), 2, [](W& w, int i) { w.i32(20240101 + i).i16(5); },
                           [](auto& x) { return as<yrk::MRDPackageData2918>(x).points().size(); }));
  // The values are -1, 0 and 1, so a negative one is among them. The records end at 4, 6 and 8.
  rows.push_back(listRow("2922", W().i16(3), 3, [](W& w, int i) { w.i16(i - 1); }));
  // The values 0, -1 and -2 are written in three bytes each, -1 as FF FF FF. The ends 5, 8 and 11
  // make cuts inside a 24-bit value.
  rows.push_back(listRow("2923", W().i16(3), 3, [](W& w, int i) { w.i24(-i); }));
  rows.push_back(listRow("2924", W().i16(2), 2, [](W& w, int i) { w.i32(i).i32(2 * i); }));
  rows.push_back(listRow("2929", W().i16(2), 2, [](W& w, int i) { w.str("SH60000" + std::to_string(i)).str("n").i32(2).i16(i); }));
  // run(0, 0) writes nothing. The head is fifteen 16-bit figures and the count, 32 bytes, and the
  // two 7-byte records end at 39 and 46.
  rows.push_back(listRow("2976", W().run(0, 0).i16(1).i16(2).i16(3).i16(4).i16(5).i16(6).i16(7).i16(8).i16(9).i16(10)
                                     .i16(11).i16(12).i16(13).i16(14).i16(15).i16(2),
                         2, [](W& w, int i) { w.i8(1).i16(930 + i).i32(500); }));
  for (const char* type : {"2932", "2977"})
    rows.push_back(listRow(type, W().i16(1).i16(2), 2, [](W& w, int i) { w.str("SH60000" + std::to_string(i)).str("n").i8(1).i16(930).i32(9); }));
  rows.push_back(listRow("2943", W().i16(2), 2, [](W& w, int i) { w.str("SH60000" + std::to_string(i)).str("n").i8(1); }));
  rows.push_back(listRow("2968", W().i16(2), 2, [](W& w, int i) { w.str("SH60000" + std::to_string(i)).str("n").i8(1).i8(2).i32(1000).i32(5); }));
  rows.push_back(listRow("2969", W().i16(2), 2, [](W& w, int i) { w.str("SH60000" + std::to_string(i)).str("n").i8(2).i32(1000).i32(5).i16(3); }));
  // A record is 4 + 16 + 4 + 4 = 28 bytes after a 3-byte head, so the ends are 31 and 59.
  rows.push_back(listRow("2944", W().i8(0).i16(2), 2, [](W& w, int i) { w.i32(20240101 + i).run(4, 1000).i32(300).i32(9000); },
                         [](auto& x) { return as<yrk::MRDPackageData2944>(x).klines().size(); }));
  rows.push_back(listRow("2947", W().i16(2), 2, [](W& w, int i) { w.i16(i + 1).str("提示"); }));
  rows.push_back(listRow("2950", W().i16(1).i16(2).i32(20240101).i16(2), 2,
                         [](W& w, int i) { w.str("SH60000" + std::to_string(i)).str("n").i8(1).i8(2).i16(100).run(8, 1); }));
  // Makes the record writer for one of two related types. The returned lambda runs after this call
  // has ended, so it must capture `type` by value.
  auto attention = [](int16_t type) {
    return [type](W& w, int i) {
      w.str("SH60000" + std::to_string(i)).str("n").i32(50).i8(3);
      // The five extra bytes belong to the record, because listRow marks the end only after the
      // writer returns. A 2982 body cut inside them must lose that record.
      if (type == 2982) w.i8(2).i32(1000);
    };
  };
  for (int16_t type : {2959, 2982})
    rows.push_back(listRow(std::to_string(type), W().i16(9).i16(0).i16(2), 2, attention(type),
                           [](auto& x) { return arrayCount(as<yrk::MRDPackageData2959>(x).listData()); }));
  auto day = [](W& w, int i) { w.i32(20240101 + i).i32(50).i32(1000); };
  rows.push_back(listRow("2960", W().i8(2).i16(7).i16(2), 2, day));
  rows.push_back(listRow("2962", W().str("SH600000").str("n").i8(2).i16(2), 2, day));
  rows.push_back(listRow("2964", W().i16(9).i16(2), 2, [](W& w, int i) { w.str("SH00000" + std::to_string(i)).i16(50).run(7, 1).i16(i); }));
  // One-byte records, the first being -1. After the 2-byte count each further byte completes a
  // record, at 3, 4 and 5.
  rows.push_back(listRow("2965", W().i16(3), 3, [](W& w, int i) { w.i8(i - 1); }));
  rows.push_back(listRow("2970", W().i8(1).i32(40).i16(2), 2, [](W& w, int i) { w.i32(93000 + i).i32(1500).i32(5).i32(100); },
                         [](auto& x) { return as<yrk::MRDPackageData2941>(x).ticks().size(); }));
  // Unlike 2970 there is no leading byte and no fourth value in a tick. The head is 6 bytes and a
  // tick 12, so the ends are 18 and 30, though the same class reads the ticks.
  rows.push_back(listRow("2971", W().i32(40).i16(2), 2, [](W& w, int i) { w.i32(93000 + i).i32(1500).i32(5); },
                         [](auto& x) { return as<yrk::MRDPackageData2941>(x).ticks().size(); }));
  rows.push_back(listRow("2981", W().i16(2), 2, [](W& w, int i) { w.str("class" + std::to_string(i)).i8(1).i8(2).i8(3).i8(0).i16(100 + i); },
                         [](auto& x) { return as<yrk::MRDPackageData2981>(x).nodes().size(); }));
  // Each record holds a second code and name with their own figures. A body cut in this second
  // half still has the first half complete, yet the record must not be listed.
  rows.push_back(listRow("2984", W().i16(9).i16(2), 2, [](W& w, int i) {
    w.str("BK000" + std::to_string(i)).str("plate").i8(2).i32(1000).i32(5).i16(i).str("SH600000").str("n").i8(2).i32(900).i32(3);
  }));
  rows.push_back(listRow("2987", W().i32(0).i16(9).i16(2), 2, [](W& w, int i) { w.str("OP00" + std::to_string(i)).str("option"); }));
  return rows;
}

// For each row, parses the full packet, then the packet at each shorter body length, then one that
// is short of its header. The full parse comes first because the expected counts for the cuts rest
// on a correct fixture.
TEST(ReplyParseContract, CutBodiesAreTakenWithTheirWholeRecordsOnly) {
  fnd::ClassRegistry registry;
  yrk::registerMarketReplyClasses(registry);
  for (const Row& row : table()) {
    SCOPED_TRACE("MRDPackageData" + row.type);
    // The type string serves both as the number in the packet header and as the end of the class
    // name, so it must be a plain decimal that fits in 16 bits signed.
    const Bytes full = yrk::test::packet(static_cast<int16_t>(std::stoi(row.type)), row.body);
    // Derived from the framed packet instead of being written as a constant. With the default
    // arguments of packet() this is 7.
    const size_t header = full.size() - row.body.size();
    // A new reply for each parse keeps records of an earlier parse from being counted in a later
    // one. The params are set here so that they are in place before parseFromData runs.
    auto make = [&] {
      auto r = std::dynamic_pointer_cast<YRKMarketResponseDataBase>(registry.create("MRDPackageData" + row.type));
      EXPECT_TRUE(r);
      if (r) r->setRequestParams(row.params);
      return r;
    };
    auto whole = make();
    // A null reply ends the whole test, not just this row, so the later make() results are used
    // without a check of their own. This is also where a row for an unregistered class fails.
    ASSERT_TRUE(whole);
    ASSERT_EQ(whole->parseFromData(full, static_cast<uint32_t>(header)), 1u);
    if (row.records) {
      // Ties the fixture to the parser: if the full body does not give one record per noted end,
      // the layout is wrong and the counts expected for the cuts would mean nothing.
      ASSERT_EQ(row.records(*whole), row.recordEnds.size()) << "the fixture's full body";
    }

    // Starts at 0, a packet of the header alone, and stops one byte short of the full body, which
    // was parsed above.
    for (size_t cut = 0; cut < row.body.size(); ++cut) {
      // The header bytes are copied unchanged from the full packet, so only the end of the body
      // differs between cuts.
      const Bytes packet(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(header + cut));
      auto r = make();
      EXPECT_EQ(r->parseFromData(packet, static_cast<uint32_t>(header)), 1u) << "cut at " << cut;
      if (!row.records) continue;
      size_t wholeRecords = 0;
      // A record counts once its end lies within the cut, the end itself included. With ends 8, 14
      // and 20, a cut at 7 gives 0, at 8 gives 1 and at 19 gives 2.
      for (size_t e : row.recordEnds) wholeRecords += e <= cut ? 1 : 0;
      EXPECT_EQ(row.records(*r), wholeRecords) << "cut at " << cut;
    }
    // A packet short of its own header is the one thing refused.
    const Bytes headless(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(header - 1));
    // The packet is one byte short while the header length passed in stays the same, 6 bytes
    // against 7, and the parse must return 0.
    EXPECT_EQ(make()->parseFromData(headless, static_cast<uint32_t>(header)), 0u);
  }
}

// Works from the registry towards the table; the opposite direction, a row without a registered
// class, is caught by the test above.
TEST(ReplyParseContract, EveryRegisteredReplyClassHasARow) {
  fnd::ClassRegistry registry;
  yrk::registerMarketReplyClasses(registry);
  std::set<std::string> covered;
  // insert() reports false for a type already present, so a fixture added twice is named here.
  for (const Row& row : table()) EXPECT_TRUE(covered.insert(row.type).second) << "two rows for " << row.type;
  // Probes by name the whole range of non-negative 16-bit types, so a newly registered class in
  // that range is found without a list to maintain.
  for (int type = 0; type < 32768; ++type) {
    const std::string name = "MRDPackageData" + std::to_string(type);
    // The cast yields null for an object that is not a market reply, so such names need no row.
    if (std::dynamic_pointer_cast<YRKMarketResponseDataBase>(registry.create(name))) {
      EXPECT_TRUE(covered.count(std::to_string(type))) << name << " has no row";
    }
  }
}

}  // namespace reply_parse_contract_test
