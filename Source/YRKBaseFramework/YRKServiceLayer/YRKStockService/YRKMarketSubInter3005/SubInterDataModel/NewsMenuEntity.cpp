/*
 * Saves and restores a menu entry by key. The key strings are the archive format: one changed on a
 * single side, or in both methods, leaves that field unread in archives already written.
 */
#include "NewsMenuEntity.h"

namespace yrk {

void NewsMenuEntity::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  // The 64-bit fields are widened explicitly to long long because int64_t may be plain long on
  // some platforms.
  coder.encode("Id", fnd::Value(static_cast<long long>(Id_)));
  coder.encode("countId", fnd::Value(static_cast<long long>(countId_)));
  coder.encode("linkurl", linkurl_);
  coder.encode("menuflag", fnd::Value(static_cast<long long>(menuflag_)));
  coder.encode("navigationname", navigationname_);
  coder.encode("navigationtype", fnd::Value(static_cast<long long>(navigationtype_)));
}

void NewsMenuEntity::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  Id_ = coder.decodeInt("Id");
  countId_ = coder.decodeInt("countId");
  linkurl_ = coder.decode("linkurl");
  menuflag_ = coder.decodeInt("menuflag");
  navigationname_ = coder.decode("navigationname");
  navigationtype_ = coder.decodeInt("navigationtype");
}

}  // namespace yrk
