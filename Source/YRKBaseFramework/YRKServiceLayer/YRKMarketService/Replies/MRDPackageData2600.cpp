#include "MRDPackageData2600.h"

namespace yrk {

uint32_t MRDPackageData2600::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int32_t nextId = in.intNum();
  std::string content = in.text();
  std::string url = in.text();
  nextId_ = nextId;
  content_ = std::move(content);
  infoUrl_ = std::move(url);
  return 1;
}

}  // namespace yrk
