// The comment list page against the loopback news services: the thread paged from service 101,
// the more row, the text steps, dictation into the input, and submissions: accepted, refused
// (the text stays), over-long, empty. Goldens at two text sizes in both themes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CMGGHDTableCell.h"
#include "CMLoadingStatusViews.h"
#include "SDK/IFlySpeechRecognizer.h"
#include "SpeakViewObject.h"
#include "SpeechKitFake.h"
#include "UIKit/AlertView.h"
#include "UIKit/Toast.h"
#include "YRKAppContext.h"
#include "YRKPZZJViewController.h"
#include "YRKTransactionRecords.h"
#include "YRKUIThemeManger.h"
#include "testing/NewsPagesTestSupport.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKPZZJViewController_test {

class CommentListTest : public test::NewsPagesTest {
 protected:
  void SetUp() override {
    NewsPagesTest::SetUp();
    fontSize = YRKAppContext::sharedInstance().pzzjFontSize();
    YRKAppContext::sharedInstance().setPzzjFontSize(16);
    showInNavigation(CMViewController::create<CMViewController>());
  }
  void TearDown() override {
    YRKAppContext::sharedInstance().setPzzjFontSize(fontSize);
    ui::ToastCenter::shared().clear();
    NewsPagesTest::TearDown();
  }
  // `count` comments on the item, oldest first.
  void seed(int count) {
    for (int i = 1; i <= count; ++i) loop.news.addComment(kNews, "第" + std::to_string(i) + "条评论：\r\n\r\n看好后市");
  }
  std::shared_ptr<YRKPZZJViewController> open() {
    YRKPZZJViewController::openComments(kNews, "两市成交额回升");
    driver.advance(1);
    auto page = std::dynamic_pointer_cast<YRKPZZJViewController>(shell->nav->topViewController());
    EXPECT_TRUE(page);
    if (page) {
      EXPECT_TRUE(settle([&] { return !page->isLoading() && !page->requestedPages().empty(); }));
    }
    return page;
  }
  bool toastShown(const std::string& text) {
    auto& t = ui::ToastCenter::shared();
    const auto queued = t.queuedTexts();
    return t.currentText() == text || (!t.shownTexts().empty() && t.shownTexts().back() == text) ||
           (!queued.empty() && queued.back() == text);
  }
  void type(YRKPZZJViewController& page, const std::string& text) {
    auto& field = *page.messageInputView()->textView();
    field.setText(text);
    page.textViewDidChange(field);
  }
  static constexpr const char* kNews = "1001";
  int32_t fontSize = 16;
};

TEST_F(CommentListTest, TheThreadPagesOnFromTheMoreRow) {
  seed(12);
  auto page = open();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->dataListArray().size(), 10u);
  EXPECT_EQ(page->nextPage(), 2);
  auto& table = *page->newsListTableView();
  EXPECT_EQ(table.numberOfRowsInSection(0), 11);
  // Row 0 carries the page's subtitle and the counts; later rows their author and no counts.
  auto first = std::dynamic_pointer_cast<CMGGHDTableCell>(table.cellForRowAtIndexPath({0, 0}));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->userLabel()->text(), "两市成交额回升");
  EXPECT_EQ(first->scanLabel()->text(), "浏览：0");
  EXPECT_EQ(first->contentLabel()->attributedText().string(), "第12条评论：\n看好后市") << "newest first, one break";
  auto second = std::dynamic_pointer_cast<CMGGHDTableCell>(table.cellForRowAtIndexPath({0, 1}));
  ASSERT_TRUE(second);
  EXPECT_EQ(second->userLabel()->text(), "股友");
  EXPECT_EQ(second->scanLabel()->text(), "");
  EXPECT_DOUBLE_EQ(table.rectForRowAtIndexPath({0, 0}).height(), page->rowHeight(0));
  EXPECT_DOUBLE_EQ(table.rectForRowAtIndexPath({0, 10}).height(), 40);
  // Each row's line lies along its own bottom, whatever height the row had when the cell was made
  // or last used.
  driver.runUntilIdle();
  for (const auto& shown : table.visibleCells()) {
    auto line = shown->contentView()->viewWithTag(7001);
    ASSERT_TRUE(line);
    EXPECT_DOUBLE_EQ(line->frame().maxY(), shown->contentView()->bounds().height());
  }

  table.scrollToRowAtIndexPath({0, 10}, ui::TableViewScrollPosition::Bottom, false);
  driver.runUntilIdle();
  ASSERT_TRUE(page->pullMoreCell());
  EXPECT_EQ(page->pullMoreCell()->getMoreLabelText(), "更多...");
  page->didSelectRowAtIndexPath(table, {0, 10});
  ASSERT_TRUE(settle([&] { return page->dataListArray().size() == 12 && !page->isLoading(); }));
  EXPECT_EQ(page->requestedPages().back(), 2);
  table.scrollToRowAtIndexPath({0, 12}, ui::TableViewScrollPosition::Bottom, false);
  driver.runUntilIdle();
  EXPECT_EQ(page->pullMoreCell()->getMoreLabelText(), "全部加载完了!");
  // At the end: neither a tap nor a pull asks for more.
  const size_t asked = page->requestedPages().size();
  page->didSelectRowAtIndexPath(table, {0, 12});
  page->scrollViewWillBeginDecelerating(table);
  quiesce();
  EXPECT_EQ(page->requestedPages().size(), asked);
}

TEST_F(CommentListTest, ALongSubtitleGetsRoomForItsSecondLine) {
  seed(2);
  // One line in the page's width, two in the cell's user line.
  YRKPZZJViewController::openComments(kNews, "消费电子旺季来临，龙头公司产能利用率回升");
  driver.advance(1);
  auto page = std::dynamic_pointer_cast<YRKPZZJViewController>(shell->nav->topViewController());
  ASSERT_TRUE(page);
  ASSERT_TRUE(settle([&] { return !page->isLoading() && page->dataListArray().size() == 2; }));
  driver.runUntilIdle();
  auto first = std::dynamic_pointer_cast<CMGGHDTableCell>(page->newsListTableView()->cellForRowAtIndexPath({0, 0}));
  ASSERT_TRUE(first);
  EXPECT_GT(first->userLabel()->frame().height(), 30) << "the subtitle wraps";
  EXPECT_LE(first->dateLabel()->frame().maxY(), page->rowHeight(0)) << "the counts stay in their row";
}

TEST_F(CommentListTest, OneCommentHasNoMoreRowAndTextStepsCycle) {
  seed(1);
  auto page = open();
  ASSERT_TRUE(page);
  auto& table = *page->newsListTableView();
  EXPECT_EQ(table.numberOfRowsInSection(0), 1);
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  std::vector<double> heights;
  for (int32_t expected : {18, 20, 16}) {
    page->handleChangeFontBtnPressed(nullptr);
    EXPECT_EQ(YRKAppContext::sharedInstance().pzzjFontSize(), expected);
    heights.push_back(table.rectForRowAtIndexPath({0, 0}).height());
  }
  EXPECT_LT(heights[2], heights[0]);
  EXPECT_LT(heights[0], heights[1]) << "rows follow the text size at once";
  for (const auto& [theme, name] : {std::pair<uint64_t, const char*>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    for (int32_t size : {16, 20}) {
      YRKAppContext::sharedInstance().setPzzjFontSize(size);
      table.reloadData();
      driver.runUntilIdle();
      quillon::gallery::checkWindowGolden(*window, __FILE__, "NewsReading",
                                          "CommentList_" + std::to_string(size) + "_" + name);
    }
  }
  themes.changeThemeWithIndex(start);
}

TEST_F(CommentListTest, AnAcceptedCommentReloadsAndARefusedOneKeepsItsText) {
  seed(2);
  auto page = open();
  ASSERT_TRUE(page);
  auto& input = *page->messageInputView();
  EXPECT_FALSE(input.sendButton()->isEnabled());
  type(*page, "我的看法");
  EXPECT_TRUE(input.sendButton()->isEnabled());
  EXPECT_TRUE(input.textViewPlaceHolder()->isHidden());
  type(*page, "");
  EXPECT_FALSE(input.sendButton()->isEnabled()) << "deleting the text disables sending";

  // Refused: said so, and the text stays.
  loop.news.setRefuseComments(true);
  type(*page, "被拒绝的评论");
  page->submitCommentContent();
  ASSERT_TRUE(settle([&] { return !page->isSubmitting(); }));
  EXPECT_TRUE(toastShown(YRKPZZJViewController::kReplyFailed));
  EXPECT_EQ(input.textView()->text(), "被拒绝的评论");
  EXPECT_TRUE(input.sendButton()->isEnabled());
  EXPECT_EQ(loop.news.comments(kNews).size(), 2u);

  // Accepted: the thread starts over with the new comment first, the input empties.
  loop.news.setRefuseComments(false);
  page->submitCommentContent();
  ASSERT_TRUE(settle([&] { return !page->isSubmitting() && !page->isLoading() && page->dataListArray().size() == 3; }));
  EXPECT_TRUE(toastShown(YRKPZZJViewController::kReplyOk));
  EXPECT_EQ(input.textView()->text(), "");
  EXPECT_EQ(page->dataListArray()[0]->content(), "被拒绝的评论");
}

TEST_F(CommentListTest, CommentsAreBoundedAt140Characters) {
  auto page = open();
  ASSERT_TRUE(page);
  struct Case {
    size_t length;
    bool sent;
  };
  for (const Case& c : {Case{140, true}, Case{141, false}, Case{0, false}}) {
    SCOPED_TRACE(c.length);
    const size_t before = loop.news.comments(kNews).size();
    std::string text;
    for (size_t i = 0; i < c.length; ++i) text += "评";
    type(*page, text);
    page->submitCommentContent();
    ASSERT_TRUE(settle([&] { return !page->isSubmitting() && !page->isLoading(); }));
    EXPECT_EQ(loop.news.comments(kNews).size(), before + (c.sent ? 1 : 0));
    auto alert = page->tooLongAlert();
    const bool alerted = alert && alert->isVisible();
    EXPECT_EQ(alerted, c.length > 140);
    if (alerted) {
      EXPECT_EQ(alert->title(), "提示信息");
      EXPECT_EQ(alert->message(), YRKPZZJViewController::kTooLong);
      EXPECT_EQ(alert->buttonTitleAtIndex(0), "确定");
      EXPECT_EQ(page->messageInputView()->textView()->text(), "");
      alert->clickButton(0);
    }
    driver.runUntilIdle();
  }
}

// At 375 points: the list fills the screen under the navigation bar down to the input bar, and
// the bar's parts sit where the person expects them.
TEST_F(CommentListTest, TheListAndTheInputBarFillTheScreenAt375Points) {
  seed(2);
  auto page = open();
  ASSERT_TRUE(page);
  driver.runUntilIdle();
  const double listHeight = 667 - 44 - 49 - 20;
  EXPECT_EQ(page->newsListTableView()->frame(), (gfx::Rect{0, 0, 375, listHeight}));
  const auto& bar = *page->messageInputView();
  EXPECT_EQ(bar.frame(), (gfx::Rect{0, listHeight, 375, 49}));
  EXPECT_EQ(bar.voiceButton()->frame(), (gfx::Rect{10, 9, 20, 30}));
  EXPECT_EQ(bar.sendButton()->frame(), (gfx::Rect{375 - 55, 11, 59, 26}));
  EXPECT_EQ(bar.sendButton()->titleColorForState(ui::ControlState::Normal), gfx::Color::lightGray());
  const gfx::Rect text = bar.textView()->frame();
  EXPECT_EQ(bar.textViewPlaceHolder()->frame(), (gfx::Rect{text.x() + 8, 3, text.width() - 16, 49 - 6}));
  // The comment body is set in the light face two points under the text size.
  auto first = std::dynamic_pointer_cast<CMGGHDTableCell>(page->newsListTableView()->cellForRowAtIndexPath({0, 0}));
  ASSERT_TRUE(first);
  const auto body = first->contentLabel()->attributedText();
  ASSERT_GT(body.length(), 0u);
  EXPECT_EQ(body.attributesAt(0).font, gfx::Font::font("STHeitiSC-Light", 14));
}

// The bar rides up with the keyboard on the keyboard's own animation; a tap on the list outside
// the rows puts the keyboard away, while taps on the rows and the bar still reach them.
TEST_F(CommentListTest, TheKeyboardRisesWithTheBarAndATapOnTheListPutsItAway) {
  seed(2);
  auto page = open();
  ASSERT_TRUE(page);
  driver.runUntilIdle();
  auto& bar = *page->messageInputView();
  auto& field = *bar.textView();
  auto& table = *page->newsListTableView();
  const gfx::Rect rest = bar.frame();
  ASSERT_TRUE(driver.tap(field));
  ASSERT_TRUE(field.isFirstResponder()) << "a tap on the input focuses it";
  EXPECT_DOUBLE_EQ(bar.frame().y(), page->view()->bounds().height() - 49 - 216);
  EXPECT_GT(bar.layer()->presentationFrame().y(), bar.frame().y() + 100) << "the bar animates up";
  driver.advance(0.3);
  driver.runUntilIdle();
  EXPECT_DOUBLE_EQ(bar.layer()->presentationFrame().y(), bar.frame().y());

  // Under the three rows the list is empty: a tap there only puts the keyboard away.
  const gfx::Rect last = table.rectForRowAtIndexPath({0, 2});
  ASSERT_LT(last.maxY() + 20, bar.frame().y());
  const size_t asked = page->requestedPages().size();
  ASSERT_TRUE(driver.tapAt(table, {187, last.maxY() + 10}));
  EXPECT_FALSE(field.isFirstResponder()) << "a tap under the rows puts the keyboard away";
  driver.advance(0.3);
  driver.runUntilIdle();
  EXPECT_DOUBLE_EQ(bar.frame().y(), rest.y());
  EXPECT_EQ(page->requestedPages().size(), asked);

  // A row still takes its own tap (and puts the keyboard away as well).
  ASSERT_TRUE(driver.tap(field));
  ASSERT_TRUE(field.isFirstResponder());
  ASSERT_TRUE(driver.tapAt(table, {187, table.rectForRowAtIndexPath({0, 1}).midY()}));
  EXPECT_FALSE(field.isFirstResponder());
  driver.advance(0.3);

  // And so does the more row, once the thread has a next page.
  for (int i = 0; i < 10; ++i) loop.news.addComment(kNews, "再来一条");
  page->requestPZZJListData(101, 1, kNews, 1);
  ASSERT_TRUE(settle([&] { return page->dataListArray().size() == 10 && !page->isLoading(); }));
  table.scrollToRowAtIndexPath({0, 10}, ui::TableViewScrollPosition::Bottom, false);
  driver.runUntilIdle();
  ASSERT_TRUE(page->pullMoreCell());
  ASSERT_TRUE(driver.tap(*page->pullMoreCell()));
  ASSERT_TRUE(settle([&] { return page->dataListArray().size() == 12 && !page->isLoading(); }));
  EXPECT_EQ(page->requestedPages().back(), 2);
}

// The bar grows with its text over a tenth of a second, and comes back to its height once the
// comment went out.
TEST_F(CommentListTest, TheBarGrowsWithItsTextAndShrinksAfterSending) {
  auto page = open();
  ASSERT_TRUE(page);
  auto& bar = *page->messageInputView();
  auto& field = *bar.textView();
  ASSERT_TRUE(driver.tap(field));
  driver.advance(0.3);
  driver.runUntilIdle();
  const gfx::Rect rest = bar.frame();
  page->textViewDidBeginEditing(field);
  type(*page, "第一行\n第二行\n第三行");
  EXPECT_GT(bar.frame().height(), rest.height() + 20);
  EXPECT_DOUBLE_EQ(bar.frame().maxY(), rest.maxY()) << "it grows upwards";
  EXPECT_LT(bar.layer()->presentationFrame().height(), bar.frame().height()) << "over an animation";
  driver.advance(0.11);
  driver.runUntilIdle();
  EXPECT_DOUBLE_EQ(bar.layer()->presentationFrame().height(), bar.frame().height());
  page->submitCommentContent();
  ASSERT_TRUE(settle([&] { return !page->isSubmitting() && !page->isLoading(); }));
  EXPECT_EQ(loop.news.comments(kNews).size(), 1u);
  EXPECT_DOUBLE_EQ(bar.frame().height(), 49);
}

TEST_F(CommentListTest, DictationAppendsToTheInput) {
  quillon::peers::SpeechKitFake fake;
  quillon::peers::SpeechKitFake::Utterance u;
  u.parts = {{"看好", "银行股"}, {"。"}};
  fake.setUtterance(u);
  quillon::peers::HttpServer server{[&fake](const quillon::peers::HttpRequest& r) {
    if (auto answer = fake.handle(r)) return *answer;
    quillon::peers::HttpResponse missing;
    missing.status = 404;
    return missing;
  }};
  ASSERT_TRUE(server.start());
  sdk::IFlySpeechUtility::setServiceServer("http://" + server.address());
  auto page = open();
  ASSERT_TRUE(page);
  type(*page, "我");
  page->messageInputView()->voiceButton()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  ASSERT_TRUE(settle([&] { return page->messageInputView()->textView()->text() != "我"; }));
  EXPECT_EQ(page->messageInputView()->textView()->text(), "我看好银行股");
  EXPECT_TRUE(page->messageInputView()->sendButton()->isEnabled());
  sdk::IFlySpeechUtility::reset();
  server.stop();
}

}  // namespace YRKPZZJViewController_test
}  // namespace yrk
