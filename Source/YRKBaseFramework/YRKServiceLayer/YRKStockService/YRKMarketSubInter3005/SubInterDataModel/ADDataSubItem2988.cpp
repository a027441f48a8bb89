/*
 * Archives one advertisement and lists its picture links as plain strings. Both picture lists are
 * kept as arrays by the constructor and again on restore, so imageUrls can walk img_ without
 * checking its kind.
 */
#include "ADDataSubItem2988.h"

namespace yrk {

ADDataSubItem2988::ADDataSubItem2988() : img_(fnd::Value::array()), imgpx_(fnd::Value::array()) {}

// Skipping an element shifts the later ones down: with text, number, text in img_, the second text
// comes out at index 1, not 2.
std::vector<std::string> ADDataSubItem2988::imageUrls() const {
  std::vector<std::string> urls;
  for (const fnd::Value& url : img_.items())
    if (url.isString()) urls.push_back(url.str());
  return urls;
}

void ADDataSubItem2988::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("countid", countid_);
  coder.encode("text", text_);
  coder.encode("calltype", calltype_);
  coder.encode("apppackage", apppackage_);
  coder.encode("callurl", callurl_);
  coder.encode("img", img_);
  coder.encode("imgpx", imgpx_);
  coder.encode("colour", colour_);
}

void ADDataSubItem2988::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  countid_ = coder.decodeString("countid");
  text_ = coder.decodeString("text");
  calltype_ = coder.decodeString("calltype");
  apppackage_ = coder.decodeString("apppackage");
  callurl_ = coder.decodeString("callurl");
  const fnd::Value img = coder.decode("img");
  // A value of any other kind is replaced by an empty array, which keeps the constructor's rule.
  img_ = img.isArray() ? img : fnd::Value::array();
  const fnd::Value imgpx = coder.decode("imgpx");
  imgpx_ = imgpx.isArray() ? imgpx : fnd::Value::array();
  colour_ = coder.decodeString("colour");
}

}  // namespace yrk
