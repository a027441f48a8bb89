#pragma once
// The new-stock (IPO) list the trade pages offer for subscription: the download from the news
// server and the texts the subscription list shows of an item.
//
// Document: "<news server>/wap/news/xgfx/ns/nstock_80.json", a JSON object whose "data" array
// holds one object per issue ("DSymbol" code, "code" purchase code, "name", "fxj" issue price,
// "sgsx" limit in 10,000 shares, "fxsl" issued shares in 10,000); MRDNewStockListParser makes
// one NewStockItem per element, in order, a missing number reading 0.
//
// load sends one plain GET through the caller's request object (YRKHTTPDataRequest, reply class
// "MRDNewStockListParser") and calls `done` on the main queue once: with the items (empty when
// the document lists none) and no error, or with no items and the request's failure text when
// the download or the document failed ("数据解析失败"). The request object owns the callback: its
// clearAllRequest, or its destruction, drops the answer.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "NewStockItem.h"

namespace yrk {

class YRKHTTPDataRequest;

namespace YRKNewStockList {

inline constexpr char kPath[] = "/wap/news/xgfx/ns/nstock_80.json";
inline constexpr char kReplyClass[] = "MRDNewStockListParser";

using Items = std::vector<std::shared_ptr<NewStockItem>>;
using Completion = std::function<void(Items items, std::optional<std::string> error)>;

// The web request descriptor of the list on `newsServer` (scheme and host, no trailing "/").
fnd::Value requestDescriptor(const std::string& newsServer);
// The items of a parser's `items` value (non-items skipped).
Items itemsOf(const fnd::Value& items);
void load(YRKHTTPDataRequest& request, const std::string& newsServer, Completion done);

// The subscription list's texts: the issue price with two decimals; the limit in shares (limit
// x 10,000) without decimals; the issued shares without decimals followed by "万".
std::string priceText(const NewStockItem& item);
std::string limitText(const NewStockItem& item);
std::string circulationText(const NewStockItem& item);

}  // namespace YRKNewStockList
}  // namespace yrk
