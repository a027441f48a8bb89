#include "ADDataSubItem2988.h"

namespace yrk {

void ADDataSubItem2988::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("countid", countid_);
  coder.encode("text", text_);
  coder.encode("colour", colour_);
  coder.encode("calltype", calltype_);
  coder.encode("apppackage", apppackage_);
  coder.encode("callurl", callurl_);
  coder.encode("img", img_);
  coder.encode("imgpx", imgpx_);
}

void ADDataSubItem2988::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  countid_ = coder.decode("countid");
  text_ = coder.decode("text");
  colour_ = coder.decode("colour");
  calltype_ = coder.decode("calltype");
  apppackage_ = coder.decode("apppackage");
  callurl_ = coder.decode("callurl");
  img_ = coder.decode("img");
  imgpx_ = coder.decode("imgpx");
}

}  // namespace yrk
