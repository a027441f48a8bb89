#pragma once
// Helpers shared by the web reply parser tests: fixtures from testdata/webreplies, bodies from
// literal JSON, typed access to list entries, and a fixed "today" (2016-06-25 10:00 in UTC+8,
// the device zone of the tests) for the display times.

#include "TestSupport/SourcePath.h"
#include "WebReplyParsers.h"

#include "Foundation/Calendar.h"
#include "Foundation/Clock.h"
#include "Foundation/Value.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace yrk::webtest {

inline fnd::Bytes fixture(const std::string& name) {
  const auto path = quillon::test::sourceFolderOf(__FILE__) / "testdata" / "webreplies" / name;
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << "missing fixture " << path;
  return fnd::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline fnd::Bytes body(std::string_view json) { return fnd::Bytes(json.begin(), json.end()); }

// The entry `index` of a result list as T (null when missing or of another class).
template <class T>
std::shared_ptr<T> entry(const fnd::Value& list, size_t index) {
  return list.at(index).objectAs<T>();
}

// A response dictionary as the JSON download hands it to a parser.
inline fnd::Value responseDictionary() { return fnd::Value::dictionary(); }
inline bool doneMarked(const fnd::Value& rsp) { return rsp["responseFlag"] == fnd::Value(1); }

// 2016-06-25 10:00:00 in UTC+8.
inline constexpr double kToday = 1466820000.0;

// Installs the fixed day and the UTC+8 device zone for the test's lifetime.
class FixedDay {
 public:
  FixedDay() : clock_(1000.0, kToday) { fnd::TimeZone::setLocal(fnd::TimeZone::fixed(8 * 3600)); }
  ~FixedDay() { fnd::TimeZone::setLocal(std::nullopt); }

 private:
  fnd::ScopedVirtualClock clock_;
};

class WebReplyTest : public ::testing::Test {
 protected:
  void SetUp() override { registerWebReplyParserClasses(); }
};

}  // namespace yrk::webtest
