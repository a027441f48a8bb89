// The plate link page, headless, against the simulated exchange on loopback (dispatch server,
// data manager, market channel) and a loopback news server: the page made by the page jumps by
// its class name,
// its 2973 request bytes, the plates the exchange answers (texts and colours), the 3-second
// refresh on the virtual clock only while the page is on screen, a plate tap opening the plate's
// member list through the router, and the concept description from the news server with its
// damaged and hostile variants. Cell texts, addresses and the layout from tables of cases.

#include "YRKPlateLinkViewController.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CMMatrixCellView.h"
#include "DLCommonFunc.h"
#include "Foundation/UserDefaults.h"
#include "JsonHttpServer.h"
#include "NewTitleView.h"
#include "PlateLinkPages.h"
#include "PlateListPages.h"
#include "SimExchangeAnalysis.h"
#include "TestSupport/SourcePath.h"
#include "UIKit/WebView.h"
#include "WebReplyParsers.h"
#include "YRKAnalysisReplyClasses.h"
#include "YRKSinglePlateListViewController.h"
#include "YRKUIThemeManger.h"
#include "testing/QuoteListPageTestFixture.h"

namespace yrk {
namespace YRKPlateLinkViewController_test {

using quillon::peers::JsonHttpServer;
using quillon::peers::SimExchangeAnalysis;
using V = fnd::Value;

std::string fixtureText(const std::string& name) {
  std::ifstream in(quillon::test::sourceFolderOf(__FILE__) / "testdata" / name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

fnd::Bytes analysisBody(const std::string& code) {
  fnd::Bytes body;
  DLCommonFunc::writeShort(body, 15);
  DLCommonFunc::writeString(body, code);
  return body;
}

std::string introducePath(const std::string& code) {
  return "/wap/data/ipad/stock//" + code.substr(0, 2) + "/" + code.substr(code.size() - 2) + "/" + code.substr(2) +
         "/f10/Cpbd_Gntc.json";
}

// Whether a web view is anywhere under `view`.
bool hasWebView(const ui::View& view) {
  for (const auto& sub : view.subviews())
    if (std::dynamic_pointer_cast<ui::WebView>(sub) || hasWebView(*sub)) return true;
  return false;
}

class PlateLinkPageTest : public test::QuoteListPageTest {
 protected:
  PlateLinkPageTest() : QuoteListPageTest(0) {}
  void SetUp() override {
    QuoteListPageTest::SetUp();
    quillon::peers::installAnalysis(market, exchange, [this] { return at; });
    registerAnalysisReplyClasses();
    registerWebReplyParserClasses();
    registerPlateListPages(YRKQuoteMarketFactory::sharedInstance());
    registerPlateLinkPages();
    ASSERT_TRUE(news.start());
    fnd::UserDefaults::standard().setObject(V(news.urlFor("")), "NewsWebServer");
    for (const auto& s : exchange->securities())
      if (s.kind == quillon::peers::kSimStock && !s.plate.empty()) {
        stockCode = s.code;
        stockName = s.name;
        break;
      }
    ASSERT_FALSE(stockCode.empty());
    showInNavigation(CMViewController::create<YRKStockBaseViewController>());
  }
  void TearDown() override {
    test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 30);
    YRKQuoteMarketFactory::sharedInstance().setPageMaker(YRKQuoteMarketFactory::kPlateStocksKind, nullptr);
    for (int32_t kind : {1, 12, 13, 14}) YRKQuoteMarketFactory::sharedInstance().setPageMaker(kind, nullptr);
    fnd::UserDefaults::standard().removeObjectForKey("NewsWebServer");
    QuoteListPageTest::TearDown();
    news.stop();
  }

  // The page as the page jumps make it (the browser's plate link function): by class name, with
  // their arguments.
  std::shared_ptr<YRKPlateLinkViewController> openPage(const std::string& code, const std::string& name) {
    auto page = std::dynamic_pointer_cast<YRKPlateLinkViewController>(YRKPageJumpServices::shared().makePage(
        "YRKPlateLinkViewController", V::dictionary({{"code", code}, {"codeName", name}})));
    EXPECT_TRUE(page);
    if (!page) return nullptr;
    EXPECT_EQ(page->code(), code);
    EXPECT_EQ(page->codeName(), name);
    shell->nav->pushViewController(page, false);
    driver.runUntilIdle();
    return page;
  }
  std::vector<fnd::Bytes> requests2973() const {
    std::vector<fnd::Bytes> out;
    for (const auto& p : market.receivedPackets())
      if (p.type == 2973) out.push_back(p.body);
    return out;
  }
  // Waits until every answer under way has been handled on the main thread.
  bool settle() {
    return test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 30) && driver.runUntilIdle();
  }

  JsonHttpServer news;
  std::string stockCode;
  std::string stockName;
};

TEST_F(PlateLinkPageTest, ShowsTheExchangesPlatesOverTheDescriptionAndOpensAPlate) {
  news.setBody(introducePath(stockCode), fixtureText("Cpbd_Gntc.json"));
  auto page = openPage(stockCode, stockName);
  ASSERT_TRUE(page);
  // The stock family's title view: the name over the code without its prefix, the code in grey,
  // 140 points wide in the middle of the bar.
  auto title = std::dynamic_pointer_cast<NewTitleView>(page->navigationItem().titleView());
  ASSERT_TRUE(title);
  EXPECT_EQ(title->titleS()->text(), stockName);
  EXPECT_EQ(title->titleD(), page->titleDetailLabel());
  EXPECT_EQ(page->titleDetailLabel()->text(), stockCode.substr(2));
  EXPECT_EQ(page->titleDetailLabel()->textColor(), gfx::Color::fromRGB(182, 185, 187));
  EXPECT_EQ(title->frame().origin.x, 117.5);
  EXPECT_EQ(title->frame().size, (gfx::Size{140, 44}));
  ASSERT_TRUE(test::waitUntil([&] { return !page->dataArray().empty() && !page->introduceView()->isHidden(); }, 60));

  // The request as the exchange received it.
  const auto sent = requests2973();
  ASSERT_GE(sent.size(), 1u);
  EXPECT_EQ(sent[0], analysisBody(stockCode));

  // The plates as the exchange has them, in the table under the titles.
  const auto plates = SimExchangeAnalysis::plates(*exchange, stockCode, at);
  ASSERT_EQ(page->dataArray().size(), plates.size());
  auto& table = *page->latticeView();
  EXPECT_EQ(table.cellText(0, 0), "名称");
  EXPECT_EQ(table.cellText(0, 1), "最新");
  EXPECT_EQ(table.cellText(0, 2), "涨跌");
  EXPECT_EQ(table.cellText(0, 3), "涨幅");
  for (size_t i = 0; i < plates.size(); ++i) {
    const auto& item = *page->dataArray()[i];
    EXPECT_EQ(item.code(), plates[i].code);
    EXPECT_EQ(item.zfVal(), plates[i].zfVal);
    EXPECT_EQ(table.cellText(int64_t(i) + 1, 0), plates[i].name);
    for (int64_t c = 1; c < 4; ++c) {
      EXPECT_EQ(table.cellText(int64_t(i) + 1, c), YRKPlateLinkViewController::cellText(item, c));
      EXPECT_EQ(table.cellColor(int64_t(i) + 1, c), matrixThemeColor(YRKPlateLinkViewController::cellColorID(item, c)));
    }
    EXPECT_EQ(table.cellColor(int64_t(i) + 1, 0), matrixThemeColor(12));
  }
  EXPECT_EQ(table.cellColor(0, 1), matrixThemeColor(12));

  // The description: fetched once with a GET of its address on the news server, drawn under the
  // table (30 points a plate + 60), as high as its text plus 44.
  const auto seen = news.requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].request.method, "GET");
  EXPECT_EQ(seen[0].request.target, introducePath(stockCode));
  auto& intro = *page->introduceView();
  EXPECT_EQ(intro.titleText(), "所属概念：银行、金融科技、破净股");
  EXPECT_EQ(page->contentArray().size(), 3u);
  EXPECT_EQ(intro.bodyText(), page->contentArray()[0] + "\n" + page->contentArray()[1] + "\n" + page->contentArray()[2]);
  const double y = 30.0 * double(plates.size()) + 60;
  EXPECT_GT(page->totalHeight(), 60);
  EXPECT_EQ(intro.frame().origin.y, y);
  EXPECT_EQ(intro.frame().height(), page->totalHeight() + 44);
  EXPECT_EQ(page->scrollView()->contentSize().height, y + page->totalHeight() + 44 + 1);
  EXPECT_FALSE(hasWebView(*page->view())) << "the description is drawn, no web engine sees it";

  // A plate opens its member list through the router; the title row is no button.
  EXPECT_FALSE(table.rowButton(0));
  ASSERT_TRUE(table.rowButton(1));
  ASSERT_TRUE(driver.tap(*table.rowButton(1)));
  driver.advance(1);
  auto members = std::dynamic_pointer_cast<YRKSinglePlateListViewController>(shell->nav->topViewController());
  ASSERT_TRUE(members);
  EXPECT_EQ(members->plateCode(), plates[0].code);
  EXPECT_EQ(members->customTitle(), plates[0].name);

  // A row past the plates does nothing.
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  page->latticeViewDeSelectLatticeBaseViewWithRow(table, int64_t(plates.size()) + 1);
  driver.advance(1);
  EXPECT_EQ(shell->nav->topViewController(), page);
}

TEST_F(PlateLinkPageTest, RefreshesEveryThreeSecondsOnlyWhileOnScreen) {
  auto page = openPage(stockCode, stockName);
  ASSERT_TRUE(page);
  ASSERT_TRUE(market.waitForReceived(2973, 1, 30));
  ASSERT_TRUE(settle());
  ASSERT_TRUE(page->timer());
  EXPECT_EQ(requests2973().size(), 1u);
  driver.advance(2.5);
  ASSERT_TRUE(settle());
  EXPECT_EQ(requests2973().size(), 1u) << "not before 3 seconds";
  driver.advance(0.5);
  ASSERT_TRUE(market.waitForReceived(2973, 2, 30));
  driver.advance(3);
  ASSERT_TRUE(market.waitForReceived(2973, 3, 30));
  ASSERT_TRUE(settle());

  // Covered by another page: no timer, no requests.
  shell->nav->pushViewController(CMViewController::create<YRKStockBaseViewController>(), false);
  driver.runUntilIdle();
  EXPECT_FALSE(page->timer());
  driver.advance(10);
  ASSERT_TRUE(settle());
  EXPECT_EQ(requests2973().size(), 3u);

  // Back on screen: the refresh goes on.
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  ASSERT_TRUE(page->timer());
  driver.advance(3);
  ASSERT_TRUE(market.waitForReceived(2973, 4, 30));
  for (const auto& body : requests2973()) EXPECT_EQ(body, analysisBody(stockCode));
}

// The description document as the news server may send it: damaged, refused, or carrying markup.
TEST_F(PlateLinkPageTest, DescriptionDocumentVariants) {
  const std::string path = introducePath(stockCode);
  const auto json = [](const V& data, int64_t error = 0) {
    return V::array({V::dictionary({{"header", V::dictionary({{"error", error}})}, {"data", data}})});
  };
  const auto doc = [&](const V& paragraphs, const V& title = V("概念")) {
    return json(V::dictionary({{"gntcYrkbk", title}, {"gntcArray", paragraphs}}));
  };
  struct Case {
    const char* name;
    std::function<void()> serve;
    bool shown;
    std::string title;
    std::string body;
  };
  const Case cases[] = {
      {"not JSON", [&] { news.setBody(path, "<html>busy</html>"); }, false, "", ""},
      {"an object, not a list", [&] { news.setJson(path, doc(V::array({"甲"})).at(0)); }, false, "", ""},
      {"a list of two", [&] { news.setJson(path, V::array({doc(V::array({"甲"})).at(0), doc(V::array({"乙"})).at(0)})); },
       false, "", ""},
      {"error 1", [&] { news.setJson(path, json(V::dictionary({{"gntcArray", V::array({"甲"})}}), 1)); }, false, "",
       ""},
      {"no data", [&] { news.setJson(path, V::array({V::dictionary({{"header", V::dictionary({{"error", 0}})}})})); },
       false, "", ""},
      {"paragraphs not a list", [&] { news.setJson(path, doc(V("甲"))); }, false, "", ""},
      {"no paragraphs", [&] { news.setJson(path, doc(V::array())); }, false, "", ""},
      {"not found", [&] { news.setBody(path, "{}", 404); }, false, "", ""},
      {"connection cut", [&] { news.setDropConnection(path); }, false, "", ""},
      {"other values among the paragraphs", [&] { news.setJson(path, doc(V::array({"甲", 5, V(), V::array(), "乙"}))); },
       true, "概念", "甲\n乙"},
      {"no title", [&] { news.setJson(path, doc(V::array({"甲"}), V(""))); }, true, "", "甲"},
      {"markup and script stay text",
       [&] {
         news.setJson(path, doc(V::array({"<img src=x onerror=\"location='yrkapp-js:getToken'\">", "a&amp;b</span>"}),
                                V("<script>alert(1)</script>")));
       },
       true, "<script>alert(1)</script>", "<img src=x onerror=\"location='yrkapp-js:getToken'\">\na&amp;b</span>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    news.removePath(path);
    news.clearRequests();
    c.serve();
    auto page = openPage(stockCode, stockName);
    ASSERT_TRUE(page);
    ASSERT_TRUE(news.waitForRequests(path, 1, 30));
    if (c.shown) {
      ASSERT_TRUE(test::waitUntil([&] { return !page->introduceView()->isHidden(); }, 30));
    }
    ASSERT_TRUE(settle());
    EXPECT_EQ(!page->introduceView()->isHidden(), c.shown);
    EXPECT_EQ(page->introduceView()->titleText(), c.title);
    EXPECT_EQ(page->introduceView()->bodyText(), c.body);
    if (!c.shown) {
      EXPECT_EQ(page->totalHeight(), 0);
    }
    EXPECT_FALSE(hasWebView(*page->view()));
    shell->nav->popViewController(false);
    driver.runUntilIdle();
  }
}

// Codes that must not reach the news server: too short, or able to change the address.
TEST_F(PlateLinkPageTest, CodesThatAskForNoDescription) {
  size_t opened = 0;
  for (const std::string code : {"SH", "SH/../../wap/x", "SH%2e%2e"}) {
    SCOPED_TRACE(code);
    auto page = openPage(code, "名");
    ASSERT_TRUE(page);
    ASSERT_TRUE(market.waitForReceived(2973, ++opened, 30)) << "the plates are still asked for";
    ASSERT_TRUE(settle());
    EXPECT_TRUE(news.requests().empty());
    EXPECT_TRUE(page->introduceView()->isHidden());
    shell->nav->popViewController(false);
    driver.runUntilIdle();
  }
  // An empty code asks for nothing at all.
  const size_t before = requests2973().size();
  auto page = openPage("", "");
  driver.advance(4);
  ASSERT_TRUE(settle());
  EXPECT_EQ(requests2973().size(), before);
}

TEST(PlateLinkAddress, IsBuiltFromTheCodeOnTheNewsServer) {
  const std::string base = "http://127.0.0.1:8080";
  struct Case {
    std::string code;
    std::string url;  // empty: none
  };
  const Case cases[] = {
      {"SH600000", base + "/wap/data/ipad/stock//SH/00/600000/f10/Cpbd_Gntc.json"},
      {"SH000001", base + "/wap/data/ipad/stock//SH/01/000001/f10/Cpbd_Gntc.json"},
      {"SZ300750", base + "/wap/data/ipad/stock//SZ/50/300750/f10/Cpbd_Gntc.json"},
      {"SHX", base + "/wap/data/ipad/stock//SH/HX/X/f10/Cpbd_Gntc.json"},
      {"SH", ""},
      {"", ""},
      {"SH60/../x", ""},
      {"SH600000?x=1", ""},
      {"SH 600000", ""},
      {"SH６００", ""},
      {"http://evil.example/", ""},
  };
  for (const auto& c : cases) {
    const auto url = YRKPlateLinkViewController::introduceUrl(base, c.code);
    EXPECT_EQ(url.value_or(""), c.url) << c.code;
  }
}

std::shared_ptr<StockAnalysisPlateItem> plate(const std::string& name, int32_t price, int32_t zfVal, int8_t bit = 2) {
  auto p = std::make_shared<StockAnalysisPlateItem>();
  p->setCode("BK00" + std::to_string(price % 97));
  p->setName(name);
  p->setPrice(price);
  p->setZfVal(zfVal);
  p->setBit(bit);
  return p;
}

TEST(PlateLinkCells, TextsAndColoursOfAPlateRow) {
  struct Case {
    int32_t price, zfVal;
    int8_t bit;
    const char* latest;
    const char* change;
    const char* rate;
    uint64_t color;
  };
  const Case cases[] = {
      {100000, 150, 2, "1000.00", "15.00", "1.50%", 404},
      {523456, -1234, 2, "5234.56", "-645.94", "-12.34%", 407},
      {100000, 0, 2, "1000.00", "0.00", "--", 412},  // no change: "--" only in the rate
      {0, 0, 2, "--", "0.00", "--", 412},            // no price: "--" as the latest too
      {1234567, 5, 3, "12345.6", "6.173", "0.050%", 404},
      {300000000, 1000, 2, "3000000", "300000.0", "10.00%", 404},  // the product needs 64 bits
  };
  for (const auto& c : cases) {
    const auto p = plate("银行", c.price, c.zfVal, c.bit);
    SCOPED_TRACE(std::to_string(c.price) + " " + std::to_string(c.zfVal));
    EXPECT_EQ(YRKPlateLinkViewController::cellText(*p, 0), "银行");
    EXPECT_EQ(YRKPlateLinkViewController::cellText(*p, 1), c.latest);
    EXPECT_EQ(YRKPlateLinkViewController::cellText(*p, 2), c.change);
    EXPECT_EQ(YRKPlateLinkViewController::cellText(*p, 3), c.rate);
    EXPECT_EQ(YRKPlateLinkViewController::cellColorID(*p, 0), 12u);
    for (int64_t col = 1; col < 4; ++col) EXPECT_EQ(YRKPlateLinkViewController::cellColorID(*p, col), c.color);
  }
}

// A page filled directly (no request).
class FilledPage : public YRKPlateLinkViewController {
 public:
  void requestData() override {}
  void requestPlateLinkIntroduce() override {}
  using YRKPlateLinkViewController::setPlates;
  using YRKPlateLinkViewController::showIntroduce;
};

TEST_F(PlateLinkPageTest, LayoutFollowsThePlatesAndTheTheme) {
  auto page = CMViewController::create<FilledPage>();
  page->setCode(stockCode);
  shell->nav->pushViewController(page, false);
  driver.runUntilIdle();
  auto& intro = *page->introduceView();
  auto& table = *page->latticeView();

  // Nothing yet: no table, not even the titles; the description hidden at the top.
  EXPECT_EQ(table.cellText(0, 0), "");
  EXPECT_EQ(table.frame().height(), 0);
  EXPECT_TRUE(intro.isHidden());
  EXPECT_EQ(intro.frame().origin.y, 0);
  EXPECT_EQ(intro.frame().height(), 44);

  page->showIntroduce(V("概念"), V::array({"甲", "乙"}));
  EXPECT_FALSE(intro.isHidden());
  EXPECT_EQ(intro.frame().origin.y, 0) << "without plates the description starts at the top";
  const double h = page->totalHeight() + 44;
  EXPECT_EQ(intro.frame().height(), h);

  page->setPlates({plate("甲", 100000, 10), plate("乙", 200000, -20), plate("丙", 300000, 0)});
  EXPECT_EQ(table.cellText(0, 3), "涨幅");
  EXPECT_EQ(table.cellText(3, 0), "丙");
  EXPECT_EQ(table.frame().height(), 4 * 30);
  EXPECT_EQ(intro.frame().origin.y, 150);
  EXPECT_EQ(intro.frame().height(), h);
  EXPECT_EQ(page->scrollView()->contentSize(), (gfx::Size{1, 150 + h + 1}));

  // A later damaged description leaves the shown one.
  page->showIntroduce(V("新"), V("not a list"));
  EXPECT_EQ(intro.titleText(), "概念");
  EXPECT_EQ(intro.bodyText(), "甲\n乙");

  // A theme change recolours the page, the table and the description, keeping what they show.
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t before = themes.themeIndex();
  const gfx::Color oldText = matrixThemeColor(367);
  themes.changeThemeWithIndex(before == 0 ? 1 : 0);
  driver.runUntilIdle();
  ASSERT_NE(matrixThemeColor(367), oldText);
  EXPECT_EQ(page->view()->backgroundColor(), matrixThemeColor(20));
  EXPECT_EQ(table.backgroundColor(), matrixThemeColor(20));
  EXPECT_EQ(intro.backgroundColor(), matrixThemeColor(20));
  EXPECT_EQ(intro.bodyLabel()->textColor(), matrixThemeColor(367));
  EXPECT_EQ(intro.titleLabel()->textColor(), matrixThemeColor(368));
  EXPECT_EQ(table.cellColor(1, 0), matrixThemeColor(12));
  EXPECT_EQ(table.cellColor(2, 1), matrixThemeColor(407));
  EXPECT_EQ(table.cellText(3, 0), "丙");
  EXPECT_EQ(intro.bodyText(), "甲\n乙");
  EXPECT_EQ(intro.frame().origin.y, 150);
  themes.changeThemeWithIndex(before);
  driver.runUntilIdle();

  page->setPlates({});
  EXPECT_EQ(table.cellText(0, 0), "");
  EXPECT_EQ(intro.frame().origin.y, 0);
}

}  // namespace YRKPlateLinkViewController_test
}  // namespace yrk
