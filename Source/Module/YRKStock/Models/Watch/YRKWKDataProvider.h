#pragma once
// YRKWKDataProvider: the data module that answers a paired watch's requests. A request is a
// dictionary with "ActionType" (and "StockCode" / "FunCode"), plus "taskIdf", the per-request
// background task the application delegate started; the answer is one dictionary handed to the
// reply callback, after which the task is ended.
//
//   "requestStockDetail"   2955 list 107, mask 17, count 1, [code], fill 1 ->
//                          {"item": quote row without "type"}
//   "requestMinuteLine"    2942 from position 0 -> {"item": {"totalNum", "data": [price, ...]}}
//                          (prices as integers in the packet's units); failure -> {"item": {}}
//   "requestIndexStock"    2955 list 101, mask 0, count 2 (a range of that list) ->
//                          {"indexStock": [{"name", "code", "zf", "np"}]}, only the rows of
//                          "SH000001" and "SZ399006", in reply order
//   "SendUserOperationAnalysis"  "FunCode" Open 20078, Glance 20079, Money 20080, Share 20081,
//                          Speak 20082, Heartbeat 20083, anything else 20078, recorded as a user
//                          operation -> {}
//   "requestLocalStock"    the self-stock cache's rows -> {"selfStock": [quote row with "type"]}
//   "requestSelfStock"     the cache's codes asked by 2955 list 107, mask 17 ->
//                          {"selfStock": [...]} in reply order; failure -> {"selfStock": []}
//   anything else          {"error": "不支持该操作类型"}
// Quote row: "name", "code", ("type"), "zf" (change % with unit), "zd", "zs" (volume), "hs"
// (turnover), "np", "hp", "lp", "op", "cp" (prices), "decimal", as the list rows format them.
//
// Every market request is delayable: while the market channel is down it waits in this
// module's queue and goes out on the next connection.
//
// Mended: a self-stock list of more than 20 codes keeps every code. The codes go out in
// requests of at most 20 (one list request holds at most 20), and the rows of all of them are
// answered together, in the list's order; when one of them fails the answer is
// {"selfStock": []}, as for a single failed request.
// Chosen where open: a stock-detail or index request whose request fails or brings no row, and
// a stock-detail or minute-line request without "StockCode", are answered with an empty
// dictionary (the watch is never left waiting until its task expires).
//
// Replies run on the message centre's global high-priority queue.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DLMsgCenterModuleBase.h"
#include "Foundation/Value.h"
#include "YRKStockListItem.h"

namespace yrk {

inline constexpr char kWatchUnsupportedAction[] = "不支持该操作类型";

// The local self-stock cache (YRKStockCachManager) as the watch reads it. The stand-in default
// holds no self-stocks; the self-stock feature installs its cache.
class YRKWatchSelfStockCache {
 public:
  virtual ~YRKWatchSelfStockCache() = default;
  virtual std::vector<std::string> selfStockCodeArray() const { return {}; }
  virtual std::vector<std::shared_ptr<YRKStockListItem>> selfStockItemArray() const { return {}; }
};

class YRKWKDataProvider : public DLMsgCenterModuleBase {
  FND_CLASS(YRKWKDataProvider)

 public:
  using Reply = std::function<void(const fnd::Value& reply)>;
  static constexpr size_t kMaxCodesPerRequest = 20;

  struct Options {
    std::shared_ptr<YRKWatchSelfStockCache> selfStockCache;  // default: the empty stand-in
    // Records a user operation (default: the shared YRKCommonRequestModule).
    std::function<void(int64_t code)> addOperationItem;
    // Ends a background task (default: the shared application, on the main queue). Not called
    // for the invalid identifier.
    std::function<void(uint64_t task)> endBackgroundTask;
  };

  static std::shared_ptr<YRKWKDataProvider> create(Options options = {});
  static YRKWKDataProvider& sharedYRKWKDataProvider();
  static YRKWKDataProvider& sharedInstance() { return sharedYRKWKDataProvider(); }

  explicit YRKWKDataProvider(Options options = {});

  void handleWatchKitRequest(const fnd::Value& request, Reply reply);
  void requestLocalStockWithCompetition(Reply reply);
  void requestSelfStockWithCompetition(Reply reply);

  // The reply parts, from rows.
  static fnd::Value quoteRow(const YRKStockListItem& item, bool withType);
  static fnd::Value indexStockReply(const std::vector<std::shared_ptr<YRKStockListItem>>& rows);
  static int64_t operationCodeForFunCode(const std::string& funCode);

 private:
  void sendDelayed(fnd::Value reqData, DLCompletionBlock completion);
  void endTask(uint64_t task) const;

  Options options_;
};

}  // namespace yrk
