#pragma once
// ADDataItem2988: one advertisement slot: its code, how it shows and closes, and its entries
// (`dataList`: ADDataSubItem2988 entries, or ADDataStockItem2988 for a stock-list slot).
// `isUndercarriageAd` marks a slot whose advertisement was withdrawn.
//
// Text fields are values: a text as the reply sent it, absent when the reply had none, and the
// value as sent when the reply carried another kind there (the page decides how to show it).
// Archived by keyed archiving under the field names.

#include "YRKStockModel.h"  // YRK_RECORD_PROPERTY

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Value.h"

#include <cstdint>

namespace yrk {

class ADDataItem2988 : public fnd::Object, public fnd::Coding {
  FND_CLASS(ADDataItem2988)
  YRK_RECORD_PROPERTY(bool, isUndercarriageAd, setIsUndercarriageAd)
  YRK_RECORD_PROPERTY(fnd::Value, pcode, setPcode)
  YRK_RECORD_PROPERTY(fnd::Value, closetype, setClosetype)
  YRK_RECORD_PROPERTY(fnd::Value, previewtype, setPreviewtype)
  YRK_RECORD_PROPERTY(fnd::Value, preview, setPreview)
  YRK_RECORD_PROPERTY(fnd::Value, countid, setCountid)
  YRK_RECORD_PROPERTY(fnd::Value, viewtype, setViewtype)
  YRK_RECORD_PROPERTY(fnd::Value, playstyle, setPlaystyle)
  YRK_RECORD_PROPERTY(fnd::Value, intervals, setIntervals)
  YRK_RECORD_PROPERTY(fnd::Value, dataList, setDataList)
  YRK_RECORD_PROPERTY(fnd::Value, previewData, setPreviewData)
  YRK_RECORD_PROPERTY(fnd::Value, vs, setVs)
  YRK_RECORD_PROPERTY(uint64_t, slotVersion, setSlotVersion)

 public:
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
};

}  // namespace yrk
