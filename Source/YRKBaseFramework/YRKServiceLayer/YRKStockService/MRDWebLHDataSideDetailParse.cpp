#include "MRDWebLHDataSideDetailParse.h"

namespace yrk {

void MRDWebLHDataSideDetailParse::parseFromData(const fnd::Bytes& data, const fnd::Value&) {
  lhDataSideDetailArray_ = fnd::Value::array();
  const fnd::Value root = rootList(data);
  if (root.count() == 0) return;
  const fnd::Value first = root.at(0);
  if (!first.isDictionary()) return;
  const fnd::Value header = rawFor(first, "header");
  if (!header.isDictionary()) return;

  fnd::Value summary = fnd::Value::dictionary();
  for (const char* key : {"mrje", "mcje", "dw", "yybmc"}) summary.set(key, rawFor(header, key));
  lhDataSideDetailArray_.append(summary);
  const fnd::Value rows = rawFor(first, "data");
  if (rows.isArray()) lhDataSideDetailArray_.append(rows);
}

}  // namespace yrk
