#pragma once
// A verified main trade connection in memory, for tests, benchmarks and fuzz targets: the D
// request is built by the connection, the gateway's side is computed with the loopback gateway's
// own codec (a fixed challenge, the phone's communication password), and the reply is parsed by
// the connection.

#include <memory>
#include <string>

#include "TRDLoginReplies.h"
#include "TradeWire.h"
#include "YRKTradeBaseInterface.h"
#include "YRKTradeDataManagement.h"

namespace yrk::test {

// A message dictionary around a request.
inline fnd::Value tradeMessage(const fnd::Value& request) {
  return fnd::Value::dictionary({{"FuncID", "f"}, {"ReqData", request}, {"RspData", fnd::Value::dictionary()}});
}

// Runs the D exchange with the client's communication password `clientPassword` against a
// gateway that knows `gatewayPassword`; answers the key the gateway derived (the session key when
// both passwords agree).
inline quillon::tradegateway::Bytes verifyInMemory(YRKTradeDataManagement& manager, const std::string& clientPassword,
                                                   const std::string& gatewayPassword = "246810",
                                                   int32_t firstInner = 1, int32_t cookie = 0) {
  namespace wire = quillon::tradegateway;
  auto account = std::make_shared<MobileAccountInfo>();
  account->setQsName("Q");
  account->setCellPhone("13800138000");
  account->setVerifyCode(clientPassword);
  fnd::Value d = tradeMessage(YRKTradeBaseInterface::makeRequestDProtocol(account));
  if (!manager.makeReqData(d)) return {};
  const fnd::Bytes& packet = d["ReqData"]["packageData"].bytes();
  const wire::Bytes challenge(16, 0x42);
  wire::Bytes material = challenge;
  material.insert(material.end(), gatewayPassword.begin(), gatewayPassword.end());
  material.insert(material.end(), packet.begin() + 22 + 44, packet.begin() + 22 + 60);
  const wire::Bytes key = wire::md5(material);
  wire::ByteWriter w;
  w.u8(1);
  w.bytes(challenge);
  w.bytes(wire::aes128(true, challenge, key, nullptr).value_or(wire::Bytes(16)));
  w.i32(firstInner);
  w.i32(5);
  w.i32(0);
  wire::Packet reply;
  reply.type = wire::kVerify;
  reply.cookie = cookie;
  reply.sequence = d["ReqData"]["seqID"].intValue();
  reply.body = w.data();
  manager.parseResponseDataToMeta(wire::framePacket(reply),
                                  tradeMessage(fnd::Value::dictionary({{"NeedParserRspData", true}})));
  return key;
}

}  // namespace yrk::test
