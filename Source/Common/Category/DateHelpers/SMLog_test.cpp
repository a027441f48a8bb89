// The channel log writer: file per channel and period, rollover after 25920 seconds kept across
// runs, the default channel left out, line format, serialised appends, bounds, earlier files
// kept, and redaction.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Foundation/Clock.h"
#include "Foundation/Sandbox.h"
#include "Foundation/UserDefaults.h"
#include "SMLog.h"

namespace yrk {
namespace SMLog_test {

namespace fs = std::filesystem;

// Binary mode keeps the "\r\n" of the line header intact. A file that cannot be opened reads as an
// empty string.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Counts matches that do not overlap. `what` must not be empty, or the search position would never
// advance.
size_t countOf(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + what.size())) ++n;
  return n;
}

// A writer of its own over a fresh folder and defaults domain, on a virtual clock.
class SMLogTest : public ::testing::Test {
 protected:
  // The folder carries the test's name, so tests do not see each other's files. Removing the saved
  // period start makes each writer begin its period at the virtual clock's time.
  void SetUp() override {
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    folder_ = fs::path(fnd::Sandbox::libraryCaches()) / ("smlog-" + test);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    defaults_ = std::make_unique<fnd::UserDefaults>("smlog.test");
    defaults_->removeObjectForKey(kSMLogLastTimeKey);
  }
  void TearDown() override {
    defaults_->removeObjectForKey(kSMLogLastTimeKey);
    fs::remove_all(folder_);
  }
  SMLogSettings settings() const {
    SMLogSettings s;
    s.folder = folder_.string();
    s.defaults = defaults_.get();
    return s;
  }
  // Sorted because directory iteration has no fixed order, which lets tests compare whole lists.
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // The second value is the wall time, and so the period start that appears in the expected file
  // names.
  fnd::ScopedVirtualClock clock_{1000.0, 1467705600.0};
  fs::path folder_;
  // Settings carry this as a raw pointer, so the fixture owns it and outlives the writers, which
  // are locals of the test bodies.
  std::unique_ptr<fnd::UserDefaults> defaults_;
};

TEST_F(SMLogTest, PeriodsRollOverAfter25920SecondsAndLastAcrossRuns) {
  {
    SMLogWriter writer(settings());
    const std::string first = writer.filePath("IapBuyLog");
    EXPECT_EQ(fs::path(first).filename().string(), "IapBuyLog_1467705600.log");
    EXPECT_EQ(defaults_->doubleForKey(kSMLogLastTimeKey), 1467705600.0);
    writer.write("IapBuyLog", "f", 1, "a\n");
    clock_.clock().advance(3600);
    writer.write("IapBuyLog", "f", 2, "b\n");
    // This channel is first used an hour into the period, yet its file carries the same start as
    // the other one.
    writer.write("YRKWebSocketModule", "g", 3, "c\n");
    EXPECT_EQ(files(), (std::vector<std::string>{"IapBuyLog_1467705600.log", "YRKWebSocketModule_1467705600.log"}));
    // Brings the total to 25921 seconds, one past the limit, so the new start is 1467705600 +
    // 25921 = 1467731521.
    clock_.clock().advance(25921 - 3600);
    EXPECT_EQ(fs::path(writer.filePath("IapBuyLog")).filename().string(), "IapBuyLog_1467731521.log");
  }
  // The next run keeps the new period.
  clock_.clock().advance(60);
  // A second writer has no start in memory and must load it from the defaults. Only 60 seconds of
  // the new period have passed, so the name stays the same.
  SMLogWriter next(settings());
  EXPECT_EQ(fs::path(next.filePath("IapBuyLog")).filename().string(), "IapBuyLog_1467731521.log");
}

TEST_F(SMLogTest, LineFormatAndTheDefaultChannel) {
  EXPECT_EQ(SMLogWriter::formatLine("IapBuyLog", "2016-07-05 16:00:00", "-[IapBuy completeTransaction:]", 42,
                                    "paid ok\n"),
            "\n[IapBuyLog]2016-07-05 16:00:00#-[IapBuy completeTransaction:]#Line:42\r\npaid ok\n");
  SMLogWriter writer(settings());
  writer.write(kSMLogDefaultChannel, "f", 1, "x\n");
  EXPECT_TRUE(files().empty());

  // Through the macro: the function as the compiler spells it, the line, the formatted message.
  const std::string path = SMLogFilePath("SMLogTestChannel");
  fs::remove(path);
  // Must stay directly above the SMLOG call, since the expected number is this line's plus one.
  const int line = __LINE__ + 1;
  SMLOG("SMLogTestChannel", "before %@ after", std::string("middle"));
  SMLOG(kSMLogDefaultChannel, "never %@", std::string("written"));
  const std::string text = readFile(path);
  EXPECT_NE(text.find("#Line:" + std::to_string(line) + "\r\nbefore middle after\n"), std::string::npos) << text;
  // GoogleTest puts the test's code in a method called TestBody, which __PRETTY_FUNCTION__
  // therefore contains.
  EXPECT_NE(text.find("TestBody"), std::string::npos) << text;
  // Searching backwards from position 0 can match only at the start, so this is a prefix check.
  EXPECT_EQ(text.rfind("\n[SMLogTestChannel]", 0), 0u) << text;
  fs::remove(path);
}

TEST_F(SMLogTest, AppendsFromManyThreadsNeverInterleave) {
  // The spaces matter: without them the repeated text would form a run of more than 40 characters
  // and be redacted.
  auto lineOf = [](int t) {
    std::string line;
    for (int i = 0; i < 20; ++i) line += "t" + std::to_string(t) + " ";
    return line + "\n";
  };
  SMLogWriter writer(settings());
  // 800 lines of 103 bytes come to 82400, far below the default limit of 1 MiB, so a dropped line
  // would point to a failed write and not to the bound.
  constexpr int kThreads = 4, kLines = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      const std::string body = lineOf(t);
      for (int i = 0; i < kLines; ++i) writer.write("Busy", "worker", t, body);
    });
  for (auto& t : threads) t.join();
  const std::string text = readFile(writer.filePath("Busy"));
  // The thread number serves as line number and body, so each thread's lines are counted apart. A
  // torn or mixed line would not match the whole text and would lower the count.
  for (int t = 0; t < kThreads; ++t)
    EXPECT_EQ(countOf(text, "#Line:" + std::to_string(t) + "\r\n" + lineOf(t)),
              static_cast<size_t>(kLines));
  EXPECT_EQ(writer.droppedLines(), 0u);
}

TEST_F(SMLogTest, FilesAreBoundedAndEarlierOnesKept) {
  SMLogSettings s = settings();
  s.maxFileBytes = 300;
  // Files of earlier periods, days old, stay where they are, at the first use and at a rollover.
  const std::string old = "IapBuyLog_1467360000.log";          // four days before now
  const std::string older = "YRKWebSocketModule_1466000000.log";  // weeks before now
  for (const std::string& name : {old, older, std::string("report.txt")}) std::ofstream(folder_ / name) << "old";
  SMLogWriter writer(s);
  // The 50 x's are redacted to "<redacted>", so each line takes 39 bytes of header and 11 of
  // message. Six lines fill the 300 bytes exactly and the other four are dropped.
  for (int i = 0; i < 10; ++i) writer.write("Chatty", "f", i, std::string(50, 'x') + "\n");
  EXPECT_LE(fs::file_size(writer.filePath("Chatty")), 300u);
  EXPECT_GT(writer.droppedLines(), 0u);
  clock_.clock().advance(25921);
  // The full file would refuse this line; it is written because the rollover gives the channel a
  // new, empty file.
  writer.write("Chatty", "f", 1, "after the rollover\n");
  const auto names = files();
  for (const std::string& name : {old, older, std::string("report.txt")})
    EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << name;
  EXPECT_EQ(names.size(), 5u);  // and the two files of the writer's periods
}

TEST_F(SMLogTest, ChannelNamesStayInTheFolder) {
  SMLogWriter writer(settings());
  // Each of the six characters in "../../" becomes '_', which gives the prefix "______escape_" and
  // a file directly in the folder.
  writer.write("../../escape", "f", 1, "x\n");
  const auto names = files();
  // Fatal on failure, because the next check indexes the first name.
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].rfind("______escape_", 0), 0u) << names[0];
}

TEST(SMLogRedact, KeepsSecretsAndPersonalDataOutOfFiles) {
  const std::string receipt(120, 'Q');
  // For each input, one piece of text that must be gone from the output and one that must survive.
  struct Case {
    std::string in, mustLack, mustKeep;
  };
  // The "push token" case has no ':' or '=', so the key patterns skip it and the long-run pattern
  // catches it. The last case guards against masking too much: stock codes and prices must pass
  // unchanged.
  const Case cases[] = {
      {"{\"receipt-data\":\"" + receipt + "\",\"status\":0}", receipt, "\"status\":0"},
      {"{\n    deviceToken = abcdef0123456789;\n    type = 1;\n}", "abcdef0123456789", "type = 1;"},
      {"url?access_token=s3cr3t&page=2", "s3cr3t", "page=2"},
      {"\"password\": \"hunter2\", \"user\": \"li\"", "hunter2", "\"user\": \"li\""},
      {"Cookie: SESSIONID=zz99", "zz99", "Cookie"},
      {"call 13812345678 now", "13812345678", "138****5678"},
      {"id 110101199003071234 ok", "110101199003071234", "110"},
      {"mail li.wei@example.com", "li.wei", "@example.com"},
      {"push token 9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08", "9f86d081884c7d65", "push"},
      {"subscribed 600519 SH000001 at 10.25", "<redacted>", "subscribed 600519 SH000001 at 10.25"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    const std::string out = SMLogRedact(c.in);
    EXPECT_EQ(out.find(c.mustLack), std::string::npos) << out;
    EXPECT_NE(out.find(c.mustKeep), std::string::npos) << out;
  }
}

}  // namespace SMLog_test
}  // namespace yrk
