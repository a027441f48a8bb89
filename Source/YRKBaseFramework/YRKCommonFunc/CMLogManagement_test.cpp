/*
 * Runs log managers against real folders and reads back the property lists they leave, so the
 * checks rest on what reached the disk as well as on the getters. Entries go in either through a
 * direct logToFile call, which needs no waiting, or through the queue, after which the log thread
 * has to finish first. Device, network and bundle facts are process-wide, so tests that change
 * them must have them put back. The death tests crash a child process and let the parent read the
 * crash log afterwards, which requires both processes to agree on the folder.
 */
#include "CMLogManagement.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "CMLogCrashHandler.h"
#include "Foundation/Bundle.h"
#include "Foundation/Device.h"
#include "Foundation/FileSystem.h"
#include "Foundation/PropertyList.h"
#include "Foundation/Reachability.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Uuid.h"

namespace yrk {
namespace CMLogManagement_test {

// A manager of its own in a fresh folder; device and network facts put back afterwards.
class CMLogManagementTest : public ::testing::Test {
 protected:
  // The unique name keeps one test from reading another's files. The folder is not created here;
  // that is left to the manager.
  void SetUp() override { folder_ = fnd::Sandbox::root() + "/log-" + fnd::uuidString(); }
  // Without these resets a profile or network override would leak into later tests, such as
  // MissingFactsAreEmptyTexts, which counts on the default device.
  void TearDown() override {
    fnd::Device::current().reset();
    fnd::Reachability::resetForTesting();
  }

  std::string path(const std::string& name) const { return folder_ + "/" + name; }
  fnd::Value read(const std::string& name) const { return fnd::plist::readFile(path(name)); }
  std::string crashPath() const { return path(CMLogManagement::kCrashLogFileName); }

  std::string folder_;
};

TEST_F(CMLogManagementTest, StartsWithTheLogFolderAndBothFileNames) {
  CMLogManagement m(folder_);
  EXPECT_TRUE(fnd::fs::isDirectory(folder_));
  EXPECT_EQ(m.crashLogFileName(), "UncaughtExceptionCrashLog.plist");
  // "yyyy-MM-dd HH:mm:ss.SSS.plist"
  const std::string name = m.logFileName();
  // 23 characters of time stamp plus the 6 of ".plist" make 29. The assertion is fatal because the
  // lines below index into the name.
  ASSERT_EQ(name.size(), 29u) << name;
  EXPECT_EQ(name[4], '-');
  EXPECT_EQ(name[10], ' ');
  EXPECT_EQ(name[19], '.');
  EXPECT_EQ(name.substr(23), ".plist");
  EXPECT_EQ(m.maxFileSize(), 83886080u);
  EXPECT_EQ(m.logsCount(), 0u);
  EXPECT_EQ(CMLogManagement::defaultLogFolder(), fnd::Sandbox::libraryCaches() + "/Log");
}

TEST_F(CMLogManagementTest, ABatchIsOneRecordPerKindAndEachWriteReplacesTheFile) {
  CMLogManagement m(folder_);
  // Called directly, logToFile runs on this thread and skips the queue, so the files can be read
  // without waitForFlush.
  m.logToFile({{"one", false}, {"boom", true}, {"two", false}});
  const fnd::Value ordinary = read(m.logFileName());
  ASSERT_TRUE(ordinary.isDictionary());
  // The crash entry is taken out from between its neighbours. The ordinary ones keep their order,
  // and "\r\n" follows each of them, the last included.
  EXPECT_EQ(ordinary.stringFor("content"), "one\r\ntwo\r\n");
  EXPECT_EQ(read(m.crashLogFileName()).stringFor("content"), "boom\r\n");

  m.logToFile({{"three", false}});
  EXPECT_EQ(read(m.logFileName()).stringFor("content"), "three\r\n");
  EXPECT_EQ(read(m.crashLogFileName()).stringFor("content"), "boom\r\n") << "no crash entry: the crash log stays";
}

TEST_F(CMLogManagementTest, TheLogThreadWritesAppendedEntriesWithTheRecordFacts) {
  fnd::DeviceProfile profile = fnd::DeviceProfile::forMachine("iPhone6,2");
  profile.systemVersion = "9.3.2";
  profile.batteryLevel = 0.5;
  fnd::Carrier carrier;
  carrier.mobileNetworkCode = "05";
  profile.carrier = carrier;
  fnd::Device::current().setProfile(profile);
  fnd::Reachability::setStatusOverride(fnd::NetworkStatus::ReachableViaWiFi);

  CMLogManagement m(folder_);
  // The provider has to be in place before the entry is appended, because the log thread may write
  // the batch as soon as it wakes.
  m.setAppContextProvider([] {
    CMLogAppContext c;
    c.userName = "liwei";
    c.phoneNumber = "13800000000";
    c.channelId = "1001";
    c.platform = "26";
    c.appVersion = "1.1";
    c.deviceToken = "tok";
    return c;
  });
  m.appendEntry("-[Probe run]", 13, false, "second");
  // The limit of 5 seconds turns a log thread that never writes into a test failure instead of a
  // hang.
  ASSERT_TRUE(m.waitForFlush(5));
  EXPECT_EQ(m.logsCount(), 0u);
  EXPECT_TRUE(m.queue().empty());

  const fnd::Value record = read(m.logFileName());
  ASSERT_TRUE(record.isDictionary());
  std::vector<std::string> keys;
  for (const auto& k : record.keys()) keys.push_back(k.str());
  // Comparing vectors checks the order of the keys as well as their names.
  EXPECT_EQ(keys, (std::vector<std::string>{"userName", "phoneNumber", "ChannelId", "platform", "phoneType",
                                            "phoneVersion", "appVersion", "deviceToken", "time", "content", "carrier",
                                            "networktype", "battery"}));
  // The person's data is masked.
  EXPECT_EQ(record.stringFor("userName"), "l***");
  // 13800000000 keeps its leading 138 and its trailing 0000; four stars replace the digits between
  // them.
  EXPECT_EQ(record.stringFor("phoneNumber"), "138****0000");
  EXPECT_EQ(record.stringFor("ChannelId"), "1001");
  EXPECT_EQ(record.stringFor("platform"), "26");
  EXPECT_EQ(record.stringFor("phoneType"), "");
  // The machine identifier "iPhone6,2" is turned into the model name "iPhone5S", then joined with
  // "+ios" and the system version.
  EXPECT_EQ(record.stringFor("phoneVersion"), "iPhone5S+ios9.3.2");
  EXPECT_EQ(record.stringFor("appVersion"), "1.1");
  // "tok" is shorter than the four characters a masked token would show, so none of it appears.
  EXPECT_EQ(record.stringFor("deviceToken"), "***");
  EXPECT_EQ(record.stringFor("time").size(), 19u);
  EXPECT_EQ(record.stringFor("carrier"), "中国电信");
  EXPECT_EQ(record.stringFor("networktype"), "WIFI");
  EXPECT_EQ(record.stringFor("battery"), "0.50");

  // "\n[File]HH:mm:ss<function>#Line:<line>:\n<message>\n", then the record's closing "\r\n".
  const std::string content = record.stringFor("content");
  // The entry opens with the 7 characters of "\n[File]" and the 8 of "HH:mm:ss", so the function
  // name starts at offset 15. The size is checked first because substr throws when its start lies
  // beyond the end.
  ASSERT_GT(content.size(), 15u);
  EXPECT_EQ(content.substr(0, 7), "\n[File]");
  EXPECT_EQ(content[9], ':');
  EXPECT_EQ(content.substr(15), "-[Probe run]#Line:13:\nsecond\n\r\n");
}

TEST_F(CMLogManagementTest, MissingFactsAreEmptyTexts) {
  CMLogManagement m(folder_);
  // No context provider is set, so the six user and application facts have no source. They must
  // still be present as strings, which is why the type is checked besides the text.
  const fnd::Value record = m.logRecord("x");
  EXPECT_EQ(record.count(), 13u);
  for (const char* key : {"userName", "phoneNumber", "ChannelId", "platform", "appVersion", "deviceToken"}) {
    EXPECT_TRUE(record.get(key).isString()) << key;
    EXPECT_EQ(record.stringFor(key), "") << key;
  }
  EXPECT_EQ(record.stringFor("carrier"), "-") << "the default device has no cellular provider";
  EXPECT_EQ(record.stringFor("battery"), "-1.00");
}

TEST_F(CMLogManagementTest, ALogFileLargerThanTheLimitGetsASuccessor) {
  CMLogManagement m(folder_);
  // A limit of 10 bytes makes the boundary cheap to reach: 10 bytes stay under the old name, while
  // 11 bytes bring a new one, since the comparison is strictly "larger than".
  m.setMaxFileSize(10);
  m.setLogFileName("current.plist");
  ASSERT_TRUE(fnd::fs::writeAtomically(path("current.plist"), std::string(10, 'x')));
  m.checkLogFileStatus();
  EXPECT_EQ(m.logFileName(), "current.plist") << "a file of exactly the limit is kept";
  ASSERT_TRUE(fnd::fs::writeAtomically(path("current.plist"), std::string(11, 'x')));
  m.checkLogFileStatus();
  EXPECT_NE(m.logFileName(), "current.plist");
  EXPECT_EQ(m.logFileName().size(), 29u);

  m.setLogFileName("missing.plist");  // a missing file counts as empty
  m.checkLogFileStatus();
  EXPECT_EQ(m.logFileName(), "missing.plist");
}

TEST_F(CMLogManagementTest, CarrierByMobileNetworkCode) {
  // An empty text stands for a provider without a network code, and nullopt for a device without
  // any provider. Both have to give "-", as does the unlisted code "04".
  const std::pair<std::optional<std::string>, std::string> cases[] = {
      {"00", "中国移动"}, {"02", "中国移动"}, {"07", "中国移动"}, {"01", "中国联通"}, {"06", "中国联通"},
      {"03", "中国电信"}, {"05", "中国电信"}, {"04", "-"},        {"", "-"},         {std::nullopt, "-"},
  };
  for (const auto& [code, expected] : cases) {
    // A new profile for every case keeps the nullopt case from inheriting the carrier of the case
    // before it.
    fnd::DeviceProfile profile;
    if (code) {
      fnd::Carrier c;
      c.mobileNetworkCode = *code;
      profile.carrier = c;
    }
    fnd::Device::current().setProfile(profile);
    EXPECT_EQ(CMLogManagement::getCurrentCarrier(), expected) << code.value_or("(no provider)");
  }
}

TEST_F(CMLogManagementTest, NetworkTypeFollowsReachability) {
  const std::pair<fnd::NetworkStatus, std::string> cases[] = {
      {fnd::NetworkStatus::NotReachable, "nonetwork"},
      {fnd::NetworkStatus::ReachableViaWiFi, "WIFI"},
      {fnd::NetworkStatus::ReachableViaWWAN, "4G"},
  };
  for (const auto& [status, expected] : cases) {
    fnd::Reachability::setStatusOverride(status);
    EXPECT_EQ(CMLogManagement::getNetWorkStates(), expected);
  }
}

TEST_F(CMLogManagementTest, AppInfoNamesTheBundleAndTheDevice) {
  fnd::DeviceProfile profile;
  profile.model = "iPhone";
  profile.systemName = "iOS";
  profile.systemVersion = "9.3";
  fnd::Device::current().setProfile(profile);
  fnd::Bundle::main().setInfoValue("CFBundleDisplayName", "Quillon");
  fnd::Bundle::main().setInfoValue("CFBundleShortVersionString", "1.1");
  fnd::Bundle::main().setInfoValue("CFBundleVersion", "42");
  EXPECT_EQ(CMLogAppInfo(), "App : Quillon 1.1(42)\nDevice : iPhone\nOS Version : iOS 9.3\n");
  // TearDown does not reset the bundle, so it is done here. The check above is an EXPECT, which
  // lets the test go on to this line even when it fails.
  fnd::Bundle::resetMain();
}

TEST_F(CMLogManagementTest, AnExceptionIsWrittenToTheCrashLog) {
  CMLogManagement m(folder_);
  CMLogException e;
  e.name = "NSRangeException";
  e.reason = "index 3 beyond bounds";
  e.callStackSymbols = {"0 Quillon 0x1", "1 Quillon 0x2"};
  m.handleRootException(e);  // returns once written
  const std::string content = read(m.crashLogFileName()).stringFor("content");
  ASSERT_EQ(content.substr(0, 7), "\n[File]");
  // The 30 characters are the 19 of the function name, the 6 of "#Line:", the 3 digits, the colon
  // and the line feed. They start at 15, behind the "[File]" mark and the time.
  EXPECT_EQ(content.substr(15, 30), "HandleRootException#Line:167:\n");
  EXPECT_NE(content.find("[Uncaught Exception]\r\nAppInfo:App : "), std::string::npos) << content;
  EXPECT_NE(content.find("\r\n Name:NSRangeException, Reason:index 3 beyond bounds\r\n userInfo: (null)\r\n "
                         "[Fe Symbols Start]\r\n0 Quillon 0x1\r\n1 Quillon 0x2\r\n[Fe Symbols End]\n\r\n"),
            std::string::npos)
      << content;
  // The ordinary log already has a name from the start, but its file comes into being only when an
  // ordinary entry is written.
  EXPECT_FALSE(fnd::fs::exists(path(m.logFileName()))) << "crash entries stay out of the ordinary log";
}

TEST_F(CMLogManagementTest, TheCrashLogStaysUntilAnUploadOfItSucceeded) {
  CMLogManagement m(folder_);
  int uploads = 0;
  bool configured = false;
  // Holds the completion the manager passes in, so the test decides when an upload ends and with
  // which result.
  std::function<void(bool)> finish;
  std::vector<std::string> sent;
  m.uploadCrashLog();  // no crash log: nothing happens
  m.logToFile({{"boom", true}});
  ASSERT_TRUE(fnd::fs::isFile(crashPath()));
  m.uploadCrashLog();
  EXPECT_TRUE(fnd::fs::isFile(crashPath())) << "nobody to send it to: the crash log waits";

  m.setCrashLogUploader([&](const fnd::Value& record, std::function<void(bool)> done) {
    // Answering false declines the record: the completion is not called, and the manager must not
    // count an upload as under way, or the later calls would do nothing.
    if (!configured) return false;
    ++uploads;
    sent.push_back(record.stringFor("content"));
    finish = std::move(done);
    return true;
  });
  m.uploadCrashLog();
  EXPECT_EQ(uploads, 0);
  EXPECT_TRUE(fnd::fs::isFile(crashPath())) << "an uploader without settings leaves it too";

  // Handed over, it stays until the upload ends; no second upload meanwhile; a failure keeps it.
  configured = true;
  m.uploadCrashLog();
  // Ignored, because the first upload has not called its completion yet; the count below therefore
  // stays at 1.
  m.uploadCrashLog();
  EXPECT_EQ(uploads, 1);
  EXPECT_TRUE(fnd::fs::isFile(crashPath()));
  finish(false);
  EXPECT_TRUE(fnd::fs::isFile(crashPath())) << "a failed upload keeps it for a later run";
  EXPECT_FALSE(m.isUploadingCrashLog());

  // A crash recorded while the upload runs is not the one sent: it stays.
  m.uploadCrashLog();
  EXPECT_EQ(uploads, 2);
  // The file now holds "again" while the upload under way carries "boom". When that upload reports
  // success, the two differ and the file must survive, or the newer crash would be lost.
  m.logToFile({{"again", true}});
  finish(true);
  ASSERT_TRUE(fnd::fs::isFile(crashPath()));
  // Sent: deleted.
  m.uploadCrashLog();
  EXPECT_EQ(uploads, 3);
  finish(true);
  EXPECT_FALSE(fnd::fs::exists(crashPath()));
  // "boom" appears twice because its first upload failed and it was handed over again; "again"
  // follows once the second upload has ended.
  EXPECT_EQ(sent, (std::vector<std::string>{"boom\r\n", "boom\r\n", "again\r\n"}));
  m.uploadCrashLog();
  EXPECT_EQ(uploads, 3);

  // A damaged crash log is not handed over but still removed.
  ASSERT_TRUE(fnd::fs::writeAtomically(crashPath(), std::string("not a plist")));
  m.uploadCrashLog();
  // The count stays at 3. A file that cannot be read as a dictionary could never be sent, so
  // keeping it would only block the place.
  EXPECT_EQ(uploads, 3);
  EXPECT_FALSE(fnd::fs::exists(crashPath()));
}

TEST_F(CMLogManagementTest, DestroyingAManagerWritesWhatIsQueued) {
  std::string name;
  {
    CMLogManagement m(folder_);
    // Read now because the manager is gone by the time the file is checked. Fifty short entries
    // stay far below the size limit, so the name does not change.
    name = m.logFileName();
    for (int i = 0; i < 50; ++i) m.appendEntry("f", static_cast<uint32_t>(i), false, "m");
  }
  const std::string content = read(name).stringFor("content");
  EXPECT_NE(content.find("f#Line:49:\nm\n"), std::string::npos);
}

// ---- crashes (each in a child process) ----

// The child of a death test runs the test again in a new process with a sandbox of its own, so
// the folder is handed over in the environment.
std::string crashFolder(const std::string& name) {
  const std::string var = "QUILLON_CRASHLOG_TEST_" + name;
  if (const char* dir = std::getenv(var.c_str())) return dir;
  const std::string dir = fnd::Sandbox::root() + "/crash-" + name;
  // The parent sets the variable before it starts the child. The child inherits it and leaves
  // through the early return above, so both use the parent's folder.
  setenv(var.c_str(), dir.c_str(), 1);
  return dir;
}

// In the child: drops the child's own sandbox (the crash ends it before it could clean up) and
// starts a manager with crash handling.
CMLogManagement& crashingManager(const std::string& folder) {
  if (const char* home = std::getenv("QUILLON_HOME")) fnd::fs::remove(home);
  // The manager is never destroyed, so its thread and the crash handling last until the process
  // dies. Being a static, it takes the folder of the first call.
  static auto* m = new CMLogManagement(folder, true);
  return *m;
}

[[noreturn]] void throwOutOfThread() {
  // An exception that leaves a thread's function ends in std::terminate. Thrown on the test's own
  // thread, it would be caught by the death test macro and never count as uncaught.
  std::thread([] { throw std::runtime_error("boom"); }).join();
  // Not reached while the throw ends the process, but a [[noreturn]] function must not return.
  std::abort();
}

TEST(CMLogCrashDeathTest, AnUncaughtExceptionLeavesTheCrashLog) {
  // This style starts the test program afresh for the child instead of merely forking, which
  // matters because a fork copies just the calling thread, while managers run threads of their
  // own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string folder = crashFolder("terminate");
  EXPECT_EXIT(
      {
        crashingManager(folder);
        throwOutOfThread();
      },
      ::testing::KilledBySignal(SIGABRT), "");
  const fnd::Value record = fnd::plist::readFile(folder + "/UncaughtExceptionCrashLog.plist");
  ASSERT_TRUE(record.isDictionary());
  const std::string content = record.stringFor("content");
  EXPECT_EQ(content.substr(0, 7), "\n[File]");
  EXPECT_NE(content.find("HandleRootException#Line:167:\n[Uncaught Exception]"), std::string::npos) << content;
  // The process ends through SIGABRT, itself a recorded signal. The exception's name here shows
  // that the first record was kept and not overwritten by one for the abort.
  EXPECT_NE(content.find("Name:std::runtime_error, Reason:boom\r\n"), std::string::npos) << content;
  EXPECT_NE(content.find("[Fe Symbols Start]\r\n"), std::string::npos);
  EXPECT_EQ(record.stringFor("time").size(), 19u);
}

// A handler that was in place before the crash handling: it must still be reached.
constexpr int kPreviousHandlerExit = 42;
void installPreviousHandler(int sig) {
  struct sigaction sa {};
  // _exit may be called from a signal handler and skips destructors and exit functions. The
  // distinct code lets the parent tell this path from a death by the signal itself.
  sa.sa_handler = [](int) { _exit(kPreviousHandlerExit); };
  sigemptyset(&sa.sa_mask);
  sigaction(sig, &sa, nullptr);
}

TEST(CMLogCrashDeathTest, AFatalSignalLeavesTheCrashLogAndReachesThePreviousHandler) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string folder = crashFolder("signal");
  // The earlier handler must be installed before the manager, which passes the signal on to
  // whatever it found in place. In the reverse order it would displace the manager's handler and
  // no crash log would be written.
  EXPECT_EXIT(
      {
        installPreviousHandler(SIGSEGV);
        crashingManager(folder);
        std::raise(SIGSEGV);
      },
      ::testing::ExitedWithCode(kPreviousHandlerExit), "");
  const fnd::Value record = fnd::plist::readFile(folder + "/UncaughtExceptionCrashLog.plist");
  ASSERT_TRUE(record.isDictionary());
  EXPECT_EQ(record.count(), 13u);
  const std::string content = record.stringFor("content");
  EXPECT_EQ(content.substr(0, 7), "\n[File]");
  // The signal path writes its record without the log thread, yet must produce the same head as
  // the exception path, so the offsets 15 and 30 apply here too.
  EXPECT_EQ(content.substr(15, 30), "HandleRootException#Line:167:\n");
  EXPECT_NE(content.find("AppInfo:App : "), std::string::npos) << content;
  EXPECT_NE(content.find("Name:SIGSEGV, Reason:Segmentation fault\r\n userInfo: (null)\r\n [Fe Symbols Start]\r\n"),
            std::string::npos)
      << content;
  EXPECT_NE(content.find("\r\n[Fe Symbols End]\n\r\n"), std::string::npos) << content;
  EXPECT_EQ(record.stringFor("time").size(), 19u);
  EXPECT_EQ(record.stringFor("time")[10], ' ');
  // The handler finishes with a rename, so no working file may remain beside the crash log.
  EXPECT_FALSE(fnd::fs::exists(folder + "/.UncaughtExceptionCrashLog.plist.signal"));
}

TEST(CMLogCrashDeathTest, TheFirstLogCallStartsTheSharedManagerWithCrashHandling) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child keeps this program's sandbox, so its crash log lands in the default log folder.
  const std::string crashLog = fnd::fs::joinPath(CMLogManagement::defaultLogFolder(), CMLogManagement::kCrashLogFileName);
  // A crash log left by an earlier run would otherwise satisfy the checks below even if this child
  // wrote nothing.
  fnd::fs::remove(crashLog);
  // CMLogMessage starts the manager before it compares levels, so even a dropped message sets up
  // crash handling. Exit code 3 reports a wrong crash target, distinct from the 42 of the earlier
  // handler. That handler again goes in first, so that the manager finds it.
  EXPECT_EXIT(
      {
        installPreviousHandler(SIGBUS);
        CMLogMessage(__FILE__, "first", 1, CMLogLevelDebug, "below the threshold, still the first call");
        if (crashlog::target() != &CMLogManagement::sharedCMLogManagement()) _exit(3);
        std::raise(SIGBUS);
      },
      ::testing::ExitedWithCode(kPreviousHandlerExit), "");
  const fnd::Value record = fnd::plist::readFile(crashLog);
  ASSERT_TRUE(record.isDictionary()) << crashLog;
  EXPECT_NE(record.stringFor("content").find("Name:SIGBUS, Reason:Bus error\r\n"), std::string::npos);
  // The default folder is shared with the rest of the program, so the record must not stay for a
  // later manager to pick up.
  fnd::fs::remove(crashLog);
}

TEST_F(CMLogManagementTest, ReplacedSignalRecordsAreFreed) {
  // Crash handling is installed in the test process itself here, not in a child, because nothing
  // is meant to crash.
  CMLogManagement m(folder_, true);
  for (int i = 0; i < 20; ++i) {
    m.setAppContextProvider([i] {
      CMLogAppContext context;
      context.userName = "user" + std::to_string(i);  // a new record each time
      return context;
    });
  }
  // Setting a provider prepares the signal record anew. If replaced records were held on to, this
  // count would grow with the twenty rounds.
  EXPECT_EQ(crashlog::keptRecordCount(), 0u);
}

}  // namespace CMLogManagement_test
}  // namespace yrk
