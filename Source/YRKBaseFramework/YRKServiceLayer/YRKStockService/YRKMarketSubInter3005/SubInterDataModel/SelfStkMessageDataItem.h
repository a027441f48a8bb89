#pragma once
// SelfStkMessageDataItem: one news entry of a self-selected stock.
//
// Text fields are values: a text as the reply sent it, absent when the reply had none, and the
// value as sent when the reply carried another kind there (the page decides how to show it).
// Archived by keyed archiving under the field names.

#include "YRKStockModel.h"  // YRK_RECORD_PROPERTY

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Value.h"

#include <cstdint>

namespace yrk {

class SelfStkMessageDataItem : public fnd::Object, public fnd::Coding {
  FND_CLASS(SelfStkMessageDataItem)
  YRK_RECORD_PROPERTY(fnd::Value, title, setTitle)
  YRK_RECORD_PROPERTY(fnd::Value, stockCode, setStockCode)
  YRK_RECORD_PROPERTY(fnd::Value, stockName, setStockName)
  YRK_RECORD_PROPERTY(fnd::Value, otime, setOtime)
  YRK_RECORD_PROPERTY(fnd::Value, newsId, setNewsId)
  YRK_RECORD_PROPERTY(fnd::Value, url, setUrl)

 public:
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
};

}  // namespace yrk
