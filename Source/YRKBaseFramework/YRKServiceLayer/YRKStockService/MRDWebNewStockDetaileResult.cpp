#include "MRDWebNewStockDetaileResult.h"

namespace yrk {

void MRDWebNewStockDetaileResult::parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) {
  const fnd::Value root = rootObject(data);
  if (!root.isAbsent()) newsStockDetailDic_ = root;
  markDone(rspData);
}

}  // namespace yrk
