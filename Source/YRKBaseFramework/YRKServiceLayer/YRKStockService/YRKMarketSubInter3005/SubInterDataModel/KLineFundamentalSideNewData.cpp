/*
 * Archives a side-news entry entirely as untyped values, so even a title that is no text passes
 * through without conversion.
 */
#include "KLineFundamentalSideNewData.h"

namespace yrk {

void KLineFundamentalSideNewData::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("title", title_);
  coder.encode("strNewDate", strNewDate_);
  coder.encode("url", url_);
  coder.encode("type", type_);
  coder.encode("keyName", keyName_);
  coder.encode("newsID", newsID_);
  // The styled title is archived with the rest, and a restored entry takes back what was stored.
  coder.encode("attrStr", attrStr_);
}

void KLineFundamentalSideNewData::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  title_ = coder.decode("title");
  strNewDate_ = coder.decode("strNewDate");
  url_ = coder.decode("url");
  type_ = coder.decode("type");
  keyName_ = coder.decode("keyName");
  newsID_ = coder.decode("newsID");
  attrStr_ = coder.decode("attrStr");
}

}  // namespace yrk
