// Web views drawing real pages: HTML and CSS laid out and drawn by the headless engine, pictures
// through the interception hook, links offered as navigations, content heights, theme colours.
#include "UIKit/WebView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Foundation/Clock.h"
#include "Graphics/Context.h"
#include "Graphics/HtmlDocument.h"
#include "Graphics/testing/ImageCompare.h"
#include "TestSupport/SourcePath.h"
#include "UIKit/Register.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/TableView.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"

namespace ui {
namespace WebDocument_test {

// A picture of `w` x `h` points: a diagonal gradient with a frame, as PNG bytes.
std::string pictureBytes(double w, double h, gfx::Color a, gfx::Color b) {
  // At scale 1 one point is one pixel, so a 320 x 160 picture encodes as 320 x 160 pixels, and
  // layout can take that as its natural size.
  gfx::Context ctx({w, h}, 1, true);
  ctx.setFillColor(a);
  ctx.fillRect({0, 0, w, h});
  ctx.setFillColor(b);
  // The triangle (0, h), (w, 0), (w, h) paints the half towards corner (w, h) in `b` and leaves
  // the other half in `a`. A picture drawn mirrored along one axis would therefore differ from its
  // golden.
  ctx.beginPath();
  ctx.moveTo(0, h);
  ctx.lineTo(w, 0);
  ctx.lineTo(w, h);
  ctx.closePath();
  ctx.fillPath();
  auto png = ctx.makeImage().pngData();
  return std::string(png.begin(), png.end());
}

// The picture store of the pages: answers "http://img.test/..." as an interception handler does,
// and counts what it was asked for.
struct PictureStore : URLProtocolHandler {
  // URLs in the order they were requested, repeats and failing ones included, because the push
  // comes before the "missing" check. A test can compare the whole list to catch a picture fetched
  // twice.
  std::vector<std::string> asked;
  bool canHandleRequest(const URLRequest& r) override { return r.url.rfind("http://img.test/", 0) == 0; }
  URLResponse startLoading(const URLRequest& r, std::optional<WebError>* error) override {
    asked.push_back(r.url);
    // A URL containing "missing" fails: the error goes out through the pointer and the returned
    // response stays empty.
    if (r.url.find("missing") != std::string::npos) {
      WebError e;
      e.code = kWebErrorCannotFindHost;
      *error = e;
      return {};
    }
    URLResponse response;
    response.mimeType = "image/png";
    // The name picks the size: "wide-1.png" gives 320 x 160, "small-2.png" gives 150 x 100. The
    // height checks in the tests rest on these numbers.
    const bool wide = r.url.find("wide") != std::string::npos;
    response.body = pictureBytes(wide ? 320 : 150, wide ? 160 : 100, gfx::Color::fromRGBHex(0x2d6cdf),
                                 gfx::Color::fromRGBHex(0xf5a623));
    return response;
  }
};

// Notes every navigation offered and answers with `allow`. Both lists grow together, so `types[i]`
// belongs to `offered[i]`; clear them together as well.
struct Recorder : WebViewDelegate {
  std::vector<URLRequest> offered;
  std::vector<WebNavigationType> types;
  bool allow = true;
  bool webViewShouldStartLoadWithRequest(WebView&, const URLRequest& r, WebNavigationType t) override {
    offered.push_back(r);
    types.push_back(t);
    return allow;
  }
};

// The body sets no background, so the page shows in the theme's colours, while the table header
// sets both its background and its text colour. With 16px padding on each side of a 375-point
// view, 343 points are left for the picture at 100% width.
const char* kArticle = R"HTML(<!DOCTYPE html>
<html><head><title>半年报解读</title><style>
body { margin: 0; padding: 12px 16px; font-size: 16px; }
h1 { font-size: 21px; margin: 0 0 6px 0; }
.meta { color: #8a8f99; font-size: 12px; margin-bottom: 10px; }
p { margin: 0 0 12px 0; line-height: 1.6; }
img { width: 100%; }
.cap { color: #8a8f99; font-size: 12px; text-align: center; margin: 4px 0 12px 0; }
table { width: 100%; border-collapse: collapse; font-size: 13px; }
th, td { border: 1px solid #c8ccd4; padding: 4px 6px; text-align: right; }
th { background-color: #eef1f6; color: #333; }
td.name { text-align: left; }
.up { color: #e63434; } .down { color: #1aa260; }
</style></head><body>
<h1>半年报解读：营收稳步增长 📈</h1>
<div class="meta">新闻资讯 · 2026-08-28 09:30</div>
<p>公司上半年实现营业收入 <b>128.6 亿元</b>，同比增长 12.4%；归母净利润 18.2 亿元，同比增长 9.7%。Revenue grew in every segment, led by the cloud business.</p>
<img src="http://img.test/wide-1.png">
<div class="cap">图 1 营收结构</div>
<p>分业务看，核心业务毛利率提升 1.3 个百分点，费用率保持稳定。<a href="/a/2">阅读下一篇</a></p>
<table>
<tr><th>项目</th><th>2026H1</th><th>同比</th></tr>
<tr><td class="name">营业收入</td><td>128.6</td><td class="up">+12.4%</td></tr>
<tr><td class="name">净利润</td><td>18.2</td><td class="up">+9.7%</td></tr>
<tr><td class="name">经营现金流</td><td>21.5</td><td class="down">-3.1%</td></tr>
</table>
<p style="margin-top:12px"><img src="http://img.test/small-2.png" style="width:150px;float:left;margin-right:10px">
风险提示：行业竞争加剧、原材料价格波动。本文仅供参考，不构成投资建议。</p>
</body></html>)HTML";

// No height is given anywhere: the wrapped text, the 5px paddings and the borders decide it, which
// is what the table row has to follow. The long third value is there to need more than one line in
// its 65% column.
const char* kF10 = R"HTML(<html><head><style>
body { margin: 0; padding: 8px 12px; font-size: 14px; }
table { width: 100%; border-collapse: collapse; }
td { padding: 5px 0; border-bottom: 1px solid #e4e6eb; }
td.k { color: #8a8f99; width: 35%; }
</style></head><body>
<table>
<tr><td class="k">公司名称</td><td>示例科技股份有限公司</td></tr>
<tr><td class="k">上市日期</td><td>2010-06-18</td></tr>
<tr><td class="k">主营业务</td><td>云计算服务、企业软件与数据中心运营，覆盖华东、华南等地区。</td></tr>
<tr><td class="k">总股本</td><td>12.36 亿股</td></tr>
</table></body></html>)HTML";

// Covers numbered and bulleted lists side by side: `ol` sets its own indent and margin, while `ul`
// keeps the engine's defaults.
const char* kAgreement = R"HTML(<html><head><title>用户服务协议</title><style>
body { margin: 0; padding: 16px; font-size: 14px; line-height: 1.7; }
h2 { font-size: 18px; text-align: center; margin: 0 0 12px 0; }
h3 { font-size: 15px; margin: 14px 0 6px 0; }
ol { padding-left: 22px; margin: 0; }
</style></head><body>
<h2>用户服务协议</h2>
<p>欢迎使用本软件。请您在使用前仔细阅读本协议的全部内容，特别是免除或限制责任的条款。</p>
<h3>一、服务内容</h3>
<ol><li>提供行情、资讯及数据查询服务；</li><li>提供自选股同步与提醒服务；</li><li>其他经双方确认的服务。</li></ol>
<h3>二、用户义务</h3>
<ul><li>妥善保管账号与密码；</li><li>不得利用本服务从事违法活动。</li></ul>
<p>Agreement version 3.2 — effective from 1 January 2027.</p>
</body></html>)HTML";

// The link is styled as an inline block with a rounded border, so it draws like a button. The
// tests only draw this page and never tap the link.
const char* kErrorPage = R"HTML(<html><head><style>
body { margin: 0; padding-top: 120px; text-align: center; font-size: 15px; }
.icon { font-size: 48px; }
.hint { color: #8a8f99; font-size: 13px; }
a { display: inline-block; margin-top: 16px; padding: 6px 18px; border: 1px solid #2d6cdf; border-radius: 14px; }
</style></head><body>
<div class="icon">⚠️</div>
<p>页面加载失败</p>
<p class="hint">网络连接异常，请检查网络后重试</p>
<a href="yrk://reload">重新加载</a>
</body></html>)HTML";

class WebDocumentTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { registerUIKitClasses(); }
  void SetUp() override {
    // The window registry and the screen metrics are shared by the whole process, so each test
    // starts from a known state and `TearDown` puts the old metrics back.
    WindowRegistry::shared().reset();
    savedSize = Screen::main().bounds().size;
    savedScale = Screen::main().scale();
    Screen::setMetrics({375, 667}, 2);
    window = std::make_shared<Window>();
    window->makeKeyAndVisible();
    store = std::make_shared<PictureStore>();
    // Registration is global to the engine and by pointer; `TearDown` must pass this same `store`
    // to take it out again.
    WebEngine::registerProtocolHandler(store);
    rec = std::make_shared<Recorder>();
  }
  void TearDown() override {
    WebEngine::unregisterProtocolHandler(store);
    for (auto& v : window->subviews()) v->removeFromSuperview();
    // Lets work still queued by the removed views run out while the window and the virtual clock
    // are alive, before the registry is reset.
    driver.runUntilIdle();
    WindowRegistry::shared().reset();
    Screen::setMetrics(savedSize, savedScale);
  }
  // The view's background colour is the only thing that differs between the light and dark cases.
  // The delegate is set before the caller loads anything, so the first navigation is recorded too.
  // The view stays in the window until removed, so a test looping over themes removes it after
  // each round.
  std::shared_ptr<WebView> addWebView(gfx::Rect frame, bool dark) {
    auto web = std::make_shared<WebView>(frame);
    web->setBackgroundColor(dark ? gfx::Color::fromRGBHex(0x14161a) : gfx::Color::white());
    web->setDelegate(rec);
    window->addSubview(web);
    return web;
  }
  void expectGolden(const std::string& name) {
    // Two renders of the unchanged window must agree with zero tolerance, which catches drawing
    // that depends on leftover state. Only then is the first one held against the stored picture,
    // where small differences are tolerated.
    gfx::Image first = renderToImage(*window, 2);
    gfx::Image again = renderToImage(*window, 2);
    EXPECT_TRUE(gfx::test::compareImages(first, again, 0, 0).matches) << name << " draws the same twice";
    EXPECT_TRUE(gfx::test::matchesGolden(first, quillon::test::sourceFolderOf(__FILE__) / "testdata" / name, 8, 0.01))
        << name;
  }

  // Declared first, so it is constructed before the window and the driver and destroyed after
  // them; keep it ahead of members that may use time.
  fnd::ScopedVirtualClock clock;
  std::shared_ptr<Window> window;
  std::shared_ptr<PictureStore> store;
  std::shared_ptr<Recorder> rec;
  test::Driver driver;
  gfx::Size savedSize;
  double savedScale = 1;
};

TEST_F(WebDocumentTest, ArticleDrawsTextPicturesAndTableInBothThemes) {
  for (bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    // The fixture's store outlives the loop round; without this the dark round would also see the
    // light round's two requests.
    store->asked.clear();
    auto web = addWebView({0, 0, 375, 667}, dark);
    // Puts the page's HTML under this URL first, so that the load on the next line finds it.
    web->headlessEngine()->setPage("http://news.test/a/1", kArticle);
    web->loadRequest("http://news.test/a/1");
    driver.runUntilIdle();
    // Both pictures came through the interception hook, once each.
    EXPECT_EQ(store->asked, (std::vector<std::string>{"http://img.test/wide-1.png", "http://img.test/small-2.png"}));
    EXPECT_EQ(web->evaluateJavaScript("document.title"), "半年报解读");
    const double height = web->engine().contentHeight();
    EXPECT_GT(height, 667) << "the article is longer than the screen";
    EXPECT_EQ(web->scrollView()->contentSize().height, height);
    // The script answers with text, so the height is cut to a whole number first: 1200.5 would be
    // compared as "1200".
    EXPECT_EQ(web->evaluateJavaScript("document.body.offsetHeight"), std::to_string(long(height)));
    expectGolden(dark ? "web_article_dark.png" : "web_article_light.png");
    // Scrolled to the end, the table and the floated picture show.
    web->scrollView()->setContentOffset({0, height - 667});
    // With the offset at height - 667, the 667-point view shows exactly the last stretch of the
    // page.
    expectGolden(dark ? "web_article_end_dark.png" : "web_article_end_light.png");
    web->removeFromSuperview();
  }
}

TEST_F(WebDocumentTest, PicturesGiveTheirSpaceWhenTheyArriveAndNoneWhenTheyFail) {
  auto web = addWebView({0, 0, 320, 480}, false);
  auto* engine = web->headlessEngine();
  engine->setAutoComplete(true);
  web->loadHTMLString("<body style='margin:0'><p style='margin:0'>a</p><img src='http://img.test/wide.png'>"
                      "<img src='http://img.test/missing.png' style='display:block'></body>",
                      "http://news.test/");
  // Laid out before the pictures come: text only.
  driver.runUntilIdle();
  // Stops the test here if no document was made, since the checks below dereference it.
  ASSERT_NE(engine->document(), nullptr);
  const double withPicture = engine->contentHeight();
  // The wide picture is 320 x 160 and the view is 320 wide, so it keeps its natural size. The
  // upper bound of 220 leaves less than 60 points for the line of text and any gap, so space
  // reserved for the failed picture would soon exceed it.
  EXPECT_GE(withPicture, 160) << "the 160-point picture takes its height";
  EXPECT_LT(withPicture, 220) << "the failed picture takes none";
  EXPECT_EQ(engine->document()->imageUrls().size(), 2u);
  // The scrollable content is never shorter than the view: a page of 190 points in this 480-point
  // view gives 480.
  EXPECT_EQ(web->scrollView()->contentSize().height, std::max(480.0, withPicture));

  // The same document alone, before any picture: text only.
  gfx::HtmlDocument bare("<body style='margin:0'><p style='margin:0'>a</p><img src='x.png'></body>", "", {});
  // The bound is 120, not the full 160, which leaves 40 points for whatever line the picture that
  // never loads may still occupy in the bare document.
  EXPECT_GT(withPicture - bare.layout(320), 120) << "the picture added its height";
}

// A picture held back until the test lets it go.
struct HeldPicture : URLProtocolHandler, URLProtocolLoad, std::enable_shared_from_this<HeldPicture> {
  // Set only while a load is waiting: filled when loading starts, emptied by `answer` or
  // `stopLoading`. It holds one load at a time.
  Completion completion;
  bool canHandleRequest(const URLRequest& r) override { return r.url.rfind("http://held.test/", 0) == 0; }
  std::shared_ptr<URLProtocolLoad> startLoadingAsync(const URLRequest&, Completion done) override {
    completion = std::move(done);
    // The handler is its own load object, so `stopLoading` reaches the same `completion`.
    // `shared_from_this` requires the object to be owned by a `shared_ptr`, hence `make_shared` in
    // the test.
    return shared_from_this();
  }
  void stopLoading() override { completion = nullptr; }
  void answer() {
    URLResponse response;
    response.mimeType = "image/png";
    response.body = pictureBytes(100, 50, gfx::Color::black(), gfx::Color::white());
    // The member is emptied before the callback runs, so a call back into this object finds
    // nothing pending. A second `answer`, or one after `stopLoading`, does nothing.
    if (auto done = std::exchange(completion, nullptr)) done(response, std::nullopt);
  }
};

// Room its owner made under the page (an advert under an article) stays while the page keeps its
// size: through a picture arriving in a space the page already gave it and a layout pass; a page
// that grows, or a new page, sizes the content afresh.
TEST_F(WebDocumentTest, RoomMadeUnderThePageStaysUntilThePageChangesSize) {
  auto held = std::make_shared<HeldPicture>();
  WebEngine::registerProtocolHandler(held);
  auto web = addWebView({0, 0, 320, 300}, false);
  std::string words;
  for (int i = 0; i < 300; ++i) words += "word ";
  // The style fixes the picture at 100 x 50, so its space is known before any bytes arrive and the
  // arrival cannot change the page height.
  web->loadHTMLString("<body style='margin:0'><p>" + words +
                          "</p><img src='http://held.test/a.png' style='width:100px;height:50px'></body>",
                      "http://news.test/");
  driver.runUntilIdle();
  // Without a pending load `answer` would do nothing, and the checks after it would pass without
  // testing an arrival.
  ASSERT_TRUE(held->completion) << "the picture is still on its way";
  const double page = web->headlessEngine()->contentHeight();
  ASSERT_GT(page, 300);
  web->scrollView()->setContentSize({320, page + 150});

  held->answer();
  driver.runUntilIdle();
  EXPECT_EQ(web->headlessEngine()->contentHeight(), page) << "the picture came into the space it was given";
  // Marks the view dirty first, so that the layout pass really runs and has the chance to
  // overwrite the content size.
  web->setNeedsLayout();
  web->layoutIfNeeded();
  EXPECT_EQ(web->scrollView()->contentSize().height, page + 150);

  // Going from 320 to 200 points wraps the words onto more lines. The page grows, and the content
  // size becomes the page height alone, without the extra 150.
  web->setFrame({0, 0, 200, 300});
  web->layoutIfNeeded();
  EXPECT_EQ(web->scrollView()->contentSize().height, web->headlessEngine()->contentHeight()) << "a narrower page";
  EXPECT_GT(web->headlessEngine()->contentHeight(), page);
  // An oversized value that the new page must replace. The short page is lower than the view, so
  // the result is the view's height, 300.
  web->scrollView()->setContentSize({200, 2000});
  web->loadHTMLString("<body>short</body>", "http://news.test/");
  driver.runUntilIdle();
  EXPECT_EQ(web->scrollView()->contentSize().height, 300) << "a new page";
  WebEngine::unregisterProtocolHandler(held);
}

TEST_F(WebDocumentTest, HeightFollowsTheWidthAndTheThemeKeepsThePagesOwnColours) {
  std::string words;
  for (int i = 0; i < 200; ++i) words += "word ";
  gfx::HtmlDocument doc("<p>" + words + "</p>", "", {});
  const double wide = doc.layout(375);
  const double narrow = doc.layout(160);
  // The width shrinks by a factor of about 2.3, but paragraph margins do not grow with it, so the
  // test asks only for 1.8 times the height.
  EXPECT_GT(narrow, wide * 1.8) << "half the width takes about twice the lines";

  // A page's own background wins over the theme's.
  gfx::HtmlDocument::Style dark;
  dark.background = gfx::Color::black();
  dark.text = gfx::Color::white();
  gfx::HtmlDocument own("<body style='background-color:#ff0000;margin:0'>x</body>", "", dark);
  gfx::HtmlDocument themed("<body style='margin:0'>&nbsp;</body>", "", dark);
  for (auto* d : {&own, &themed}) d->layout(100, 100);
  gfx::Context ctx({100, 100}, 1, true);
  own.draw(ctx, {0, 0, 100, 100});
  // The single "x" sits at the left edge, so the pixel at (90, 5) shows background only.
  EXPECT_EQ(ctx.makeImage().colorAt(90, 5), gfx::Color(1, 0, 0));
  // Drawn over the red page in the same context, so the black pixel shows that the theme's
  // background was really painted across it.
  themed.draw(ctx, {0, 0, 100, 100});
  EXPECT_EQ(ctx.makeImage().colorAt(90, 90), gfx::Color::black());
}

TEST_F(WebDocumentTest, ATappedLinkIsOfferedAsADocumentNavigation) {
  auto web = addWebView({0, 0, 375, 667}, false);
  web->loadHTMLString("<body style='margin:0'><a href='/a/2' style='display:block;height:50px'>next</a>"
                      "<p>plain text</p></body>",
                      "http://news.test/a/1");
  driver.runUntilIdle();
  // Loading the page may itself have been offered to the delegate. Refusal is switched on only
  // now, because earlier it could have stopped the page itself from loading.
  rec->offered.clear();
  rec->types.clear();
  rec->allow = false;
  // Text is no link.
  ASSERT_TRUE(driver.tapAt(*web, {20, 80}));
  driver.runUntilIdle();
  EXPECT_TRUE(rec->offered.empty());
  ASSERT_TRUE(driver.tapAt(*web, {20, 20}));
  driver.runUntilIdle();
  ASSERT_EQ(rec->offered.size(), 1u);
  EXPECT_EQ(rec->offered[0].url, "http://news.test/a/2");
  EXPECT_TRUE(rec->offered[0].fromDocument);
  EXPECT_EQ(rec->offered[0].sourceUrl, "http://news.test/a/1");
  EXPECT_EQ(rec->types[0], WebNavigationType::LinkClicked);
  // Refused: the page stays.
  EXPECT_EQ(web->committedRequest().url, "http://news.test/a/1");
  EXPECT_FALSE(web->isLoading());
}

TEST_F(WebDocumentTest, PlainTextShowsAsTextAndOtherTypesDrawNothing) {
  auto web = addWebView({0, 0, 320, 480}, false);
  auto* engine = web->headlessEngine();
  URLResponse text;
  text.mimeType = "text/plain; charset=utf-8";
  // The tags must show as written, and the line break must survive: the height check below expects
  // two lines.
  text.body = "<b>not bold</b>\nline two";
  engine->setPageResponse("http://a.test/t", text);
  URLResponse json;
  json.mimeType = "application/json";
  json.body = "{}";
  engine->setPageResponse("http://a.test/j", json);
  web->loadRequest("http://a.test/t");
  driver.runUntilIdle();
  ASSERT_NE(engine->document(), nullptr);
  EXPECT_GT(engine->contentHeight(), 30) << "two lines";
  // Loaded after the text page on purpose: the earlier document has to be dropped, not just left
  // in place.
  web->loadRequest("http://a.test/j");
  driver.runUntilIdle();
  EXPECT_EQ(engine->document(), nullptr);
  EXPECT_EQ(engine->contentHeight(), 0);
}

// An F10 document in its table row: the row takes the height the document reports.
struct F10Rows : TableViewDataSource, TableViewDelegate {
  std::shared_ptr<WebView> web;
  // Read both for the row's height and for the web view's frame, so the two agree after a reload.
  // It starts at the ordinary 44 points until the test has measured the document.
  double webHeight = 44;
  bool dark = false;
  int64_t numberOfRowsInSection(TableView&, int64_t) override { return 3; }
  TableViewCellPtr cellForRowAtIndexPath(TableView&, const IndexPath& path) override {
    auto cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, "");
    cell->setBackgroundColor(dark ? gfx::Color::fromRGBHex(0x14161a) : gfx::Color::white());
    // Cells are built anew on each request, but there is one web view; it is put into the newest
    // cell for row 1 and keeps its loaded page.
    if (path.row == 1) {
      web->setFrame({0, 0, 375, webHeight});
      cell->contentView()->addSubview(web);
    } else {
      cell->textLabel()->setText(path.row == 0 ? "公司概况" : "股东研究");
      cell->textLabel()->setTextColor(dark ? gfx::Color::fromWhite(0.88) : gfx::Color::fromWhite(0.13));
    }
    return cell;
  }
  std::optional<double> heightForRowAtIndexPath(TableView&, const IndexPath& path) override { return path.row == 1 ? webHeight : 44; }
};

TEST_F(WebDocumentTest, F10DocumentSizesItsTableRowInBothThemes) {
  for (bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    auto rows = std::make_shared<F10Rows>();
    rows->dark = dark;
    rows->web = std::make_shared<WebView>(gfx::Rect{0, 0, 375, 44});
    rows->web->setBackgroundColor(dark ? gfx::Color::fromRGBHex(0x14161a) : gfx::Color::white());
    auto table = std::make_shared<TableView>(gfx::Rect{0, 0, 375, 667});
    table->setBackgroundColor(dark ? gfx::Color::fromRGBHex(0x0c0d10) : gfx::Color::fromRGBHex(0xf2f3f5));
    table->setDataSource(rows);
    table->setDelegate(rows);
    window->addSubview(table);
    rows->web->loadHTMLString(kF10, "http://f10.test/600000");
    driver.runUntilIdle();
    // The document must have been laid out by now, which is why the driver runs first. `std::stod`
    // throws if the script's answer is not a number.
    rows->webHeight = std::stod(rows->web->evaluateJavaScript("document.body.offsetHeight"));
    EXPECT_GT(rows->webHeight, 120);
    EXPECT_LT(rows->webHeight, 300);
    // Changing `webHeight` alone tells the table nothing; the reload makes it ask for heights and
    // cells again, and the new cell resizes the web view.
    table->reloadData();
    driver.runUntilIdle();
    EXPECT_EQ(rows->web->bounds().size.height, rows->webHeight);
    expectGolden(dark ? "web_f10_row_dark.png" : "web_f10_row_light.png");
    table->removeFromSuperview();
  }
}

TEST_F(WebDocumentTest, AgreementAndErrorPagesInBothThemes) {
  struct Case {
    const char* html;
    const char* name;
  };
  // Two pages in two themes give four goldens, named from the parts: "web_error" and dark make
  // "web_error_dark.png".
  for (const Case& c : {Case{kAgreement, "web_agreement"}, Case{kErrorPage, "web_error"}}) {
    for (bool dark : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (dark ? " dark" : " light"));
      auto web = addWebView({0, 0, 375, 667}, dark);
      web->loadHTMLString(c.html, "about:blank");
      driver.runUntilIdle();
      expectGolden(std::string(c.name) + (dark ? "_dark.png" : "_light.png"));
      // Clears the window, so the next golden shows just one page.
      web->removeFromSuperview();
    }
  }
}

}  // namespace WebDocument_test
}  // namespace ui
