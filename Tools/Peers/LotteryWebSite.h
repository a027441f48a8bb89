#pragma once
// LotteryWebSite: the lottery's web pages (HTTPS with the run's certificate when the launcher
// has TLS), written from the pages' link formats alone:
//   /hall/index.html         the lottery activity page: links that call the application through
//                            short path codes ("/app/50" double colour ball, "/app/54" Quick3,
//                            "/app/87" draw results, "/app/88" my lottery, "/app/79" share the
//                            activation code, "/app/ab" an unknown code), a frame address
//                            ("/81?<page>"), an outside address ("33?<address>"), the recharge
//                            result ("ltRechargeResult") and a payment page ("mobile=")
//   /util/1121tz/index.php   the lottery notice page ("购彩须知")
//   /activity/code, /promo   plain pages (the code's share link, the outside promotion)
//   /share/code.png          the activation code's share picture (PNG)
// Anything else: 404. Thread-safe.

#include <cstdint>
#include <memory>
#include <string>

#include "HttpServer.h"

namespace quillon::peers {

class LotteryWebSite {
 public:
  LotteryWebSite() : server_([this](const HttpRequest& request) { return answer(request); }) {}
  void useTls(std::shared_ptr<const LoopbackTlsContext> tls) { server_.useTls(std::move(tls)); }
  bool start(uint16_t port = 0);
  void stop() { server_.stop(); }
  uint16_t port() const { return server_.port(); }
  // "https://127.0.0.1:<port>" (http without TLS).
  std::string baseUrl() const { return server_.baseUrl(); }
  HttpResponse answer(const HttpRequest& request) const;

 private:
  HttpServer server_;
};

}  // namespace quillon::peers
