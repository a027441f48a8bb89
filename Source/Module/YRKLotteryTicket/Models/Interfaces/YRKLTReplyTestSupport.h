#pragma once
// Test support: a lottery answer text (the JSON list of the lottery sub-interface, 3004) parsed
// as the client parses it, against a registry of the lottery reply classes of its own. Included
// by tests only.

#include <cstdint>
#include <memory>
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

// The one reply of an answer with that header (no error) and data part; null unless there is
// exactly one.
inline std::shared_ptr<YRKLTSubInterfaceBase> lotteryReply(uint32_t service, uint32_t type, const std::string& data) {
  const fnd::Value list = parseLotteryReplies(R"([{"header":{"service":)" + std::to_string(service) +
                                              R"(,"type":)" + std::to_string(type) +
                                              R"(,"error":"0","msg":""},"data":)" + data + "}]");
  if (list.count() != 1) return nullptr;
  return list[0].objectAs<YRKLTSubInterfaceBase>();
}

// The same as a reply of class T (null when it is another).
template <class T>
std::shared_ptr<T> lotteryReplyAs(uint32_t service, uint32_t type, const std::string& data) {
  return std::dynamic_pointer_cast<T>(lotteryReply(service, type, data));
}

}  // namespace yrk::test
