#pragma once
// DetailNewsDataItem: one entry of a news list.
//
// Text fields are values: a text as the reply sent it, absent when the reply had none, and the
// value as sent when the reply carried another kind there (the page decides how to show it).
// Archived by keyed archiving under the field names, but for `otime`, archived as
// "newsOtime" (a stored format: the news caches hold these keys).

#include "YRKStockModel.h"  // YRK_RECORD_PROPERTY

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Value.h"

#include <cstdint>

namespace yrk {

class DetailNewsDataItem : public fnd::Object, public fnd::Coding {
  FND_CLASS(DetailNewsDataItem)
  YRK_RECORD_PROPERTY(fnd::Value, Id, setId)
  YRK_RECORD_PROPERTY(fnd::Value, countId, setCountId)
  YRK_RECORD_PROPERTY(fnd::Value, imgurl, setImgurl)
  YRK_RECORD_PROPERTY(fnd::Value, otime, setOtime)
  YRK_RECORD_PROPERTY(fnd::Value, odate, setOdate)
  YRK_RECORD_PROPERTY(fnd::Value, source, setSource)
  YRK_RECORD_PROPERTY(fnd::Value, summary, setSummary)
  YRK_RECORD_PROPERTY(fnd::Value, title, setTitle)
  YRK_RECORD_PROPERTY(fnd::Value, url, setUrl)
  YRK_RECORD_PROPERTY(fnd::Value, resType, setResType)
  YRK_RECORD_PROPERTY(int64_t, jumpType, setJumpType)
  YRK_RECORD_PROPERTY(fnd::Value, advTypeShare, setAdvTypeShare)

 public:
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
};

}  // namespace yrk
