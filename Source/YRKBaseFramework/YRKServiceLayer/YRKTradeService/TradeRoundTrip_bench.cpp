// A common (C) request's round trip on loopback, and the codec alone.
//
// Road: request sender -> message centre -> data manager -> trade connection (C encryption,
// framing) -> socket -> the loopback trade gateway (decryption, its check, its answer, encryption)
// -> socket thread (cutting, CRC, decryption, reply class) -> message centre -> the sender's
// success callback on the main queue. Codec: the same request built and encrypted, opened and
// answered by the gateway's codec, and the answer decrypted and parsed, in memory.
// Each iteration is timed alone; the counters give the median and the 99th percentile in
// microseconds (the goal for the road: a median under 500).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "DLDataManagement.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Sandbox.h"
#include "TRDLoginReplies.h"
#include "TradeGateway.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeDataRequest.h"
#include "testing/TradeSessionTestSupport.h"

namespace trade_round_trip_bench {

using Clock = std::chrono::steady_clock;
namespace wire = quillon::tradegateway;

void report(benchmark::State& state, std::vector<double>& micros) {
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}

yrk::DLDataManagement& data() {
  yrk::DLDataManagementOptions options;
  options.navServers = fnd::Value::array();
  options.cacheFolder = fnd::fs::joinPath(fnd::Sandbox::tmp(), "trade-bench");
  options.transientProxied = [] { return false; };
  yrk::DLDataManagement::setSharedOptions(std::move(options));
  yrk::registerTradeReplyClasses();
  return yrk::DLDataManagement::sharedDLDataManagement();
}

bool runUntil(const std::function<bool()>& condition) { return fnd::RunLoop::main().runUntil(condition, 10.0); }

void BM_TradeRoundTripOnLoopback(benchmark::State& state) {
  auto& dm = data();
  wire::TradeGateway gateway;
  if (!gateway.start()) {
    state.SkipWithError("gateway did not start");
    return;
  }
  auto& trade = dm.yrkTradeDataManagement();
  trade.setTradeServerInfo(fnd::Value::array({gateway.serverEntry()}));
  if (!runUntil([&] { return trade.isConnectedTradeServer(); })) {
    state.SkipWithError("no connection");
    return;
  }
  auto sender = yrk::YRKTradeDataRequest::create();
  auto account = std::make_shared<yrk::MobileAccountInfo>();
  account->setQsName("回环证券");
  account->setCellPhone("13800138000");
  account->setVerifyCode("246810");
  bool verified = false;
  sender->sendTradeRequest(yrk::YRKTradeBaseInterface::makeRequestDProtocol(account), nullptr,
                           [&](const fnd::Value&) { verified = true; }, nullptr);
  if (!runUntil([&] { return verified && trade.hasDProtocolVerified(); })) {
    state.SkipWithError("no verification");
    return;
  }
  std::vector<double> micros;
  for (auto _ : state) {
    bool answered = false;
    const auto start = Clock::now();
    sender->sendTradeRequest(yrk::YRKTradeDataInterface::makeRequestSupportLoginType(), nullptr,
                             [&](const fnd::Value&) { answered = true; }, [&](const fnd::Value&) { answered = true; });
    runUntil([&] { return answered; });
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  report(state, micros);
  trade.loginOutTrade();
  fnd::RunLoop::main().runUntil([] { return fnd::DispatchQueue::allIdle(); }, 5.0);
}
BENCHMARK(BM_TradeRoundTripOnLoopback)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_TradeCodecAlone(benchmark::State& state) {
  data();
  auto manager = yrk::YRKTradeDataManagement::create();
  const wire::Bytes key = yrk::test::verifyInMemory(*manager, "246810");
  auto message = yrk::test::tradeMessage;
  const std::string answer = wire::joinFields({{"8", "YRK1.0"}, {"21004", "12011"}, {"21000", ""}, {"21002", ""}, {"1021", "0"},
                                               {"1004", "资金账户"}, {"6004", "1"}, {"21003", ""}, {"21001", ""}});
  std::vector<double> micros;
  for (auto _ : state) {
    const auto start = Clock::now();
    fnd::Value msg = message(yrk::YRKTradeDataInterface::makeRequestSupportLoginType());
    manager->makeReqData(msg);
    wire::Bytes buffer = msg["ReqData"]["packageData"].bytes();
    std::vector<wire::Packet> packets;
    wire::cutPackets(buffer, packets);
    wire::OpenError error;
    auto inner = wire::openMain(packets[0].body, key, error);
    wire::Packet reply;
    reply.type = wire::kCommon;
    reply.sequence = packets[0].sequence;
    reply.body = wire::sealMain(wire::innerRecord(inner->sequence, wire::Bytes(answer.begin(), answer.end()), 16), key);
    manager->parseResponseDataToMeta(wire::framePacket(reply), msg);
    benchmark::DoNotOptimize(msg["RspData"]["RspMetaData"]);
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  report(state, micros);
}
BENCHMARK(BM_TradeCodecAlone)->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace trade_round_trip_bench
