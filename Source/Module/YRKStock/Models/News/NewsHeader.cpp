#include "NewsHeader.h"

#include "DetailNewsDataItem.h"
#include "NewStockData.h"
#include "NewsMenuEntity.h"
#include "YRKMarketSubInter3005Model.h"
#include "YRKWebMarketResponseDataBase.h"
#include "Foundation/Text.h"

namespace yrk {

namespace NewsHeader_detail {

using fnd::text::split;

int64_t integerOf(const fnd::Value& v) { return YRKWebMarketResponseDataBase::integerOf(v); }

}  // namespace NewsHeader_detail

namespace NHD = NewsHeader_detail;

fnd::Value NewsChannelList::arryFromArryAtIndex(size_t i) const {
  if (i >= items_.count()) return {};
  const fnd::Value element = items_.at(i);
  return element.isArray() ? element : fnd::Value();
}

std::shared_ptr<NewsMenuEntity> NewsChannelList::newsMenuFromArryAtIndex(size_t i) const {
  return items_.at(i).objectAs<NewsMenuEntity>();
}

std::shared_ptr<NewStockData> NewsChannelList::newsNewStockFromArryAtIndex(size_t i) const {
  return items_.at(i).objectAs<NewStockData>();
}

std::shared_ptr<DetailNewsDataItem> NewsChannelList::newsDetailFromArryAtIndex(size_t i) const {
  return items_.at(i).objectAs<DetailNewsDataItem>();
}

std::shared_ptr<YRKStockNewsItem> NewsChannelList::newsYRKStockFromArryAtIndex(size_t i) const {
  return items_.at(i).objectAs<YRKStockNewsItem>();
}

fnd::Value NewsChannelList::newsTodayHead() const {
  const fnd::Value head = header_["bigImgNews"];
  return head.isArray() ? head : fnd::Value();
}

std::string NewsChannelList::getMoreDataUrlWithNavigationIndex(int64_t kind) const {
  const fnd::Value next = header_["next"];
  const std::string n = next.isNil() ? std::string() : next.stringValue();
  switch (kind) {
    case 2:
    case 6:
    case 8:
    case 9:
      return n;
    case 1: {
      if (n.find("page") == std::string::npos) return n;
      const auto parts = NHD::split(requestUrl_, "page");
      return parts.size() == 2 ? parts[0] + n : std::string();
    }
    default:
      return next.isNil() && requestUrl_.empty() ? std::string() : n;
  }
}

bool NewsChannelList::isAllLoadWithNavigationIndex(int64_t kind) const {
  switch (kind) {
    case 1: {
      const auto pieces = NHD::split(header_["pre"].stringValue(), "_");
      std::string part;
      if (pieces.size() == 2) part = pieces[1];
      if (pieces.size() == 3) part = pieces[2];
      const int64_t p = NHD::integerOf(fnd::Value(part.substr(0, part.find('.'))));
      const int64_t total = NHD::integerOf(header_["totalpage"]);
      return total == p + 1 || total == 1;
    }
    case 2:
      return header_["next"].isNil() || header_["next"].stringValue().empty();
    case 6:
      return header_["key"].stringValue() == header_["next"].stringValue();
    case 8:
    case 9: {
      const int64_t total = NHD::integerOf(header_["totalpage"]);
      const int64_t p = NHD::integerOf(header_["pre"]);
      if (total < 1) return false;
      return total == 1 || total == p + 1;
    }
    default:
      return false;
  }
}

namespace NewsHeader {

std::vector<std::string> segmentArry(const std::vector<std::shared_ptr<NewsMenuEntity>>& menu) {
  std::vector<std::string> names;
  for (const auto& entry : menu) {
    const std::string name = entry ? entry->navigationname().stringValue() : std::string();
    if (!name.empty()) names.push_back(name);
  }
  return names;
}

void arryRemoveArryAtIndex(std::vector<NewsChannelListPtr>& lists, int64_t i) {
  if (i < 0 || static_cast<size_t>(i) >= lists.size() || !lists[static_cast<size_t>(i)]) return;
  lists[static_cast<size_t>(i)]->setItems(fnd::Value::array());
}

void arrySaveReplaceObjectAtIndex(fnd::Value& array, size_t i, const fnd::Value& object, const fnd::Value& filler) {
  while (array.count() <= i) array.append(filler.isArray() ? fnd::Value::array() : fnd::Value::dictionary());
  array.replace(i, object);
}

}  // namespace NewsHeader

}  // namespace yrk
