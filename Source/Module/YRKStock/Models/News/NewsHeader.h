#pragma once
// NewsHeader: a news channel's list (the records of the pages loaded so far, or for a web-page
// channel its one address) with the header of its last page and the address it came from, and
// the paging decisions the news pages take from them.
//
// Header keys read: "next", "pre", "totalpage", "key", "bigImgNews".
//
// getMoreDataUrlWithNavigationIndex(kind), n = header "next":
//   kinds 2, 6, 8, 9   n
//   kind 1             n when it holds no "page"; else requestUrl split at "page": with exactly
//                      two parts, the first part followed by n; otherwise ""
//   other kinds        n, or "" when neither n nor requestUrl is there
// isAllLoadWithNavigationIndex(kind):
//   kind 1     "pre" split at "_"; the page part is the second of two pieces or the third of
//              three; its text before the first "." is p; YES when "totalpage" is p + 1 or 1
//   kind 2     YES when "next" is empty or absent
//   kind 6     YES when "key" equals "next"
//   kinds 8, 9 t = "totalpage", p = "pre" as integers: NO when t < 1; YES when t is 1 or p + 1
//   other      NO
//
// Not thread-safe itself: NewsDataRequest changes lists under its channel lock.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace yrk {

class DetailNewsDataItem;
class NewsMenuEntity;
class NewStockData;
class YRKStockNewsItem;

class NewsChannelList : public fnd::Object {
  FND_CLASS(NewsChannelList)

 public:
  NewsChannelList() : items_(fnd::Value::array()), header_(fnd::Value::dictionary()) {}

  // The records (an array value; shared, so a caller that keeps it sees later pages).
  const fnd::Value& items() const { return items_; }
  void setItems(fnd::Value items) { items_ = items.isArray() ? std::move(items) : fnd::Value::array(); }
  size_t count() const { return items_.count(); }
  const fnd::Value& header() const { return header_; }
  void setHeader(fnd::Value header) { header_ = std::move(header); }
  const std::string& requestUrl() const { return requestUrl_; }
  void setRequestUrl(std::string url) { requestUrl_ = std::move(url); }

  // Element i when it is of that kind; null (or, for a list, the absent value) when out of range
  // or of another kind.
  fnd::Value arryFromArryAtIndex(size_t i) const;
  std::shared_ptr<NewsMenuEntity> newsMenuFromArryAtIndex(size_t i) const;
  std::shared_ptr<NewStockData> newsNewStockFromArryAtIndex(size_t i) const;
  std::shared_ptr<DetailNewsDataItem> newsDetailFromArryAtIndex(size_t i) const;
  std::shared_ptr<YRKStockNewsItem> newsYRKStockFromArryAtIndex(size_t i) const;
  // The header's "bigImgNews" when it is a list (the picture news); absent otherwise.
  fnd::Value newsTodayHead() const;

  std::string getMoreDataUrlWithNavigationIndex(int64_t kind) const;
  bool isAllLoadWithNavigationIndex(int64_t kind) const;

 private:
  fnd::Value items_;
  fnd::Value header_;
  std::string requestUrl_;
};

using NewsChannelListPtr = std::shared_ptr<NewsChannelList>;

namespace NewsHeader {

// The non-empty navigation names of a menu, in order.
std::vector<std::string> segmentArry(const std::vector<std::shared_ptr<NewsMenuEntity>>& menu);
// Empties channel list i (items only; the header stays) when i is in range.
void arryRemoveArryAtIndex(std::vector<NewsChannelListPtr>& lists, int64_t i);
// Appends empty arrays until index i exists, then puts `object` at i (arrays of values).
void arrySaveReplaceObjectAtIndex(fnd::Value& array, size_t i, const fnd::Value& object, const fnd::Value& filler);

}  // namespace NewsHeader

}  // namespace yrk
