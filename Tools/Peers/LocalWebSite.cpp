/*
 * Builds the menus, lists, pages and icons of a local web site in memory and answers GET requests
 * for them. The free functions make JSON values and HTML from constants and from the simulated
 * exchange, and standardJson gathers the JSON by path without needing a running server. start
 * opens the port and then calls install, which fills the document and prefix tables; from there
 * each request goes through handle, which tries an exact document, then a prefix maker, then the
 * fallback, and otherwise answers 404 and notes the path. mutex_ guards those tables, the
 * callbacks and the two path logs, and is released while a maker, the fallback or the observer
 * runs.
 */
#include "LocalWebSite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <set>

#include "Foundation/Json.h"
#include "Graphics/Color.h"
#include "Graphics/Context.h"
#include "Graphics/Image.h"
#include "NewsFixtureTree.h"
#include "SimExchange.h"
#include "TradeGatewayNewShares.h"

namespace quillon::peers {

namespace local_web_site_detail {

// find gives npos, the largest size_t, for an absent mark, so the minimum is the first mark
// present, or npos, which keeps the whole target. "/a.json?x=1#top" gives "/a.json".
std::string pathOf(const std::string& target) { return target.substr(0, std::min(target.find('?'), target.find('#'))); }

// The body is copied byte by byte by its length, so a PNG with zero bytes in it passes through the
// std::string whole.
HttpResponse answer(int status, const std::string& reason, const std::string& type, const std::string& body) {
  HttpResponse response;
  response.status = status;
  response.reason = reason;
  response.headers.push_back({"Content-Type", type});
  response.body.assign(body.begin(), body.end());
  return response;
}

constexpr char kJson[] = "application/json; charset=utf-8";
constexpr char kHtml[] = "text/html; charset=utf-8";

using fnd::Value;

// The image path falls under the prefix install registers for icons, so a new icon name needs no
// file: "dde" becomes "/wap/style/tn/images/menu/dde.png" and is drawn on request.
Value entry(const char* name, const char* icon, const char* call, int64_t countId) {
  return Value::dictionary({{"menuname", name},
                            {"imagepath", std::string("/wap/style/tn/images/menu/") + icon + ".png"},
                            {"callurl", call},
                            {"countid", countId}});
}

// The left menu: the market features the application has (and the lottery section, function 77),
// by function number or browser link.
Value leftMenu() {
  const Value config = Value::array({entry("消息", "xxi", "123", 20256),
                                     entry("扫一扫", "sys", "yrk_browser_url&goto=0&screen=176", 0),
                                     entry("彩票", "cp", "77", 0),
                                     entry("邀请好友", "yqhy", "yrk_browser_url&goto=0&screen=174", 0),
                                     entry("DDE决策", "dde", "30", 0),
                                     entry("阶段统计", "jdtj", "2", 0), entry("交易关注", "jygz", "42", 0),
                                     entry("盈利预测", "ylyc", "40", 0), entry("决策", "jc", "126", 0),
                                     entry("资讯首页", "zx", "128", 0),
                                     entry("我的收藏", "scang", "yrk_browser_url&goto=0&screen=191", 20255),
                                     entry("自选分析", "zxfx", "94", 0),
                                     entry("看盈亏", "kyk", "20", 0)});
  return Value::dictionary({{"header", Value::dictionary({{"error", 0}})},
                            {"data", Value::dictionary({{"config", config}})}});
}

// The grouped left menu: groups of market features by function number ("calltype" 0).
Value groupedMenu() {
  auto item = [](const char* name, const char* icon, const char* call) {
    return Value::dictionary({{"menuname", name},
                              {"imagepath", std::string("/wap/style/tn/images/menu/") + icon + ".png"},
                              {"callurl", call},
                              {"calltype", 0}});
  };
  auto group = [](const char* name, Value items) {
    return Value::dictionary({{"nodename", name}, {"nodelist", std::move(items)}});
  };
  const Value config = Value::array(
      {group("行情工具", Value::array({item("DDE决策", "dde", "30"), item("阶段统计", "jdtj", "2"),
                                       item("交易关注", "jygz", "42")})),
       group("资讯", Value::array({item("盈利预测", "ylyc", "40"), item("资讯首页", "zx", "128")}))});
  // Unlike the left menu, the outermost value here is an array of one dictionary and carries no
  // "header".
  return Value::array({Value::dictionary({{"data", Value::dictionary({{"config", config}})}})});
}

// Without an urlPath the key is left out altogether, not set to an empty text. The overload
// further down that takes two strings makes an HTML page instead.
Value page(int64_t id, int64_t type, const char* name, int64_t countId, const char* urlPath = nullptr) {
  Value p = Value::dictionary({{"id", id}, {"type", type}, {"name", name}, {"countid", countId}});
  if (urlPath) p.set("urlPath", urlPath);
  return p;
}

// "fname" and "name" carry the same text, and every tab has type 7 whatever the types of its
// pages.
Value tab(int64_t id, const char* name, int64_t countId, Value pages) {
  return Value::dictionary(
      {{"id", id}, {"type", 7}, {"fname", name}, {"name", name}, {"countid", countId}, {"subnames", std::move(pages)}});
}

// The global menu: the market tab's menu (the markets the exchange quotes, each tab with its
// pages, and the market news on the news server) and the news columns.
Value marketMenu() {
  // LocalPeers_test compares this menu with Config/sc830.json: tabs are matched by id, and within
  // a tab the pages of type 7 must agree in id, name, urlPath and order. Adding, renaming or
  // moving such a page here therefore needs the same change there. Pages of other types, like the
  // four of the last tab, are not compared.
  const Value indexdb = Value::array(
      {tab(1, "沪深", 1101,
           // The third board's overview is the embedded list page whose address names its screen.
           Value::array({page(12, 7, "沪深", 1111), page(2, 7, "板块", 1112), page(5, 7, "指数", 1113),
                         page(1000, 7, "新三板", 1114, "/wap/market/list.html?screen=178")})),
       tab(2, "港美", 1102,
           Value::array({page(20, 7, "港美", 1121), page(18, 7, "港股", 1122), page(17, 7, "美股", 1123),
                         page(6, 7, "全球", 1124)})),
       tab(3, "基金期货", 1103,
           Value::array({page(19, 7, "基金", 1131), page(21, 7, "商品", 1132), page(7, 7, "其他", 1133)})),
       tab(4, "资讯", 1104,
           Value::array({page(41, 1, "市场要闻", 1141, "/wap/data/news/txs/page_1.json"),
                         page(42, 5, "行情数据", 1142, "/wap/html/news/hq.html"),
                         page(43, 3, "快讯", 1143, "131"),
                         page(44, 4, "研究报告", 1144, LocalWebSite::kReportPagePath)}))});
  return Value::dictionary({{"header", Value::dictionary({{"error", 0}, {"version", "830"}})},
                            {"data", Value::dictionary({{"indexdb", indexdb}, {"newsIndex", NewsFixtureTree::newsMenu()}})}});
}

// The trading-attention list: the first A shares of each plate, with a reason.
Value attentionList(const SimExchange& exchange) {
  // The reasons are handed out in turn by the number of rows already made, so a sixth row starts
  // again with the first.
  static const char* kReasons[] = {"放量突破平台", "主力资金连续流入", "业绩预增", "机构调研密集", "创年内新高"};
  Value data = Value::array();
  std::set<std::string> plates;
  for (const auto& security : exchange.securities()) {
    // The insert stands last because it has a side effect: only a stock that has a plate may mark
    // that plate as seen. Its result is false for a plate met before, which leaves one row for
    // each plate, the first in the exchange's order.
    if (security.kind != kSimStock || security.plate.empty() || !plates.insert(security.plate).second) continue;
    data.append(Value::dictionary({{"stockcode", security.code},
                                   {"stockname", security.name},
                                   {"sszt", kReasons[data.count() % std::size(kReasons)]}}));
  }
  return Value::dictionary({{"data", data}});
}

// The profit forecasts of one period (1 to 6: a day to three months): every A share with the
// analysts' earnings per share for this year and the next and how far each moved over the period
// (up or down), twenty rows a page, each page naming the next.
void addForecastPages(const SimExchange& exchange, int period, std::map<std::string, Value>& docs) {
  constexpr size_t kRowsAPage = 20;
  // The shares are gathered before any page is made, because a page must know the total to tell
  // whether another follows. The test expects exactly this selection, stocks with a plate, over
  // the pages of each period.
  std::vector<const SimSecurity*> shares;
  for (const auto& security : exchange.securities())
    if (security.kind == kSimStock && !security.plate.empty()) shares.push_back(&security);
  const std::string folder = "/wap/data/ipad/stock/list/" + std::to_string(period) + "/";
  // Writes a fixed number of decimals, so 0.8333 with 3 gives "0.833"; snprintf cuts a text too
  // long for the buffer instead of running past it.
  auto figure = [](double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return std::string(text);
  };
  // The "page == 0" part makes one pass even without shares, so "0.json" exists with an empty
  // list. With 45 shares the passes start at 0, 20 and 40 and give pages of 20, 20 and 5 rows.
  for (size_t first = 0, page = 0; first < shares.size() || page == 0; first += kRowsAPage, ++page) {
    Value rows = Value::array();
    for (size_t i = first; i < std::min(shares.size(), first + kRowsAPage); ++i) {
      const SimSecurity& share = *shares[i];
      // basePrice is an integer scaled by 10^decimal, and the divisor runs from 12 to 20 with the
      // row. A basePrice of 1000 with 2 decimals in row 0 is 10.00 / 12, written "0.833".
      const double eps = share.basePrice / std::pow(10.0, share.decimal) / double(12 + i % 9);
      // The result lies between -10 and 10. Since i * 7 modulo 21 only takes 0, 7 and 14, three
      // neighbouring rows show every value of a period: period 1 gives -7, 0 and 7, written
      // "-0.70", "0.00" and "0.70". Each of the six periods has a rise and a fall among its three,
      // which the test relies on. The cast to int comes before the subtraction, as an unsigned
      // value would wrap below zero.
      const int turn = int((i * 7 + size_t(period) * 3) % 21) - 10;
      rows.append(Value::dictionary({{"stockname", share.name},
                                     {"stockcode", share.code},
                                     {"mgsyprice", figure(eps, 3)},
                                     {"stockbd", figure(turn / 10.0, 2)},
                                     {"mgsypricenext", figure(eps * 1.12, 3)},
                                     {"stocknextbd", figure((turn % 7) / 10.0, 2)},
                                     {"forecastcount", std::to_string(3 + (i * 5 + size_t(period)) % 20)}}));
    }
    // ">=" keeps a full last page from naming an empty one: with 40 shares the page starting at 20
    // is the last.
    const bool last = first + kRowsAPage >= shares.size();
    // The keys of the outer dictionary hold the column captions, while the same keys inside
    // "stockList" hold each row's figures. "nextPage" is a full path, and an empty text ends the
    // chain the reader follows.
    docs[folder + std::to_string(page) + ".json"] =
        Value::dictionary({{"forecastYear", "今年预测"},
                           {"mgsyprice", "每股收益"},
                           {"stockbd", "变动"},
                           {"forecastNextYear", "明年预测"},
                           {"mgsypricenext", "每股收益"},
                           {"stocknextbd", "变动"},
                           {"forecastcount", "机构数"},
                           {"nextPage", last ? std::string() : folder + std::to_string(page + 1) + ".json"},
                           {"stockList", rows}});
  }
}

// Issues of the coming days (codes outside the exchange: not listed yet).
// The new issues open for subscription: the trade gateway's new-share desk's, so that an issue
// picked from this file is one the desk takes ("sgsx": the smaller limit in 10,000 shares).
Value newStocks() {
  Value items = Value::array();
  for (const auto& i : quillon::tradegateway::TradeGatewayNewShares::kIssues) {
    // The desk keeps its figures as text, so they are parsed before comparing; std::stoll throws
    // on a text without a number. Limits of 12000 and 9500 give 9500, which is sent as 0.95.
    const int64_t limit = std::min(std::stoll(i.limit2323), std::stoll(i.limit6138));
    items.append(Value::dictionary({{"DSymbol", i.symbol},
                                    {"code", i.code},
                                    {"name", i.name},
                                    {"fxj", std::stod(i.price)},
                                    {"sgsx", double(limit) / 10000},
                                    {"fxsl", std::stoll(i.circulation)}}));
  }
  return Value::dictionary({{"data", items}});
}

// The commodity groups: domestic futures ("gn") and the others ("gj"), by product code.
Value productConfig(const SimExchange& exchange) {
  Value domestic = Value::array(), foreign = Value::array();
  for (const auto& security : exchange.securities()) {
    if (security.kind != kSimFutures) continue;
    // The two groups are filled by turns, not by any property of the product: the shorter list
    // takes the next one and a tie goes to "gn". Five futures put the first, third and fifth in
    // "gn" and the other two in "gj".
    Value product = Value::dictionary({{"type", security.code}, {"name", security.name}});
    (domestic.count() <= foreign.count() ? domestic : foreign).append(product);
  }
  return Value::dictionary({{"data", Value::dictionary({{"gn", domestic}, {"gj", foreign}})}});
}

// The title is used twice, in the head and as the heading. The body goes in as markup, so callers
// pass complete elements.
std::string page(const std::string& title, const std::string& body) {
  return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title +
         "</title></head><body><h1>" + title + "</h1>" + body + "</body></html>";
}

// The decision page's tools: links the application takes as page jumps (function numbers).
std::string toolsBody() {
  return "<ul><li><a href=\"/2\">阶段统计</a></li><li><a href=\"/30\">DDE决策</a></li>"
         "<li><a href=\"/42\">交易关注</a></li><li><a href=\"/40\">盈利预测</a></li></ul>";
}

// A 40 x 40 round mark (a menu icon at scale 2), its colour from the file name.
std::vector<uint8_t> iconPng(const std::string& name) {
  // A 32-bit FNV-1a hash of the name, so a given icon keeps its colour from run to run without any
  // table. The name is what follows the prefix, folder included, such as "menu/dde.png".
  uint32_t hash = 2166136261u;
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  // The masks bound each channel so that none passes 255: red 60 to 187, green 90 to 217, blue 140
  // to 251.
  const gfx::Color colour = gfx::Color::fromRGB(60 + (hash & 0x7f), 90 + ((hash >> 8) & 0x7f), 140 + ((hash >> 16) & 0x6f));
  // Sizes are in points: 20 by 20 at scale 2 makes 40 by 40 pixels. Both circles are centred on
  // (10, 10), the white one leaving a coloured ring.
  gfx::Context context({20, 20}, 2);
  context.setFillColor(colour);
  context.fillEllipseInRect({2, 2, 16, 16});
  context.setFillColor(gfx::Color::white());
  context.fillEllipseInRect({7, 7, 6, 6});
  return context.makeImage().pngData();
}

}  // namespace local_web_site_detail

// The request handler holds this object's address, so the site has to stay where it is while the
// server runs. The exchange may be null; the documents drawn from it are then absent.
LocalWebSite::LocalWebSite(std::string imageBase, std::shared_ptr<const SimExchange> exchange)
    : imageBase_(std::move(imageBase)),
      exchange_(std::move(exchange)),
      http_([this](const HttpRequest& request) { return handle(request); }) {}

// Stops the server before the members go, since its handler uses them.
LocalWebSite::~LocalWebSite() { stop(); }

bool LocalWebSite::start(uint16_t port) {
  // The port is opened first because install writes base() into the information page's video link.
  // If opening fails, nothing is installed.
  if (!http_.start(port)) return false;
  install();
  return true;
}

void LocalWebSite::stop() { http_.stop(); }

std::string LocalWebSite::base() const { return http_.baseUrl(); }

// The value is turned into text here, once, and not at each request. A document already at the
// path is replaced.
void LocalWebSite::setJson(const std::string& path, const fnd::Value& json) {
  std::lock_guard lock(mutex_);
  documents_[path] = {local_web_site_detail::kJson, fnd::json::write(json)};
}

void LocalWebSite::setPage(const std::string& path, std::string html) {
  std::lock_guard lock(mutex_);
  documents_[path] = {local_web_site_detail::kHtml, std::move(html)};
}

// Prefixes are tried in the order they were added and the first match alone is asked, so a
// narrower prefix has to be added before a wider one that covers it.
void LocalWebSite::setPrefix(const std::string& prefix, Maker maker) {
  std::lock_guard lock(mutex_);
  prefixes_.emplace_back(prefix, std::move(maker));
}

// There is one fallback at a time: a later call replaces it, and an empty one turns it off.
void LocalWebSite::setFallback(Fallback fallback) {
  std::lock_guard lock(mutex_);
  fallback_ = std::move(fallback);
}

// The list is taken under the lock and returned by value, so the caller can read it while requests
// go on.
std::vector<std::string> LocalWebSite::missing() const {
  std::lock_guard lock(mutex_);
  return missing_.all();
}

std::vector<std::string> LocalWebSite::served() const {
  std::lock_guard lock(mutex_);
  return served_.all();
}

void LocalWebSite::setMissingObserver(std::function<void(const std::string& path)> observer) {
  std::lock_guard lock(mutex_);
  missingObserver_ = std::move(observer);
}

HttpResponse LocalWebSite::handle(const HttpRequest& request) {
  namespace d = local_web_site_detail;
  const std::string path = d::pathOf(request.target);
  std::function<void(const std::string&)> observer;
  {
    // A unique_lock, because the lock has to be dropped and taken again around the callbacks
    // inside this block.
    std::unique_lock lock(mutex_);
    // Logged before anything is decided, so served() also holds paths that end in 405 or 404. The
    // query is not part of the entry.
    served_.push(path, keptBytes(path));
    if (request.method != "GET") return d::answer(405, "Method Not Allowed", "text/plain", "");
    // Exact documents come first, so a document set under a registered prefix takes precedence
    // over its maker.
    if (auto it = documents_.find(path); it != documents_.end())
      return d::answer(200, "OK", it->second.contentType, it->second.body);
    for (const auto& [prefix, maker] : prefixes_) {
      if (path.rfind(prefix, 0) != 0) continue;
      // The maker runs outside the lock (it may be slow, and may set documents).
      Maker make = maker;
      lock.unlock();
      // The maker gets only what follows the prefix. An empty result means it declines the path;
      // no other prefix is then tried, and the request moves on to the fallback.
      if (auto document = make(path.substr(prefix.size())))
        return d::answer(200, "OK", document->contentType, document->body);
      lock.lock();
      break;
    }
    // The copy lets the fallback run unlocked even if it is replaced meanwhile. It gets the whole
    // request, query included, unlike the makers.
    if (Fallback fallback = fallback_) {
      lock.unlock();
      if (auto response = fallback(request)) return *response;
      lock.lock();
    }
    // Looking and adding happen under one lock, so two simultaneous requests for the same path do
    // not both report it. The observer is only picked up for a path not yet in the list.
    if (missing_.countMatching([&](const std::string& seen) { return seen == path; }) == 0) {
      missing_.push(path, keptBytes(path));
      observer = missingObserver_;
    }
  }
  // Called after the block has released the lock, so the observer can use methods that take it,
  // such as missing() or setJson().
  if (observer) observer(path);
  return d::answer(404, "Not Found", "text/plain", "");
}

void LocalWebSite::install() {
  namespace d = local_web_site_detail;
  for (const auto& [path, json] : standardJson()) setJson(path, json);
  // Menu icons: a small round mark of the menu's colour, made per request.
  setPrefix("/wap/style/tn/images/", [](const std::string& rest) -> std::optional<Document> {
    // At least five characters, so that something stands before ".png". Other names are declined
    // and usually end as 404.
    if (rest.size() < 5 || rest.substr(rest.size() - 4) != ".png") return std::nullopt;
    const auto png = d::iconPng(rest);
    return Document{"image/png", std::string(png.begin(), png.end())};
  });
  // The investment adviser's latest notice per stock: "<P>/<last 2>/<last 6>/<fs|bk>_remind_80.json"
  // (bk for plates, prefix BI), the notice of "<P><last 6>" for a security the exchange knows.
  setPrefix(kAdviserPath, [this](const std::string& rest) -> std::optional<Document> {
    auto doc = adviserNotice(rest);
    if (!doc) return std::nullopt;
    return Document{"application/json", fnd::json::write(*doc)};
  });
  setPrefix(kAdviserPagePath, [](const std::string& rest) -> std::optional<Document> {
    // The same rule for ".html": "SH600000.html" gives the code SH600000, while a bare ".html" is
    // declined. These are the addresses adviserNotice puts in "urlPath".
    if (rest.size() < 6 || rest.substr(rest.size() - 5) != ".html") return std::nullopt;
    const std::string code = rest.substr(0, rest.size() - 5);
    const std::string html = d::page("投顾观点", "<p>" + code + " 的投顾最新观点与操作提示。</p>");
    return Document{"text/html; charset=utf-8", html};
  });
  setPage("/wap/data/mobileconfig/tn/more_810_hs.html", d::page("更多工具", d::toolsBody()));
  setPage("/wap/data/mobileconfig/tn/tn.html", d::page("我的", "<p>登录后可在此管理账户与收藏。</p>"));
  // The offline position book's service agreement and common questions.
  setPage("/wap/style/other/qa/service.html",
          d::page("服务协议", "<p>看盈亏只在本机保存您同步的持仓与手工记帐，不保存交易密码。</p>"
                             "<p>显示的盈亏为参考值，以券商结算为准。</p>"));
  setPage("/wap/style/other/qa/problemQa.html",
          d::page("常见问题", "<p>持仓同步后，价格每5秒从行情服务器刷新，无需登录交易。</p>"));
  // The information page's video, account-opening and market page links are the application's
  // browser commands; its promotion link is the page jump 133 (the coin promotion page).
  setPage(kInfoPagePath,
          d::page("资讯", "<p>本地演示环境的资讯首页。</p><ul>"
                          "<li><a href=\"?yrk_browser_url&goto=0&screen=145&play=" + base() +
                              "/wap/video/jiepan.mp4&title=%E4%BB%8A%E6%97%A5%E8%A7%A3%E7%9B%98\">视频：今日解盘</a></li>"
                          "<li><a href=\"?yrk_browser_url&goto=0&screen=179&channel_key=quillon"
                          "&sec_name_en=hyzq&ext=info\">在线开户</a></li>"
                          "<li><a href=\"?yrk_browser_url&goto=0&screen=172\">港股行情</a></li>"
                          "<li><a href=\"?yrk_browser_url&goto=0&screen=171\">美股行情</a></li>"
                          "<li><a href=\"?yrk_browser_url&goto=0&screen=135\">股指行情</a></li>"
                          "<li><a href=\"/133?source=info\">理财街：数钱领澄光币</a></li></ul>"));
  setPage(kStockScreeningPath, d::page("选股", "<p>条件选股。</p>"));
  // The market tab's web page (the menu's "研究报告").
  setPage(kReportPagePath, d::page("研究报告", "<p>本地演示环境的研究报告。</p><ul><li>沪深两市成交放量，权重板块领涨。</li>"
                                               "<li>港股通资金连续净流入。</li></ul>"));
}

std::optional<fnd::Value> LocalWebSite::adviserNotice(const std::string& rest) const {
  // P/xx/nnnnnn/kind_remind_80.json
  const auto parts = [&] {
    // Empty parts are kept, so a leading or doubled slash raises the count and the path is refused
    // below.
    std::vector<std::string> out;
    size_t from = 0;
    for (size_t at; (at = rest.find('/', from)) != std::string::npos; from = at + 1) out.push_back(rest.substr(from, at - from));
    out.push_back(rest.substr(from));
    return out;
  }();
  // The size checks come before substr(4), which would throw on a shorter text.
  // "SH/00/600000/fs_remind_80.json" passes, as "00" ends "600000";
  // "SH/01/600000/fs_remind_80.json" does not.
  if (parts.size() != 4 || parts[0].size() != 2 || parts[2].size() != 6 || parts[1] != parts[2].substr(4)) return std::nullopt;
  const std::string kind = parts[0] == "BI" ? "bk" : "fs";
  // The kind follows from the prefix, so a "BI" path with "fs" is refused, as is any other prefix
  // with "bk".
  if (parts[3] != kind + "_remind_80.json") return std::nullopt;
  const std::string code = parts[0] + parts[2];
  std::string name = code;
  // Without an exchange every well-formed code gets a notice with the code as its name. With one,
  // an unknown code gets none.
  if (exchange_) {
    const auto* sec = exchange_->security(code);
    if (!sec) return std::nullopt;
    name = sec->name;
  }
  return fnd::Value::dictionary(
      {{"data", fnd::Value::dictionary({{"time", "10:45"},
                                        {"title", name + "：投顾提示关注量能变化，逢回调可分批布局"},
                                        {"urlPath", base() + kAdviserPagePath + code + ".html"},
                                        {"code", code}})}});
}

// Builds everything anew at each call and touches neither the document table nor the lock, so
// tests can inspect the result on a site that was never started.
std::map<std::string, fnd::Value> LocalWebSite::standardJson() const {
  namespace d = local_web_site_detail;
  std::map<std::string, fnd::Value> docs;
  docs["/wap/data/mobileconfig/menu/yTaiLeft_menu.json"] = d::leftMenu();
  docs["/wap/data/mobileconfig/menu/ios_menu_840.json"] = d::groupedMenu();
  docs["/wap/data/mobileconfig/remind.json"] = fnd::Value::dictionary(
      {{"data", fnd::Value::dictionary({{"upPull", fnd::Value::array({"下拉即可刷新行情", "行情来自本地模拟交易所",
                                                                      "松开手指，马上刷新"})}})}});
  docs["/wap/data/mobileconfig/yTaiSc.json"] = d::marketMenu();
  // The home page's market-watch list: a list whose first element holds the entries.
  {
    fnd::Value entries = fnd::Value::array();
    const char* titles[] = {"早盘观察：两市小幅高开，券商板块领涨", "午间复盘：成交放量，科技股分化",
                            "收盘点评：指数震荡收红，北向资金净流入"};
    // Ids and counts are sent as text: the third entry has id "365003", "browsec" "1880" and
    // "recoverc" "22".
    for (int i = 0; i < 3; ++i)
      entries.append(fnd::Value::dictionary({{"id", std::to_string(365001 + i)},
                                             {"title", titles[i]},
                                             {"summary", "本地模拟交易所的盘面要点。"},
                                             {"url", "/wap/news/365/" + std::to_string(365001 + i) + ".html"},
                                             {"browsec", std::to_string(1200 + 340 * i)},
                                             {"recoverc", std::to_string(12 + 5 * i)},
                                             {"type", "1"},
                                             {"source", "云澄看盘"}}));
    docs["/wap/data/365/kanpan.json"] =
        fnd::Value::array({fnd::Value::dictionary({{"data", entries}, {"columnNextPage", ""}})});
  }
  // The new issues do not come from the exchange but are still served only when there is one,
  // along with the lists that do.
  if (exchange_) {
    docs["/wap/data/gold/jygz.json"] = d::attentionList(*exchange_);
    docs["/wap/news/xgfx/ns/nstock_80.json"] = d::newStocks();
    docs["/wap/data/scfl.json"] = d::productConfig(*exchange_);
    for (int period = 1; period <= 6; ++period) d::addForecastPages(*exchange_, period, docs);
  }
  return docs;
}

}  // namespace quillon::peers
