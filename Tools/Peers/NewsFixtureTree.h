#pragma once
// NewsFixtureTree: the news of a local run and of the news tests, written as a tree of files
// (the documents the news web server serves) and handed, as values, to the news services of the
// market channel and the push service. Contents are made up and dated from the day given (so a
// run always shows today's news); pictures are PNGs drawn here.
//
// Files (paths as the server serves them; "http://{{host}}" in a document is the serving
// server's own address, filled in when it is served):
//   /wap/data/news/yw/page_N.json      headline column, pages 1-3: a list whose first element is
//                                      {"header": {"pre": "page_<N-1>.json", "next":
//                                      "page_<N+1>.json", "totalpage": 3, "bigImgNews" (the
//                                      picture news, on every page)}, "data": [news]}
//   /wap/data/news/kx/page_N.json      flash news, pages 1-2, over today and yesterday
//   /wap/data/news/txs/page_N.json     important news of the market tab, pages 1-2, with
//                                      picture news
//   /wap/data/news/article/<id>.json   articles: [{"content", "title", "otime", "id", "source"}];
//                                      the body holds a picture, stock links ("@min=<code>"),
//                                      a PDF link, and a script, a handler, a frame and a form
//                                      (which the client must drop)
//   /wap/html/temp/cjyw.png            the share thumbnail
//   /wap/data/news/topic/<id>.json     topics: a list whose first element is {"header": {"title",
//                                      "lead", "stock" ([{"stockname", "stockcode"}]), "imgList"
//                                      ([{"width", "height", "path"}])}, "data": [news]}
//   /wap/data/topicnews/today.json     the day's themes: [{"data": [{"imgurl", "title",
//                                      "topical", "star", "url"}]}]
//   /wap/data/ydzt/<n>.json            a theme in detail
//   /wap/news/img/<name>.png           pictures (n1..n12 for lists, h1..h4 for picture news)
//   /wap/data/news/newstock/list.json  the new-stock issues: [{"header", "data": [{"gpmc",
//                                      "oipsdate", "ldate", "url" (the detail)}]}]
//   /wap/data/news/newstock/<code>.json the detail of an issue: {"gpmc", "sgdm", "fxj", "fxsyl",
//                                      "fxzs", "sgsx", "oipsdate", "zqggr", "zql", "ldate"}
//                                      (texts; a value not known yet is "")
//   /wap/data/mobile/advImg.json       the lottery pages' advertisements: [{"header": {"vs"},
//                                      "data": {"yrkcg": [groups]}}], a group {"itemid", "plat"
//                                      (platform numbers, 2 the phone), "vs", "Images": [{"adinfo"
//                                      (picture address), "adlink", "countid"}]}: the buy hall's
//                                      banner (kHallAdsGroup, two pictures, the second linking
//                                      outside with "33?"), the information article's strip (13)
//                                      and the registration page's (14)
//   /wap/data/mobile/img/<name>.png    their pictures (hall1, hall2 750 x 200; info1, reg1
//                                      750 x 104)
//   /wap/news/news/config/square.json  the suggested applications of the lottery settings: a list
//                                      whose first element is {"data": {"IphoneApp": [{"packageName"
//                                      (URL scheme), "appImgPath" (icon), "AppUrl" (store address),
//                                      "shortName"}]}}, four of them; icons /wap/news/img/sq1-4.png
//   /wap/html/news/*.html              the web columns' pages; /wap/style/kpb/index.html,
//                                      /financial/index.php (the market watch and fund pages)
// A news entry: {"id", "countid", "title", "summary", "source", "otime" ("yyyy-MM-dd HH:mm:ss"),
// "img", "url", "type" (0 article, 1 web page, 2 topic), "resType", "advTypeShare"}.
//
// Thread-safe: pure functions over their arguments.

#include <cstdint>
#include <string>
#include <vector>

#include "Foundation/Value.h"

namespace quillon::peers {

class NewsFixtureTree {
 public:
  // The text standing for the serving server's address in the documents.
  static constexpr const char* kHostMark = "http://{{host}}";
  static constexpr int kHeadlinePages = 3;
  static constexpr int kFlashPages = 2;
  static constexpr int kPanelPages = 2;
  static constexpr int kItemsPerPage = 10;
  static constexpr const char* kThumbnailPath = "/wap/html/temp/cjyw.png";
  // The PDF an article links (served by NewsWebServer).
  static constexpr const char* kReportPdfPath = "/wap/pdf/report.pdf";
  static constexpr const char* kNewStockListPath = "/wap/data/news/newstock/list.json";
  static constexpr const char* kNewStockDetailFolder = "/wap/data/news/newstock/";
  static constexpr const char* kLotteryAdsPath = "/wap/data/mobile/advImg.json";
  static constexpr int kHallAdsGroup = 12;
  static constexpr const char* kSquareAppsPath = "/wap/news/news/config/square.json";
  // The suggested applications document (its addresses with kHostMark).
  static fnd::Value squareApps();

  // `today`: "yyyy-MM-dd" of the news; `yesterday` likewise.
  NewsFixtureTree(std::string today, std::string yesterday);

  // Writes every file under `folder` (created when missing); false when a file cannot be written.
  bool write(const std::string& folder) const;

  // The news menu nodes ("newsIndex" of the global menu configuration: one element holding
  // "subnames"), with paths on the news server.
  static fnd::Value newsMenu();

  // ---- values of the other news services ----
  // One page (from 1) of the express news of service 110 (keys "1100002/N"): the header keys
  // and the data list. The last page's "next" equals its "key".
  fnd::Value expressHeader(int page) const;
  fnd::Value expressItems(int page) const;
  static constexpr int kExpressPages = 2;
  // One page (from 1) of the personalised news of the push service (`second`: the second feed):
  // {"header": {"totalpage", "pre", "next", "bigImgNews"}, "news": [entries]}.
  fnd::Value personalisedPage(int page, bool second) const;
  static constexpr int kPersonalisedPages = 2;
  // The news of a stock (code, name) for service 100: entries {"id", "title", "summary",
  // "otime", "source", "img", "type", "stockcode", "stockname", "url"}, newest first.
  fnd::Value stockNews(const std::string& code, const std::string& name, int count) const;

  // The body of the article of a news entry.
  static std::string articleBody(const fnd::Value& entry, const std::string& id);
  // A news entry's fields; `slot` picks its title, time and picture.
  fnd::Value newsEntry(const std::string& column, int slot, int jumpType) const;
  // The documents, path -> value (the JSON files of write()).
  std::vector<std::pair<std::string, fnd::Value>> documents() const;

  const std::string& today() const { return today_; }

 private:
  // Every file of write(), path (relative to the folder) -> body.
  std::vector<std::pair<std::string, std::string>> files() const;
  std::string time(int slot, bool older) const;
  fnd::Value page(const std::string& column, int page, int pages, bool bigImages, int jumpTypes) const;
  fnd::Value bigImages(const std::string& column) const;

  std::string today_, yesterday_;
};

}  // namespace quillon::peers
