/*
 * Keeps the left menu's entries current: the cached array is loaded first, then a worker queue
 * downloads and checks the document, and finishFetch takes the result on the main queue. Two flags
 * steer this, bNeedFetchLeft_ (a download is still wanted) and fetching_ (one is running), and
 * retryScheduled_ keeps a single retry timer. The worker gets copies and a weak pointer, so it
 * never touches the manager's members. Apart from that, the live-room header is read afresh at
 * each call to answer the completeness and trading-window questions.
 */
#include "YRKStockConfigManager.h"

#include <ctime>
#include <mutex>

#include "CMLogMessage.h"
#include "Foundation/Date.h"
#include "Foundation/Dispatch.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Sandbox.h"
#include "JSONFormatFunc.h"
#include "YRKAppContext.h"
#include "YRKTovraDataSource.h"

namespace yrk {

namespace stock_config_manager_detail {

// Splits "H:M" at its one colon: "9:30" gives (9, 30). Text with no colon or with two, such as
// "9:30:00", gives nothing, and so does ":30", because stoll throws on the empty part.
std::optional<std::pair<int64_t, int64_t>> hourMinute(const fnd::Value& v) {
  if (!v.isString()) return std::nullopt;
  const std::string& s = v.str();
  const size_t colon = s.find(':');
  if (colon == std::string::npos || s.find(':', colon + 1) != std::string::npos) return std::nullopt;
  try {
    return std::make_pair(int64_t(std::stoll(s.substr(0, colon))), int64_t(std::stoll(s.substr(colon + 1))));
  } catch (...) {
    return std::nullopt;
  }
}

void logDropped(const std::vector<std::string>& dropped) {
  for (const auto& d : dropped) CMLOG(CMLogLevelWarn, "left menu configuration: dropped %@", d);
}

}  // namespace stock_config_manager_detail

namespace SCD = stock_config_manager_detail;

YRKStockConfigManager::Options YRKStockConfigManager::Options::fromConfiguration() {
  Options o;
  o.newsServer = YRKConfiguredServer("NewsWebServer");
  o.cachePath = fnd::Sandbox::documents() + "/" + kCacheFileName;
  o.policy = YRKMenuConfigGuard::Policy::fromConfiguration();
  o.liveRoomHeader = [] { return YRKTovraDataSource::sharedInstance().headerDic(); };
  return o;
}

YRKStockConfigManager::YRKStockConfigManager(Options options) : options_(std::move(options)) {}

// The observer needs a weak pointer to the manager, which can be had only once a shared_ptr owns
// it. That is why this set-up stands here and not in the constructor.
std::shared_ptr<YRKStockConfigManager> YRKStockConfigManager::create(Options options) {
  auto manager = std::shared_ptr<YRKStockConfigManager>(new YRKStockConfigManager(std::move(options)));
  std::weak_ptr<YRKStockConfigManager> weak = manager;
  manager->connectObserver_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      kDLDataManagementDidConnectToMarketServer, nullptr, [weak](const fnd::Notification& n) {
        if (auto self = weak.lock()) self->handleConnectToMarketServer(n);
      });
  manager->_initMenuConfigInfo();
  return manager;
}

YRKStockConfigManager& YRKStockConfigManager::sharedYRKStockConfigManager() {
  static std::once_flag once;
  // The holder is allocated and never freed, so the shared instance is not destroyed among the
  // statics at exit, when other code may still call it.
  static std::shared_ptr<YRKStockConfigManager>* shared = nullptr;
  std::call_once(once, [] { shared = new std::shared_ptr<YRKStockConfigManager>(create()); });
  return **shared;
}

YRKStockConfigManager::~YRKStockConfigManager() {
  if (connectObserver_) fnd::NotificationCenter::defaultCenter().removeObserver(connectObserver_);
}

void YRKStockConfigManager::_initMenuConfigInfo() {
  bNeedFetchLeft_ = true;
  // The cache holds entries that were checked when they were downloaded; they are checked again
  // here, as the file may come from an older version or have been changed.
  const fnd::Value cached = fnd::unarchiveValueWithFile(options_.cachePath);
  // An empty cached array is not taken: leftConfig_ then stays nil until a download succeeds.
  if (auto checked = YRKMenuConfigGuard::leftConfig(cached, options_.policy); checked && checked->value.count() > 0) {
    SCD::logDropped(checked->dropped);
    leftConfig_ = checked->value;
  }
  fetchRemoteLeftCfg();
}

// Runs on the worker queue, so it must stay free of instance state. An array that ends up empty
// after the check is still a success, not an error.
std::optional<fnd::Value> YRKStockConfigManager::leftConfigFromDocument(const fnd::Value& document,
                                                                        const YRKMenuConfigGuard::Policy& policy,
                                                                        std::string* error) {
  auto fail = [error](const char* why) {
    if (error) *error = why;
    return std::nullopt;
  };
  auto object = YRKMenuConfigGuard::documentObject(document);
  if (!object) return fail("the document is not a dictionary (nor an array starting with one)");
  const fnd::Value config = (*object)["data"]["config"];
  if (config.isAbsent()) return fail("the document has no \"data\".\"config\"");
  auto checked = YRKMenuConfigGuard::leftConfig(config, policy);
  if (!checked) return fail("\"data\".\"config\" is not an array");
  SCD::logDropped(checked->dropped);
  return checked->value;
}

void YRKStockConfigManager::fetchRemoteLeftCfg() {
  // A cached configuration alone does not stop the download, since bNeedFetchLeft_ remains true
  // until finishFetch has taken a downloaded one.
  if ((!leftConfig_.isNil() && !bNeedFetchLeft_) || fetching_) return;
  fetching_ = true;
  const std::string url = options_.newsServer + kLeftMenuPath;
  const YRKMenuConfigGuard::Policy policy = options_.policy;
  std::weak_ptr<YRKStockConfigManager> weak = sharedAs<YRKStockConfigManager>();
  fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::High).async([weak, url, policy] {
    std::string error;
    const fnd::Value document = JSONFormatFunc::jsonObjectFromUrl(url, &error);
    std::optional<fnd::Value> config;
    // An answer that is nil without an error text gets one here, so that finishFetch has a reason
    // to log.
    if (error.empty() && !document.isNil()) config = leftConfigFromDocument(document, policy, &error);
    else if (error.empty()) error = "empty answer";
    fnd::DispatchQueue::mainQueue().async([weak, config, error] {
      if (auto self = weak.lock()) self->finishFetch(config, error);
    });
  });
}

void YRKStockConfigManager::finishFetch(std::optional<fnd::Value> config, const std::string& error) {
  // Cleared before anything else, as fetchRemoteLeftCfg refuses to start while it is set.
  fetching_ = false;
  if (config) {
    std::string writeError;
    // A failed write is logged and no more: the entries still serve this run, and the next start
    // reads whatever the file then holds.
    if (!fnd::archiveRootObject(*config, options_.cachePath, &writeError))
      CMLOG(CMLogLevelWarn, "left menu configuration: cache not written: %@", writeError);
    leftConfig_ = *config;
    bNeedFetchLeft_ = false;
    return;
  }
  CMLOG(CMLogLevelWarn, "left menu configuration: download failed: %@", error);
  bNeedFetchLeft_ = true;
  // A connect notification can start a download while the timer is pending. If one fails at 0 s
  // and another at 20 s, the second adds no timer; if the second succeeds, the timer at 60 s finds
  // nothing to fetch and returns.
  if (retryScheduled_) return;
  retryScheduled_ = true;
  std::weak_ptr<YRKStockConfigManager> weak = sharedAs<YRKStockConfigManager>();
  fnd::DispatchQueue::mainQueue().after(options_.retryDelay, [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->retryScheduled_ = false;
    self->fetchRemoteLeftCfg();
  });
}

void YRKStockConfigManager::handleConnectToMarketServer(const fnd::Notification&) {
  if (bNeedFetchLeft_) fetchRemoteLeftCfg();
}

bool YRKStockConfigManager::isComplete() const {
  const fnd::Value header = options_.liveRoomHeader ? options_.liveRoomHeader() : fnd::Value();
  const fnd::Value flag = header["isComplete"];
  return flag.isNil() ? true : flag.boolValue();
}

// Replaces the time of day in today's local date. mktime normalises the fields, so 24:00 becomes
// midnight at the start of tomorrow and can close a window that runs to the end of the day.
double YRKStockConfigManager::getTradeTimeForH(int64_t hour, int64_t minute) {
  const std::time_t now = std::time_t(fnd::Date::now().timeIntervalSince1970());
  std::tm local{};
  localtime_r(&now, &local);
  local.tm_hour = int(hour);
  local.tm_min = int(minute);
  local.tm_sec = 0;
  // Lets mktime work out whether summer time applies at the new hour, which may differ from the
  // present moment's setting.
  local.tm_isdst = -1;
  return double(std::mktime(&local));
}

bool YRKStockConfigManager::isInTradeTime() const {
  const fnd::Value header = options_.liveRoomHeader ? options_.liveRoomHeader() : fnd::Value();
  const fnd::Value windows = header["indexApp"];
  if (!windows.isArray() || windows.count() == 0) return true;
  const double now = fnd::Date::now().timeIntervalSince1970();
  for (const fnd::Value& w : windows.items()) {
    auto start = SCD::hourMinute(w["starTime"]);
    auto end = SCD::hourMinute(w["endTime"]);
    // A window with an unreadable start or end is passed over; the others still count.
    if (!start || !end) continue;
    // With "9:30" to "11:30", 9:30:00 is inside and 11:30:00 is already outside.
    if (getTradeTimeForH(start->first, start->second) <= now && now < getTradeTimeForH(end->first, end->second))
      return true;
  }
  return false;
}

}  // namespace yrk
