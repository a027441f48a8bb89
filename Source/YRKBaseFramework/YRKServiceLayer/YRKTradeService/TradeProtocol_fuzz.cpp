// Fuzz target of the trade protocol's readers of outside bytes: the stream cutter's header read
// and the packet layer over each cut packet, the decryption of C reply bodies on a verified
// session (main connection), and the tag=value readers of the generic replies (UTF-8 and
// GB18030). The first byte picks the reader; the rest is the input.

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "TRDLoginReplies.h"
#include "TradeWire.h"
#include "YRKTradeBaseInterface.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradeResponseDataBase.h"

namespace trade_protocol_fuzz {

using fnd::Bytes;
namespace wire = quillon::tradegateway;

fnd::Value message(const fnd::Value& request) {
  return fnd::Value::dictionary({{"FuncID", "f"}, {"ReqData", request}, {"RspData", fnd::Value::dictionary()}});
}

// A main connection that passed an in-memory D exchange (the gateway's side computed here).
std::shared_ptr<yrk::YRKTradeDataManagement> verifiedConnection() {
  auto manager = yrk::YRKTradeDataManagement::create();
  auto account = std::make_shared<yrk::MobileAccountInfo>();
  account->setQsName("Q");
  account->setCellPhone("13800138000");
  account->setVerifyCode("246810");
  fnd::Value d = message(yrk::YRKTradeBaseInterface::makeRequestDProtocol(account));
  if (!manager->makeReqData(d)) std::abort();
  const Bytes packet = d["ReqData"]["packageData"].bytes();
  Bytes material(16, 0x42);
  for (char c : std::string("246810")) material.push_back(static_cast<uint8_t>(c));
  material.insert(material.end(), packet.begin() + 22 + 44, packet.begin() + 22 + 60);
  const Bytes key = wire::md5(material);
  wire::ByteWriter w;
  w.u8(1);
  w.bytes(Bytes(16, 0x42));
  w.bytes(*wire::aes128(true, Bytes(16, 0x42), key, nullptr));
  w.i32(1);
  w.i32(0);
  w.i32(0);
  wire::Packet reply;
  reply.type = wire::kVerify;
  reply.body = w.data();
  manager->parseResponseDataToMeta(wire::framePacket(reply), message(fnd::Value::dictionary({{"NeedParserRspData", true}})));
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
        packet, message(fnd::Value::dictionary({{"NeedParserRspData", true}, {"RspClass", "TRDPackageListData"}})));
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
  static auto connection = verifiedConnection();
  if (size == 0) return 0;
  const Bytes input(data + 1, data + size);
  switch (data[0] % 3) {
    case 0:
      cutAndParse(*connection, input);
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
