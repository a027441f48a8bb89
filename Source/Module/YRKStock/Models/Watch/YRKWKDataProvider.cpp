/*
 * Answers the requests of a watch with dictionaries built from stock data. handleWatchKitRequest
 * picks a branch by the action text; quotes, minute lines and indexes come from market requests
 * that answer later, while the local list is read from the self-stock cache at once. Its branches
 * end in one shared answer step, which replies first and then ends the background task named in
 * the request. The options hold the cache and the two hooks, and the constructor fills in those
 * the caller left out. Self-stock quotes may take several market requests, whose rows are gathered
 * in a shared batch before a single reply goes out.
 */
#include "YRKWKDataProvider.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "CMLogMessage.h"
#include "Foundation/Dispatch.h"
#include "MRDPackageData2942.h"
#include "MRDPackageData2955.h"
#include "NSDictionary+DLMessageCenter.h"
#include "UIKit/Application.h"
#include "YRKCommonRequestModule.h"
#include "YRKMarketDataInterface+List.h"
#include "YRKMarketDataInterface+Quote.h"
#include "YRKStockListItem+Tools.h"

namespace yrk {

namespace YRKWKDataProvider_detail {

constexpr uint16_t kCodeList = 107;
constexpr uint16_t kIndexList = 101;
constexpr uint16_t kQuoteMask = 17;
// The two index codes serve twice: they are asked for in the index request, and indexStockReply
// keeps only rows with these codes. An index added in one place has to be added in the other.
constexpr char kShanghaiIndex[] = "SH000001";
constexpr char kChiNextIndex[] = "SZ399006";

// A reply of another class gives an empty list, so callers handle it like a reply without rows.
std::vector<std::shared_ptr<YRKStockListItem>> rowsOf(const fnd::Value& data) {
  auto reply = data.objectAs<MRDPackageData2955>();
  return reply ? reply->rows() : std::vector<std::shared_ptr<YRKStockListItem>>{};
}

// The "selfStock" key is present even when no row is left, so an empty list and a failed request
// look the same to the watch. Null rows are skipped.
fnd::Value selfStockReply(const std::vector<std::shared_ptr<YRKStockListItem>>& rows) {
  auto list = fnd::Value::array();
  for (const auto& row : rows) {
    if (row) list.append(YRKWKDataProvider::quoteRow(*row, true));
  }
  return fnd::Value::dictionary({{"selfStock", list}});
}

// The rows of the self-stock requests, gathered until every part answered.
struct SelfStockBatch {
  // Guards the three fields below while parts are outstanding, since completions may arrive at the
  // same time.
  std::mutex mutex;
  // One slot for each request, by its position, so the rows keep the order of the codes whichever
  // part answers first.
  std::vector<std::vector<std::shared_ptr<YRKStockListItem>>> parts;
  size_t waiting = 0;
  bool failed = false;
};

}  // namespace YRKWKDataProvider_detail

std::shared_ptr<YRKWKDataProvider> YRKWKDataProvider::create(Options options) {
  return std::make_shared<YRKWKDataProvider>(std::move(options));
}

YRKWKDataProvider& YRKWKDataProvider::sharedYRKWKDataProvider() {
  // The pointer is allocated once and never deleted, so the shared provider is not destroyed at
  // exit while a late completion may still use it.
  static auto* shared = new std::shared_ptr<YRKWKDataProvider>(create());
  return **shared;
}

// Options that the caller supplied are kept and only empty ones get a default, so the methods can
// use the cache and both hooks without checking them.
YRKWKDataProvider::YRKWKDataProvider(Options options) : options_(std::move(options)) {
  if (!options_.selfStockCache) options_.selfStockCache = std::make_shared<YRKWatchSelfStockCache>();
  if (!options_.addOperationItem) {
    options_.addOperationItem = [](int64_t code) { YRKCommonRequestModule::sharedInstance().addOperationItem(code); };
  }
  if (!options_.endBackgroundTask) {
    options_.endBackgroundTask = [](uint64_t task) {
      // Ending the task is posted to the main queue, so the hook returns before the task has
      // ended.
      fnd::DispatchQueue::mainQueue().async([task] { ui::Application::sharedApplication().endBackgroundTask(task); });
    };
  }
}

// Values go out as finished display texts; "type" is the exception and is a number. It is set for
// self-stock rows and left out of the single quote.
fnd::Value YRKWKDataProvider::quoteRow(const YRKStockListItem& item, bool withType) {
  namespace t = YRKStockListItemTools;
  auto row = fnd::Value::dictionary({{"name", item.name()}, {"code", item.code()}});
  if (withType) row.set("type", int64_t(item.type()));
  row.set("zf", t::getZFStringWithUnit(item));
  row.set("zd", t::getZDString(item));
  row.set("zs", t::getVolString(item));
  row.set("hs", t::getHSString(item));
  row.set("np", t::getNewPriceString(item));
  row.set("hp", t::getHighPriceString(item));
  row.set("lp", t::getLowPriceString(item));
  row.set("op", t::getOpenPriceString(item));
  row.set("cp", t::getLastClosePriceString(item));
  row.set("decimal", std::to_string(int(item.decimal())));
  return row;
}

fnd::Value YRKWKDataProvider::indexStockReply(const std::vector<std::shared_ptr<YRKStockListItem>>& rows) {
  namespace d = YRKWKDataProvider_detail;
  auto list = fnd::Value::array();
  for (const auto& row : rows) {
    // Null rows and other codes are dropped, so the list may come out empty although rows were
    // given.
    if (!row || (row->code() != d::kShanghaiIndex && row->code() != d::kChiNextIndex)) continue;
    list.append(fnd::Value::dictionary({{"name", row->name()},
                                        {"code", row->code()},
                                        {"zf", YRKStockListItemTools::getZFStringWithUnit(*row)},
                                        {"np", YRKStockListItemTools::getNewPriceString(*row)}}));
  }
  return fnd::Value::dictionary({{"indexStock", list}});
}

// The names are matched exactly: "Money" gives 20080, while "money", an empty text or an unknown
// name falls through to 20078, the same code as "Open".
int64_t YRKWKDataProvider::operationCodeForFunCode(const std::string& funCode) {
  static const std::pair<const char*, int64_t> kCodes[] = {{"Open", 20078},  {"Glance", 20079}, {"Money", 20080},
                                                           {"Share", 20081}, {"Speak", 20082},  {"Heartbeat", 20083}};
  for (const auto& [name, code] : kCodes) {
    if (funCode == name) return code;
  }
  return 20078;
}

void YRKWKDataProvider::sendDelayed(fnd::Value reqData, DLCompletionBlock completion) {
  reqData.set(kReqDelayRequest, true);
  sendRequest(reqData, std::move(completion));
}

void YRKWKDataProvider::endTask(uint64_t task) const {
  // The invalid identifier means there is no task to end, so the hook is not called with it.
  if (task != ui::Application::kInvalidBackgroundTask) options_.endBackgroundTask(task);
}

void YRKWKDataProvider::handleWatchKitRequest(const fnd::Value& request, Reply reply) {
  namespace d = YRKWKDataProvider_detail;
  namespace list = YRKMarketDataInterfaceList;
  const uint64_t task = request["taskIdf"].uintValue();
  const std::string action = request.stringFor("ActionType");
  const std::string code = request.stringFor("StockCode");
  auto self = sharedAs<YRKWKDataProvider>();
  // The order matters: once its background task has ended the system may suspend the app, so the
  // reply goes first. The task is ended even without a reply callback. The captured self keeps the
  // provider alive until a late completion gets here.
  auto answer = [self, task, reply](const fnd::Value& dict) {
    if (reply) reply(dict);
    self->endTask(task);
  };

  if (action == "requestStockDetail" || action == "requestMinuteLine") {
    // Without a code no market request is sent, but the answer still goes out so that the task
    // ends.
    if (code.empty()) {
      answer(fnd::Value::dictionary());
      return;
    }
    if (action == "requestStockDetail") {
      sendDelayed(list::makeRequestStockListInfo(d::kCodeList, d::kQuoteMask, 0, 0, 0, 1, {code}, 1, 0, true),
                  [answer](const fnd::Value& data, const DLErrorPtr& error) {
                    auto rows = error ? std::vector<std::shared_ptr<YRKStockListItem>>{} : d::rowsOf(data);
                    // An error, a reply of another class, an empty list and a null first row all
                    // end in the same empty dictionary, without an "item".
                    if (rows.empty() || !rows.front()) {
                      answer(fnd::Value::dictionary());
                      return;
                    }
                    answer(fnd::Value::dictionary({{"item", quoteRow(*rows.front(), false)}}));
                  });
    } else {
      sendDelayed(YRKMarketDataInterfaceQuote::makeRequestMinuteLineData(code, 0, 0, true),
                  [answer](const fnd::Value& data, const DLErrorPtr& error) {
                    auto minute = error ? nullptr : data.objectAs<MRDPackageData2942>();
                    if (!minute) {
                      // Here a failure still carries an "item", though an empty one, unlike the
                      // stock detail above.
                      answer(fnd::Value::dictionary({{"item", fnd::Value::dictionary()}}));
                      return;
                    }
                    auto prices = fnd::Value::array();
                    // The prices are sent as plain integers in the order of the points: points of
                    // 1010 and 1012 give [1010, 1012]. The total is sent beside them and is not
                    // taken from the length of this list.
                    for (const auto& point : minute->minuteLineInfo()) prices.append(int64_t(point.price()));
                    answer(fnd::Value::dictionary(
                        {{"item", fnd::Value::dictionary({{"totalNum", int64_t(minute->totalNum())}, {"data", prices}})}}));
                  });
    }
    return;
  }
  if (action == "requestIndexStock") {
    sendDelayed(list::makeRequestStockListInfo(d::kIndexList, 0, 0, 0, 0, 2, {d::kShanghaiIndex, d::kChiNextIndex}, 0,
                                               0, true),
                [answer](const fnd::Value& data, const DLErrorPtr& error) {
                  auto rows = error ? std::vector<std::shared_ptr<YRKStockListItem>>{} : d::rowsOf(data);
                  // No rows at all give an empty dictionary; rows without either index give an
                  // "indexStock" key with an empty list.
                  answer(rows.empty() ? fnd::Value::dictionary() : indexStockReply(rows));
                });
    return;
  }
  if (action == "SendUserOperationAnalysis") {
    options_.addOperationItem(operationCodeForFunCode(request.stringFor("FunCode")));
    answer(fnd::Value::dictionary());
    return;
  }
  // The operations a watch may name ("<action>WithCompetition:"); nothing else is looked up.
  if (action == "requestLocalStock") {
    // The answer step is passed on as the reply, so the background task ends when the operation
    // replies, whether that is at once or after the market requests.
    requestLocalStockWithCompetition(answer);
  } else if (action == "requestSelfStock") {
    requestSelfStockWithCompetition(answer);
  } else {
    // An unknown action is answered too, otherwise its background task would stay open.
    answer(fnd::Value::dictionary({{"error", kWatchUnsupportedAction}}));
  }
}

void YRKWKDataProvider::requestLocalStockWithCompetition(Reply reply) {
  auto rows = YRKWKDataProvider_detail::selfStockReply(options_.selfStockCache->selfStockItemArray());
  if (reply) reply(rows);
}

void YRKWKDataProvider::requestSelfStockWithCompetition(Reply reply) {
  namespace d = YRKWKDataProvider_detail;
  const std::vector<std::string> codes = options_.selfStockCache->selfStockCodeArray();
  if (codes.empty()) {
    // An empty code list asks for nothing: the list is empty.
    if (reply) reply(d::selfStockReply({}));
    return;
  }
  auto batch = std::make_shared<d::SelfStockBatch>();
  // Rounds up so that a remainder gets its own request. If the limit were 100, 250 codes would
  // give (250 + 99) / 100 = 3 parts, with slices of 100, 100 and 50.
  const size_t parts = (codes.size() + kMaxCodesPerRequest - 1) / kMaxCodesPerRequest;
  batch->parts.resize(parts);
  // The full count is set before the first request goes out. Counting up inside the loop could let
  // an early answer reach zero and reply with part of the list.
  batch->waiting = parts;
  for (size_t part = 0; part < parts; ++part) {
    auto first = codes.begin() + std::ptrdiff_t(part * kMaxCodesPerRequest);
    std::vector<std::string> slice(first, codes.begin() + std::ptrdiff_t(std::min(codes.size(), (part + 1) * kMaxCodesPerRequest)));
    // The count is sent as 16 bits, so the limit for each request must stay within that range.
    const auto count = int16_t(slice.size());
    sendDelayed(YRKMarketDataInterfaceList::makeRequestStockListInfo(d::kCodeList, d::kQuoteMask, 0, 0, 0, count, slice,
                                                                     1, 0, true),
                [batch, part, reply](const fnd::Value& data, const DLErrorPtr& error) {
                  bool done = false;
                  {
                    std::lock_guard lock(batch->mutex);
                    if (error) batch->failed = true;
                    else batch->parts[part] = d::rowsOf(data);
                    // The countdown happens under the lock, so exactly one completion sees zero
                    // and replies once. It relies on the completion of each part running once,
                    // failed or not.
                    done = --batch->waiting == 0;
                  }
                  if (!done) return;
                  // The last part has answered, so no other completion touches the batch and it
                  // can be read without the lock; the reply also runs outside it.
                  std::vector<std::shared_ptr<YRKStockListItem>> rows;
                  // One failed part empties the whole list, so the watch does not take a partial
                  // list for a complete one.
                  if (!batch->failed) {
                    for (auto& p : batch->parts) rows.insert(rows.end(), p.begin(), p.end());
                  }
                  if (reply) reply(d::selfStockReply(rows));
                });
  }
}

}  // namespace yrk
