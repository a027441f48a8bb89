// Fuzz target of the account-analysis connection's readers of outside bytes: the certificate (E)
// and handshake (0) reply bodies on a connection in the middle of its session start, and the C
// replies on a connection that finished it: as cipher text from the wire, and as the plain record
// inside (sealed here with the session's key and IV, so the inner header, the inflation and the
// GB18030 reply behind a valid MAC are reached). The first byte picks the reader; the rest is the
// input.

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "Foundation/Text.h"
#include "TRDLoginReplies.h"
#include "TradeGatewayCertificates.h"
#include "TradeWire.h"
#include "WTAccountAnalysisDataManagement.h"
#include "YRKTradeResponseDataBase.h"
#include "testing/TradeSessionTestSupport.h"

namespace AccountAnalysis_fuzz {

namespace wire = quillon::tradegateway;
using fnd::Bytes;

void check(bool ok) {
  if (!ok) std::abort();
}

constexpr const char* kServerRandom = "Srv0123456789abc";

// A connection holding the gateway's certificate that sent its 0 request (its client random and
// password factor drawn); `factor` gets the factor as the gateway reads it.
std::shared_ptr<yrk::WTAccountAnalysisDataManagement> handshaking(Bytes* factor = nullptr, int32_t* sequence = nullptr) {
  auto station = yrk::WTAccountAnalysisDataManagement::create();
  station->setCert(wire::kGatewayCertificatePem);
  fnd::Value msg = yrk::test::tradeMessage(yrk::YRKTradeBaseInterface::makeRequest0Protocol());
  check(station->makeReqData(msg));
  Bytes buffer = msg["ReqData"]["packageData"].bytes();
  std::vector<wire::Packet> packets;
  check(wire::cutPackets(buffer, packets) && packets.size() == 1);
  if (factor) {
    const auto fields = wire::splitFields(fnd::text::gb18030ToUtf8(fnd::text::bytesView(packets[0].body)).value_or(""));
    auto opened = wire::rsaOpen(wire::kGatewayPrivateKeyPem, wire::unbase64(wire::valueOf(fields, "9032").value_or("")).value_or(Bytes()));
    check(opened.has_value());
    *factor = *opened;
  }
  if (sequence) *sequence = packets[0].sequence;
  return station;
}

struct Verified {
  std::shared_ptr<yrk::WTAccountAnalysisDataManagement> station;
  Bytes key;
};

// A connection whose 0 reply set the session key; the key as the gateway derived it.
Verified verified() {
  Bytes factor;
  int32_t sequence = 0;
  Verified v{handshaking(&factor, &sequence), {}};
  wire::Packet reply;
  reply.type = wire::kHandshake;
  reply.cookie = 31;
  reply.sequence = sequence;
  const std::string body = fnd::text::utf8ToGb18030(wire::joinFields(
                                                        {{"8", "YRK1.0"}, {"21004", "10001"}, {"1208", "31"}, {"9033", kServerRandom}, {"9034", "1"}}))
                               .value_or("");
  reply.body = Bytes(body.begin(), body.end());
  v.station->parseResponseDataToMeta(wire::framePacket(reply),
                                     yrk::test::tradeMessage(fnd::Value::dictionary({{"NeedParserRspData", true}})));
  check(v.station->hasDProtocolVerified());
  const std::string material = v.station->clientRandomString() + std::string(factor.begin(), factor.end()) + kServerRandom;
  v.key = wire::md5(Bytes(material.begin(), material.end()));
  return v;
}

// A C reply packet around the plain record `inner` (the part after the MAC prefix), sealed as
// the gateway seals it, parsed as a list reply.
void sealedReply(const Verified& v, Bytes inner) {
  constexpr int32_t kSequence = 7;
  inner.resize(inner.size() + (16 - (20 + inner.size()) % 16) % 16, 0);
  wire::Packet reply;
  reply.type = wire::kCommon;
  reply.sequence = kSequence;
  reply.body = wire::sealNewStation(inner, v.key, wire::newStationIv(kSequence, kServerRandom));
  const fnd::Value msg = yrk::test::tradeMessage(
      fnd::Value::dictionary({{"NeedParserRspData", true}, {"RspClass", "TRDPackageListData"}}));
  v.station->parseResponseDataToMeta(wire::framePacket(reply), msg);
}

}  // namespace AccountAnalysis_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace AccountAnalysis_fuzz;
  static const bool registered = [] {
    yrk::registerTradeReplyClasses();
    return true;
  }();
  (void)registered;
  // The handshake readers may change their connection's session; the decryption keeps its own.
  static auto starting = handshaking();
  static const Verified session = verified();
  if (size == 0) return 0;
  const Bytes input(data + 1, data + size);
  switch (data[0] % 4) {
    case 0:
      check(starting->_parseEProtocolData(input) != nullptr);
      break;
    case 1:
      check(starting->_parse0ProtocolData(input) != nullptr);
      break;
    case 2: {
      bool lengthError = false;
      const auto body = session.station->getNewCprotocolBodyData(input, 7, &lengthError);
      check(!(body && lengthError));
      break;
    }
    default:
      sealedReply(session, input);
      break;
  }
  return 0;
}
