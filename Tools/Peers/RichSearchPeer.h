#pragma once
// RichSearchPeer: the live-video service's people search and its hot anchors.
//
// HTTP, or HTTPS with useTls (on its own loopback port; a search carries the user's token):
//   GET /richsearch/live/bigv?input=<name>&token=<token>
//       {"Data": {"Id": 1, "RepDataRichSearchResult": [{"GuanJianZi": <input>,
//                  "JieGuo": <JSON text {"head": [...], "data": [[...], ...]}>,
//                  "Kuozhan": <JSON text, same layout, no rows>}]}}
//       The result table's columns are "YrkName", "ImageURL", "BigvInfo" (list of tag texts,
//       verified anchors only), "HomePageURL" and "RoomId"; its rows are the anchors whose name
//       holds the input (ASCII letters compared without case). An empty input finds nobody.
//   GET /richsearch/live/owner/<n>   a small HTML page of anchor n (the rows' home pages)
//   GET /richsearch/live/avatar/<n>.png  anchor n's round avatar (a PNG)
// Anything else is 404. Every search is recorded with its decoded input and token.
//
// WebSocket (on the push service, attachHomeHot): answers the home hot-tip subscription
// ("/ilvb/tiplist" with type "home") with the hot anchors under "RepDataTipList":
// {"Version", "Period", "ShowType", "OwnerList": [{"OwnerName", "OwnerAccountImg", "ClickUrl",
// "RoomTopic", "Color", "OwnerType", "TypeName", "RoomOnlineNumber", "OwnerPeriod"}]}, and the
// stock page's (type "kline") the same way. The hot anchors are anchors of the LiveWorld on the
// air; a tap on one opens the room: its "ClickUrl" is the browser's room command under base()
// ("...?yrk_browser_url&screen=186&roomid=&accout=").
//
// Thread-safe: requests are served on the listener's threads. Binds to 127.0.0.1 only.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "KeptRecords.h"

namespace quillon::peers {

class HttpServer;
class LoopbackTlsContext;
class WebSocketServer;
struct HttpRequest;
struct LiveRoom;
struct HttpResponse;

class RichSearchPeer {
 public:
  static constexpr char kSearchPath[] = "/richsearch/live/bigv";

  struct Anchor {
    std::string name;
    std::string topic;
    std::vector<std::string> tags;  // empty: not a verified anchor
  };
  struct Search {
    std::string input;
    std::string token;
  };

  RichSearchPeer();
  ~RichSearchPeer();
  RichSearchPeer(const RichSearchPeer&) = delete;
  RichSearchPeer& operator=(const RichSearchPeer&) = delete;

  // Serves HTTPS with `tls` (before start; null: HTTP again).
  void useTls(std::shared_ptr<const LoopbackTlsContext> tls);
  bool start(uint16_t port = 0);
  void stop();
  uint16_t port() const;
  // "http://127.0.0.1:<port>" ("https://" when serving TLS): the rows' home pages and avatars
  // are under it too.
  std::string base() const;

  // Answers the home and the stock page's hot-tip subscriptions on `push` from now on.
  void attachHomeHot(WebSocketServer& push);
  // The home hot-tip payload the subscription gets (for tests that hand it over themselves): four
  // rooms of the LiveWorld on the air.
  fnd::Value homeHotPayload() const;
  // The stock page's hot tips ("type=kline"): three such rooms.
  fnd::Value stockHotPayload() const;
  // The whole answer text of a search for `input`.
  std::string searchAnswer(const std::string& input) const;

  std::vector<Anchor> anchors() const;
  void setAnchors(std::vector<Anchor> anchors);
  // The newest searches (KeptRecords' bounds).
  std::vector<Search> searches() const;
  // Makes every search answer `status` with an empty body (0: answer normally).
  void setFailure(int status);

 private:
  HttpResponse handle(const HttpRequest& request);
  std::string homePage(size_t index) const;
  fnd::Value hotOwners(const std::vector<size_t>& roomIndexes) const;
  std::string roomLink(const LiveRoom& room) const;
  std::string avatarUrl(size_t index) const;

  std::unique_ptr<HttpServer> http_;
  mutable std::mutex mutex_;
  std::vector<Anchor> anchors_;
  KeptRecords<Search> searches_;
  int failure_ = 0;
};

}  // namespace quillon::peers
