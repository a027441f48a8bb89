#pragma once
// DispatchServer: a loopback dispatch server for tests and local runs.
//
// It answers an HTTP POST whose body is a market packet of data type 1000 (the dispatch request:
// strings version, device id and device type, a payment-user flag byte, an operators flag byte
// and optionally a 16-bit count of 32-bit server kinds) with a type-1000 packet (tag echoed,
// 7-byte header) that lists the market servers it was given. A packet of data type 10000 (the
// account-analysis station's request: the same strings, then the broker name, department code
// and trade account, both flags and the kind list, read to its end) is answered the same way,
// with the station servers in the market list; when an account check is set, an account it
// refuses gets an empty list. Other requests get 400.
//
// Fault switches: down (the connection is cut without an answer), silent (the request is held
// without an answer until the fault changes or the server stops), garbage (junk bytes that are
// no packet), a short answer (fewer than 6 bytes), an HTTP error, an empty market list, an empty
// trade list.

#include "HttpServer.h"
#include "MarketServer.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace quillon::peers {

// The body of a dispatch answer, field by field.
struct DispatchAnswer {
  std::vector<std::string> marketServers;  // "host:port"
  std::vector<std::string> tradeServers;
  std::string noticeText = "欢迎使用本地行情服务";
  std::string freshVersionNum = "1.0.0";
  std::string downloadAddrs = "http://127.0.0.1/download";
  bool isAlertUpdate = false;
  bool isForceUpdate = true;
  bool isAlertLogin = false;
  int8_t operatorsIP = 3;
  int16_t statInfoInterval = 60;
  std::string updateNotice = "本地版本无需更新";
  int16_t crc = 77;
  int8_t tipType = 2;
  std::vector<std::string> scheduleServers;  // "host:port"
  std::vector<std::pair<int32_t, std::vector<std::string>>> serverGroups;
};

// Encodes the body of a type-1000 answer (counts as 16-bit, strings as 16-bit length + UTF-8).
fnd::Bytes encodeDispatchAnswerBody(const DispatchAnswer& answer);

// A dispatch request as the server read it.
struct DispatchRequest {
  bool wellFormed = false;  // one type-1000 or type-10000 packet, nothing else
  uint16_t type = 0;
  uint8_t tag = 0;
  uint16_t attrs = 0;
  std::string version;
  std::string deviceId;
  std::string deviceType;
  std::string qsName;   // type 10000 only
  std::string str1005;  // type 10000 only
  std::string str1016;  // type 10000 only
  int8_t paymentUserFlag = 0;
  int8_t operatorsFlag = 0;
  std::vector<int32_t> serverKinds;
};

class DispatchServer {
 public:
  enum class Fault { None, Down, Silent, Garbage, ShortAnswer, HttpError, EmptyList, EmptyTradeList };

  DispatchServer();
  ~DispatchServer();
  DispatchServer(const DispatchServer&) = delete;
  DispatchServer& operator=(const DispatchServer&) = delete;

  bool start(uint16_t port = 0);
  void stop();
  uint16_t port() const { return http_.port(); }
  std::string address() const { return http_.address(); }
  // {"host": "127.0.0.1", "port": port}, the entry a dispatch list takes.
  fnd::Value serverEntry() const;

  // The market servers listed ("host:port"); replaces the answer's market list.
  void setMarketServers(std::vector<std::string> servers);
  // The whole answer.
  void setAnswer(DispatchAnswer answer);
  DispatchAnswer answer() const;

  // The account-analysis station's servers ("host:port") of a type-10000 answer.
  void setStationServers(std::vector<std::string> servers);
  using StationAccountCheck = std::function<bool(const std::string& broker, const std::string& department,
                                                 const std::string& account)>;
  void setStationAccountCheck(StationAccountCheck check);

  void setFault(Fault fault);
  Fault fault() const;

  size_t requestCount() const { return http_.requestCount(); }
  // The newest requests (KeptRecords' bounds).
  std::vector<DispatchRequest> requests() const;

 private:
  HttpResponse handle(const HttpRequest& request);

  HttpServer http_;
  mutable std::mutex mutex_;
  DispatchAnswer answer_;
  Fault fault_ = Fault::None;
  std::condition_variable changed_;
  bool stopping_ = false;
  KeptRecords<DispatchRequest> requests_;
  std::vector<std::string> stationServers_;
  StationAccountCheck stationAccountCheck_;
};

}  // namespace quillon::peers
