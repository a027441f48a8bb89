/*
 * Archives a minute-page menu entry: three 32-bit numbers, widened for storage, and three untyped
 * values.
 */
#include "MinuteMenuItem.h"

namespace yrk {

void MinuteMenuItem::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("menutype", fnd::Value(static_cast<long long>(menutype_)));
  coder.encode("countid", fnd::Value(static_cast<long long>(countid_)));
  coder.encode("menuflag", fnd::Value(static_cast<long long>(menuflag_)));
  coder.encode("menuname", menuname_);
  coder.encode("linkurl", linkurl_);
  coder.encode("imgurl", imgurl_);
}

void MinuteMenuItem::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  // decodeInt gives a wider integer, so the cast narrows it. Numbers written by encodeWithCoder
  // came from 32-bit fields and fit again unchanged.
  menutype_ = static_cast<int32_t>(coder.decodeInt("menutype"));
  countid_ = static_cast<int32_t>(coder.decodeInt("countid"));
  menuflag_ = static_cast<int32_t>(coder.decodeInt("menuflag"));
  menuname_ = coder.decode("menuname");
  linkurl_ = coder.decode("linkurl");
  imgurl_ = coder.decode("imgurl");
}

}  // namespace yrk
