// The red lists: the row's columns and texts, this week's page with and without the user's card
// (ten rows, blank past the list), the card's dashes and a rank of 0, the history of past weeks
// on the lottery peer (in a year's first week, the last weeks of the year before), "无历史战绩"
// without weeks, the menu's two rows, and a pull (answered or lost) asking again and ending its
// wait.
#include <gtest/gtest.h>

#include "UIKit/Toast.h"
#include "UIScrollView+RefreshControl.h"
#include "UIViewController+HUD.h"
#include "YRKLTGameDescriptionViewController.h"
#include "YRKLTIntroMenuView.h"
#include "UIKit/UITest.h"
#include "YRKLTHallReplies.h"
#include "YRKLTPagePeerTestSupport.h"
#include "YRKLTRedListPages.h"

namespace yrk {
namespace YRKLTRedList_test {

constexpr int64_t kNoon = 1735689600 + 3 * 86400 + 12 * 3600;  // 2025-01-04 12:00 UTC, week 1

TEST(RedListRow, ColumnsScaleWithTheScreenAndTheTextsFollowTheItem) {
  // The design edges times 375 / 320 = 1.171875, for example 140 * 1.171875 = 164.0625.
  const float starts[] = {0, 46.875f, 164.0625f, 246.09375f, 363.28125f};
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(YRKLTRedListTableViewCell::itemStartX(i, 375), starts[i]) << i;
  EXPECT_FLOAT_EQ(YRKLTRedListTableViewCell::itemWidth(1, 320), 100);
  EXPECT_FLOAT_EQ(YRKLTRedListTableViewCell::itemWidth(3, 320), 100);

  auto item = std::make_shared<YRKLTRedListUserItem>();
  item->orderNumber = 3;
  item->yrkUserName = "彩神小王";
  item->sumProfitAmount = 0;
  item->sumWinAmountAfterTax = 1234567;
  YRKLTRedListTableViewCell cell(ui::TableViewCellStyle::Default, "RedListCell");
  cell.refreshData(item);
  EXPECT_EQ(cell.texts(), (std::vector<std::string>{"3", "彩神小王", "0元", "1,234,567.00元"}));
  // The same cell is filled again on purpose: it stands for a reused row that must lose its former
  // texts.
  cell.refreshData(nullptr);
  EXPECT_EQ(cell.texts(), (std::vector<std::string>{"", "", "", ""}));
}

class RedListPages : public test::LotteryPagePeerTest {
 protected:
  RedListPages() : LotteryPagePeerTest(kNoon) {}
  // Pages apply replies in queued blocks, not within the call, so settle() runs before each look
  // at the condition.
  bool until(const std::function<bool()>& done) {
    return test::waitUntil([&] {
      settle();
      return done();
    });
  }
  // repliesApplied starts at 0, so a positive count means the first list is in. EXPECT is used
  // because the ASSERT macros need a function returning void.
  template <class Page>
  std::shared_ptr<Page> open(const std::shared_ptr<Page>& page) {
    show(page);
    EXPECT_TRUE(until([&] { return page->repliesApplied() > 0; }));
    return page;
  }
  // Builds an answer by hand with order numbers from 1. The weeks are not set, which a later test
  // relies on to get a page without history.
  static std::shared_ptr<YRKLTInterface209SubType134> reply(size_t entries, uint16_t rank) {
    auto r = std::make_shared<YRKLTInterface209SubType134>();
    r->selfData = std::make_shared<YRKLTRedListSelfInfo>();
    r->selfData->rank = rank;
    r->listArray = std::make_shared<std::vector<std::shared_ptr<YRKLTRedListUserItem>>>();
    for (size_t i = 0; i < entries; ++i) {
      auto item = std::make_shared<YRKLTRedListUserItem>();
      item->orderNumber = static_cast<uint16_t>(i + 1);
      item->yrkUserName = "用户" + std::to_string(i + 1);
      r->listArray->push_back(item);
    }
    return r;
  }
  // Asks the page for its rows as the table would, so blank rows count too. A cell of another
  // class shows up as "?" and cannot be mistaken for a blank name.
  std::vector<std::string> rowNames(YRKLTRedListBaseViewController& page) {
    std::vector<std::string> names;
    auto& table = *page.tableView();
    for (int64_t row = 0; row < page.numberOfRowsInSection(table, 0); ++row) {
      auto cell = std::dynamic_pointer_cast<YRKLTRedListTableViewCell>(page.cellForRowAtIndexPath(table, {0, row}));
      names.push_back(cell ? cell->texts()[1] : "?");
    }
    return names;
  }
};

TEST_F(RedListPages, AMemberSeesHisCardAndTenRowsBlankPastTheList) {
  // A numeric id of at least 1 is what makes the page build its card.
  user.logIn("quill", fnd::Value::dictionary({{"uik_userId", "8101"}}));
  auto page = open(CMViewController::create<YRKLTRedListViewController>());
  ASSERT_TRUE(page->headerView());
  const auto asked = requestsWhere([](int64_t type) { return type == 134; });
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back()["data"]["index"].intValue(), 0);
  EXPECT_EQ(asked.back()["data"]["userid"].stringValue(), "8101");
  EXPECT_EQ(page->headerView()->texts()[1], "合买周排名: 12");
  EXPECT_EQ(rowNames(*page).size(), 10u);
  EXPECT_EQ(rowNames(*page).front(), "彩神小王");

  const uint64_t before = page->repliesApplied();
  // Handed straight to the page, bypassing the peer, to control the length: with 7 entries index 6
  // is the last name and index 7 the first blank.
  page->matchingSubInterResponseData(reply(7, 0));
  ASSERT_TRUE(until([&] { return page->repliesApplied() > before; }));
  auto names = rowNames(*page);
  ASSERT_EQ(names.size(), 10u);
  EXPECT_EQ(names[6], "用户7");
  EXPECT_EQ(names[7], "");
  EXPECT_EQ(page->headerView()->texts()[1], "合买周排名: 0") << "a rank of 0 is a rank";
  // A shorter list must not leave old names behind: index 5 held "用户6" after the previous reply
  // and has to be blank now.
  page->matchingSubInterResponseData(reply(5, 1));
  ASSERT_TRUE(until([&] { return page->repliesApplied() > before + 1; }));
  EXPECT_EQ(rowNames(*page)[5], "");

  YRKLTRedListHeaderView card({0, 0, 375, 103});
  card.setMyReward("");
  EXPECT_EQ(card.texts()[2], "我的奖励: ---");
}

// Nobody is logged in here, so the request carries a null id and the table moves up to 4 + 27 =
// 31.
TEST_F(RedListPages, AGuestAsksWithoutAnIdAndPastWeeksOpenAtTheLastWeek) {
  auto page = open(CMViewController::create<YRKLTRedListViewController>());
  EXPECT_FALSE(page->headerView());
  EXPECT_TRUE(requestsWhere([](int64_t type) { return type == 134; }).back()["data"]["userid"].isNull());
  EXPECT_EQ(page->tableView()->frame().y(), 31) << "the column bar starts at 4";

  // The test clock is in week 1: the past weeks are the last three of the year before, and the
  // history opens at the last of them.
  page->openHistory();
  // The cast gives null until the history page is on top, so the wait covers both the push and its
  // first reply.
  ASSERT_TRUE(until([&] {
    auto shown = std::dynamic_pointer_cast<YRKLTRedListHistoryViewController>(nav->topViewController());
    return shown && shown->repliesApplied() > 0;
  }));
  auto past = std::dynamic_pointer_cast<YRKLTRedListHistoryViewController>(nav->topViewController());
  EXPECT_EQ(past->titleMutableArray(), (std::vector<std::string>{"第51周", "第52周", "第53周"}));
  EXPECT_EQ(past->title(), "第53周");
  EXPECT_EQ(past->redListArray().size(), 10u);
  nav->popViewController(false);

  // A list without past weeks says so.
  const uint64_t before = page->repliesApplied();
  // This reply names no weeks and replaces the weeks string saved from the first one, so
  // openHistory finds nothing to split.
  page->matchingSubInterResponseData(reply(3, 0));
  ASSERT_TRUE(until([&] { return page->repliesApplied() > before; }));
  // Cleared first so that the text read below can come from openHistory alone.
  ui::ToastCenter::shared().clear();
  page->openHistory();
  EXPECT_EQ(ui::ToastCenter::shared().currentText(), "无历史战绩");

  auto history = CMViewController::create<YRKLTRedListHistoryViewController>();
  history->setWeeksArray({"12", "13", "14"});
  nav->pushViewController(history, false);
  ASSERT_TRUE(until([&] { return history->repliesApplied() > 0; }));
  EXPECT_EQ(history->titleMutableArray(), (std::vector<std::string>{"第12周", "第13周", "第14周"}));
  EXPECT_EQ(history->currentIndex(), 14);
  // The request carries the week number 14, not the position 2 at which it stands in the list.
  EXPECT_EQ(requestsWhere([](int64_t type) { return type == 134; }).back()["data"]["index"].intValue(), 14);
  // Position 0 means week 12. The wait is for a count above 1, since the opening request has
  // already been counted once.
  history->selectWeek(0);
  ASSERT_TRUE(until([&] { return history->repliesApplied() > 1; }));
  EXPECT_EQ(history->title(), "第12周");
  EXPECT_EQ(requestsWhere([](int64_t type) { return type == 134; }).back()["data"]["index"].intValue(), 12);
}

TEST_F(RedListPages, ThePeersWeeksOpenTheirLists) {
  // The clock is moved before the page opens, so its first reply already names the weeks 1 to 3.
  clock = kNoon + 21 * 86400;  // week 4: weeks 1-3 have lists
  auto page = open(CMViewController::create<YRKLTRedListViewController>());
  EXPECT_EQ(page->weeksStr(), "1,2,3");
  page->openHistory();
  ASSERT_TRUE(until([&] {
    auto history = std::dynamic_pointer_cast<YRKLTRedListHistoryViewController>(nav->topViewController());
    return history && history->repliesApplied() > 0;
  }));
  auto history = std::dynamic_pointer_cast<YRKLTRedListHistoryViewController>(nav->topViewController());
  EXPECT_EQ(history->currentIndex(), 3);
  EXPECT_EQ(rowNames(*history).size(), 10u);
}

TEST_F(RedListPages, TheMenuOpensThePastWeeksOrTheRules) {
  clock = kNoon + 21 * 86400;  // week 4: weeks 1-3 have lists
  auto page = open(CMViewController::create<YRKLTRedListViewController>());
  // Looks the menu up afresh on each call, because choosing an entry closes it; null means the
  // layer is gone or empty.
  auto menuShown = [&]() -> std::shared_ptr<YRKLTIntroMenuView> {
    auto layer = window->viewWithTag(YRKLTIntroMenuView::kTouchLayerTag);
    if (!layer || layer->subviews().empty()) return nullptr;
    return std::dynamic_pointer_cast<YRKLTIntroMenuView>(layer->subviews().front());
  };
  page->moreFuctionClick();
  settle();
  auto menu = menuShown();
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->itemsArray(), (std::vector<std::string>{"历史战绩", "榜单规则"}));
  // Entry 1 goes through introMenuClick to the rules page; entry 0 further down takes the path to
  // openHistory.
  menu->choose(1);
  settle();
  EXPECT_FALSE(menuShown()) << "the menu closed";
  auto rules = std::dynamic_pointer_cast<YRKLTGameDescriptionViewController>(nav->presentedViewController());
  ASSERT_TRUE(rules) << "榜单规则 presents the rules page";
  EXPECT_EQ(rules->gameDescriptionType(), 22);
  // The rules page is dismissed before the menu is opened a second time for the other entry.
  nav->dismissViewController(false);
  settle();

  page->moreFuctionClick();
  settle();
  ASSERT_TRUE(menuShown());
  menuShown()->choose(0);
  ASSERT_TRUE(until([&] {
    auto history = std::dynamic_pointer_cast<YRKLTRedListHistoryViewController>(nav->topViewController());
    return history && history->repliesApplied() > 0;
  }));
  EXPECT_EQ(std::dynamic_pointer_cast<YRKLTRedListHistoryViewController>(nav->topViewController())->currentIndex(), 3);
}

TEST_F(RedListPages, APullAsksAgainAndAnAnswerOrItsLossEndsTheWait) {
  auto page = open(CMViewController::create<YRKLTRedListViewController>());
  auto& table = *page->refreshTable();
  ASSERT_EQ(page->tableView().get(), &table);
  // Without a card the bar starts at 4, which leaves 571 of the 667 points.
  EXPECT_DOUBLE_EQ(table.frame().height(), 667 - 4 - 27 - 65);
  namespace RC = UIScrollView_RefreshControl;
  auto asked = [&] { return requestsWhere([](int64_t type) { return type == 134; }).size(); };

  const size_t before = asked();
  const uint64_t replies = page->repliesApplied();
  // The pull is expected to send exactly one more request. Both the applied list and the end of
  // the loading state are awaited, since they come from separate queued blocks.
  RC::startManualRefresh(table);
  ASSERT_TRUE(until([&] { return page->repliesApplied() > replies && !RC::isLoading(table); }));
  EXPECT_EQ(asked(), before + 1);
  EXPECT_EQ(requestsWhere([](int64_t type) { return type == 134; }).back()["data"]["index"].intValue(), 0);
  EXPECT_FALSE(UIViewController_HUD::showing(*page));

  // An answer that holds no reply (no JSON at all): the pull and the indicator end, the list stays.
  json.setRawAnswer(kLotteryRequests, std::string("not json"));
  RC::startManualRefresh(table);
  // repliesApplied cannot be waited on here, as an unreadable answer applies no list; the request
  // count and the end of loading are used instead.
  ASSERT_TRUE(until([&] { return asked() == before + 2 && !RC::isLoading(table); }));
  EXPECT_FALSE(UIViewController_HUD::showing(*page));
  json.setRawAnswer(kLotteryRequests, std::nullopt);
  // The first name is still the one from the earlier answer, so the lost reply did not empty the
  // list.
  EXPECT_EQ(rowNames(*page).front(), "彩神小王");
}

}  // namespace YRKLTRedList_test
}  // namespace yrk
