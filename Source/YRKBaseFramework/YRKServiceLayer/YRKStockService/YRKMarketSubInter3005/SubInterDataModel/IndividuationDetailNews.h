#pragma once
// IndividuationDetailNews: one entry of the personalised news: a news entry with its pin,
// colours, counters, stocks and topic. `Operation` is the page's own and not read from replies.
//
// Text fields are values: a text as the reply sent it, absent when the reply had none, and the
// value as sent when the reply carried another kind there (the page decides how to show it).
// Archived by keyed archiving under the field names.

#include "DetailNewsDataItem.h"

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Value.h"

#include <cstdint>

namespace yrk {

class IndividuationDetailNews : public DetailNewsDataItem {
  FND_CLASS(IndividuationDetailNews)
  YRK_RECORD_PROPERTY(bool, isTop, setIsTop)
  YRK_RECORD_PROPERTY(fnd::Value, fColor, setFColor)
  YRK_RECORD_PROPERTY(int64_t, Views, setViews)
  YRK_RECORD_PROPERTY(int64_t, uComments, setUComments)
  YRK_RECORD_PROPERTY(int64_t, eComments, setEComments)
  YRK_RECORD_PROPERTY(fnd::Value, stockName, setStockName)
  YRK_RECORD_PROPERTY(fnd::Value, topName, setTopName)
  YRK_RECORD_PROPERTY(fnd::Value, topUrl, setTopUrl)
  YRK_RECORD_PROPERTY(int64_t, topType, setTopType)
  YRK_RECORD_PROPERTY(fnd::Value, topColor, setTopColor)
  YRK_RECORD_PROPERTY(fnd::Value, Operation, setOperation)

 public:
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
};

}  // namespace yrk
