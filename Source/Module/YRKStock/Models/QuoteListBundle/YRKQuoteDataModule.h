#pragma once
// YRKQuoteDataModule: the data module behind every sortable quote list. It asks the market
// server (interface 2955) for one page of a ranked list or for the quotes of a list of codes,
// keeps the rows received in a cache keyed by the row's position in the whole server-side list
// (0 = first row), and tells one observer when the cache changed or a request failed. It never
// sorts, formats or shows anything: rows are the list items exactly as the reply gives them.
//
// Page request (fetch2955ItemsWithListTypeFieldTypeSortFieldSortDirectionBeginPosReqCount):
// list type, field mask, sort field (a column number), direction (0 descending, 1 ascending),
// begin position and count; fill type 1, tag 0, parsed reply. Its reply:
//   - totalCount = the reply's total;
//   - with needReload set: the cache is emptied and the rows stored under 0, 1, 2, ... whatever
//     the begin position;
//   - otherwise merged: row i under begin + i (replacing what was there), or under i when
//     begin + rows exceeds the total (the list shrank); rows outside the reply stay;
//   - the observer is told, and only then needReload cleared: the observer of a reload still
//     reads it set (to scroll to the top or reset its row count).
// Code-list request (fetch2955ItemsWithListTypeFieldTypeCodeList): the quotes of exactly these
// codes (the list type must be a code-list type: above 60000, 106 or 107); an empty list sends
// nothing and tells nobody. Its reply replaces the cache with the rows under 0, 1, 2, ... and
// sets totalCount; needReload is neither read nor cleared.
//
// Failures keep the cache, totalCount and needReload as they were; the observer hears the message
// of the data module base ("网络异常,解析失败", "网络不给力,请求超时", "网络不给力", "网络异常"). A
// successful answer that carries no list reply counts as a parse failure ("网络异常,解析失败").
// An observer that does not answer the error operation leaves the message to the log (ERROR).
//
// Threads: every completion block runs on the main queue (invokeCallback is moved there even when
// the answer comes on it), so the cache changes and the observer calls happen on the main thread
// only; the cache is not locked. A reply after the observer was detached (or went away) updates
// the cache and tells nobody; a reply after the module went away is dropped.

#include "DLMsgCenterModuleBase.h"
#include "YRKStockListItem.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace yrk {

class YRKQuoteDataModule;

// Row position in the whole list -> row.
using YRKQuoteListItemCache = std::map<uint64_t, std::shared_ptr<YRKStockListItem>>;

class YRKQuoteDataModuleDelegate {
 public:
  virtual ~YRKQuoteDataModuleDelegate() = default;
  // After every successful reply: the live cache (not a copy) and totalCount.
  virtual void quoteDataModuleDidListItemsUpdatedMaxCount(YRKQuoteDataModule& module,
                                                          const YRKQuoteListItemCache& listItems,
                                                          int64_t maxCount) = 0;
  // Optional: an observer that wants the failure messages answers true here.
  virtual bool answersFetchDataErrorWithMessage() const { return false; }
  virtual void quoteDataModuleFetchDataErrorWithMessage(YRKQuoteDataModule& module, const std::string& message) {
    (void)module;
    (void)message;
  }
};

class YRKQuoteDataModule : public DLMsgCenterModuleBase {
  FND_CLASS(YRKQuoteDataModule)

 public:
  YRKQuoteDataModule() = default;
  // Create with std::make_shared (the module listens for its answers through shared ownership).
  explicit YRKQuoteDataModule(std::weak_ptr<YRKQuoteDataModuleDelegate> observer);
  ~YRKQuoteDataModule() override;

  void attachObserver(std::weak_ptr<YRKQuoteDataModuleDelegate> observer);
  void detachObserver();
  std::shared_ptr<YRKQuoteDataModuleDelegate> observer() const { return observer_.lock(); }

  void fetch2955ItemsWithListTypeFieldTypeSortFieldSortDirectionBeginPosReqCount(uint16_t listType, uint16_t fieldType,
                                                                                  int8_t sortField, bool sortDirection,
                                                                                  int16_t beginPos, int16_t reqCount);
  void fetch2955ItemsWithListTypeFieldTypeCodeList(uint16_t listType, uint16_t fieldType,
                                                   const std::vector<std::string>& codeList);

  void clearCache() { listItemCache_.clear(); }
  const YRKQuoteListItemCache& listItemCache() const { return listItemCache_; }
  int64_t totalCount() const { return totalCount_; }
  bool needReload() const { return needReload_; }
  void setNeedReload(bool needReload) { needReload_ = needReload; }

  // Debug aids: the rows to the log at INFO, one line each ("%@-->%@\n" key and name, keys in
  // ascending order; "%d-->%@\n code:%@" index, name and code).
  static void traceStockList(const YRKQuoteListItemCache& listItems);
  static void traceStockArray(const std::vector<std::shared_ptr<YRKStockListItem>>& items);

  // Completion blocks run asynchronously on the main queue.
  void invokeCallback(const DLCompletionBlock& callback, const fnd::Value& data,
                      const DLErrorPtr& error) const override;

 private:
  enum class ReplyKind { Page, CodeList };
  void handleReply(ReplyKind kind, int16_t beginPos, const fnd::Value& data, const DLErrorPtr& error);
  void notifyUpdate();
  void notifyError(const std::string& message);
  DLCompletionBlock completion(ReplyKind kind, int16_t beginPos);

  std::weak_ptr<YRKQuoteDataModuleDelegate> observer_;
  YRKQuoteListItemCache listItemCache_;
  int64_t totalCount_ = 0;
  bool needReload_ = false;
};

}  // namespace yrk
