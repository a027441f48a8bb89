// The basketball bet page's lists and line histories against the loopback lottery server when the
// answers fail or come late: a list that brings nothing leaves the page empty and quiet, a refresh
// then shows every competition, a failed refresh keeps the list with its choices and filter, a
// good one carries both over; a line history that comes after its view closed, or while the view
// shows another match, is kept on its match and leaves the view as it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>

#include "DigitalPagesTestSupport.h"
#include "UIScrollView+RefreshControl.h"
#include "UIViewController+HUD.h"
#include "YRKLTLcLotteryBaseViewController.h"
#include "YRKAppContext.h"
#include "YRKLTPagePeerTestSupport.h"

namespace yrk {
namespace YRKLTLcLotteryReplies_test {

using Base = YRKLTLcLotteryBaseViewController;
using test::waitUntil;
constexpr int64_t kNow = 1798617600;  // 2026-12-30 08:00 UTC

class BasketballReplies : public test::LotteryPagePeerTest {
 protected:
  BasketballReplies() : LotteryPagePeerTest(kNow) {}
  void SetUp() override {
    LotteryPagePeerTest::SetUp();
    if (HasFatalFailure()) return;
    fnd::UserDefaults::standard().removeObjectForKey(Base::kDefaultGameTypeKey);
  }
  void TearDown() override {
    release();
    ui::setRootViewController(*window, nullptr);
    settle();
    page.reset();
    fnd::UserDefaults::standard().removeObjectForKey(Base::kDefaultGameTypeKey);
    LotteryPagePeerTest::TearDown();
  }
  // Every request the page sent is answered and taken.
  void answered() {
    EXPECT_TRUE(waitUntil([&] {
      settle();
      return page->requestsOutstanding() <= 0;
    })) << traffic();
    settle();
  }
  // The lottery server takes every basketball request (its requests name their type in their
  // data); this wraps it: the mixed play's list answers with no reply item while `failList` is
  // set, and the line histories of match `held` (when set) wait until release().
  void wrapBasketball() {
    auto real = json.connectionItemHandler(kLotteryRequests, 202, 0);
    json.setConnectionItemHandler(kLotteryRequests, 202, 0,
                                  [this, real](const fnd::Value& h, const fnd::Value& d, uint64_t connection) {
                                    const std::string type = d["type"].stringValue();
                                    if (type == "135100" && failList.load()) return fnd::Value();
                                    if (type == "135101") {
                                      std::unique_lock lock(gate);
                                      if (!held.empty() && d["matchId"].stringValue() == held) {
                                        ++heldCount;
                                        opened.notify_all();
                                        opened.wait(lock, [&] { return released; });
                                      }
                                    }
                                    return real(h, d, connection);
                                  });
  }
  void release() {
    std::lock_guard lock(gate);
    released = true;
    opened.notify_all();
  }

  std::atomic<bool> failList{false};
  std::string held;  // set before the page sends
  std::mutex gate;
  std::condition_variable opened;
  bool released = false;
  int heldCount = 0;
  std::shared_ptr<Base> page;
};

TEST_F(BasketballReplies, AListThatBringsNothingLeavesThePageEmptyAndARefreshRecoversKeepingChoicesAndFilter) {
  wrapBasketball();
  failList = true;
  const size_t toasts = ui::ToastCenter::shared().shownTexts().size();
  page = Base::defaultViewController();
  show(page);
  answered();
  ASSERT_EQ(page->lotteryType(), 135);
  EXPECT_FALSE(page->gameModel());
  EXPECT_EQ(page->accordionView()->tableView()->numberOfSections(), 0);
  EXPECT_FALSE(UIViewController_HUD::showing(*page)) << "the indicator goes";
  EXPECT_EQ(ui::ToastCenter::shared().shownTexts().size(), toasts) << "a failed list says nothing";

  // A pull: touches stop until the answer; the refreshed list shows every competition.
  const auto pull = [&] {
    page->refreshTableViewDidStartRefreshing(*page->accordionView());
    EXPECT_FALSE(page->view()->isUserInteractionEnabled());
    answered();
    EXPECT_TRUE(page->view()->isUserInteractionEnabled()) << "touches come back";
    EXPECT_FALSE(UIViewController_HUD::showing(*page));
  };
  failList = false;
  pull();
  ASSERT_TRUE(page->gameModel());
  const auto all = page->gameModel()->competitionSet();
  ASSERT_GT(all.size(), 1u);
  EXPECT_EQ(page->gameModel()->filterSet(), all);

  // Choices and a narrowed filter: a failed refresh keeps the very list, a good one carries both.
  const std::string kept = *all.begin();
  page->gameModel()->setFilterSet({kept});
  page->gameModel()->matchModelAtOrigIndexPath({0, 0})->setChosen(1, true);
  const auto before = page->gameModel();
  failList = true;
  pull();
  EXPECT_EQ(page->gameModel(), before);
  failList = false;
  pull();
  ASSERT_NE(page->gameModel(), before);
  EXPECT_EQ(page->gameModel()->filterSet(), (std::set<std::string>{kept}));
  EXPECT_TRUE(page->gameModel()->matchModelAtOrigIndexPath({0, 0})->containsViewTag(1));
  EXPECT_EQ(page->gameModel()->selectedMatchCount(), 1u);
  EXPECT_EQ(YRKLTLcLotteryDataCache::shareInstance().gameModelWithType(135), page->gameModel());
  EXPECT_EQ(ui::ToastCenter::shared().shownTexts().size(), toasts);
}

TEST_F(BasketballReplies, ALateHistoryIsKeptOnItsMatchAndLeavesTheViewAsItIs) {
  wrapBasketball();
  page = Base::defaultViewController();
  show(page);
  answered();
  ASSERT_TRUE(page->gameModel());
  const auto first = page->gameModel()->matchModelAtOrigIndexPath({0, 0});
  const auto second = page->gameModel()->matchModelAtOrigIndexPath({0, 1});
  ASSERT_TRUE(first && second);
  const uint64_t firstId = first->entity()->gameMatchId;
  EXPECT_EQ(page->matchModelWithMatchId(firstId), first);
  EXPECT_FALSE(page->matchModelWithMatchId(1));
  {
    std::lock_guard lock(gate);
    held = std::to_string(firstId);
  }

  const auto tapHandicap = [&](int64_t row) {
    auto cell = std::dynamic_pointer_cast<YRKLTLcHtLotteryCell>(page->cellAt({0, row}));
    ASSERT_TRUE(cell);
    ASSERT_TRUE(driver.tap(*cell->rqsButton()));
  };
  // The first match's history is held at the server while its view closes and the view opens
  // for the second match; the server answers them in the order asked.
  tapHandicap(0);
  {
    std::unique_lock lock(gate);
    ASSERT_TRUE(opened.wait_for(lock, std::chrono::seconds(20), [&] { return heldCount > 0; })) << traffic();
  }
  // The request as the server reads it: members in their order, every value a text.
  const auto& app = YRKAppContext::sharedInstance();
  const std::string asked = "[{\"header\":{\"service\":\"202\",\"channelNum\":\"" + app.channelNo() +
                            "\",\"isSecret\":\"0\",\"client\":\"54\",\"clientVersion\":\"" +
                            app.currentVersionNum() + "\",\"apiVersion\":\"1.0\"},\"data\":{\"type\":\"135101\",\"t\":\"0\"," +
                            "\"matchId\":\"" + std::to_string(firstId) + "\"}}]";
  const auto texts = json.requestTexts(kLotteryRequests);
  EXPECT_NE(std::find(texts.begin(), texts.end(), asked), texts.end()) << asked;
  auto view = page->changeListView();
  ASSERT_TRUE(view && view->showView());
  view->setShowView(false);
  settle();
  tapHandicap(1);
  settle();
  ASSERT_TRUE(view->showView());
  ASSERT_TRUE(first->concedeList() && second->concedeList());
  EXPECT_TRUE(first->concedeList()->changeList().empty());
  EXPECT_EQ(view->tableView()->numberOfRowsInSection(0), 0) << "nothing has come yet";

  release();
  answered();
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return !second->concedeList()->changeList().empty();
  })) << traffic();
  EXPECT_FALSE(first->concedeList()->changeList().empty()) << "the late history is kept on its match";
  EXPECT_EQ(first->concedeList()->changeList().back()->data, first->entity()->rqs.value_or(""));
  EXPECT_EQ(second->concedeList()->changeList().back()->data, second->entity()->rqs.value_or(""));
  EXPECT_EQ(view->matchId(), second->entity()->gameMatchId) << "the view still shows the second match";
  EXPECT_EQ(view->tableView()->numberOfRowsInSection(0), static_cast<int64_t>(second->concedeList()->changeList().size()));
}

}  // namespace YRKLTLcLotteryReplies_test
}  // namespace yrk
