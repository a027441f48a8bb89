/*
 * Builds the request for the new-stock list, turns the parsed reply into items and formats their
 * numbers. The caller's request object runs the download, and both of its callbacks end in the
 * same completion.
 */
#include "YRKNewStockList.h"

#include "Foundation/Text.h"
#include "MRDNewStockListParser.h"
#include "YRKHTTPDataRequest.h"
#include "YRKWebMarketDataInterface.h"

namespace yrk::YRKNewStockList {

fnd::Value requestDescriptor(const std::string& newsServer) {
  return YRKWebMarketDataInterface::makeRequestNormalDataRequestMethodPostDataRspClass(newsServer + kPath, 0,
                                                                                       std::nullopt, kReplyClass);
}

Items itemsOf(const fnd::Value& items) {
  Items out;
  if (!items.isArray()) return out;
  for (const fnd::Value& v : items.items())
    if (auto item = v.objectAs<NewStockItem>()) out.push_back(std::move(item));
  return out;
}

void load(YRKHTTPDataRequest& request, const std::string& newsServer, Completion done) {
  // Both callbacks need the completion, so they share one object that lives as long as either of
  // them is held.
  auto shared = std::make_shared<Completion>(std::move(done));
  request.sendRequestCompletionSuccessFailure(
      requestDescriptor(newsServer), nullptr,
      [shared](const fnd::Value& response) {
        auto parser = response.objectAs<MRDNewStockListParser>();
        // A reply of another class counts as a failure even though the download succeeded.
        if (!parser) {
          (*shared)({}, std::string("数据解析失败"));
          return;
        }
        (*shared)(itemsOf(parser->items()), std::nullopt);
      },
      [shared](const fnd::Value& message) {
        (*shared)({}, message.isString() ? message.stringValue() : std::string("数据解析失败"));
      });
}

std::string priceText(const NewStockItem& item) { return fnd::format("%.2f", double(item.price())); }
// Multiplies as a double and rounds when printing: 1.5 gives "15000", 0.9 gives "9000".
std::string limitText(const NewStockItem& item) { return fnd::format("%.0f", double(item.limit()) * 10000); }
std::string circulationText(const NewStockItem& item) { return fnd::format("%.0f万", double(item.circulation())); }

}  // namespace yrk::YRKNewStockList
