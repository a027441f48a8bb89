#include "ADDataItem2988.h"

namespace yrk {

void ADDataItem2988::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("isUndercarriageAd", fnd::Value(isUndercarriageAd_));
  coder.encode("pcode", pcode_);
  coder.encode("closetype", closetype_);
  coder.encode("previewtype", previewtype_);
  coder.encode("preview", preview_);
  coder.encode("countid", countid_);
  coder.encode("viewtype", viewtype_);
  coder.encode("playstyle", playstyle_);
  coder.encode("intervals", intervals_);
  coder.encode("dataList", dataList_);
  coder.encode("previewData", previewData_);
  coder.encode("vs", vs_);
  coder.encode("slotVersion", fnd::Value(static_cast<unsigned long long>(slotVersion_)));
}

void ADDataItem2988::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  isUndercarriageAd_ = coder.decodeBool("isUndercarriageAd");
  pcode_ = coder.decode("pcode");
  closetype_ = coder.decode("closetype");
  previewtype_ = coder.decode("previewtype");
  preview_ = coder.decode("preview");
  countid_ = coder.decode("countid");
  viewtype_ = coder.decode("viewtype");
  playstyle_ = coder.decode("playstyle");
  intervals_ = coder.decode("intervals");
  dataList_ = coder.decode("dataList");
  previewData_ = coder.decode("previewData");
  vs_ = coder.decode("vs");
  slotVersion_ = coder.decode("slotVersion").uintValue();
}

}  // namespace yrk
