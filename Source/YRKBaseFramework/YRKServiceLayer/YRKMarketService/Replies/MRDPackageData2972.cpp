/*
 * Splits the body into its result byte and the bytes after it. These are stored before the result
 * is tested, so a refusal with 0 still leaves them readable.
 */
#include "MRDPackageData2972.h"

#include "CMLogMessage.h"
#include "DLCommonFunc.h"

namespace yrk {

uint32_t MRDPackageData2972::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  resultVal_ = DLCommonFunc::readByte(data, pos);
  retData_.reset();
  if (pos >= 0 && static_cast<size_t>(pos) < data.size()) retData_ = fnd::Bytes(data.begin() + pos, data.end());
  if (resultVal_ == 1) {
    CMLOG(CMLogLevelError, "服务器数据异常：ResponsePackageParserFailed,%@", resultVal_);
    return 0;
  }
  return 1;
}

}  // namespace yrk
