/*
 * Saves and restores a topical entry by key. The methods pair up through key strings, not order,
 * so lines may be rearranged but a renamed key orphans data already archived.
 */
#include "YDZTData.h"

namespace yrk {

void YDZTData::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("countid", countid_);
  coder.encode("imgURL", imgURL_);
  coder.encode("time", time_);
  coder.encode("star", star_);
  coder.encode("title", title_);
  coder.encode("topical", topical_);
  coder.encode("url", url_);
}

void YDZTData::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  countid_ = coder.decode("countid");
  imgURL_ = coder.decode("imgURL");
  time_ = coder.decode("time");
  star_ = coder.decode("star");
  title_ = coder.decode("title");
  topical_ = coder.decode("topical");
  url_ = coder.decode("url");
}

}  // namespace yrk
