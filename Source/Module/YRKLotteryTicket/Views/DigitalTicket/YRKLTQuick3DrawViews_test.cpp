// Quick3's current-issue row and draw history panel: the last draw and the deadline caption of a
// home reply, the countdown tick by tick to the drawing state (and the notification only when
// the row is set to post it), the pre-sale row without a countdown or its clock, and the panel's
// rows. The countdown's ticks are taken by hand on a clock that does not move, so the thread
// timer never ticks on its own.
#include <gtest/gtest.h>

#include "Foundation/Clock.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/UITest.h"
#include "YRKLTAnnouncementEntities.h"
#include "YRKLTAnnouncementReplies.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTLotteryInformationCells.h"
#include "YRKLTQuick3Views.h"

namespace yrk {
namespace YRKLTQuick3DrawViews_test {

std::shared_ptr<YRKLTInterface204SubType1100> home(const std::string& server, const std::string& deadline,
                                                   const std::string& issue, const std::string& lastDraw,
                                                   const std::string& lastIssue) {
  auto r = std::make_shared<YRKLTInterface204SubType1100>();
  r->setService(206);
  r->setBsType(205);
  r->setOptType(100);
  r->setServerTime(server);
  r->model = std::make_shared<YRKLTNumericModelInfo>();
  r->model->gameName = issue;
  r->model->combinationBuyDeadline = deadline;
  r->drawInfoDic = fnd::Value::dictionary({{"Result", lastDraw}, {"GameName", lastIssue}});
  return r;
}

class Quick3DrawViews : public ::testing::Test {
 protected:
  // One tick of the countdown, then what it handed to the main thread.
  void tick(YRKLTRecentLotteryInformationCell& cell) {
    cell.getCountDown();
    driver.runUntilIdle();
  }
  std::shared_ptr<YRKLTRecentLotteryInformationCell> makeRow() {
    auto cell = std::make_shared<YRKLTRecentLotteryInformationCell>();
    cell->setFrame({0, 0, 375, 30});
    cell->layoutSubviews();
    return cell;
  }

  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
};

TEST_F(Quick3DrawViews, TheCountdownRunsToTheDrawingStateAndPostsOnlyWhenAsked) {
  int posts = 0;
  auto token = fnd::NotificationCenter::defaultCenter().addObserverForName(
      "kObserveQuick3Notification", nullptr, [&posts](const fnd::Notification&) { ++posts; });
  for (bool post : {false, true}) {
    SCOPED_TRACE(post);
    auto cell = makeRow();
    cell->setIsPostNotification(post);
    cell->updateData(home("2026-01-04 12:09:57", "2026-01-04 12:10:00", "26010423", "465", "26010422"));
    EXPECT_EQ(cell->lotteryNumber->text(), "22期:");
    EXPECT_EQ(cell->quick3Total->text(), "和值: 15");
    EXPECT_EQ(cell->dice1->value(), 4);
    EXPECT_EQ(cell->deadline->text(), "23期截止");
    EXPECT_EQ(cell->deadlineDate->text(), "00:03");
    EXPECT_FALSE(cell->countDownClock->isHidden());
    // At 375 points: the dice side by side from 45, the sum after them, the caption and the
    // countdown on its clock at the right.
    EXPECT_EQ(cell->dice3->frame(), (gfx::Rect{81, 7, 18, 18}));
    EXPECT_EQ(cell->quick3Total->frame(), (gfx::Rect{106, 0, 60, 30}));
    EXPECT_EQ(cell->deadline->frame(), (gfx::Rect{245, 0, 130, 30}));
    EXPECT_EQ(cell->deadlineDate->frame(), (gfx::Rect{308, 2, 65, 25}));
    EXPECT_EQ(cell->countDownClock->frame(), (gfx::Rect{307, 2, 65, 25}));
    EXPECT_TRUE(cell->countdownRunning());
    // Half-second ticks: 0.5 s 00:03, 1.5 s 00:02, 2.5 s 00:01, 3.5 s 00:00, drawing at 4 s.
    const char* shown[] = {"00:03", "00:03", "00:02", "00:02", "00:01", "00:01", "00:00"};
    for (const char* text : shown) {
      tick(*cell);
      EXPECT_EQ(cell->deadlineDate->text(), text);
      EXPECT_EQ(cell->lotteryNumber->text(), "22期:") << text;
    }
    tick(*cell);
    EXPECT_EQ(cell->lotteryNumber->text(), "23期开奖中...");
    EXPECT_TRUE(cell->quick3Total->isHidden());
    EXPECT_TRUE(cell->dice1->isHidden());
    EXPECT_FALSE(cell->countdownRunning());
    EXPECT_EQ(cell->timeSpace(), -20);
    EXPECT_EQ(posts, post ? 1 : 0);
    // Once ended, further ticks change nothing.
    tick(*cell);
    EXPECT_EQ(posts, post ? 1 : 0);
  }
  fnd::NotificationCenter::defaultCenter().removeObserver(token);
}

TEST_F(Quick3DrawViews, OffSaleOrPastTheDeadlineNothingCountsDown) {
  auto cell = makeRow();
  // Before nine: the pre-sale caption, no countdown and no clock.
  cell->updateData(home("2026-01-04 08:30:00", "2026-01-04 09:10:00", "26010401", "123", "26010373"));
  EXPECT_EQ(cell->deadline->text(), "1月04日 01期预售中");
  EXPECT_TRUE(cell->deadlineDate->isHidden());
  EXPECT_TRUE(cell->countDownClock->isHidden());
  EXPECT_FALSE(cell->countdownRunning());
  // A deadline already passed: 00:00 and no countdown.
  cell->updateData(home("2026-01-04 12:11:00", "2026-01-04 12:10:00", "26010405", "145", "26010404"));
  EXPECT_EQ(cell->deadline->text(), "05期截止");
  EXPECT_EQ(cell->deadlineDate->text(), "00:00");
  EXPECT_FALSE(cell->deadlineDate->isHidden());
  EXPECT_FALSE(cell->countdownRunning());
  // No draw yet for the last issue: the row shows it being drawn.
  cell->updateData(home("2026-01-04 12:11:00", "2026-01-04 12:20:00", "26010406", "", "26010405"));
  EXPECT_EQ(cell->lotteryNumber->text(), "05期开奖中...");
  EXPECT_TRUE(cell->quick3Total->isHidden());
  // More than an hour left shows minutes and seconds only.
  cell->updateData(home("2026-01-04 12:00:00", "2026-01-04 13:02:05", "26010407", "236", "26010406"));
  EXPECT_EQ(cell->deadlineDate->text(), "02:05");
  EXPECT_FALSE(cell->quick3Total->isHidden());
  cell->stopTimer();
}

TEST_F(Quick3DrawViews, ThePanelListsTheCurrentIssueThenThePastDraws) {
  auto panel = YRKLTLotteryInformationHistoryView::create({0, 0, 375, 330}, 11);
  auto& table = *panel->tableView();
  EXPECT_EQ(panel->numberOfRowsInSection(table, 0), 1) << "the current issue only";
  auto list = std::make_shared<YRKLTInterface200SubType121118>();
  list->announcementList = std::make_shared<std::vector<std::shared_ptr<fnd::Object>>>();
  for (const char* r : {"123", "465"}) {
    auto item = std::make_shared<YRKLTNumericAnnouncementItem>();
    item->gameName = "260104" + std::string(r).substr(1);
    item->result = r;
    list->announcementList->push_back(item);
  }
  panel->updateData(list);
  panel->updateDataForHeader(home("2026-01-04 12:09:00", "2026-01-04 12:10:00", "26010423", "465", "26010422"));
  ASSERT_EQ(panel->numberOfRowsInSection(table, 0), 3);
  auto first = std::dynamic_pointer_cast<YRKLTRecentLotteryInformationCell>(panel->cellForRowAtIndexPath(table, {0, 0}));
  ASSERT_TRUE(first);
  EXPECT_EQ(first, panel->firstRowCell());
  EXPECT_EQ(first->deadline->text(), "23期截止");
  EXPECT_TRUE(first->countdownRunning());
  auto past = std::dynamic_pointer_cast<YRKLTLotteryInformationCell>(panel->cellForRowAtIndexPath(table, {0, 2}));
  ASSERT_TRUE(past);
  EXPECT_EQ(past->lotteryNumber->text(), "65期:");
  EXPECT_EQ(past->quick3Total->text(), "和值: 15");
  panel.reset();
  EXPECT_FALSE(first->countdownRunning()) << "the panel ends its row's countdown when it goes away";
}

}  // namespace YRKLTQuick3DrawViews_test
}  // namespace yrk
