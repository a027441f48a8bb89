/*
 * Decodes push replies, either a plain result with an optional error or a list of history entries.
 * For a list, readPushHistory takes one text at a time from the binary data and hands it to
 * pushHistoryItem, which turns the JSON into an item. 518 and 521 share that path although neither
 * derives from the other, which is why the template calls the converter by its class name.
 */
#include "MRDCommonInterface3001Subtype500.h"

#include "DLCommonFunc.h"
#include "JSONFormatFunc.h"

namespace yrk {

namespace {

template <class Reply>
void readPushHistory(Reply& r, const fnd::Bytes& data) {
  int32_t pos = r.getHeaderLenth(data);
  // A 16-bit field of which only the low byte counts, as a signed value.
  r.setResult(static_cast<int8_t>(DLCommonFunc::readShort(data, pos) & 0xFF));
  // The low byte decides: 0x00FF becomes -1 and takes this branch, while 0x0100 becomes 0 and goes
  // on to the list. The error path returns without touching listData.
  if (r.result() < 0) {
    r.setErrorCode(DLCommonFunc::readInt(data, pos));
    r.setErrorMsg(DLCommonFunc::readString(data, pos));
    return;
  }
  // Read as unsigned, so 0x8000 means 32768 entries rather than a negative count that would skip
  // the loop.
  const uint16_t n = DLCommonFunc::readUnsignedShortNumPpos(data, pos);
  YRKPushHistoryList list;
  for (uint16_t i = 0; i < n; ++i) {
    // An entry that reads no byte is past the end of the data: the list stops there.
    const int32_t start = pos;
    std::string text = DLCommonFunc::readString(data, pos);
    if (pos == start) break;
    list.push_back(MRDCommonInterface3001Subtype518::pushHistoryItem(text));
  }
  // The list is built locally and set once, so it replaces any earlier one, even when it is empty.
  r.setListData(std::move(list));
}

}  // namespace

uint32_t MRDCommonInterface3001Subtype500::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  result_ = DLCommonFunc::readByte(data, pos);
  if (result_ == 1) {
    errorCode_ = DLCommonFunc::readInt(data, pos);
    errorMsg_ = DLCommonFunc::readString(data, pos);
  }
  return 1;
}

// Never returns null: text that is not a JSON object gives a default item, so an unreadable entry
// still holds its place in the list.
std::shared_ptr<SubTypePushHistoryDataItem> MRDCommonInterface3001Subtype518::pushHistoryItem(std::string_view json) {
  auto item = std::make_shared<SubTypePushHistoryDataItem>();
  const fnd::Value dict = JSONFormatFunc::parseToDict(json);
  if (!dict.isDictionary()) return item;
  auto integer = [&](const char* key) { return JSONFormatFunc::numberValueForKey(key, dict).intValue(); };
  item->setPd(static_cast<int32_t>(integer("pd")));
  item->setMt(static_cast<int32_t>(integer("mt")));
  item->setMst(static_cast<int32_t>(integer("mst")));
  item->setRes(static_cast<int32_t>(integer("res")));
  item->setMd(integer("md"));
  item->setCt(integer("ct"));
  item->setPt(integer("pt"));
  item->setUd(JSONFormatFunc::strValueForKey("ud", dict));
  item->setDes(JSONFormatFunc::strValueForKey("des", dict));
  const fnd::Value exp = dict["exp"];
  // Any other kind of value, or a missing key, leaves extendDict at its default.
  if (exp.isDictionary()) item->setExtendDict(exp);
  return item;
}

uint32_t MRDCommonInterface3001Subtype518::parseFromData(const fnd::Bytes& data, uint32_t) {
  readPushHistory(*this, data);
  return 1;
}

uint32_t MRDCommonInterface3001Subtype521::parseFromData(const fnd::Bytes& data, uint32_t) {
  readPushHistory(*this, data);
  return 1;
}

}  // namespace yrk
