#include "YRKCommonRequestModule.h"
#include "YRKCommonRequestModule+PageInView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "CMLogMessage.h"
#include "CommonFileFunc.h"
#include "DLDataManagement.h"
#include "DLUserManagement.h"
#include "Foundation/Calendar.h"
#include "Foundation/Clock.h"
#include "Foundation/Date.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/NotificationCenter.h"
#include "MRDCommonInterface3000Subtype104.h"
#include "MRDPackageData2954.h"
#include "YRKAppContext.h"
#include "YRKMarketDataInterface.h"
#include "YRKMarketDataSubInterNo3000.h"
#include "YRKStockModel.h"
#include "subType103Item.h"

namespace yrk {

using fnd::Value;

namespace YRKCommonRequestModule_cpp {

int16_t clampToInt16(double v) {
  if (!(v > 0)) return 0;
  if (v >= std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  return static_cast<int16_t>(v);
}

std::shared_ptr<subType103Item> makeRecord(int16_t funcId, std::string code, int32_t time, int16_t usetimes) {
  auto item = std::make_shared<subType103Item>();
  item->setFuncId(funcId);
  item->setStkCode(std::move(code));
  item->setTime(time);
  item->setUsetimes(usetimes);
  return item;
}

// The operation records of an archived list; anything else in it is dropped.
Value onlyRecords(const Value& list) {
  Value out = Value::array();
  if (!list.isArray()) return out;
  for (const Value& v : list.items())
    if (v.objectAs<subType103Item>()) out.append(v);
  return out;
}

// Where modules made without a page-in-view source of their own (the shared one) learn the page
// in view: the composition root installs it, as only it knows the application's pages.
std::mutex& pageInViewMutex() {
  static std::mutex m;
  return m;
}
std::function<YRKCommonRequestModule::VisiblePage()>& pageInViewSource() {
  static std::function<YRKCommonRequestModule::VisiblePage()> source;
  return source;
}

}  // namespace YRKCommonRequestModule_cpp

void YRKCommonRequestModule_PageInView::setVisiblePageSource(
    std::function<YRKCommonRequestModule::VisiblePage()> source) {
  std::lock_guard<std::mutex> lock(YRKCommonRequestModule_cpp::pageInViewMutex());
  YRKCommonRequestModule_cpp::pageInViewSource() = std::move(source);
}

YRKCommonRequestModule::YRKCommonRequestModule(Options options) : options_(std::move(options)) {
  archiveFolder_ = options_.archiveFolder.empty() ? CommonFileFunc::getDocumentFolderPath() : options_.archiveFolder;
  // The archives hold operation records, which unarchiving creates by class name.
  static std::once_flag registered;
  std::call_once(registered, [] { registerStockRecordClasses(); });
  accountCommList_ = YRKCommonRequestModule_cpp::onlyRecords(loadArchivedList(kUserOperationCache));
}

YRKCommonRequestModule::~YRKCommonRequestModule() {
  if (heartBeatToken_) fnd::NotificationCenter::defaultCenter().removeObserver(heartBeatToken_);
}

std::shared_ptr<YRKCommonRequestModule> YRKCommonRequestModule::create(Options options) {
  auto module = std::make_shared<YRKCommonRequestModule>(std::move(options));
  module->startListening();
  return module;
}

YRKCommonRequestModule& YRKCommonRequestModule::sharedYRKCommonRequestModule() {
  static std::shared_ptr<YRKCommonRequestModule> shared = create();
  return *shared;
}

void YRKCommonRequestModule::startListening() {
  std::weak_ptr<YRKCommonRequestModule> weak = std::static_pointer_cast<YRKCommonRequestModule>(shared_from_this());
  heartBeatToken_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      kDLDataManagementHeartBeatNotification, nullptr, [weak](const fnd::Notification&) {
        if (auto self = weak.lock()) self->_doPostUserOperations();
      });
}

// ---- operations ----

void YRKCommonRequestModule::addOperationItem(int64_t funcId) {
  if (funcId > 0) addOperationItemTimeCode(funcId, _getCurTimeVal(), "");
}

void YRKCommonRequestModule::addOperationItemCode(int64_t funcId, std::string_view code) {
  addOperationItemTimeCode(funcId, _getCurTimeVal(), code);
}

void YRKCommonRequestModule::addOperationItemTimeCode(int64_t funcId, int32_t time, std::string_view code) {
  if (funcId <= 0 && code.empty()) return;
  const auto func = static_cast<int16_t>(funcId);
  std::lock_guard<std::mutex> lock(listMutex_);
  for (const Value& v : accountCommList_.items()) {
    auto item = v.objectAs<subType103Item>();
    if (item && item->funcId() == func && item->stkCode() == code) {
      item->setStkCode(std::string(code));
      item->setTime(time);
      // A use count that reached the top of its 16 bits stays there instead of turning negative.
      if (item->usetimes() < std::numeric_limits<int16_t>::max())
        item->setUsetimes(static_cast<int16_t>(item->usetimes() + 1));
      return;
    }
  }
  accountCommList_.append(Value(YRKCommonRequestModule_cpp::makeRecord(func, std::string(code), time, 1)));
}

void YRKCommonRequestModule::setWebMainOperation(int64_t funcId) {
  std::lock_guard<std::mutex> lock(stateMutex_);
  webMainFunc_ = funcId;
}

int64_t YRKCommonRequestModule::webMainFunc() const {
  std::lock_guard<std::mutex> lock(stateMutex_);
  return webMainFunc_;
}

void YRKCommonRequestModule::addWebOperationItem(std::string_view code) {
  const int64_t func = webMainFunc();
  if (func != 0) addOperationItemCode(func, code);
}

// ---- durations ----

void YRKCommonRequestModule::resumeCountOneDuration(int64_t funcId) { resumeCountOneDurationCode(funcId, ""); }

void YRKCommonRequestModule::resumeCountOneDurationCode(int64_t funcId, std::string_view code) {
  const double now = fnd::Clock::wall();
  {
    std::lock_guard<std::mutex> lock(durationMutex_);
    auto& info = durationInfos_[funcId];
    if (!info) info = std::make_shared<DurationInfo>();
    info->setStarTime(now);
    info->setCode(std::string(code));
  }
  suspendCountOtherDuration(funcId);
}

void YRKCommonRequestModule::suspendCountOtherDuration(int64_t funcId) {
  const double now = fnd::Clock::wall();
  std::lock_guard<std::mutex> lock(durationMutex_);
  for (auto& [key, info] : durationInfos_) {
    if (key == funcId || info->starTime() <= 0) continue;
    info->setDuration(info->duration() + now - info->starTime());
    info->setStarTime(0);
  }
}

void YRKCommonRequestModule::suspendCountOneDuration(int64_t funcId) {
  const double now = fnd::Clock::wall();
  std::lock_guard<std::mutex> lock(durationMutex_);
  auto it = durationInfos_.find(funcId);
  if (it == durationInfos_.end() || it->second->starTime() <= 0) return;
  it->second->setDuration(it->second->duration() + now - it->second->starTime());
  it->second->setStarTime(0);
}

// The running period is added to the time of earlier periods, as endCountAllDuration does: a
// page seen for 10 s, left and seen again for 5 s was seen for 15 s however its count ends.
void YRKCommonRequestModule::endCountDuration(int64_t funcId) {
  const double now = fnd::Clock::wall();
  std::shared_ptr<DurationInfo> info;
  {
    std::lock_guard<std::mutex> lock(durationMutex_);
    auto it = durationInfos_.find(funcId);
    if (it == durationInfos_.end()) return;
    info = it->second;
    durationInfos_.erase(it);
  }
  if (info->starTime() > 0) {
    info->setDuration(info->duration() + now - info->starTime());
    info->setStarTime(0);
  }
  appendDurationRecord(funcId, *info);
}

void YRKCommonRequestModule::endCountAllDuration() {
  const double now = fnd::Clock::wall();
  std::map<int64_t, std::shared_ptr<DurationInfo>> ended;
  {
    std::lock_guard<std::mutex> lock(durationMutex_);
    ended.swap(durationInfos_);
  }
  for (auto& [funcId, info] : ended) {
    if (info->starTime() > 0) {
      info->setNeedReCount(true);
      info->setDuration(info->duration() + now - info->starTime());
      info->setStarTime(0);
    }
    appendDurationRecord(funcId, *info);
  }
}

void YRKCommonRequestModule::resumeCountWhenBecomeActive() {
  std::optional<std::pair<int64_t, std::string>> marked;
  {
    std::lock_guard<std::mutex> lock(durationMutex_);
    for (auto& [funcId, info] : durationInfos_) {
      if (!info->needReCount()) continue;
      info->setNeedReCount(false);
      marked.emplace(funcId, info->code());
      break;
    }
  }
  if (marked) {
    resumeCountOneDurationCode(marked->first, marked->second);
    return;
  }
  std::function<VisiblePage()> source = options_.visiblePage;
  if (!source) {
    std::lock_guard<std::mutex> lock(YRKCommonRequestModule_cpp::pageInViewMutex());
    source = YRKCommonRequestModule_cpp::pageInViewSource();
  }
  const VisiblePage page = source ? source() : VisiblePage{};
  int64_t funcId = 0;
  if (page.isStockPage)
    funcId = kStockPageFuncId;
  else if (page.selectedTabIndex >= 0 && page.selectedTabIndex < 5)
    funcId = kFirstTabFuncId + page.selectedTabIndex;
  resumeCountOneDuration(funcId);
}

void YRKCommonRequestModule::appendDurationRecord(int64_t funcId, const DurationInfo& info) {
  auto record =
      YRKCommonRequestModule_cpp::makeRecord(static_cast<int16_t>(funcId), info.code(), _getCurTimeVal(),
                                             YRKCommonRequestModule_cpp::clampToInt16(std::floor(info.duration())));
  std::lock_guard<std::mutex> lock(listMutex_);
  accountCommList_.append(Value(record));
}

// ---- archives ----

Value YRKCommonRequestModule::loadArchivedList(const std::string& name) const {
  const std::string path = fnd::fs::joinPath(archiveFolder_, name);
  if (!fnd::fs::isFile(path)) return Value::array();
  std::string error;
  Value list = fnd::unarchiveValueWithFile(path, &error);
  if (!list.isArray()) {
    CMLOG(CMLogLevelWarn, "统计缓存%s无法读取,按空处理:%s", name.c_str(), error.c_str());
    return Value::array();
  }
  return list;
}

bool YRKCommonRequestModule::saveArchivedList(const std::string& name, const Value& list) const {
  if (!fnd::fs::createDirectories(archiveFolder_)) return false;
  std::string error;
  if (fnd::archiveRootObject(list, fnd::fs::joinPath(archiveFolder_, name), &error)) return true;
  CMLOG(CMLogLevelError, "统计缓存%s保存失败:%s", name.c_str(), error.c_str());
  return false;
}

void YRKCommonRequestModule::removeArchive(const std::string& name) const {
  const std::string path = fnd::fs::joinPath(archiveFolder_, name);
  if (fnd::fs::exists(path)) fnd::fs::remove(path);
}

void YRKCommonRequestModule::saveLocalAnialysis() {
  Value list = accountCommList();
  if (list.count() == 0) return;
  saveArchivedList(kUserOperationCache, list);
}

void YRKCommonRequestModule::addUserOperationCache(const Value& operations) {
  std::lock_guard<std::mutex> lock(queueMutex_);
  Value queue = getUserOperationCache();
  if (queue.count() >= kMaxQueuedBatches) queue.removeAt(0);
  queue.append(operations.isArray() ? operations : Value::array());
  saveUserOperationCache(queue);
}

void YRKCommonRequestModule::saveUserOperationCache(const Value& queue) {
  if (queue.count() > 0)
    saveArchivedList(kUserOperationCacheFiveNumList, queue);
  else
    removeArchive(kUserOperationCacheFiveNumList);
}

Value YRKCommonRequestModule::getUserOperationCache() const {
  Value queue = Value::array();
  const Value archived = loadArchivedList(kUserOperationCacheFiveNumList);
  for (const Value& batch : archived.items())
    if (batch.isArray()) queue.append(YRKCommonRequestModule_cpp::onlyRecords(batch));
  return queue;
}

namespace YRKCommonRequestModule_cpp {

bool sameRecords(const Value& a, const Value& b) {
  if (a.count() != b.count()) return false;
  for (size_t i = 0; i < a.count(); ++i) {
    auto x = a.at(i).objectAs<subType103Item>();
    auto y = b.at(i).objectAs<subType103Item>();
    if (!x || !y) return false;
    if (x->funcId() != y->funcId() || x->usetimes() != y->usetimes() || x->time() != y->time() ||
        x->stkCode() != y->stkCode())
      return false;
  }
  return true;
}

}  // namespace YRKCommonRequestModule_cpp

// The queue is read back from its archive, so the confirmed batch is found by its contents.
void YRKCommonRequestModule::removeQueuedBatch(const Value& batch) {
  std::lock_guard<std::mutex> lock(queueMutex_);
  Value queue = getUserOperationCache();
  for (size_t i = 0; i < queue.count(); ++i) {
    if (YRKCommonRequestModule_cpp::sameRecords(queue.at(i), batch)) {
      queue.removeAt(i);
      saveUserOperationCache(queue);
      return;
    }
  }
}

// ---- upload ----

void YRKCommonRequestModule::_doPostUserOperations() {
  CMLOG(CMLogLevelDebug, "Send User Operation Statics To server");
  // The recorded operations move into the queue in one step, so that nothing recorded while
  // the upload is being prepared can be cleared without having been queued.
  Value batch;
  {
    std::lock_guard<std::mutex> lock(listMutex_);
    batch = accountCommList_;
    accountCommList_ = Value::array();
  }
  addUserOperationCache(batch);
  // Those operations are in the queue's archive now; the background copy would report them a
  // second time after the next start.
  removeArchive(kUserOperationCache);

  Value queue;
  {
    std::lock_guard<std::mutex> lock(queueMutex_);
    queue = getUserOperationCache();
  }
  const std::string name =
      options_.userName ? options_.userName() : DLUserManagement::sharedDLUserManagement().userName();
  const std::string mobile =
      options_.userMobile ? options_.userMobile() : DLUserManagement::sharedDLUserManagement().userMobile();
  const std::string terminal = options_.channelNo ? options_.channelNo() : YRKAppContext::sharedInstance().channelNo();
  std::weak_ptr<YRKCommonRequestModule> weak = std::static_pointer_cast<YRKCommonRequestModule>(shared_from_this());
  for (const Value& item : queue.items()) {
    Value request = YRKMarketDataSubInterNo3000::makeRequestSubtype106(name, mobile, terminal,
                                                                       std::to_string(_getCurTimeVal()), 0, item, 2,
                                                                       0, true);
    requestMarketCommonRequestWithReqData(request, [weak, item](const Value& data, const DLErrorPtr&) {
      auto reply = data.objectAs<MRDCommonInterface3000Subtype106>();
      if (!reply) return;
      CMLOG(CMLogLevelDebug, "-------------------3000_106_时间戳:%s----------------", reply->timestamp().c_str());
      if (auto self = weak.lock()) self->removeQueuedBatch(item);
    });
  }
}

int32_t YRKCommonRequestModule::_getCurTimeVal() {
  const auto c = fnd::Calendar().components(fnd::kUnitHour | fnd::kUnitMinute | fnd::kUnitSecond, fnd::Date::now());
  return static_cast<int32_t>(c.hour.value_or(0) * 10000 + c.minute.value_or(0) * 100 + c.second.value_or(0));
}

// ---- risk warning ----

void YRKCommonRequestModule::requestRiskWarningTextWithCompetition(std::function<void(const std::string&)> completion) {
  const std::string known = riskWarningText();
  if (!known.empty()) {
    if (completion) completion(known);
    return;
  }
  std::weak_ptr<YRKCommonRequestModule> weak = std::static_pointer_cast<YRKCommonRequestModule>(shared_from_this());
  Value request = YRKMarketDataInterface::makeRequestUITextInfo(0, 0, 1, true);
  requestMarketCommonRequestWithReqData(request, [weak, completion](const Value& data, const DLErrorPtr& error) {
    if (error) {
      CMLOG(CMLogLevelWarn, "%s", error->localizedDescription().c_str());
      return;
    }
    auto reply = data.objectAs<MRDPackageData2954>();
    if (!reply || reply->uiTextString().empty()) return;
    const std::string text = reply->uiTextString();
    fnd::DispatchQueue::mainQueue().async([weak, completion, text] {
      auto self = weak.lock();
      if (!self) return;
      self->setRiskWarningText(parseWMLData(text));
      if (completion) completion(self->riskWarningText());
    });
  });
}

std::string YRKCommonRequestModule::parseWMLData(std::string_view text) {
  std::string s(text);
  for (size_t at = s.find("<br/>"); at != std::string::npos; at = s.find("<br/>", at)) s.erase(at, 5);

  // The card title sits between the quotation marks after "<card title=" (not shown here).
  // The paragraph: the text between the first "<p>" and the first "</p>" after it, without the
  // character that follows the opening marker and the one that precedes the closing one.
  const size_t open = s.find("<p>");
  if (open == std::string::npos) return s;
  const size_t close = s.find("</p>", open + 3);
  if (close == std::string::npos) return s;
  const size_t from = open + 3 + 1;
  if (close < from + 1) return {};
  return s.substr(from, close - 1 - from);
}

// ---- properties ----

std::string YRKCommonRequestModule::riskWarningText() const {
  std::lock_guard<std::mutex> lock(stateMutex_);
  return riskWarningText_;
}

void YRKCommonRequestModule::setRiskWarningText(std::string text) {
  std::lock_guard<std::mutex> lock(stateMutex_);
  riskWarningText_ = std::move(text);
}

Value YRKCommonRequestModule::accountCommList() const {
  std::lock_guard<std::mutex> lock(listMutex_);
  return accountCommList_.copy();
}

std::map<int64_t, std::shared_ptr<DurationInfo>> YRKCommonRequestModule::durationInfos() const {
  std::lock_guard<std::mutex> lock(durationMutex_);
  return durationInfos_;
}

}  // namespace yrk
