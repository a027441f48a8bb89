/*
 * Archives one pull-down item with typed fields: texts come back through decodeString and numbers
 * through decodeInt, so no untyped value reaches the fields.
 */
#include "AdUpPullInfoItem.h"

namespace yrk {

void AdUpPullInfoItem::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("content", content_);
  coder.encode("dateTime", dateTime_);
  coder.encode("type", fnd::Value(static_cast<long long>(type_)));
  coder.encode("view", fnd::Value(static_cast<long long>(view_)));
  coder.encode("countid", fnd::Value(static_cast<long long>(countid_)));
  coder.encode("urlPage", urlPage_);
  // The key is not the field's name. Renaming it on one side only would lose the id on restore.
  coder.encode("adUpId", fnd::Value(static_cast<long long>(Id_)));
}

void AdUpPullInfoItem::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  content_ = coder.decodeString("content");
  dateTime_ = coder.decodeString("dateTime");
  type_ = coder.decodeInt("type");
  view_ = coder.decodeInt("view");
  countid_ = coder.decodeInt("countid");
  urlPage_ = coder.decodeString("urlPage");
  Id_ = coder.decodeInt("adUpId");
}

}  // namespace yrk
