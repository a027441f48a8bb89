// Fuzz target of the lottery reply classes (hall, digital, match lists, account, star plans,
// information, announcements) as the 3004 parser hands them a server's answer. The first input
// byte picks the reply class (kReplies, below) and the rest is the element's "data" (JSON); with
// the first byte 0xFF the rest is the whole answer text as it stands. Besides memory safety it
// checks that the answer is absent or one item per element, each a lottery reply item.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "Foundation/ClassRegistry.h"
#include "YRKLTReplyClasses.h"
#include "YRKLTSubInterfaceBase.h"
#include "YRKMarketSubInter3004Parser.h"

namespace LotteryReplies_fuzz {

void check(bool ok) {
  if (!ok) std::abort();
}

// (service, type) of every class that reads a data part of its own.
constexpr std::pair<uint32_t, uint32_t> kReplies[] = {
    {200, 121101}, {202, 131101}, {200, 121106}, {200, 121107}, {200, 121108}, {200, 121116}, {200, 121117},
    {200, 1127100}, {200, 121100}, {200, 121102}, {200, 121118}, {200, 125100}, {200, 134},    {201, 111118},
    {202, 131100},  {202, 132118}, {202, 133118}, {202, 134100}, {203, 101100}, {203, 101118}, {203, 101119},
    {203, 103119},  {204, 1100},   {204, 1109},   {204, 1118},   {204, 1119},   {204, 6119},   {204, 7119},
    {205, 2100},    {205, 2118},   {205, 2119},   {205, 4119},   {206, 204135}, {206, 205148}, {206, 207100},
    {207, 100},     {207, 101},    {207, 111},    {207, 112},    {207, 114},    {207, 127},    {207, 139},
    {208, 100},     {208, 1101},   {208, 121101}, {208, 134},     {208, 144},    {208, 145},    {208, 147},    {208, 150},    {208, 151},    {208, 152},
    {209, 100},     {209, 101},    {209, 130},    {209, 131},    {209, 134},    {210, 901},    {210, 902},
    {210, 903},     {300, 110},    {200, 121104}, {203, 101104}, {207, 120},   {207, 121},   {207, 122},
    {207, 129},     {203, 132},    {203, 133},
};
constexpr size_t kReplyCount = sizeof(kReplies) / sizeof(kReplies[0]);

const fnd::ClassRegistry& registry() {
  static fnd::ClassRegistry* r = [] {
    auto* made = new fnd::ClassRegistry;
    yrk::registerLotteryReplyClasses(*made);
    return made;
  }();
  return *r;
}

}  // namespace LotteryReplies_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace LotteryReplies_fuzz;
  if (size == 0) return 0;
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string body;
  if (data[0] == 0xFF) {
    body = rest;
  } else {
    const auto& [service, type] = kReplies[data[0] % kReplyCount];
    body = R"([{"header":{"service":)" + std::to_string(service) + R"(,"type":)" + std::to_string(type) +
           R"(,"error":"0","msg":""},"data":)" + rest + "}]";
  }
  const fnd::Value answer = yrk::YRKMarketSubInter3004Parser::makeResponseDataSubInterParser(
      fnd::Bytes(body.begin(), body.end()), 3004, registry());
  if (answer.isAbsent()) return 0;
  check(answer.isArray() && answer.count() > 0);
  if (data[0] != 0xFF) check(answer.count() == 1);
  for (const fnd::Value& item : answer.items()) check(item.objectAs<yrk::YRKLTSubInterfaceBase>() != nullptr);
  return 0;
}
