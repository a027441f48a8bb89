/*
 * Loads news channels by menu index, over HTTP, the socket or the push feed as the menu entry's
 * type decides. startUp restores the menu and the archived first pages; a first-page request
 * replaces a channel's records and, except for web pages, archives them, while a next-page request
 * appends to the channel only. Favourites, articles and read marks are handled beside this.
 * channelLock_ guards the menus, channels and id lists, and cacheLock_ the archived pages; where
 * both are held, cacheLock_ comes first. Page requests use shared_from_this, so the object must be
 * owned by a shared_ptr, as create ensures.
 */
#include "NewsDataRequest.h"

#include <algorithm>

#include "CMLogMessage.h"
#include "DLError.h"
#include "DLUserManagement.h"
#include "DetailNewsDataItem.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/KeyedArchiver.h"
#include "JSONFormatFunc.h"
#include "KeyedArchiver.h"
#include "MRDWebIndividuationNewsResult.h"
#include "MRDWebJPZXResult.h"
#include "MRDWebNewsCollectionList.h"
#include "MRDWebNewsContentResult.h"
#include "MRDWebNewsMenuResult.h"
#include "NSString+Util.h"
#include "NewsMenuEntity.h"
#include "YRKWebMarketResponseDataBase.h"
#include "YRKAppContext.h"
#include "YRKHTTPDataRequest.h"
#include "YRKInterface110SubType0.h"
#include "YRKMarketSubInter3005Model.h"
#include "YRKSocketDataRequest.h"
#include "YRKTokenLinks.h"
#include "YRKWebMarketJsonClasses.h"
#include "YRKWebMarketJsonRequest.h"
#include "YRKWebSocketModule.h"
#include "YrkMarketConfigManage.h"

namespace yrk {

namespace NewsDataRequest_detail {

// Lower bound for the cached channel slots, used even when the menu is shorter.
constexpr size_t kMinimumSlots = 6;

// The services are copied into a request when it is created, so a later change of the defaults
// does not reach a request that already exists.
NewsDataRequest::Services& defaults() {
  static NewsDataRequest::Services services;
  return services;
}

// Callers may leave callbacks empty. Calling an empty std::function would throw, so callbacks are
// invoked through this helper.
void call(const NewsDataRequest::Callback& callback, const fnd::Value& value = fnd::Value()) {
  if (callback) callback(value);
}

// The comma goes before each code but the first: {"A", "B"} gives "A,B", and an empty list gives
// an empty text.
std::string joined(const std::vector<std::string>& codes) {
  std::string out;
  for (const auto& code : codes) out += (out.empty() ? "" : ",") + code;
  return out;
}

// A copy of the outer array (the records stay shared, the list does not).
fnd::Value arrayCopy(const fnd::Value& v) { return v.isArray() ? v.copy() : fnd::Value::array(); }

// The trade menu is parsed from the whole configuration array, the news menu from the "subnames"
// of its first element. An empty or non-array configuration gives a nil value, which the callers
// end up treating as no menu.
fnd::Value menuFromConfig(const fnd::Value& config, bool trade) {
  if (!config.isArray() || config.count() == 0) return {};
  MRDWebNewsMenuResult result;
  if (trade)
    result.parseFromFirstData(config);
  else
    result.parseFromData(config.at(0)["subnames"]);
  return result.nodelist();
}

// The favourites host writes its error number as a number or as its text; only a present 0 is
// success (an answer without one is not).
bool isZeroError(const fnd::Value& err) {
  if (err.isNumber()) return err.intValue() == 0;
  if (!err.isString()) return false;
  const std::string text = err.str();
  // Text made of zeros alone counts, so "0" and "00" pass while "01" does not. The empty text is
  // ruled out first, because find_first_not_of would report npos for it as well.
  return !text.empty() && text.find_first_not_of('0') == std::string::npos;
}

// Elements that are not NewsMenuEntity objects are skipped, so an index in the result can be lower
// than the one in the configuration.
std::vector<std::shared_ptr<NewsMenuEntity>> entities(const fnd::Value& list) {
  std::vector<std::shared_ptr<NewsMenuEntity>> out;
  for (const fnd::Value& v : list.items())
    if (auto entry = v.objectAs<NewsMenuEntity>()) out.push_back(entry);
  return out;
}

}  // namespace NewsDataRequest_detail

namespace NDRD = NewsDataRequest_detail;

void NewsDataRequest::setDefaultServices(Services services) { NDRD::defaults() = std::move(services); }

namespace NewsDataRequest_shared {

std::shared_ptr<NewsDataRequest>& sharedSlot() {
  static std::shared_ptr<NewsDataRequest> shared;
  return shared;
}

std::mutex& sharedLock() {
  static std::mutex lock;
  return lock;
}

}  // namespace NewsDataRequest_shared

using NewsDataRequest_shared::sharedLock;
using NewsDataRequest_shared::sharedSlot;

// Created on the first call from the defaults of that moment, so setDefaultServices has to run
// earlier. The returned reference does not own the object: after setShared replaces it, an old
// reference is valid only while somebody else holds the former one.
NewsDataRequest& NewsDataRequest::sharedNewsDataRequest() {
  std::lock_guard lock(sharedLock());
  if (!sharedSlot()) sharedSlot() = create(NDRD::defaults());
  return *sharedSlot();
}

// Setting null makes the next sharedNewsDataRequest build a new object from the current defaults.
void NewsDataRequest::setShared(std::shared_ptr<NewsDataRequest> request) {
  std::lock_guard lock(sharedLock());
  sharedSlot() = std::move(request);
}

// Loading happens in a second step, after construction, when the object is already owned by a
// shared_ptr.
std::shared_ptr<NewsDataRequest> NewsDataRequest::create(Services services) {
  auto request = std::make_shared<NewsDataRequest>(std::move(services));
  request->startUp();
  return request;
}

// Fills each missing service with a default, so the other methods can call these functions without
// testing them for null. The JSON classes are registered first, because replies are later mapped
// to them by class name.
NewsDataRequest::NewsDataRequest(Services services)
    : services_(std::move(services)),
      httpRequest_(YRKDataRequest::create<YRKHTTPDataRequest>()),
      socketRequest_(YRKDataRequest::create<YRKSocketDataRequest>()) {
  registerWebMarketJsonClasses();
  if (!services_.selfStockCodes) services_.selfStockCodes = [] { return std::vector<std::string>(); };
  if (!services_.browsedStockCodes) services_.browsedStockCodes = [] { return std::vector<std::string>(); };
  if (!services_.feed)
    services_.feed = pushModuleFeed(YRKWebSocketModule::sharedInstance().sharedAs<YRKWebSocketModule>(),
                                    fnd::NotificationCenter::defaultCenter());
  if (!services_.menuConfig)
    services_.menuConfig = [](const std::string& key) { return YrkMarketConfigManage::loadGlobalMenuConfig(key); };
  if (services_.archiveFolder.empty()) services_.archiveFolder = KeyedArchiver::defaultArchiveDirectory();
}

// Builds the function that fetches a feed page through the push module. With an open socket the
// page is requested at once; otherwise the request waits up to connectWait for the connection and
// then fails. The module is held weakly, but center is captured by reference and must outlive the
// returned function and its pending waits.
std::function<void(bool, int64_t, NewsDataRequest::FeedAnswer)> NewsDataRequest::pushModuleFeed(
    const std::shared_ptr<YRKWebSocketModule>& module, fnd::NotificationCenter& center, double connectWait) {
  std::weak_ptr<YRKWebSocketModule> weakModule = module;
  return [weakModule, &center, connectWait](bool second, int64_t page, FeedAnswer answer) {
    auto& main = fnd::DispatchQueue::mainQueue();
    const auto fail = [answer](const std::string& why) {
      answer(fnd::Value(), DLError::make(kFeedErrorDomain, kFeedNotConnected,
                                         fnd::Value::dictionary({{kNSLocalizedDescriptionKey, why}})));
    };
    // The module is locked again when sending, since it may have been destroyed while the request
    // was waiting for the connection.
    const auto send = [weakModule, second, page, answer, fail] {
      auto module = weakModule.lock();
      if (!module) return fail("the push service is gone");
      auto callback = [answer](const fnd::Value& data, const DLErrorPtr& error) {
        // The module's answer is passed on through the main queue, whichever thread it arrives on.
        fnd::DispatchQueue::mainQueue().async([answer, data, error] { answer(data, error); });
      };
      if (second)
        module->getNewNews2(page, callback);
      else
        module->getNewNews(page, callback);
    };
    const auto isOpen = [weakModule] {
      auto module = weakModule.lock();
      return module && module->webSocket() && module->webSocket()->readyState() == YRKWebSocketClient::ReadyState::Open;
    };
    if (isOpen()) return send();
    // Whichever comes first, the open connection or the end of the wait, settles the request.
    struct Wait {
      bool settled = false;
      std::shared_ptr<fnd::Object> observer;
    };
    // Shared by the observer and the timer, which both outlive this call.
    auto wait = std::make_shared<Wait>();
    // Returns true for the first caller only, so the page is either sent or failed, never both.
    // The flag needs no lock because both callers run on the main queue.
    const auto settle = [wait, &center] {
      if (wait->settled) return false;
      wait->settled = true;
      // The wait holds the observer, and the observer's block holds the wait through settle.
      // Removing the observer and dropping the pointer undoes that loop.
      center.removeObserver(wait->observer);
      wait->observer.reset();
      return true;
    };
    wait->observer = center.addObserverForName(kWebSocketStartSucessNoitication, nullptr,
                                               [settle, send, isOpen](const fnd::Notification&) {
                                                 // The hop to the main queue keeps this check in line
                                                 // with the timer's.
                                                 fnd::DispatchQueue::mainQueue().async([settle, send, isOpen] {
                                                   // isOpen is tested before settle. A notification
                                                   // that finds the socket closed again must not use up
                                                   // the one settlement, so the wait goes on until the
                                                   // next notification or the timeout.
                                                   if (isOpen() && settle()) send();
                                                 });
                                               });
    fnd::dispatchAfter(connectWait, main, [settle, fail] {
      if (settle()) fail("the push service is not connected");
    });
  };
}

// Drops the outstanding requests of both transports together with their owner.
NewsDataRequest::~NewsDataRequest() {
  httpRequest_->clearAllRequest();
  socketRequest_->clearAllRequest();
}

// ---- start-up and menu ----

void NewsDataRequest::startUp() {
  // Runs before the locks are taken, because loadMenu takes channelLock_ itself.
  if (menuDataList_.empty()) loadMenu();
  std::lock_guard cache(cacheLock_);
  std::lock_guard channels(channelLock_);
  const fnd::Value cached = unarchive(kCacheKey);
  const fnd::Value headers = unarchive(kCacheHeaderKey);
  // Anything but an array, such as the result of an unusable archive, becomes an empty array.
  newsCacheDataList_ = NDRD::arrayCopy(cached);
  newsCacheDataHeaderList_ = NDRD::arrayCopy(headers);
  // Both cache lists are padded to the same minimum length. A menu of 4 entries gives 6 slots, one
  // of 9 gives 9, and a longer archive keeps its length.
  const size_t m = std::max(menuDataList_.size(), NDRD::kMinimumSlots);
  while (newsCacheDataList_.count() < m) newsCacheDataList_.append(fnd::Value::array());
  while (newsCacheDataHeaderList_.count() < m) newsCacheDataHeaderList_.append(fnd::Value::dictionary());
  newsMetaDataList_.clear();
  // Rebuilds the channels from the archived pages. Each channel gets copies of the list and
  // header, because later pages are appended to the channel in place and must not grow the cached
  // first page.
  for (size_t i = 0; i < newsCacheDataList_.count(); ++i) {
    auto list = std::make_shared<NewsChannelList>();
    list->setItems(NDRD::arrayCopy(newsCacheDataList_.at(i)));
    const fnd::Value header = newsCacheDataHeaderList_.at(i);
    list->setHeader(header.isDictionary() ? header.copy() : fnd::Value::dictionary());
    newsMetaDataList_.push_back(std::move(list));
  }
  while (newsMetaDataList_.size() < menuDataList_.size()) newsMetaDataList_.push_back(std::make_shared<NewsChannelList>());
  funcIdList_.clear();
  for (const fnd::Value& id : unarchive(kFuncIdKey).items())
    if (id.isString()) funcIdList_.push_back(id.str());
}

// An empty menu leaves the former one standing. Channels are only added to match a longer menu, so
// existing channels keep their records and their index.
void NewsDataRequest::loadMenu() {
  const auto menu = NDRD::entities(NDRD::menuFromConfig(services_.menuConfig(YrkMarketConfigManage::kNewsMenuKey), false));
  if (menu.empty()) return;
  std::lock_guard channels(channelLock_);
  menuDataList_ = menu;
  while (newsMetaDataList_.size() < menuDataList_.size()) newsMetaDataList_.push_back(std::make_shared<NewsChannelList>());
}

void NewsDataRequest::requestNavigationMenuWithSuccess(Callback, Callback, Callback) { loadMenu(); }

// Trade entries get no channels; only the news menu is matched by newsMetaDataList_.
void NewsDataRequest::requestTradeMenu() {
  const auto menu = NDRD::entities(NDRD::menuFromConfig(services_.menuConfig(YrkMarketConfigManage::kTradeNewsMenuKey), true));
  if (menu.empty()) return;
  std::lock_guard channels(channelLock_);
  tradeNewsMenuArray_ = menu;
}

// ---- archives ----

void NewsDataRequest::archive(const std::string& key, const fnd::Value& value) const {
  // A failed write is logged and otherwise ignored, and the value in memory stays in use. When
  // encoding yields no data nothing is written, so an earlier archive is not replaced by an empty
  // one.
  std::string error;
  fnd::fs::createDirectories(services_.archiveFolder);
  const fnd::Bytes data = fnd::archivedData(value, &error);
  if (data.empty() || !fnd::fs::writeAtomically(services_.archiveFolder + "/" + key, data, &error))
    CMLOG(CMLogLevelWarn, "news cache %@ not written: %@", key, error);
}

fnd::Value NewsDataRequest::unarchive(const std::string& key) const {
  return fnd::unarchiveValueWithFile(services_.archiveFolder + "/" + key);
}

void NewsDataRequest::updateCache(size_t index, const fnd::Value& items, const fnd::Value& header) {
  // The lock is held until both files are written, so two channels finishing together cannot mix
  // one's list with the other's header. Each update rewrites the lists of all channels, not just
  // the changed slot.
  std::lock_guard cache(cacheLock_);
  // Copies: the channel keeps changing its own list and header (a feed's next page folds its
  // header into the channel's in place), and the kept first page must not follow.
  NewsHeader::arrySaveReplaceObjectAtIndex(newsCacheDataList_, index, NDRD::arrayCopy(items), fnd::Value::array());
  NewsHeader::arrySaveReplaceObjectAtIndex(newsCacheDataHeaderList_, index,
                                           header.isDictionary() ? header.copy() : fnd::Value::dictionary(),
                                           fnd::Value::dictionary());
  archive(kCacheKey, newsCacheDataList_);
  archive(kCacheHeaderKey, newsCacheDataHeaderList_);
}

// ---- channel pages ----

void NewsDataRequest::send3005(const std::string& service, const fnd::Value& data,
                               std::function<void(const fnd::Value&)> onItems, Callback failure, Callback completion) {
  // Sends one header and data pair as a 3005 request. If the pair cannot be turned into text, an
  // empty JSON array is sent instead.
  const fnd::Value header = fnd::Value::dictionary({{"service", service}});
  const std::string text = YRKWebMarketJsonRequest::makeJsonItemsText({{header, data}}).value_or("[]");
  socketRequest_->sendRequestIsSubReqCompletionSuccessFailure(
      YRKWebMarketJsonRequest::makeRequest(3005, text), true, [completion](const fnd::Value& m) { NDRD::call(completion, m); },
      [onItems](const fnd::Value& items) {
        if (onItems) onItems(items);
      },
      [failure](const fnd::Value& m) { NDRD::call(failure, m); });
}

// Loads the first page of a channel and replaces what the channel holds. The menu entry and the
// channel are looked up separately and both must exist, since the channel list can be longer than
// the menu. The reply handlers keep the channel pointer, so a menu change in the meantime does not
// redirect the reply to another channel.
void NewsDataRequest::requestNavigationNewsWithIndex(int64_t index, Callback success, Callback failure,
                                                     Callback completion) {
  const auto entry = menuAt(index);
  const auto list = channelAt(index);
  if (!entry || !list) return NDRD::call(failure, kNoMenuData);
  const size_t slot = static_cast<size_t>(index);
  const std::string link = entry->linkurl().stringValue();
  // The handlers hold this object weakly, so a slow reply does not keep it alive. When it is gone,
  // the replies handled in this method end in the failure callback and nothing is stored.
  std::weak_ptr<NewsDataRequest> weak = std::static_pointer_cast<NewsDataRequest>(shared_from_this());
  switch (entry->navigationtype()) {
    case 1:
      httpRequest_->sendRequestCompletionSuccessFailure(
          YRKHTTPDataRequest::mappingDownloadJson(fnd::Value(), link, "MRDWebJPZXResult"),
          [completion](const fnd::Value& m) { NDRD::call(completion, m); },
          [weak, list, slot, link, success, failure](const fnd::Value& reply) {
            auto self = weak.lock();
            auto result = reply.objectAs<MRDWebJPZXResult>();
            // A result without an array is a failure. An empty array is a valid page and clears
            // the channel.
            if (!self || !result || !result->jpzxResultsList().isArray()) return NDRD::call(failure);
            const fnd::Value items = NDRD::arrayCopy(result->jpzxResultsList());
            const fnd::Value header = result->jpzxheaderDic().isDictionary() ? result->jpzxheaderDic() : fnd::Value::dictionary();
            {
              // The lock covers only the change of the channel. It is released before the
              // callback, which may call methods that take it, and before updateCache: taking
              // cacheLock_ inside it would reverse the order used by startUp and could deadlock.
              std::lock_guard channels(self->channelLock_);
              list->setRequestUrl(link);
              list->setHeader(header);
              list->setItems(items);
            }
            NDRD::call(success, items);
            self->updateCache(slot, items, header);
          },
          [failure](const fnd::Value& m) { NDRD::call(failure, m); });
      return;
    case 2: {
      const auto codes = services_.selfStockCodes();
      if (codes.empty()) NDRD::call(failure, kNoData);
      // The page number travels as text. The codes are joined with commas into one field.
      send3005("100",
               fnd::Value::dictionary(
                   {{"type", "0"}, {"mac", ""}, {"user", ""}, {"stocks", NDRD::joined(codes)}, {"page", "1"}}),
               [weak, list, slot, success, failure](const fnd::Value& items) {
                 auto self = weak.lock();
                 // The request carried a single item, so only the first reply item is read.
                 auto reply = items.at(0).objectAs<YRKInterface100SubType0>();
                 if (!self || !reply || reply->headDic().isNil() || !reply->stockNewsDataList())
                   return NDRD::call(failure, kNoData);
                 // The reply holds its records in a typed list, while channels and callbacks work
                 // with a Value array, so they are gathered into one.
                 fnd::Value records = fnd::Value::array();
                 for (const auto& item : *reply->stockNewsDataList()) records.append(item);
                 {
                   std::lock_guard channels(self->channelLock_);
                   list->setHeader(reply->headDic());
                   list->setItems(records);
                 }
                 NDRD::call(success, records);
                 self->updateCache(slot, records, reply->headDic());
               },
               failure, completion);
      return;
    }
    // Web page channels need no request. The channel gets a fixed marker as its URL and the page
    // address as its only item, and success is told to show a web view. Nothing is archived, as
    // the address is built anew each time.
    case 4:
    case 5: {
      if (link.empty()) return NDRD::call(failure, kNoWebView);
      // For type 5 the codes are added as a query item, and the presence of '=' decides the
      // separator. With the codes A and B, "page?a=1" becomes "page?a=1&code=A,B" and "page"
      // becomes "page?code=A,B".
      std::string address = link;
      const auto browsed = services_.browsedStockCodes();
      // The browsed codes go only to the system's own https hosts.
      if (entry->navigationtype() == 5 && !browsed.empty() &&
          YRKTokenLinks::mayCarryToken(link, YRKTokenLinks::tokenHosts()))
        address += (link.find('=') != std::string::npos ? "&code=" : "?code=") + NDRD::joined(browsed);
      {
        std::lock_guard channels(channelLock_);
        list->setRequestUrl(kWebViewCover);
        list->setItems(fnd::Value::array({address}));
      }
      NDRD::call(success, kWebView);
      return;
    }
    case 6:
      send3005("110", fnd::Value::dictionary({{"key", "1100002/1"}}),
               [weak, list, slot, success, failure](const fnd::Value& items) {
                 auto self = weak.lock();
                 auto reply = items.at(0).objectAs<YRKInterface110SubType0>();
                 // Both the header and the record list must have content. An empty list is a
                 // failure here and leaves the channel's former records in place, unlike type 1.
                 if (!self || !reply || reply->headerDic().count() == 0 || reply->upPull().count() == 0)
                   return NDRD::call(failure);
                 const fnd::Value records = NDRD::arrayCopy(reply->upPull());
                 {
                   std::lock_guard channels(self->channelLock_);
                   list->setHeader(reply->headerDic());
                   list->setItems(records);
                 }
                 NDRD::call(success, records);
                 self->updateCache(slot, records, reply->headerDic());
               },
               failure, completion);
      return;
    // The two feed types differ only in which of the module's calls is used; type 9 selects the
    // second.
    case 8:
    case 9:
      feedPage(entry->navigationtype() == 9, index, 1, true, success, failure, completion);
      return;
    default:
      return;
  }
}

// Serves both the first and the later pages of a feed channel. A first page replaces the records
// and header and is archived; a later one is appended and its header merged.
void NewsDataRequest::feedPage(bool second, int64_t index, int64_t page, bool first, Callback success,
                               Callback failure, Callback completion) {
  std::weak_ptr<NewsDataRequest> weak = std::static_pointer_cast<NewsDataRequest>(shared_from_this());
  const auto list = channelAt(index);
  services_.feed(second, page,
                 [weak, list, index, first, success, failure, completion](const fnd::Value& data,
                                                                          const std::shared_ptr<fnd::Object>& error) {
                   auto self = weak.lock();
                   // Once the owner is gone the answer is dropped without calling a callback.
                   if (!self || !list) return;
                   // Reported before the outcome is known, so completion comes ahead of either
                   // success or failure.
                   if (first) NDRD::call(completion);
                   if (error) return NDRD::call(failure, fnd::Value(error));
                   MRDWebIndividuationNewsResult result;
                   result.parseFromWSData(data);
                   const fnd::Value items = NDRD::arrayCopy(result.resultsList());
                   const fnd::Value header = result.headerDic().isDictionary() ? result.headerDic() : fnd::Value::dictionary();
                   {
                     std::lock_guard channels(self->channelLock_);
                     if (first) {
                       list->setHeader(header);
                       list->setItems(items);
                     } else {
                       // Keys both headers have take the new value; the others stay.
                       fnd::Value merged = list->header().isDictionary() ? list->header() : fnd::Value::dictionary();
                       // Keys that only the reply has are left out. A channel header {p: 1, t: 9}
                       // and a reply header {p: 2, x: 5} give {p: 2, t: 9}.
                       for (const auto& [key, value] : header.entries())
                         if (merged.hasKey(key)) merged.set(key, value);
                       list->setHeader(merged);
                       // This value refers to the channel's own array, so appending to it extends
                       // the channel. A copy at this point would lose the new page.
                       fnd::Value all = list->items();
                       all.appendAll(items);
                     }
                   }
                   // The callback gets only the records of this page; the whole list is in the
                   // channel.
                   NDRD::call(success, items);
                   if (first) self->updateCache(static_cast<size_t>(index), items, header);
                 });
}

// Loads the page after the ones a channel already holds. The channel supplies a locator whose use
// depends on the type: a URL for 1, a page number for 2, a key for 6 and a feed page for 8 and 9.
// Later pages are not archived, so a restart begins again from the first page.
void NewsDataRequest::requestNavigationMoreNewsWithIndex(int64_t index, Callback success, Callback failure,
                                                         Callback completion) {
  const auto entry = menuAt(index);
  const auto list = channelAt(index);
  if (!entry || !list) return NDRD::call(failure, kNoMenuData);
  std::weak_ptr<NewsDataRequest> weak = std::static_pointer_cast<NewsDataRequest>(shared_from_this());
  const int64_t kind = entry->navigationtype();
  std::string locator;
  {
    // The locator is read under the lock because a reply may be changing the channel at the same
    // time.
    std::lock_guard channels(channelLock_);
    locator = list->getMoreDataUrlWithNavigationIndex(kind);
  }
  // Adds a page to the end of the channel and replaces its header, so the next locator is taken
  // from the newest state. A null url leaves the stored request URL alone; only type 1 passes one,
  // since its pages are addressed by URL.
  const auto append = [weak, list](const fnd::Value& header, const fnd::Value& items, const std::string* url) {
    auto self = weak.lock();
    if (!self) return;
    std::lock_guard channels(self->channelLock_);
    if (url) list->setRequestUrl(*url);
    list->setHeader(header);
    fnd::Value all = list->items();
    all.appendAll(items);
  };
  switch (kind) {
    case 1:
      httpRequest_->sendRequestCompletionSuccessFailure(
          YRKHTTPDataRequest::mappingDownloadJson(fnd::Value(), locator, "MRDWebJPZXResult"),
          [completion](const fnd::Value& m) { NDRD::call(completion, m); },
          [append, locator, success](const fnd::Value& reply) {
            auto result = reply.objectAs<MRDWebJPZXResult>();
            if (!result || !result->jpzxResultsList().isArray()) return;
            const fnd::Value items = NDRD::arrayCopy(result->jpzxResultsList());
            // The locator's address is that of the handler's own captured copy, which lives for
            // the length of this call.
            append(result->jpzxheaderDic().isDictionary() ? result->jpzxheaderDic() : fnd::Value::dictionary(), items,
                   &locator);
            NDRD::call(success, items);
          },
          [failure](const fnd::Value& m) { NDRD::call(failure, m); });
      return;
    case 2: {
      const auto codes = services_.selfStockCodes();
      if (codes.empty()) return;
      send3005("100",
               fnd::Value::dictionary(
                   {{"type", "0"}, {"mac", ""}, {"user", ""}, {"stocks", NDRD::joined(codes)}, {"page", locator}}),
               [append, success, failure](const fnd::Value& items) {
                 auto reply = items.at(0).objectAs<YRKInterface100SubType0>();
                 if (!reply || reply->headDic().isNil() || !reply->stockNewsDataList()) return NDRD::call(failure, kNoData);
                 fnd::Value records = fnd::Value::array();
                 for (const auto& item : *reply->stockNewsDataList()) records.append(item);
                 append(reply->headDic(), records, nullptr);
                 NDRD::call(success, records);
               },
               failure, completion);
      return;
    }
    case 6:
      send3005("110", fnd::Value::dictionary({{"key", locator}}),
               [append, success](const fnd::Value& items) {
                 auto reply = items.at(0).objectAs<YRKInterface110SubType0>();
                 if (!reply) return;
                 const fnd::Value records = NDRD::arrayCopy(reply->upPull());
                 append(reply->headerDic(), records, nullptr);
                 NDRD::call(success, records);
               },
               failure, completion);
      return;
    case 8:
    case 9:
      // The feed takes a numeric page, so the locator text is converted first. The false marks a
      // later page, which feedPage appends and does not archive.
      feedPage(kind == 9, index, YRKWebMarketResponseDataBase::integerOf(fnd::Value(locator)), false, success, failure, {});
      return;
    default:
      return;
  }
}

// Tells whether a channel should be requested again. Only types 1 and 6 can be served from what is
// held, including pages restored by startUp, and only when both header and records are non-empty.
// A type 6 channel with a header and 20 records gives false, and the same channel with no records
// gives true. An index without a menu entry or channel gives true.
bool NewsDataRequest::isNeedToUpdateByIndex(int64_t index) const {
  const auto entry = menuAt(index);
  const auto list = channelAt(index);
  if (!entry || !list) return true;
  const int64_t kind = entry->navigationtype();
  if (kind != 1 && kind != 6) return true;
  std::lock_guard channels(channelLock_);
  return !(list->header().isDictionary() && list->header().count() > 0 && list->count() > 0);
}

// ---- articles, counts, function ids ----

void NewsDataRequest::requestNewsDetailWithCallBack(Callback success, Callback failure, Callback completion,
                                                    const std::string& url) {
  if (url.empty()) return;
  httpRequest_->sendRequestCompletionSuccessFailure(
      YRKHTTPDataRequest::mappingDownloadJson(fnd::Value(), url, "MRDWebNewsContentResult"),
      [completion](const fnd::Value& m) { NDRD::call(completion, m); },
      [success](const fnd::Value& reply) {
        // A reply of another class reaches success as a nil value, so the receiver has to test
        // what it gets.
        auto result = reply.objectAs<MRDWebNewsContentResult>();
        NDRD::call(success, result ? fnd::Value(result->newsContentData()) : fnd::Value());
      },
      [failure](const fnd::Value& m) { NDRD::call(failure, m); });
}

// No failure or completion callback is passed on, so an unsuccessful query stays silent.
void NewsDataRequest::requesetNesReplyWithUrl(const std::string& url, const std::string& title,
                                              const std::string& source, Callback success) {
  send3005("114", fnd::Value::dictionary({{"type", "11"}, {"url", url}, {"title", title}, {"source", source}}),
           [success](const fnd::Value& items) { NDRD::call(success, items); }, {}, {});
}

// Stores an id once, in order of arrival. The list is copied under the lock and written after it
// is released, so the disk access does not hold up readers of the channels. An id already present
// returns early and causes no write.
void NewsDataRequest::addNewsFuncId(const std::string& id) {
  fnd::Value list = fnd::Value::array();
  {
    std::lock_guard channels(channelLock_);
    if (std::find(funcIdList_.begin(), funcIdList_.end(), id) != funcIdList_.end()) return;
    funcIdList_.push_back(id);
    for (const auto& f : funcIdList_) list.append(f);
  }
  archive(kFuncIdKey, list);
}

// ---- favourites ----

std::string NewsDataRequest::sessionToken() const {
  // Being logged out and having no token both give an empty text, which the favourites methods
  // take as "no session".
  auto& user = DLUserManagement::sharedDLUserManagement();
  return user.isLogin() ? user.serverToken().value_or("") : std::string();
}

std::string NewsDataRequest::userName() const { return DLUserManagement::sharedDLUserManagement().userName(); }

std::string NewsDataRequest::favouritesUrl(const std::string& path,
                                           const std::vector<std::pair<std::string, std::string>>& items) const {
  // Trailing slashes are removed because the paths begin with one: "host//" and "/user" give
  // "host/user".
  std::string host = services_.newsHost.empty() ? YRKConfiguredServer("NewsWebServer") : services_.newsHost;
  while (!host.empty() && host.back() == '/') host.pop_back();
  std::string url = host + path;
  // The first item follows '?', the later ones '&', so page 2 and token t give "?page=2&token=t".
  // Values are percent-encoded, which keeps an '&' inside a title from starting a new item; the
  // keys are used as they are.
  char separator = '?';
  for (const auto& [key, value] : items) {
    url += separator + key + "=" + NSString_URLEncode::encodeToPercentEscapeString(value);
    separator = '&';
  }
  return url;
}

void NewsDataRequest::requestNewCollcetionWithPage(const std::string& page, Callback success, Callback failure,
                                                   Callback completion) {
  const std::string token = sessionToken();
  if (token.empty()) {
    // The refusal is posted to the main queue, so the callbacks run from there and not from inside
    // this call, with completion ahead of failure.
    fnd::DispatchQueue::mainQueue().async([completion, failure] {
      NDRD::call(completion);
      NDRD::call(failure, "error");
    });
    return;
  }
  const std::string url =
      favouritesUrl("/user/news/favorite", {{"userid", userName()}, {"page", page}, {"token", token}});
  httpRequest_->sendRequestCompletionSuccessFailure(
      YRKHTTPDataRequest::mappingDownloadJson(fnd::Value(), url, "MRDWebNewsCollectionList"),
      [completion](const fnd::Value& m) { NDRD::call(completion, m); },
      [success, failure](const fnd::Value& reply) {
        // The reply is checked for its class here but passed on whole, so the receiver unpacks the
        // list itself.
        if (!reply.objectAs<MRDWebNewsCollectionList>()) return NDRD::call(failure);
        NDRD::call(success, reply);
      },
      [failure](const fnd::Value& m) { NDRD::call(failure, m); });
}

// Shared by adding and removing a favourite, which differ only in the path. Token and URL are
// prepared on the calling thread, the blocking fetch runs on a global queue, and the callbacks run
// on the main queue. The blocks do not capture this object, so the outcome is reported even after
// it is destroyed.
void NewsDataRequest::favouriteChange(const std::string& path, const std::string& title, const std::string& clickUrl,
                                      Callback success, Callback failure, Callback completion) {
  const std::string token = sessionToken();
  const std::string url = token.empty() ? std::string()
                                        : favouritesUrl(path, {{"userid", userName()},
                                                               {"title", title},
                                                               {"clickurl", clickUrl},
                                                               {"token", token}});
  fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::Default).async([url, success, failure, completion] {
    // Without a session the URL is empty and nothing is fetched. The nil reply then takes the same
    // way to completion and failure as a refused request.
    const fnd::Value reply = url.empty() ? fnd::Value() : JSONFormatFunc::jsonObjectFromUrl(url);
    fnd::DispatchQueue::mainQueue().async([reply, success, failure, completion] {
      NDRD::call(completion);
      // Only a non-empty dictionary with a zero "Err" is success; a failed fetch or a reply
      // lacking the key counts as failure.
      if (reply.isDictionary() && reply.count() > 0 && NDRD::isZeroError(reply["Err"]))
        NDRD::call(success, "");
      else
        NDRD::call(failure, "error");
    });
  });
}

void NewsDataRequest::colloectWithClickUrlWithTitle(const std::string& title, const std::string& clickUrl,
                                                    Callback success, Callback failure, Callback completion) {
  favouriteChange("/user/news/collect", title, clickUrl, success, failure, completion);
}

void NewsDataRequest::deleteNewColloectionWithTitle(const std::string& title, const std::string& clickUrl,
                                                    Callback success, Callback failure, Callback completion) {
  favouriteChange("/user/news/deletefavorite", title, clickUrl, success, failure, completion);
}

// ---- state ----

std::vector<std::shared_ptr<NewsMenuEntity>> NewsDataRequest::menuDataList() const {
  std::lock_guard channels(channelLock_);
  return menuDataList_;
}

// Channels are added for a longer menu but not removed for a shorter one, so channelCount can
// exceed the number of entries.
void NewsDataRequest::setMenuDataList(std::vector<std::shared_ptr<NewsMenuEntity>> menu) {
  std::lock_guard channels(channelLock_);
  menuDataList_ = std::move(menu);
  while (newsMetaDataList_.size() < menuDataList_.size()) newsMetaDataList_.push_back(std::make_shared<NewsChannelList>());
}

std::shared_ptr<NewsMenuEntity> NewsDataRequest::menuAt(int64_t index) const {
  std::lock_guard channels(channelLock_);
  // Negative indexes are rejected before the conversion to the unsigned type. The returned
  // shared_ptr stays valid when the menu is replaced later.
  if (index < 0 || static_cast<size_t>(index) >= menuDataList_.size()) return nullptr;
  return menuDataList_[static_cast<size_t>(index)];
}

// The lock protects the lookup only. Code that then reads or changes the channel's contents has to
// take channelLock_ again, as the reply handlers do.
NewsChannelListPtr NewsDataRequest::channelAt(int64_t index) const {
  std::lock_guard channels(channelLock_);
  if (index < 0 || static_cast<size_t>(index) >= newsMetaDataList_.size()) return nullptr;
  return newsMetaDataList_[static_cast<size_t>(index)];
}

size_t NewsDataRequest::channelCount() const {
  std::lock_guard channels(channelLock_);
  return newsMetaDataList_.size();
}

void NewsDataRequest::emptyChannelAtIndex(int64_t index) {
  std::lock_guard channels(channelLock_);
  NewsHeader::arryRemoveArryAtIndex(newsMetaDataList_, index);
}

fnd::Value NewsDataRequest::newsCacheDataList() const {
  std::lock_guard cache(cacheLock_);
  return newsCacheDataList_;
}

fnd::Value NewsDataRequest::newsCacheDataHeaderList() const {
  std::lock_guard cache(cacheLock_);
  return newsCacheDataHeaderList_;
}

std::vector<std::string> NewsDataRequest::funcIdList() const {
  std::lock_guard channels(channelLock_);
  return funcIdList_;
}

std::vector<std::shared_ptr<NewsMenuEntity>> NewsDataRequest::tradeNewsMenuArray() const {
  std::lock_guard channels(channelLock_);
  return tradeNewsMenuArray_;
}

// An empty id is never read, which matches markRead refusing to store one.
bool NewsDataRequest::isRead(const std::string& newsId) const {
  if (newsId.empty()) return false;
  std::lock_guard channels(channelLock_);
  return std::find(alreadReadNewsIdArray_.begin(), alreadReadNewsIdArray_.end(), newsId) != alreadReadNewsIdArray_.end();
}

void NewsDataRequest::markRead(const std::string& newsId) {
  if (newsId.empty()) return;
  std::lock_guard channels(channelLock_);
  // Each id is kept once, in the order of first reading. Unlike the function ids, the list is not
  // archived here and startUp does not restore it.
  if (std::find(alreadReadNewsIdArray_.begin(), alreadReadNewsIdArray_.end(), newsId) == alreadReadNewsIdArray_.end())
    alreadReadNewsIdArray_.push_back(newsId);
}

std::vector<std::string> NewsDataRequest::alreadReadNewsIdArray() const {
  std::lock_guard channels(channelLock_);
  return alreadReadNewsIdArray_;
}

}  // namespace yrk
