#include "MRDWebDataSideDetailParse.h"

namespace yrk {

void MRDWebDataSideDetailParse::parseFromData(const fnd::Bytes& data, const fnd::Value&) {
  dataSideDetailArray_ = fnd::Value::array();
  const fnd::Value root = rootList(data);
  if (root.count() == 0) return;
  const fnd::Value first = root.at(0);
  if (!first.isDictionary()) return;
  const fnd::Value entries = rawFor(first, "data");
  if (!entries.isArray()) return;
  dataSideDetailArray_ = entries.copy();
}

}  // namespace yrk
