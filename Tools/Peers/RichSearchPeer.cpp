/*
 * Serves a people search with its owner pages and avatars over HTTP, and builds the hot-anchor
 * lists that a push server hands out. A GET reaches handle, which splits off the query and either
 * records and answers a search or looks up an anchor by the number in the path. Search rows point
 * back to those pages by the anchor's index, so setAnchors changes what an address given out
 * earlier shows. Anchors, recorded searches and the failure status share one mutex; readers copy
 * what they need under it and build their answers after letting it go.
 */
#include "RichSearchPeer.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>

#include "Foundation/Json.h"
#include "Graphics/Context.h"
#include "HttpServer.h"
#include "LiveWorld.h"
#include "WebSocketServer.h"

namespace quillon::peers {

namespace RichSearchPeer_detail {

constexpr char kOwnerPath[] = "/richsearch/live/owner/";
constexpr char kAvatarPath[] = "/richsearch/live/avatar/";
// Answers carry at most this many rows, whatever matches.
constexpr size_t kMaxRows = 50;
// The LiveWorld's free rooms on show among the home page's hot anchors and on the stock page.
const std::vector<size_t> kHomeHotRooms{0, 2, 4, 6};
const std::vector<size_t> kStockHotRooms{0, 2, 4};
// The anchors' markers in turn (none for the third).
constexpr const char* kHotColors[] = {"FF5A5A", "3E8EF7", "", "2DB36F"};

// The decoded value of `key` in the query of `target`, or "".
std::string queryItem(const std::string& target, const std::string& key) {
  const size_t q = target.find('?');
  if (q == std::string::npos) return {};
  return queryValue(std::string_view(target).substr(q + 1), key).value_or(std::string());
}

// Lowers byte by byte. The cast keeps bytes above 0x7F, such as those of UTF-8 names, inside the
// range std::tolower accepts; a plain negative char would be undefined behaviour.
std::string lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

HttpResponse answer(int status, std::string body, const char* type) {
  HttpResponse r;
  r.status = status;
  r.reason = status == 200 ? "OK" : "Error";
  r.headers.emplace_back("Content-Type", type);
  r.body.assign(body.begin(), body.end());
  return r;
}

// A round face on a ground of the anchor's own hue.
fnd::Bytes drawAvatar(size_t index) {
  gfx::Context ctx({80, 80}, 1);
  // Steps of 67 degrees keep neighbours apart: index 0 gives 0, index 1 gives 67 and index 6 gives
  // 402 % 360 = 42. As 67 and 360 share no factor, a hue comes back only after 360 anchors.
  const double hue = static_cast<double>((index * 67) % 360);
  ctx.setFillColor(gfx::Color::fromHSB(hue / 360.0, 0.45, 0.85));
  ctx.fillRect({0, 0, 80, 80});
  ctx.setFillColor(gfx::Color::fromRGB(250, 228, 200));
  ctx.fillEllipseInRect({24, 12, 32, 34});
  ctx.setFillColor(gfx::Color::fromRGB(255, 255, 255));
  // Runs from 50 to 100 on a canvas of 80, so the edge cuts the ellipse off.
  ctx.fillEllipseInRect({10, 50, 60, 50});
  return ctx.makeImage().pngData();
}

std::vector<RichSearchPeer::Anchor> defaultAnchors() {
  // A search for "王" finds the anchors 0, 1 and 5; "wang" finds 3, which shows the comparison
  // without case and a row without tags.
  return {
      {"股海老王", "短线擒牛，今日复盘", {"资深分析师", "十年实战"}},
      {"王小财", "价值投资入门", {"认证主播"}},
      {"财经晓雯", "早盘策略直播", {"财经记者", "基金研究员", "热门主播"}},
      {"Alice Wang", "港股夜谈", {}},
      {"老陈说股", "涨停板复盘", {"认证主播"}},
      {"王者归来", "量化交易漫谈", {}},
  };
}

}  // namespace RichSearchPeer_detail

namespace rsp = RichSearchPeer_detail;

// The handler keeps `this`, which is why the class can be neither copied nor assigned.
RichSearchPeer::RichSearchPeer()
    : http_(std::make_unique<HttpServer>([this](const HttpRequest& request) { return handle(request); })),
      anchors_(rsp::defaultAnchors()) {}

// Stopped in the body, while all members still exist: http_ is declared first and so is destroyed
// last, after the mutex and the anchors its handler uses.
RichSearchPeer::~RichSearchPeer() { stop(); }

void RichSearchPeer::useTls(std::shared_ptr<const LoopbackTlsContext> tls) { http_->useTls(std::move(tls)); }

bool RichSearchPeer::start(uint16_t port) { return http_->start(port); }

void RichSearchPeer::stop() { http_->stop(); }

uint16_t RichSearchPeer::port() const { return http_->port(); }

std::string RichSearchPeer::base() const { return http_->baseUrl(); }

std::vector<RichSearchPeer::Anchor> RichSearchPeer::anchors() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return anchors_;
}

void RichSearchPeer::setAnchors(std::vector<Anchor> anchors) {
  std::lock_guard<std::mutex> lock(mutex_);
  anchors_ = std::move(anchors);
}

std::vector<RichSearchPeer::Search> RichSearchPeer::searches() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return searches_.all();
}

// Holds for searches only and until it is set again; the owner pages and avatars go on answering,
// and failed searches are still recorded.
void RichSearchPeer::setFailure(int status) {
  std::lock_guard<std::mutex> lock(mutex_);
  failure_ = status;
}

// The address is put together from base() at the time of the call, so it follows the listener's
// port and scheme.
std::string RichSearchPeer::homePage(size_t index) const { return base() + rsp::kOwnerPath + std::to_string(index); }

std::string RichSearchPeer::avatarUrl(size_t index) const {
  return base() + rsp::kAvatarPath + std::to_string(index) + ".png";
}

// Builds the table as JSON text inside the outer JSON, so a reader parses twice. With the default
// anchors "wang" gives one row: "Alice Wang", the avatar address of 3, null, the home page of 3
// and 1003. An empty input stops the loop before its first step; without that check it would be
// found in every name.
std::string RichSearchPeer::searchAnswer(const std::string& input) const {
  const std::vector<Anchor> all = anchors();
  fnd::Value rows = fnd::Value::array();
  const std::string wanted = rsp::lowered(input);
  for (size_t i = 0; i < all.size() && !wanted.empty() && rows.count() < rsp::kMaxRows; ++i) {
    if (rsp::lowered(all[i].name).find(wanted) == std::string::npos) continue;
    fnd::Value tags = fnd::Value::array();
    for (const auto& tag : all[i].tags) tags.append(tag);
    // The cells must keep the order of the column names in `head` below.
    fnd::Value row = fnd::Value::array({all[i].name, avatarUrl(i)});
    // An anchor without tags gets null here, not an empty list.
    row.append(all[i].tags.empty() ? fnd::Value() : tags);
    row.append(homePage(i));
    row.append(static_cast<int64_t>(1000 + i));
    rows.append(row);
  }
  const fnd::Value head = fnd::Value::array({"YrkName", "ImageURL", "BigvInfo", "HomePageURL", "RoomId"});
  const fnd::Value table = fnd::Value::dictionary({{"head", head}, {"data", rows}});
  const fnd::Value extended =
      fnd::Value::dictionary({{"head", fnd::Value::array({"YrkName"})}, {"data", fnd::Value::array()}});
  const fnd::Value first = fnd::Value::dictionary(
      {{"GuanJianZi", input}, {"JieGuo", fnd::json::write(table)}, {"Kuozhan", fnd::json::write(extended)}});
  const fnd::Value data =
      fnd::Value::dictionary({{"Id", int64_t{1}}, {"RepDataRichSearchResult", fnd::Value::array({first})}});
  return fnd::json::write(fnd::Value::dictionary({{"Data", data}}));
}

fnd::Value RichSearchPeer::hotOwners(const std::vector<size_t>& roomIndexes) const {
  const LiveWorld world;
  const std::vector<LiveRoom> rooms = world.rooms();
  fnd::Value owners = fnd::Value::array();
  for (size_t n = 0; n < roomIndexes.size(); ++n) {
    // The indexes must lie below the number of rooms in the world, as they are not checked here.
    // The avatar goes by the place n in the list and not by the room's index: room 4 in third
    // place shows avatar 2. The colours repeat after four places.
    const size_t i = roomIndexes[n];
    const LiveRoom& room = rooms[i];
    owners.append(fnd::Value::dictionary(
        {{"OwnerName", room.ownerName},
         {"OwnerAccountImg", avatarUrl(n)},
         {"ClickUrl", roomLink(room)},
         {"RoomTopic", room.topic},
         {"Color", rsp::kHotColors[n % std::size(rsp::kHotColors)]},
         {"OwnerType", int64_t{1}},
         {"TypeName", "直播"},
         {"RoomOnlineNumber", static_cast<int64_t>(room.pv)},
         {"OwnerPeriod", int64_t{3000}}}));
  }
  return fnd::Value::dictionary(
      {{"Version", "1"}, {"Period", int64_t{3000}}, {"ShowType", int64_t{1}}, {"OwnerList", owners}});
}

std::string RichSearchPeer::roomLink(const LiveRoom& room) const {
  return base() + "/live/room?yrk_browser_url&screen=186&roomid=" + room.roomId + "&accout=" + room.ownerAccount;
}

fnd::Value RichSearchPeer::homeHotPayload() const { return hotOwners(rsp::kHomeHotRooms); }

fnd::Value RichSearchPeer::stockHotPayload() const { return hotOwners(rsp::kStockHotRooms); }

void RichSearchPeer::attachHomeHot(WebSocketServer& push) {
  // The answerer keeps `this`, so the peer must outlive its use by `push`. The payload is built
  // anew for each command, and the envelope carries the command's own qid so the client can match
  // the answer.
  push.setAnswerer("/ilvb/tiplist", [this](const WebSocketServer::Command& command) -> std::vector<std::string> {
    auto type = command.query.find("type");
    if (type == command.query.end() || (type->second != "home" && type->second != "kline")) return {};
    const fnd::Value payload = type->second == "home" ? homeHotPayload() : stockHotPayload();
    const fnd::Value data = fnd::Value::dictionary({{"Id", int64_t{1}}, {"RepDataTipList", payload}});
    return {WebSocketServer::envelope(command.qid(), 0, data)};
  });
}

HttpResponse RichSearchPeer::handle(const HttpRequest& request) {
  if (request.method != "GET") return rsp::answer(405, "{}", "application/json");
  const std::string path = request.target.substr(0, request.target.find('?'));
  if (path == kSearchPath) {
    const Search search{rsp::queryItem(request.target, "input"), rsp::queryItem(request.target, "token")};
    int failure = 0;
    {
      // The search is recorded before the failure is looked at, so refused ones count too. The
      // block ends before searchAnswer, which takes the same mutex through anchors() and would
      // deadlock inside it.
      std::lock_guard<std::mutex> lock(mutex_);
      searches_.push(search, sizeof search + search.input.size() + search.token.size());
      failure = failure_;
    }
    if (failure != 0) return rsp::answer(failure, "", "application/json");
    return rsp::answer(200, searchAnswer(search.input), "application/json; charset=utf-8");
  }
  // One copy serves both the range check and the page, so a setAnchors in between cannot leave the
  // index out of range.
  const std::vector<Anchor> all = anchors();
  auto indexAfter = [&](const char* prefix) -> std::optional<size_t> {
    const std::string p(prefix);
    if (path.rfind(p, 0) != 0) return std::nullopt;
    std::string rest = path.substr(p.size());
    if (rest.size() > 4 && rest.compare(rest.size() - 4, 4, ".png") == 0) rest.resize(rest.size() - 4);
    // "12.png" and "12" both give 12, while "", "1a" and "12345" give nothing. Four digits at most
    // also keep std::stoul from throwing on a huge number.
    if (rest.empty() || rest.size() > 4 || !std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return std::nullopt;
    const size_t index = std::stoul(rest);
    return index < all.size() ? std::optional<size_t>(index) : std::nullopt;
  };
  if (auto index = indexAfter(rsp::kOwnerPath)) {
    const Anchor& a = all[*index];
    return rsp::answer(200,
                       "<html><head><meta charset=\"utf-8\"><title>" + a.name + "</title></head><body><h1>" + a.name +
                           "</h1><p>" + a.topic + "</p></body></html>",
                       "text/html; charset=utf-8");
  }
  if (auto index = indexAfter(rsp::kAvatarPath)) {
    HttpResponse r;
    r.headers.emplace_back("Content-Type", "image/png");
    r.body = rsp::drawAvatar(*index);
    return r;
  }
  return rsp::answer(404, "{}", "application/json");
}

}  // namespace quillon::peers
