#pragma once
// CMLogManagement: the log manager. It owns the log thread "LogThread", which takes every entry
// queued so far as one batch and writes it as an XML property-list file under
// Library/Caches/Log, and it keeps uncaught exceptions and fatal signals, with application and
// device information, in the crash log "UncaughtExceptionCrashLog.plist", which a later run
// hands to the object-store uploader and deletes once the upload succeeded.
//
// Files (one dictionary each, the log file record: thirteen texts "userName", "phoneNumber",
// "ChannelId", "platform", "phoneType", "phoneVersion", "appVersion", "deviceToken", "time",
// "content", "carrier", "networktype", "battery"; a missing value is ""). The person's data is
// masked as the channel log masks it: the name keeps its first character ("李***"), a mobile
// number its first three and last four digits ("138****0000", another number "***"), the device
// token its first four characters ("a1b2***", a short one "***"); the records never hold them
// in clear:
//   Log/<yyyy-MM-dd HH:mm:ss.SSS>.plist   ordinary entries; a new file once the current one has
//                                          outgrown maxFileSize (80 MiB)
//   Log/UncaughtExceptionCrashLog.plist   crash entries
// Each write replaces its file atomically with the latest batch's entries of that kind.
//
// Crashes: installUncaughtExceptionHandler() makes std::terminate (an exception nobody caught)
// record the exception through HandleRootException, which queues the crash entry and waits,
// keeping the crashing thread's run loop turning, until the log thread has written it. Fatal
// signals (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) cannot use the log thread: their handler
// writes the crash log itself with async-signal-safe calls only (open, write, fsync, rename),
// from a record prepared in advance with the application and device information (refreshed by
// the log thread once a minute and by refreshCrashRecord()); then the handler that was in place
// before ours runs (a sanitizer's report, a host's own handler), or the signal takes its default
// course when there was none. The handlers are installed once per process; a later manager that
// installs crash handling becomes the one that records. The first crash of a run is the one
// recorded. SIGPIPE is ignored.
//
// The shared instance lives for the whole run (log folder Library/Caches/Log, crash handling
// installed); the first CMLogMessage call starts it. Other instances, for tests and tools, take their own folder, install crash
// handling only when asked, and stop their thread when destroyed (after writing what is
// queued).

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "CMLogMessage.h"
#include "Foundation/DateFormatter.h"
#include "Foundation/Object.h"
#include "Foundation/Thread.h"
#include "Foundation/Value.h"

namespace yrk {

// The name under which an entry is flagged for the crash log.
inline constexpr const char kCMLogCrashFlagName[] = "UncaughtExceptionCrash";

// One log entry: its text and whether it belongs in the crash log.
struct CMLogEntry {
  std::string text;
  bool crash = false;
  bool operator==(const CMLogEntry&) const = default;
};

// The user and application facts of the log file record, supplied by the application context
// and the user management.
struct CMLogAppContext {
  std::string userName;
  std::string phoneNumber;
  std::string channelId;
  std::string platform;
  std::string appVersion;
  std::string deviceToken;
};

// An uncaught exception as the crash log records it.
struct CMLogException {
  std::string name;
  std::string reason;
  fnd::Value userInfo;  // absent prints "(null)"
  std::vector<std::string> callStackSymbols;
};

class CMLogManagement : public fnd::Object {
  FND_CLASS(CMLogManagement)

 public:
  static constexpr uint64_t kDefaultMaxFileSize = 83886080;  // 0x5000000, 80 MiB
  static constexpr const char kCrashLogFileName[] = "UncaughtExceptionCrashLog.plist";
  // HandleRootException's entry names this function and line.
  static constexpr const char kRootExceptionFunction[] = "HandleRootException";
  static constexpr uint32_t kRootExceptionLine = 167;

  // The shared instance, created on first use (thread-safe): starts the log thread and installs
  // the crash handling.
  static CMLogManagement& sharedCMLogManagement();
  static CMLogManagement& sharedInstance() { return sharedCMLogManagement(); }
  // Library/Caches/Log.
  static std::string defaultLogFolder();

  // A manager writing into `logFolder` (empty: the default folder); starts its log thread.
  explicit CMLogManagement(std::string logFolder = {}, bool installCrashHandler = false);
  ~CMLogManagement() override;

  // ---- entries ----
  // Queues the entry and wakes the log thread.
  void appendLogEntry(CMLogEntry entry);
  // Builds an entry "\n[File]<HH:mm:ss><function>#Line:<line>:\n<message>\n" and queues it.
  void appendEntry(const char* function, uint32_t line, bool crash, const std::string& message);
  // Blocks until every appended entry has been written, turning the calling thread's run loop
  // meanwhile. Answers false when `timeoutSeconds` (real time; 0 or less: no limit) passed first.
  bool waitForFlush(double timeoutSeconds = 0);
  // Writes one batch: ordinary entries to the current log file, then crash entries to the
  // crash log. Called by the log thread.
  void logToFile(const std::vector<CMLogEntry>& batch);

  // ---- files ----
  // Names the first ordinary log file (creating the folder), or a new one when the current file
  // is larger than maxFileSize.
  void checkLogFileStatus();
  // Names the crash log once (creating the folder).
  void checkCrashLogFileStatus();
  const std::string& logFolder() const { return logFolder_; }
  std::string logFileName() const;
  void setLogFileName(const std::string& name);
  std::string crashLogFileName() const;
  void setCrashLogFileName(const std::string& name);
  uint64_t maxFileSize() const { return maxFileSize_.load(); }
  void setMaxFileSize(uint64_t bytes) { maxFileSize_.store(bytes); }

  // ---- crash log ----
  // Installs the crash handling for this manager (see above) and ignores SIGPIPE.
  void installUncaughtExceptionHandler();
  // Records an uncaught exception: queues the crash entry and waits until it is written.
  void handleRootException(const CMLogException& exception);
  // Prepares the record a fatal signal writes again (after the user or the context changed).
  void refreshCrashRecord();
  // Reads the crash log and hands its dictionary to the uploader. The file is deleted when the
  // uploader reports the upload sent (and the file still holds that record: a newer crash is
  // kept); a failed upload, no uploader, or an uploader that cannot take it (not configured)
  // leaves the crash log for a later call. While an upload is under way a further call does
  // nothing. Does nothing when there is no crash log; a crash log that is no dictionary is
  // deleted.
  void uploadCrashLog();
  // Answers whether it took the record (the object-store uploader: when its settings are
  // complete, see AliOSSAPIHelper::takeCrashLogsOf); when it did, it calls `done` once, from any
  // thread, with whether the record was sent.
  using CrashLogUploader = std::function<bool(const fnd::Value& record, std::function<void(bool sent)> done)>;
  void setCrashLogUploader(CrashLogUploader uploader);
  bool isUploadingCrashLog() const { return uploadingCrashLog_->load(); }

  // ---- record facts ----
  using AppContextProvider = std::function<CMLogAppContext()>;
  void setAppContextProvider(AppContextProvider provider);
  // The log file record for `content`, with the current facts and the local time of now (or the
  // given time text).
  fnd::Value logRecord(const std::string& content) const;
  fnd::Value logRecord(const std::string& content, const std::string& time) const;
  // The battery level "%.2f" (-1.00 when unknown).
  static std::string getCurrentBattery();
  // "中国移动", "中国联通", "中国电信" by the mobile network code, else "-".
  static std::string getCurrentCarrier();
  // "nonetwork", "2G", "3G", "4G", "WIFI"; "-" when unknown.
  static std::string getNetWorkStates();
  // The person's data as the records hold it (see above): "李***", "138****0000", "a1b2***".
  static std::string maskedUserName(const std::string& name);
  static std::string maskedPhoneNumber(const std::string& phone);
  static std::string maskedDeviceToken(const std::string& token);

  // ---- properties ----
  std::vector<CMLogEntry> queue() const;
  // The console threshold (shared with CMLogMessage).
  int64_t logLevel() const { return CMLogGetLevel(); }
  void setLogLevel(int64_t level) { CMLogSetLevel(level); }
  uint64_t logsCount() const;
  // Stamps console lines and entries: "HH:mm:ss", local time.
  const fnd::DateFormatter& df() const { return df_; }

 private:
  void threadProc();
  void writeGroup(const std::string& fileName, const std::vector<const CMLogEntry*>& group);
  std::string newLogFileName() const;
  bool onLogThread() const;

  const std::string logFolder_;
  fnd::DateFormatter df_;

  mutable std::mutex mutex_;  // guards queue_, logsCount_, stopping_ (the condition's lock)
  std::condition_variable signal_;
  std::condition_variable flushed_;
  std::vector<CMLogEntry> queue_;
  uint64_t logsCount_ = 0;
  bool stopping_ = false;

  mutable std::mutex namesMutex_;
  std::string logFileName_;
  std::string crashLogFileName_;
  std::atomic<uint64_t> maxFileSize_{kDefaultMaxFileSize};

  mutable std::mutex hooksMutex_;
  AppContextProvider appContextProvider_;
  CrashLogUploader uploader_;
  // Shared with an upload's completion, which may come after the manager is gone.
  std::shared_ptr<std::atomic<bool>> uploadingCrashLog_ = std::make_shared<std::atomic<bool>>(false);

  fnd::ThreadPtr logThread_;
};

// ---- free functions (any thread; they use the shared manager) ----

// The application and device block of crash entries:
// "App : <display name> <short version>(<build>)\nDevice : <model>\nOS Version : <name> <version>\n".
std::string CMLogAppInfo();

// Queues one entry for the log files, whatever the console level. `file` is not used.
template <class... Args>
void CMLogAppendEntry(const char* file, const char* function, uint32_t line, bool crash, const char* format,
                      const Args&... args) {
  (void)file;
  CMLogManagement::sharedCMLogManagement().appendEntry(function, line, crash,
                                                       CMLogFormat(format, {CMLogArg(args)...}));
}

// The uncaught-exception handler: records the exception in the crash log of the manager whose
// crash handling is installed (the shared one otherwise) and waits until it is written.
void HandleRootException(const CMLogException& exception);

// Blocks until every entry appended to the shared manager has been written.
void CMLogWaitForFlush();

}  // namespace yrk
