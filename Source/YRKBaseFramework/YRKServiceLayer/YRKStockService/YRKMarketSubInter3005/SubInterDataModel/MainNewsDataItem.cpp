/*
 * Archives a home-page news entry as four untyped values. JPZXDataItem relies on these two methods
 * for its whole archive, so a change here changes its format too.
 */
#include "MainNewsDataItem.h"

namespace yrk {

void MainNewsDataItem::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("countid", countid_);
  coder.encode("imgid", imgid_);
  coder.encode("keyname", keyname_);
  coder.encode("keyurl", keyurl_);
}

void MainNewsDataItem::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  countid_ = coder.decode("countid");
  imgid_ = coder.decode("imgid");
  keyname_ = coder.decode("keyname");
  keyurl_ = coder.decode("keyurl");
}

}  // namespace yrk
