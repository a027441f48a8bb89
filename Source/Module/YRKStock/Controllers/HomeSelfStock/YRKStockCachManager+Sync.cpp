// The network side of the self-stock cache: change and whole-list uploads, the synchronisation
// with the cloud list, the device unbinding, the quote refresh and the login and push hooks.

#include <algorithm>
#include <set>

#include "CMLogMessage.h"
#include "Foundation/UserDefaults.h"
#include "MRDCommonInterface3003Subtype101.h"
#include "MRDPackageData2955.h"
#include "YRKAppContext.h"
#include "YRKMarketDataInterface+List.h"
#include "YRKMarketDataSubInterNo3003.h"
#include "YRKSocketDataRequest.h"
#include "YRKStockCachManager.h"
#include "YRKStockCachManagerLists.h"

namespace yrk {

namespace YRKStockCachManagerSync_detail {

constexpr int8_t kPlatform = 26;
constexpr int8_t kGroup = 1;  // group number, class id and group id
constexpr int8_t kResultTag = 2;
constexpr uint16_t kQuoteFields = 33277;
constexpr char kSyncFailed[] = "同步出错，请重新同步";
constexpr char kRequestFailed[] = "请求失败";
// Marks that the first push registration was handled. It is kept in the standard defaults, so the
// work of apnsRegisterSuccess is not repeated after a restart.
constexpr char kFirstPushRegistrationKey[] = "kSelfStockFirstPushRegistration";
// Set when a change of the self list did not reach the server; cleared when the whole list did.
constexpr char kUnsentChangesKey[] = "kSelfStockUnsentChanges";

fnd::Value codeArray(const std::vector<std::string>& codes) {
  fnd::Value array = fnd::Value::array();
  for (const auto& c : codes) array.append(c);
  return array;
}

fnd::Value itemArray(const std::vector<ItemPtr>& items) {
  fnd::Value array = fnd::Value::array();
  for (const auto& item : items) array.append(item);
  return array;
}

// Order and repeats are kept, so comparing the result with a list's codes tests content and order
// in one step. The items must not be null.
std::vector<std::string> codesOf(const std::vector<ItemPtr>& items) {
  std::vector<std::string> codes;
  for (const auto& item : items) codes.push_back(item->code());
  return codes;
}

ItemPtr itemWithCode(const std::vector<ItemPtr>& items, const std::string& code) {
  for (const auto& item : items)
    if (item->code() == code) return item;
  return nullptr;
}

// The parts of a quote refresh: the first 50 codes and the rest (none when there is no rest).
std::vector<std::vector<std::string>> partsOf(const std::vector<std::string>& codes, bool alwaysOne) {
  // With a cut of 50, 120 codes give parts of 50 and 70: the rest is not divided again. With
  // alwaysOne an empty list still gives one empty part, so a request goes out and its completion
  // can run.
  const size_t cut = YRKStockCachManager::kCodesPerQuoteRequest;
  std::vector<std::vector<std::string>> parts;
  if (!codes.empty() || alwaysOne) parts.emplace_back(codes.begin(), codes.begin() + static_cast<std::ptrdiff_t>(std::min(cut, codes.size())));
  if (codes.size() > cut) parts.emplace_back(codes.begin() + static_cast<std::ptrdiff_t>(cut), codes.end());
  return parts;
}

// A cloud list as the local list may take it: no empty or repeated codes, at most 100.
std::vector<std::string> usableCloudCodes(const std::vector<std::string>& cloud) {
  std::vector<std::string> out;
  std::set<std::string> seen;
  for (const auto& code : cloud) {
    // The first appearance of a code keeps its place and later ones are dropped, so repeats do not
    // use up room under the limit.
    if (code.empty() || !seen.insert(code).second) continue;
    if (out.size() >= YRKStockCachManager::kMaxSelfStocks) break;
    out.push_back(code);
  }
  return out;
}

// One quote refresh's replies, apart from every other refresh.
struct RefreshState {
  // One slot for each part, filled by index, so replies that arrive in any order are joined in the
  // order of the codes. A slot stays empty when its part failed or was refused.
  std::vector<std::vector<ItemPtr>> replies;
};

void call(const YRKSelfStockCallback& callback, int32_t status, const fnd::Value& object) {
  if (callback) callback(status, object);
}

}  // namespace YRKStockCachManagerSync_detail

using namespace YRKStockCachManagerSync_detail;

// Empty credentials when nobody is logged in or automatic synchronisation is off. The change is
// uploaded all the same, then named by the device token without a user.
YRKStockCachManager::Credentials YRKStockCachManager::changeCredentials() const {
  if (!options_.user->isLogin() || !context().autoSyncSelfStockList()) return {};
  return {options_.user->userName(), options_.user->sessionToken()};
}

std::string YRKStockCachManager::deviceToken() const { return options_.deviceToken ? options_.deviceToken() : std::string(); }

// Builds the request for a change or a whole list. The callers here use operation 0 for added
// codes, 1 for deleted ones and 2 for the whole list; the device token fills two of the fields.
fnd::Value YRKStockCachManager::make105(int8_t operation, const std::vector<std::string>& codes) const {
  const Credentials credentials = changeCredentials();
  const std::string mac = deviceToken();
  return YRKMarketDataSubInterNo3003::makeRequestSubtype105(credentials.name, credentials.token, kGroup, mac, mac,
                                                            kPlatform, context().terminalId(), "", kGroup, kGroup,
                                                            operation, codeArray(codes), kResultTag, 0, true);
}

// Called when the local list has already changed. A failure does not undo that change; it sets the
// unsent mark instead, so that the whole list goes up later. The callback gets status 2 on success
// and 1 on failure.
void YRKStockCachManager::sendChangeUpload(int8_t operation, std::vector<std::string> codes,
                                           YRKSelfStockCallback callback) {
  // Filled by the completion handler and read by the success handler, so an addition can hand its
  // caller that first answer; this relies on the completion handler running first.
  auto record = std::make_shared<fnd::Value>();
  // The context is captured by plain pointer and has to outlive the request. The cache is held
  // weakly, so a request under way does not keep it alive.
  YRKAppContext* ctx = &context();
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  // A change lost before brings the whole list up once this one is answered, so the server takes
  // the whole list last.
  const bool catchUp = hasUnsentChanges();
  // Runs once the change is answered, whichever way. With an older loss the whole list follows
  // even when this change was taken, and only the answer to that upload clears the mark; a change
  // that arrives alone says nothing about the one lost before.
  auto answered = [weak, catchUp](bool taken) {
    auto self = std::static_pointer_cast<YRKStockCachManager>(weak.lock());
    if (!self) return;
    if (!taken) self->setUnsentChanges(true);
    if (catchUp) self->uploadLocalSelfStockWithType(2, nullptr);
  };
  socketRequest_->sendRequestIsSubReqCompletionSuccessFailure(
      make105(operation, codes), true, [record](const fnd::Value& answer) { *record = answer; },
      [record, ctx, operation, callback, answered](const fnd::Value& response) {
        // An answer that arrives can still be a refusal: another kind of object or a result other
        // than 0 counts as a failure, just like a failed request.
        auto reply = response.objectAs<MRDCommonInterface3003Subtype105>();
        if (!reply || reply->result() != 0) {
          answered(false);
          return call(callback, 1, response);
        }
        ctx->setSelfVerNum(static_cast<int64_t>(reply->version()));
        answered(true);
        call(callback, 2, operation == 0 ? *record : response);
      },
      [callback, answered](const fnd::Value& message) {
        answered(false);
        call(callback, 1, message.isNil() ? fnd::Value(kRequestFailed) : message);
      });
}

bool YRKStockCachManager::hasUnsentChanges() const { return options_.standardDefaults->boolForKey(kUnsentChangesKey); }

// Writes only when the mark really changes, since each upload answer ends here and most leave it
// as it was. The synchronize call pushes the mark out at once, because it has to survive a restart
// to be of use.
void YRKStockCachManager::setUnsentChanges(bool unsent) {
  fnd::UserDefaults& defaults = *options_.standardDefaults;
  if (defaults.boolForKey(kUnsentChangesKey) == unsent) return;
  if (unsent) CMLOG(CMLogLevelInfo, "self stocks: a change did not reach the server; the whole list goes next time");
  defaults.setBool(unsent, kUnsentChangesKey);
  defaults.synchronize();
}

void YRKStockCachManager::sendUnsentChanges() {
  if (hasUnsentChanges()) uploadLocalSelfStockWithType(2, nullptr);
}

// Sends the list as it stands at the call and lets the answer decide the unsent mark. Success is
// status 0 here, not the 2 of a single change.
void YRKStockCachManager::uploadLocalSelfStockWithType(int32_t type, YRKSelfStockCallback callBack) {
  YRKAppContext* ctx = &context();
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  // The mark is the opposite of the outcome: a failed upload sets it even when no change was lost
  // before, a successful one clears it.
  auto reached = [weak](bool sent) {
    if (auto self = std::static_pointer_cast<YRKStockCachManager>(weak.lock())) self->setUnsentChanges(!sent);
  };
  socketRequest_->sendRequestIsSubReqCompletionSuccessFailure(
      make105(static_cast<int8_t>(type), selfStockCodeArray()), true, nullptr,
      [ctx, callBack, reached](const fnd::Value& response) {
        auto reply = response.objectAs<MRDCommonInterface3003Subtype105>();
        if (!reply || reply->result() != 0) {
          reached(false);
          return call(callBack, 1, response);
        }
        ctx->setSelfVerNum(static_cast<int64_t>(reply->version()));
        reached(true);
        call(callBack, 0, response);
      },
      [callBack, reached](const fnd::Value& message) {
        reached(false);
        call(callBack, 1, message.isNil() ? fnd::Value(kRequestFailed) : message);
      });
}

// Sends the local codes and leaves the answer to syncAnswered. The user's name and token are taken
// directly, not through changeCredentials: the merge after a login runs while automatic
// synchronisation is still off, where changeCredentials would give empty ones.
void YRKStockCachManager::synchronousSelfStockWithType(int32_t mode, YRKSelfStockCallback callBack) {
  const std::string mac = deviceToken();
  const fnd::Value request = YRKMarketDataSubInterNo3003::makeRequestSubtype110(
      options_.user->userName(), mac, kPlatform, context().terminalId(), static_cast<int8_t>(mode), kGroup, kGroup,
      kGroup, codeArray(selfStockCodeArray()), kResultTag, 0, true, options_.user->sessionToken());
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  socketRequest_->sendRequestIsSubReqCompletionSuccessFailure(
      request, true, nullptr,
      [weak, mode, callBack](const fnd::Value& response) {
        // With the cache gone, the answer is dropped and the callback does not run; the failure
        // handler below needs no cache and reports in any case.
        if (auto self = std::static_pointer_cast<YRKStockCachManager>(weak.lock()))
          self->syncAnswered(mode, response, callBack);
      },
      [callBack](const fnd::Value&) { call(callBack, 1, kSyncFailed); });
}

// Turns the cloud's answer into the local list. Status 1 reports a refused or unreadable answer
// and leaves the lists alone; 0 means that the answer was taken without a quote refresh, and 2
// comes from the refresh that follows a new list.
void YRKStockCachManager::syncAnswered(int32_t mode, const fnd::Value& response, const YRKSelfStockCallback& callback) {
  auto reply = response.objectAs<MRDCommonInterface3003Subtype110>();
  if (!reply) return call(callback, 1, kSyncFailed);
  switch (reply->result()) {
    case 0: break;
    case 1: return call(callback, 1, "用户名出错，请重新同步");
    case 2: case 3: return call(callback, 1, kSyncFailed);
    default: return call(callback, 1, "同步出错");
  }
  // Only modes 1 and 2 bring the cloud list into the local one. For another mode the answer is
  // passed on, with neither the lists nor the version number changed.
  if (mode != 1 && mode != 2) return call(callback, 0, response);

  // An empty cloud list counts as none: a merge that brings back nothing keeps the local list.
  const bool hasList = reply->stkCodesData() && !reply->stkCodesData()->empty();
  if (!hasList) {
    // Mode 1 makes the local list follow the cloud, so no list there empties it here. Mode 2 skips
    // this block and changes nothing.
    if (mode == 1) {
      // An empty cloud list the server sent is still the cloud's list, of that version.
      if (reply->stkCodesData()) context().setSelfVerNum(static_cast<int64_t>(reply->version()));
      std::lock_guard<std::recursive_mutex> lock(mutex_);
      // Only the items are cleared by hand; saveSelfLocked rebuilds codes and records from them.
      // It does not write the pinned count, hence the second save.
      lists_->selfItems.clear();
      lists_->topStockNum = 0;
      saveSelfLocked();
      saveTopLocked();
    }
    return call(callback, 0, response);
  }

  context().setSelfVerNum(static_cast<int64_t>(reply->version()));
  std::vector<std::string> rest = usableCloudCodes(*reply->stkCodesData());
  std::vector<std::string> newList;
  {
    // The lock ends with this block, so the callback and the quote request below run without it.
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    Lists& l = *lists_;
    deriveTopLocked();
    // Pinned codes the cloud still has come first in their local order, the others follow in the
    // cloud's order. With A, B, C pinned and D, C, A from the cloud, the new list is A, C, D with
    // a count of 2. A local code the answer lacks is dropped.
    for (const auto& code : l.selfTop) {
      auto it = std::find(rest.begin(), rest.end(), code);
      if (it == rest.end()) continue;
      CMLOG(CMLogLevelInfo, "sevice has top code %@", code);
      newList.push_back(code);
      rest.erase(it);
    }
    l.topStockNum = static_cast<int64_t>(newList.size());
    newList.insert(newList.end(), rest.begin(), rest.end());
    saveTopLocked();
    // The items follow the new codes at once, with what the cache knows of each; the quote
    // refresh below completes them.
    std::vector<ItemPtr> items;
    for (const auto& code : newList) {
      // This looks into the old items, so it has to run before they are replaced below.
      ItemPtr item = cachedSelfItemLocked(code);
      if (!item) {
        item = std::make_shared<YRKStockListItem>();
        item->setCode(code);
        item->setName("--");
      }
      items.push_back(item);
    }
    l.selfItems = std::move(items);
    saveSelfLocked();
    // A code is either a self stock or a history entry, not both, so what the cloud brought in
    // leaves the history.
    for (const auto& code : newList) removeHistoryLocked(code);
  }
  if (newList.empty()) return call(callback, 0, response);
  // A failed quote request is not passed on: the cloud list has been taken by then, and status 1
  // would report the whole synchronisation as failed.
  requestSelfStockWithCallBack([callback](int32_t status, const fnd::Value& object) {
    if (status != 1) call(callback, status, object);
  });
}

void YRKStockCachManager::unbindAccoundAndDeviceTokenCompletion(YRKSelfStockCallback completion) {
  socketRequest_->sendRequestIsSubReqCompletionSuccessFailure(
      YRKMarketDataSubInterNo3003::makeRequestSubtype111(deviceToken(), kResultTag, 2, true), true, nullptr,
      [completion](const fnd::Value& response) { call(completion, 0, response); },
      [completion](const fnd::Value&) { call(completion, 1, kRequestFailed); });
}

// Adds one request for each part to a group, sends the group and hands the joined replies to
// `ended` when it completes. Each failed part reports status 1 by itself; its rows are then
// missing from what `ended` gets, so `ended` has to cope with a short or empty list.
void YRKStockCachManager::sendQuoteGroup(const std::vector<std::string>& codes, bool history,
                                         YRKSelfStockCallback callBack,
                                         std::function<void(YRKStockCachManager&, std::vector<ItemPtr>)> ended) {
  auto state = std::make_shared<RefreshState>();
  const auto parts = partsOf(codes, true);
  // All slots must exist before a request is added, since the handlers write by index.
  state->replies.resize(parts.size());
  for (size_t i = 0; i < parts.size(); ++i) {
    const auto& part = parts[i];
    // The history asks its first part as list 106; a history part takes only a whole reply.
    const uint16_t list =
        history && i == 0 ? YRKMarketDataInterfaceList::kListSelfStocks : YRKMarketDataInterfaceList::kListCodes;
    // Zero accepts a reply of any length: the self list sorts rows in by code and can use a
    // partial one. The history takes its reply whole or not at all, so 50 codes answered by 49
    // rows leave the slot empty.
    const size_t whole = history ? part.size() : 0;
    socketRequest_->addVirudItemCompletionSuccessFailure(
        YRKMarketDataInterfaceList::makeRequestStockListInfo(list, kQuoteFields, 0, 0, 0,
                                                             static_cast<int16_t>(part.size()), part, 1, 0, true),
        nullptr,
        [state, i, whole](const fnd::Value& response) {
          auto reply = response.objectAs<MRDPackageData2955>();
          if (reply && (whole == 0 || reply->rows().size() == whole)) state->replies[i] = reply->rows();
        },
        [callBack](const fnd::Value&) { call(callBack, 1, kRequestFailed); });
  }
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  socketRequest_->sendVirudWithCompletion([weak, state, ended = std::move(ended)](const fnd::Value&) {
    auto self = std::static_pointer_cast<YRKStockCachManager>(weak.lock());
    if (!self) return;
    std::vector<ItemPtr> replies;
    for (const auto& part : state->replies) replies.insert(replies.end(), part.begin(), part.end());
    ended(*self, std::move(replies));
  });
}

// Takes the quotes into the list as it is when they arrive, not as it was when they were asked. If
// A and B were sent and B was deleted meanwhile, the replies no longer match the current codes; A
// is then updated by code and B does not come back.
void YRKStockCachManager::requestSelfStockWithCallBack(YRKSelfStockCallback callBack) {
  sendQuoteGroup(selfStockCodeArray(), false, callBack, [callBack](YRKStockCachManager& self, std::vector<ItemPtr> replies) {
    std::vector<ItemPtr> items;
    {
      std::lock_guard<std::recursive_mutex> lock(self.mutex_);
      Lists& l = *self.lists_;
      if (codesOf(replies) == l.selfCodes) {
        items = std::move(replies);
      } else {
        // Each current code keeps its place; its item is completed from the cache, then from
        // the reply of the same code.
        for (const auto& code : l.selfCodes) {
          auto item = std::make_shared<YRKStockListItem>();
          item->setCode(code);
          item->setName("--");
          // The cache comes first and the reply second, because convertItemData overwrites what it
          // copies: a code missing from the reply keeps its known values, any other gets the fresh
          // ones.
          if (auto cached = self.cachedSelfItemLocked(code)) convertItemData(*item, *cached);
          if (auto fresh = itemWithCode(replies, code)) convertItemData(*item, *fresh);
          items.push_back(item);
        }
      }
      l.selfItems = items;
      self.saveSelfLocked();
    }
    call(callBack, 2, itemArray(items));
  });
}

// All or nothing: the replies replace the items only when their codes equal the current history in
// content and order. Otherwise the old items stay and the callback gets no success.
void YRKStockCachManager::requestHistoryStockWithCallBack(YRKSelfStockCallback callBack) {
  sendQuoteGroup(historyStockCodeArray(), true, callBack, [callBack](YRKStockCachManager& self, std::vector<ItemPtr> replies) {
    bool taken = false;
    {
      std::lock_guard<std::recursive_mutex> lock(self.mutex_);
      Lists& l = *self.lists_;
      if (codesOf(replies) == l.historyCodes) {
        l.historyItems = replies;
        taken = true;
      }
      self.saveHistoryLocked();
    }
    if (taken) call(callBack, 2, itemArray(replies));
  });
}

void YRKStockCachManager::refreshSelfAndHistoryStock(YRKSelfStockCallback callBack) {
  // Only success goes on, without its object, so the callback can run twice, once for each list,
  // and failures pass silently.
  auto forward = [callBack](int32_t status, const fnd::Value&) {
    if (status == 2) call(callBack, 2, fnd::Value());
  };
  requestHistoryStockWithCallBack(forward);
  requestSelfStockWithCallBack(forward);
}

// ---- hooks ----

void YRKStockCachManager::loginSuccess(const fnd::Notification& notification) {
  if (options_.communityLogin) options_.communityLogin();
  YRKAppContext& ctx = context();
  const std::string name = options_.user->userName();
  const bool isAuto = notification.userInfo.boolFor("uik_isAutoLogin") || options_.user->isAutoLogin();
  // Another user than last time: automatic synchronisation goes off, so changes are uploaded
  // without credentials until the merge succeeds and switches it on again. After an automatic
  // login no merge is started and the switch stays off.
  if (name != ctx.lastUserName().value_or(std::string())) {
    ctx.setLastUserName(name);
    ctx.setAutoSyncSelfStockList(false);
    if (!isAuto) {
      // The merge carries the session token, which comes just after the login.
      std::weak_ptr<YRKStockCachManager> weak = sharedAs<YRKStockCachManager>();
      options_.user->whenSessionReady([weak] {
        if (auto self = weak.lock()) self->startLoginSync(true);
      });
    }
  }
  if (isAuto) return;
  // For a new name the switch was cleared above, so this is the quiet synchronisation of a
  // returning user, without toasts.
  if (ctx.autoSyncSelfStockList()) {
    std::weak_ptr<YRKStockCachManager> weak = sharedAs<YRKStockCachManager>();
    options_.user->whenSessionReady([weak] {
      if (auto self = weak.lock()) self->startLoginSync(false);
    });
  }
}

// Posts the start notice at once and does the rest on the main queue. With report true the user
// sees the outcome, and only success switches automatic synchronisation on. With it false the list
// notice is posted whatever the status. The end notice comes last in both cases.
void YRKStockCachManager::startLoginSync(bool report) {
  fnd::NotificationCenter::defaultCenter().post(kSelfStockAsyncStartNotification);
  onMain([report](YRKStockCachManager& self) {
    YRKAppContext* ctx = &self.context();
    // The function and the context pointer are copied out, as the answer's handler does not hold
    // the cache.
    auto toast = self.options_.showToast;
    self.synchronousSelfStockWithType(2, [report, ctx, toast](int32_t status, const fnd::Value&) {
      auto& center = fnd::NotificationCenter::defaultCenter();
      if (!report) {
        center.post(kSelfStockAsyncNotification);
      } else if (status == 1) {
        toast("本地和云端自选股合并失败");
      } else {
        ctx->setAutoSyncSelfStockList(true);
        center.post(kSelfStockAsyncNotification);
        toast("本地和云端自选股合并成功");
      }
      center.post(kSelfStockAsyncEndNotification);
    });
  });
}

void YRKStockCachManager::apnsRegisterSuccess(const fnd::Notification&) {
  fnd::UserDefaults& defaults = *options_.standardDefaults;
  if (defaults.boolForKey(kFirstPushRegistrationKey)) return;
  // Set before the requests go out, so a second registration notice does not repeat them, even if
  // they fail.
  defaults.setBool(true, kFirstPushRegistrationKey);
  defaults.synchronize();
  onMain([](YRKStockCachManager& self) {
    // The unbinding is sent before the list, as both name the same device token.
    self.unbindAccoundAndDeviceTokenCompletion(nullptr);
    self.uploadLocalSelfStockWithType(2, nullptr);
  });
}

}  // namespace yrk
