#include "YDGCDetailNewsData.h"

namespace yrk {

void YDGCDetailNewsData::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  DetailNewsDataItem::encodeWithCoder(coder);
  coder.encode("type", type_);
  coder.encode("user", user_);
  coder.encode("browsec", browsec_);
  coder.encode("recoverc", recoverc_);
}

void YDGCDetailNewsData::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  DetailNewsDataItem::initWithCoder(coder);
  type_ = coder.decode("type");
  user_ = coder.decode("user");
  browsec_ = coder.decode("browsec");
  recoverc_ = coder.decode("recoverc");
}

}  // namespace yrk
