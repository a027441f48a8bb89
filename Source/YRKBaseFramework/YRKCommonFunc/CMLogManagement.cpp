#include "CMLogManagement.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "CMLogCrashHandler.h"
#include "CommonFileFunc.h"
#include "Foundation/Bundle.h"
#include "Foundation/Clock.h"
#include "Foundation/Date.h"
#include "Foundation/Device.h"
#include "Foundation/FileSystem.h"
#include "Foundation/PropertyList.h"
#include "Foundation/Reachability.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Text.h"
#include "SystemInfoFunc.h"

namespace yrk {

namespace cm_log_management_detail {

// How long a crashing thread waits for its crash entry to be written before it lets the
// process end anyway (a log thread that cannot write must not keep a crashed program alive).
constexpr double kCrashFlushLimit = 10.0;

std::string localTime(std::string_view pattern) {
  return fnd::DateFormatter::format(fnd::Date::now(), pattern, fnd::Locale::posix(), fnd::TimeZone());
}

// The first character (a whole UTF-8 sequence) and "***"; "" stays "".
std::string maskedName(const std::string& name) {
  if (name.empty()) return name;
  size_t end = 1;
  while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) ++end;
  return name.substr(0, end) + "***";
}

// A mobile number keeps its first three and last four digits; anything else is "***".
std::string maskedPhone(const std::string& phone) {
  if (phone.empty()) return phone;
  const bool mobile = phone.size() == 11 && std::all_of(phone.begin(), phone.end(), [](char c) { return c >= '0' && c <= '9'; });
  return mobile ? phone.substr(0, 3) + "****" + phone.substr(7) : std::string("***");
}

std::string maskedToken(const std::string& token) {
  if (token.empty()) return token;
  return token.size() > 8 ? token.substr(0, 4) + "***" : std::string("***");
}

}  // namespace cm_log_management_detail

// ---- creation ----

CMLogManagement& CMLogManagement::sharedCMLogManagement() {
  // Lives for the whole run: its log thread never ends.
  static auto* shared = new std::shared_ptr<CMLogManagement>(std::make_shared<CMLogManagement>(defaultLogFolder(), true));
  return **shared;
}

void CMLogStartLogManagement() {
  // 0: not started, 1: being started, 2: running. Constant-initialised, so no guard is taken on
  // the logging path; a log line written while the manager starts (even by the start itself)
  // does not wait for it.
  static std::atomic<int> state{0};
  if (state.load(std::memory_order_acquire) == 2) return;
  int expected = 0;
  if (!state.compare_exchange_strong(expected, 1, std::memory_order_acq_rel)) return;
  CMLogManagement::sharedCMLogManagement();
  state.store(2, std::memory_order_release);
}

std::string CMLogManagement::defaultLogFolder() { return CommonFileFunc::getLibraryCachesFilePath("Log"); }

CMLogManagement::CMLogManagement(std::string logFolder, bool installCrashHandler)
    : logFolder_(logFolder.empty() ? defaultLogFolder() : std::move(logFolder)),
      df_("HH:mm:ss", fnd::Locale::posix(), fnd::TimeZone()) {
  checkLogFileStatus();
  checkCrashLogFileStatus();
  fnd::ThreadOptions options;
  options.name = "LogThread";
  logThread_ = fnd::Thread::create([this] { threadProc(); }, options);
  if (installCrashHandler) installUncaughtExceptionHandler();
  logThread_->start();
}

CMLogManagement::~CMLogManagement() {
  crashlog::forget(this);
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  signal_.notify_all();
  if (logThread_) logThread_->join();
}

// ---- entries ----

void CMLogManagement::appendLogEntry(CMLogEntry entry) {
  {
    std::lock_guard lock(mutex_);
    ++logsCount_;
    queue_.push_back(std::move(entry));
  }
  signal_.notify_all();
}

void CMLogManagement::appendEntry(const char* function, uint32_t line, bool crash, const std::string& message) {
  CMLogEntry entry;
  entry.text = "\n[File]" + df_.string(fnd::Date::now()) + (function ? function : "") + "#Line:" +
               std::to_string(line) + ":\n" + message + "\n";
  entry.crash = crash;
  appendLogEntry(std::move(entry));
}

bool CMLogManagement::onLogThread() const { return logThread_ && fnd::Thread::current() == logThread_.get(); }

bool CMLogManagement::waitForFlush(double timeoutSeconds) {
  using SteadyClock = std::chrono::steady_clock;
  const auto deadline = timeoutSeconds > 0
                            ? SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(
                                                       std::chrono::duration<double>(timeoutSeconds))
                            : SteadyClock::time_point::max();
  for (;;) {
    if (onLogThread()) {
      // Nobody else writes: write what is queued here.
      std::vector<CMLogEntry> batch;
      {
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
      }
      if (batch.empty()) return logsCount() == 0;
      checkLogFileStatus();
      logToFile(batch);
      continue;
    }
    if (logsCount() == 0) return true;
    // Keep this thread's run loop turning while the log thread writes.
    fnd::RunLoop::current().runMode(fnd::kRunLoopDefaultMode, fnd::Clock::kDistantPast);
    std::unique_lock lock(mutex_);
    if (logsCount_ == 0) return true;
    const auto now = SteadyClock::now();
    if (now >= deadline) return false;
    flushed_.wait_until(lock, std::min(deadline, now + std::chrono::milliseconds(10)));
  }
}

void CMLogManagement::threadProc() {
  for (;;) {
    std::vector<CMLogEntry> batch;
    bool idle = false;
    {
      std::unique_lock lock(mutex_);
      if (queue_.empty() && !stopping_) {
        idle = !signal_.wait_for(lock, std::chrono::minutes(1), [this] { return !queue_.empty() || stopping_; });
      }
      if (queue_.empty() && stopping_) return;
      batch.swap(queue_);
    }
    if (idle) {
      // A quiet minute: bring the record a fatal signal writes up to date.
      crashlog::refreshRecord(*this);
      continue;
    }
    if (batch.empty()) continue;
    checkLogFileStatus();
    logToFile(batch);
  }
}

void CMLogManagement::logToFile(const std::vector<CMLogEntry>& batch) {
  std::vector<const CMLogEntry*> ordinary;
  std::vector<const CMLogEntry*> crash;
  for (const CMLogEntry& e : batch) (e.crash ? crash : ordinary).push_back(&e);
  if (!ordinary.empty()) writeGroup(logFileName(), ordinary);
  if (!crash.empty()) writeGroup(crashLogFileName(), crash);
}

void CMLogManagement::writeGroup(const std::string& fileName, const std::vector<const CMLogEntry*>& group) {
  std::string content;
  for (size_t i = 0; i < group.size(); ++i) {
    if (i > 0) content += "\r\n";
    content += group[i]->text;
  }
  content += "\r\n";
  if (!fileName.empty()) {
    fnd::fs::createDirectories(logFolder_);
    // A failed write is not reported; the file keeps its previous content.
    fnd::plist::writeFile(fnd::fs::joinPath(logFolder_, fileName), logRecord(content), fnd::plist::Format::Xml);
  }
  {
    std::lock_guard lock(mutex_);
    logsCount_ -= std::min<uint64_t>(logsCount_, group.size());
  }
  flushed_.notify_all();
}

// ---- files ----

std::string CMLogManagement::newLogFileName() const { return cm_log_management_detail::localTime("yyyy-MM-dd HH:mm:ss.SSS") + ".plist"; }

void CMLogManagement::checkLogFileStatus() {
  std::lock_guard lock(namesMutex_);
  if (logFileName_.empty()) {
    CommonFileFunc::checkDir(logFolder_);
    logFileName_ = newLogFileName();
    return;
  }
  const uint64_t size = CommonFileFunc::fileSizeForPath(fnd::fs::joinPath(logFolder_, logFileName_));
  if (size > maxFileSize_.load()) logFileName_ = newLogFileName();
}

void CMLogManagement::checkCrashLogFileStatus() {
  std::lock_guard lock(namesMutex_);
  if (!crashLogFileName_.empty()) return;
  CommonFileFunc::checkDir(logFolder_);
  crashLogFileName_ = kCrashLogFileName;
}

std::string CMLogManagement::logFileName() const {
  std::lock_guard lock(namesMutex_);
  return logFileName_;
}

void CMLogManagement::setLogFileName(const std::string& name) {
  std::lock_guard lock(namesMutex_);
  logFileName_ = name;
}

std::string CMLogManagement::crashLogFileName() const {
  std::lock_guard lock(namesMutex_);
  return crashLogFileName_;
}

void CMLogManagement::setCrashLogFileName(const std::string& name) {
  {
    std::lock_guard lock(namesMutex_);
    crashLogFileName_ = name;
  }
  crashlog::refreshRecord(*this);
}

// ---- crash log ----

void CMLogManagement::installUncaughtExceptionHandler() { crashlog::install(this); }

void CMLogManagement::refreshCrashRecord() { crashlog::refreshRecord(*this); }

void CMLogManagement::handleRootException(const CMLogException& exception) {
  std::string symbols;
  for (const std::string& s : exception.callStackSymbols) symbols += s + "\r\n";
  const std::string message = fnd::format(
      "[Uncaught Exception]\r\nAppInfo:%@\r\n Name:%@, Reason:%@\r\n userInfo: %@\r\n [Fe Symbols Start]\r\n%@[Fe "
      "Symbols End]",
      CMLogAppInfo(), exception.name, exception.reason, exception.userInfo, symbols);
  appendEntry(kRootExceptionFunction, kRootExceptionLine, true, message);
  waitForFlush(cm_log_management_detail::kCrashFlushLimit);
}

void CMLogManagement::uploadCrashLog() {
  const std::string name = crashLogFileName();
  if (name.empty()) return;
  const std::string path = fnd::fs::joinPath(logFolder_, name);
  if (!fnd::fs::isFile(path)) return;
  const fnd::Value record = fnd::plist::readFile(path);
  if (!record.isDictionary()) {
    // Nothing any uploader could send: drop it so that it does not come back on every run.
    fnd::fs::remove(path);
    return;
  }
  CrashLogUploader uploader;
  {
    std::lock_guard lock(hooksMutex_);
    uploader = uploader_;
  }
  // Without an uploader that takes it the crash log stays for a later run; handed over, it is
  // deleted only once the upload was sent.
  if (!uploader || uploadingCrashLog_->exchange(true)) return;
  auto uploading = uploadingCrashLog_;
  auto done = [uploading, path, record](bool sent) {
    if (sent && fnd::plist::readFile(path) == record) fnd::fs::remove(path);
    if (!sent) CMLOG(CMLogLevelInfo, "crash log upload failed: kept for a later run");
    uploading->store(false);
  };
  if (!uploader(record, done)) uploading->store(false);
}

void CMLogManagement::setCrashLogUploader(CrashLogUploader uploader) {
  std::lock_guard lock(hooksMutex_);
  uploader_ = std::move(uploader);
}

// ---- record facts ----

void CMLogManagement::setAppContextProvider(AppContextProvider provider) {
  {
    std::lock_guard lock(hooksMutex_);
    appContextProvider_ = std::move(provider);
  }
  crashlog::refreshRecord(*this);
}

fnd::Value CMLogManagement::logRecord(const std::string& content) const {
  return logRecord(content, cm_log_management_detail::localTime("yyyy-MM-dd HH:mm:ss"));
}

fnd::Value CMLogManagement::logRecord(const std::string& content, const std::string& time) const {
  AppContextProvider provider;
  {
    std::lock_guard lock(hooksMutex_);
    provider = appContextProvider_;
  }
  namespace d = cm_log_management_detail;
  const CMLogAppContext context = provider ? provider() : CMLogAppContext{};
  fnd::Value record = fnd::Value::dictionary();
  record.set("userName", d::maskedName(context.userName));
  record.set("phoneNumber", d::maskedPhone(context.phoneNumber));
  record.set("ChannelId", context.channelId);
  record.set("platform", context.platform);
  record.set("phoneType", "");
  record.set("phoneVersion", SystemInfoFunc::deviceDetailName());
  record.set("appVersion", context.appVersion);
  record.set("deviceToken", d::maskedToken(context.deviceToken));
  record.set("time", time);
  record.set("content", content);
  record.set("carrier", getCurrentCarrier());
  record.set("networktype", getNetWorkStates());
  record.set("battery", getCurrentBattery());
  return record;
}

std::string CMLogManagement::getCurrentBattery() {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", fnd::Device::current().batteryLevel());
  return buf;
}

std::string CMLogManagement::getCurrentCarrier() {
  const std::optional<fnd::Carrier> carrier = fnd::Device::current().carrier();
  if (!carrier) return "-";
  const std::string& code = carrier->mobileNetworkCode;
  if (code == "00" || code == "02" || code == "07") return "中国移动";
  if (code == "01" || code == "06") return "中国联通";
  if (code == "03" || code == "05") return "中国电信";
  return "-";
}

std::string CMLogManagement::getNetWorkStates() {
  // The data network type the status bar would show: 0 none, 1 2G, 2 3G, 3 4G, 5 Wi-Fi. The
  // stand-in knows no radio technology, so cellular counts as 4G.
  switch (fnd::Reachability::reachabilityForInternetConnection()->currentReachabilityStatus()) {
    case fnd::NetworkStatus::NotReachable: return "nonetwork";
    case fnd::NetworkStatus::ReachableViaWiFi: return "WIFI";
    case fnd::NetworkStatus::ReachableViaWWAN: return "4G";
  }
  return "-";
}

std::string CMLogManagement::maskedUserName(const std::string& name) {
  return cm_log_management_detail::maskedName(name);
}

std::string CMLogManagement::maskedPhoneNumber(const std::string& phone) {
  return cm_log_management_detail::maskedPhone(phone);
}

std::string CMLogManagement::maskedDeviceToken(const std::string& token) {
  return cm_log_management_detail::maskedToken(token);
}

// ---- properties ----

std::vector<CMLogEntry> CMLogManagement::queue() const {
  std::lock_guard lock(mutex_);
  return queue_;
}

uint64_t CMLogManagement::logsCount() const {
  std::lock_guard lock(mutex_);
  return logsCount_;
}

// ---- free functions ----

std::string CMLogAppInfo() {
  fnd::Bundle& bundle = fnd::Bundle::main();
  return fnd::format("App : %@ %@(%@)\nDevice : %@\nOS Version : %@ %@\n",
                     bundle.objectForInfoDictionaryKey("CFBundleDisplayName"),
                     bundle.objectForInfoDictionaryKey("CFBundleShortVersionString"),
                     bundle.objectForInfoDictionaryKey("CFBundleVersion"), SystemInfoFunc::model(),
                     SystemInfoFunc::systemName(), SystemInfoFunc::systemVersion());
}

void HandleRootException(const CMLogException& exception) {
  CMLogManagement* target = crashlog::target();
  (target ? *target : CMLogManagement::sharedCMLogManagement()).handleRootException(exception);
}

void CMLogWaitForFlush() { CMLogManagement::sharedCMLogManagement().waitForFlush(); }

}  // namespace yrk
