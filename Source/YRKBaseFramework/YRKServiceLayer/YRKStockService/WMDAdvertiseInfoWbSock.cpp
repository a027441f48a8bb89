/*
 * Parses the content text of one pushed slot and swaps in a freshly built advertisement item.
 * Failures return before the swap, so a holder of adItem sees either the old item or a complete
 * new one. Field reading is shared with the slot configuration parser through fillSlotItem.
 */
#include "WMDAdvertiseInfoWbSock.h"

#include "JSONFormatFunc.h"
#include "WMDAdvertiseInfo2988.h"

namespace yrk {

namespace WMDAdvertiseInfoWbSock_detail {

// The undercarriage flag, the slot code and an empty data list together mark a withdrawn slot.
std::shared_ptr<ADDataItem2988> withdrawnItem(const std::string& slot) {
  auto item = std::make_shared<ADDataItem2988>();
  item->setIsUndercarriageAd(true);
  item->setPcode(slot);
  item->setDataList(fnd::Value::array());
  return item;
}

}  // namespace WMDAdvertiseInfoWbSock_detail

WMDAdvertiseInfoWbSock::WMDAdvertiseInfoWbSock() : adItem_(std::make_shared<ADDataItem2988>()) {}

void WMDAdvertiseInfoWbSock::wbSockParseFromData(const std::string& slot, uint64_t version,
                                                 const std::string& dataStr, std::shared_ptr<DLError>* error) {
  // Empty text counts as no news: no error is set and the item stays.
  if (dataStr.empty()) return;
  std::string reason;
  const fnd::Value root = JSONFormatFunc::jsonObjectFromString(dataStr, &reason);
  if (root.isAbsent()) {
    if (error) {
      fnd::Value info = fnd::Value::dictionary();
      info.set(kNSLocalizedDescriptionKey, reason);
      *error = DLError::make(kJsonErrorDomain, kJsonErrorCode, info);
    }
    return;
  }
  if (!root.isArray()) {
    if (error) {
      fnd::Value info = fnd::Value::dictionary();
      info.set(kNSLocalizedDescriptionKey, "数据类型错误");
      *error = DLError::make(kErrorDomain, kErrorWrongType, info);
    }
    return;
  }
  if (root.count() == 0) {
    adItem_ = WMDAdvertiseInfoWbSock_detail::withdrawnItem(slot);
    return;
  }

  using Reader = YRKWebMarketResponseDataBase;
  const fnd::Value first = root.at(0);
  const fnd::Value header = Reader::objectFor(first, "header");
  const fnd::Value items = Reader::listFor(first, "data");
  auto item = std::make_shared<ADDataItem2988>();
  if (Reader::nonEmpty(header)) item->setVs(Reader::textFor(header, "vs"));
  // Version 0 is not stored, so the item keeps its initial slot version.
  if (version != 0) item->setSlotVersion(version);
  if (Reader::nonEmpty(items)) {
    // Each element refills the one item; with several elements the last one's values remain.
    for (const fnd::Value& element : items.items()) WMDAdvertiseInfo2988::fillSlotItem(*item, element, false);
  } else {
    // The same three marks as withdrawnItem, but this item keeps the header's "vs" and the version
    // set above.
    item->setIsUndercarriageAd(true);
    item->setPcode(slot);
    item->setDataList(fnd::Value::array());
  }
  adItem_ = item;
}

}  // namespace yrk
