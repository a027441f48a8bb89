#pragma once
// AdvertisingRun: the advertising services of a local run on the loopback peers, with a fixed
// fixture: the opening-screen picture (slot 501), text strips over the market tab's pages (116,
// 124), a stock strip (125), the tab-bar badge (135), the pull-down picture (136), the pop-up
// picture (137), pull-down items for the home list, the common red points, a red-point
// configuration pushed once over the market channel, the marquee document pushed to every new
// 2988 subscription, and a public message every minute.
//
// Pictures are the artwork step's PNGs ("adv_open@2x.png", "adv_popup@2x.png", "adv_pull@2x.png"
// in the given folder), served by its own picture server with a failing one and one under 1024
// bytes beside them; the red-point document and the promotion page ("/adsFrontv/financialStreet.php",
// which the program opens with the user's token) are served there too, over HTTPS when the run
// has TLS (useTls).
//
// start() brings up the picture server and installs the handlers on the given market server,
// JSON sub-interface peer and WebSocket server; stop() ends the message thread and the server.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "AdvertisingPeer.h"
#include "ImageHttpServer.h"
#include "MarketServer.h"
#include "SubInterfacePeerJson.h"
#include "WebSocketServer.h"

namespace quillon::peers {

class AdvertisingRun {
 public:
  AdvertisingRun(MarketServer& market, SubInterfacePeerJson& json, WebSocketServer& webSocket);
  ~AdvertisingRun();

  // Serves the pictures and the promotion page over HTTPS with `tls` (before start).
  void useTls(std::shared_ptr<const LoopbackTlsContext> tls) { images_.useTls(std::move(tls)); }
  // `artworkFolder`: where the artwork step wrote its pictures; `port`: the picture server's
  // port (0: any free one). False when the server cannot listen.
  bool start(const std::string& artworkFolder, uint16_t port = 0, double messageEverySeconds = 60);
  void stop();

  uint16_t port() const { return images_.port(); }
  std::string urlFor(const std::string& path) const { return images_.urlFor(path); }
  AdvertisingPeer& peer() { return peer_; }

 private:
  void installFixture(const std::string& artworkFolder);
  void messageLoop(double every);
  // The marquee document pushed to each new subscription: two information lines, then a text
  // advert and two stock adverts.
  std::string marqueeDocument() const;

  SubInterfacePeerJson& json_;
  WebSocketServer& webSocket_;
  AdvertisingPeer peer_;
  ImageHttpServer images_;
  std::thread messages_;
  std::mutex mutex_;
  std::condition_variable cv_;
  bool stopping_ = false;
};

}  // namespace quillon::peers
