// Test support of CMMarketHorizonNavBar_test.cpp: the K-line reply, asked from a source that
// includes no chart header (the bar records' reply stays apart from the chart kit's).
#include "testing/MarketChartPeerReplies.h"

#include "MRDPackageData2944.h"
#include "ReplyTestSupport.h"

namespace yrk::test {

std::shared_ptr<MRDPackageData2944> askChartKLines(ReplyPeer& peer, const fnd::Value& request) {
  return peer.ask<MRDPackageData2944>(request);
}

}  // namespace yrk::test
