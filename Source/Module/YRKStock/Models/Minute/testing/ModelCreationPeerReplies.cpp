// Test support of ModelCreationPeer_test.cpp: the bar-record replies.
#include "testing/ModelCreationPeerReplies.h"

#include "MRDPackageData2941.h"
#include "MRDPackageData2944.h"
#include "ReplyTestSupport.h"

namespace yrk::test {

// The header only declares the record types. The replies' headers are included here, because ask
// needs the complete type when it is instantiated for it.
std::shared_ptr<MRDPackageData2944> askKLines(ReplyPeer& peer, const fnd::Value& request) {
  return peer.ask<MRDPackageData2944>(request);
}

std::shared_ptr<MRDPackageData2941> askTicks(ReplyPeer& peer, const fnd::Value& request) {
  return peer.ask<MRDPackageData2941>(request);
}

}  // namespace yrk::test
