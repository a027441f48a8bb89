/*
 * Keeps the self-stock list with its pinned head and the history, in memory and in files of one
 * folder, and uploads additions and deletions. The items are the source: codes and records are
 * rebuilt from them before a save, and the pinned stocks are simply the first topStockNum codes.
 * Methods that touch the lists take the recursive mutex; helpers ending in Locked expect it held.
 * A change is made and saved under the lock, and its upload starts after the lock is released.
 * Construction loads the files, then create() registers the observers.
 */
#include "TransactionDataHandler.h"
#include "YRKStockCachManager.h"

#include <algorithm>
#include <set>

#include "CMLogMessage.h"
#include "DLDataManagement.h"
#include "DLUserManagement.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/PropertyList.h"
#include "Foundation/Sandbox.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/Toast.h"
#include "YRKApnsPushModule.h"
#include "YRKAppContext.h"
#include "YRKSocketDataRequest.h"
#include "YRKStockCachManagerLists.h"

namespace yrk {

namespace YRKStockCachManager_detail {

// The self list is on file three times: bare codes, records with code, name and type, and whole
// items. A start reads the items first; records and then codes stand in when the archive cannot be
// used. The history files below follow the same scheme.
constexpr char kSelfCodesFile[] = "selfselfile.stk";
constexpr char kSelfRecordsFile[] = "SelfStockInfo.plist";
constexpr char kSelfItemsFile[] = "HomeStockData.archive";
constexpr char kHistoryCodesFile[] = "Histroyfile.stk";
constexpr char kHistoryRecordsFile[] = "LatestBrowserInfo.plist";
constexpr char kHistoryItemsFile[] = "HomeHistoryData.archive";
constexpr char kRecentCodesFile[] = "historyLimitfile.stk";
constexpr char kTopCountFile[] = "TopSelfNum.plist";
// Only read, and only while the count file does not exist yet.
constexpr char kOldTopCodesFile[] = "TopSelfData.plist";
constexpr char kSzItemFile[] = "szitem.archive";
constexpr char kCyItemFile[] = "cyitem.archive";

ItemPtr newItem(const std::string& code, const std::string& name, int8_t type) {
  auto item = std::make_shared<YRKStockListItem>();
  item->setCode(code);
  item->setName(name);
  item->setType(type);
  return item;
}

// Code, name, type, lending flag, last close and latest price; nothing else.
ItemPtr copyOfModel(const YRKStockModel& stock) {
  // The list gets an object of its own, so later changes to the caller's stock do not reach it.
  // Fields not copied, such as volume and decimals, keep their defaults until a quote refresh.
  auto item = newItem(stock.code(), stock.name(), stock.type());
  item->setLending(stock.lending());
  item->setLastclose(stock.lastclose());
  item->setNewprice(stock.newprice());
  return item;
}

fnd::Value recordOf(const YRKStockListItem& item) {
  fnd::Value record = fnd::Value::dictionary();
  record.set("code", item.code());
  // The type is known even before the name is (a stock added from its page before its quote
  // came): the widget needs it to show and open the stock, so it is always written.
  if (!item.name().empty()) record.set("name", item.name());
  record.set("type", std::to_string(static_cast<int>(item.type())));
  return record;
}

std::vector<std::string> stringsOf(const fnd::Value& array) {
  std::vector<std::string> out;
  for (const auto& v : array.items())
    if (v.isString()) out.push_back(v.stringValue());
  return out;
}

fnd::Value arrayOf(const std::vector<std::string>& codes) {
  fnd::Value array = fnd::Value::array();
  for (const auto& c : codes) array.append(c);
  return array;
}

// The items an archive file holds; nullopt when the file is missing or cannot be read.
std::optional<std::vector<ItemPtr>> readItems(const std::string& path) {
  if (!fnd::fs::exists(path)) return std::nullopt;
  fnd::Value archived = fnd::unarchiveValueWithFile(path);
  // Nullopt and an empty vector differ for the caller: the first means that there is no usable
  // archive, the second one that was read and held no usable item.
  if (!archived.isArray()) return std::nullopt;
  std::vector<ItemPtr> items;
  // Entries of another class or without a code are left out and the rest close up, since a rebuild
  // would cut the list at an item without a code.
  for (const auto& v : archived.items())
    if (auto item = v.objectAs<YRKStockListItem>(); item && !item->code().empty()) items.push_back(item);
  return items;
}

bool writeItems(const std::vector<ItemPtr>& items, const std::string& path) {
  fnd::Value array = fnd::Value::array();
  for (const auto& item : items) array.append(item);
  return fnd::archiveRootObject(array, path);
}

// Items made from records ({"code", "name", "type"}), at most `limit`.
std::vector<ItemPtr> itemsFromRecords(const fnd::Value& records, size_t limit) {
  std::vector<ItemPtr> items;
  for (const auto& r : records.items()) {
    // Only items really made count towards the limit; records without a code do not.
    if (items.size() >= limit) break;
    const std::string code = r.stringFor("code");
    if (code.empty()) continue;
    items.push_back(newItem(code, r.stringFor("name"), static_cast<int8_t>(r.intFor("type"))));
  }
  return items;
}

// Stands for a stock of which only the code is known. The name "--" counts as no name in
// historyStockHasName.
fnd::Value dashRecord(const std::string& code) {
  return fnd::Value::dictionary({{"code", code}, {"name", "--"}, {"type", "--"}});
}

bool hasHomePrefix(const std::string& code) {
  // A bare prefix of two letters is no stock code, so at least one more character is needed.
  if (code.size() < 3) return false;
  const std::string prefix = code.substr(0, 2);
  return prefix == "BI" || prefix == "SH" || prefix == "SZ";
}

// A setting that is missing, empty or not a string gives way to the built-in value.
std::string configured(const std::string& key, const char* fallback) {
  const fnd::Value v = YRKConfiguredSetting(key);
  return v.isString() && !v.stringValue().empty() ? v.stringValue() : std::string(fallback);
}

}  // namespace YRKStockCachManager_detail

using namespace YRKStockCachManager_detail;

bool YRKSelfStockUser::isLogin() const { return DLUserManagement::sharedDLUserManagement().isLogin(); }

std::string YRKAccountSelfStockUser::userName() const { return DLUserManagement::sharedDLUserManagement().userName(); }

bool YRKAccountSelfStockUser::isAutoLogin() const { return DLUserManagement::sharedDLUserManagement().isAutoLogin(); }

std::string YRKAccountSelfStockUser::sessionToken() const {
  return DLUserManagement::sharedDLUserManagement().browserValidToken().value_or("");
}

// Runs `ready` at once when the token is there, otherwise a single time when the notice of its
// arrival comes. Without that notice it does not run at all.
void YRKAccountSelfStockUser::whenSessionReady(std::function<void()> ready) {
  if (!sessionToken().empty()) {
    ready();
    return;
  }
  // One wait, ended by the token's arrival.
  auto token = std::make_shared<std::shared_ptr<fnd::Object>>();
  // The observer's token exists only after its closure has been made, so the closure shares a box
  // that is filled afterwards.
  auto& center = fnd::NotificationCenter::defaultCenter();
  *token = center.addObserverForName(kGetBrowserTokenSuccessNotification, nullptr, [token, ready](const fnd::Notification&) {
    // An empty box means that the wait has already ended, so a further notice does not run `ready`
    // twice.
    if (!*token) return;
    // Emptying the box before removal marks the wait as over and lets go of the observer whose
    // closure holds the box.
    fnd::NotificationCenter::defaultCenter().removeObserver(std::exchange(*token, nullptr));
    ready();
  });
}

// ---- creation ----

std::shared_ptr<YRKStockCachManager> YRKStockCachManager::create(Options options) {
  // Observers are registered here and not in the constructor: they need weak_from_this, which is
  // empty until a shared pointer owns the object.
  auto cache = std::make_shared<YRKStockCachManager>(std::move(options));
  if (cache->options_.observeNotifications) cache->registerObservers();
  return cache;
}

namespace YRKStockCachManager_detail {
// Holds the options until the first use creates the shared cache from them; the mutex covers both.
struct SharedSlot {
  std::mutex mutex;
  YRKStockCachManagerOptions options;
  std::shared_ptr<YRKStockCachManager> cache;
};
// Never destroyed: the cache lives for the whole run, past the other shared objects' ends.
SharedSlot& sharedSlot() {
  static SharedSlot* slot = new SharedSlot;
  return *slot;
}
}  // namespace YRKStockCachManager_detail

YRKStockCachManager& YRKStockCachManager::sharedYRKStockCachManager() {
  SharedSlot& slot = sharedSlot();
  std::lock_guard<std::mutex> lock(slot.mutex);
  // The first caller creates the cache while holding the slot's lock, so two threads cannot make
  // two. That mutex is not recursive, so nothing in the construction may ask for the shared cache.
  if (!slot.cache) slot.cache = create(slot.options);
  return *slot.cache;
}

bool YRKStockCachManager::setSharedOptions(Options options) {
  SharedSlot& slot = sharedSlot();
  std::lock_guard<std::mutex> lock(slot.mutex);
  // Options are read at creation only; once the cache exists, new ones could have no effect and
  // are refused.
  if (slot.cache) return false;
  slot.options = std::move(options);
  return true;
}

// Fills each option left empty with the app-wide choice, then loads the files. The order matters,
// because load() already needs the folder, the widget's defaults and the default stock.
YRKStockCachManager::YRKStockCachManager(Options options)
    : options_(std::move(options)),
      socketRequest_(YRKDataRequest::create<YRKSocketDataRequest>()),
      lists_(std::make_unique<Lists>()) {
  if (options_.documentsDirectory.empty()) options_.documentsDirectory = fnd::Sandbox::documents();
  if (!options_.widgetDefaults) options_.widgetDefaults = &fnd::UserDefaults::suite(std::string(fnd::Sandbox::kAppGroupId));
  if (!options_.standardDefaults) options_.standardDefaults = &fnd::UserDefaults::standard();
  if (!options_.user) options_.user = std::make_shared<YRKSelfStockUser>();
  if (options_.defaultThirdCode.empty()) {
    options_.defaultThirdCode = configured("SelfStockDefaultCode", "SH600000");
    // A name from the settings is taken only along with a code from the settings, so a code given
    // in the options is not paired with another stock's name.
    if (options_.defaultThirdName.empty()) options_.defaultThirdName = configured("SelfStockDefaultName", "浦发银行");
  }
  if (!options_.deviceToken) options_.deviceToken = [] { return YRKApnsPushModule::sharedInstance().deviceToken(); };
  if (!options_.communityLogin) {
    // The cache's own community handler logs the user in to the stock community; the answer
    // changes nothing here.
    communityHandler_ = std::make_shared<TransactionDataHandler>();
    // Held weakly, so the stored function does not keep the handler alive and does nothing once it
    // is gone.
    std::weak_ptr<TransactionDataHandler> handler = communityHandler_;
    options_.communityLogin = [handler] {
      if (auto h = handler.lock()) h->requestBeautiLoginCompeletion({}, {}, {});
    };
  }
  if (!options_.clearTradeConnections)
    options_.clearTradeConnections = [] {
      // A shared data manager not made yet holds no trade connection; asking does not make one.
      if (auto* data = DLDataManagement::sharedIfCreated()) {
        data->yrkTradeDataManagement().setIsConnectedTradeServer(false);
        data->yrkWTAccountAnalysisDataManagement().setIsConnectedTradeServer(false);
      }
    };
  if (!options_.showToast)
    options_.showToast = [](const std::string& text) { ui::ToastCenter::shared().show(text, ui::ToastCenter::kLongDuration); };
  load();
}

// Handlers hold the cache weakly, so a late notice finds nothing to call; removing the observers
// keeps their closures from staying in the notification centre.
YRKStockCachManager::~YRKStockCachManager() {
  for (const auto& token : observers_) fnd::NotificationCenter::defaultCenter().removeObserver(token);
  socketRequest_->clearAllRequest();
  if (communityHandler_) communityHandler_->clearAllRequest();
}

std::string YRKStockCachManager::pathOf(const char* file) const {
  return fnd::fs::joinPath(options_.documentsDirectory, file);
}

YRKAppContext& YRKStockCachManager::context() const {
  return options_.appContext ? *options_.appContext : YRKAppContext::sharedInstance();
}

// Reads the files into the lists, repairs what does not fit together and writes it all back. Items
// come first, then the codes rebuilt from them, then the pinned count, which is checked against
// those codes.
void YRKStockCachManager::load() {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  Lists& l = *lists_;
  l.sz = std::dynamic_pointer_cast<YRKStockListItem>(fnd::unarchiveObjectWithFile(pathOf(kSzItemFile)));
  l.cy = std::dynamic_pointer_cast<YRKStockListItem>(fnd::unarchiveObjectWithFile(pathOf(kCyItemFile)));

  const struct {
    const char* code;
    const char* name;
    int8_t type;
  } defaults[] = {{"SZ399001", "深证成指", 0},
                  {"SFIF0001", "IF当月连续", 8},
                  {options_.defaultThirdCode.c_str(), options_.defaultThirdName.c_str(), 1}};

  std::vector<std::string> selfCodes;
  // What counts is whether the file exists, not whether it can be read: a damaged code file gives
  // no codes here, but does not bring in the default list either.
  const bool selfCodesOnFile = fnd::fs::exists(pathOf(kSelfCodesFile));
  if (selfCodesOnFile) {
    selfCodes = stringsOf(fnd::plist::readFile(pathOf(kSelfCodesFile)));
  } else {
    for (const auto& d : defaults) selfCodes.push_back(d.code);
  }
  const std::vector<std::string> historyCodes = stringsOf(fnd::plist::readFile(pathOf(kHistoryCodesFile)));

  fnd::Value selfRecords = fnd::plist::readFile(pathOf(kSelfRecordsFile));
  if (!selfRecords.isArray()) {
    selfRecords = fnd::Value::array();
    // Reached on a first start or with unreadable records. The three default stocks get their name
    // and type; another code gets dashes until a quote refresh completes it.
    for (const auto& code : selfCodes) {
      fnd::Value record = dashRecord(code);
      for (const auto& d : defaults)
        if (code == d.code)
          record = fnd::Value::dictionary({{"code", code}, {"name", d.name}, {"type", std::to_string(d.type)}});
      selfRecords.append(record);
    }
  }
  fnd::Value historyRecords = fnd::plist::readFile(pathOf(kHistoryRecordsFile));
  if (!historyRecords.isArray()) {
    historyRecords = fnd::Value::array();
    for (const auto& code : historyCodes) historyRecords.append(dashRecord(code));
  }

  // An archive that cannot be read is rebuilt from the records; the records, when they lack
  // codes the code file holds, from the codes.
  auto fromRecords = [](const fnd::Value& records, const std::vector<std::string>& codes, size_t limit) {
    std::vector<ItemPtr> items = itemsFromRecords(records, limit);
    // Records are used only when they cover the codes. With 5 codes and 3 records all five items
    // are made anew with dashes; with 120 codes, 100 records and a limit of 100 the records stand,
    // as no more could be kept anyway.
    if (items.size() < std::min(codes.size(), limit)) {
      fnd::Value dashes = fnd::Value::array();
      for (const auto& code : codes) dashes.append(dashRecord(code));
      items = itemsFromRecords(dashes, limit);
    }
    return items;
  };
  // Without a readable archive the records hold the list, even when the code file is damaged
  // too: the save that ends the start would otherwise write the empty list over them. Only codes
  // read from the file stand in for short records; the default list is no user's list.
  auto itemsOf = [&](const char* file, const fnd::Value& records, const std::vector<std::string>& codes, size_t limit) {
    std::optional<std::vector<ItemPtr>> items = readItems(pathOf(file));
    // An archive that reads as empty is believed only when there are no codes either.
    if (!items || (items->empty() && !codes.empty())) items = fromRecords(records, codes, limit);
    return *items;
  };
  l.selfItems =
      itemsOf(kSelfItemsFile, selfRecords, selfCodesOnFile ? selfCodes : std::vector<std::string>{}, kMaxSelfStocks);
  l.historyItems = itemsOf(kHistoryItemsFile, historyRecords, historyCodes, kMaxHistoryStocks);
  // Items from an archive were not limited while reading, unlike those made from records.
  if (l.selfItems.size() > kMaxSelfStocks) l.selfItems.resize(kMaxSelfStocks);
  if (l.historyItems.size() > kMaxHistoryStocks) l.historyItems.resize(kMaxHistoryStocks);
  // Codes must be rebuilt before the pinned count is read, as the count is compared with their
  // number.
  rebuildSelfLocked();
  rebuildHistoryLocked();

  l.topStockNum = 0;
  l.selfTop.clear();
  if (fnd::fs::exists(pathOf(kTopCountFile))) {
    const auto bytes = fnd::fs::readFile(pathOf(kTopCountFile)).value_or(fnd::Bytes{});
    // Text that is no number gives 0, which the next line refuses, as it does a count larger than
    // the list; both leave nothing pinned. A "3" with ten codes pins the first three.
    const int64_t n = std::atoll(std::string(bytes.begin(), bytes.end()).c_str());
    if (n > 0 && static_cast<size_t>(n) <= l.selfCodes.size()) {
      l.topStockNum = n;
      deriveTopLocked();
    }
  } else if (fnd::fs::exists(pathOf(kOldTopCodesFile))) {
    // The older layout kept the pinned codes themselves, at the head of the list.
    const std::vector<std::string> top = stringsOf(fnd::plist::readFile(pathOf(kOldTopCodesFile)));
    // Only the number of old pinned codes is used; which stocks are pinned follows from the head
    // of the current list.
    if (top.size() <= l.selfCodes.size()) {
      l.topStockNum = static_cast<int64_t>(top.size());
      deriveTopLocked();
    }
  }
  if (l.selfTop.empty()) l.topStockNum = 0;

  l.recent = stringsOf(fnd::plist::readFile(pathOf(kRecentCodesFile)));
  if (l.recent.size() > kMaxRecentCodes) l.recent.resize(kMaxRecentCodes);
  // Writes everything back, so repaired lists reach the files and the widget, and the count file
  // exists from now on and replaces the older layout.
  saveEverythingLocked();
}

void YRKStockCachManager::registerObservers() {
  auto& center = fnd::NotificationCenter::defaultCenter();
  // The notification centre keeps these closures, so a strong pointer would keep the cache alive
  // as long as they are registered.
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  observers_.push_back(center.addObserverForName(
      "YRKAccountDataModule_UserLoginSuccessNotification", nullptr, [weak](const fnd::Notification& n) {
        if (auto self = std::static_pointer_cast<YRKStockCachManager>(weak.lock())) self->loginSuccess(n);
      }));
  observers_.push_back(center.addObserverForName(
      "kAPNSRegisterSuccessNotification", nullptr, [weak](const fnd::Notification& n) {
        if (auto self = std::static_pointer_cast<YRKStockCachManager>(weak.lock())) self->apnsRegisterSuccess(n);
      }));
  // A (re)connected market channel is the next chance for changes that did not reach the server.
  observers_.push_back(center.addObserverForName(
      "DLDataManagementDidConnectToMarketServer", nullptr, [weak](const fnd::Notification&) {
        // Started from the main queue, whichever thread posts the notice.
        if (auto self = std::static_pointer_cast<YRKStockCachManager>(weak.lock()))
          self->onMain([](YRKStockCachManager& cache) { cache.sendUnsentChanges(); });
      }));
}

// ---- rebuilding and saving (under the lock) ----

void YRKStockCachManager::rebuildSelfLocked() {
  // Makes codes and records anew from the items. Afterwards all three have the same length and
  // order, so an index found in the codes is good for the items too; the removals depend on this.
  Lists& l = *lists_;
  l.selfCodes.clear();
  l.selfDics = fnd::Value::array();
  size_t n = 0;
  for (; n < l.selfItems.size(); ++n) {
    const auto& item = l.selfItems[n];
    if (!item || item->code().empty()) break;
    l.selfCodes.push_back(item->code());
    l.selfDics.append(recordOf(*item));
  }
  // Items behind one without a code are not part of the list.
  l.selfItems.resize(n);
  // The list may have become shorter, so the pinned count is brought back into its range before
  // the pinned codes are taken from it.
  l.topStockNum = std::clamp<int64_t>(l.topStockNum, 0, static_cast<int64_t>(n));
  deriveTopLocked();
}

void YRKStockCachManager::rebuildHistoryLocked() {
  Lists& l = *lists_;
  l.historyCodes.clear();
  l.historyDics = fnd::Value::array();
  size_t n = 0;
  for (; n < l.historyItems.size(); ++n) {
    const auto& item = l.historyItems[n];
    if (!item || item->code().empty()) break;
    l.historyCodes.push_back(item->code());
    l.historyDics.append(recordOf(*item));
  }
  // Cuts off an item without a code and all behind it, so that items, codes and records keep
  // matching indexes.
  l.historyItems.resize(n);
}

// The pinned codes are no list of their own but the first topStockNum self codes. They have to be
// derived again after the count or the order has changed; the clamp keeps a count beyond the list
// from reading past its end.
void YRKStockCachManager::deriveTopLocked() {
  Lists& l = *lists_;
  const size_t n = static_cast<size_t>(std::clamp<int64_t>(l.topStockNum, 0, static_cast<int64_t>(l.selfCodes.size())));
  l.selfTop.assign(l.selfCodes.begin(), l.selfCodes.begin() + static_cast<std::ptrdiff_t>(n));
}

// Rebuilds first, so callers change only the items. The pinned count is clamped here but not
// written; saveTopLocked does that.
void YRKStockCachManager::saveSelfLocked() {
  rebuildSelfLocked();
  const Lists& l = *lists_;
  if (!fnd::plist::writeFile(pathOf(kSelfCodesFile), arrayOf(l.selfCodes)) ||
      !fnd::plist::writeFile(pathOf(kSelfRecordsFile), l.selfDics) || !writeItems(l.selfItems, pathOf(kSelfItemsFile)))
    CMLOG(CMLogLevelError, "self stock files not written in %@", options_.documentsDirectory);
  // The widget's copy comes from memory, so it is set even when a file could not be written.
  options_.widgetDefaults->setObject(l.selfDics, kWidgetSelfStockKey);
  options_.widgetDefaults->synchronize();
}

// Also writes the recent codes, so a change to those alone is saved through here as well.
void YRKStockCachManager::saveHistoryLocked() {
  rebuildHistoryLocked();
  const Lists& l = *lists_;
  if (!fnd::plist::writeFile(pathOf(kHistoryCodesFile), arrayOf(l.historyCodes)) ||
      !fnd::plist::writeFile(pathOf(kHistoryRecordsFile), l.historyDics) ||
      !writeItems(l.historyItems, pathOf(kHistoryItemsFile)) ||
      !fnd::plist::writeFile(pathOf(kRecentCodesFile), arrayOf(l.recent)))
    CMLOG(CMLogLevelError, "history files not written in %@", options_.documentsDirectory);
}

void YRKStockCachManager::saveTopLocked() {
  if (!fnd::fs::writeAtomically(pathOf(kTopCountFile), std::to_string(lists_->topStockNum)))
    CMLOG(CMLogLevelError, "pinned count not written in %@", options_.documentsDirectory);
}

void YRKStockCachManager::saveEverythingLocked() {
  // An item that is null writes nothing, so its earlier archive stays in place.
  if (lists_->sz) fnd::archiveRootObject(*lists_->sz, pathOf(kSzItemFile));
  if (lists_->cy) fnd::archiveRootObject(*lists_->cy, pathOf(kCyItemFile));
  saveHistoryLocked();
  saveSelfLocked();
  saveTopLocked();
}

int64_t YRKStockCachManager::selfIndexLocked(const std::string& code) const {
  const auto& codes = lists_->selfCodes;
  auto it = std::find(codes.begin(), codes.end(), code);
  return it == codes.end() ? -1 : static_cast<int64_t>(it - codes.begin());
}

// Returns whether the code was in the history. `code` may refer to an element of historyCodes, as
// when addHistoryStock drops the last entry, so it must not be read once the save has rebuilt that
// array.
bool YRKStockCachManager::removeHistoryLocked(const std::string& code) {
  Lists& l = *lists_;
  auto it = std::find(l.historyCodes.begin(), l.historyCodes.end(), code);
  if (it == l.historyCodes.end()) return false;
  l.historyItems.erase(l.historyItems.begin() + (it - l.historyCodes.begin()));
  saveHistoryLocked();
  return true;
}

// Steps 2 to 5 of a deletion: the pinned count follows, the item goes, the list is saved.
bool YRKStockCachManager::removeSelfLocked(const std::string& code) {
  // As with the history, `code` may refer to an element of selfCodes and must not be used after
  // the save.
  Lists& l = *lists_;
  const int64_t index = selfIndexLocked(code);
  if (index < 0) return false;
  deriveTopLocked();
  // With three pinned, removing index 1 leaves two, while removing index 5 leaves three. Without
  // this step the first unpinned stock would slide into the pinned head.
  if (index < l.topStockNum) --l.topStockNum;
  l.selfItems.erase(l.selfItems.begin() + index);
  saveSelfLocked();
  return true;
}

// `from` must be a valid index; `to` is the place in the finished list. Moving 0 to 2 in A, B, C,
// D takes A out and puts it back at 2: B, C, A, D. Codes and records stay in the old order until
// the caller saves.
void YRKStockCachManager::moveSelfLocked(size_t from, size_t to) {
  auto& items = lists_->selfItems;
  ItemPtr item = items[from];
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(from));
  items.insert(items.begin() + static_cast<std::ptrdiff_t>(std::min(to, items.size())), item);
}

// Removes repeats within each list, keeping the first, and then takes each self stock out of the
// history. Files are written only for what changed.
void YRKStockCachManager::removeDuplicatesLocked() {
  Lists& l = *lists_;
  auto dedupe = [](std::vector<ItemPtr>& items) {
    // Caught by reference below, so copies of the predicate made by remove_if all share this one
    // set.
    std::set<std::string> seen;
    const size_t before = items.size();
    items.erase(std::remove_if(items.begin(), items.end(),
                               [&](const ItemPtr& item) { return !seen.insert(item->code()).second; }),
                items.end());
    return items.size() != before;
  };
  if (dedupe(l.selfItems)) saveSelfLocked();
  if (dedupe(l.historyItems)) saveHistoryLocked();
  bool crossed = false;
  // The removal stands before the ||, so it runs for every code; the other way round it would stop
  // after the first hit.
  for (const auto& code : std::vector<std::string>(l.selfCodes)) crossed = removeHistoryLocked(code) || crossed;
  if (crossed) saveEverythingLocked();
}

// Gives the list's own item, not a copy, or null for an unknown code.
ItemPtr YRKStockCachManager::cachedSelfItemLocked(const std::string& code) const {
  for (const auto& item : lists_->selfItems)
    if (item->code() == code) return item;
  return nullptr;
}

// ---- reading ----

std::vector<std::string> YRKStockCachManager::selfStockCodeArray() const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  return lists_->selfCodes;
}

fnd::Value YRKStockCachManager::selfStockDicArray() const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  // A deep copy, so what a caller does to the records does not reach the cache.
  return lists_->selfDics.deepCopy();
}

std::vector<ItemPtr> YRKStockCachManager::selfStockItemArray() const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  // The vector is a copy, but the items in it are the cache's own: changing one changes the list
  // for everyone.
  return lists_->selfItems;
}

std::optional<std::vector<std::string>> YRKStockCachManager::selfStockTopArray() const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  if (lists_->topStockNum > static_cast<int64_t>(lists_->selfCodes.size())) return std::nullopt;
  // Reading refreshes the derived array, hence the cast in a const method; the lock held here
  // covers that write.
  const_cast<YRKStockCachManager*>(this)->deriveTopLocked();
  return lists_->selfTop;
}

std::vector<std::string> YRKStockCachManager::historyStockCodeArray() const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  return lists_->historyCodes;
}

fnd::Value YRKStockCachManager::historyStockDicArray() const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  return lists_->historyDics.deepCopy();
}

std::vector<ItemPtr> YRKStockCachManager::historyStockItemArray() const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  return lists_->historyItems;
}

std::vector<ItemPtr> YRKStockCachManager::homeHistoryStockItemArray() const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  std::vector<ItemPtr> out;
  for (const auto& item : lists_->historyItems) {
    // The limit counts matching items only, so stocks of other markets in between do not use up
    // places.
    if (out.size() >= kMaxHomeHistory) break;
    if (hasHomePrefix(item->code())) out.push_back(item);
  }
  return out;
}

std::string YRKStockCachManager::firstHistoryStockCode() const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  // The code last given to addHistoryStock. It is noted for self stocks too, so it need not be in
  // the history.
  return lists_->firstHistory;
}

int64_t YRKStockCachManager::topStockNum() const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  return lists_->topStockNum;
}

ItemPtr YRKStockCachManager::szItem() const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  return lists_->sz;
}

ItemPtr YRKStockCachManager::cyItem() const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  return lists_->cy;
}

bool YRKStockCachManager::assertIsSelfStockWith(const std::string& code) const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  return selfIndexLocked(code) >= 0;
}

bool YRKStockCachManager::assertIsHistoryStockWith(const std::string& code) const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  const auto& codes = lists_->historyCodes;
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool YRKStockCachManager::assertIsTopSelfStockWith(const std::string& code) const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  const_cast<YRKStockCachManager*>(this)->deriveTopLocked();
  const auto& top = lists_->selfTop;
  return std::find(top.begin(), top.end(), code) != top.end();
}

bool YRKStockCachManager::historyStockHasName(const std::string& code) const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  for (const auto& item : lists_->historyItems)
    if (item->code() == code) return !item->name().empty() && item->name() != "--";
  return false;
}

// ---- changing ----

void YRKStockCachManager::setSzItem(ItemPtr item) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  // Compares the object, not its content: the same item handed in again after a change is not
  // written.
  if (item == lists_->sz) return;
  lists_->sz = std::move(item);
  if (lists_->sz) fnd::archiveRootObject(*lists_->sz, pathOf(kSzItemFile));
}

void YRKStockCachManager::setCyItem(ItemPtr item) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  if (item == lists_->cy) return;
  lists_->cy = std::move(item);
  if (lists_->cy) fnd::archiveRootObject(*lists_->cy, pathOf(kCyItemFile));
}

// Puts a stock into the self list right behind the pinned ones, then uploads the addition. A null
// stock, an empty code or a stock already listed ends it silently, without a callback.
void YRKStockCachManager::addSelfStock(const std::shared_ptr<YRKStockModel>& stock, YRKSelfStockCallback complete) {
  if (!stock || stock->code().empty()) return;
  ItemPtr item = copyOfModel(*stock);
  {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    Lists& l = *lists_;
    if (selfIndexLocked(item->code()) >= 0) return;
    // Leaves the history first, to keep the two lists free of shared codes.
    removeHistoryLocked(item->code());
    // A full list makes room by dropping its last stock. If even that one was pinned, the pinned
    // count falls too, so the place below must be worked out after this.
    if (l.selfCodes.size() >= kMaxSelfStocks) removeSelfLocked(l.selfCodes.back());
    // With two stocks pinned the new one goes to index 2, the first place that is not pinned.
    const size_t at = static_cast<size_t>(std::clamp<int64_t>(l.topStockNum, 0, static_cast<int64_t>(l.selfItems.size())));
    l.selfItems.insert(l.selfItems.begin() + static_cast<std::ptrdiff_t>(at), item);
    saveSelfLocked();
  }
  // Sent after the lock is released; the list is already saved, so the change holds whatever the
  // server answers.
  sendChangeUpload(0, {item->code()}, std::move(complete));
}

void YRKStockCachManager::deleteStock(const std::string& code, YRKSelfStockCallback complete) {
  if (code.empty()) return;
  deleteStockArray({code}, std::move(complete));
}

// Removes the codes one by one and uploads only those that were really there. A code named twice
// is found once, logged as a miss the second time and uploaded once.
void YRKStockCachManager::deleteStockArray(const std::vector<std::string>& codes, YRKSelfStockCallback complete) {
  std::vector<std::string> deleted;
  {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    for (const auto& code : codes) {
      if (code.empty() || !removeSelfLocked(code)) {
        CMLOG(CMLogLevelError, "delete code %@", code);
        continue;
      }
      deleted.push_back(code);
    }
  }
  // A request naming only codes that were no self stocks changed nothing and tells nobody.
  if (!codes.empty() && deleted.empty()) return;
  sendChangeUpload(1, std::move(deleted), std::move(complete));
}

void YRKStockCachManager::deleteAllSelfStockComplete(YRKSelfStockCallback complete) {
  std::vector<std::string> all;
  {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // Nothing is pinned from here on, so the single removals need not step the count down.
    lists_->topStockNum = 0;
    // A copy, because the deletion rebuilds selfCodes while it walks through the codes.
    all = lists_->selfCodes;
  }
  deleteStockArray(all, std::move(complete));
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  // With an empty list no removal has saved anything, and the removals do not write the pinned
  // count, so both are written here.
  saveSelfLocked();
  saveTopLocked();
}

// Pins a self stock as the last of the pinned ones. With A and B pinned in A, B, C, D, E, pinning
// E gives A, B, E, C, D and a count of 3. A code not in the list or already pinned changes
// nothing, and nothing is uploaded.
void YRKStockCachManager::addTopStockWithCode(const std::string& code) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  Lists& l = *lists_;
  const int64_t index = selfIndexLocked(code);
  if (code.empty() || index < 0) return;
  deriveTopLocked();
  if (index < l.topStockNum) return;
  // The old count is the index just behind the pinned head, so the move has to come before the
  // count goes up.
  moveSelfLocked(static_cast<size_t>(index), static_cast<size_t>(l.topStockNum));
  ++l.topStockNum;
  saveSelfLocked();
  saveTopLocked();
}

// Unpins a stock, which becomes the first behind the pinned head: with A, B, C pinned, unpinning A
// moves it to index 2, giving B, C, A, and the count falls to 2.
void YRKStockCachManager::deleteTopStockWithCode(const std::string& code) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  Lists& l = *lists_;
  const int64_t index = selfIndexLocked(code);
  if (code.empty() || index < 0) return;
  deriveTopLocked();
  if (l.topStockNum == 0 || index >= l.topStockNum) return;
  moveSelfLocked(static_cast<size_t>(index), static_cast<size_t>(l.topStockNum - 1));
  --l.topStockNum;
  saveSelfLocked();
  saveTopLocked();
}

// Moves one stock and shifts those in between; it is no swap. The pinned count stays as it is, so
// a move across the edge of the pinned head also needs exchangeTopSelfStockArrayFromIndexToIndex.
// Indexes out of range are ignored.
void YRKStockCachManager::exchangeSelfStockObjectAtIndexWithObjectAtIndex(int32_t from, int32_t to) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  const auto count = static_cast<int64_t>(lists_->selfCodes.size());
  if (from < 0 || to < 0 || from >= count || to >= count) return;
  moveSelfLocked(static_cast<size_t>(from), static_cast<size_t>(to));
  saveSelfLocked();
}

// Moves only the edge of the pinned head, not the stocks. With two pinned, a drag from 4 to 1
// makes three and one from 0 to 3 makes one; a drag that stays on its side of the edge changes
// nothing.
void YRKStockCachManager::exchangeTopSelfStockArrayFromIndexToIndex(int64_t from, int64_t to) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  Lists& l = *lists_;
  const int64_t lastPinned = l.topStockNum - 1;
  if (from > lastPinned && to <= lastPinned) {
    ++l.topStockNum;
  } else if (from <= lastPinned && to > lastPinned) {
    --l.topStockNum;
  }
  l.topStockNum = std::clamp<int64_t>(l.topStockNum, 0, static_cast<int64_t>(l.selfCodes.size()));
  deriveTopLocked();
  saveTopLocked();
}

void YRKStockCachManager::exchangeHistoryStockObjectAtIndexWithObjectAtIndex(int32_t from, int32_t to) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  auto& items = lists_->historyItems;
  const auto count = static_cast<int64_t>(items.size());
  if (from < 0 || to < 0 || from >= count || to >= count) return;
  ItemPtr item = items[static_cast<size_t>(from)];
  items.erase(items.begin() + from);
  // After the erase the list is one shorter, so `to` is at most its end and still a valid place to
  // insert.
  items.insert(items.begin() + to, item);
  saveHistoryLocked();
}

// Changes memory only; the files follow with the next save. The new item may have another code,
// which is why the codes are rebuilt.
void YRKStockCachManager::replaceSelfStockArrayAtIndexWithObject(int64_t index, ItemPtr item) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  auto& items = lists_->selfItems;
  if (!item || item->code().empty() || index < 0 || index >= static_cast<int64_t>(items.size())) return;
  items[static_cast<size_t>(index)] = std::move(item);
  rebuildSelfLocked();
}

void YRKStockCachManager::replaceHistoryStockArrayAtIndexWithObject(int64_t index, ItemPtr item) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  auto& items = lists_->historyItems;
  if (!item || item->code().empty() || index < 0 || index >= static_cast<int64_t>(items.size())) return;
  items[static_cast<size_t>(index)] = std::move(item);
  rebuildHistoryLocked();
}

// Notes a stock as the latest in the recent codes and, unless it is a self stock, puts it at the
// head of the history. Stocks that are not YRKStockListItem objects are ignored.
void YRKStockCachManager::addHistoryStock(const std::shared_ptr<YRKStockModel>& stock) {
  auto entry = std::dynamic_pointer_cast<YRKStockListItem>(stock);
  if (!entry || entry->code().empty()) return;
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  Lists& l = *lists_;
  const std::string code = entry->code();
  l.firstHistory = code;
  ItemPtr item = copyOfModel(*entry);

  // Taken out first, so a repeated code moves to the front instead of standing there twice.
  l.recent.erase(std::remove(l.recent.begin(), l.recent.end(), code), l.recent.end());
  l.recent.insert(l.recent.begin(), code);
  if (l.recent.size() > kMaxRecentCodes) l.recent.resize(kMaxRecentCodes);
  // Saved now because a self stock leaves the method below, and its recent code has to reach the
  // file too.
  saveHistoryLocked();

  // With repeats gone, the search below meets at most one older entry, and the removal after it
  // leaves none behind.
  removeDuplicatesLocked();
  if (selfIndexLocked(code) >= 0) return;
  for (const auto& old : l.historyItems) {
    if (old->code() != code) continue;
    // The new item takes over what the older entry knew and it lacks. Decimals always come this
    // way when known, since copyOfModel does not copy them.
    if (item->name().empty()) item->setName(old->name());
    if (item->decimal() == 0) item->setDecimal(old->decimal());
    if (item->lending() == 0) item->setLending(old->lending());
    break;
  }
  // The older entry goes before the size is checked, so opening a known stock again does not push
  // the last one out of a full history.
  removeHistoryLocked(code);
  if (l.historyCodes.size() >= kMaxHistoryStocks) removeHistoryLocked(l.historyCodes.back());
  l.historyItems.insert(l.historyItems.begin(), item);
  saveHistoryLocked();
}

void YRKStockCachManager::deleteHistoryStock(const std::string& code) {
  if (code.empty()) return;
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  removeHistoryLocked(code);
}

// Changes the order in memory only; it reaches the files with the next save of the history. An
// unknown code or the one already first does nothing.
void YRKStockCachManager::bringHistoryStockToFirst(const std::string& code) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  auto& items = lists_->historyItems;
  auto it = std::find_if(items.begin(), items.end(), [&](const ItemPtr& i) { return i->code() == code; });
  if (it == items.end() || it == items.begin()) return;
  ItemPtr item = *it;
  items.erase(it);
  items.insert(items.begin(), item);
  rebuildHistoryLocked();
}

void YRKStockCachManager::deleteAllHistoryStock() {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  lists_->historyItems.clear();
  lists_->recent.clear();
  saveHistoryLocked();
}

void YRKStockCachManager::saveSelfStockToLocal() {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  saveSelfLocked();
}

void YRKStockCachManager::saveHistoryStockToLocal() {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  saveHistoryLocked();
}

void YRKStockCachManager::saveTopDataToLocal() {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  saveTopLocked();
}

void YRKStockCachManager::saveStockDataToLocal() {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  saveEverythingLocked();
}

void YRKStockCachManager::clearLoginInfo() {
  if (options_.clearTradeConnections) options_.clearTradeConnections();
}

// Copies the quote fields of `fresh` over `item`, empty or zero values included, and leaves the
// code alone, so the caller must have matched the two.
void YRKStockCachManager::convertItemData(YRKStockListItem& item, const YRKStockListItem& fresh) {
  item.setName(fresh.name());
  item.setType(fresh.type());
  item.setDecimal(fresh.decimal());
  // A settlement value above 0 takes the place of the last close.
  item.setLastclose(fresh.ysettlement() > 0 ? fresh.ysettlement() : fresh.lastclose());
  item.setLending(fresh.lending());
  item.setNoteCount(fresh.noteCount());
  item.setOpen(fresh.open());
  // Without either value the opening price stands in, so with both 0 and an open of 12.5 the last
  // close becomes 12.5. It has to follow setOpen, as it reads the value just set.
  if (item.lastclose() == 0) item.setLastclose(item.open());
  item.setNewprice(fresh.newprice());
  item.setVolume(fresh.volume());
  item.setVolumeUnit(fresh.volumeUnit());
}

// The block is queued even when the caller is on the main thread, so it runs after the caller's
// current work. If the cache is gone by then, the block is dropped.
void YRKStockCachManager::onMain(std::function<void(YRKStockCachManager&)> block) {
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  fnd::DispatchQueue::mainQueue().async([weak, block = std::move(block)] {
    if (auto self = std::static_pointer_cast<YRKStockCachManager>(weak.lock())) block(*self);
  });
}

}  // namespace yrk
