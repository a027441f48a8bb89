/*
 * Saves and restores a stock's news entry under fixed keys that both methods must spell alike.
 * Decoded values are assigned as they come, with no conversion to text.
 */
#include "SelfStkMessageDataItem.h"

namespace yrk {

void SelfStkMessageDataItem::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("title", title_);
  coder.encode("stockCode", stockCode_);
  coder.encode("stockName", stockName_);
  coder.encode("otime", otime_);
  coder.encode("newsId", newsId_);
  coder.encode("url", url_);
}

void SelfStkMessageDataItem::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  title_ = coder.decode("title");
  stockCode_ = coder.decode("stockCode");
  stockName_ = coder.decode("stockName");
  otime_ = coder.decode("otime");
  newsId_ = coder.decode("newsId");
  url_ = coder.decode("url");
}

}  // namespace yrk
