/*
 * Answers the live-video service's requests through one handler: handle() splits the target,
 * records the request, applies a fault set for the path and then tries the known paths in turn.
 * Rooms come from the shared LiveWorld, while settings, faults and kept records belong to this
 * object and are guarded by mutex_. The mutex is not recursive, so handle() copies what it needs
 * and lets go of the lock before it calls the token check or a method that locks again. Addresses
 * inside the documents are built from the server's base address at each request.
 */
#include "LivePeer.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "Foundation/Json.h"
#include "Graphics/Context.h"
#include "HttpServer.h"
#include "PeerHttpAnswers.h"

namespace quillon::peers {

namespace live_peer_detail {

using http_answers::answer;
using http_answers::json;

HttpResponse page(const std::string& title, const std::string& line) {
  return answer(200,
                "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title +
                    "</title></head><body><h1>" + title + "</h1><p>" + line + "</p></body></html>",
                "text/html; charset=utf-8");
}

// The hue (0 to 1) a name is drawn in: the same name, the same hue.
double hueOf(const std::string& name, size_t seed, size_t factor) {
  // Unsigned arithmetic wraps on overflow, so a long name is fine, and the cast gives bytes above
  // 127 the same value on every platform. With seed 0 and factor 31, "12" gives 49, then 49 * 31 +
  // 50 = 1569; 1569 % 360 is 129, a hue of about 0.36.
  for (char c : name) seed = seed * factor + static_cast<unsigned char>(c);
  return double(seed % 360) / 360.0;
}

// A picture of `ground` colour (a disc of it when `disc` is given) with a white mark over it.
fnd::Bytes drawPicture(gfx::Size size, double scale, gfx::Color ground, std::optional<gfx::Rect> disc, gfx::Rect mark,
                       double markAlpha) {
  gfx::Context ctx(size, scale);
  ctx.setFillColor(ground);
  // With a disc, nothing is painted outside it; without one the ground fills the whole picture.
  // The mark comes last because it has to lie over the ground.
  if (disc)
    ctx.fillEllipseInRect(*disc);
  else
    ctx.fillRect({0, 0, size.width, size.height});
  ctx.setFillColor(gfx::Color::fromRGB(255, 255, 255, markAlpha));
  ctx.fillEllipseInRect(mark);
  return ctx.makeImage().pngData();
}

// A cover: a ground of the room's own hue with a play mark.
fnd::Bytes drawCover(const std::string& roomId) {
  // The mark is centred: 62 + 36 / 2 = 80 and 27 + 36 / 2 = 45, half of 160 and of 90.
  return drawPicture({160, 90}, 1, gfx::Color::fromHSB(hueOf(roomId, 0, 31), 0.5, 0.8), std::nullopt, {62, 27, 36, 36}, 0.8);
}

// A gift's picture: a disc of the gift's own hue with a white centre.
fnd::Bytes drawGift(const std::string& id) {
  // Disc and mark share the centre (36.5, 22.5), so a change to one rectangle needs the matching
  // change to the other. Seed and factor differ from the cover's, so a gift and a room with the
  // same id don't simply share a hue.
  return drawPicture({72, 45}, 2, gfx::Color::fromHSB(hueOf(id, 7, 131), 0.6, 0.95), gfx::Rect{18, 4, 37, 37},
                     {28, 14, 17, 17}, 0.9);
}

// A missing, unreadable or overflowing number counts as page 1, and so does anything below 1,
// which page() relies on when it subtracts 1. "-3" gives 1, and "2x" gives 2 because stoll stops
// at the first character that is no digit.
int64_t pageNumber(const std::string& query) {
  const auto v = queryValue(query, "page");
  if (!v) return 1;
  try {
    return std::max<int64_t>(1, std::stoll(*v));
  } catch (...) {
    return 1;
  }
}

}  // namespace live_peer_detail

namespace lpd = live_peer_detail;

// A null world is replaced by a new one, so world_ is never null afterwards. The handler captures
// this, which is why the object must stay where it was built.
LivePeer::LivePeer(std::shared_ptr<LiveWorld> world)
    : world_(world ? std::move(world) : std::make_shared<LiveWorld>()),
      http_(std::make_unique<HttpServer>([this](const HttpRequest& request) { return handle(request); })) {}

// The server is stopped first because the members declared after http_, mutex_ among them, are
// destroyed before it, and the handler uses them.
LivePeer::~LivePeer() { stop(); }

void LivePeer::useTls(std::shared_ptr<const LoopbackTlsContext> tls) { http_->useTls(std::move(tls)); }
bool LivePeer::start(uint16_t port) { return http_->start(port); }
void LivePeer::stop() { http_->stop(); }
uint16_t LivePeer::port() const { return http_->port(); }
std::string LivePeer::base() const { return http_->baseUrl(); }

void LivePeer::setTokenCheck(TokenCheck check) {
  std::lock_guard lock(mutex_);
  tokenCheck_ = std::move(check);
}

fnd::Value LivePeer::configDocument() const {
  std::lock_guard lock(mutex_);
  // Writing and parsing again gives the caller a document of its own, so changes to it can't reach
  // config_.
  if (config_) return fnd::json::parse(fnd::json::write(*config_));
  const std::string b = http_->baseUrl();
  // An empty category gives an empty address, for a tab that has no room list.
  auto entry = [&b](int64_t type, const char* name, int64_t countid, const std::string& category) {
    return fnd::Value::dictionary({{"type", type},
                                   {"sName", name},
                                   {"countid", countid},
                                   {"url", category.empty() ? std::string() : b + kListPrefix + category + "?page=1"}});
  };
  fnd::Value header = fnd::Value::dictionary(
      {{"vs", version_},
       {"indexApp", fnd::Value::array({fnd::Value::dictionary({{"starTime", "9:30"}, {"endTime", "11:30"}}),
                                       fnd::Value::dictionary({{"starTime", "13:00"}, {"endTime", "15:00"}})})},
       {"Url_Link", b + "/wap/open/account.html"}});
  if (complete_) header.set("isComplete", *complete_);
  // Each category named here must also be in kKnown in handle(), or its address leads to the
  // unknown-category answer.
  const fnd::Value top = fnd::Value::array({entry(1, "热门", 20250, "hot"), entry(1, "新秀", 20251, "new"),
                                            entry(1, "才艺", 20252, "talent"), entry(6, "话题", 20253, ""),
                                            entry(1, "夜场", 20254, "night"), entry(5, "红包", 20255, "redpacket")});
  return fnd::Value::dictionary({{"header", header}, {"data", fnd::Value::dictionary({{"topConfig", top}})}});
}

// While a document is set here, version_ and complete_ have no effect on what is served; they
// apply again once it is nullopt.
void LivePeer::setConfig(std::optional<fnd::Value> document) {
  std::lock_guard lock(mutex_);
  config_ = std::move(document);
}

void LivePeer::setConfigVersion(std::string version) {
  std::lock_guard lock(mutex_);
  version_ = std::move(version);
}

void LivePeer::setConfigComplete(std::optional<bool> complete) {
  std::lock_guard lock(mutex_);
  complete_ = complete;
}

// The path must match exactly, so a list needs its full path, such as "/ilvb/list/hot". A second
// call for the same path replaces the first, and Fault::None brings the normal answer back.
void LivePeer::setFault(const std::string& path, Fault fault, double delaySeconds) {
  std::lock_guard lock(mutex_);
  faults_[path] = {fault, delaySeconds};
}

std::vector<LivePeer::Request> LivePeer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_.all();
}

size_t LivePeer::requestCount(const std::string& path) const {
  std::lock_guard lock(mutex_);
  return requests_.countMatching([&](const Request& r) { return r.path == path; });
}

void LivePeer::clearRequests() {
  std::lock_guard lock(mutex_);
  requests_.clear();
}

// Needs a number of at least 1. With 45 rooms, page 2 starts at 20 and names page 3, since 40 <
// 45; page 3 starts at 40, holds 5 rooms and has an empty next address. A page past the end has an
// empty list and no next address.
fnd::Value LivePeer::page(const std::vector<LiveRoom>& rooms, const std::string& path, int64_t number) const {
  const std::string b = http_->baseUrl();
  fnd::Value list = fnd::Value::array();
  const size_t first = size_t(number - 1) * kPageSize;
  for (size_t i = first; i < rooms.size() && i < first + kPageSize; ++i) list.append(LiveWorld::record(rooms[i], b));
  const std::string next = first + kPageSize < rooms.size() ? b + path + "?page=" + std::to_string(number + 1) : "";
  const fnd::Value output = fnd::Value::dictionary({{"RoomList", list}, {"NextPageUrl", next}});
  return fnd::Value::dictionary({{"Data", fnd::Value::dictionary({{"OutPut", output}})}});
}

HttpResponse LivePeer::handle(const HttpRequest& request) {
  const size_t q = request.target.find('?');
  // Without a question mark q is npos, and substr then takes the whole target.
  const std::string path = request.target.substr(0, q);
  const std::string query = q == std::string::npos ? std::string() : request.target.substr(q + 1);
  const std::string token = request.header(kTokenHeader);
  const std::string wsToken = request.header(kWsTokenHeader);
  FaultOf fault;
  TokenCheck check;
  {
    // Recorded before the method check and the faults, so refused, cut and failed requests are
    // kept too. The fault and the check are copied so that neither the delay nor the callback runs
    // under the lock.
    std::lock_guard lock(mutex_);
    requests_.push({path, query, token, wsToken},
                   sizeof(Request) + path.size() + query.size() + token.size() + wsToken.size());
    if (auto it = faults_.find(path); it != faults_.end()) fault = it->second;
    check = tokenCheck_;
  }
  // Comes before the faults, so a POST to a path with a fault still gets 405.
  if (request.method != "GET") return lpd::answer(405, "{}", "application/json");
  // The cases that return replace the normal answer, while None and Slow leave the switch and go
  // on to it.
  switch (fault.fault) {
    case Fault::None:
      break;
    case Fault::BrokenJson:
      return lpd::answer(200, "{\"Data\": {\"OutPut\": [1, 2", "application/json");
    case Fault::TextData:
      return lpd::json(fnd::Value::dictionary({{"Data", "服务繁忙，请稍后再试"}}));
    case Fault::ServerError:
      return lpd::answer(500, "", "text/plain");
    case Fault::CutConnection: {
      HttpResponse r;
      r.closeWithoutAnswer = true;
      return r;
    }
    case Fault::Slow:
      std::this_thread::sleep_for(std::chrono::duration<double>(fault.delay));
      break;
  }

  if (path == kConfigPath) return lpd::json(configDocument());
  if (path == kGiftListPath) {
    std::optional<std::string> body;
    {
      std::lock_guard lock(mutex_);
      body = giftList_;
    }
    if (body) return lpd::answer(200, *body, "application/json; charset=utf-8");
    return lpd::json(giftDocument());
  }
  // rfind with position 0 tests whether the path starts with the prefix. Below, sizeof counts the
  // closing zero of the array, hence the - 1: "/ilvb/gift/" has 11 characters and a size of 12.
  if (path.rfind(kGiftPicturePrefix, 0) == 0) {
    HttpResponse r;
    r.headers.emplace_back("Content-Type", "image/png");
    // The name is hashed with its ending, so "5.png" and "5-show.png" are separate names to
    // hueOf().
    r.body = lpd::drawGift(path.substr(sizeof(kGiftPicturePrefix) - 1));
    return r;
  }
  if (path.rfind(kListPrefix, 0) == 0) {
    const std::string category = path.substr(sizeof(kListPrefix) - 1);
    static constexpr const char* kKnown[] = {"hot", "new", "talent", "night", "redpacket"};
    bool known = false;
    for (const char* k : kKnown) known = known || category == k;
    if (!known) return lpd::json(fnd::Value::dictionary({{"Data", "没有这个分类"}}));
    return lpd::json(page(world_->roomsOf(category), path, lpd::pageNumber(query)));
  }
  if (path == kFollowPath) {
    // The check is called only with a non-empty token; while no check is set, nobody counts as
    // signed in.
    const std::optional<std::string> user = token.empty() || !check ? std::nullopt : check(token);
    if (!user) return lpd::json(fnd::Value::dictionary({{"Data", "请先登录"}}));
    return lpd::json(page(world_->followedBy(*user), path, lpd::pageNumber(query)));
  }
  if (path.rfind(kCoverPrefix, 0) == 0) {
    std::string id = path.substr(sizeof(kCoverPrefix) - 1);
    // The ending is cut so that the hue depends on the room id alone: "12.png" is drawn as "12". A
    // bare ".png" stays as it is.
    if (id.size() > 4 && id.compare(id.size() - 4, 4, ".png") == 0) id.resize(id.size() - 4);
    const fnd::Bytes png = lpd::drawCover(id);
    HttpResponse r;
    r.headers.emplace_back("Content-Type", "image/png");
    r.body = png;
    return r;
  }
  if (path == kPushSettingsPath) return lpd::page("开播提醒", "选择要提醒的主播");
  if (path == kAnchorApplyPath)
    return lpd::answer(200,
                       "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>主播申请</title></head><body>"
                       "<h1>主播申请</h1><p>填写资料，申请成为主播</p>"
                       "<p><a id=\"broadcast\" href=\"/reboback/zbapply/start?yrk_browser_url&goto=0&screen=192\">我要开播</a></p></body></html>",
                       "text/html; charset=utf-8");
  if (path == kCreatePath || path == kStopPath)
    return broadcast(path, query, token.empty() || !check ? std::nullopt : check(token), wsToken);
  if (path == kContributionPath) return lpd::page("贡献榜", "本场光币贡献榜");
  if (path == kMemberHomePath) return lpd::page("个人主页", "直播间观众的主页");
  if (path == kActivityPath) return lpd::page("主播活动", "本周主播活动：送礼物赢光币");
  if (path == kEnvelopePath) return lpd::answer(200, envelopePage(), "text/html; charset=utf-8");
  if (path == kOwnerIndexPath) {
    // Without "uname" no room matches, and the answer is the 404 after the loop.
    const auto anchor = queryValue(query, "uname");
    for (const LiveRoom& room : world_->rooms())
      if (anchor && room.ownerAccount == *anchor) return lpd::page(room.ownerName + "的直播间", room.topic);
    return lpd::answer(404, "", "text/plain");
  }
  if (path == kSharePicturePath) {
    HttpResponse r;
    r.headers.emplace_back("Content-Type", "image/png");
    r.body = lpd::drawPicture({120, 120}, 1, gfx::Color::fromRGB(231, 76, 60), std::nullopt, {30, 30, 60, 60}, 0.9);
    return r;
  }
  if (path == kReportPath) return report(query, token.empty() || !check ? std::nullopt : check(token));
  if (path == kPrivateMessagePath) {
    const auto to = queryValue(query, "toun");
    const auto queryToken = queryValue(query, "token");
    // The token is taken from the query here, not from the header as on the other paths. An absent
    // or empty one and the text "NoToken" all mean that nobody is signed in.
    const std::optional<std::string> user =
        !queryToken || queryToken->empty() || *queryToken == "NoToken" || !check ? std::nullopt : check(*queryToken);
    if (!user) return lpd::page("私信", "请先登录");
    for (const LiveRoom& room : world_->rooms())
      if (to && room.ownerAccount == *to) return lpd::page("私信", "发私信给" + room.ownerName);
    // Accounts are looked up among the room owners only, so an account without a room ends here,
    // as does a missing "toun".
    return lpd::page("私信", "没有这个用户");
  }
  return lpd::answer(404, "", "text/plain");
}

// The sizes are cast to int because to_string of a double would write "170.000000" instead of
// "170".
std::string LivePeer::envelopePage() {
  // The room shows through the page: the envelope is a card of its own colours in the middle, below
  // the room's top area (the anchor's chip, the close button), its lines short enough to wrap.
  return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>光币红包</title><style>"
         "html,body{margin:0;padding:0;background:transparent}"
         "body{padding-top:" + std::to_string(int(kEnvelopeTop)) + "px}"
         ".envelope{margin:0 auto;width:" + std::to_string(int(kEnvelopeWidth)) +
         "px;padding:28px 0 32px 0;background:#d9412f;"
         "border-radius:12px;text-align:center}"
         "h1{margin:0 0 18px 0;font-size:24px;color:#ffd98a}"
         "p{margin:6px 0;font-size:16px;line-height:24px;color:#fff5e6}"
         "</style></head><body><div class=\"envelope\"><h1>光币红包</h1>"
         "<p>恭喜发财，大吉大利！</p><p>红包已放进直播间</p><p>快来抢吧</p></div></body></html>";
}

HttpResponse LivePeer::report(const std::string& query, const std::optional<std::string>& user) {
  {
    // A set answer comes before every check, and nothing is kept in reports_ then. The lock ends
    // with this block because it is taken again further down.
    std::lock_guard lock(mutex_);
    if (reportAnswer_) return lpd::answer(200, *reportAnswer_, "application/json; charset=utf-8");
  }
  const auto err = [](int64_t code) { return lpd::json(fnd::Value::dictionary({{"Err", code}})); };
  // The checks run in a fixed order: a report without a user gets 401 even when its "info" is
  // unreadable too.
  if (!user) return err(kErrNoUser);
  const auto info = queryValue(query, "info");
  const fnd::Value parsed = info ? fnd::json::parse(*info) : fnd::Value();
  // A missing "info" leaves a null value, which is no dictionary and so is refused here. Both
  // fields must be texts: a "roomID" of 12 instead of "12" gets 400.
  if (!parsed.isDictionary() || !parsed["defendant"].isString() || !parsed["roomID"].isString()) return err(kErrBadReport);
  const std::string defendant = parsed["defendant"].str(), roomId = parsed["roomID"].str();
  // Held in a variable so that begin() and end() belong to the same list.
  const auto rooms = world_->rooms();
  if (std::none_of(rooms.begin(), rooms.end(),
                   [&](const LiveRoom& room) { return room.roomId == roomId && room.ownerAccount == defendant; }))
    return err(kErrNoRoom);
  std::lock_guard lock(mutex_);
  reports_.push({*user, defendant, roomId}, sizeof(Report) + user->size() + defendant.size() + roomId.size());
  return err(0);
}

std::vector<LivePeer::Report> LivePeer::reports() const {
  std::lock_guard lock(mutex_);
  return reports_.all();
}

void LivePeer::setReportAnswer(std::optional<std::string> body) {
  std::lock_guard lock(mutex_);
  reportAnswer_ = std::move(body);
}

// Takes no lock, as it reads none of the members that mutex_ guards.
fnd::Value LivePeer::giftDocument() const {
  const std::string pictures = base() + kGiftPicturePrefix;
  fnd::Value data = fnd::Value::array();
  for (const LiveGift& g : LiveWorld::gifts()) {
    const std::string id = std::to_string(g.id);
    // Numbers and texts mixed, as the service writes them.
    const bool asText = g.id % 2 == 0;
    // A reader has to take both forms: a price of 10 goes out as "10" for gift 4 and as 10 for
    // gift 5, and "isLink" changes the same way. "type" is a text for both, and "dUrl" is filled
    // for type 2 only.
    data.append(fnd::Value::dictionary(
        {{"id", g.id},
         {"type", std::to_string(g.type)},
         {"pName", g.name},
         {"pDoc", "送给主播" + g.name},
         {"pUrl", pictures + id + ".png"},
         {"dUrl", g.type == 2 ? pictures + id + "-show.png" : ""},
         {"countid", 20300 + g.id},
         {"pCoin", asText ? fnd::Value(std::to_string(g.price)) : fnd::Value(g.price)},
         {"isLink", asText ? fnd::Value(g.combo ? "1" : "0") : fnd::Value(g.combo ? 1 : 0)}}));
  }
  return fnd::Value::dictionary({{"header", fnd::Value::dictionary({{"vs", kGiftListVersion}})}, {"data", data}});
}

void LivePeer::setGiftList(std::optional<std::string> body) {
  std::lock_guard lock(mutex_);
  giftList_ = std::move(body);
}

HttpResponse LivePeer::broadcast(const std::string& path, const std::string& query,
                                 const std::optional<std::string>& user, const std::string& wsToken) {
  auto err = [](int64_t code) { return lpd::json(fnd::Value::dictionary({{"Err", code}})); };
  {
    std::lock_guard lock(mutex_);
    // Comes before the sign-in check, so a set failure is answered even without a user. The key is
    // the path, so creating and stopping can fail separately.
    if (auto it = broadcastFailures_.find(path); it != broadcastFailures_.end()) return err(it->second);
  }
  if (!user || wsToken.empty()) return err(kErrNoUser);
  // A missing "roomid" is passed on as an empty text, and a false result becomes 404.
  if (path == kStopPath) return err(world_->closeBroadcast(queryValue(query, "roomid").value_or(""), *user) ? 0 : kErrNoRoom);
  const LiveRoom room = world_->openBroadcast(*user, *user);
  // The room keeps its id as text but the answer carries a number, so "1024" goes out as 1024. An
  // id that can't be read as a number leaves 0.
  int64_t number = 0;
  try {
    number = std::stoll(room.roomId);
  } catch (...) {
  }
  const fnd::Value info = fnd::Value::array({fnd::Value::dictionary({{"RoomId", number}})});
  return lpd::json(fnd::Value::dictionary({{"Err", 0}, {"Data", fnd::Value::dictionary({{"RepDataRoomInfo", info}})}}));
}

void LivePeer::setBroadcastFailure(const std::string& path, int64_t err) {
  std::lock_guard lock(mutex_);
  // Zero removes the entry instead of storing it, since a stored 0 would answer {"Err": 0} without
  // opening or closing a room.
  if (err == 0) broadcastFailures_.erase(path);
  else broadcastFailures_[path] = err;
}

}  // namespace quillon::peers
