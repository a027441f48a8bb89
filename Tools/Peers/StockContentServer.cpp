/*
 * Serves invented news lists, company data and HTML pages about the securities of a simulated
 * exchange. handle() sends paths ending in .json to newsList() and those ending in .html to
 * f10Page(); newsList() in turn passes some documents on to fundamentals(), concepts() and
 * dataSide(). An empty result means the path has none of the known forms, while a known form that
 * names an unlisted security gets a 404 answer. Documents are computed afresh from the path, the
 * exchange and the clock. The only thing kept between requests is the list of answered paths,
 * guarded by lock_, which requestCount() reads.
 */
#include "StockContentServer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <vector>

#include "Foundation/Json.h"
#include "PeerCalendar.h"

namespace quillon::peers {

namespace StockContentServer_detail {

// Empty parts are dropped, so "/wap//data/" gives "wap" and "data". The callers rely on this: they
// address parts by position, and a repeated slash must not shift them.
std::vector<std::string> split(const std::string& path) {
  std::vector<std::string> parts;
  size_t at = 0;
  // Uses <= so that a trailing slash, which leaves `at` equal to the length, still ends through
  // the npos branch.
  while (at <= path.size()) {
    const size_t next = path.find('/', at);
    const std::string part = path.substr(at, next == std::string::npos ? std::string::npos : next - at);
    if (!part.empty()) parts.push_back(part);
    if (next == std::string::npos) break;
    at = next + 1;
  }
  return parts;
}

HttpResponse answer(int status, std::string type, const std::string& body) {
  HttpResponse r;
  r.status = status;
  r.reason = status == 200 ? "OK" : "Not Found";
  r.headers.emplace_back("Content-Type", std::move(type));
  r.body.assign(body.begin(), body.end());
  return r;
}

// Takes a day number and the seconds within that day. The calendar returns the date as one number,
// split here by digits: 20240313 with 61200 seconds gives "2024-03-13 17:00:00".
std::string dateText(int64_t days, int secondsOfDay) {
  const int32_t ymd = calendar::dateFromDays(days);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", ymd / 10000, ymd / 100 % 100, ymd % 100,
                secondsOfDay / 3600, secondsOfDay / 60 % 60, secondsOfDay % 60);
  return text;
}

// The last line serves every other kind, including "list".
const char* kindTitle(const std::string& kind) {
  if (kind == "gsgg") return "公告";
  if (kind == "yjbg") return "研报";
  if (kind == "jjgg") return "基金公告";
  return "资讯";
}

}  // namespace StockContentServer_detail

namespace SCD = StockContentServer_detail;

// `now` may be empty; the system clock is then read for each document that needs the time.
StockContentServer::StockContentServer(std::shared_ptr<const SimExchange> exchange, Now now)
    : exchange_(std::move(exchange)), now_(std::move(now)) {}

// The request handler holds `this`, so serving is stopped before any member is destroyed.
StockContentServer::~StockContentServer() { stop(); }

bool StockContentServer::start(uint16_t port) {
  // Turns an empty result into a 404, since a client of this server needs some answer to every
  // request.
  server_ = std::make_unique<HttpServer>([this](const HttpRequest& request) {
    if (auto r = handle(request)) return *r;
    return SCD::answer(404, "application/json", "{}");
  });
  return server_->start(port);
}

void StockContentServer::stop() {
  // There is no server object before start(), and port() gives 0 in that state.
  if (server_) server_->stop();
}

uint16_t StockContentServer::port() const { return server_ ? server_->port() : 0; }

std::string StockContentServer::base() const { return "http://127.0.0.1:" + std::to_string(port()); }

// Counts the recorded paths that begin with the prefix. They are stored without the query and with
// single slashes, so the prefix must be spelt that way. Requests of an unknown form are not
// recorded, and old records are dropped in time, so this isn't a lifetime total.
size_t StockContentServer::requestCount(const std::string& pathPrefix) const {
  std::lock_guard<std::mutex> lock(lock_);
  size_t n = 0;
  for (const auto& p : paths_)
    if (p.rfind(pathPrefix, 0) == 0) ++n;
  return n;
}

std::string StockContentServer::itemTitle(const std::string& code, const std::string& kind, int page,
                                          int index) const {
  // A code that isn't listed stands in for its own name.
  const SimSecurity* s = exchange_->security(code);
  const std::string name = s ? s->name : code;
  // Numbers the items from 1 across all pages, so the same item gets the same title on every
  // request. The number also picks the topic by its remainder: item 1 takes the second topic, item
  // 8 the first.
  const int n = (page - 1) * kPageSize + index + 1;
  static const char* const kTopics[] = {"经营情况说明", "发布季度业绩预告", "董事会决议", "获机构调研",
                                        "股东增持计划",  "重大合同公告",     "分红方案",   "行业景气回升"};
  return name + SCD::kindTitle(kind) + "：" + kTopics[n % 8] + "（第" + std::to_string(n) + "条）";
}

// Returns nothing for an unknown path, which leaves the caller free to answer it otherwise. Error
// answers for known forms are recorded like successful ones.
std::optional<HttpResponse> StockContentServer::handle(const HttpRequest& request, const std::string& ownBase) const {
  std::string path = request.target.substr(0, request.target.find('?'));
  std::optional<HttpResponse> answer;
  // The base of every link in the JSON documents: the caller's own address if given, else the host
  // the client used, so that links lead back to the same server.
  const std::string self =
      !ownBase.empty() ? ownBase : "http://" + (request.header("Host").empty() ? "127.0.0.1" : request.header("Host"));
  // The length check keeps the start position of the comparison from wrapping below zero.
  // f10Page() gets the whole target because it reads the theme from the query.
  if (path.size() > 5 && path.compare(path.size() - 5, 5, ".json") == 0) answer = newsList(request, path, self);
  else if (path.size() > 5 && path.compare(path.size() - 5, 5, ".html") == 0) answer = f10Page(request.target);
  if (answer) {
    // Recorded with repeated slashes as one, the latest few thousand only.
    std::string plain;
    for (char c : path)
      if (c != '/' || plain.empty() || plain.back() != '/') plain += c;
    // Taken only after the answer is built, so the lock covers nothing but the list of paths.
    std::lock_guard<std::mutex> lock(lock_);
    // Removes the older half in one step, so that a full list doesn't shift all its entries on
    // each request.
    if (paths_.size() >= kRecorded) paths_.erase(paths_.begin(), paths_.begin() + kRecorded / 2);
    paths_.push_back(plain);
  }
  return answer;
}

// Answers two forms, told apart by their length: 9 parts ask for the list of events, 10 for one
// event whose address the list gave. The caller has checked the number of parts, so the fixed
// positions exist.
std::optional<HttpResponse> StockContentServer::dataSide(const std::vector<std::string>& parts, const std::string& self) const {
  // wap data ipad stock <market> <last two> <code without market> f10 (F10_Sjm.json | sjm <newsid>.json)
  const std::string code = parts[4] + parts[6];
  const SimSecurity* s = exchange_->security(code);
  // The folder before the code must be its last two characters, "00" for 600100. The condition on
  // the length keeps the offset from wrapping when a code is shorter than two.
  if (!s || parts[5] != parts[6].substr(parts[6].size() >= 2 ? parts[6].size() - 2 : 0))
    return SCD::answer(404, "application/json", "{}");
  const std::string folder = self + "/wap/data/ipad/stock/" + parts[4] + "/" + parts[5] + "/" + parts[6] + "/f10/sjm/";
  const int64_t now = now_ ? now_()
                           : std::chrono::duration_cast<std::chrono::seconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
  // The day changes at midnight Beijing time, eight hours ahead of the clock's UTC seconds.
  const int64_t today = calendar::dayOfTime(now, 8 * 3600);
  // The empty first entry lets the type, 1 to 4, be used directly as the index.
  static const char* const kTitles[] = {"", "龙虎榜：日涨幅偏离值达7%", "融资融券：融资余额连续增加", "大宗交易：折价成交",
                                        "股东增减持：高管增持"};
  if (parts.size() == 9) {
    fnd::Value data = fnd::Value::array();
    for (int i = 0; i < 8; ++i) {
      // The types repeat every four items, so item 5 has type 2. The detail below derives the type
      // from the item number with the same formula; if only one of them changed, a link would open
      // a record of another type.
      const int type = 1 + i % 4;
      // The detail request takes this id apart again at its last dash.
      const std::string id = code + "-" + std::to_string(i);
      data.append(fnd::Value::dictionary({{"title", fnd::Value(s->name + kTitles[type])},
                                          {"url", fnd::Value(folder + id + ".json")},
                                          {"type", fnd::Value(std::to_string(type))},
                                          {"newsid", fnd::Value(id)},
                                          {"newsDate", fnd::Value(SCD::dateText(today - i, 17 * 3600))}}));
    }
    const fnd::Value types = fnd::Value::dictionary(
        {{"1", fnd::Value("龙虎榜")}, {"2", fnd::Value("融资融券")}, {"3", fnd::Value("大宗交易")}, {"4", fnd::Value("股东增减持")}});
    const fnd::Value doc = fnd::Value::array(
        {fnd::Value::dictionary({{"header", fnd::Value::dictionary({{"type", types}})}, {"data", data}})});
    return SCD::answer(200, "application/json", fnd::json::write(doc));
  }
  // A detail: <code>-<i>.json
  const std::string file = parts[9];
  // Removes ".json", which handle() has already found at the end of the path. A file named just
  // ".json" leaves an empty id and gets the 404 below.
  const std::string id = file.substr(0, file.size() - 5);
  const size_t dash = id.rfind('-');
  if (dash == std::string::npos || id.substr(0, dash) != code) return SCD::answer(404, "application/json", "{}");
  // The text after the last dash can't hold a minus sign, so the number is not negative. Text that
  // isn't a number reads as 0, the first item.
  const int i = std::atoi(id.c_str() + dash + 1);
  const int type = 1 + i % 4;
  // This type answers with a table: a header that names the columns and, under "mindata", one row
  // per seat. The other types give a single flat record without a header.
  if (type == 1) {
    fnd::Value seats = fnd::Value::array();
    static const char* const kSeats[] = {"机构专用", "华东证券上海路营业部", "南方证券深圳营业部", "东海证券杭州营业部"};
    // Purchases fall and sales rise from row to row: the last row has 1200 - 690 = 510 against 310
    // + 285 = 595.
    for (int k = 0; k < 4; ++k)
      seats.append(fnd::Value::dictionary({{"yybmc", fnd::Value(kSeats[k])},
                                           {"mrje", fnd::Value(std::to_string(1200 - k * 230))},
                                           {"mcje", fnd::Value(std::to_string(310 + k * 95))}}));
    const fnd::Value doc = fnd::Value::array({fnd::Value::dictionary(
        {{"header", fnd::Value::dictionary({{"yybmc", fnd::Value("营业部名称")}, {"mrje", fnd::Value("买入金额")},
                                            {"mcje", fnd::Value("卖出金额")}, {"dw", fnd::Value("万元")}})},
         {"data", fnd::Value::array({fnd::Value::dictionary({{"newsid", fnd::Value(id)}, {"mindata", seats}})})}})});
    return SCD::answer(200, "application/json", fnd::json::write(doc));
  }
  fnd::Value record = fnd::Value::dictionary({{"newsid", fnd::Value(id)}});
  if (type == 2) {
    // The first ten characters of the text are the date. It lies `i` days back, as in the list, so
    // both show the same day for an item.
    record.set(fnd::Value("jzrq"), fnd::Value(SCD::dateText(today - i, 0).substr(0, 10)));
    record.set(fnd::Value("rzye"), fnd::Value("12.35亿"));
    record.set(fnd::Value("rzmre"), fnd::Value("8650万"));
    record.set(fnd::Value("rqye"), fnd::Value("1520万"));
    record.set(fnd::Value("rqyl"), fnd::Value("160万股"));
    record.set(fnd::Value("rqmcl"), fnd::Value("12万股"));
  } else if (type == 3) {
    record.set(fnd::Value("jyrq"), fnd::Value(SCD::dateText(today - i, 0).substr(0, 10)));
    record.set(fnd::Value("jg"), fnd::Value("9.86"));
    record.set(fnd::Value("cjl"), fnd::Value("350万股"));
    record.set(fnd::Value("cjje"), fnd::Value("3451万"));
    record.set(fnd::Value("mrf"), fnd::Value("机构专用"));
    record.set(fnd::Value("mcf"), fnd::Value("华东证券上海路营业部"));
    record.set(fnd::Value("zyjbl"), fnd::Value("-4.2%"));
  } else {
    record.set(fnd::Value("gdmc"), fnd::Value("董事 张某"));
    record.set(fnd::Value("gdlx"), fnd::Value("高管"));
    record.set(fnd::Value("bdfx"), fnd::Value("增持"));
    record.set(fnd::Value("bdsl"), fnd::Value("50万股"));
    record.set(fnd::Value("zzgb"), fnd::Value("0.02%"));
    record.set(fnd::Value("bdjz"), fnd::Value(SCD::dateText(today - i, 0).substr(0, 10)));
  }
  const fnd::Value doc = fnd::Value::array({fnd::Value::dictionary({{"data", fnd::Value::array({record})}})});
  return SCD::answer(200, "application/json", fnd::json::write(doc));
}

// Builds the company data document: "columns" names the sections and "data" holds each one under
// the same key. Figures are derived from the security's base price and share counts, so they agree
// with each other and don't change with the clock.
std::optional<HttpResponse> StockContentServer::fundamentals(const HttpRequest& request,
                                                             const std::vector<std::string>& parts) const {
  const std::string code = parts[4] + parts[6];
  const SimSecurity* s = exchange_->security(code);
  if (!s || parts[5] != parts[6].substr(parts[6].size() >= 2 ? parts[6].size() - 2 : 0))
    return SCD::answer(404, "application/json", "{}");
  // The five-minute key time is required: a document without it would be cached for good.
  const size_t q = request.target.find("keytime=");
  // Skips the 8 characters of "keytime=" and cuts the value at the next parameter.
  std::string keytime = q == std::string::npos ? std::string() : request.target.substr(q + 8);
  keytime = keytime.substr(0, keytime.find('&'));
  // Accepts digits only: an empty value or one like "12a" is answered 400.
  if (keytime.empty() || keytime.find_first_not_of("0123456789") != std::string::npos)
    return SCD::answer(400, "application/json", "{}");
  using V = fnd::Value;
  // Prices are stored as integers with a number of decimals: 1234 with 2 decimals is 12.34.
  const double price = s->basePrice / std::pow(10.0, s->decimal);
  const double shares = double(s->totalShares());
  // Earnings are set to a eighteenth of the price, so the price-earnings ratio comes out as 18.
  // The floor of 0.01 keeps the divisions below away from zero; at a price of 0.09 it takes effect
  // and the ratio becomes 9.
  const double eps = std::max(0.01, price / 18.0);
  char buffer[64];
  // Calls share one buffer, but each returns its own string, so several calls can stand in one
  // expression.
  auto money = [&](double v, const char* unit) {
    std::snprintf(buffer, sizeof buffer, "%.2f%s", v, unit);
    return std::string(buffer);
  };
  // Makes one dictionary per row inside an array, which keeps the rows in the order written.
  auto grid = [](std::initializer_list<std::pair<std::string, std::string>> rows) {
    V out = V::array();
    for (const auto& [label, value] : rows) out.append(V::dictionary({{label, value}}));
    return out;
  };
  // Each key must match an entry set in `data` below. Type "1" goes with sections whose title is
  // plain text, type "2" with those whose title is a grid.
  V columns = V::array({V::dictionary({{"key", "gsgk"}, {"typ", "1"}, {"keyName", "公司概况"}}),
                        V::dictionary({{"key", "zyyw"}, {"typ", "1"}, {"keyName", "主营业务"}}),
                        V::dictionary({{"key", "cwzb"}, {"typ", "2"}, {"keyName", "财务指标"}}),
                        V::dictionary({{"key", "gbjg"}, {"typ", "2"}, {"keyName", "股本结构"}})});
  V data = V::dictionary();
  data.set("gsgk", V::dictionary({{"title", s->name + "是一家在" + (code.rfind("SH", 0) == 0 ? "上海" : "深圳") +
                                                "证券交易所上市的公司，所属板块：" +
                                                (s->plate.empty() ? std::string("综合") : s->plate) + "。"},
                                  {"newsDate", ""}, {"url", ""}}));
  data.set("zyyw", V::dictionary({{"title", "主营" + (s->plate.empty() ? std::string("综合") : s->plate) +
                                                "相关产品与服务，近三年营业收入保持增长。"},
                                  {"newsDate", ""}, {"url", ""}}));
  // Book value is 7.5 times earnings, so the return on equity is 100 / 7.5, or 13.33%, for every
  // security.
  data.set("cwzb", V::dictionary({{"title", grid({{"每股收益", money(eps, "元")},
                                                  {"每股净资产", money(eps * 7.5, "元")},
                                                  {"市盈率", money(price / eps, "")},
                                                  {"净资产收益率", money(eps * 100 / (eps * 7.5), "%")}})},
                                  {"newsDate", ""}, {"url", ""}}));
  // Share counts and market value are shown in units of 1e8: 250000000 shares read as 2.50.
  data.set("gbjg", V::dictionary({{"title", grid({{"总股本", money(shares / 1e8, "亿股")},
                                                  {"流通股本", money(double(s->circulatedShares()) / 1e8, "亿股")},
                                                  {"总市值", money(shares * price / 1e8, "亿元")}})},
                                  {"newsDate", ""}, {"url", ""}}));
  const V doc = V::array({V::dictionary({{"header", V::dictionary({{"columns", columns}})}, {"data", data}})});
  return SCD::answer(200, "application/json", fnd::json::write(doc));
}

// Always has an answer, because the caller has already matched the path; an unlisted security or a
// wrong folder is a 404.
HttpResponse StockContentServer::concepts(const std::vector<std::string>& parts) const {
  const SimSecurity* s = exchange_->security(parts[4] + parts[6]);
  if (!s || parts[5] != parts[6].substr(parts[6].size() >= 2 ? parts[6].size() - 2 : 0))
    return SCD::answer(404, "application/json", "{}");
  using V = fnd::Value;
  // A security without a sector falls back to a general one, so the texts below never have a gap.
  const std::string plate = s->plate.empty() ? std::string("综合") : s->plate;
  const V paragraphs = V::array({V(plate + "：公司主营" + plate + "相关产品与服务，是该板块的成分股。"),
                                 V(std::string("沪深股通：") + s->name + "在" +
                                   (s->code.rfind("SH", 0) == 0 ? "上海" : "深圳") + "证券交易所上市交易。")});
  const V doc = V::array({V::dictionary({{"header", V::dictionary({{"error", 0}})},
                                         {"data", V::dictionary({{"gntcYrkbk", "所属概念：" + plate + "、沪深股通"},
                                                                 {"gntcArray", paragraphs}})}})});
  return SCD::answer(200, "application/json", fnd::json::write(doc));
}

// Picks the document by the number of parts and the file name, then builds a news page if none of
// the special names fits. The length is tested before any part is read by position.
std::optional<HttpResponse> StockContentServer::newsList(const HttpRequest& request, const std::string& path,
                                                         const std::string& self) const {
  const auto parts = SCD::split(path);
  // Once the name fits, a wrong folder ends the search here with no answer instead of being tried
  // as a news list.
  if (parts.size() == 9 && parts[8] == "F10_Jbm.json") {
    if (parts[0] == "wap" && parts[1] == "data" && parts[2] == "ipad" && parts[3] == "stock" && parts[7] == "f10")
      return fundamentals(request, parts);
    return std::nullopt;
  }
  if (parts.size() == 9 && parts[8] == "Cpbd_Gntc.json") {
    if (parts[0] == "wap" && parts[1] == "data" && parts[2] == "ipad" && parts[3] == "stock" && parts[7] == "f10")
      return concepts(parts);
    return std::nullopt;
  }
  // The event list has 9 parts; a single event lies one folder deeper, with "sjm" at position 8.
  if ((parts.size() == 9 && parts[8] == "F10_Sjm.json") || (parts.size() == 10 && parts[8] == "sjm")) {
    if (parts[0] == "wap" && parts[1] == "data" && parts[2] == "ipad" && parts[3] == "stock" && parts[7] == "f10")
      return dataSide(parts, self);
    return std::nullopt;
  }
  // wap data ipad <stock|sector|fund> <code path...> <kind> <N>.json
  if (parts.size() < 8 || parts[0] != "wap" || parts[1] != "data" || parts[2] != "ipad") return std::nullopt;
  const std::string& area = parts[3];
  // Counted from the end because a fund path is one part shorter than a stock path.
  const std::string kind = parts[parts.size() - 2];
  const std::string file = parts.back();
  // Stays empty when the path has a known form but names no listed security, which becomes a 404
  // below.
  std::string code;
  // Both markets are tried in turn; should both list the code, SZ is kept because it comes last.
  if (area == "fund" && parts.size() == 8 && kind == "jjgg") {
    // <last two>/<code without market>: the fund of either exchange that the exchange lists.
    for (const char* market : {"SH", "SZ"})
      if (exchange_->security(market + parts[5])) code = market + parts[5];
  } else if ((area == "stock" || area == "sector") && parts.size() == 9 &&
             (kind == "list" || (area == "stock" && (kind == "gsgg" || kind == "yjbg")))) {
    code = parts[4] + parts[6];
    if (parts[5] != parts[6].substr(parts[6].size() >= 2 ? parts[6].size() - 2 : 0)) code.clear();
  } else {
    return std::nullopt;
  }
  if (code.empty() || !exchange_->security(code)) return SCD::answer(404, "application/json", "{}");
  const int page = std::atoi(file.c_str());
  // This page and the empty one are handled before the range check, so their numbers may lie
  // outside 1 to kPages. This one reports success but breaks off in the middle of its JSON.
  if (page == kMalformedPage) return SCD::answer(200, "application/json", "[{\"header\": {\"nextPage\": ");
  if (page == kEmptyPage) return SCD::answer(200, "application/json", "[]");
  // Comparing the name with the number written out again refuses spellings that atoi accepts, such
  // as "03.json" or "3x.json".
  if (page < 1 || page > kPages || file != std::to_string(page) + ".json")
    return SCD::answer(404, "application/json", "{}");

  // The addresses of the pages, spelt as the request spelt its own.
  const std::string target = request.target.substr(0, request.target.find('?'));
  // Keeps everything up to and including the last slash, so a page number can be appended
  // directly.
  const std::string folder = self + target.substr(0, target.rfind('/') + 1);
  const int64_t now = now_ ? now_()
                           : std::chrono::duration_cast<std::chrono::seconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
  const SimSecurity* s = exchange_->security(code);

  fnd::Value data = fnd::Value::array();
  for (int i = 0; i < kPageSize; ++i) {
    // Counts from 0 across the pages, while the number in the title counts from 1.
    const int n = (page - 1) * kPageSize + i;
    // Newest first, one every 2 hours 20 minutes back from the hour before now (Beijing time).
    const int64_t at = (now + 8 * 3600) / 3600 * 3600 - 3600 - int64_t(n) * 140 * 60;
    // `at` already includes the eight hours of Beijing time. With a clock at 10:25 there, item 0
    // is stamped 09:00, item 1 06:40 and item 4 23:40 of the day before.
    const int64_t day = calendar::dayOfTime(at);
    const int seconds = int(at - day * 86400);
    // Every fourth item has type 2 and the others alternate: 0, 1, 0, 2, then again. The test for
    // 3 comes first because 3 is odd and would otherwise become 1.
    const int type = n % 4 == 3 ? 2 : n % 2;
    data.append(fnd::Value::dictionary({{"id", fnd::Value(code + "-" + kind + "-" + std::to_string(n))},
                                        {"otime", fnd::Value(SCD::dateText(day, seconds))},
                                        {"source", fnd::Value(n % 2 ? "证券时报" : "上海证券报")},
                                        {"stockcode", fnd::Value(code)},
                                        {"stockname", fnd::Value(s->name)},
                                        {"summary", fnd::Value(itemTitle(code, kind, page, i))},
                                        {"title", fnd::Value(itemTitle(code, kind, page, i))},
                                        {"type", fnd::Value(int64_t(type))},
                                        {"url", fnd::Value(self + "/wap/html/news/" + code + "/" +
                                                           std::to_string(n) + ".html")}}));
  }
  // The last page names itself as the next one, so the link always leads to an existing page.
  const std::string next = folder + std::to_string(page < kPages ? page + 1 : page) + ".json";
  const std::string last = folder + std::to_string(kPages) + ".json";
  // Gives a name to each of the three type values that the items use.
  fnd::Value columns = fnd::Value::array(
      {fnd::Value::dictionary({{"type", fnd::Value(int64_t(0))}, {"typeName", fnd::Value(SCD::kindTitle(kind))}}),
       fnd::Value::dictionary({{"type", fnd::Value(int64_t(1))}, {"typeName", fnd::Value("公司动态")}}),
       fnd::Value::dictionary({{"type", fnd::Value(int64_t(2))}, {"typeName", fnd::Value("地雷")}})});
  fnd::Value header = fnd::Value::dictionary(
      {{"nextPage", fnd::Value(next)}, {"lastPage", fnd::Value(last)}, {"columns", columns}});
  fnd::Value doc = fnd::Value::array({fnd::Value::dictionary({{"header", header}, {"data", data}})});
  return SCD::answer(200, "application/json", fnd::json::write(doc));
}

// Recognises four path forms, each with its own way of spelling the code, and fills one common
// table for them. A form that matches without yielding a listed security gets a 404 page; any
// other path gets no answer.
std::optional<HttpResponse> StockContentServer::f10Page(const std::string& target) const {
  const std::string path = target.substr(0, target.find('?'));
  // Any other value, or none, selects the dark colours.
  const bool light = target.find("themeStyleVs=1") != std::string::npos;
  const auto parts = SCD::split(path);
  std::string code, title;
  // Compares the part count first, so the positions in the list exist. Positions left out of the
  // list are the variable ones that hold the code.
  auto is = [&](size_t n, std::initializer_list<std::pair<size_t, const char*>> fixed) {
    if (parts.size() != n) return false;
    for (const auto& [i, text] : fixed)
      if (parts[i] != text) return false;
    return true;
  };
  if (is(9, {{0, "wap"}, {1, "data"}, {2, "ipad"}, {3, "stock"}, {7, "f10"}, {8, "f10.html"}})) {
    // A folder that doesn't match the end of the code leaves `code` empty, which leads to the 404
    // page below.
    if (parts[6].size() >= 2 && parts[5] == parts[6].substr(parts[6].size() - 2)) code = parts[4] + parts[6];
    title = "公司概况";
  } else if (is(8, {{0, "wap"}, {1, "data"}, {2, "ipad"}, {3, "fund"}, {6, "f10"}, {7, "f10.html"}})) {
    for (const char* market : {"SH", "SZ"})
      if (exchange_->security(market + parts[5])) code = market + parts[5];
    title = "基金概况";
  } else if (is(6, {{0, "wap"}, {1, "html"}, {2, "1"}, {3, "spsc"}, {5, "1.html"}})) {
    // Here the path holds the full code in one part, market included; the next form splits it into
    // market and number.
    code = parts[4];
    title = "指数概况";
  } else if (is(6, {{0, "wap"}, {1, "news"}, {2, "stock"}, {5, "trader-index.html"}})) {
    code = parts[3] + parts[4];
    title = "操盘必读";
  } else {
    return std::nullopt;
  }
  const SimSecurity* s = code.empty() ? nullptr : exchange_->security(code);
  if (!s) return SCD::answer(404, "text/html; charset=utf-8", "<html><body>404</body></html>");
  const char* fg = light ? "#222222" : "#d8d8d8";
  const char* bg = light ? "#ffffff" : "#1b1d22";
  const char* rule = light ? "#dddddd" : "#33363d";
  char price[32];
  // The number of decimals comes from the security, so 1234 with 3 decimals is printed as 1.234.
  std::snprintf(price, sizeof price, "%.*f", s->decimal, s->basePrice / std::pow(10.0, s->decimal));
  std::string html = std::string("<html style=\"background:") + bg + "\"><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body style=\"margin:0;background:" +
                     bg + ";color:" + fg + ";font-size:14px\"><div style=\"padding:10px\"><h3 style=\"margin:0 0 8px 0\">" +
                     s->name + " " + code + " " + title + "</h3>";
  // A null value marks a row that the loop fills from the security; the other texts are the same
  // for everyone.
  const char* const rows[][2] = {{"证券简称", nullptr}, {"证券代码", nullptr}, {"参考价格", nullptr},
                                 {"所属行业", "综合"},   {"上市地点", nullptr}, {"主营业务", "以年报披露为准"},
                                 {"最新公告", "见公告栏目"}, {"机构评级", "增持"}};
  html += "<table style=\"width:100%;border-collapse:collapse\">";
  for (const auto& row : rows) {
    // Null is replaced by an empty text first, since a string can't be built from a null pointer.
    std::string value = row[1] ? row[1] : "";
    if (std::string(row[0]) == "证券简称") value = s->name;
    if (std::string(row[0]) == "证券代码") value = code;
    if (std::string(row[0]) == "参考价格") value = price;
    if (std::string(row[0]) == "上市地点") value = code.rfind("SZ", 0) == 0 ? "深圳证券交易所" : code.rfind("HK", 0) == 0 ? "香港交易所" : "上海证券交易所";
    html += std::string("<tr style=\"border-bottom:1px solid ") + rule + "\"><td style=\"padding:8px 0;width:35%\">" + row[0] +
            "</td><td style=\"padding:8px 0\">" + value + "</td></tr>";
  }
  html += "</table></div></body></html>";
  return SCD::answer(200, "text/html; charset=utf-8", html);
}

}  // namespace quillon::peers
