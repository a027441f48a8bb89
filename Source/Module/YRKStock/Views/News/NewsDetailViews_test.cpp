// The article's views: the sanitised article HTML (allow-list, pictures, schemes), the page
// template's sizes, the related-stock scan, the tool bar's buttons and badge, and the font panel's
// steps, callback and closing; goldens of the tool bar with the font panel in both themes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Foundation/Clock.h"
#include "Foundation/UserDefaults.h"
#include "CMTabBarButton+badge.h"
#include "NewsArticleHtml.h"
#include "NewsDetailToolBar.h"
#include "UIWebView+ImageScale.h"
#include "Foundation/FileSystem.h"
#include "Graphics/Context.h"
#include "UIKit/Toast.h"
#include "UIKit/WebView.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKUIThemeManger.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace NewsDetailViews_test {

// One row of the sanitize table: `name` is printed when the row fails, `expected` is the whole
// output, compared character by character.
struct SanitizeCase {
  const char* name;
  const char* input;
  const char* expected;
};

// Runs each row with a width limit of 355. The 710 × 355 picture is halved to 355 × 177.5, and the
// tap link carries the scaled size. The 10 × 10 picture is under the limit and keeps its size; one
// without a size reports 0 and 0 in its link. A refused href leaves a bare a element around its
// text, whereas a refused src removes the picture altogether. Open elements are closed from the
// inside out.
TEST(NewsArticleHtmlTest, SanitizeKeepsTheAllowListAndDropsWhatRunsOrSubmits) {
  const SanitizeCase cases[] = {
      {"plain text", "<p>两市<b>上涨</b></p>", "<p>两市<b>上涨</b></p>"},
      {"script with its text", "<p>a</p><script>alert('x')</script><p>b</p>", "<p>a</p><p>b</p>"},
      {"script in any case", "<ScRiPt type=\"text/javascript\">x()</SCRIPT>c", "c"},
      {"handlers and styles", "<p onclick=\"x()\" style=\"color:red\" class=\"k\" align=\"center\">t</p>",
       "<p align=\"center\">t</p>"},
      {"frames, forms and objects", "<iframe src=\"http://a/\"></iframe><form action=\"/x\"><input name=\"q\">"
                                    "<button>go</button></form><object data=\"a\"></object>z",
       "z"},
      {"unknown tags keep their text", "<article><section>正文</section></article>", "正文"},
      {"links: web and stock links kept", "<a href=\"https://a.test/n\">n</a><a href=\"@min=SH600000\">s</a>",
       "<a href=\"https://a.test/n\">n</a><a href=\"@min=SH600000\">s</a>"},
      {"links: scripts and data dropped", "<a href=\"javascript:alert(1)\">j</a><a href=\" jav&#97;script:x\">k</a>"
                                          "<a href=\"data:text/html,x\">d</a>",
       "<a>j</a><a>k</a><a>d</a>"},
      {"pictures only over http(s)", "<img src=\"file:///etc/passwd\"><img src=\"data:image/png;base64,AA\"><img>", ""},
      {"a wide picture scaled, wrapped in its tap link", "<img src=\"http://i.test/a.png\" width=\"710\" height=\"355\" onerror=\"x()\">",
       "<a href=\"imgfunction:imgUrl=http://i.test/a.png&amp;imgWidth=355imgHeight=177.5\"><img src=\"http://i.test/a.png\" "
       "width=\"355\" height=\"177.5\"></a>"},
      {"a picture without size bounded", "<img src=\"https://i.test/b.png\">",
       "<a href=\"imgfunction:imgUrl=https://i.test/b.png&amp;imgWidth=0imgHeight=0\"><img src=\"https://i.test/b.png\" "
       "style=\"max-width:355px\"></a>"},
      {"a picture in a link keeps the link", "<a href=\"http://a.test/\"><img src=\"http://i.test/c.png\" width=\"10\" height=\"10\"></a>",
       "<a href=\"http://a.test/\"><img src=\"http://i.test/c.png\" width=\"10\" height=\"10\"></a>"},
      {"comments and declarations", "<!-- <script>x</script> --><!DOCTYPE html>t", "t"},
      {"open elements closed", "<div><p>t", "<div><p>t</p></div>"},
      {"stray brackets", "a < b > c", "a &lt; b &gt; c"},
      {"attribute quotes", "<p title='say \"hi\"'>t</p>", "<p title=\"say &quot;hi&quot;\">t</p>"},
  };
  for (const auto& c : cases) EXPECT_EQ(NewsArticleHtml::sanitize(c.input, 355), c.expected) << c.name;
}

TEST(NewsArticleHtmlTest, ThePageCarriesTheSizesOfTheStepAndTheEscapedTexts) {
  const std::string page = NewsArticleHtml::page(NewsArticleHtml::escapeText("A<b>"), "来源:新华 10:00", "<p>x</p>", 16, 0);
  // Searching backwards from position 0 can match at the very start alone, so this asserts a
  // prefix.
  EXPECT_EQ(page.rfind("<div id=\"webview_content_wrapper\">", 0), 0u);
  EXPECT_NE(page.find("body {font-size:16.000000px;"), std::string::npos);
  EXPECT_NE(page.find("h3 {padding-top:10px;padding-bottom:1px; line-height: 1.1; font-size:19.000000px;"), std::string::npos);
  EXPECT_NE(page.find("margin-top:-10px; font-size:13.000000px;"), std::string::npos);
  // The title appears escaped once, so page inserts it as given: callers have to pass it through
  // escapeText first. The body goes in as HTML.
  EXPECT_NE(page.find("<h3>A&lt;b&gt;</h3><h5>来源:新华 10:00</h5><span style=\"word-break:break-all\"><p>x</p></span>"),
            std::string::npos);
  EXPECT_NE(page.find("color:#000000;"), std::string::npos);
  // A different text colour is passed here; the page above leaves it out and gets the default
  // #000000.
  const std::string larger = NewsArticleHtml::page("t", "d", "", 16, 3, "#E0E0E0");
  EXPECT_NE(larger.find("color:#E0E0E0;"), std::string::npos);
  EXPECT_NE(larger.find("font-size:19.000000px;"), std::string::npos);
  EXPECT_NE(larger.find("font-size:22.000000px;"), std::string::npos);
  EXPECT_NE(larger.find("font-size:16.000000px;"), std::string::npos);
  EXPECT_EQ(NewsArticleHtml::sourceLine("新华社", "12-19 10:00"), "来源:新华社 12-19 10:00");
  EXPECT_EQ(NewsArticleHtml::sourceLine("", "12-19 10:00"), "12-19 10:00");
}

// The third link repeats SH600000, which stays at the place of its first appearance.
TEST(NewsArticleHtmlTest, RelatedStocksAreTheLinkedCodesOnceEachWithOneCharacterAfterThem) {
  EXPECT_EQ(NewsArticleHtml::relatedStocks("<a href=\"@min=SH600000\">a</a><a href=\"@min=SZ000001\">b</a>"
                                           "<a href=\"@min=SH600000\">c</a>"),
            (std::vector<std::string>{"SH600000", "SZ000001"}));
  // The code's eighth character is the text's last: not taken.
  EXPECT_TRUE(NewsArticleHtml::relatedStocks("x href=\"@min=SH600000").empty());
  // The closing quote is the one further character the scan asks for after the code.
  EXPECT_EQ(NewsArticleHtml::relatedStocks("x href=\"@min=SH600000\""), std::vector<std::string>{"SH600000"});
  // The scan looks for the double-quoted form as literal text, so a single-quoted link is not
  // found.
  EXPECT_TRUE(NewsArticleHtml::relatedStocks("<a href='@min=SH600000'>a</a>").empty());
}

// Gives each view test a virtual clock, a 375 × 667 screen at scale 1 and a fresh key window. The
// views read the screen's size when they are made, and the font panel attaches itself to the key
// window, so both have to be in place before a test builds anything.
class NewsDetailViewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock = std::make_shared<fnd::VirtualClock>();
    // Installed before any view exists, so that animations run on time the test moves by hand.
    fnd::Clock::install(clock);
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics({375, 667}, 1);
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    // A size left in the defaults would decide which step the panel opens on.
    fnd::UserDefaults::standard().removeObjectForKey(NewsDetailFontChangeView::kFontSizeKey);
  }
  void TearDown() override {
    // Pending work is run while the window and the virtual clock are still there; the clock is
    // taken out last.
    driver.runUntilIdle();
    window.reset();
    ui::WindowRegistry::shared().reset();
    fnd::UserDefaults::standard().removeObjectForKey(NewsDetailFontChangeView::kFontSizeKey);
    fnd::Clock::install(nullptr);
  }
  // Moves the clock and then runs what has become due. Advancing 0.3 s is enough to finish the 0.2
  // s slides of the bar and the panel.
  void pass(double seconds) {
    clock->advance(seconds);
    driver.runUntilIdle();
  }

  std::shared_ptr<fnd::VirtualClock> clock;
  std::shared_ptr<ui::Window> window;
  ui::test::Driver driver;
};

TEST_F(NewsDetailViewsTest, TheToolBarReportsTheTappedIndexToALivingTargetAndCountsOnTheCommentsButton) {
  // Rests at y 553, so the hidden position checked below is 603.
  auto bar = NewsDetailToolBar::initWithOrgY(667 - 20 - 44 - 50);
  window->addSubview(bar);
  ASSERT_EQ(bar->btns().size(), 5u);
  EXPECT_EQ(bar->btnAtIndex(4), bar->btns()[4]);
  EXPECT_FALSE(bar->btnAtIndex(5));
  for (int64_t i = 0; i < 5; ++i) {
    EXPECT_EQ(bar->btns()[static_cast<size_t>(i)]->tag(), 100000 + i);
    // Five equal buttons on a 375-point screen are 75 points wide, starting at 0, 75, 150, 225 and
    // 300.
    EXPECT_DOUBLE_EQ(bar->btns()[static_cast<size_t>(i)]->frame().x(), 75.0 * static_cast<double>(i));
  }
  // No target: the index moves, nothing is sent.
  ASSERT_TRUE(driver.tap(*bar->btns()[3]));
  EXPECT_EQ(bar->index(), 3);
  std::vector<int64_t> heard;
  // The bar takes any shared object as its target and looks just at whether it is alive, so an int
  // will do.
  auto target = std::make_shared<int>(0);
  bar->addTargetAction(target, [&](NewsDetailToolBar& b) { heard.push_back(b.index()); });
  ASSERT_TRUE(driver.tap(*bar->btns()[1]));
  EXPECT_EQ(heard, std::vector<int64_t>{1});
  // The last owner lets go here. The next tap still reaches handleClick, but the weak pointer no
  // longer locks and the action is skipped.
  target.reset();
  ASSERT_TRUE(driver.tap(*bar->btns()[2]));
  EXPECT_EQ(heard, std::vector<int64_t>{1}) << "the target is not kept alive by the bar";

  // The count is the comments button's own tool-bar badge: placed and sized by the first count
  // (one character: h / 4 square at the icon's top right), hidden below 1.
  const auto& comments = *bar->btns()[1];
  // The count 0 comes first on purpose: the badge exists even while hidden, and its size is
  // settled then. The later 27 has two characters and must not change the frame checked after the
  // loop.
  for (const auto& [count, shown] : std::vector<std::pair<int64_t, bool>>{{0, false}, {-3, false}, {27, true}, {1, true}}) {
    bar->setBadgeNumber(count);
    auto badge = CMTabBarButton_badge::numberL(*bar->btns()[1]);
    ASSERT_TRUE(badge) << count;
    // Visibility is read from the label's superview, the view that is hidden and shown as a whole.
    EXPECT_EQ(!badge->superview()->isHidden(), shown) << count;
    if (shown) {
      EXPECT_EQ(badge->titleForState(ui::ControlState::Normal), std::to_string(count));
    }
  }
  const double w = comments.bounds().width(), h = comments.bounds().height();
  // For a button of 75 × 50 this is x 41.5, y 4 and a square of 12.5.
  EXPECT_EQ(CMTabBarButton_badge::numberL(*bar->btns()[1])->superview()->frame(),
            (gfx::Rect{w * 0.5 + 4, 4, h * 0.25, h * 0.25}));

  bar->hide();
  pass(0.3);
  EXPECT_DOUBLE_EQ(bar->frame().y(), bar->orgY() + 50);
  bar->show();
  pass(0.3);
  EXPECT_DOUBLE_EQ(bar->frame().y(), bar->orgY());
}

TEST_F(NewsDetailViewsTest, TheFontPanelOpensOnTheStoredStepAndReportsEachChoiceAtOnce) {
  struct Stored {
    double size;
    int64_t step;
  };
  // The last two rows are the fallbacks: 15 lies between two steps and 0 is what a missing size
  // reads as; both open on step 2.
  for (const Stored s : {Stored{12, 0}, {14, 1}, {16, 2}, {18, 3}, {20, 4}, {15, 2}, {0, 2}}) {
    // Written before the panel is made, since build reads the stored size once.
    fnd::UserDefaults::standard().setDouble(s.size, NewsDetailFontChangeView::kFontSizeKey);
    auto panel = NewsDetailFontChangeView::viewWithConfirm(nullptr);
    EXPECT_EQ(panel->value(), s.step) << s.size;
    EXPECT_EQ(panel->segment()->selectedSegmentIndex(), s.step) << s.size;
    // Creation puts the panel and its cover on the window, so each one is taken off before the
    // next is made.
    panel->destory();
  }
  fnd::UserDefaults::standard().removeObjectForKey(NewsDetailFontChangeView::kFontSizeKey);
  EXPECT_EQ(NewsDetailFontChangeView::storedFontSize(), 16);

  std::vector<int64_t> chosen;
  // Reads value() inside the callback, which shows that the panel has stored the step before it
  // reports.
  auto panel = NewsDetailFontChangeView::viewWithConfirm([&](NewsDetailFontChangeView& p) { chosen.push_back(p.value()); });
  EXPECT_EQ(panel->superview().get(), window.get());
  EXPECT_EQ(panel->cover()->superview().get(), window.get());
  EXPECT_DOUBLE_EQ(panel->frame().y(), 667) << "it rests below the screen";
  panel->show();
  pass(0.3);
  EXPECT_DOUBLE_EQ(panel->frame().y(), 667 - 110);
  EXPECT_DOUBLE_EQ(panel->cover()->alpha(), 0.5);
  ASSERT_TRUE(driver.tapText("特大"));
  // The list already holds step 4 while the panel is still open.
  EXPECT_EQ(chosen, std::vector<int64_t>{4}) << "reported before the confirm button";
  ASSERT_TRUE(driver.tap(*panel->confirmButton()));
  pass(0.3);
  // Still one entry: the confirm button closes the panel without reporting the choice again.
  EXPECT_EQ(chosen, std::vector<int64_t>{4});
  EXPECT_DOUBLE_EQ(panel->frame().y(), 667);
  EXPECT_DOUBLE_EQ(panel->cover()->alpha(), 0);
  panel->show();
  pass(0.3);
  // The open panel starts at y 557, so a tap at y 100 lands on the cover.
  ASSERT_TRUE(driver.tapAt(*window, {187, 100}));
  pass(0.3);
  EXPECT_DOUBLE_EQ(panel->frame().y(), 667) << "a tap on the cover closes it";
  EXPECT_EQ(NewsDetailFontChangeView::sizeForStep(4), 20);
  panel->destory();
  // The local pointer keeps the panel itself alive after destory, so its state can still be read.
  EXPECT_FALSE(panel->superview());
  EXPECT_FALSE(panel->cover());
}

TEST_F(NewsDetailViewsTest, GoldenToolBarWithTheFontPanel) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // The theme manager is shared by the whole process; the index is kept so the last line can put
  // it back for later tests.
  const uint64_t start = themes.themeIndex();
  for (const auto& [theme, name] : {std::pair<uint64_t, const char*>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    // Each theme gets a new window, made key so that viewWithConfirm attaches the panel to this
    // one.
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->setBackgroundColor(quillon::gallery::themeColor(354));
    window->makeKeyAndVisible();
    // At y 507 the bar ends at 557, exactly where the open panel begins, so the picture shows both
    // without overlap.
    auto bar = NewsDetailToolBar::initWithOrgY(667 - 50 - 110);
    bar->setBadgeNumber(27);
    window->addSubview(bar);
    // Opens the panel on step 3, a choice other than the default. TearDown removes the value.
    fnd::UserDefaults::standard().setDouble(18, NewsDetailFontChangeView::kFontSizeKey);
    auto panel = NewsDetailFontChangeView::viewWithConfirm(nullptr);
    panel->show();
    // Well past the 0.2 s slide, so the picture is taken with the panel at rest.
    pass(1);
    quillon::gallery::checkWindowGolden(*window, __FILE__, "NewsDetail", std::string("FontPanel_") + name);
    panel->destory();
  }
  themes.changeThemeWithIndex(start);
}

// Covers the address format that the page's script writes and the reader takes apart. No "&"
// stands between the width and the height, so the reader has to split "300imgHeight=200" itself.
TEST(WebImageScaleTest, ATapAddressIsReadPieceByPieceAndAnEmptyPictureOpensNothing) {
  auto tap = UIWebView_ImageScale::readImageTap(
      "imgfunction:imgUrl=http://i.test/a.png&imgTop=120.5&imgLeft=10&imgWidth=300imgHeight=200");
  ASSERT_TRUE(tap);
  EXPECT_EQ(tap->url, "http://i.test/a.png");
  EXPECT_DOUBLE_EQ(tap->top, 120.5);
  EXPECT_DOUBLE_EQ(tap->left, 10);
  EXPECT_DOUBLE_EQ(tap->width, 300) << "width and height share one piece";
  EXPECT_DOUBLE_EQ(tap->height, 200);
  // The spelling with a capital F is accepted too, while an ordinary web address is not a tap.
  EXPECT_TRUE(UIWebView_ImageScale::readImageTap("imgFunction:imgUrl=x"));
  EXPECT_FALSE(UIWebView_ImageScale::readImageTap("http://i.test/a.png"));
  // The script must write the same joined width and height that the reader expects.
  EXPECT_NE(UIWebView_ImageScale::createJavaScript().find("\"imgWidth=\"+this.offsetWidth+\"imgHeight=\""), std::string::npos);
}

// Follows one picture through its whole life: tap, viewer, saving and closing. The steps depend on
// each other, because the tap is remembered per web view and the later calls look the viewer up
// through it.
TEST_F(NewsDetailViewsTest, APictureOpensFromItsPlaceOnTheScreenAndSavesIntoTheAlbumFolder) {
  auto web = std::make_shared<ui::WebView>(gfx::Rect{0, 0, 375, 603});
  window->addSubview(web);
  // The content is made taller than the view so that the offset of 500 is a real scroll position;
  // the closing frame below depends on it.
  web->scrollView()->setContentSize({375, 3000});
  web->scrollView()->setContentOffset({0, 500});
  ui::URLRequest zero;
  zero.url = "imgfunction:imgUrl=http://127.0.0.1:1/a.png&imgTop=700&imgLeft=10&imgWidth=0imgHeight=100";
  // The request is taken as a tap even though its width is 0; it is openViewer that refuses it.
  EXPECT_TRUE(UIWebView_ImageScale::packImgInfoWithRequest(*web, zero)) << "a tap, not to be loaded";
  EXPECT_FALSE(UIWebView_ImageScale::openViewer(*web)) << "a picture of width 0 opens nothing";
  ui::URLRequest request;
  request.url = "imgfunction:imgUrl=http://127.0.0.1:1/a.png&imgTop=700&imgLeft=10&imgWidth=177.5imgHeight=80";
  // Replaces the zero-width tap remembered before, so openViewer now has something to open.
  ASSERT_TRUE(UIWebView_ImageScale::packImgInfoWithRequest(*web, request));
  auto viewer = UIWebView_ImageScale::openViewer(*web);
  ASSERT_TRUE(viewer);
  auto image = UIWebView_ImageScale::imgView(*web);
  ASSERT_TRUE(image);
  pass(0.6);
  // The width doubles from 177.5 to 355, which is 375 less 20, and the height follows from 80 to
  // 160.
  EXPECT_DOUBLE_EQ(image->frame().width(), 355) << "grown to the screen's width less 20";
  EXPECT_DOUBLE_EQ(image->frame().height(), 160);
  EXPECT_DOUBLE_EQ(viewer->alpha(), 1);

  // Saving: into the album folder only; a picture that is not there is not saved.
  auto delegate = UIWebView_ImageScale::scaleDelegate(*web);
  ASSERT_TRUE(delegate);
  // Cleared before each save, so the text read next can't be left over from an earlier one.
  ui::ToastCenter::shared().clear();
  // Button 0 saves and button 1 cancels. No picture has been loaded yet, so the save must fail.
  delegate->actionSheetClickedButtonAtIndex(0);
  EXPECT_EQ(ui::ToastCenter::shared().currentText(), "保存失败") << "the picture never came";
  // A 20 × 10 picture is drawn by hand and put into the view, so that saving can succeed without a
  // network.
  gfx::Context ctx({20, 10}, 1);
  ctx.setFillColor(gfx::Color::fromRGB(200, 30, 30));
  ctx.fillRect({0, 0, 20, 10});
  image->loadImage(ctx.makeImage());
  ui::ToastCenter::shared().clear();
  delegate->actionSheetClickedButtonAtIndex(1);
  EXPECT_TRUE(fnd::fs::list(UIWebView_ImageScale::albumFolder()).empty()) << "cancel saves nothing";
  delegate->actionSheetClickedButtonAtIndex(0);
  EXPECT_EQ(ui::ToastCenter::shared().currentText(), "保存成功");
  EXPECT_EQ(fnd::fs::list(UIWebView_ImageScale::albumFolder()).size(), 1u);
  // Leaves the folder empty for the next run, which the check after cancelling relies on.
  fnd::fs::remove(UIWebView_ImageScale::albumFolder());
  ui::ToastCenter::shared().clear();

  UIWebView_ImageScale::closeViewer(*web);
  // The page position 700 less the scrolled 500, plus 64, gives y 264. The frame is read before
  // the clock moves, so closeViewer has to set its target at once.
  EXPECT_EQ(image->frame(), (gfx::Rect{10, 700 + 64 - 500, 177.5, 80})) << "back to the picture's place on the screen";
  pass(1);
  // After the closing animation the viewer is off the window and the web view no longer refers to
  // its picture.
  EXPECT_FALSE(viewer->superview());
  EXPECT_FALSE(UIWebView_ImageScale::imgView(*web));
}

}  // namespace NewsDetailViews_test
}  // namespace yrk
