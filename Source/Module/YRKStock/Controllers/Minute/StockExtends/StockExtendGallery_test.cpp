// Gallery pages of the stock page's content blocks, each in the plain host view under a chart
// placeholder or filling its tab: the futures ticks, the large orders and the news list, filled
// with the simulated exchange's and the stock documents peer's answers (their reply bytes read
// by the client's reply classes), without a connection.

#include <gtest/gtest.h>

#include <memory>

#include "CMLargeSingleExtendObject.h"
#include "testing/AdvertisementTestSupport.h"
#include "CMBasicSideExtendObject.h"
#include "CMExtendContentObject.h"
#include "CMIndexExtendObject.h"
#include "MRDPackageData2929.h"
#include "MRDPackageData2955.h"
#include "CMMixedExtendObject.h"
#include "CMNewsExtendObject.h"
#include "MRDWebStockFundamentalSideParse.h"
#include "CMTransactionExtendObject.h"
#include "YRKMarketSubInter3005Model.h"
#include "MRDPackageData2939.h"
#include "MRDPackageData2941.h"
#include "MRDWebStockNewsParse.h"
#include "SimExchange.h"
#include "UIKit/NavigationController.h"
#include "SimExchangeCapitalFlow.h"
#include "SimExchangeServer.h"
#include "SimExchangeTicks.h"
#include "StockContentServer.h"
#include "StockListExtendObject.h"
#include "YRKExtendContentHostView.h"
#include "CMWebViewLoadExtendObject.h"
#include "UIKit/Label.h"
#include "YRKCommonWebView.h"
#include "YRKMinuteMenuManager.h"
#include "YRKPopoverView.h"
#include "YRKDataSideViewController.h"
#include "MRDWebStockDataSideParse.h"
#include "MRDWebDataSideDetailParse.h"
#include "MRDWebLHDataSideDetailParse.h"
#include "YRKTechnologyViewController.h"
#include "SimExchangeAnalysis.h"
#include "MRDPackageData2944.h"
#include "MRDPackageData2973.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace StockExtendGallery_test {

using namespace quillon::peers;

// Built on first use and kept until the program ends. All fills read this one constant exchange,
// so pointers into its securities stay valid after a call.
std::shared_ptr<const SimExchange> exchange() {
  static const auto ex = std::make_shared<const SimExchange>();
  return ex;
}
// A fixed moment, 14:00 Beijing time on 13 March 2024, instead of the clock: the peers' answers,
// and with them the pictures, come out the same on every run.
int64_t galleryTime() { return SimExchange::beijingTime(2024, 3, 13, 14, 0); }

// Runs a reply body through the client's own reply class T, which needs a default constructor and
// parseFromData(body, 0). The result of parsing is not looked at, so the record returned is never
// null, even when little could be read.
template <class T>
std::shared_ptr<T> parsed(const fnd::Bytes& body) {
  auto record = std::make_shared<T>();
  record->parseFromData(body, 0);
  return record;
}

// A host that can also answer a block's request for the security's static data, which a fill puts
// in staticData.
class GalleryHost : public YRKExtendContentHostView {
 public:
  explicit GalleryHost(const gfx::Rect& frame) : YRKExtendContentHostView(frame) {}
  // The advertisement height of the large orders is shared: a page that showed one gives it back.
  ~GalleryHost() override {
    if (showedAdvertisement) CMLargeSingleExtendObject::setAdHeight(0);
  }
  bool showedAdvertisement = false;
  // An empty value is returned until a fill has set the record. The cast to fnd::Object is needed
  // because a Value holds objects by their base class, as in the other fills here.
  fnd::Value getStaticData() override {
    return staticData ? fnd::Value(std::static_pointer_cast<fnd::Object>(staticData)) : fnd::Value();
  }
  std::shared_ptr<MRDPackageData2939> staticData;
};

// The builder runs later, when the gallery asks for the page, so fill and underChart are captured
// by value. The section and the chart height are set before the fill, because a fill may reload
// the host itself; the reload after it makes the table show what the fill has put in.
quillon::gallery::PageBuilder hostPage(std::function<void(GalleryHost&)> fill, bool underChart) {
  return quillon::gallery::galleryViewPage([fill, underChart](const gfx::Rect& bounds) -> ui::ViewPtr {
    auto host = std::make_shared<GalleryHost>(bounds);
    host->setBlockSection(2);
    if (underChart) host->setChartRowHeight(120);
    fill(*host);
    host->reloadExtendContent();
    return host;
  });
}

void fillTicks(GalleryHost& host) {
  auto model = std::make_shared<YRKStockModel>();
  model->setCode("SFIF2501");
  auto block = StockListExtendObject::initWithStockItem(model);
  host.setExtendObject(block);
  // The static record is in the host before the ticks arrive, so a block that asks its page for it
  // while taking them gets the right one.
  host.staticData = parsed<MRDPackageData2939>(SimExchangeServer::staticDataBody(*exchange(), "SFIF2501", galleryTime()));
  auto ticks = parsed<MRDPackageData2941>(SimExchangeTicks::tickBody(*exchange(), "SFIF2501", -1, -21, galleryTime()));
  // Replies reach this block as a dictionary keyed by the reply's number, here "2941".
  // BlocksAreFilled expects twenty rows from this one answer.
  block->didReceiveData(fnd::Value::dictionary({{"2941", fnd::Value(std::static_pointer_cast<fnd::Object>(ticks))}}), "");
}

void fillLargeOrders(GalleryHost& host) {
  const char* code = "SH600100";
  auto block = CMLargeSingleExtendObject::initWithCode(code);
  host.setExtendObject(block);
  // The three replies are given in one call and share code and time, so the figures on the page
  // belong to the same moment.
  block->setRecords(parsed<MRDPackageData2940>(SimExchangeServer::dynamicDataBody(*exchange(), code, galleryTime())),
                    parsed<MRDPackageData2930>(SimExchangeCapitalFlow::capitalBody(*exchange(), code, galleryTime())),
                    parsed<MRDPackageData2931>(
                        SimExchangeCapitalFlow::orderStatBody(*exchange(), 2931, code, 0, 30, galleryTime())));
}

void fillNews(GalleryHost& host) {
  // The peer is used as an object: handle() is called directly and no socket is opened. Its clock
  // is the fixed gallery time, so the dates in the list do not move.
  StockContentServer server(exchange(), [] { return galleryTime(); });
  HttpRequest request;
  request.method = "GET";
  request.target = "/wap/data/ipad/stock/SH/00/600100/list/1.json";
  request.headers.emplace_back("Host", "127.0.0.1");
  const auto answer = server.handle(request);
  auto block = CMNewsExtendObject::initWithCode("");
  host.setExtendObject(block);
  auto page = std::make_shared<MRDWebStockNewsParse>();
  // Without an answer the parser gets empty bytes, and the block is still answered, with whatever
  // page that gives.
  page->parseFromData(answer ? answer->body : fnd::Bytes(), fnd::Value());
  block->answered(fnd::Value(std::static_pointer_cast<fnd::Object>(page)));
}

// The mixed block under the chart with the first page of a security's news: ten rows, "更多资讯"
// and the (empty) advertisement row.
void fillMixed(GalleryHost& host) {
  // Same request as in fillNews, but the answer goes through the news block that the mixed block
  // holds.
  StockContentServer server(exchange(), [] { return galleryTime(); });
  HttpRequest request;
  request.method = "GET";
  request.target = "/wap/data/ipad/stock/SH/00/600100/list/1.json";
  request.headers.emplace_back("Host", "127.0.0.1");
  const auto answer = server.handle(request);
  auto model = std::make_shared<YRKStockModel>();
  model->setCode("SH600100");
  model->setType(1);
  auto block = CMMixedExtendObject::initWithStockItem(model);
  host.setExtendObject(block);
  auto page = std::make_shared<MRDWebStockNewsParse>();
  page->parseFromData(answer ? answer->body : fnd::Bytes(), fnd::Value());
  // The order matters: answered() fills the inner block's list, and takeNews() then hands that
  // list to the mixed block. Called the other way round, takeNews() would get the list as it was
  // before the answer.
  block->newsObject()->answered(fnd::Value(std::static_pointer_cast<fnd::Object>(page)));
  block->takeNews(block->newsObject()->listArray());
}

// Keeps the reply that fillStockBar built last, so that fillExtendContent can give the same page
// to another block. It is empty until fillStockBar has run once.
fnd::Value& lastStockBarReply() {
  static fnd::Value reply;
  return reply;
}

// The stock bar of a stock: a recommendation, a liked post, recent posts (one with reply floors and
// a hidden middle, one just written here).
void fillStockBar(GalleryHost& host) {
  using V = fnd::Value;
  // Makes one post, or one reply inside a post, in the form of the server's answer. Pass V() as
  // remarks for a post without replies: it is no array, so the "remarks" key is left out and the
  // floor stays "1".
  auto floor = [](const char* id, const char* who, const char* text, const char* time, const char* good, V remarks) {
    V f = V::dictionary({{"id", id}, {"ip", who}, {"content", text}, {"otime", time}, {"good", good}, {"mac", ""},
                         {"avatar", ""}, {"authorlink", ""}, {"cap", ""}, {"star", "3"},
                         {"attr", V::dictionary({{"lvl", 2}, {"V", 0}, {"BZ", 0}})}});
    f.set("floor", "1");
    if (remarks.isArray()) {
      f.set("remarks", remarks);
      // With the two remarks below this gives 2 + 3, so the floor "1" set above is replaced by
      // "5".
      f.set("floor", std::to_string(remarks.count() + 3));  // one reply not shown
    }
    return f;
  };
  V remarks = V::array();
  remarks.append(floor("71", "老股民", "量能放大，短线看多。", "2024-03-13 09:41:00", "2", V()));
  remarks.append(floor("72", "路人甲", "回踩均线是买点吗？", "2024-03-13 09:52:00", "0", V()));
  // A recommendation has keys of its own, such as title, view and calltype, and is therefore
  // written out instead of made with floor().
  V hot = V::array({V::dictionary({{"id", "r1"}, {"ip", "研究员小周"}, {"title", "江岳银行深度解读"},
                                   {"content", "从基本面看江岳银行的估值修复空间。"}, {"otime", "2024-03-13 08:30:00"},
                                   {"good", "12"}, {"reply", "3"}, {"view", "120"}, {"callurl", ""}, {"calltype", "0"}})});
  V like = V::array({floor("61", "价值投资者", "主力资金连续三天净流入。", "2024-03-12 14:20:00", "8", V())});
  V recent = V::array({floor("51", "短线客", "这波回调是上车机会还是下跌中继？", "2024-03-13 10:05:00", "1", remarks),
                       floor("52", "股友", "等待突破前高再说。", "2024-03-13 10:01:00", "0", V()),
                       floor("53", "股友", "成交量与均线位置都还可以。", "2024-03-13 09:58:00", "0", V())});
  // The parser takes the three lists and the reply's status apart from each other; "next" is "2",
  // so the reply names a further page.
  auto reply = std::make_shared<YRKInterface113SubType0>();
  reply->parserFromData(V::dictionary({{"hot", hot}, {"like", like}, {"recent", recent}}),
                        V::dictionary({{"error", "0"}, {"prev", ""}, {"next", "2"}, {"cap", "股友"}}));
  auto block = CMTransactionExtendObject::initWithDelegate({});
  block->setCode("SH600100");
  block->setCodeName("江岳银行");
  host.setExtendObject(block);
  // Stored before the block takes it, so the block and any later reader share one reply object.
  lastStockBarReply() = V(std::static_pointer_cast<fnd::Object>(reply));
  block->pageAnswered(lastStockBarReply());
}

// The index boards of type 4 with the exchange's stocks: ten plates and ten stocks ranked, twenty
// contributors a side (no page hosts them yet).
void fillIndexBoards(GalleryHost& host) {
  auto block = CMIndexExtendObject::initWithIndexType(4);
  block->setCode("SH000001");
  host.setExtendObject(block);
  // Plain pointers are enough here, as the exchange they point into outlives the page.
  std::vector<const SimSecurity*> stocks;
  for (const auto& s : exchange()->securities())
    if (s.kind == kSimStock) stocks.push_back(&s);
  // Builds ten ranked rows from the position "from" on; direction 1 makes them rise and -1 makes
  // them fall. A "from" of 0 also switches the names from stocks to plates, so a list of stocks
  // must start elsewhere.
  auto list = [&](size_t from, int direction) {
    auto reply = std::make_shared<MRDPackageData2955>();
    fnd::Value rows = fnd::Value::array();
    for (size_t i = 0; i < 10; ++i) {
      // The index wraps round at the end of the list, so a short one repeats instead of running
      // out. There must be at least one stock, since the size is the divisor.
      const SimSecurity& s = *stocks[(from + i) % stocks.size()];
      auto item = std::make_shared<YRKStockListItem>();
      item->setCode(s.code);
      item->setName(from == 0 ? s.plate : s.name);
      item->setDecimal(2);
      item->setLastclose(s.basePrice);
      // The change shrinks from 5% in the first row to 0.5% in the last, which keeps the rows in
      // rank order. With a base price of 1000 and direction 1 the first row is 1000 + 1000 * 10 /
      // 200 = 1050 and the tenth 1000 + 1000 * 1 / 200 = 1005.
      item->setNewprice(s.basePrice + direction * int32_t(s.basePrice * (10 - int(i)) / 200));
      // Runs from 120 down to 120 - 9 * 9 = 39, so it never reaches zero and its sign is always
      // that of direction.
      item->setSpeedUp(int16_t(direction * (120 - int(i) * 9)));
      rows.append(fnd::Value(std::static_pointer_cast<fnd::Object>(item)));
    }
    reply->setResultData(rows);
    return fnd::Value(std::static_pointer_cast<fnd::Object>(reply));
  };
  // Builds the twenty contributors of one side; sign 1 gives those that lift the index and -1
  // those that press it.
  auto gx = [&](size_t from, int sign) {
    auto reply = std::make_shared<MRDPackageData2929>();
    fnd::Value rows = fnd::Value::array();
    for (size_t i = 0; i < 20; ++i) {
      const SimSecurity& s = *stocks[(from + i) % stocks.size()];
      auto item = std::make_shared<IndexGXItem>();
      item->setCode(s.code);
      item->setName(s.name);
      // i is unsigned here, so the difference must not fall below zero or it would wrap. Over
      // twenty rows it ends at 420 - 19 * 19 = 59, and the one below at 350 - 19 * 14 = 84. More
      // rows would need smaller steps.
      item->setBit(sign * int32_t(420 - i * 19));
      item->setValue(sign * int32_t(350 - i * 14));
      rows.append(fnd::Value(std::static_pointer_cast<fnd::Object>(item)));
    }
    reply->setResultData(rows);
    return fnd::Value(std::static_pointer_cast<fnd::Object>(reply));
  };
  // Answer 0 holds the plates and 1 the stocks; 3 takes the positive contributors and 2 the
  // negative ones. The starts 3 and 25 cover positions 3 to 22 and 25 to 44, so no stock stands on
  // both sides as long as the list has at least 42.
  block->answered(0, list(0, 1));
  block->answered(1, list(10, 1));
  block->answered(3, gx(3, 1));
  block->answered(2, gx(25, -1));
}

// The composite content object showing the stock bar (its stand-alone page has no host yet).
void fillExtendContent(GalleryHost& host) {
  auto content = CMExtendContentObject::initWithCodeCodeNameExtendType("SH600100", "江岳银行", 3);
  host.setExtendObject(content);
  // This host is never shown. It is there because fillStockBar needs one to fill, and what is
  // wanted from that call is the reply it leaves in lastStockBarReply().
  auto scratch = std::make_shared<GalleryHost>(host.bounds());
  fillStockBar(*scratch);
  auto bar = std::dynamic_pointer_cast<CMTransactionExtendObject>(content->child(CMExtendContentObject::kStockBar));
  // Without a stock bar child of this type the content object stays in the host, just without
  // posts.
  if (!bar) return;
  // The same first page, taken by the content object's own child.
  bar->pageAnswered(lastStockBarReply());
  // The child took its page after the content object was put in the host, so the content has to be
  // reloaded to show it.
  content->reloadExtendContent();
}

// The F10 page of a stock as the documents peer serves it, in the theme shown.
std::string f10Html(bool light) {
  // The peer picks the page's colours from the query: themeStyleVs=1 asks for the light page, no
  // query for the other. It is the same mark that the web cell adds to its address under theme 1.
  // Without an answer the result is an empty string.
  StockContentServer server(exchange(), [] { return galleryTime(); });
  HttpRequest request;
  request.method = "GET";
  request.target = std::string("/wap/data/ipad/stock/SH/00/600100/f10/f10.html") + (light ? "?themeStyleVs=1" : "");
  const auto answer = server.handle(request);
  return answer ? std::string(answer->body.begin(), answer->body.end()) : std::string();
}
// Judges the theme by a colour it shows rather than by its index: it counts as light when the red
// part of colour 19 is above one half.
bool lightTheme() { return quillon::gallery::themeColor(19).r > 0.5; }

// The host is reloaded inside the fill because the block gets its cell, and with it a web view,
// only when the table asks for the row. The HTML is then put straight into that view. The second
// reload, in hostPage, does not undo this, since asking for the row again does not load the page
// again.
void fillF10(GalleryHost& host) {
  auto block = CMWebViewLoadExtendObject::initWithUrl("");
  block->setUrl("http://127.0.0.1/wap/data/ipad/stock/SH/00/600100/f10/f10.html");
  host.setExtendObject(block);
  host.reloadExtendContent();
  if (auto cell = block->cell()) cell->webView()->loadHTMLString(f10Html(lightTheme()), block->url());
}

// Draws a row of five equal tabs as a backdrop and opens the menu under the last one. At a width
// of 375 each tab is 75 points wide, and the menu's anchor is at 4.5 * 75 = 337.5, the middle of
// the fifth tab, on the labels' lower edge at 29.
ui::ViewPtr moreMenuView(const gfx::Rect& bounds) {
  auto view = std::make_shared<ui::View>(bounds);
  const char* tabs[] = {"分时", "K线", "F10", "资讯", "更多"};
  const double w = bounds.width() / 5;
  for (int i = 0; i < 5; ++i) {
    auto label = std::make_shared<ui::Label>(gfx::Rect{i * w, 0, w, 29});
    label->setText(tabs[i]);
    label->setTextAlignment(gfx::TextAlignment::Center);
    label->setTextColor(quillon::gallery::themeColor(206));
    view->addSubview(label);
  }
  showMoreMenuIn(view, {4.5 * w, 29}, 1);
  return view;
}

class F10Gallery : public F10ViewController {
 public:
  // The base class goes first, because it creates the web view that the next line uses. The HTML
  // then takes the place of the address the base class asked for.
  void loadUIData() override {
    F10ViewController::loadUIData();
    webView()->loadHTMLString(f10Html(lightTheme()), "http://127.0.0.1/");
  }
};

// The technical page filled with the exchange's analysis and daily K-lines of a stock.
class TechnologyGallery : public YRKTechnologyViewController {
 public:
  // Calls the stock base class and passes over the technical page's own viewWillAppear, so nothing
  // that one does happens here. The records are filled in by hand instead, and the table is
  // reloaded last, once all of them are in.
  void viewWillAppear(bool animated) override {
    YRKStockBaseViewController::viewWillAppear(animated);
    const char* code = "SH600100";
    auto analysis = parsed<MRDPackageData2973>(SimExchangeAnalysis::analysisBody(*exchange(), 15, code, galleryTime()));
    dataHandler().dataItem()->fillAnalysisData(*analysis);
    auto klines = parsed<MRDPackageData2944>(SimExchangeServer::klineBody(*exchange(), code, 7, 0, 30, galleryTime(), false));
    auto statics = parsed<MRDPackageData2939>(SimExchangeServer::staticDataBody(*exchange(), code, galleryTime()));
    // The K-lines are handed over together with the static record. It goes in as a plain pointer,
    // which "statics" keeps valid for the length of the call.
    dataHandler().setKlineDataArrayWithStaticData(klines->klines(), statics.get());
    if (tableView()) tableView()->reloadData();
  }
};

// Asks the documents peer for a target and returns the body as data, or an empty value when there
// is no answer. Callers take bytes() from it and parse them with the client's class for that
// document.
fnd::Value servedDocument(const std::string& target) {
  StockContentServer server(exchange(), [] { return galleryTime(); });
  HttpRequest request;
  request.method = "GET";
  request.target = target;
  request.headers.emplace_back("Host", "127.0.0.1");
  const auto answer = server.handle(request);
  return answer ? fnd::Value::data(answer->body) : fnd::Value();
}

// The fundamentals block with the documents peer's summary of a stock.
void fillBasicSide(GalleryHost& host) {
  auto block = CMBasicSideExtendObject::initWithCode("SH600100");
  host.setExtendObject(block);
  // This local name hides the parsed<T>() helper for the rest of the function; the web parsers
  // take a Value as second argument and are called directly. The same holds in the page classes
  // below.
  auto parsed = std::make_shared<MRDWebStockFundamentalSideParse>();
  parsed->parseFromData(servedDocument("/wap/data/ipad/stock/SH/00/600100/f10/F10_Jbm.json?keytime=2024313140").bytes(),
                        fnd::Value());
  block->answered(fnd::Value(std::static_pointer_cast<fnd::Object>(parsed)));
}

// The data-side page with the documents peer's list of a stock.
class DataSideGallery : public YRKDataBasicViewController {
 public:
  // As in TechnologyGallery, the direct base class is passed over and the peer's list is given to
  // showAnswer() in its place.
  void viewWillAppear(bool animated) override {
    YRKStockBaseViewController::viewWillAppear(animated);
    auto parsed = std::make_shared<MRDWebStockDataSideParse>();
    parsed->parseFromData(servedDocument("/wap/data/ipad/stock/SH/00/600100/f10/F10_Sjm.json").bytes(), fnd::Value());
    showAnswer(fnd::Value(std::static_pointer_cast<fnd::Object>(parsed)));
  }
};

// A trading-seat detail page with the peer's answer.
class DataSideDetailGallery : public YRKDataSideDetailViewController {
 public:
  // The item, code and name are set before the base class builds the page from them, and the grid
  // is built after it, when there is a page to put it on.
  void loadUIData() override {
    auto item = std::make_shared<KLineFundamentalSideNewData>();
    item->setTitle(fnd::Value("江岳银行龙虎榜：日涨幅偏离值达7%"));
    item->setType(fnd::Value("1"));
    // The news ID is also the file name of the document read below, SH600100-0.json; the two have
    // to be changed together.
    item->setNewsID(fnd::Value("SH600100-0"));
    item->setStrNewDate(fnd::Value("2024-03-13"));
    item->setUrl(fnd::Value(""));
    setData(item);
    setCode("SH600100");
    setCodeName("江岳银行");
    YRKDataSideDetailViewController::loadUIData();
    auto parsed = std::make_shared<MRDWebLHDataSideDetailParse>();
    parsed->parseFromData(servedDocument("/wap/data/ipad/stock/SH/00/600100/f10/sjm/SH600100-0.json").bytes(), fnd::Value());
    buildGrid(parsed->lhDataSideDetailArray());
  }
};

// A block-trade detail page (the plain header and the figures grid) with the peer's answer.
class DataSideFiguresGallery : public YRKDataSideDetailViewController {
 public:
  // Same order as in DataSideDetailGallery. The type is "3" instead of "1", and the answer has
  // another form, so it needs its own parser and its own array for the grid.
  void loadUIData() override {
    auto item = std::make_shared<KLineFundamentalSideNewData>();
    item->setTitle(fnd::Value("江岳银行大宗交易：折价成交"));
    item->setType(fnd::Value("3"));
    item->setNewsID(fnd::Value("SH600100-2"));
    item->setStrNewDate(fnd::Value("2024-03-11"));
    item->setUrl(fnd::Value(""));
    setData(item);
    setCode("SH600100");
    setCodeName("江岳银行");
    YRKDataSideDetailViewController::loadUIData();
    auto parsed = std::make_shared<MRDWebDataSideDetailParse>();
    parsed->parseFromData(servedDocument("/wap/data/ipad/stock/SH/00/600100/f10/sjm/SH600100-2.json").bytes(), fnd::Value());
    buildGrid(parsed->dataSideDetailArray());
  }
};

// Checks the fills without drawing anything, so an empty answer shows up as a failure here and not
// just as a blank picture. One host serves all three: each fill sets its own block, and the check
// reads it back from the host before the next fill replaces it.
TEST(StockExtendGalleryData, BlocksAreFilled) {
  auto shown = std::make_shared<GalleryHost>(gfx::Rect{0, 0, 375, 600});
  GalleryHost& host = *shown;
  fillTicks(host);
  EXPECT_EQ(std::dynamic_pointer_cast<StockListExtendObject>(host.extendObject())->listArray().size(), 20u);
  fillLargeOrders(host);
  EXPECT_TRUE(std::dynamic_pointer_cast<CMLargeSingleExtendObject>(host.extendObject())->bigOrderData());
  fillNews(host);
  EXPECT_EQ(std::dynamic_pointer_cast<CMNewsExtendObject>(host.extendObject())->listArray().size(), 10u);
}

QUILLON_GALLERY_PAGE(StockExtend, FuturesTicks, hostPage(fillTicks, true));
QUILLON_GALLERY_PAGE(StockExtend, LargeOrders, hostPage(fillLargeOrders, true));
// The large orders with the slot-146 advertisement shown in their first row.
QUILLON_GALLERY_PAGE(StockExtend, LargeOrdersAdvertisement, hostPage([](GalleryHost& host) {
  // The advertisements are in place only while this function runs, so the fill has to happen
  // inside it, after putSlot().
  yrk::test::ScopedAdvertisements ads;
  ads.putSlot(yrk::test::ScopedAdvertisements::pictureSlot(146, 1), {yrk::test::ScopedAdvertisements::banner(0, {750, 120})});
  // Tells the host's destructor to set the shared advertisement height back to 0, so that large
  // orders drawn later do not keep room for a banner.
  host.showedAdvertisement = true;
  fillLargeOrders(host);
}, true));
QUILLON_GALLERY_PAGE(StockExtend, NewsList, hostPage(fillNews, false));
// Made 900 points high, as the ten news rows and the rows after them stand below the 120 points of
// the chart.
QUILLON_GALLERY_PAGE_SIZED(StockExtend, MixedBlock, 375, 900, hostPage(fillMixed, true));
QUILLON_GALLERY_PAGE(StockExtend, F10Block, hostPage(fillF10, false));
QUILLON_GALLERY_PAGE(StockExtend, StockBar, hostPage(fillStockBar, false));
QUILLON_GALLERY_PAGE(StockExtend, FundamentalsBlock, hostPage(fillBasicSide, false));
QUILLON_GALLERY_PAGE(StockExtend, IndexBoards, hostPage(fillIndexBoards, false));
QUILLON_GALLERY_PAGE(StockExtend, ExtendContent, hostPage(fillExtendContent, false));
QUILLON_GALLERY_PAGE(StockExtend, MoreMenu, quillon::gallery::galleryViewPage(moreMenuView));
QUILLON_GALLERY_PAGE(StockExtend, TechnicalPage, [] {
  auto page = CMViewController::create<TechnologyGallery>();
  // The code is set before the page goes into the navigation controller, so it is there when the
  // view loads.
  page->setCode("SH600100");
  return std::make_shared<ui::NavigationController>(page);
});
QUILLON_GALLERY_PAGE(StockExtend, DataSidePage, [] {
  auto page = CMViewController::create<DataSideGallery>();
  page->setCode("SH600100");
  return std::make_shared<ui::NavigationController>(page);
});
QUILLON_GALLERY_PAGE(StockExtend, DataSideDetail, [] {
  // No values are set here: the page class sets its item, code and name itself in loadUIData().
  return std::make_shared<ui::NavigationController>(CMViewController::create<DataSideDetailGallery>());
});
QUILLON_GALLERY_PAGE(StockExtend, DataSideFigures, [] {
  return std::make_shared<ui::NavigationController>(CMViewController::create<DataSideFiguresGallery>());
});
QUILLON_GALLERY_PAGE(StockExtend, F10Page, [] {
  auto page = CMViewController::create<F10Gallery>();
  // Set before the view loads, because loadUIData() builds the title and the address from these
  // values.
  page->setValues("SH600100", "江岳银行", true);
  return std::make_shared<ui::NavigationController>(page);
});

}  // namespace StockExtendGallery_test
}  // namespace yrk
