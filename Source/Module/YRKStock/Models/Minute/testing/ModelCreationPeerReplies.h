#pragma once
// Test support: the replies holding bar records (2944 and 2941), asked of a peer from a source
// that includes no chart header (see YRKMarketBarValues.h for why they must stay apart).

#include "Foundation/Value.h"

#include <memory>

namespace yrk {
class MRDPackageData2941;
class MRDPackageData2944;
namespace test {
class ReplyPeer;

std::shared_ptr<MRDPackageData2944> askKLines(ReplyPeer& peer, const fnd::Value& request);
std::shared_ptr<MRDPackageData2941> askTicks(ReplyPeer& peer, const fnd::Value& request);

}  // namespace test
}  // namespace yrk
