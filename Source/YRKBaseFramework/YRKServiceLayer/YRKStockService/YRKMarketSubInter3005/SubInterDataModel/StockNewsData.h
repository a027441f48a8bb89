#pragma once
// StockNewsData: one news entry of a stock, with the paging links and type name of its list.
//
// Text fields are values: a text as the reply sent it, absent when the reply had none, and the
// value as sent when the reply carried another kind there (the page decides how to show it).
// Archived by keyed archiving under the field names.

#include "YRKStockModel.h"  // YRK_RECORD_PROPERTY

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Value.h"

#include <cstdint>

namespace yrk {

class StockNewsData : public fnd::Object, public fnd::Coding {
  FND_CLASS(StockNewsData)
  YRK_RECORD_PROPERTY(fnd::Value, nextPage, setNextPage)
  YRK_RECORD_PROPERTY(fnd::Value, lastPage, setLastPage)
  YRK_RECORD_PROPERTY(fnd::Value, typeName, setTypeName)
  YRK_RECORD_PROPERTY(fnd::Value, newsID, setNewsID)
  YRK_RECORD_PROPERTY(fnd::Value, time, setTime)
  YRK_RECORD_PROPERTY(fnd::Value, source, setSource)
  YRK_RECORD_PROPERTY(fnd::Value, code, setCode)
  YRK_RECORD_PROPERTY(fnd::Value, content, setContent)
  YRK_RECORD_PROPERTY(fnd::Value, stockName, setStockName)
  YRK_RECORD_PROPERTY(fnd::Value, type, setType)
  YRK_RECORD_PROPERTY(fnd::Value, title, setTitle)
  YRK_RECORD_PROPERTY(fnd::Value, url, setUrl)

 public:
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
};

}  // namespace yrk
