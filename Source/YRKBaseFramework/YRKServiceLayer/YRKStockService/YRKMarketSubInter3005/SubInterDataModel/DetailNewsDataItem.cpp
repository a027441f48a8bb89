/*
 * Archives a news entry, almost wholly as untyped values, with jumpType as the one whole number.
 * IndividuationDetailNews calls both methods for its inherited part, so a key added here also
 * appears in its archives.
 */
#include "DetailNewsDataItem.h"

namespace yrk {

void DetailNewsDataItem::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("Id", Id_);
  coder.encode("countId", countId_);
  coder.encode("newsOtime", otime_);
  coder.encode("source", source_);
  coder.encode("imgurl", imgurl_);
  coder.encode("odate", odate_);
  coder.encode("summary", summary_);
  coder.encode("title", title_);
  coder.encode("url", url_);
  coder.encode("resType", resType_);
  coder.encode("jumpType", fnd::Value(static_cast<long long>(jumpType_)));
  coder.encode("advTypeShare", advTypeShare_);
}

void DetailNewsDataItem::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  Id_ = coder.decode("Id");
  countId_ = coder.decode("countId");
  imgurl_ = coder.decode("imgurl");
  // Read in another order than written, which does no harm because each value is found by its key,
  // not its position.
  otime_ = coder.decode("newsOtime");
  odate_ = coder.decode("odate");
  source_ = coder.decode("source");
  summary_ = coder.decode("summary");
  title_ = coder.decode("title");
  url_ = coder.decode("url");
  resType_ = coder.decode("resType");
  jumpType_ = coder.decodeInt("jumpType");
  advTypeShare_ = coder.decode("advTypeShare");
}

}  // namespace yrk
