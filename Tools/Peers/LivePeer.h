#pragma once
// LivePeer: the live-video web service of a local run and of the live pages' tests, over the
// rooms of one LiveWorld.
//
// HTTP (HTTPS with the run's certificate when given one; 127.0.0.1 only), GET only:
//   /wap/data/hit/yTaiVideo_Bar110.json
//       the live configuration: {"header": {"vs", "isComplete", "indexApp": [{"starTime",
//       "endTime"}], "Url_Link"}, "data": {"topConfig": [{"type", "sName", "countid", "url"}]}};
//       entries of type 5 (red envelope) and 6 (another tab) among the room-list categories.
//       Each "url" is the whole address of the category's first page on this service
//       ("http(s)://127.0.0.1:<port>/ilvb/list/hot?page=1"), as a live service writes them.
//   /ilvb/list/<category>?page=<n>   (n from 1)
//       {"Data": {"OutPut": {"RoomList": [room...], "NextPageUrl": <next page's whole address on
//       this service, or "">}}}, 20 rooms
//       a page. A room: {"RoomId", "OwnerAccount", "OwnerName", "RoomTopic", "PV", "MoneyUnit",
//       "TagTxt", "TagStatusTxt", "OwnerTypeName", "ytImgUrl", "RoomImg"}. An unknown category
//       answers {"Data": "没有这个分类"}.
//   /ytgzlist?page=<n>   the rooms the user follows, paged the same way. The user is the one the
//       browser token in the header "X-Session-Token" names (checked with the user service);
//       without one the answer is {"Data": "请先登录"}. A token in the query is never read.
//   /ilvb/cover/<room id>.png          a room's cover picture
//   /index/setpush                     the push settings page (HTML)
//   /reboback/zbapply/index.do         the anchor application page (HTML), with its broadcast
//       link ("…?yrk_browser_url&goto=0&screen=192", the in-app browser's anchor-room command)
//   /ilvb/createex?type=1     a broadcast room of the user the header "X-Session-Token" names
//       (the header "X-WS-Token" carries the day's WebSocket token; both are required):
//       {"Err": 0, "Data": {"RepDataRoomInfo": [{"RoomId": <number>}]}}; no user or no WebSocket
//       token: {"Err": 401}. The room is listed while it runs (LiveWorld::openBroadcast).
//   /ilvb/stop?roomid=<id>    ends that room of the same user: {"Err": 0}; another's room or
//       none: {"Err": 404}; no user: {"Err": 401}. Tokens in the query are never read.
//       setBroadcastFailure(path, err) answers the path with {"Err": err} (0 ends it).
//   /wap/data/hit/yTaiPresent.json    the gift list: {"header": {"vs"}, "data": [{"id", "type",
//       "pName", "pDoc", "pUrl", "dUrl", "countid", "pCoin", "isLink"}]}; the standard list has
//       one gift of every kind (plain, combo, animated picture, fireworks, car, boat, red
//       envelope) with values as the service writes them (numbers and texts mixed);
//       setGiftList() serves another document (any JSON text, broken ones too)
//   /ilvb/gift/<id>.png               a gift's picture (a coloured tile of the gift's own hue)
//   /ilvb/owner?uname=<anchor>        an anchor's index page (HTML; the rooms are shared as it)
//   /wap/style/images/rebo.png        the default picture of a shared room
//   /report?info=<JSON>&qid=0         a report of a room's anchor: "info" a JSON object with the
//       texts "defendant" (the anchor) and "roomID"; the reporter is the user the header
//       "X-Session-Token" names. {"Err": 0} kept (reports()); no user {"Err": 401}; "info"
//       unreadable or without the two texts {"Err": 400}; no such room or another anchor
//       {"Err": 404}. setReportAnswer() serves another body. A token in the query is never read.
//   /pm/sendpm?toun=<account>         the private-message page to that account (HTML): "发私信给
//       <name>" for a signed-in user (the browser's "token" of the query, checked with the user
//       service: the in-app browser adds it over https to the system's own hosts), else "请先登录"
// Anything else is 404.
//
// Faults for tests, by path (without the query): setFault(path, Fault) makes that path answer
// broken JSON, a text "Data", a 500, nothing (connection cut), or its answer after a delay.
// Every request is recorded (path, query, token header). Thread-safe.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "KeptRecords.h"
#include "LiveWorld.h"

namespace quillon::peers {

class HttpServer;
class LoopbackTlsContext;
struct HttpRequest;
struct HttpResponse;

class LivePeer {
 public:
  static constexpr char kConfigPath[] = "/wap/data/hit/yTaiVideo_Bar110.json";
  static constexpr char kListPrefix[] = "/ilvb/list/";
  static constexpr char kFollowPath[] = "/ytgzlist";
  static constexpr char kCoverPrefix[] = "/ilvb/cover/";
  static constexpr char kPushSettingsPath[] = "/index/setpush";
  static constexpr char kAnchorApplyPath[] = "/reboback/zbapply/index.do";
  // The anchors' coin contribution pages ("?room=<id>&uname=<anchor>") and members' home pages.
  static constexpr char kContributionPath[] = "/ilvb/contribution";
  static constexpr char kMemberHomePath[] = "/ilvb/member";
  // A red envelope's page ("?id=<EventId>", the room server's "HotUrl").
  static constexpr char kEnvelopePath[] = "/ilvb/hongbao";
  // The envelope's page: a card kEnvelopeWidth wide, kEnvelopeTop points from the top of the
  // window it fills, centred, on a page that is otherwise transparent.
  static constexpr double kEnvelopeWidth = 280;
  static constexpr double kEnvelopeTop = 170;
  static std::string envelopePage();
  // The anchors' activity page (a room's show link in a local run).
  static constexpr char kActivityPath[] = "/ilvb/activity";
  static constexpr char kOwnerIndexPath[] = "/ilvb/owner";
  static constexpr char kSharePicturePath[] = "/wap/style/images/rebo.png";
  static constexpr char kReportPath[] = "/report";
  static constexpr char kPrivateMessagePath[] = "/pm/sendpm";
  static constexpr int64_t kErrBadReport = 400;
  static constexpr char kTokenHeader[] = "X-Session-Token";
  static constexpr char kWsTokenHeader[] = "X-WS-Token";
  static constexpr char kCreatePath[] = "/ilvb/createex";
  static constexpr char kStopPath[] = "/ilvb/stop";
  static constexpr char kGiftListPath[] = "/wap/data/hit/yTaiPresent.json";
  static constexpr char kGiftPicturePrefix[] = "/ilvb/gift/";
  static constexpr char kGiftListVersion[] = "3";
  static constexpr int64_t kErrNoUser = 401;
  static constexpr int64_t kErrNoRoom = 404;
  static constexpr size_t kPageSize = 20;

  enum class Fault { None, BrokenJson, TextData, ServerError, CutConnection, Slow };
  struct Request {
    std::string path;
    std::string query;
    std::string token;  // the header's
    std::string wsToken;
  };
  // The user a browser token names (the user service's check); nullopt: none.
  using TokenCheck = std::function<std::optional<std::string>(const std::string& token)>;

  explicit LivePeer(std::shared_ptr<LiveWorld> world = nullptr);
  ~LivePeer();
  LivePeer(const LivePeer&) = delete;
  LivePeer& operator=(const LivePeer&) = delete;

  void useTls(std::shared_ptr<const LoopbackTlsContext> tls);
  bool start(uint16_t port = 0);
  void stop();
  uint16_t port() const;
  // "http(s)://127.0.0.1:<port>".
  std::string base() const;

  LiveWorld& world() { return *world_; }
  void setTokenCheck(TokenCheck check);

  // The configuration document as served (its addresses on this service).
  fnd::Value configDocument() const;
  // Replaces the served configuration (absent: the standard one again).
  void setConfig(std::optional<fnd::Value> document);
  void setConfigVersion(std::string version);
  // "isComplete" of the header: absent (nullopt) or the value.
  void setConfigComplete(std::optional<bool> complete);

  // The standard gift list (pictures on this service).
  fnd::Value giftDocument() const;
  // Serves `body` as the gift list (nullopt: the standard list again).
  void setGiftList(std::optional<std::string> body);

  struct Report {
    std::string reporter, defendant, roomId;
  };
  std::vector<Report> reports() const;
  // Serves `body` for every report (nullopt: the reports are checked and kept again).
  void setReportAnswer(std::optional<std::string> body);

  void setFault(const std::string& path, Fault fault, double delaySeconds = 0);
  void setBroadcastFailure(const std::string& path, int64_t err);
  // The newest requests and reports (KeptRecords' bounds); the count is of the kept requests.
  std::vector<Request> requests() const;
  size_t requestCount(const std::string& path) const;
  void clearRequests();

 private:
  HttpResponse handle(const HttpRequest& request);
  HttpResponse broadcast(const std::string& path, const std::string& query, const std::optional<std::string>& user,
                         const std::string& wsToken);
  fnd::Value page(const std::vector<LiveRoom>& rooms, const std::string& path, int64_t page) const;
  HttpResponse report(const std::string& query, const std::optional<std::string>& user);

  std::shared_ptr<LiveWorld> world_;
  std::unique_ptr<HttpServer> http_;
  mutable std::mutex mutex_;
  TokenCheck tokenCheck_;
  std::optional<fnd::Value> config_;
  std::optional<std::string> giftList_;
  std::optional<std::string> reportAnswer_;
  KeptRecords<Report> reports_;
  std::string version_ = "1";
  std::optional<bool> complete_ = true;
  struct FaultOf {
    Fault fault = Fault::None;
    double delay = 0;
  };
  std::map<std::string, FaultOf> faults_;
  std::map<std::string, int64_t> broadcastFailures_;
  KeptRecords<Request> requests_;
};

}  // namespace quillon::peers
