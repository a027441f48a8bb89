// The post detail cells and the recommendation cell: the post's document (scripts, handlers and
// frames gone, the title escaped, the rules as written), the height the post cell reports once
// its page is laid out and a ".pdf" link going to the browser, the comment cell's author line on
// row 1 and others and its height against the page's rule, the comment time texts, the local
// copy's own avatar, and the recommendation cell's strip, marks, praise look and row height.
// Also the cells in both themes.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CMRecommendDetailCell.h"
#include "CMTransactionRecommendCell.h"
#include "CommonFileFunc.h"
#include "CommonFormatFunc.h"
#include "DLUserManagementTestSupport.h"
#include "Foundation/Device.h"
#include "Foundation/Reachability.h"
#include "Foundation/RunLoop.h"
#include "ReplyFloorCell.h"
#include "TransactionArtwork.h"
#include "TransactionContext.h"
#include "ImageHttpServer.h"
#include "UIImageView+YRKURLCache.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKAppContext.h"
#include "YRKProjectContext.h"
#include "YRKURLCacheManager.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace RecommendCells_test {

// Stands in for the application's shell and records each address by the way it was opened:
// `opened` for an ordinary page, `ownPages` for one loaded as its own web page. The lists are
// mutable because the overrides are const. Both calls return an empty controller, so the code
// under test has something to show.
class Browser : public YRKProjectShell {
 public:
  std::shared_ptr<ui::ViewController> newWebViewController(const std::string& url) const override {
    opened.push_back(url);
    return std::make_shared<ui::ViewController>();
  }
  std::shared_ptr<ui::ViewController> newWebViewControllerForPage(const std::string& url) const override {
    ownPages.push_back(url);
    return std::make_shared<ui::ViewController>();
  }
  std::shared_ptr<ui::NavigationController> navigationViewController(int32_t) const override { return nav; }
  std::shared_ptr<ui::NavigationController> nav =
      std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  mutable std::vector<std::string> opened;
  // Pages that load their address as its own web page's.
  mutable std::vector<std::string> ownPages;
};

// Keeps the reported heights in order of arrival, so back() is the latest and a reporter can serve
// several cells in turn.
class Reporter : public CMRecommendDetailCellDelegate {
 public:
  void recommendCellLoadComplete(float height) override { heights.push_back(height); }
  std::vector<float> heights;
};

class CellsTest : public ::testing::Test {
 protected:
  // The praise file is removed before the new context is built, so that a praise stored by an
  // earlier run does not colour a post here. The screen is fixed at 375 by 667 points, the width
  // that the expected frames below are computed from.
  void SetUp() override {
    ui::Screen::setMetrics({375, 667}, 1);
    CommonFileFunc::removeFilePath(CommonFileFunc::getDocumentFilePath(TransactionContext::kPraiseFile));
    TransactionContext::setShared(std::make_shared<TransactionContext>());
    YRKProjectContext::sharedInstance().setShell(shell);
  }
  // The shell, the context and the device profile are shared by the whole process, so each goes
  // back to its default; the device reset also undoes machine().
  void TearDown() override {
    YRKProjectContext::sharedInstance().setShell(nullptr);
    TransactionContext::setShared(nullptr);
    fnd::Device::current().reset();
  }
  // Changes the model's name alone and keeps the rest of the profile. It must run before a cell is
  // built, because the fonts are already chosen in a newly built cell.
  void machine(const std::string& name) {
    auto profile = fnd::Device::current().profile();
    profile.machine = name;
    fnd::Device::current().setProfile(profile);
  }
  std::shared_ptr<Browser> shell = std::make_shared<Browser>();
  ui::test::Driver driver;
};

// The numbers matter to the tests: no praises but 128 reads show both count colours, and level 3
// gives the mark "L3".
std::shared_ptr<YRKTransactionRecommendDetailItem> post(const std::string& content) {
  auto item = std::make_shared<YRKTransactionRecommendDetailItem>();
  item->setOptionID("p1");
  item->setUserIP("价值投资者");
  item->setTitle("三季报点评");
  item->setContent(content);
  item->setDate("2026-06-25 09:05:00");
  item->setPraise("0");
  item->setViewCount("128");
  item->setComment("2");
  item->setUserLevel(3);
  return item;
}

// The id "-1" makes the comment the user's local copy. Level and bar type are left unset, so a
// test that wants marks sets them.
std::shared_ptr<YRKTransactionRecommendReplyItem> comment(const std::string& id, const std::string& text) {
  auto item = std::make_shared<YRKTransactionRecommendReplyItem>();
  item->setOptionID(id);
  item->setUserIP("股友108");
  item->setContent(text);
  item->setDate("2026-06-25 09:05:00");
  return item;
}

// An empty `url` makes an ordinary post with the strip, any other a link item without it. The item
// has 5 praises and no comments, and no author type until a test sets one.
std::shared_ptr<YRKTransactionRecommendItem> recommendation(const std::string& url = "") {
  auto item = std::make_shared<YRKTransactionRecommendItem>();
  item->setOptionID("r1");
  item->setUserIP("研究员小周");
  item->setTitle("浦发银行深度解读：估值修复的空间与节奏");
  item->setContent("从基本面看，公司的不良率连续三个季度下降，拨备覆盖率回升，估值仍处历史低位。");
  item->setDate("2026-06-25 09:05:00");
  item->setComment("0");
  item->setPraise("5");
  item->setViewCount("0");
  item->setUrl(url);
  return item;
}

TEST_F(CellsTest, PostDocumentKeepsTextAndDropsActiveContent) {
  // One input holds all the kinds of active content at once: a handler attribute, a script with
  // its text, a frame and a script address in a link. The checks after it ask that the plain text
  // and the picture's address outlast their removal.
  const std::string html = RecommendPostHtml::page(
      "<b>标题</b>", "<p onclick=\"x()\">正文<script>steal()</script><iframe src=\"http://a\"></iframe>"
                     "<a href=\"javascript:alert(1)\">链接</a><img src=\"http://127.0.0.1/p.png\"></p>");
  EXPECT_EQ(html.find("<script"), std::string::npos);
  EXPECT_EQ(html.find("steal"), std::string::npos);
  EXPECT_EQ(html.find("onclick"), std::string::npos);
  EXPECT_EQ(html.find("<iframe"), std::string::npos);
  EXPECT_EQ(html.find("javascript:"), std::string::npos);
  EXPECT_NE(html.find("正文"), std::string::npos);
  EXPECT_NE(html.find("http://127.0.0.1/p.png"), std::string::npos);
  // The title is text, not markup.
  EXPECT_NE(html.find("<h3>&lt;b&gt;标题&lt;/b&gt; <br></h3>"), std::string::npos);
  // The style rules are compared as exact text, sizes with six decimals included, so a change of
  // number format or spacing in the document fails here.
  EXPECT_NE(html.find("font-size: 17.000000;line-hight:5px; font-family:\"Helvetica\"; color: #0b0c0f;"),
            std::string::npos);
  EXPECT_NE(html.find("font-size: 18.000000; font-family:\"Helvetica\""), std::string::npos);
  EXPECT_NE(html.find("<span style=\"word-break:break-all\">"), std::string::npos);
}

TEST_F(CellsTest, PostCellReportsItsContentHeightAndSizesItsCard) {
  auto reporter = std::make_shared<Reporter>();
  struct Case {
    const char* name;
    std::string content;
  };
  std::vector<float> heights;
  for (const Case& c : {Case{"short", "一句话。"},
                        Case{"long", std::string("<p>") + std::string(40, 'x') + "</p><p>第二段</p><p>第三段</p>"
                                                                                    "<ul><li>一</li><li>二</li></ul>"}}) {
    auto cell = std::make_shared<CMRecommendDetailCell>();
    cell->setDelegate(reporter);
    cell->setData(post(c.content));
    // The height is known only after the web view has laid out the page, so the loop runs until
    // nothing is pending before it reads a frame.
    driver.runUntilIdle();
    ASSERT_GT(cell->height(), 0) << c.name;
    EXPECT_EQ(reporter->heights.back(), cell->height()) << c.name;
    // The web view starts at 70 and is as tall as the report, and the card is 71 taller than it: a
    // report of 50 gives a web view of 50 and a card of 121.
    EXPECT_DOUBLE_EQ(cell->bgView()->frame().height(), cell->height() + 71) << c.name;
    EXPECT_DOUBLE_EQ(cell->webView()->frame().height(), cell->height()) << c.name;
    EXPECT_DOUBLE_EQ(cell->webView()->frame().y(), 70) << c.name;
    heights.push_back(cell->height());
  }
  EXPECT_GT(heights[1], heights[0]);
}

TEST_F(CellsTest, PostCellAppliesAnItemOnlyWhileAskedTo) {
  auto cell = std::make_shared<CMRecommendDetailCell>();
  cell->setData(post("第一版"));
  const std::string first = cell->html();
  // From here setData must leave the cell alone. The second item differs in its text and in its
  // praise count, so the test sees that neither the document nor the labels are refilled.
  cell->setNeedReload(false);
  auto other = post("第二版");
  other->setPraise("7");
  cell->setData(other);
  EXPECT_EQ(cell->html(), first);
  EXPECT_EQ(cell->praiseLabel()->text(), "0");
}

TEST_F(CellsTest, PostCellCountsAndMarks) {
  auto cell = std::make_shared<CMRecommendDetailCell>();
  auto item = post("x");
  item->setCap("研究员");
  cell->setData(item);
  // A count of 0 is grey and the 128 reads are orange. The badge is laid out from the right, its
  // edge 15 points inside the screen at 360.
  EXPECT_EQ(cell->praiseLabel()->textColor(), gfx::Color::fromRGBHex(0x757575));
  EXPECT_EQ(cell->viewLabel()->textColor(), gfx::Color::fromRGBHex(0xff8208));
  EXPECT_FALSE(cell->levelLabel()->isHidden());
  EXPECT_EQ(cell->levelLabel()->text(), "L3");
  EXPECT_FALSE(cell->capLabel()->isHidden());
  EXPECT_DOUBLE_EQ(cell->capLabel()->frame().maxX(), 375 - 15);
}

// The label of `text` anywhere under `root`.
std::shared_ptr<ui::Label> labelWithText(const ui::ViewPtr& root, const std::string& text) {
  // Searches depth first and returns the first match, or null. Hidden labels are found as well, so
  // a caller that cares must check isHidden itself. `root` must not be null.
  for (const auto& v : root->subviews()) {
    if (auto l = std::dynamic_pointer_cast<ui::Label>(v); l && l->text() == text) return l;
    if (auto found = labelWithText(v, text)) return found;
  }
  return nullptr;
}

// The marks follow the name, measured as the author line lays them out, at 375 points.
TEST_F(CellsTest, AuthorLineMarksFollowTheNameAt375) {
  auto item = post("x");
  item->setBarType(1);
  item->setCap("研究员");
  auto head = std::make_shared<CMRecommendDetailCell>();
  head->setData(item);
  // The name is measured with the same font, limits and line breaking as the author line, since
  // other ones would give another width. For a name 80 wide the level mark starts at 135, and the
  // bar mark at 156: the level's 16 and a gap of 5.
  const double f =
      gfx::measureText(item->userIP(), gfx::Font::systemFont(16), {320, 30}, gfx::LineBreakMode::CharWrap).width;
  EXPECT_EQ(head->levelLabel()->frame(), (gfx::Rect{f + 55, 12, 16, 16}));
  auto bar = labelWithText(head, "吧主");
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->isHidden());
  EXPECT_EQ(bar->frame(), (gfx::Rect{f + 55 + 21, 12, 28, 16}));
  const gfx::Size cap = gfx::measureText("研究员", head->capLabel()->font());
  // The badge is 10 wider and 5 taller than its text and ends at 360: a text 36 wide gives a badge
  // of 46 that starts at 314.
  EXPECT_EQ(head->capLabel()->frame(), (gfx::Rect{375 - 15 - cap.width - 10, 15, cap.width + 10, cap.height + 5}));

  for (int32_t row : {1, 2}) {
    auto reply = comment("c1", "同意");
    reply->setUserLevel(3);
    reply->setBarType(1);
    auto cell = std::make_shared<CMRecommendCommentCell>();
    cell->setData(reply, 2, row);
    const double top = row == 1 ? 43 : 13;
    const double u =
        gfx::measureText(reply->userIP(), gfx::Font::systemFont(14), {150, 50}, gfx::LineBreakMode::CharWrap).width;
    EXPECT_EQ(cell->levelLabel()->frame(), (gfx::Rect{u + 55, top, 16, 16})) << row;
    EXPECT_EQ(cell->levelLabel()->text(), "L3");
    auto replyBar = labelWithText(cell, "吧主");
    ASSERT_NE(replyBar, nullptr);
    EXPECT_EQ(replyBar->frame(), (gfx::Rect{u + 55 + 21, top, 28, 16})) << row;
    EXPECT_EQ(cell->userImgView()->frame(), (gfx::Rect{10, top, 30, 30})) << row;
    // Level 0 on reuse: no mark.
    reply->setUserLevel(0);
    cell->setData(reply, 2, row);
    EXPECT_TRUE(cell->levelLabel()->isHidden()) << row;
  }
}

TEST_F(CellsTest, PdfLinkInThePostOpensTheBrowserAndLeavesThePost) {
  auto cell = std::make_shared<CMRecommendDetailCell>();
  cell->setData(post("正文"));
  driver.runUntilIdle();
  ui::HeadlessWebEngine* engine = cell->webView()->headlessEngine();
  ASSERT_NE(engine, nullptr);
  // The document and the number of loads are noted before the taps, to prove afterwards that the
  // post is still the page shown.
  const std::string shown = engine->html();
  const size_t loads = engine->loads().size();
  // The reader taps links of the body as the page offers them.
  const std::string pdf = "http://127.0.0.1/report/annual.PDF";
  // A false answer means that the web view must not follow the link itself. The upper-case ".PDF"
  // shows that the ending is matched whatever its case.
  EXPECT_FALSE(engine->fireNavigation(pdf));
  EXPECT_FALSE(engine->fireNavigation("http://127.0.0.1/report/brief.pdf"));
  driver.runUntilIdle();
  EXPECT_EQ(engine->html(), shown);
  EXPECT_EQ(engine->loads().size(), loads);
  // A link of the body comes from the community service like its author's: the browser loads
  // it as that web page's own, never as the application's request.
  EXPECT_EQ(shell->ownPages, (std::vector<std::string>{pdf, "http://127.0.0.1/report/brief.pdf"}));
  EXPECT_TRUE(shell->opened.empty());
  // An ordinary link is left to the web view: the answer is true and the shell hears nothing of
  // it, so the list stays at two.
  EXPECT_TRUE(engine->fireNavigation("http://127.0.0.1/report/annual.html"));
  EXPECT_EQ(shell->ownPages.size(), 2u);
}

// An author's link comes from the community service: the post's, a comment's and a
// recommendation's author open it as its own web page, never as the application's request.
TEST_F(CellsTest, AuthorsLinksOpenAsTheirOwnPages) {
  // The address has a query of its own, and the comparison at the end requires the whole of it to
  // reach the shell unchanged.
  const std::string link = "https://outside.test/author/7?yrk_browser_url&type=2987";
  auto detail = post("正文");
  detail->setAuthorLink(link);
  auto detailCell = std::make_shared<CMRecommendDetailCell>();
  detailCell->setData(detail);
  auto reply = comment("c1", "同意");
  reply->setAuthorLink(link);
  auto replyCell = std::make_shared<CMRecommendCommentCell>();
  replyCell->setData(reply, 1, 1);
  // The reader taps the avatars as they are shown, one cell under the other.
  ui::WindowRegistry::shared().reset();
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  // The post takes the first 150 points and the comment begins below it, so neither cell covers
  // the other's avatar.
  detailCell->setFrame({0, 0, 375, 150});
  replyCell->setFrame({0, 150, 375, CMRecommendCommentCell::commentRowHeight(*reply, 1, 375)});
  window->addSubview(detailCell);
  window->addSubview(replyCell);
  driver.runUntilIdle();
  const auto avatarMiddle = [](const ui::View& avatar) { return avatar.frame().center(); };
  ASSERT_TRUE(driver.tapAt(*detailCell, avatarMiddle(*detailCell->userImgView())));
  ASSERT_TRUE(driver.tapAt(*replyCell, avatarMiddle(*replyCell->userImgView())));
  window.reset();
  ui::WindowRegistry::shared().reset();
  auto row = recommendation();
  row->setAuthorType("2");
  row->setAuthorLink(link);
  auto rowCell = std::make_shared<CMTransactionRecommendCell>();
  rowCell->setData(row);
  // The recommendation's handler is called directly here;
  // RecommendationTapsReachTheDelegateAndTheAuthor makes the same step with real taps.
  rowCell->jumpButtonClick();
  EXPECT_EQ(shell->ownPages, (std::vector<std::string>{link, link, link}));
  EXPECT_TRUE(shell->opened.empty());
}

TEST_F(CellsTest, CommentAuthorLineAndHeightFollowTheRow) {
  const double l12 = SystemFontLineHeight(12), l14 = SystemFontLineHeight(14);
  for (int32_t row : {1, 2}) {
    auto item = comment("c1", "我认为短期还有回调的可能，仓位不宜过重，等待放量突破再加仓更稳妥一些。");
    CMRecommendCommentCell cell;
    cell.setData(item, 12, row);
    cell.setCommentTagHidden(row != 1);
    // With line heights of 17 for size 14 and 14 for size 12, say, row 1 has its name at 43, its
    // time at 43 + 17 + 3 = 63 and its text at 43 + 17 + 13 + 14 + 3 = 90. On row 2 each of them
    // is 30 less.
    const double top = row == 1 ? 43 : 13;
    EXPECT_DOUBLE_EQ(cell.titleLabel()->frame().y(), top) << row;
    EXPECT_DOUBLE_EQ(cell.dateLabel()->frame().y(), top + l14 + 3) << row;
    EXPECT_DOUBLE_EQ(cell.contentLabel()->frame().y(), top + l14 + 13 + l12 + 3) << row;
    EXPECT_EQ(cell.commentTag()->isHidden(), row != 1);
    EXPECT_EQ(cell.commentNumLabel()->text(), "12");
    // The card fills the row the page gives the comment.
    const double rowHeight = CMRecommendCommentCell::commentRowHeight(*item, row, 375);
    EXPECT_NEAR(cell.bgView()->frame().height(), rowHeight, 1e-9) << row;
    EXPECT_NEAR(rowHeight, cell.contentLabel()->frame().height() + l12 + l14 + 42 + (row == 1 ? 30 : 0), 1e-9) << row;
  }
}

TEST_F(CellsTest, CommentTimes) {
  // The day is read from the clock in the same form as the posts' dates, because the "今日" texts
  // depend on it.
  const std::string today = CommonFormatFunc::getCurrentDateTimeWithFormatter("yyyy-MM-dd").value_or("");
  struct Case {
    std::string in, out;
  };
  // The hour loses its leading zero, the minutes keep theirs and the seconds are dropped. Another
  // day shows month and day without the year, even one as far back as 2001. Empty text and text
  // that is no date give an empty string.
  for (const Case& c : {Case{today + " 09:05:00", "今日 9:05"}, Case{today + " 21:30:59", "今日 21:30"},
                        Case{"2001-06-25 09:05:00", "6月25日 9:05"}, Case{"", ""}, Case{"昨天", ""}})
    EXPECT_EQ(CMRecommendCommentCell::getTimeWithSpecialFormat(c.in), c.out) << c.in;
}

TEST_F(CellsTest, LocalCopyShowsTheUsersOwnAvatar) {
  test::ScopedUserManagement user;
  gfx::Image mine = gfx::Image::solidColor(gfx::Color::fromRGB(200, 0, 0), {30, 30});
  user.user->setUserAvator(mine);
  auto item = comment("-1", "刚发的评论");
  // The comment has a picture address too, which shows that the local copy's id wins over it. The
  // pixels are compared, because equal pictures need not be the same object.
  item->setImgUrl("http://127.0.0.1/avatar.png");
  CMRecommendCommentCell cell;
  cell.setData(item, 1, 1);
  EXPECT_EQ(cell.userImgView()->image().pixels(), mine.pixels());
}

// A cell reused for the local copy while the previous author's picture is still on its way:
// the picture arriving later must not take the place of the user's own avatar.
TEST_F(CellsTest, LocalCopyKeepsTheOwnAvatarWhenAnEarlierPictureArrives) {
  quillon::peers::ImageHttpServer server;
  ASSERT_TRUE(server.start());
  server.setImage("/other.png", gfx::Image::solidColor(gfx::Color::fromRGB(0, 0, 200), {30, 30}).pngData(), "image/png");
  // The server is told to hold the answer before the first request, so the test alone decides when
  // the picture arrives.
  server.setHeld("/other.png", true);
  test::ScopedUserManagement user;
  gfx::Image mine = gfx::Image::solidColor(gfx::Color::fromRGB(200, 0, 0), {30, 30});
  user.user->setUserAvator(mine);

  CMRecommendCommentCell cell;
  auto other = comment("c1", "先到的评论");
  other->setImgUrl(server.urlFor("/other.png"));
  cell.setData(other, 2, 2);
  const auto run = [](const std::function<bool()>& done) { return fnd::RunLoop::main().runUntil(done, 20); };
  // Waits until the request has reached the server. Reusing the cell earlier could mean that no
  // picture is on its way, and the test would pass without trying anything.
  ASSERT_TRUE(run([&] { return server.heldCount("/other.png") == 1; }));
  cell.setData(comment("-1", "刚发的评论"), 2, 1);
  // Checked before the release too, so that a failure at the end can only come from the late
  // picture.
  ASSERT_EQ(cell.userImgView()->image().pixels(), mine.pixels());

  // Another view of the same address shows when the held answer has come in.
  auto probe = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, 30, 30});
  bool probed = false;
  UIImageView_YRKURLCache::yrk_setImageWithURL(probe, server.urlFor("/other.png"),
                                               [&](const gfx::Image&, const auto&, const std::string&) { probed = true; });
  server.setHeld("/other.png", false);
  server.release("/other.png");
  ASSERT_TRUE(run([&] { return probed; }));
  // The probe's callback may run before the one belonging to the cell's request, so whatever is
  // still queued gets its turn before the last check.
  fnd::RunLoop::main().runUntilIdle(20);
  EXPECT_EQ(cell.userImgView()->image().pixels(), mine.pixels());
}

TEST_F(CellsTest, RecommendationStripAndRowHeight) {
  const double w = 375;
  auto post = recommendation();
  auto link = recommendation("http://127.0.0.1/article.html");
  // The two items differ in `url` alone, so the difference is the end of the row: 36 for the strip
  // less 6 for a link item.
  EXPECT_DOUBLE_EQ(CMTransactionRecommendCell::rowHeight(*post, w) - CMTransactionRecommendCell::rowHeight(*link, w), 30);
  for (const auto& item : {post, link}) {
    CMTransactionRecommendCell cell;
    cell.setData(item);
    const bool strip = item->url().empty();
    EXPECT_EQ(cell.commentButton()->isHidden(), !strip);
    EXPECT_EQ(cell.praiseButton()->isHidden(), !strip);
    // The card starts 8 points down and its text runs 8 points further than the row rule
    // counts (13 under the time instead of 5), less the row rule's larger name line, so it ends
    // a little into the next row's margin.
    const double over = 2 - (SystemFontLineHeight(14) - SystemFontLineHeight(13));
    EXPECT_NEAR(cell.bgView()->frame().maxY(), CMTransactionRecommendCell::rowHeight(*item, w) + over, 0.01)
        << item->url();
  }
  post->setNeedShowHot(true);
  // The hot mark raises the post's top from 8 to 31, which is 23 more, and with the strip's 30 the
  // difference is 53. The link item has no mark and stays as it was.
  EXPECT_DOUBLE_EQ(CMTransactionRecommendCell::rowHeight(*post, w) - CMTransactionRecommendCell::rowHeight(*link, w), 53);
}

std::vector<double> frameOf(const ui::View& v) {
  const gfx::Rect f = v.frame();
  return {f.x(), f.y(), f.width(), f.height()};
}

// The views as built and after a fill, at 375 points wide, on an ordinary model and on the
// larger-font one: the time under the name by the smaller name font's line, the name as wide
// as half the screen less 50, the title, the content and the strip each below the last.
TEST_F(CellsTest, RecommendationFramesAt375) {
  struct Case {
    const char* machine;
    int l;
  };
  for (const Case& c : {Case{"iPhone8,1", 0}, Case{"iPhone7,2", 1}}) {
    // Set before the cell is built, as the frames are first checked in the state the constructor
    // leaves them in.
    machine(c.machine);
    const double nameLine = SystemFontLineHeight(13 + c.l);
    CMTransactionRecommendCell cell;
    // Before a fill the time lies 21 below the name's line height and the separator 10 below it;
    // setData moves the time up to 13, and places the separator by the line of the font one point
    // larger.
    EXPECT_EQ(frameOf(*cell.dateLabel()), (std::vector<double>{40, nameLine + 21, 150, 20})) << c.machine;
    EXPECT_EQ(frameOf(*cell.nameSepLine()), (std::vector<double>{40, nameLine + 10, 200, 1})) << c.machine;

    cell.setData(recommendation());
    EXPECT_EQ(frameOf(*cell.nameLabel()), (std::vector<double>{40, 8, 375 / 2.0 - 50, 20})) << c.machine;
    EXPECT_DOUBLE_EQ(cell.nameSepLine()->frame().y(), SystemFontLineHeight(14 + c.l) + 12) << c.machine;
    const double timeY = nameLine + 13;
    EXPECT_EQ(frameOf(*cell.dateLabel()), (std::vector<double>{40, timeY, 150, 20})) << c.machine;
    const gfx::Rect title = cell.titleLabel()->frame();
    EXPECT_NEAR(title.y(), timeY + SystemFontLineHeight(10 + c.l) + 13, 1e-9) << c.machine;
    EXPECT_DOUBLE_EQ(title.x(), 5);
    EXPECT_DOUBLE_EQ(title.width(), 355);
    const gfx::Rect content = cell.contentLabel()->frame();
    EXPECT_NEAR(content.y(), title.maxY() + 8, 1e-9) << c.machine;
    EXPECT_EQ(frameOf(*cell.bgView()), (std::vector<double>{5, 8, 365, content.maxY() + 13 + 30}));
    // The title and the content are placed inside the card but the strip's buttons in the cell, so
    // the card's own top of 8 is added to the content's end.
    const double stripY = 8 + content.maxY() + 13;
    // The card's 365 points are shared by three buttons of about 121.67 each, which start at 5,
    // 126.67 and 248.33. `tag` counts them from the left.
    const double third = 365 / 3.0;
    int tag = 0;
    for (const auto& b : {cell.commentButton(), cell.praiseButton(), cell.viewButton()}) {
      const gfx::Rect f = b->frame();
      EXPECT_NEAR(f.x(), 5 + tag * third, 1e-9) << tag;
      EXPECT_NEAR(f.y(), stripY, 1e-9) << tag;
      EXPECT_NEAR(f.width(), third, 1e-9) << tag;
      EXPECT_DOUBLE_EQ(f.height(), 30) << tag;
      ++tag;
    }
    EXPECT_NEAR(cell.stripLine()->frame().y(), stripY - 0.5, 1e-9);
    EXPECT_NEAR(cell.viewLabel()->frame().y(), stripY + 6, 1e-9);
    // The photo button covers the avatar and the name.
    EXPECT_GT(cell.userPhotoButton()->frame().width(), 35);
  }
}

// Notes the row's index and not the cell, since a table reuses its cells and the index is what
// tells the rows apart.
class StripRecorder : public CMTransactionRecmdCellDelegate {
 public:
  void transactionRecmdCell(CMTransactionRecommendCell& cell, int32_t type) override {
    taps.push_back({cell.index(), type});
  }
  std::vector<std::pair<int32_t, int32_t>> taps;
};

// Taps as a person makes them: the comment and praise buttons report their type with the row,
// the read button nothing; the avatar and the name open the author's link, the name only when
// the item has an author type.
TEST_F(CellsTest, RecommendationTapsReachTheDelegateAndTheAuthor) {
  ui::WindowRegistry::shared().reset();
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto recorder = std::make_shared<StripRecorder>();
  auto cell = std::make_shared<CMTransactionRecommendCell>();
  // An index other than the default 0, so that the records show it was really taken from the cell.
  cell->setIndex(4);
  cell->setDelegate(recorder);
  auto item = recommendation();
  item->setAuthorType("2");
  item->setAuthorLink("https://outside.test/author/9");
  cell->setData(item);
  cell->setFrame({0, 0, 375, CMTransactionRecommendCell::rowHeight(*item, 375)});
  window->addSubview(cell);
  driver.runUntilIdle();

  ASSERT_TRUE(driver.tap(*cell->commentButton()));
  ASSERT_TRUE(driver.tap(*cell->praiseButton()));
  // The result of this tap is not asserted; what counts is that the list below holds just the two
  // taps before it.
  driver.tap(*cell->viewButton());
  EXPECT_EQ(recorder->taps, (std::vector<std::pair<int32_t, int32_t>>{{4, 0}, {4, 1}}));

  ASSERT_TRUE(driver.tap(*cell->userPhotoButton()));
  // The photo button is tapped first, then the name button close to its right end, 2 points below
  // its top. Both must open the same link, so the shell records it twice.
  ASSERT_TRUE(driver.tapAt(*cell->nameTapButton(), {cell->nameTapButton()->frame().width() - 5, 2}));
  EXPECT_EQ(shell->ownPages, (std::vector<std::string>{item->authorLink(), item->authorLink()}));

  // This item has a link but no author type. Filling the same cell with it must also switch the
  // name button off again, as the fill before had switched it on.
  auto plain = recommendation();
  plain->setAuthorLink("https://outside.test/author/9");
  cell->setData(plain);
  EXPECT_FALSE(cell->nameTapButton()->isUserInteractionEnabled());
  driver.runUntilIdle();
  window.reset();
  ui::WindowRegistry::shared().reset();
}

// The author's picture loads unless photos are limited to Wi-Fi and the network is another kind;
// then the default avatar shows, also in place of the previous row's picture.
TEST_F(CellsTest, RecommendationAvatarFollowsTheWiFiLimit) {
  const std::string url = "http://127.0.0.1:9/avatar/recommend-cell.png";
  const gfx::Image picture = gfx::Image::solidColor(gfx::Color::fromRGB(0, 120, 0), {30, 30});
  auto& cache = YRKURLCacheManager::sharedYRKURLCacheManager();
  // The picture is put into the memory cache under its address, so showing it does not depend on a
  // server.
  cache._saveMemoryCache(picture, url);
  // The limit is a setting of the whole application; it is kept here and put back at the end, as
  // are the network override and the cache.
  const bool limitBefore = YRKAppContext::sharedInstance().showUserPhotoInWiFi();
  const gfx::Image fallback = TransactionArtwork::image("Home", "defaultAvator.png");
  struct Case {
    bool limited;
    fnd::NetworkStatus network;
    bool shown;
  };
  // One cell serves all three cases. The second therefore finds the author's picture from the
  // first still in the view and must replace it with the default, and the third must bring it
  // back.
  CMTransactionRecommendCell cell;
  auto item = recommendation();
  item->setImgUrl(url);
  for (const Case& c : {Case{false, fnd::NetworkStatus::ReachableViaWWAN, true},
                        Case{true, fnd::NetworkStatus::ReachableViaWWAN, false},
                        Case{true, fnd::NetworkStatus::ReachableViaWiFi, true}}) {
    YRKAppContext::sharedInstance().setShowUserPhotoInWiFi(c.limited);
    fnd::Reachability::setStatusOverride(c.network);
    cell.setData(item);
    driver.runUntilIdle();
    const gfx::Image shown = cell.userImgView()->image();
    ASSERT_FALSE(shown.isNull()) << c.limited << " " << int(c.network);
    // The middle pixel of the 30 by 30 picture is enough to tell it from the default avatar.
    EXPECT_EQ(shown.colorAt(15, 15), (c.shown ? picture : fallback).colorAt(15, 15))
        << c.limited << " " << int(c.network);
  }
  fnd::Reachability::setStatusOverride(std::nullopt);
  YRKAppContext::sharedInstance().setShowUserPhotoInWiFi(limitBefore);
  cache.cleanMemoryCache();
}

TEST_F(CellsTest, RecommendationMarksAcrossReuse) {
  CMTransactionRecommendCell cell;
  struct Case {
    int32_t level, barType;
    bool bigV;
  };
  // The order makes reuse matter: the second case must hide the bar label that the first showed,
  // and the third must hide the bar image and the big-V mark while the level changes from "L2" to
  // "L3".
  for (const Case& c : {Case{0, 1, false}, Case{2, 2, true}, Case{3, 0, false}}) {
    auto item = recommendation();
    item->setUserLevel(c.level);
    item->setBarType(c.barType);
    item->setIsBigV(c.bigV);
    cell.setData(item);
    EXPECT_EQ(cell.levelLabel()->isHidden(), c.level < 1) << c.level;
    if (c.level >= 1) {
      EXPECT_EQ(cell.levelLabel()->text(), "L" + std::to_string(c.level));
    }
    EXPECT_EQ(cell.postBarLabel()->isHidden(), c.barType != 1) << c.barType;
    EXPECT_EQ(cell.postBarImgView()->isHidden(), c.barType != 2) << c.barType;
    EXPECT_EQ(cell.vipImgView()->isHidden(), !c.bigV);
  }
  // A null item or one of another kind leaves the cell as it was.
  cell.setData(nullptr);
  cell.setData(std::make_shared<YRKTransactionRecommendReplyItem>());
  EXPECT_EQ(cell.levelLabel()->text(), "L3");
}

TEST_F(CellsTest, RecommendationPraiseLookAndLongBadge) {
  CMTransactionRecommendCell cell;
  auto item = recommendation();
  // Three comments give the comment title colour 348. The five praises do not do the same for the
  // praise title: that goes by whether the user has praised this post.
  item->setComment("3");
  cell.setData(item);
  EXPECT_EQ(cell.praiseColorId(), 341u);
  EXPECT_EQ(cell.commentColorId(), 348u);
  // "r1" is the id that recommendation() gives. The context alone changes the praise look, and it
  // shows at the next setData.
  TransactionContext::sharedInstance().addTransactPraiseWithOptionString("r1");
  item->setComment("0");
  item->setCap("这是一位非常资深的证券分析师和基金经理");
  cell.setData(item);
  EXPECT_EQ(cell.praiseColorId(), 348u);
  EXPECT_EQ(cell.commentColorId(), 341u);
  EXPECT_FALSE(cell.userType()->isHidden());
  // The long badge may be at most (375 - 10) / 2 - 30 + 10 = 162.5 wide, so it cannot take over
  // the name's half of the card.
  EXPECT_LE(cell.userType()->frame().width(), (375 - 10) / 2.0 - 30 + 10);
}

TEST_F(CellsTest, LargerFontsOnTheLargeModel) {
  machine("iPhone7,2");
  CMTransactionRecommendCell cell;
  // The sizes are one above the ordinary 14, 15 and 10.
  EXPECT_DOUBLE_EQ(cell.nameLabel()->font().pointSize(), 15);
  EXPECT_DOUBLE_EQ(cell.titleLabel()->font().pointSize(), 16);
  EXPECT_DOUBLE_EQ(cell.dateLabel()->font().pointSize(), 11);
}

// ---- both themes ----

ui::ViewPtr detailCells(const gfx::Rect& bounds) {
  auto view = std::make_shared<ui::View>(bounds);
  view->setBackgroundColor(gfx::Color::fromRGBHex(0xEAEBEB));
  auto head = std::make_shared<CMRecommendDetailCell>();
  // The text has bold type and a list, so the picture also shows how the document's style treats
  // markup.
  auto item = post("<p>公司三季度营收同比增长<b>12.6%</b>，毛利率环比回升。</p><ul><li>现金流改善</li><li>新产能年底投产</li></ul>");
  item->setCap("研究员");
  item->setPraise("3");
  head->setData(item);
  // The post gets a fixed height of 260 rather than the one its cell reports, and the comments
  // start right under it.
  head->setFrame({0, 0, bounds.width(), 260});
  view->addSubview(head);
  double y = 260;
  int row = 1;
  for (const char* text : {"分析得很到位，收藏了。", "估值确实不高，但行业景气度一般，短期看资金，长期看业绩，等回调到年线附近再考虑。"}) {
    auto c = comment("c" + std::to_string(row), text);
    // The row number also serves as level and bar type, so the two comments show different marks.
    // Only the first row keeps its comment tag, for which its height has the extra room.
    c->setUserLevel(row);
    c->setBarType(row);
    auto cell = std::make_shared<CMRecommendCommentCell>();
    cell->setData(c, 2, row);
    cell->setCommentTagHidden(row != 1);
    const double h = CMRecommendCommentCell::commentRowHeight(*c, row, bounds.width());
    cell->setFrame({0, y, bounds.width(), h});
    view->addSubview(cell);
    y += h;
    ++row;
  }
  auto empty = std::make_shared<CMRecommendDefaultCell>();
  empty->setFrame({0, y + 10, bounds.width(), CMRecommendDefaultCell::kHeight});
  view->addSubview(empty);
  return view;
}

ui::ViewPtr recommendCells(const gfx::Rect& bounds) {
  auto view = std::make_shared<ui::View>(bounds);
  double y = 0;
  // The three items cover the row's variants: an ordinary post with level, big-V mark, badge and
  // counts; a link item without the strip, with the bar owner as a label; and a post with an empty
  // title and the owner as an image. Their ids differ because the praised look goes by id.
  auto a = recommendation();
  a->setUserLevel(3);
  a->setIsBigV(true);
  a->setCap("研究员");
  a->setComment("12");
  a->setViewCount("356");
  auto b = recommendation("http://127.0.0.1/a.html");
  b->setOptionID("r2");
  b->setBarType(1);
  b->setUserLevel(2);
  auto c = recommendation();
  c->setOptionID("r3");
  c->setTitle("");
  c->setBarType(2);
  for (const auto& item : {a, b, c}) {
    auto cell = std::make_shared<CMTransactionRecommendCell>();
    cell->setData(item);
    const double h = CMTransactionRecommendCell::rowHeight(*item, bounds.width());
    cell->setFrame({0, y, bounds.width(), h});
    view->addSubview(cell);
    y += h;
  }
  return view;
}

QUILLON_GALLERY_PAGE(TransactionViews, RecommendDetailCells, quillon::gallery::galleryViewPage(detailCells, 0));
QUILLON_GALLERY_PAGE_SIZED(TransactionViews, RecommendCells, 375, 460, quillon::gallery::galleryViewPage([](const gfx::Rect& b) {
  // The praise is added before the cells are built, because a fill decides the look; only the
  // third row, "r3", shows it.
  TransactionContext::sharedInstance().addTransactPraiseWithOptionString("r3");
  return recommendCells(b);
}));

}  // namespace RecommendCells_test
}  // namespace yrk
