/*
 * Extends the news entry's archive with the personalised fields. Base and derived fields share one
 * flat set of keys.
 */
#include "IndividuationDetailNews.h"

namespace yrk {

void IndividuationDetailNews::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  // The base writes its fields into the same coder, so no key below may repeat one of its keys:
  // the topic's link is "topUrl" because "url" is already the entry's own.
  DetailNewsDataItem::encodeWithCoder(coder);
  coder.encode("fColor", fColor_);
  coder.encode("Views", fnd::Value(static_cast<long long>(Views_)));
  coder.encode("isTop", fnd::Value(isTop_));
  coder.encode("uComments", fnd::Value(static_cast<long long>(uComments_)));
  coder.encode("eComments", fnd::Value(static_cast<long long>(eComments_)));
  coder.encode("stockName", stockName_);
  coder.encode("topName", topName_);
  coder.encode("topUrl", topUrl_);
  coder.encode("topType", fnd::Value(static_cast<long long>(topType_)));
  coder.encode("topColor", topColor_);
  coder.encode("Operation", Operation_);
}

void IndividuationDetailNews::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  // Restores the inherited fields; without this call the title, link and the rest would keep their
  // earlier values.
  DetailNewsDataItem::initWithCoder(coder);
  isTop_ = coder.decodeBool("isTop");
  fColor_ = coder.decode("fColor");
  // Key texts keep the field's capital letter, here and for "Operation".
  Views_ = coder.decodeInt("Views");
  uComments_ = coder.decodeInt("uComments");
  eComments_ = coder.decodeInt("eComments");
  stockName_ = coder.decode("stockName");
  topName_ = coder.decode("topName");
  topUrl_ = coder.decode("topUrl");
  topType_ = coder.decodeInt("topType");
  topColor_ = coder.decode("topColor");
  Operation_ = coder.decode("Operation");
}

}  // namespace yrk
