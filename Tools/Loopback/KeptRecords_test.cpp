// What a peer keeps for tests: the newest records, within a count and a byte bound.
#include "KeptRecords.h"

#include <gtest/gtest.h>

#include <string>

#include "Foundation/Json.h"
#include "HttpServer.h"

namespace quillon::peers {
namespace KeptRecords_test {

TEST(KeptRecordsTest, KeepsTheNewestWithinTheCountAndTheBytes) {
  struct Case {
    const char* name;
    size_t capacity, byteCapacity, recordBytes;
    int pushed;
    size_t kept;
  };
  const Case cases[] = {
      {"the count binds", 3, 1000, 10, 5, 3},
      {"the bytes bind", 100, 35, 10, 5, 3},
      {"a record larger than the bound alone is kept", 100, 5, 10, 4, 1},
      {"under both bounds everything stays", 10, 1000, 10, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KeptRecords<int> kept(c.capacity, c.byteCapacity);
    for (int i = 0; i < c.pushed; ++i) kept.push(i, c.recordBytes);
    std::vector<int> newest;
    for (int i = c.pushed - int(c.kept); i < c.pushed; ++i) newest.push_back(i);
    EXPECT_EQ(kept.all(), newest);
    EXPECT_EQ(kept.bytes(), c.kept * c.recordBytes);
    EXPECT_EQ(kept.pushed(), uint64_t(c.pushed));
  }
  KeptRecords<int> cleared(2, 100);
  cleared.push(1, 60);
  cleared.push(2, 60);
  cleared.clear();
  cleared.push(3, 60);
  EXPECT_EQ(cleared.all(), std::vector<int>{3});
  EXPECT_EQ(cleared.bytes(), 60u);
}

// A parsed request is counted by what it holds, not by the size of its handle: a long text, a
// wide dictionary, a deep list, and a container that holds itself all come out as at least their
// contents and finish.
TEST(KeptRecordsTest, AValuesBytesAreAtLeastWhatItHolds) {
  const std::string longText(100000, 'a');
  EXPECT_GE(keptBytes(fnd::json::parse("\"" + longText + "\"")), longText.size());

  fnd::Value wide = fnd::Value::dictionary();
  for (int i = 0; i < 1000; ++i) wide.set("k" + std::to_string(i), i);
  EXPECT_GE(keptBytes(wide), 1000 * 2 * sizeof(fnd::Value));

  const fnd::Value deep = fnd::json::parse(std::string(400, '[') + std::string(400, ']'));
  EXPECT_GE(keptBytes(deep), 400 * sizeof(fnd::Value));

  fnd::Value loop = fnd::Value::array();
  loop.append(loop);
  EXPECT_GT(keptBytes(loop), sizeof(fnd::Value));
  loop.removeAll();  // lets it go

  HttpRequest request;
  request.target = "/" + std::string(5000, 't');
  request.body.assign(7000, 'b');
  request.headers.push_back({"X-Long", std::string(3000, 'h')});
  EXPECT_GE(keptBytes(request), 15000u);
}

}  // namespace KeptRecords_test
}  // namespace quillon::peers
