#pragma once
// Test support: the K-line reply (2944) asked of a peer from a source that includes no chart
// header (see YRKMarketBarValues.h for why the bar records' reply stays apart from the chart kit's).

#include <memory>

#include "Foundation/Value.h"

namespace yrk {
class MRDPackageData2944;
namespace test {
class ReplyPeer;

std::shared_ptr<MRDPackageData2944> askChartKLines(ReplyPeer& peer, const fnd::Value& request);

}  // namespace test
}  // namespace yrk
