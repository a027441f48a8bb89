// Fuzz target of the trade protocol's readers of outside bytes: the stream cutter's header read
// and the packet layer over each cut packet, the decryption of C reply bodies on a verified
// session (main connection), and the tag=value readers of the generic replies (UTF-8 and
// GB18030). The first byte picks the reader; the rest is the input.

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "TRDLoginReplies.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradeResponseDataBase.h"
#include "testing/TradeSessionTestSupport.h"

namespace trade_protocol_fuzz {

using fnd::Bytes;

// A main connection that passed an in-memory D exchange.
std::shared_ptr<yrk::YRKTradeDataManagement> verifiedConnection() {
  auto manager = yrk::YRKTradeDataManagement::create();
  yrk::test::verifyInMemory(*manager, "246810");
  if (!manager->hasDProtocolVerified()) std::abort();
  return manager;
}

void cutAndParse(yrk::YRKTradeDataManagement& manager, const Bytes& stream) {
  size_t pos = 0;
  while (pos < stream.size()) {
    uint64_t header = 0;
    uint64_t length = 0;
    if (!manager.rawNetHeaderLengths(*manager.rawNetworkManagement(), stream.data() + pos, stream.size() - pos, header,
                                     length))
      return;
    if (header != 22 || length > (uint64_t(16) << 20) || stream.size() - pos < header + length) return;
    const Bytes packet(stream.begin() + static_cast<std::ptrdiff_t>(pos),
                       stream.begin() + static_cast<std::ptrdiff_t>(pos + header + length));
    pos += header + length;
    if (!yrk::YRKTradeDataManagement::isRecviveValidPackage(packet)) continue;
    manager.parseResponseDataToMeta(
        packet, yrk::test::tradeMessage(fnd::Value::dictionary({{"NeedParserRspData", true}, {"RspClass", "TRDPackageListData"}})));
  }
}

template <class T>
void read(const Bytes& data, bool gb18030) {
  auto reply = std::make_shared<T>();
  reply->setIsNewMasterStationTag(gb18030);
  reply->parseErrorDictFromData(data, 29);
  reply->parseFromData(data, 29);
}

}  // namespace trade_protocol_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace trade_protocol_fuzz;
  static const bool registered = [] {
    yrk::registerTradeReplyClasses();
    return true;
  }();
  (void)registered;
  // The cutter's connection may take handshake replies (and change its session); the decryption
  // keeps one of its own.
  static auto cutting = yrk::YRKTradeDataManagement::create();
  static auto connection = verifiedConnection();
  if (size == 0) return 0;
  const Bytes input(data + 1, data + size);
  switch (data[0] % 3) {
    case 0:
      cutAndParse(*cutting, input);
      break;
    case 1: {
      bool lengthError = false;
      connection->_getCProtocolBodyData(input, &lengthError);
      break;
    }
    default: {
      const bool gb = (data[0] & 0x80) != 0;
      read<yrk::TRDPackageListData>(input, gb);
      read<yrk::TRDPackageSingleResultData>(input, gb);
      read<yrk::TRDSimplyResult>(input, gb);
      read<yrk::TRDPackageData13008>(input, gb);
      read<yrk::TRDPackageData12010>(input, gb);
      break;
    }
  }
  return 0;
}
