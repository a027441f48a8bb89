// Fuzz target for the sub-interface reply dispatch. The first input byte picks the interface
// (2972, 3000 ... 3009 or one without a header reader); the rest is the reply body as the
// container sees it (result byte, then the return data). Besides memory safety it checks that a
// refused reply (result 1) dispatches nothing and that every object delivered is of the class
// named after the interface and the subtype it reports.

#include "MRDCommonSubInterfaceData.h"
#include "MRDPackageData2972.h"
#include "YRKMarketReplyClasses.h"
#include "YRKMarketSubInterfaceDataParser.h"
#include "YRKSubInterfaceReplyClasses.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

const int64_t kInterfaces[] = {2972, 3000, 3001, 3003, 3004, 3005, 3007, 3008, 3009, 2955};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = [] {
    yrk::registerMarketReplyClasses();
    yrk::registerSubInterfaceReplyClasses();
    return true;
  }();
  (void)registered;
  if (size == 0) return 0;
  const int64_t n = kInterfaces[data[0] % (sizeof(kInterfaces) / sizeof(kInterfaces[0]))];

  // The packet as the channel hands it over: a 7-byte header, then the body.
  fnd::Bytes packet(7, 0);
  packet.insert(packet.end(), data + 1, data + size);
  auto container = std::make_shared<yrk::MRDPackageData2972>();
  const uint32_t accepted = container->parseFromData(packet, 7);

  const fnd::Value reply = yrk::YRKMarketSubInterfaceDataParser::makeResponseFromContainer(fnd::Value(container), n);
  if (!accepted) check(reply.isAbsent());
  if (auto object = reply.objectAs<yrk::MRDCommonSubInterfaceData>())
    check(std::string(object->className()) ==
          "MRDCommonInterface" + std::to_string(n) + "Subtype" + std::to_string(object->subType()));

  // The type text never fails either.
  const fnd::Bytes ret(data + 1, data + size);
  (void)yrk::YRKMarketSubInterfaceDataParser::getResponseDataSubInterfaceType(ret, n);
  (void)yrk::YRKMarketSubInterfaceDataParser::makeResponseDataSubInterParser(ret, n);
  return 0;
}
