// The article page against the loopback news and community: opened through the news views'
// route, it draws the sanitised article in the stored font step and again in the chosen one,
// counts its replies, collects its stocks, grows a picture into the viewer, hands its PDF to the
// downloader, keeps favourites, and sends comments only with their option, keeping the text of a
// refused one; an empty or failing address shows the error view, a tap on which loads again.
// Also: a comment's answers (review notice once, server message, login prompt), a guest's
// logins for the favourite and the mentor, the related-stock list, the tool bar following the
// reader's drags, and the frames at 375 points wide.
// Goldens of the article at two font steps in both themes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AccountService.h"
#include "AdvertisementView.h"
#include "CMTabBarButton+badge.h"
#include "AccountWebServer.h"
#include "CMPDFDownLoader.h"
#include "SDK/WXApi.h"
#include "ShareKitsTestSupport.h"
#include "YRKShareView.h"
#include "DLUserManagementTestSupport.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/UserDefaults.h"
#include "Graphics/HtmlDocument.h"
#include "NewsDetailCommitInputAccessoryView.h"
#include "NewsDetailToolBar.h"
#include "NewsDetailViewController.h"
#include "NewsPages.h"
#include "NewsViewServices.h"
#include "SubInterfacePeerCommunity.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/AlertView.h"
#include "UIKit/Toast.h"
#include "UIWebView+ImageScale.h"
#include "YRKArchivedFlag.h"
#include "YRKCommonStockListViewController.h"
#include "YRKCommonWebView.h"
#include "YRKCommonWebViewController.h"
#include "YRKLoginCallbackPage.h"
#include "YRKNewsCommitContentViewController.h"
#include "YRKProjectContext.h"
#include "YRKStockFriendsShareViewController.h"
#include "YRKUIThemeManger.h"
#include "testing/AdvertisementTestSupport.h"
#include "testing/NewsPagesTestSupport.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace NewsDetailViewController_test {

// Drives the article page with simulated taps, drags and pinches while loopback servers play the
// news host, the comment community and the share kits. A test opens a page, waits until the
// article is drawn, acts on it, and then reads the outcome from the page's accessors, the toast
// centre, tagged views in the window or the servers' own records. The font step, the theme, the
// kept thumbnail, the review flag and the current shell outlive a page, so tests that change them
// put them back. Work is asynchronous: settle waits for a condition, quiesce lets pending work
// finish, and driver.advance moves the clock past animations.
class NewsDetailPageTest : public test::NewsPagesTest {
 protected:
  // The base SetUp runs first, since the loopback servers and the shell used below belong to it.
  // The plain root controller gives popToRootViewController a page to return to.
  void SetUp() override {
    NewsPagesTest::SetUp();
    // Pages opened by class name, such as the comment floors, are looked up in this registry, so
    // registration precedes any navigation.
    registerNewsPages(fnd::ClassRegistry::shared());
    community.install(loop.json);
    // The font step is kept in the shared defaults; one left behind by another test would break
    // the expected 16-point default.
    fnd::UserDefaults::standard().removeObjectForKey(NewsDetailViewController::kFontSizeKey);
    showInNavigation(CMViewController::create<CMViewController>());
    ui::ToastCenter::shared().clear();
  }
  // Undoes what a test may leave outside the page: the font step, a toast and the PDF downloader's
  // folder. The base TearDown comes last, mirroring SetUp.
  void TearDown() override {
    fnd::UserDefaults::standard().removeObjectForKey(NewsDetailViewController::kFontSizeKey);
    ui::ToastCenter::shared().clear();
    fnd::fs::remove(CMPDFDownLoader::cacheFolder());
    NewsPagesTest::TearDown();
  }
  std::string articleUrl(int id = 1001) const { return loop.web.base() + "/wap/data/news/article/" + std::to_string(id) + ".json"; }
  // Hands over the arguments before the push, so the address is set when the page loads its data.
  // newsId stays "1001" whatever the address. On return the article may still be on its way;
  // callers that need its content wait with drawn().
  std::shared_ptr<NewsDetailViewController> open(const std::string& url) {
    auto page = CMViewController::create<NewsDetailViewController>();
    page->applyJumpArguments(fnd::Value::dictionary({{"currentUrl", url}, {"newsId", "1001"}, {"navigatonName", "要闻"}}));
    shell->nav->pushViewController(page, false);
    driver.runUntilIdle();
    return page;
  }
  // The article drawn with its picture, and its reply count come.
  bool drawn(NewsDetailViewController& page) {
    // The order of the checks matters: the web view and its document must exist before the picture
    // list is read, and the list must be non-empty before element 0 is taken. An article without a
    // picture therefore never counts as drawn.
    const bool done = settle([&] {
      auto web = page.newsWebView();
      if (page.renderedHtml().empty() || !web || web->isLoading() || page.currentNewsId().empty()) return false;
      auto* document = web->headlessEngine()->document();
      return document && !document->imageUrls().empty() && document->imageArrived(document->imageUrls()[0]) &&
             picturesArrived(*page.view());
    });
    // Done only after the verdict is taken: the remaining requests finish and half a second
    // passes, so the next tap does not meet a moving view.
    quiesce();
    driver.advance(0.5);
    return done;
  }
  // The point of the first link of the article that `match` takes, in the web view (scrolled
  // into sight).
  std::optional<gfx::Point> linkPoint(NewsDetailViewController& page, const std::function<bool(const std::string&)>& match) {
    auto web = page.newsWebView();
    auto* document = web->headlessEngine()->document();
    // Probes the document on a grid of 6 points down by 12 across, top to bottom, and takes the
    // first hit. A link smaller than the grid's step could slip through.
    for (double y = 0; y < web->headlessEngine()->contentHeight(); y += 6)
      for (double x = 8; x < web->bounds().width(); x += 12) {
        if (!match(document->linkAt({x, y}))) continue;
        // Turns the document position into a view position. A link at y = 900 scrolls to offset
        // 700 and is tapped at y = 200; one at y = 120 needs no scroll and keeps its 120.
        const double offset = std::max(0.0, y - 200);
        web->scrollView()->setContentOffset({0, offset});
        driver.runUntilIdle();
        return gfx::Point{x, y - offset};
      }
    return std::nullopt;
  }

  // Knows one token, "tok-ann", as the user ann; any other belongs to nobody. Tests that post as
  // ann must therefore save that token as well as log in. Being a member, it starts each test with
  // no comments.
  quillon::peers::CommunityPeer community{[](const std::string& token) -> std::optional<std::string> {
    if (token == "tok-ann") return std::string("ann");
    return std::nullopt;
  }};
};

TEST_F(NewsDetailPageTest, TheNewsRouteOpensTheArticleDrawnSanitisedInTheStoredAndTheChosenStep) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // The theme manager is shared, so the index found here is set again after the loop.
  const uint64_t start = themes.themeIndex();
  for (const auto& [theme, themeName] : {std::pair<uint64_t, const char*>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    // The previous pass ends with 20 stored; without this removal the second theme would open at
    // 20 and fail the 16-point check.
    fnd::UserDefaults::standard().removeObjectForKey(NewsDetailViewController::kFontSizeKey);
    // Opens through the news views' service rather than the open() helper, so the route itself is
    // shown to fill the page's id and address.
    NewsViewServices::shared().openArticle("1001", "<b>摘要</b>", articleUrl(), "要闻", "1");
    driver.runUntilIdle();
    auto page = std::dynamic_pointer_cast<NewsDetailViewController>(shell->nav->topViewController());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->newsId(), "1001");
    EXPECT_EQ(page->currentUrl(), articleUrl());
    ASSERT_TRUE(drawn(*page));
    EXPECT_EQ(page->title(), "资讯");
    EXPECT_FALSE(page->newsTitle().empty());
    EXPECT_EQ(page->renderedFontSize(), 16) << "no stored size: 16 points";
    const std::string& html = page->renderedHtml();
    // Opening fragments without the closing bracket also match tags that carry attributes.
    for (const char* banned : {"<script", "onclick", "<iframe", "<form", "<input"})
      EXPECT_EQ(html.find(banned), std::string::npos) << banned;
    EXPECT_NE(html.find("风险提示"), std::string::npos) << "the text of a dropped handler's element stays";
    EXPECT_FALSE(page->newsWebView()->bridgeEnabled());
    EXPECT_EQ(page->relatedStockArray(), (std::vector<std::string>{"SH600000", "SZ000001"}));
    // Comments are keyed by the article's address, not by newsId "1001"; the comment tests look
    // them up on the server by the same key.
    EXPECT_EQ(page->currentNewsId(), articleUrl()) << "the comment service's id of the article";
    // Two states count as no badge: none was made, or its container is hidden.
    auto badge = CMTabBarButton_badge::numberL(*page->toolBar()->btnAtIndex(1));
    EXPECT_TRUE(!badge || badge->superview()->isHidden()) << "no comments yet";
    driver.advance(1);
    quillon::gallery::checkWindowGolden(*window, __FILE__, "NewsDetail", std::string("Article16_") + themeName);

    // "特大": stored and drawn at once, the panel still open.
    page->handleChangeFontBtnPressed(nullptr);
    driver.advance(0.3);
    ASSERT_TRUE(driver.tapText("特大"));
    // The step is written as soon as it is chosen, before the panel's confirm button is pressed.
    EXPECT_EQ(fnd::UserDefaults::standard().doubleForKey(NewsDetailViewController::kFontSizeKey), 20);
    EXPECT_EQ(page->renderedFontSize(), 20);
    // The HTML holds a size three above the chosen step (20 + 3 = 23), while renderedFontSize()
    // reports the step itself.
    EXPECT_NE(page->renderedHtml().find("font-size:23.000000px"), std::string::npos);
    // Choosing a step loads new HTML, so after the panel closes the page has to be waited for
    // again before its picture is compared.
    ASSERT_TRUE(driver.tap(*page->fontSettingView()->confirmButton()));
    ASSERT_TRUE(drawn(*page));
    quillon::gallery::checkWindowGolden(*window, __FILE__, "NewsDetail", std::string("Article20_") + themeName);
    shell->nav->popToRootViewController(false);
    driver.runUntilIdle();
  }
  // Only the theme is restored here. The stored 20 is left on purpose for the page opened next,
  // and TearDown removes it.
  themes.changeThemeWithIndex(start);

  // The next article opens at the stored step.
  auto next = open(articleUrl());
  ASSERT_TRUE(drawn(*next));
  EXPECT_EQ(next->renderedFontSize(), 20);
}

TEST_F(NewsDetailPageTest, AnEmptyOrFailingAddressShowsTheErrorViewAndATapLoadsAgain) {
  // With an empty address there is no answer to wait for, so the error view is checked without
  // settle.
  auto empty = open("");
  quiesce();
  EXPECT_FALSE(empty->errorBGViewTip()->isHidden()) << "no request can go: the error view at once";
  shell->nav->popToRootViewController(false);

  // This address is well formed but has no article behind it, so the failure arrives from the
  // server and has to be waited for.
  auto page = open(loop.web.base() + "/wap/data/news/article/none.json");
  ASSERT_TRUE(settle([&] { return !page->errorBGViewTip()->isHidden(); }));
  // The retry uses the same address and fails again, which shows that the error view survives or
  // returns after a failed reload.
  EXPECT_TRUE(driver.tapText(NewsDetailViewController::kErrorText));
  quiesce();
  EXPECT_FALSE(page->errorBGViewTip()->isHidden()) << "still failing";
  // Its tap is a callback recognizer of level 2, below the advertisements' level 3.
  const auto taps = ui::gestureRecognizers(*page->errorBGViewTip());
  // Asserted before taps[0] is read; an empty list would otherwise be indexed.
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_EQ(UIGestureRecognizer_TargetAction::recognizerLevel(*taps[0]), 2);
  // Changing the address on the open page proves that the tap requests the current value and not
  // the one the page was opened with.
  page->setCurrentUrl(articleUrl());
  ASSERT_TRUE(driver.tap(*page->errorBGViewTip()));
  ASSERT_TRUE(drawn(*page));
  EXPECT_TRUE(page->errorBGViewTip()->isHidden());
  EXPECT_EQ(page->currentNewsId(), articleUrl()) << "the comments work as after a first success";
}

TEST_F(NewsDetailPageTest, CommentsGoOnlyWithTheirOptionAndARefusedOneKeepsItsText) {
  test::ScopedUserManagement user;
  user.logIn("ann");
  // Logging in makes ann the app's user; the token is what lets the community server recognise her
  // as the author.
  user.user->saveServerToken("tok-ann");
  community.setBlockedWords({"坏词"});
  auto page = open(articleUrl());
  // Before the reply count: the comment would reach no article.
  ASSERT_TRUE(driver.tap(*page->toolBar()->btnAtIndex(0)));
  auto composer = page->accessoryView();
  ASSERT_TRUE(composer);
  // The comment id may already have arrived while the composer was opening. The refusal is checked
  // only if it has not, since otherwise this text would really be sent.
  if (page->currentNewsId().empty()) {
    composer->setText("抢先一评");
    composer->handleClick();
    EXPECT_EQ(ui::ToastCenter::shared().currentText(), NewsDetailViewController::kNoOptionText);
    EXPECT_EQ(composer->text(), "抢先一评");
  }
  ASSERT_TRUE(drawn(*page));
  // Puts the composer away before the tool bar is tapped again. The same composer object is reused
  // after the visit to the floors page.
  composer->resignFirst();
  driver.advance(0.5);
  // The comments button opens the floors page by its name, with the article's id.
  ASSERT_TRUE(driver.tap(*page->toolBar()->btnAtIndex(1)));
  driver.runUntilIdle();
  auto floors = std::dynamic_pointer_cast<YRKNewsCommitContentViewController>(shell->nav->topViewController());
  ASSERT_TRUE(floors);
  EXPECT_EQ(floors->opid(), articleUrl());
  shell->nav->popViewController(false);
  driver.runUntilIdle();

  composer->becomeFirst();
  composer->setText("这是坏词");
  composer->handleClick();
  // The server's answer must be in before the text is checked; otherwise the text would still be
  // there merely because nothing had come back.
  quiesce();
  driver.advance(0.6);
  EXPECT_EQ(composer->text(), "这是坏词") << "a refused comment keeps its text";
  // Looks at the server's side too: comments are filed under "news:" followed by the article's
  // address, and the refused one must not appear there.
  EXPECT_TRUE(community.children("news:" + articleUrl(), 1).empty());

  composer->setText("好文章");
  composer->handleClick();
  // An emptied composer is the sign of acceptance, so it serves as the condition to wait for.
  ASSERT_TRUE(settle([&] { return composer->text().empty(); }));
  const auto comments = community.children("news:" + articleUrl(), 1);
  ASSERT_EQ(comments.size(), 1u) << "the refused one was not kept";
  EXPECT_EQ(community.item(comments[0])->content, "好文章");
  EXPECT_EQ(community.item(comments[0])->author, "ann");
}

TEST_F(NewsDetailPageTest, APictureGrowsIntoTheViewerAndThePdfGoesToTheDownloader) {
  auto page = open(articleUrl());
  ASSERT_TRUE(drawn(*page));
  auto web = page->newsWebView();
  // Pictures in the drawn article are links whose address starts with "imgfunction:", which lets
  // the link search find them too.
  auto picture = linkPoint(*page, [](const std::string& url) { return url.rfind("imgfunction:", 0) == 0; });
  ASSERT_TRUE(picture);
  ASSERT_TRUE(driver.tapAt(*web, *picture));
  // The viewer is looked up by its web view. Holding the pointer here allows the check after
  // closing that it has left its parent.
  auto viewer = UIWebView_ImageScale::openViewer(*web);
  ASSERT_TRUE(viewer);
  driver.advance(0.6);
  auto image = UIWebView_ImageScale::imgView(*web);
  ASSERT_TRUE(image);
  // The viewer opens before its picture is there, so the image is waited for separately.
  ASSERT_TRUE(settle([&] { return !image->getImage().isNull(); }));
  EXPECT_NEAR(image->frame().width(), 375 - 20, 1) << "grown to the screen's width";
  EXPECT_EQ(viewer->maximumZoomScale(), 2);
  // The picture is centred vertically, so a point ten from the top lies on the black around it.
  // The tap on the picture itself is tested separately.
  ASSERT_TRUE(driver.tapAt(*viewer, {10, 10}));
  driver.advance(1.2);
  EXPECT_FALSE(viewer->superview()) << "a tap closes it";

  // The length is checked first because size() - 4 would wrap around for a shorter string and
  // substr would throw. The search may also scroll the page, so the picture's earlier point is no
  // longer valid.
  auto pdf = linkPoint(*page, [](const std::string& url) { return url.size() > 4 && url.substr(url.size() - 4) == ".pdf"; });
  ASSERT_TRUE(pdf);
  ASSERT_TRUE(driver.tapAt(*web, *pdf));
  // The downloader exists right after the tap, whereas the viewer page is pushed only later, hence
  // the wait on the next step.
  EXPECT_TRUE(web->hasPdfDownLoader());
  ASSERT_TRUE(settle([&] { return shell->nav->topViewController()->className() == "PDFViewerPage"; }));
}

// The open viewer as a reader handles it: two fingers zoom it up to twice (centred while
// smaller than the screen), a long press offers the album over the black viewer, a tap on the
// picture itself closes it.
TEST_F(NewsDetailPageTest, TheOpenViewerZoomsByPinchSavesOnALongPressAndClosesOnATapOnThePicture) {
  auto page = open(articleUrl());
  ASSERT_TRUE(drawn(*page));
  auto web = page->newsWebView();
  auto picture = linkPoint(*page, [](const std::string& url) { return url.rfind("imgfunction:", 0) == 0; });
  ASSERT_TRUE(picture);
  ASSERT_TRUE(driver.tapAt(*web, *picture));
  auto viewer = UIWebView_ImageScale::openViewer(*web);
  ASSERT_TRUE(viewer);
  driver.advance(0.6);
  auto image = UIWebView_ImageScale::imgView(*web);
  ASSERT_TRUE(image);
  ASSERT_TRUE(settle([&] { return !image->getImage().isNull(); }));
  // The size before any zoom is the base for the widths checked below.
  const gfx::Size grown = image->frame().size;

  // Asks for three times but must stop at two: a picture 355 points wide ends at 710.
  ASSERT_TRUE(driver.pinch(*viewer, 3));
  driver.advance(0.5);
  EXPECT_DOUBLE_EQ(viewer->zoomScale(), 2) << "zoomed by two fingers, no further than twice";
  EXPECT_NEAR(image->frame().width(), grown.width * 2, 0.5);
  EXPECT_NEAR(image->center().y, 667.0 / 2, 0.5) << "still centred while lower than the screen";
  // From 2 this pinch alone would give 2 × 0.2 = 0.4; the scale must stop at 1 and the picture
  // return to the middle.
  ASSERT_TRUE(driver.pinch(*viewer, 0.2));
  driver.advance(0.5);
  EXPECT_DOUBLE_EQ(viewer->zoomScale(), 1);
  EXPECT_NEAR(image->center().x, 375.0 / 2, 0.5);
  ASSERT_TRUE(UIWebView_ImageScale::openViewer(*web)) << "a pinch does not close it";

  // The album folder is on disk, so files from an earlier run would spoil the count of one below.
  // It is removed again afterwards.
  fnd::fs::remove(UIWebView_ImageScale::albumFolder());
  ASSERT_TRUE(driver.longPress(*image));
  driver.advance(0.6);
  ASSERT_TRUE(driver.tapText("保存到相册")) << "the sheet shows over the viewer";
  driver.advance(0.6);
  EXPECT_EQ(ui::ToastCenter::shared().currentText(), "保存成功");
  EXPECT_EQ(fnd::fs::list(UIWebView_ImageScale::albumFolder()).size(), 1u);
  fnd::fs::remove(UIWebView_ImageScale::albumFolder());

  ASSERT_TRUE(driver.tap(*image));
  driver.advance(1.2);
  EXPECT_FALSE(viewer->superview()) << "a tap on the picture closes it too";
  // Closing also drops the picture kept for the web view, so a later tap starts from nothing.
  EXPECT_FALSE(UIWebView_ImageScale::imgView(*web));
}

// Here ann is logged in throughout, so the favourite and the mentor page are reached without a
// login page. The guest's path has its own test.
TEST_F(NewsDetailPageTest, AGuestsFavouriteFollowsTheLoginAndAUsersGoesAtOnce) {
  test::ScopedUserManagement user;
  user.logIn("ann");
  user.user->saveServerToken("tok-ann");
  auto page = open(articleUrl());
  ASSERT_TRUE(drawn(*page));
  ASSERT_TRUE(driver.tap(*page->toolBar()->btnAtIndex(2)));
  // The server's record is awaited first and the toast second, because the success text depends on
  // the server's answer.
  ASSERT_TRUE(settle([&] { return loop.web.favourites("ann").size() == 1; }));
  EXPECT_EQ(loop.web.favourites("ann")[0].clickurl, articleUrl());
  ASSERT_TRUE(settle([&] { return ui::ToastCenter::shared().currentText() == "收藏成功"; }));

  // The more menu: the related stocks and the mentor.
  ASSERT_TRUE(driver.tap(*page->toolBar()->btnAtIndex(4)));
  // The menu is looked up from the window by tag, since it lies over the page and not inside the
  // page's view.
  EXPECT_TRUE(window->viewWithTag(NewsDetailViewController::kMoreMenuTag));
  auto menu = window->viewWithTag(CMPopView::kContainerTag);
  ASSERT_TRUE(menu);
  bool tapped = false;
  // The rows are buttons tagged with their index from 0; tag 1 is the mentor and tag 0 the related
  // stocks.
  for (const auto& button : ui::test::findAll(*menu, ui::test::Query::ofClass("Button")))
    if (button->tag() == 1) tapped = driver.tap(*button);
  EXPECT_TRUE(tapped) << "the second row: the mentor";
  driver.advance(0.5);
  EXPECT_TRUE(std::dynamic_pointer_cast<YRKCommonWebViewController>(shell->nav->topViewController()))
      << "a logged-in user reaches the mentor page";
}

// A login page that keeps both of its callbacks.
class NewsLoginPage : public CMViewController, public YRKLoginCallbackPage {
  FND_CLASS(NewsLoginPage)

 public:
  // Keeps the callback without calling it, so the test decides when the login succeeds or is
  // abandoned.
  void bindLoginSucessCallback(Callback callback) override { success = std::move(callback); }
  void bindBackNaviPressedCallback(Callback callback) override { back = std::move(callback); }
  Callback success, back;
};

class LoginShell : public test::NewsShell {
 public:
  // Hands out the same prepared object on each call and null if none was set, so a test must
  // assign a new page to login before each login it expects.
  std::shared_ptr<ui::ViewController> newLoginViewController() const override { return login; }
  std::shared_ptr<NewsLoginPage> login;
};

TEST_F(NewsDetailPageTest, QuickLoginSlidesTheLoginPageUpAndBothItsCallbacksTakeItAway) {
  // Shares the fixture's navigation and window, so pages pushed through this shell land in the
  // stack the test inspects. The project context is shared, so the original shell must be put back
  // at the end.
  auto loginShell = std::make_shared<LoginShell>();
  loginShell->nav = shell->nav;
  loginShell->win = shell->win;
  YRKProjectContext::sharedInstance().setShell(loginShell);
  auto page = open(articleUrl());
  for (const bool succeeded : {true, false}) {
    SCOPED_TRACE(succeeded ? "success" : "back");
    loginShell->login = CMViewController::create<NewsLoginPage>();
    // Tag 1 stands for the prompt's other button and must leave the article on top.
    page->logTentionBtnClick(1);
    driver.advance(0.5);
    EXPECT_EQ(shell->nav->topViewController(), page) << "only 快速登录 (tag 0) opens the login";
    page->logTentionBtnClick(0);
    // Read before the clock moves: the push comes only when the slide has ended, so the article is
    // still the top page here.
    EXPECT_NE(shell->nav->topViewController(), loginShell->login) << "it slides up before it is pushed";
    driver.advance(0.5);
    ASSERT_EQ(shell->nav->topViewController(), loginShell->login);
    // Both callbacks must be bound whichever is used in this pass; calling an empty std::function
    // would throw.
    ASSERT_TRUE(loginShell->login->success && loginShell->login->back);
    auto& callback = succeeded ? loginShell->login->success : loginShell->login->back;
    callback(loginShell->login);
    driver.advance(0.5);
    EXPECT_EQ(shell->nav->topViewController(), page);
  }
  // Without this, later tests would get their login pages from this test's shell.
  YRKProjectContext::sharedInstance().setShell(shell);
}

TEST_F(NewsDetailPageTest, SharesGoToTheShareKitsApplicationsWithTheArticlesLink) {
  quillon::peers::AccountService service{{"Qk7#m2Lp9vX4t8Za", nullptr, nullptr, {}, nullptr, {}}};
  quillon::peers::AccountWebServer kits{service};
  ASSERT_TRUE(kits.start());
  // Points the share kits at the local server for this test, so shares are recorded there and can
  // be read back.
  test::ScopedShareKits shareKits(kits.baseUrl(), "wxnewsdetailtest");
  auto& defaults = fnd::UserDefaults::standard();
  // Makes the first share download the thumbnail. The second pass finds it kept, so the loop
  // covers both ways.
  defaults.removeObjectForKey(NewsDetailViewController::kThumbnailKey);
  auto page = open(articleUrl());
  // Set after the page has opened, which shows that the share link and introduction are built when
  // the reader shares, not when the page loads.
  page->setAdvTypeShare("1");
  page->setNewsSummary("<p>两市<b>放量</b>上涨</p>");
  ASSERT_TRUE(drawn(*page));
  // The panel's button 2000 is the WeChat chat (scene 0) and 2001 is Moments (scene 1).
  for (const auto& [button, scene] : {std::pair<int64_t, int>{2000, 0}, {2001, 1}}) {
    ASSERT_TRUE(driver.tap(*page->toolBar()->btnAtIndex(3)));
    driver.advance(0.6);
    ASSERT_TRUE(page->shareView() && page->shareView()->superview());
    EXPECT_TRUE(window->viewWithTag(NewsDetailViewController::kShareCoverTag));
    auto channel = page->shareView()->viewWithTag(button);
    ASSERT_TRUE(channel && driver.tap(*channel)) << button;
    ASSERT_TRUE(settle([&] { return ui::ToastCenter::shared().currentText() == "分享到微信 成功！"; })) << button;
    // Choosing a channel also takes the cover away; if it stayed, it would catch the next pass's
    // tap on the tool bar.
    EXPECT_FALSE(window->viewWithTag(NewsDetailViewController::kShareCoverTag));
    const auto shares = kits.shares();
    ASSERT_FALSE(shares.empty());
    EXPECT_EQ(shares.back().scene, scene);
    EXPECT_EQ(shares.back().title, page->newsTitle());
    EXPECT_EQ(shares.back().url, loop.web.base() + "/wap/html/temp/template.html?jsonurl=" + articleUrl() +
                                     "&from=singlemessage&isappinstalled=1&advTypeShare=1");
    EXPECT_EQ(shares.back().description, "两市放量上涨") << "the summary without its tags";
    const auto kept = defaults.dataForKey(NewsDetailViewController::kThumbnailKey);
    ASSERT_TRUE(kept && !kept->empty()) << "the downloaded thumbnail is kept";
    // Both passes end with the same toast. Left in place, the first one would satisfy the second
    // wait before anything was shared.
    ui::ToastCenter::shared().clear();
  }

  // The stock-friends share opens the circle's composer with the link and the title.
  {
    test::ScopedUserManagement user;
    user.logIn("ann");
    // Calls the action directly instead of going through the panel. The thumbnail kept by the loop
    // is still there, which this share needs to open the composer, so the removal comes after this
    // block.
    page->doShareAction(2009);
    quiesce();
    driver.advance(0.5);
    auto composer = std::dynamic_pointer_cast<YRKStockFriendsShareViewController>(shell->nav->topViewController());
    ASSERT_TRUE(composer);
    EXPECT_EQ(composer->webpageUrl(), page->shareLink());
    EXPECT_EQ(composer->newsContent(), page->newsTitle());
    shell->nav->popViewController(false);
    driver.runUntilIdle();
  }
  defaults.removeObjectForKey(NewsDetailViewController::kThumbnailKey);
  // A share chosen while the page is being left does nothing.
  kits.setShareMode(quillon::peers::AccountWebServer::ShareMode::Cancelled);
  // Going back marks the page as leaving; the share asked for right after it must then be dropped.
  page->handleNaviBack(nullptr);
  page->doShareAction(2000);
  quiesce();
  // The two are the chat and Moments shares from the loop; the stock-friends share never went
  // through the kits' server.
  EXPECT_EQ(kits.shares().size(), 2u);
}

// A guest: "收藏" opens the login page and the favourite follows a login; "问导师" opens only
// the login page; "相关个股" opens the quote list of the article's stocks.
TEST_F(NewsDetailPageTest, AGuestLogsInForTheFavouriteAndTheMentorAndReachesTheRelatedStocks) {
  auto loginShell = std::make_shared<LoginShell>();
  loginShell->nav = shell->nav;
  loginShell->win = shell->win;
  YRKProjectContext::sharedInstance().setShell(loginShell);
  test::ScopedUserManagement user;
  auto page = open(articleUrl());
  ASSERT_TRUE(drawn(*page));
  // Opens the menu anew for each row and returns false if the button, the menu or the row is
  // missing, so the caller's ASSERT reports any of the three.
  const auto tapMenuRow = [&](int64_t row) {
    if (!driver.tap(*page->toolBar()->btnAtIndex(4))) return false;
    auto menu = window->viewWithTag(CMPopView::kContainerTag);
    if (!menu) return false;
    for (const auto& button : ui::test::findAll(*menu, ui::test::Query::ofClass("Button")))
      if (button->tag() == row) return driver.tap(*button);
    return false;
  };

  loginShell->login = CMViewController::create<NewsLoginPage>();
  ASSERT_TRUE(tapMenuRow(1));
  driver.advance(0.5);
  ASSERT_EQ(shell->nav->topViewController(), loginShell->login) << "the mentor asks for a login";
  ASSERT_TRUE(loginShell->login->success);
  // The user is logged in before the callback runs, as after a real login, so the page staying on
  // the article is its choice and not the lack of a user.
  user.logIn("ann");
  loginShell->login->success(loginShell->login);
  driver.advance(0.5);
  EXPECT_EQ(shell->nav->topViewController(), page) << "the mentor page is not opened after the login";
  // Makes the reader a guest again; otherwise the favourite below would go at once without a login
  // page.
  user.user->clearUserInfo();

  loginShell->login = CMViewController::create<NewsLoginPage>();
  ASSERT_TRUE(driver.tap(*page->toolBar()->btnAtIndex(2)));
  driver.advance(0.5);
  ASSERT_EQ(shell->nav->topViewController(), loginShell->login) << "a guest's favourite asks for a login";
  // Nothing may reach the server while the login page is still open.
  EXPECT_TRUE(loop.web.favourites("ann").empty());
  user.logIn("ann");
  // The token has to be saved before the callback, because the callback is what sends the
  // favourite.
  user.user->saveServerToken("tok-ann");
  loginShell->login->success(loginShell->login);
  driver.advance(0.5);
  EXPECT_EQ(shell->nav->topViewController(), page);
  ASSERT_TRUE(settle([&] { return loop.web.favourites("ann").size() == 1; })) << "the favourite follows the login";
  EXPECT_EQ(loop.web.favourites("ann")[0].clickurl, articleUrl());

  ASSERT_TRUE(tapMenuRow(0));
  driver.advance(0.5);
  auto list = std::dynamic_pointer_cast<YRKCommonStockListViewController>(shell->nav->topViewController());
  ASSERT_TRUE(list);
  EXPECT_EQ(list->title(), "相关个股");
  // The list receives the codes in the order in which the page collected them.
  EXPECT_EQ(list->codeList(), page->relatedStockArray());
  shell->nav->popToRootViewController(false);
  driver.runUntilIdle();
  YRKProjectContext::sharedInstance().setShell(shell);
}

// At 375 x 667: the web view over the page above the tool bar, the error view over the whole
// page, the advert of slot 105 under the text, and the share panel at the foot of the screen
// over the half-dimming cover.
TEST_F(NewsDetailPageTest, ItsViewsSitInTheirFramesAt375PointsWide) {
  test::ScopedAdvertisements ads;
  // The advert is put into its slot before the page opens, so it is there when the page asks for
  // it.
  ads.putSlot(ads.pictureSlot(NewsDetailViewController::kAdvertSlot, 1), {ads.banner(0)});
  auto page = open(articleUrl());
  ASSERT_TRUE(drawn(*page));
  // The page is 603 high: the 667-point screen less 64 for the status and navigation bars.
  EXPECT_EQ(page->view()->bounds(), (gfx::Rect{0, 0, 375, 603}));
  // The web view leaves 2 points on either side (375 - 4 = 371) and keeps the full height; the
  // tool bar, from 553 to 603, lies over its foot.
  EXPECT_EQ(page->newsWebView()->frame(), (gfx::Rect{2, 0, 371, 603}));
  EXPECT_EQ(page->toolBar()->frame(), (gfx::Rect{0, 553, 375, 50}));

  auto error = page->errorBGViewTip();
  EXPECT_EQ(error->frame(), page->view()->bounds()) << "over the page, no further";
  const auto subviews = error->subviews();
  ASSERT_EQ(subviews.size(), 2u);
  // Both parts are centred: (375 - 300) / 2 = 37.5 and (375 - 180) / 2 = 97.5. The square ends at
  // 240, ten points above the strip at 250.
  EXPECT_EQ(subviews[0]->frame(), (gfx::Rect{37.5, 250, 300, 30}));
  EXPECT_EQ(subviews[1]->frame(), (gfx::Rect{97.5, 60, 180, 180}));

  // The banner is 750 x 240 pixels: 351 points wide, in proportion.
  auto advert = page->adview();
  ASSERT_TRUE(advert);
  // Sitting in the scroll view rather than over it, the advert moves with the text.
  EXPECT_EQ(advert->superview().get(), static_cast<ui::View*>(page->newsWebView()->scrollView().get()));
  // The engine's height covers the text alone; the advert's position and the scrollable height are
  // both worked out from it.
  const double text = page->newsWebView()->headlessEngine()->contentHeight();
  EXPECT_NEAR(advert->frame().x(), 10, 1e-9);
  EXPECT_NEAR(advert->frame().y(), text + 10, 1e-9);
  EXPECT_NEAR(advert->frame().width(), 351, 1e-9);
  EXPECT_NEAR(advert->frame().height(), 240 * 351 / 750.0, 1e-9);
  // The advert is 112.32 high. The extra 40 is the 10 above it and 30 left below, so that it can
  // be scrolled clear of the page's end.
  EXPECT_NEAR(page->newsWebView()->scrollView()->contentSize().height, text + advert->frame().height() + 40, 1e-9);

  // Reading on (a drag up) hides the tool bar below the page; a drag down brings it back.
  ASSERT_TRUE(driver.drag(*page->newsWebView(), 0, -200));
  driver.advance(0.5);
  // Hidden means moved down by its own height of 50, to the page's lower edge at 603; the web view
  // keeps its frame.
  EXPECT_EQ(page->toolBar()->frame(), (gfx::Rect{0, 603, 375, 50}));
  EXPECT_GT(page->newsWebView()->scrollView()->contentOffset().y, 0) << "and the article scrolls";
  // Shorter than the drag up, so the bar's return does not depend on the whole distance being
  // undone.
  ASSERT_TRUE(driver.drag(*page->newsWebView(), 0, 120));
  driver.advance(0.5);
  EXPECT_EQ(page->toolBar()->frame(), (gfx::Rect{0, 553, 375, 50}));

  ASSERT_TRUE(driver.tap(*page->toolBar()->btnAtIndex(3)));
  driver.advance(0.6);
  // Measured in the window, not the page: 480 + 187 = 667, the foot of the screen.
  EXPECT_EQ(page->shareView()->frame(), (gfx::Rect{0, 480, 375, 187}));
  auto cover = window->viewWithTag(NewsDetailViewController::kShareCoverTag);
  ASSERT_TRUE(cover);
  EXPECT_EQ(cover->frame(), window->bounds());
  // The two halves multiply, so the page behind is darkened by about a quarter.
  EXPECT_DOUBLE_EQ(cover->backgroundColor().a, 0.5) << "black at half";
  EXPECT_DOUBLE_EQ(cover->alpha(), 0.5) << "faded in to half of that";
  // This point lies above the panel's top edge at 480, so the cover gets the tap.
  ASSERT_TRUE(driver.tapAt(*cover, {100, 100}));
  driver.advance(0.6);
  EXPECT_FALSE(window->viewWithTag(NewsDetailViewController::kShareCoverTag)) << "a tap on the cover closes the panel";
}

// What a comment's answer shows: the review notice after the first accepted comment (once it is
// dismissed, the toast "评论成功"), the server's message in an alert, and for a guest (whose
// forward tick is cleared) the login prompt.
TEST_F(NewsDetailPageTest, ACommentsAnswerShowsTheNoticeOnceTheServersMessageOrTheLoginPrompt) {
  // The flag is archived and would outlast the test. It is cleared first so that the notice is
  // due, and again at the end for whatever runs next.
  YRKArchivedFlag::set(NewsDetailViewController::kCommitSuccessKey, false);
  // Gives null when no alert is up, so the same lookup serves the checks that one is shown and
  // that none is.
  const auto shownAlert = [] {
    return std::dynamic_pointer_cast<ui::AlertPanelView>(ui::test::find(ui::test::Query::ofClass("AlertPanelView")));
  };
  const auto tapAlertButton = [&] {
    auto button = driver.find(ui::test::Query::withIdentifier("alert.button.0"));
    return button && driver.tap(*button);
  };
  test::ScopedUserManagement user;
  community.setBlockedWords({"坏词"});
  {
    auto page = open(articleUrl());
    ASSERT_TRUE(drawn(*page));
    ASSERT_TRUE(driver.tap(*page->toolBar()->btnAtIndex(0)));
    auto composer = page->accessoryView();
    EXPECT_FALSE(composer->sendToStockFriendZone()) << "a guest's forward tick is cleared";
    composer->setText("游客评论");
    composer->handleClick();
    ASSERT_TRUE(settle([&] { return window->viewWithTag(CMLogTentionView::kOverlayTag) != nullptr; }))
        << "the server asks for a login: the login prompt";
    driver.advance(0.5);
    // The prompt hangs in the window, so popping the page would not take it along and it would
    // cover the next block.
    if (auto prompt = window->viewWithTag(CMLogTentionView::kOverlayTag)) prompt->removeFromSuperview();
    shell->nav->popToRootViewController(false);
    driver.runUntilIdle();
  }
  {
    user.logIn("ann");
    user.user->saveServerToken("tok-ann");
    // A new page is opened after the login, so nothing of the guest's composer carries over.
    auto page = open(articleUrl());
    ASSERT_TRUE(drawn(*page));
    ASSERT_TRUE(driver.tap(*page->toolBar()->btnAtIndex(0)));
    auto composer = page->accessoryView();
    ASSERT_TRUE(composer);
    composer->setText("好文章");
    composer->handleClick();
    ASSERT_TRUE(settle([&] { return composer->text().empty(); }));
    // The text is emptied at once while the notice is still pending; checking here and again after
    // 0.6 seconds pins down the delay.
    EXPECT_FALSE(shownAlert()) << "the notice comes half a second later";
    driver.advance(0.6);
    auto notice = shownAlert();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->title(), "提示");
    EXPECT_EQ(notice->message(), NewsDetailViewController::kReviewNotice);
    ASSERT_TRUE(tapAlertButton());
    driver.runUntilIdle();
    // The flag is what turns the next accepted comment's answer from the notice into the toast.
    EXPECT_TRUE(YRKArchivedFlag::isSet(NewsDetailViewController::kCommitSuccessKey));

    composer->setText("再评一次");
    composer->handleClick();
    ASSERT_TRUE(settle([&] { return ui::ToastCenter::shared().currentText() == "评论成功"; }));
    // Waits longer than the notice's half-second delay; an earlier look would find no alert even
    // if one were coming.
    driver.advance(0.6);
    EXPECT_FALSE(shownAlert()) << "the notice shows once";

    composer->setText("这是坏词");
    composer->handleClick();
    // On a failed wait the current toast is printed, which tells whether the comment was accepted
    // instead of refused.
    ASSERT_TRUE(settle([&] { return shownAlert() != nullptr; })) << ui::ToastCenter::shared().currentText();
    auto refusal = shownAlert();
    EXPECT_EQ(refusal->title(), "提示信息");
    EXPECT_EQ(refusal->message(), "内容含有敏感词");
    ASSERT_TRUE(tapAlertButton());
    driver.runUntilIdle();
    composer->resignFirst();
  }
  YRKArchivedFlag::set(NewsDetailViewController::kCommitSuccessKey, false);
}

// The share introduction loses its tags; a "<" that no ">" closes is text and stays.
TEST(NewsDetailFlattenHtmlTest, RemovesEachRunFromALessThanToTheNextGreaterThan) {
  // In the third case the "<" before 10 pairs with the ">" of "<b>", so "<10倍的<b>" goes as one run
  // and the words in it are lost. In the second no ">" follows, so the text stays whole; a ">" on
  // its own is kept too.
  const std::pair<const char*, const char*> cases[] = {
      {"<p>两市<b>放量</b>上涨</p>", "两市放量上涨"},
      {"涨幅<5%的个股", "涨幅<5%的个股"},
      {"市盈率<10倍的<b>银行</b>股", "市盈率银行股"},
      {"a > b", "a > b"},
      {"", ""},
  };
  for (const auto& [html, text] : cases) EXPECT_EQ(NewsDetailViewController::_flattenHTML(html), text) << html;
}

}  // namespace NewsDetailViewController_test
}  // namespace yrk
