// Fuzz target for the raw-socket manager's stream cutter and the market header reader behind it.
// The input is a byte stream handed to the manager in receives whose sizes come from the first
// bytes of the input; the framing delegate reads headers with the binary codec and takes packets
// with attrs bit 0x20 as pushes (the others find no request and are dropped). Besides memory
// safety it checks that every cut packet is exactly as long as its own header says, and that the
// bytes cut plus the bytes still waiting equal the bytes received.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "CMLogMessage.h"
#include "DLCommonFunc.h"
#include "NLRawNetWorkManagement.h"

using fnd::Bytes;
using fnd::Value;
using yrk::DLCommonFunc;
using yrk::NLRawNetWorkManagement;

namespace {

void check(bool ok, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  if (ok) return;
  std::fprintf(stderr, "fuzz check failed at %s:%d\n", file, line);
  std::abort();
}

class Framing : public yrk::NLRawNetWorkManagementDelegate {
 public:
  Value rawNetHeaderPackageInfo(NLRawNetWorkManagement&, const Bytes& data) override {
    return DLCommonFunc::getPackageHeaderInfo(data);
  }
  bool rawNetMakeRequsetData(NLRawNetWorkManagement&, const Value&) override { return false; }
  bool rawNetIsValidPackage(NLRawNetWorkManagement&, const Value&) override { return false; }
  bool rawNetResponseValidPackage(NLRawNetWorkManagement&, const Bytes&, const Value&) override { return true; }
  bool rawNetIsPushData(NLRawNetWorkManagement&, const Bytes& packet) override {
    const Value info = DLCommonFunc::getPackageHeaderInfo(packet);
    check(info.isDictionary());
    check(uint64_t(info["headerLength"].intValue()) + info["dataLength"].uintValue() == packet.size());
    cut += packet.size();
    return (packet[3] & 0x20) != 0;
  }
  int32_t packageTag(NLRawNetWorkManagement&, const Bytes& packet) override {
    return DLCommonFunc::getPackageDataTag(packet);
  }
  void responseNLRawNetWorkManagement(NLRawNetWorkManagement&, const Bytes& packet, const Value& msg) override {
    Value(msg["RspData"]).set("RspMetaData", Value::data(packet));
  }
  uint64_t cut = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto setup = [] {
    yrk::CMLogSetLevel(yrk::CMLogLevelOff);
    return 0;
  }();
  (void)setup;
  static auto mgr = NLRawNetWorkManagement::create();
  static auto framing = std::make_shared<Framing>();
  mgr->setDelegate(framing);
  mgr->cleanRecvDataCache();
  framing->cut = 0;

  // Receive sizes: cycle through the first four bytes (1..256 each).
  if (size < 4) return 0;
  const uint8_t sizes[4] = {data[0], data[1], data[2], data[3]};
  size_t pos = 4;
  for (size_t i = 0; pos < size; ++i) {
    const size_t n = std::min<size_t>(size - pos, size_t(sizes[i % 4]) + 1);
    mgr->rawNetworkInThreadDidRecvData(*mgr->rawNetwork(), Bytes(data + pos, data + pos + n));
    pos += n;
  }
  // Every byte is cut into a packet or kept for the next receive, except after a length beyond
  // the bound, which drops what was buffered with the connection.
  check(framing->cut + mgr->pendingRecvBytes() <= size - 4);
  return 0;
}
