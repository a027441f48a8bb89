#pragma once
// The lottery reply classes, found by the 3004 parser under "YRKLTInterface<service>SubType<type>"
// (decimal, no leading zeros; the type is game id * 1000 + operation, or the operation alone).
//
// registerLotteryReplyClasses adds:
// - the draw announcement replies (YRKLTAnnouncementReplies.h), the information, activation-code
//   and ticket replies (YRKLTInformationReplies.h), the star-plan replies of service 208
//   (YRKLTStarPlanReplies.h); the older web replies fetched over HTTP (YRKLTWebReplies.h);
// - the header-only replies (they read nothing of the data part): 207/110, 111, 123, 124, 125,
//   126, 136 and 208/143, 146;
// - the alias classes of the families whose parsing class is registered: an alias creates and
//   parses as its target and reports its own name. An alias whose target is not registered yet is
//   left out (register the parsing classes first).
// A name nobody registered becomes a YRKLTSubInterfaceBase (header fields only), or a
// YRKLTInterface300SubType110 when the header's "error" is "9" (the 3004 parser).
//
// Safe to call more than once.

#include <cstdint>
#include <string>

#include "Foundation/ClassRegistry.h"

namespace yrk {

void registerLotteryReplyClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

namespace YRKLTReplyClasses {
// "YRKLTInterface<service>SubType<type>".
std::string className(uint32_t service, uint32_t type);
}  // namespace YRKLTReplyClasses

}  // namespace yrk
