/*
 * Exercises the logger from the call down to the finished text: which levels pass the threshold,
 * how a block is laid out, and how the format conversions print. The fixture installs a sink that
 * copies each block into a vector guarded by a mutex, and the tests log first and then inspect the
 * copy that blocks() returns. Two tests at the end do without the fixture: one reads standard
 * error, the other compares a table of formatted strings.
 */
#include "CMLogMessage.h"

#include "Foundation/Object.h"
#include "Foundation/Value.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace CMLogMessage_test {

using yrk::CMLogFormat;

// True when `block` is "\n[<level>]HH:MM:SS" followed by `rest`.
bool isBlock(const std::string& block, const std::string& level, const std::string& rest) {
  // Comparing from position 0 does not throw on a short block. The size test then ensures that
  // substr has eight time characters to take: for "INFO" the head is 7 characters, so a block
  // needs at least 15.
  const std::string head = "\n[" + level + "]";
  if (block.compare(0, head.size(), head) != 0 || block.size() < head.size() + 8) return false;
  const std::string time = block.substr(head.size(), 8);
  // Only the shape of the time is checked, because its value differs from run to run. Indexes 2
  // and 5 must be colons and the other six digits.
  for (size_t i = 0; i < 8; ++i) {
    const bool colon = i == 2 || i == 5;
    if (colon ? time[i] != ':' : (time[i] < '0' || time[i] > '9')) return false;
  }
  return block.substr(head.size() + 8) == rest;
}

// Captures blocks through the sink and restores the threshold and the sink afterwards.
class CMLogMessageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Read before the override below; in the other order TearDown would put back Info instead of
    // the level that was in force.
    savedLevel_ = yrk::CMLogGetLevel();
    // The program's default threshold (test programs start quieter, see QUILLON_LOG_LEVEL).
    yrk::CMLogSetLevel(yrk::CMLogLevelInfo);
    // The lambda holds this fixture's pointer, so it must not stay installed after the fixture is
    // gone. Building a std::string from the view keeps the text independent of the logger's
    // buffer.
    yrk::CMLogSetSink([this](std::string_view block) {
      std::lock_guard<std::mutex> lock(m_);
      blocks_.emplace_back(block);
    });
  }
  void TearDown() override {
    // Takes out the sink that points into this object before the object is destroyed, so later
    // tests cannot log into a dead fixture.
    yrk::CMLogSetSink(nullptr);
    yrk::CMLogSetLevel(savedLevel_);
  }
  // Returns a copy made under the lock, so a test can walk the result without holding the mutex
  // the sink needs.
  std::vector<std::string> blocks() {
    std::lock_guard<std::mutex> lock(m_);
    return blocks_;
  }

  int64_t savedLevel_ = 2;
  std::mutex m_;
  std::vector<std::string> blocks_;
};

TEST_F(CMLogMessageTest, DefaultThresholdDropsDebugAndPrintsInfoBlock) {
  yrk::CMLogMessage("File.cpp", "-[CMAsyncSocket connectSock5]", 42, yrk::CMLogLevelDebug, "hidden %d", 1);
  EXPECT_TRUE(blocks().empty());

  yrk::CMLogMessage("File.cpp", "-[CMAsyncSocket connectSock5]", 42, yrk::CMLogLevelInfo, "连接 %s:%d", "127.0.0.1",
                    8080);
  ASSERT_EQ(blocks().size(), 1u);
  // isBlock compares the whole remainder, so this also fixes that the file name is not printed and
  // that one newline ends the block.
  EXPECT_TRUE(isBlock(blocks()[0], "INFO", "-[CMAsyncSocket connectSock5]#Line:42:\n连接 127.0.0.1:8080\n"))
      << blocks()[0];
}

TEST_F(CMLogMessageTest, ThresholdAndLevelNames) {
  yrk::CMLogSetLevel(yrk::CMLogLevelError);
  // The threshold is inclusive and has no upper cut: of the seven levels 0 to 6, the last three
  // print, among them a message logged at the OFF level itself.
  for (int level = 0; level <= 6; ++level) yrk::CMLogMessage("f", "fn", 1, level, "m");
  const auto got = blocks();
  ASSERT_EQ(got.size(), 3u);
  // rfind with position 0 can match only at the start, which makes it a prefix test.
  EXPECT_EQ(got[0].rfind("\n[ERROR]", 0), 0u);
  EXPECT_EQ(got[1].rfind("\n[FATAL]", 0), 0u);
  EXPECT_EQ(got[2].rfind("\n[OFF]", 0), 0u);
  EXPECT_EQ(yrk::CMLogLevelName(0), "ALL");
  // Numbers outside 0 to 6 give an empty name, on both sides of the range.
  EXPECT_EQ(yrk::CMLogLevelName(7), "");
  EXPECT_EQ(yrk::CMLogLevelName(-1), "");
}

TEST_F(CMLogMessageTest, NullFormatPrintsNothing) {
  // Logged at Fatal, so the threshold cannot be what keeps the block from appearing.
  yrk::CMLogMessage("f", "fn", 1, yrk::CMLogLevelFatal, nullptr);
  EXPECT_TRUE(blocks().empty());
}

TEST_F(CMLogMessageTest, MacroNamesFunctionAndLine) {
  // The CMLOG call must stay on the very next line; anything inserted between the two shifts the
  // number and fails the test.
  const int line = __LINE__ + 1;
  CMLOG(yrk::CMLogLevelWarn, "x=%@", fnd::Value(3));
  ASSERT_EQ(blocks().size(), 1u);
  // The test name is part of the class that gtest generates, while the method itself is called
  // TestBody, so it appears only if the macro passes a class-qualified function name.
  EXPECT_NE(blocks()[0].find("MacroNamesFunctionAndLine"), std::string::npos);
  EXPECT_NE(blocks()[0].find("#Line:" + std::to_string(line) + ":\nx=3\n"), std::string::npos);
}

// An object that counts how often its text is asked for.
class Counted : public fnd::Object {
 public:
  std::string description() const override {
    ++calls;
    return "<Counted>";
  }
  // Mutable because description() is const but still has to count.
  mutable int calls = 0;
};

TEST_F(CMLogMessageTest, DroppedMessagesAreNeverFormatted) {
  auto obj = std::make_shared<Counted>();
  CMLOG(yrk::CMLogLevelDebug, "%@", obj);
  // Zero calls show that the level is checked before the argument is turned into text. The Info
  // message below then asks for that text exactly once.
  EXPECT_EQ(obj->calls, 0);
  CMLOG(yrk::CMLogLevelInfo, "%@", obj);
  EXPECT_EQ(obj->calls, 1);
  EXPECT_NE(blocks().at(0).find("<Counted>"), std::string::npos);
}

TEST_F(CMLogMessageTest, BlocksFromManyThreadsStayWhole) {
  constexpr int kThreads = 4, kEach = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < kEach; ++i)
        yrk::CMLogMessage("f", "worker", 9, yrk::CMLogLevelInfo, "thread %d message %d", t, i);
    });
  // All writers are joined before the blocks are read, so the expected total is complete: 4
  // threads times 200 messages is 800.
  for (auto& th : threads) th.join();
  const auto got = blocks();
  ASSERT_EQ(got.size(), size_t(kThreads * kEach));
  // Holds the next message number expected from each thread. Threads may interleave with one
  // another, but each one's numbers must rise by one from 0.
  std::vector<int> seen(kThreads, 0);
  for (const auto& b : got) {
    const size_t at = b.find("thread ");
    ASSERT_NE(at, std::string::npos) << b;
    // "thread " is 7 characters long, so the digit follows at at + 7. Reading a single digit
    // limits kThreads to 10.
    const int t = b[at + 7] - '0';
    ASSERT_TRUE(t >= 0 && t < kThreads) << b;
    // Each thread's messages arrive whole and in its own order.
    ASSERT_TRUE(isBlock(b, "INFO", "worker#Line:9:\nthread " + std::to_string(t) + " message " +
                                       std::to_string(seen[t]++) + "\n"))
        << b;
  }
}

TEST(CMLogMessageOutput, DefaultSinkIsStandardError) {
  ::testing::internal::CaptureStderr();
  // Without the fixture the program's starting threshold applies, so the message needs a level
  // that passes it.
  yrk::CMLogMessage("f", "fn", 7, yrk::CMLogLevelError, "to stderr");
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("[ERROR]"), std::string::npos);
  EXPECT_NE(err.find("fn#Line:7:\nto stderr\n"), std::string::npos);
}

TEST(CMLogFormat, Conversions) {
  const fnd::Value dict = fnd::Value::dictionary({{"k", 1}});
  const std::string s = "text";
  // The narrow conversions wrap as in C: 300 - 256 = 44 for %hhd, 70000 - 65536 = 4464 for %hd,
  // and -1 becomes 255 for %hhu. In "%*d" the 4 is taken as the width and the 7 as the value. "%n"
  // prints nothing, which leaves the two spaces around it.
  struct Case {
    std::string got;
    std::string want;
  } cases[] = {
      {CMLogFormat("%d|%i|%ld|%lld", {1, -2, int64_t(1) << 40, INT64_MIN}),
       "1|-2|1099511627776|-9223372036854775808"},
      {CMLogFormat("%u %d", {UINT64_MAX, UINT64_MAX}), "18446744073709551615 -1"},  // as C prints them
      {CMLogFormat("%x %X %#o", {-1, 255, 8}), "ffffffff FF 010"},
      {CMLogFormat("%hhd %hd %hhu", {300, 70000, -1}), "44 4464 255"},
      {CMLogFormat("[%5d][%-5d][%05.1f][%.3s][%*d]", {42, 42, 3.14159, "abcdef", 4, 7}),
       "[   42][42   ][003.1][abc][   7]"},
      {CMLogFormat("%@ %@ %@ %@", {s, 12, 1.5, dict}), "text 12 1.5 {\n    k = 1;\n}"},
      {CMLogFormat("%s %s %c", {s, static_cast<const char*>(nullptr), 'A'}), "text (null) A"},
      {CMLogFormat("%d %f", {"12abc", "x"}), "12 0.000000"},  // texts read leniently as numbers
      {CMLogFormat("100%% %n done", {5}), "100%  done"},
      {CMLogFormat("%d %d", {1}), "1 "},                   // a missing argument prints nothing
      {CMLogFormat("%k %", {1}), "%k %"},                  // unknown and dangling stay as they are
      {CMLogFormat(nullptr, {1}), ""},
  };
  // EXPECT rather than ASSERT lets the remaining rows run after one fails.
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace CMLogMessage_test
