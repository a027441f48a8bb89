#pragma once
// NewsContentDataItem: one news article.
//
// Text fields are values: a text as the reply sent it, absent when the reply had none, and the
// value as sent when the reply carried another kind there (the page decides how to show it).
// Archived by keyed archiving under the field names, but for `otime`, archived as
// "newsContentOtime" (a stored format: the news caches hold these keys).

#include "YRKStockModel.h"  // YRK_RECORD_PROPERTY

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Value.h"

#include <cstdint>

namespace yrk {

class NewsContentDataItem : public fnd::Object, public fnd::Coding {
  FND_CLASS(NewsContentDataItem)
  YRK_RECORD_PROPERTY(fnd::Value, content, setContent)
  YRK_RECORD_PROPERTY(fnd::Value, countId, setCountId)
  YRK_RECORD_PROPERTY(fnd::Value, otime, setOtime)
  YRK_RECORD_PROPERTY(fnd::Value, source, setSource)
  YRK_RECORD_PROPERTY(fnd::Value, title, setTitle)

 public:
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
};

}  // namespace yrk
