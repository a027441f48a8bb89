#pragma once
// ADDataItem2988: one advertisement slot: its code (`pcode`, decimal digits), close rule
// (`closetype` "0"-"6"), preview (`previewtype` "1"/"2" with the picture at `preview`),
// statistics id, kind (`viewtype` "1" picture, "2" text, "3" personal, "4" stocks), rotation
// (`playstyle` "0" none, "1" timed every `intervals` seconds, "2" by hand), its advertisements
// (`dataList`: ADDataStockItem2988 for kind 4, ADDataSubItem2988 otherwise; for kind 3 the
// advertisement factory's lookup puts one user dictionary there), the content version text
// `vs` and the WebSocket slot version (`slotVersion`, 0 for a slot from the HTTP document).
// `isUndercarriageAd` marks a slot the server withdrew (its list is empty).
//
// Text fields hold what the document gave, read with the JSON text rule (a text as it is, a
// number in decimal, a list joined by ",", anything else ""). `previewData` (the preview
// picture's bytes) is attached by the factory's lookup and never archived.
//
// Archive keys: "pcode", "closetype", "viewtype", "playstyle", "intervals", "dataList",
// "previewtype", "preview", "countid", "ADDataItemVs", "isUndercarriageAd" and "slotVersion"
// (64-bit); a missing key leaves the field empty, 0 or false.

#include "YRKStockModel.h"  // YRK_RECORD_PROPERTY

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Value.h"

#include <cstdint>
#include <string>

namespace yrk {

class ADDataItem2988 : public fnd::Object, public fnd::Coding {
  FND_CLASS(ADDataItem2988)
  YRK_RECORD_PROPERTY(bool, isUndercarriageAd, setIsUndercarriageAd)
  YRK_RECORD_PROPERTY(std::string, pcode, setPcode)
  YRK_RECORD_PROPERTY(std::string, closetype, setClosetype)
  YRK_RECORD_PROPERTY(std::string, previewtype, setPreviewtype)
  YRK_RECORD_PROPERTY(std::string, preview, setPreview)
  YRK_RECORD_PROPERTY(std::string, countid, setCountid)
  YRK_RECORD_PROPERTY(std::string, viewtype, setViewtype)
  YRK_RECORD_PROPERTY(std::string, playstyle, setPlaystyle)
  YRK_RECORD_PROPERTY(std::string, intervals, setIntervals)
  YRK_RECORD_PROPERTY(fnd::Value, dataList, setDataList)
  YRK_RECORD_PROPERTY(fnd::Bytes, previewData, setPreviewData)
  YRK_RECORD_PROPERTY(std::string, vs, setVs)
  YRK_RECORD_PROPERTY(uint64_t, slotVersion, setSlotVersion)

 public:
  ADDataItem2988();

  // True when `previewtype` is "1" or "2".
  bool hasPreview() const { return previewtype_ == "1" || previewtype_ == "2"; }

  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
};

}  // namespace yrk
