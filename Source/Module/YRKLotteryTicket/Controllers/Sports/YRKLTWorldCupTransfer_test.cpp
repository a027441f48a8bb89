// The world-cup champion confirmation page: cost and bonus range of the teams picked (the worked
// example 4.50 and 12.00 at 3 → 12 yuan, 27.00-72.00), deletes down to none, the multiple's
// limits (a refused multiple leaves the kept one in the field), the closing alert, and the order
// handed to the payments, which the server's book takes.
#include <gtest/gtest.h>

#include "DigitalPagesTestSupport.h"
#include "Foundation/Clock.h"
#include "Foundation/Json.h"
#include "Foundation/Text.h"
#include "LotteryServer.h"
#include "LotteryServerAccount.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTWorldCupTransferViewController.h"

namespace yrk {
namespace YRKLTWorldCupTransfer_test {

using Page = YRKLTWorldCupTransferViewController;

// The id is 1000 plus the number, so team 3 has "1003"; the order test's ",1001,1002," comes from
// teams 1 and 2.
std::shared_ptr<YRKLTWorldCupTeam> team(int64_t number, const std::string& sp) {
  auto t = std::make_shared<YRKLTWorldCupTeam>();
  t->orderNumber = number;
  t->gameMatchId = std::to_string(1000 + number);
  t->teamName = "队" + std::to_string(number);
  t->sp = sp;
  return t;
}

// Numbers run from 1, so the first of the list is 队1 with id 1001, and the whole list shares one
// sp.
std::vector<std::shared_ptr<YRKLTWorldCupTeam>> teams(size_t n, const std::string& sp = "3.00") {
  std::vector<std::shared_ptr<YRKLTWorldCupTeam>> out;
  for (size_t i = 0; i < n; ++i) out.push_back(team(static_cast<int64_t>(i + 1), sp));
  return out;
}

// Holds one page at a time in a window under virtual time. A test opens the page, types or taps
// through its own methods, and reads the figures, the toasts, the delegate's record and the
// recorded payments.
class WorldCupPageTest : public ::testing::Test {
 protected:
  // Writes down the delegate calls as text in the order they come. A null team, which is what
  // continuing without a chosen row passes, is recorded as a bare "back".
  struct Back : YRKLTWorldCupViewTransferDelegate {
    std::vector<std::string> heard;
    void transferControllerDidRemoveSelectedTeam(Page&, const std::shared_ptr<YRKLTWorldCupTeam>& t) override {
      heard.push_back("removed " + t->teamName);
    }
    void transferControllerWillBackWithteam(Page&, const std::shared_ptr<YRKLTWorldCupTeam>& t) override {
      heard.push_back(t ? "back " + t->teamName : "back");
    }
  };
  void SetUp() override {
    window->makeKeyAndVisible();
    test::answerLeftAlerts(driver, [this] { settle(); });
    YRKLotteryBaseViewController::setPayPages(recorder);
  }
  // The payment pages and the toast centre are shared by the whole process, so both are reset
  // here; otherwise the next test would meet this one's recorder and toasts.
  void TearDown() override {
    YRKLotteryBaseViewController::setPayPages(nullptr);
    ui::ToastCenter::shared().clear();
    ui::setRootViewController(*window, nullptr);
  }
  void settle() { driver.advance(1); }
  // Teams, game and delegate are set before the push, so the page has them when its view is built.
  // Each call replaces page and nav, while back and recorder stay, so a test that opens several
  // pages collects their records in one list.
  std::shared_ptr<Page> open(std::vector<std::shared_ptr<YRKLTWorldCupTeam>> picked) {
    page = CMViewController::create<Page>();
    page->setSelectedTeams(std::move(picked));
    page->setGameId("2026001");
    page->setGameName("2026世界杯冠军");
    page->setDelegate(back);
    auto list = std::make_shared<ui::ViewController>();
    nav = std::make_shared<ui::NavigationController>(list);
    ui::setRootViewController(*window, nav);
    nav->pushViewController(page, false);
    settle();
    return page;
  }
  std::string cost() const { return page->costLayer()->string(); }
  std::string bonus() const { return page->bonusLayer()->string(); }
  // The newest toast is the last one waiting, or the one on show when none waits. With neither the
  // text is empty, which the closing test uses to prove silence.
  std::string lastToast() const {
    const auto queued = ui::ToastCenter::shared().queuedTexts();
    return queued.empty() ? ui::ToastCenter::shared().currentText() : queued.back();
  }
  // Types `text` over the field's whole text, as the keyboard would.
  bool type(const std::string& text) {
    // Clearing first means that a toast read afterwards was caused by this typing and not by an
    // earlier step.
    ui::ToastCenter::shared().clear();
    auto& f = *page->textField();
    // The range is counted in UTF-16 units and starts at 0, so the text replaces the whole content
    // instead of being added to it.
    const bool allowed = page->textFieldShouldChangeCharactersInRangeReplacementString(
        f, {0, fnd::text::utf16Length(f.text())}, text);
    // The field takes the text only when the page allows it. After a refusal the field shows what
    // the page itself left there, as with 100001, which ends as 100000.
    if (allowed) f.setText(text);
    return allowed;
  }

  // Declared first so that virtual time is in force before the driver and the window are built,
  // and is given up only after they are gone.
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<Page> page;
  std::shared_ptr<Back> back = std::make_shared<Back>();
  std::shared_ptr<test::RecordingPayPages> recorder = std::make_shared<test::RecordingPayPages>();
};

// A bet costs 2 yuan per team and multiple. The range is no sum: it runs from the lowest sp × 2 ×
// multiple to the highest, here 4.50 × 2 = 9.00 to 12.00 × 2 = 24.00 at multiple 1.
TEST_F(WorldCupPageTest, CostAndBonusRangeFollowTheTeamsAndTheMultiple) {
  open({team(3, "4.50"), team(7, "12.00")});
  EXPECT_EQ(cost(), "2注 1倍 共4元");
  EXPECT_EQ(bonus(), "奖金范围:9.00~24.00");
  ASSERT_TRUE(type("3"));
  EXPECT_EQ(cost(), "2注 3倍 共12元");
  EXPECT_EQ(bonus(), "奖金范围:27.00~72.00");
  auto table = page->tableView();
  ASSERT_EQ(table->numberOfRowsInSection(0), 2);
  auto row = std::dynamic_pointer_cast<YRKLTWorldCupTransferCell>(table->cellForRowAtIndexPath({0, 1}));
  ASSERT_TRUE(row);
  EXPECT_EQ(row->teamNameLabel()->text(), "队7");
  EXPECT_EQ(row->teamSpLabel()->text(), "（12.00）");

  // Deleting both teams: the list hears of each; the figures fall to nothing.
  page->commitEditingStyle(*table, ui::TableViewCellEditingStyle::Delete, {0, 1});
  // With one team left the lowest and the highest sp are the same, so both ends of the range meet.
  EXPECT_EQ(bonus(), "奖金范围:27.00~27.00") << "4.50 × 2 × 3";
  page->commitEditingStyle(*table, ui::TableViewCellEditingStyle::Delete, {0, 0});
  // Removing the last team leaves the multiple at 3; only the count and the amount drop to 0.
  EXPECT_EQ(cost(), "0注 3倍 共0元");
  EXPECT_EQ(bonus(), "奖金范围:0.00~0.00");
  EXPECT_EQ(back->heard, (std::vector<std::string>{"removed 队7", "removed 队3"}));
  ui::ToastCenter::shared().clear();
  // Without teams the payment stops at a toast, and the recorder proves that no order went out.
  page->payment();
  EXPECT_EQ(lastToast(), "请至少选择1场比赛");
  EXPECT_TRUE(recorder->paid.empty());
}

// Two limits work together: 100000 for the multiple and 2,000,000 yuan for the amount. Ten teams
// at 100000 cost 10 × 2 × 100000 = 2,000,000 and pass; eleven would cost 2,200,000 and are
// refused.
TEST_F(WorldCupPageTest, TheMultipleKeepsToItsLimits) {
  struct Case {
    size_t teams;
    const char* typed;
    bool accepted;
    const char* toast;
    int64_t times;
    const char* field;
  } cases[] = {
      {2, "100001", false, "最大允许10万倍", 100000, "100000"},     // 400,000 yuan
      {10, "100000", true, "", 100000, "100000"},                   // exactly 2,000,000 yuan
      {11, "100000", false, "土豪对不起,我们最多只能处理200万元", 7, "7"},
      {11, "100001", false, "最大允许10万倍", 7, "7"},  // 100000 cannot be taken either: the kept 7 stays
      {2, "12a", false, "", 7, "7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.teams << " teams, " << c.typed);
    open(teams(c.teams));
    // Each case starts from a fresh page with 7 accepted, so a 7 afterwards shows that the refused
    // text changed nothing.
    ASSERT_TRUE(type("7"));
    EXPECT_EQ(type(c.typed), c.accepted);
    if (c.accepted) {
      EXPECT_TRUE(ui::ToastCenter::shared().queuedTexts().empty() && ui::ToastCenter::shared().currentText().empty());
    } else if (*c.toast) {
      // A case with an empty toast checks only the refusal and the kept value, not what the toast
      // centre holds.
      EXPECT_EQ(lastToast(), c.toast);
    }
    EXPECT_EQ(page->times(), c.times);
    EXPECT_EQ(page->textField()->text(), c.field);
  }
}

// An empty field is allowed while typing and counts as 0; it is put right only when editing ends.
TEST_F(WorldCupPageTest, AnEmptyMultipleBecomesOneUnlessThePageIsClosing) {
  open(teams(2));
  ASSERT_TRUE(type(""));
  EXPECT_EQ(page->times(), 0);
  ui::ToastCenter::shared().clear();
  EXPECT_TRUE(page->textFieldShouldEndEditing(*page->textField()));
  EXPECT_EQ(lastToast(), "倍数至少为1");
  EXPECT_EQ(page->textField()->text(), "1");
  EXPECT_EQ(cost(), "2注 1倍 共4元");

  // Closing: "确定" dismisses the bet flow without the toast.
  ASSERT_TRUE(type(""));
  ui::ToastCenter::shared().clear();
  ui::AlertView asked("提示", "返回购彩大厅将清空所有已选的号码", nullptr, "取消", {"确定"});
  asked.setTag(Page::kCloseAlertTag);
  // The alert is answered by hand: index 1 is "确定", since the cancel button has index 0. The
  // answer raises forceCloseKeyBoard, and with it the empty field may end editing without being
  // set to 1.
  page->alertButtonClicked(asked, 1);
  EXPECT_TRUE(page->forceCloseKeyBoard());
  EXPECT_TRUE(page->textFieldShouldEndEditing(*page->textField()));
  EXPECT_EQ(lastToast(), "");
}

// A tapped row hands its team to the delegate, while the continue button hands over none. Both pop
// the page, hence the second open.
TEST_F(WorldCupPageTest, RowsAndContinueGoBackToTheTeamList) {
  open(teams(2));
  page->didSelectRowAtIndexPath(*page->tableView(), {0, 1});
  settle();
  open(teams(1));
  page->continueSelectGame();
  settle();
  EXPECT_EQ(back->heard, (std::vector<std::string>{"back 队2", "back"}));
  EXPECT_NE(nav->topViewController(), page) << "popped";
}

// Checks the order twice: first member by member from its JSON text, then by letting the lottery
// server book it and take the money.
TEST_F(WorldCupPageTest, TheOrderNamesEveryTeamAndTheBookTakesIt) {
  struct Case {
    size_t teams;
    const char* betType;
    const char* numbers;
  } cases[] = {{1, "单式", ",1001,"}, {2, "复式", ",1001,1002,"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.teams);
    open(teams(c.teams, "5.\"5\\"));  // a server text with a quote and a backslash
    ASSERT_TRUE(type("3"));
    page->payment();
    settle();
    ASSERT_FALSE(recorder->paid.empty());
    const auto text = recorder->paid.back()->getRequestDataString();
    ASSERT_TRUE(text);
    const fnd::Value order = fnd::json::parse(*text);
    ASSERT_TRUE(order.isDictionary()) << *text;
    EXPECT_EQ(order["type"].intValue(), 125102);
    EXPECT_EQ(order["gameTypeId"].intValue(), 125);
    EXPECT_EQ(order["gameId"].intValue(), 2026001);
    EXPECT_EQ(order["projectBetTypeName"].str(), c.betType);
    EXPECT_EQ(order["quantity"].intValue(), static_cast<int64_t>(c.teams));
    EXPECT_EQ(order["multiple"].intValue(), 3);
    // Each team costs 2 yuan × 3, so one team gives 6 and two give 12.
    EXPECT_EQ(order["totalAmount"].intValue(), static_cast<int64_t>(c.teams) * 6);
    EXPECT_EQ(order["betOrderNumbers"].str(), c.numbers);
    // The description is JSON held as a string inside the JSON order, so its texts are escaped
    // twice and need a second parse. An sp with a quote and a backslash would break if either step
    // were skipped.
    const fnd::Value description = fnd::json::parse(order["betDescription"].str());
    EXPECT_EQ(description["__type"].str(), "Jcgj");
    EXPECT_EQ(description["Numbers"][0].str(), "1");
    EXPECT_EQ(description["Sps"][0].str(), "5.\"5\\") << "the SP text comes back as it was";
    EXPECT_EQ(description["Numbers"].count(), c.teams);
  }

  // The book of the lottery server takes the order of its issue on sale and its price.
  constexpr int64_t kMorning = 1798588800 + 8 * 3600;  // 2026-12-30 08:00 UTC
  quillon::peers::LotteryServer lottery{quillon::peers::LotteryServer::Options{[] { return kMorning; }, "20261228"}};
  lottery.accounts().openAccount("9", "player", 100, 0);
  open({team(3, "4.50"), team(7, "12.00")});
  // The issue is asked for the same moment that the server's clock returns, so the order names the
  // issue this server has on sale.
  page->setGameId(quillon::peers::LotteryServer::championIssue(kMorning).issue);
  ASSERT_TRUE(type("3"));
  auto order = page->orderData();
  const auto token = lottery.accounts().answer207("9", fnd::Value::dictionary({{"type", "114"}}));
  // The token comes from the server's own 207 answer for this account and has to be in the order
  // before its request text is built.
  order->buytoken = token.data["buytoken"].str();
  order->lotteryUserId = "9";
  const auto answer = lottery.accounts().order(200, fnd::json::parse(order->getRequestDataString().value()));
  EXPECT_EQ(answer.error, "0") << answer.msg;
  // Two teams × 2 yuan × 3 make 12, taken from the opening 100.
  EXPECT_DOUBLE_EQ(lottery.accounts().cash("9"), 88);
}

}  // namespace YRKLTWorldCupTransfer_test
}  // namespace yrk
