#pragma once
// CashBoxFundServer: the loopback server of the cash-box fund list, the JSON document the
// cash-box home page fetches (HTTPS in the launcher, with the run's certificate; plain HTTP
// when no TLS is given). Written from the document's layout alone:
//
//   {"header": {"images": {"url": <picture address>, "ivs": <version>, "page_url": <link>}},
//    "data": {"funds": [{"fname", "fcode", "jjjz", "fdate", "nhsyl", "state"}, ...],
//             "fundsInfo": [{"bname": <broker>,
//                            "buys": [{"jjdm", "cz", "sgdw", "shdw", "sc", "state", "cjcx"}, ...]},
//                           ...]}}
//
// Paths (GET):
//   kListPath          the document: three money funds (the first at a yield of 3.5 %), three
//                      brokers: 回环证券 trades 519888 (trade type 2, 100 yuan a share, units
//                      0.01) and 519800 (type 1, units 1), 回环集中证券 000719 (type 3), and
//                      回环封闭证券 offers 519800 closed (state "0"); every value a text. The
//                      funds are the trade gateway's cash-box funds (TradeGatewayCashBox.h).
//   kNumbersPath       the same funds with the numeric values as JSON numbers ("jjjz" 100,
//                      "cz" 2, "sgdw" 0.01, "shdw" 0.01)
//   kNoHeaderPath      "data" only
//   kNoImagesPath      a "header" without "images"
//   kArrayPath         a JSON list at the top
//   kBrokenPath        a body that is not JSON
// The answers never change while the server runs. Binds to 127.0.0.1 only; thread-safe as
// JsonHttpServer is.

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "Foundation/Value.h"
#include "JsonHttpServer.h"
#include "LocalPeers.h"

namespace quillon::peers {

class CashBoxFundServer {
 public:
  static constexpr char kListPath[] = "/wap/data/lottery/buy_funds.json";
  static constexpr char kNumbersPath[] = "/wap/data/lottery/buy_funds_numbers.json";
  static constexpr char kNoHeaderPath[] = "/wap/data/lottery/buy_funds_noheader.json";
  static constexpr char kNoImagesPath[] = "/wap/data/lottery/buy_funds_noimages.json";
  static constexpr char kArrayPath[] = "/wap/data/lottery/buy_funds_array.json";
  static constexpr char kBrokenPath[] = "/wap/data/lottery/buy_funds_broken.json";

  // Serves HTTPS with `tls` (before start).
  void useTls(std::shared_ptr<const LoopbackTlsContext> tls) { http_.useTls(std::move(tls)); }
  bool start(uint16_t port = 0);
  void stop() { http_.stop(); }
  uint16_t port() const { return http_.port(); }
  std::string urlFor(const std::string& path) const { return http_.urlFor(path); }
  JsonHttpServer& http() { return http_; }

  // The document of kListPath for a server on `port`.
  static fnd::Value document(uint16_t port);
  // The same with numbers where kNumbersPath has them.
  static fnd::Value numericDocument(uint16_t port);
  // The codes of the funds the brokers of the document sell for the cash box.
  static std::set<std::string> fundCodes();

 private:
  JsonHttpServer http_;
};

// The launcher's "cashbox" service: the server above, over HTTPS with the run's TLS; its setting
// "CashBoxFundListUrl" is the document's address.
class CashBoxFundService : public LocalService {
 public:
  static constexpr uint16_t kDefaultPort = 18671;
  std::string name() const override { return "cashbox"; }
  uint16_t defaultPort() const override { return kDefaultPort; }
  bool start(uint16_t port, LocalPeersContext& context) override;
  void stop() override { server_.stop(); }
  uint16_t port() const override { return server_.port(); }
  void addSettings(fnd::Value& into, uint16_t port) const override;
  CashBoxFundServer& server() { return server_; }

 private:
  CashBoxFundServer server_;
  bool plain_ = false;  // started without the run's TLS
};

}  // namespace quillon::peers
