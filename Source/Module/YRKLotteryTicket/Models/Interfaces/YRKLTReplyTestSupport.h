#pragma once
// Test support: a lottery answer text (the JSON list of the lottery sub-interface, 3004) parsed
// as the client parses it, against a registry of the lottery reply classes of its own. Included
// by tests only.

#include <string>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Value.h"
#include "YRKLTReplyClasses.h"
#include "YRKMarketSubInter3004Parser.h"

namespace yrk::test {

inline fnd::Value parseLotteryReplies(const std::string& body) {
  static fnd::ClassRegistry& registry = []() -> fnd::ClassRegistry& {
    static fnd::ClassRegistry r;
    registerLotteryReplyClasses(r);
    return r;
  }();
  return YRKMarketSubInter3004Parser::makeResponseDataSubInterParser(fnd::Bytes(body.begin(), body.end()), 3004,
                                                                     registry);
}

}  // namespace yrk::test
