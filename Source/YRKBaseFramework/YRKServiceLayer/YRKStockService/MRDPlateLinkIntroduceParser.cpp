#include "MRDPlateLinkIntroduceParser.h"

namespace yrk {

void MRDPlateLinkIntroduceParser::parseFromData(const fnd::Bytes& data, const fnd::Value&) {
  const fnd::Value root = rootList(data);
  if (root.count() != 1) return;
  const fnd::Value first = root.at(0);
  errorNum_ = static_cast<int32_t>(integerOf(rawFor(rawFor(first, "header"), "error")));
  if (errorNum_ != 0) return;
  const fnd::Value body = rawFor(first, "data");
  titleString_ = rawFor(body, "gntcYrkbk");
  contentArray_ = rawFor(body, "gntcArray");
}

}  // namespace yrk
