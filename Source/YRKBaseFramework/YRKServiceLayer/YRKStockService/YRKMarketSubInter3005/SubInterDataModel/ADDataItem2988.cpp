/*
 * Saves an advertisement slot to a keyed archive and restores it, one key per field. Values are
 * found by key, so the order of the calls carries no meaning, but each key text must be the same
 * in both methods.
 */
#include "ADDataItem2988.h"

namespace yrk {

// The list is an array from the start, the same state initWithCoder falls back to.
ADDataItem2988::ADDataItem2988() : isUndercarriageAd_(false), dataList_(fnd::Value::array()), slotVersion_(0) {}

void ADDataItem2988::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("pcode", pcode_);
  coder.encode("closetype", closetype_);
  coder.encode("viewtype", viewtype_);
  coder.encode("playstyle", playstyle_);
  coder.encode("intervals", intervals_);
  coder.encode("dataList", dataList_);
  coder.encode("previewtype", previewtype_);
  coder.encode("preview", preview_);
  coder.encode("countid", countid_);
  coder.encode("ADDataItemVs", vs_);
  coder.encode("isUndercarriageAd", fnd::Value(isUndercarriageAd_));
  // The cast names one exact unsigned type for Value, since uint64_t is a different built-in type
  // from platform to platform.
  coder.encode("slotVersion", fnd::Value(static_cast<unsigned long long>(slotVersion_)));
}

// previewData_ is not touched here, so restoring into an object already in use keeps its old
// bytes.
void ADDataItem2988::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  pcode_ = coder.decodeString("pcode");
  closetype_ = coder.decodeString("closetype");
  viewtype_ = coder.decodeString("viewtype");
  playstyle_ = coder.decodeString("playstyle");
  intervals_ = coder.decodeString("intervals");
  const fnd::Value list = coder.decode("dataList");
  dataList_ = list.isArray() ? list : fnd::Value::array();
  previewtype_ = coder.decodeString("previewtype");
  preview_ = coder.decodeString("preview");
  countid_ = coder.decodeString("countid");
  vs_ = coder.decodeString("ADDataItemVs");
  isUndercarriageAd_ = coder.decodeBool("isUndercarriageAd");
  // Read back as unsigned, matching how it was written.
  slotVersion_ = coder.decode("slotVersion").uintValue();
}

}  // namespace yrk
