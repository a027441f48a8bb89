/*
 * Saves and restores a news entry together with the paging links and type name of its list, so a
 * restored entry still carries its place in the paging. The two methods mirror one another: a
 * field added to the class has to be added to both, or it is lost on restoring.
 */
#include "StockNewsData.h"

namespace yrk {

void StockNewsData::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("nextPage", nextPage_);
  coder.encode("lastPage", lastPage_);
  coder.encode("typeName", typeName_);
  coder.encode("newsID", newsID_);
  coder.encode("time", time_);
  coder.encode("source", source_);
  coder.encode("code", code_);
  coder.encode("content", content_);
  coder.encode("stockName", stockName_);
  coder.encode("type", type_);
  coder.encode("title", title_);
  coder.encode("url", url_);
}

void StockNewsData::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  nextPage_ = coder.decode("nextPage");
  lastPage_ = coder.decode("lastPage");
  typeName_ = coder.decode("typeName");
  newsID_ = coder.decode("newsID");
  time_ = coder.decode("time");
  source_ = coder.decode("source");
  code_ = coder.decode("code");
  content_ = coder.decode("content");
  stockName_ = coder.decode("stockName");
  type_ = coder.decode("type");
  title_ = coder.decode("title");
  url_ = coder.decode("url");
}

}  // namespace yrk
