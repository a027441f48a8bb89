/*
 * Sends ranked-page and code-list requests and folds their parsed replies into one row cache,
 * which a weakly held observer then reads. Each fetch hands over a completion block tagged with
 * the kind of reply and the begin position; handleReply uses that tag to choose between replacing
 * and merging. The total, the cache, the notification and the reload flag are handled in that
 * order, and the observer can see the difference. Pending blocks hold the module weakly, so they
 * do not keep it alive.
 */
#include "YRKQuoteDataModule.h"

#include "CMLogMessage.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Thread.h"
#include "MRDPackageData2955.h"
#include "YRKMarketDataInterface+List.h"

namespace yrk {

namespace YRKQuoteDataModule_detail {
// The data module base's text for an answer that could not be read.
constexpr char kParseFailedMessage[] = "网络异常,解析失败";
}  // namespace YRKQuoteDataModule_detail

YRKQuoteDataModule::YRKQuoteDataModule(std::weak_ptr<YRKQuoteDataModuleDelegate> observer)
    : observer_(std::move(observer)) {}

YRKQuoteDataModule::~YRKQuoteDataModule() {
  listItemCache_.clear();
  observer_.reset();
}

void YRKQuoteDataModule::attachObserver(std::weak_ptr<YRKQuoteDataModuleDelegate> observer) {
  observer_ = std::move(observer);
}

void YRKQuoteDataModule::detachObserver() { observer_.reset(); }

// Needs a module owned by a shared_ptr, since shared_from_this throws otherwise; for the same
// reason no request can be sent from the constructor. The cast is there because shared_from_this
// yields the base type.
DLCompletionBlock YRKQuoteDataModule::completion(ReplyKind kind, int16_t beginPos) {
  std::weak_ptr<YRKQuoteDataModule> weak = std::static_pointer_cast<YRKQuoteDataModule>(shared_from_this());
  return [weak, kind, beginPos](const fnd::Value& data, const DLErrorPtr& error) {
    if (auto self = weak.lock()) self->handleReply(kind, beginPos, data, error);
  };
}

void YRKQuoteDataModule::fetch2955ItemsWithListTypeFieldTypeSortFieldSortDirectionBeginPosReqCount(
    uint16_t listType, uint16_t fieldType, int8_t sortField, bool sortDirection, int16_t beginPos, int16_t reqCount) {
  const fnd::Value request = YRKMarketDataInterfaceList::makeRequestStockListInfo(
      listType, fieldType, sortField, sortDirection ? 1 : 0, beginPos, reqCount, {}, 1, 0, true);
  requestMarketCommonRequestWithReqData(request, completion(ReplyKind::Page, beginPos));
}

void YRKQuoteDataModule::fetch2955ItemsWithListTypeFieldTypeCodeList(uint16_t listType, uint16_t fieldType,
                                                                     const std::vector<std::string>& codeList) {
  if (codeList.empty()) return;
  const fnd::Value request = YRKMarketDataInterfaceList::makeRequestStockListInfo(
      listType, fieldType, 0, 0, 0, int16_t(codeList.size()), codeList, 1, 0, true);
  requestMarketCommonRequestWithReqData(request, completion(ReplyKind::CodeList, 0));
}

void YRKQuoteDataModule::invokeCallback(const DLCompletionBlock& callback, const fnd::Value& data,
                                        const DLErrorPtr& error) const {
  if (!callback) return;
  // Captures copies, because the arguments may be gone by the time the block runs.
  fnd::DispatchQueue::mainQueue().async([callback, data, error] { callback(data, error); });
}

void YRKQuoteDataModule::handleReply(ReplyKind kind, int16_t beginPos, const fnd::Value& data,
                                     const DLErrorPtr& error) {
  // Both failure exits come before the first assignment, so a failed reload leaves its flag set
  // for the next page reply.
  if (error) {
    notifyError(error->localizedDescription());
    return;
  }
  const auto reply = data.objectAs<MRDPackageData2955>();
  if (!reply) {
    notifyError(YRKQuoteDataModule_detail::kParseFailedMessage);
    return;
  }
  // Set before the merge test below, which has to compare with the new total, not the previous
  // one.
  totalCount_ = reply->total();
  const auto rows = reply->rows();
  // The flag is read when the reply arrives, not when the request is sent, so setting it also
  // affects a page already on its way.
  const bool replace = kind == ReplyKind::CodeList || needReload_;
  uint64_t offset = 0;
  if (replace) {
    listItemCache_.clear();
  } else if (beginPos > 0 && int64_t(beginPos) + int64_t(rows.size()) <= totalCount_) {
    offset = uint64_t(beginPos);
  }
  for (size_t i = 0; i < rows.size(); ++i) listItemCache_[offset + i] = rows[i];
  notifyUpdate();
  if (kind == ReplyKind::Page) needReload_ = false;
}

void YRKQuoteDataModule::notifyUpdate() {
  if (!observer_.lock()) return;
  auto self = std::static_pointer_cast<YRKQuoteDataModule>(shared_from_this());
  // Holds the module strongly, because the observer receives references to it and to its cache.
  // The observer is looked up again when the call runs, so one detached meanwhile is not told.
  auto call = [self] {
    if (auto observer = self->observer_.lock())
      observer->quoteDataModuleDidListItemsUpdatedMaxCount(*self, self->listItemCache_, self->totalCount_);
  };
  // The direct call matters: were it queued, handleReply would clear needReload_ before the
  // observer could read it.
  if (fnd::Thread::isMainThread()) {
    call();
  } else {
    fnd::DispatchQueue::mainQueue().async(call);
  }
}

void YRKQuoteDataModule::notifyError(const std::string& message) {
  auto observer = observer_.lock();
  if (!observer || !observer->answersFetchDataErrorWithMessage()) {
    CMLogMessage(__FILE__, __func__, __LINE__, CMLogLevelError, "%@", message);
    return;
  }
  // Unlike an update, an error is always queued and stays bound to the observer found here, even
  // if another one is attached before it runs.
  std::weak_ptr<YRKQuoteDataModule> weak = std::static_pointer_cast<YRKQuoteDataModule>(shared_from_this());
  std::weak_ptr<YRKQuoteDataModuleDelegate> target = observer;
  fnd::DispatchQueue::mainQueue().async([weak, target, message] {
    auto self = weak.lock();
    auto observer = target.lock();
    if (self && observer) observer->quoteDataModuleFetchDataErrorWithMessage(*self, message);
  });
}

void YRKQuoteDataModule::traceStockList(const YRKQuoteListItemCache& listItems) {
  // A null row is logged with an empty name instead of being dereferenced.
  for (const auto& [key, item] : listItems)
    CMLogMessage(__FILE__, __func__, __LINE__, CMLogLevelInfo, "%@-->%@\n", std::to_string(key),
                 item ? item->name() : std::string());
}

void YRKQuoteDataModule::traceStockArray(const std::vector<std::shared_ptr<YRKStockListItem>>& items) {
  for (size_t i = 0; i < items.size(); ++i)
    CMLogMessage(__FILE__, __func__, __LINE__, CMLogLevelInfo, "%d-->%@\n code:%@", int(i),
                 items[i] ? items[i]->name() : std::string(), items[i] ? items[i]->code() : std::string());
}

}  // namespace yrk
