#pragma once
// WMDAdvertiseInfo2988: the advertisement slot configuration downloaded by the advertisement
// manager. The reply is a list whose first element holds "header" ("vs", "error") and "data",
// one object per slot; each slot becomes an ADDataItem2988 in `dataList`.
//
// A slot of view type 4 is a stock list: its "stocks" and "stocksGoto" pair up into
// ADDataStockItem2988 entries (a stock without a goto entry keeps none). Every other slot lists
// its advertisements under "advList" as ADDataSubItem2988 entries; a slot of view type 1 shows
// pictures only, so an entry without images is dropped there.
//
// Archived by keyed archiving under "vs", "error" and "dataList".

#include "YRKWebMarketResponseDataBase.h"

#include "ADDataItem2988.h"

#include "Foundation/KeyedArchiver.h"

#include <string>

namespace yrk {

class WMDAdvertiseInfo2988 : public YRKWebMarketResponseDataBase, public fnd::Coding {
  FND_CLASS(WMDAdvertiseInfo2988)

 public:
  WMDAdvertiseInfo2988();

  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;

  // Fills `item` from one slot object of the reply: its texts (and "vs" when `readVs`), then a
  // new `dataList` by the view-type rules above. Shared with the slot push parser.
  static void fillSlotItem(ADDataItem2988& item, const fnd::Value& slot, bool readVs);

  const std::string& vs() const { return vs_; }
  void setVs(std::string v) { vs_ = std::move(v); }
  const std::string& error() const { return error_; }
  void setError(std::string v) { error_ = std::move(v); }
  // ADDataItem2988 entries (the red-point parser keeps the reply's own objects here).
  const fnd::Value& dataList() const { return dataList_; }
  void setDataList(fnd::Value v) { dataList_ = std::move(v); }

  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;

 protected:
  std::string vs_;
  std::string error_;
  fnd::Value dataList_;
};

}  // namespace yrk
