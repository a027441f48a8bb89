// The sports confirmation page: its default pass mode and first figures, the figures worked out
// off the main thread on what the page showed when a change was made, bankers, deletes, the
// multiple's limits, the pass-mode sheet and its layout, the rows, and the order handed to the
// payments.
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "Foundation/Clock.h"
#include "Foundation/Json.h"
#include "Foundation/Text.h"
#include "SportsTicketTestSupport.h"
#include "UIKit/AlertController.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/Keyboard.h"
#include "UIKit/WebEngine.h"
#include "UIKit/Toast.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTSmallControls.h"
#include "YRKLTSportsLotteryCathecticItemView.h"
#include "YRKLTSportsLotteryTransferCell.h"
#include "YRKLTSportsLotteryTransferItems.h"
#include "YRKLTSportsTicket.h"
#include "YRKLTHMViewController.h"

namespace yrk {
namespace YRKLTSportsLotteryTransfer_test {

using Page = YRKLTSportsLotteryTransferViewController;

class TransferPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window->makeKeyAndVisible();
    test::answerLeftAlerts(driver, [this] { settle(); });
    YRKLotteryBaseViewController::setPayPages(recorder);
  }
  void TearDown() override {
    // An alert a test leaves (the bankers' limit) would stand over the next test's page.
    test::answerLeftAlerts(driver, [this] { settle(); });
    YRKLotteryBaseViewController::setPayPages(nullptr);
    ui::ToastCenter::shared().clear();
    ui::setRootViewController(*window, nullptr);
  }
  void settle() { driver.advance(1); }
  std::shared_ptr<Page> open(const std::vector<YRKLTSportsEntityPtr>& games, int32_t game, int32_t service = 200,
                             int64_t least = 2) {
    page = test::openTransferPage(games, game, service, least);
    nav = std::make_shared<ui::NavigationController>(page);
    ui::setRootViewController(*window, nav);
    settle();
    EXPECT_TRUE(test::waitForFigures(*page));
    settle();
    return page;
  }
  void figures() {
    EXPECT_TRUE(test::waitForFigures(*page));
    settle();
  }
  std::string cost() const { return page->costLayer()->string(); }
  std::string bonus() const { return page->bonusLayer()->string(); }
  // The newest toast (on screen or waiting its turn).
  std::string lastToast() const {
    const auto queued = ui::ToastCenter::shared().queuedTexts();
    return queued.empty() ? ui::ToastCenter::shared().currentText() : queued.back();
  }
  // Toasts of earlier steps go, so that lastToast() is this step's.
  void freshToasts() { ui::ToastCenter::shared().clear(); }
  std::string alertText() const {
    auto panel = std::dynamic_pointer_cast<ui::AlertPanelView>(driver.find(ui::test::Query::ofClass("AlertPanelView")));
    return panel ? panel->message() : "";
  }
  // Types `text` over the field's whole text, as the keyboard would, then ends editing.
  bool type(const std::string& text, bool end = false) {
    freshToasts();
    auto& f = *page->textField();
    const bool allowed = page->textFieldShouldChangeCharactersInRangeReplacementString(
        f, {0, fnd::text::utf16Length(f.text())}, text);
    if (allowed) f.setText(text);
    if (end) page->textFieldDidEndEditing(f);
    return allowed;
  }

  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<Page> page;
  std::shared_ptr<test::RecordingPayPages> recorder = std::make_shared<test::RecordingPayPages>();
};

std::vector<YRKLTSportsEntityPtr> matches(const std::vector<std::vector<int64_t>>& tags) {
  std::vector<YRKLTSportsEntityPtr> out;
  for (size_t k = 0; k < tags.size(); ++k) {
    out.push_back(test::sportsMatch(static_cast<int>(k)));
    test::choose(out.back(), tags[k]);
  }
  return out;
}

TEST_F(TransferPageTest, OpensOnItsDefaultPassModeWithTheFiguresIn) {
  struct Case {
    const char* what;
    std::vector<std::vector<int64_t>> tags;
    int32_t game, service;
    const char *button, *cost, *bonus;
  } cases[] = {
      // 1.5 × 1.75 and 4.6 × 1.75 at 2 yuan a bet.
      {"two matches of win/draw/loss", {{100, 102}, {100}}, 128, 200, "2串1", "2注 1倍 共4元", "奖金范围:5.25~16.10"},
      {"two score matches", {{200}, {201}}, 122, 200, "选择过关方式", "0注 1倍 共0元", "奖金范围:0.00~0.00"},
      {"one score match", {{200, 201}}, 122, 200, "单关", "2注 1倍 共4元", "奖金范围:13.00~14.00"},
      // The single match pays 1.3 times the odds.
      {"one single match", {{100}}, 111, 201, "单关", "1注 1倍 共2元", "奖金范围:1.95~1.95"},
      {"one football match off the score play", {{100}}, 128, 200, "选择过关方式", "0注 1倍 共0元", "奖金范围:0.00~0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open(matches(c.tags), c.game, c.service, 1);
    EXPECT_EQ(page->selectPassModeButton()->titleForState(ui::ControlState::Normal).value_or(""), c.button);
    EXPECT_EQ(cost(), c.cost);
    EXPECT_EQ(bonus(), c.bonus);
  }
}

TEST_F(TransferPageTest, MixedTicketsCountEveryPlayAndPriceTheMergeAnalysis) {
  // Match 0: the win (1.5) and "1 : 0" (7.0); match 1: the handicap win (2.1). Under 2串1 a bet
  // takes one play of each match: 2 bets. At best 1:0 and the handicap win: (1.5 + 7.0) × 2.1;
  // at worst another home win: 1.5 × 2.1.
  open(matches({{100, 201}, {110}}), 127);
  EXPECT_EQ(page->selectPassModeButton()->titleForState(ui::ControlState::Normal).value_or(""), "2串1");
  EXPECT_EQ(cost(), "2注 1倍 共4元");
  EXPECT_EQ(bonus(), YRKLTSportsTicket::bonusText(1.5f * 2.1f * 2, (1.5f + 7.0f) * 2.1f * 2, 1));

  // Under 3串4 each bet is counted once: match 0 on the win (1.5), "1 : 0" (7.0) and "2 : 0"
  // (7.5), match 1 on the handicap win (2.1), match 2 on no goals (3.0): pairs 3 + 3 + 1 and the
  // three 3, 10 bets. At best 2:0: 9.0 with 2.1 and 3.0, (18.9 + 27 + 6.3) + 56.7; at worst the
  // two cheapest win alone, 1.5 × 2.1.
  open(matches({{100, 201, 202}, {110}, {300}}), 127);
  page->showPassModeView();
  settle();
  ASSERT_TRUE(page->passModeView()->buttonNamed("3串4"));
  page->passModeView()->buttonNamed("3串4")->toggle();
  figures();
  EXPECT_EQ(cost(), "10注 1倍 共20元");
  EXPECT_NEAR(page->maxBonus(), (18.9 + 27 + 6.3 + 56.7) * 2, 1e-3);
  EXPECT_NEAR(page->minBonus(), 1.5 * 2.1 * 2, 1e-4);
  page->dismissPassModeView();
  settle();

  // Three matches all on win/draw/loss count as that play alone.
  auto plain = YRKLTSportsTicket::Snapshot::of(127, 200, matches({{100}, {101}, {102}}), {});
  EXPECT_FALSE(YRKLTSportsTicket::isCombine(plain));
  EXPECT_EQ(YRKLTSportsTicket::currentTypes(plain), std::vector<int64_t>{128});
  EXPECT_TRUE(YRKLTSportsTicket::isCombine(YRKLTSportsTicket::Snapshot::of(127, 200, matches({{100, 110}}), {})));
  EXPECT_TRUE(YRKLTSportsTicket::isCombine(YRKLTSportsTicket::Snapshot::of(127, 200, matches({{100}, {110}}), {})));
}

TEST_F(TransferPageTest, FiguresAreWorkedOutOnWhatThePageHeldWhenItChanged) {
  auto games = matches({{100, 101, 102}, {100, 101}, {100}, {101}, {102}, {100, 102}, {101}, {100}});
  open(games, 128);
  page->showPassModeView();
  settle();
  // Every change starts the figures again; only the last change's figures are shown.
  for (const char* name : {"3串1", "4串1", "8串1"}) {
    auto button = page->passModeView()->buttonNamed(name);
    ASSERT_TRUE(button) << name;
    button->toggle();
  }
  // Meanwhile the list's choices change on the main thread while the background counts.
  games[2]->cathectic->addCathecticItem(games[2]->tieOdds);
  page->deleteRow(7);
  figures();
  const auto snapshot = YRKLTSportsTicket::Snapshot::of(128, 200, page->selectedGames(), page->selectedPassModes());
  const auto expected = YRKLTSportsTicket::compute(snapshot);
  EXPECT_EQ(page->note(), expected.notes);
  EXPECT_EQ(YRKLTSportsTicket::passModeTitle(page->selectedPassModes()), "3串1,4串1")
      << "8串1 went with the eighth match";
  EXPECT_EQ(cost(), YRKLTSportsTicket::costText(expected.notes, 1));
  EXPECT_FLOAT_EQ(page->maxBonus(), expected.maxBonus);
  EXPECT_GT(page->note(), 0u);
}

TEST_F(TransferPageTest, BankersAreLimitedAndDropModesTheyRuleOut) {
  auto games = matches({{100}, {101}, {102}});
  open(games, 128);
  EXPECT_EQ(cost(), "0注 1倍 共0元") << "three matches open with no mode";
  page->showPassModeView();
  settle();
  page->passModeView()->buttonNamed("2串1")->toggle();
  page->passModeView()->buttonNamed("3串1")->toggle();
  figures();
  EXPECT_EQ(cost(), "4注 1倍 共8元");
  page->dismissPassModeView();
  settle();
  const auto markOf = [&](int64_t r) {
    auto cell = std::dynamic_pointer_cast<YRKLTSportsLotteryTransferCell>(page->tableView()->cellForRowAtIndexPath({0, r}));
    return cell ? cell->markButton() : nullptr;
  };
  ASSERT_TRUE(markOf(0));
  markOf(0)->toggle();
  figures();
  EXPECT_TRUE(games[0]->mark);
  EXPECT_EQ(page->markCount(), 1);
  // 2串1 with the banker in every pair: AB, AC; 3串1: ABC.
  EXPECT_EQ(cost(), "3注 1倍 共6元");
  // Two bankers: 2串1 is the bankers alone (AB), 3串1 ABC.
  markOf(1)->toggle();
  figures();
  EXPECT_EQ(cost(), "2注 1倍 共4元");
  // Three bankers rule 2串1 out.
  markOf(2)->toggle();
  figures();
  EXPECT_EQ(page->selectPassModeButton()->titleForState(ui::ControlState::Normal).value_or(""), "3串1");
  EXPECT_EQ(cost(), "1注 1倍 共2元");
  // Deleting a banker lowers the count and the list forgets the match's options; 3串1 needs
  // more matches than are left and goes.
  page->deleteRow(0);
  figures();
  EXPECT_FALSE(games[0]->mark);
  EXPECT_EQ(page->markCount(), 2);
  EXPECT_EQ(games[0]->cathectic->count(), 0u);
  EXPECT_EQ(page->selectedGames().size(), 2u);
  EXPECT_EQ(page->selectPassModeButton()->titleForState(ui::ControlState::Normal).value_or(""), "选择过关方式");
  EXPECT_EQ(cost(), "0注 1倍 共0元");

  // The score play takes at most 4 bankers.
  open(matches({{200}, {201}, {202}, {203}, {204}}), 122);
  for (int64_t r = 0; r < 4; ++r) markOf(r)->toggle();
  settle();
  EXPECT_EQ(page->markCount(), 4);
  markOf(4)->toggle();
  settle();
  EXPECT_EQ(page->markCount(), 4);
  EXPECT_FALSE(markOf(4)->isSelected());
  EXPECT_EQ(alertText(), "最大可设置胆数:4");
}

std::vector<int64_t> scores(int n) {
  std::vector<int64_t> tags;
  for (int i = 0; i < n; ++i) tags.push_back(200 + i);
  return tags;
}

TEST_F(TransferPageTest, TheMultipleKeepsToItsLimits) {
  // One score match of n options opens on 单关: n bets.
  {
    SCOPED_TRACE("10 bets: 100000 times is 2000000 yuan");
    open(matches({scores(10)}), 122, 200, 1);
    EXPECT_FALSE(type("100001"));
    EXPECT_EQ(lastToast(), "最大允许10万倍");
    EXPECT_EQ(page->textField()->text(), "100000");
    EXPECT_EQ(page->times(), 100000);
    EXPECT_EQ(cost(), "10注 100000倍 共2000000元");
  }
  {
    SCOPED_TRACE("11 bets");
    open(matches({scores(11)}), 122, 200, 1);
    EXPECT_TRUE(type("90909"));  // 1999998 yuan
    EXPECT_EQ(page->times(), 90909);
    EXPECT_FALSE(type("90910"));
    EXPECT_EQ(lastToast(), "土豪对不起,我们最多只能处理200万元");
    EXPECT_EQ(page->times(), 90909) << "a refused multiple keeps the one before";
    EXPECT_EQ(page->textField()->text(), "90909");
    EXPECT_FALSE(type("100001"));
    EXPECT_EQ(page->textField()->text(), "100000");
    EXPECT_EQ(page->times(), 90909) << "100000 costs too much: not taken while typing";
    page->textFieldDidEndEditing(*page->textField());
    EXPECT_EQ(page->times(), 100000);
    freshToasts();
    page->payment();
    EXPECT_EQ(lastToast(), "土豪对不起,我们最多只能处理200万元");
    EXPECT_TRUE(recorder->paid.empty());
    EXPECT_TRUE(type(""));
    EXPECT_EQ(cost(), "11注 0倍 共0元");
    freshToasts();
    page->textFieldDidEndEditing(*page->textField());
    EXPECT_EQ(lastToast(), "倍数至少为1");
    EXPECT_EQ(page->textField()->text(), "1");
    EXPECT_EQ(cost(), "11注 1倍 共22元");
  }
}

TEST_F(TransferPageTest, SendingChecksTheTicketThenHandsTheOrderOn) {
  // Two matches open on 2串1; taking it away leaves no mode and no figures.
  open(matches({{100}, {102}}), 128);
  page->showPassModeView();
  settle();
  page->passModeView()->buttonNamed("2串1")->toggle();
  figures();
  EXPECT_EQ(cost(), "0注 1倍 共0元");
  EXPECT_EQ(bonus(), "奖金范围:0.00~0.00");
  page->dismissPassModeView();
  settle();
  open(matches({{100}, {102}, {101}}), 128);
  freshToasts();
  page->payment();
  settle();
  EXPECT_EQ(lastToast(), "请选择过关方式");
  EXPECT_TRUE(page->isDisplayingPassModeView()) << "the sheet opens after the toast";
  page->passModeView()->buttonNamed("3串1")->toggle();
  page->dismissPassModeView();
  figures();
  EXPECT_TRUE(type("3", true));
  page->payment();
  settle();
  ASSERT_EQ(recorder->paid.size(), 1u);
  const fnd::Value order = fnd::json::parse(recorder->paid.back()->getRequestDataString().value());
  EXPECT_EQ(order["type"].intValue(), 128102);
  EXPECT_EQ(order["quantity"].intValue(), 1);
  EXPECT_EQ(order["multiple"].intValue(), 3);
  EXPECT_EQ(order["totalAmount"].intValue(), 6);
  page->togetherBuy();
  settle();
  EXPECT_EQ(recorder->joint.size(), 0u) << "a joint purchase asks for the login first";

  // Fewer matches than the play's least.
  open(matches({{100}}), 128, 200, 2);
  freshToasts();
  page->payment();
  EXPECT_EQ(lastToast(), "请至少选择2场比赛");
}

TEST_F(TransferPageTest, LeavingClearsBankersAndTellsTheList) {
  auto games = matches({{100}, {101}});
  std::vector<std::optional<YRKLTIndexPath>> back;
  open(games, 128);
  page->setDelegate([&](std::optional<YRKLTIndexPath> ip) { back.push_back(ip); });
  std::dynamic_pointer_cast<YRKLTSportsLotteryTransferCell>(page->tableView()->cellForRowAtIndexPath({0, 1}))
      ->markButton()->toggle();
  ASSERT_TRUE(games[1]->mark);
  page->tableView()->tapRowAtIndexPath({0, 1});
  settle();
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0], (YRKLTIndexPath{0, 1}));
  EXPECT_FALSE(games[1]->mark);
  EXPECT_EQ(games[1]->cathectic->count(), 1u) << "the choice is kept";
  open(games, 128);
  page->closeSportsLottery();
  settle();
  EXPECT_EQ(alertText(), "返回购彩大厅将清空所有已选的号码");
}

// The multiple is typed on the number pad, which has no return key: a tap elsewhere on the page
// ends the editing (a tap on a button still presses it), and the page rides up with the keypad so
// that the bar with "付款" stays in sight. The agreement line opens the agreement; toasts of this
// page do not stay over it.
TEST_F(TransferPageTest, TheKeypadClosesOnATapOutsideAndTheAgreementOpens) {
  registerLotteryPlanPages(fnd::ClassRegistry::shared());
  open(matches({{100}, {102}}), 128);
  auto title = std::dynamic_pointer_cast<ui::Label>(page->navigationItem().titleView());
  ASSERT_TRUE(title);
  EXPECT_EQ(title->text(), "胜平负");
  auto more = std::dynamic_pointer_cast<ui::Button>(driver.findText("继续选择比赛"));
  ASSERT_TRUE(more);
  EXPECT_FALSE(more->backgroundImageForState(ui::ControlState::Highlighted).isNull()) << "a pressed look of its own";
  auto& keyboard = ui::Keyboard::shared();
  auto field = page->textField();
  auto pay = driver.findText("付款");
  ASSERT_TRUE(pay);
  EXPECT_EQ(pay->convertRectToView(pay->bounds(), nullptr).maxY(), 667 - 7.5);
  ASSERT_TRUE(driver.tap(*field));
  ASSERT_TRUE(field->isFirstResponder());
  ASSERT_TRUE(keyboard.isVisible());
  ASSERT_TRUE(keyboard.selectAll());
  ASSERT_TRUE(keyboard.type("5"));
  EXPECT_EQ(cost(), "1注 5倍 共10元");
  EXPECT_LE(pay->convertRectToView(pay->bounds(), nullptr).maxY(), keyboard.frame().y()) << "the bar rides above the keypad";
  ASSERT_TRUE(driver.tap(*page->tableView()));
  settle();
  EXPECT_FALSE(field->isFirstResponder()) << "a tap outside the field closes the keypad";
  EXPECT_FALSE(keyboard.isVisible());
  EXPECT_EQ(pay->convertRectToView(pay->bounds(), nullptr).maxY(), 667 - 7.5) << "and comes back down";
  EXPECT_EQ(page->times(), 5);
  EXPECT_EQ(cost(), "1注 5倍 共10元");

  // A toast of the page, then the agreement: the toast goes with the page.
  ASSERT_TRUE(driver.tap(*field));
  ASSERT_TRUE(keyboard.selectAll());
  EXPECT_FALSE(keyboard.type("100001"));
  EXPECT_EQ(lastToast(), "最大允许10万倍");
  struct Refuse : ui::URLProtocolHandler {
    bool canHandleRequest(const ui::URLRequest&) override { return true; }
  };
  auto refuse = std::make_shared<Refuse>();
  ui::WebEngine::registerProtocolHandler(refuse);
  ui::test::Query agreement;
  agreement.identifier = "agreement";
  auto link = driver.find(agreement);
  ASSERT_TRUE(link);
  EXPECT_TRUE(link->convertRectToView(link->bounds(), nullptr)
                  .intersects(driver.findText("我已同意《用户合买代购协议》其中条款")->convertRectToView(
                      driver.findText("我已同意《用户合买代购协议》其中条款")->bounds(), nullptr)));
  const bool tapped = driver.tap(*link);
  settle();
  ui::WebEngine::unregisterProtocolHandler(refuse);
  ASSERT_TRUE(tapped);
  ASSERT_TRUE(nav->topViewController());
  EXPECT_EQ(std::string(nav->topViewController()->className()), "YRKLTHMProtocolViewController");
  EXPECT_FALSE(field->isFirstResponder());
  EXPECT_EQ(ui::ToastCenter::shared().currentText(), "");
  EXPECT_TRUE(ui::ToastCenter::shared().queuedTexts().empty());
}

// A memory warning while another page covers this one drops its views; back on it, the field
// shows the multiple the figures use, the pass-mode sheet opens again and the keypad still
// closes on a tap outside.
TEST_F(TransferPageTest, AMemoryWarningOffScreenKeepsTheMultipleAndTheSheet) {
  open(matches({{100}, {102}, {101}}), 128);
  ASSERT_TRUE(type("7", true));
  page->showPassModeView();
  settle();
  page->passModeView()->buttonNamed("3串1")->toggle();
  figures();
  // "付款" lies outside the cover: the order can go with the sheet open.
  nav->pushViewController(std::make_shared<ui::ViewController>(), false);
  settle();
  driver.memoryWarning();
  nav->popViewController(false);
  settle();
  EXPECT_EQ(page->textField()->text(), "7");
  EXPECT_EQ(cost(), "1注 7倍 共14元");
  EXPECT_FALSE(page->isDisplayingPassModeView());
  auto button = driver.find(ui::test::Query::withText("3串1"));
  ASSERT_TRUE(button);
  ASSERT_TRUE(driver.tap(*button));
  settle();
  EXPECT_TRUE(page->isDisplayingPassModeView());
  ASSERT_TRUE(driver.tap(*driver.find(ui::test::Query::withText("收  起"))));
  settle();
  ASSERT_TRUE(driver.tap(*page->textField()));
  ASSERT_TRUE(page->textField()->isFirstResponder());
  ASSERT_TRUE(driver.tap(*page->tableView()));
  EXPECT_FALSE(page->textField()->isFirstResponder());
}

// The sheet opened again while the last one still fades out keeps its cover and its "收  起";
// while the sheet rises, the bottom bar takes no touches.
TEST_F(TransferPageTest, TheSheetOpensAgainWhileTheLastOneFades) {
  open(matches({{100}, {102}}), 128);
  page->showPassModeView();
  driver.tapText("付款");
  EXPECT_TRUE(recorder->paid.empty()) << "the bar waits for the sheet";
  settle();
  page->passModeView()->buttonNamed("2串1")->toggle();
  figures();
  ASSERT_TRUE(driver.tap(*driver.find(ui::test::Query::withText("收  起"))));
  // "付款" with no mode opens the sheet at once, before the fading one is gone.
  page->payment();
  settle();
  settle();
  ASSERT_TRUE(page->isDisplayingPassModeView());
  auto close = driver.find(ui::test::Query::withText("收  起"));
  ASSERT_TRUE(close) << "the new sheet keeps its close button";
  // It closes the sheet on the touch, before the finger lifts.
  auto touch = ui::events::touchDown(*window, close->convertRectToView(close->bounds(), nullptr).center());
  EXPECT_FALSE(page->isDisplayingPassModeView());
  ui::events::touchUp(*window, touch);
  settle();
  EXPECT_FALSE(page->isDisplayingPassModeView());
}

// A swipe and "删除" take a banker match off the ticket and off the list's choice.
TEST_F(TransferPageTest, ASwipeDeletesAMatch) {
  auto games = matches({{100}, {101}, {102}});
  open(games, 128);
  auto first = std::dynamic_pointer_cast<YRKLTSportsLotteryTransferCell>(page->tableView()->cellForRowAtIndexPath({0, 0}));
  ASSERT_TRUE(first && first->markButton());
  ASSERT_TRUE(driver.tap(*first->markButton()));
  figures();
  ASSERT_EQ(page->markCount(), 1);
  ASSERT_TRUE(driver.swipe(*first, ui::test::Driver::Direction::Left));
  ASSERT_TRUE(driver.tapText("删除"));
  figures();
  EXPECT_EQ(page->selectedGames().size(), 2u);
  EXPECT_EQ(page->markCount(), 0);
  EXPECT_FALSE(games[0]->mark);
  EXPECT_EQ(games[0]->cathectic->count(), 0u);
  EXPECT_EQ(page->tableView()->numberOfRowsInSection(0), 2);
  // The two left open on 2串1 of their own.
  page->showPassModeView();
  settle();
  page->passModeView()->buttonNamed("2串1")->toggle();
  figures();
  EXPECT_EQ(cost(), "1注 1倍 共2元");
}

TEST(PassModeSheet, LaysOutFreeThenCombinedPasses) {
  auto sheet = YRKLTPassModeView::make({LotteryPassMode::passMode(0x03010303)}, 3, 0, {128}, 0);
  ASSERT_TRUE(sheet->contentView());
  EXPECT_DOUBLE_EQ(sheet->contentHeight(), 10 + 40 + 11 + 40);
  const double w = (375.0 - 60) / 4;
  EXPECT_EQ(sheet->buttonNamed("2串1")->frame(), (gfx::Rect{10, 10, w, 30}));
  EXPECT_EQ(sheet->buttonNamed("3串1")->frame(), (gfx::Rect{20 + w, 10, w, 30}));
  EXPECT_EQ(sheet->buttonNamed("3串3")->frame(), (gfx::Rect{10, 61, w, 30}));
  EXPECT_EQ(sheet->buttonNamed("3串4")->frame(), (gfx::Rect{20 + w, 61, w, 30}));
  EXPECT_TRUE(sheet->buttonNamed("3串1")->isSelected());
  ASSERT_EQ(sheet->selectedPassModes().size(), 1u);
  EXPECT_EQ(sheet->selectedPassModes()[0]->name(), "3串1");
  sheet->buttonNamed("3串1")->toggle();
  sheet->buttonNamed("3串4")->toggle();
  sheet->buttonNamed("2串1")->toggle();
  EXPECT_EQ(YRKLTSportsTicket::passModeTitle(sheet->passModes()), "3串4,2串1");
  EXPECT_EQ(YRKLTSportsTicket::passModeTitle(sheet->selectedPassModes()), "2串1,3串4");
  EXPECT_EQ(sheet->contentView()->frame(), (gfx::Rect{5, -101, 365, 112}));

  // A height limit below the content: the sheet scrolls.
  auto limited = YRKLTPassModeView::make({}, 3, 0, {128}, 60);
  EXPECT_DOUBLE_EQ(limited->contentView()->frame().height(), 71);
  EXPECT_FALSE(YRKLTPassModeView::make({}, 0, 0, {128}, 0)->contentView());

  // Five free passes take two rows, and the height counts both.
  const auto offered = LotteryPassMode::passModesMergeWithCount(6, 0, {128});
  ASSERT_EQ(offered.freedom.size(), 5u);
  auto six = YRKLTPassModeView::make({}, 6, 0, {128}, 0);
  EXPECT_EQ(six->buttonNamed(offered.freedom[4]->name())->frame(), (gfx::Rect{10, 50, w, 30}));
  EXPECT_EQ(six->buttonNamed(offered.combine[0]->name())->frame(), (gfx::Rect{10, 101, w, 30}));
  EXPECT_DOUBLE_EQ(six->contentHeight(), 10 + 80 + 11 + 40 * std::ceil(offered.combine.size() / 4.0));
}

TEST(TransferRows, HeightsSectionsAndOrder) {
  using Cell = YRKLTSportsLotteryTransferCell;
  struct Case {
    int64_t play;
    uint64_t n;
    double height;
  } cases[] = {{122, 6, 30}, {122, 7, 50}, {122, 13, 70}, {123, 1, 30}, {128, 3, 30}, {112, 2, 30}, {131, 1, 0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Cell::heightForItem(c.play, c.n), c.height) << c.play << " " << c.n;
  auto m = test::sportsMatch(0);
  EXPECT_DOUBLE_EQ(Cell::heightForTransferCellWithCathectic(*m->cathectic), 38);
  test::choose(m, {400, 201, 100, 110});
  // Four plays: 38 + 4 × 30 + 4.
  EXPECT_DOUBLE_EQ(Cell::heightForTransferCellWithCathectic(*m->cathectic), 162);
  Cell mixed(ui::TableViewCellStyle::Default, "TransferCell", nullptr);
  mixed.setGameTypeId(127);
  mixed.setEntity(m);
  EXPECT_FALSE(mixed.markButton());
  EXPECT_EQ(mixed.sectionTexts(), (std::vector<std::string>{"胜平负", "[胜1.50]", "平3.20", "负4.60", "让球(-1)",
                                                            "[胜2.10]", "平3.30", "负2.90", "比分", "1:0", "半全场",
                                                            "3-3"}));
  Cell plain(ui::TableViewCellStyle::Default, "TransferCell", nullptr);
  plain.setGameTypeId(122);
  plain.setEntity(m);
  EXPECT_EQ(plain.sectionTexts(), (std::vector<std::string>{"比分", "1:0"})) << "a plain row shows its own play";
}

TEST(TransferRows, OptionSectionsShowTheListsTilesLitByTag) {
  using Cell = YRKLTSportsLotteryTransferCell;
  auto m = test::sportsMatch(0);
  test::choose(m, {100, 102, 110});
  // An option whose tag has no tile in its section lights nothing.
  m->cathectic->addCathecticItem(test::sportsOption(9.0f, 128, 999));
  Cell row(ui::TableViewCellStyle::Default, "TransferCell", nullptr);
  row.setGameTypeId(127);
  row.setEntity(m);
  row.layoutIfNeeded();
  // 38 + two option sections of 30 + their lines.
  const double H = 38 + 2 * 31;
  ASSERT_DOUBLE_EQ(Cell::heightForTransferCellWithCathectic(*m->cathectic), H);
  EXPECT_EQ(row.dataView()->frame(), (gfx::Rect{0, 36, 375, H - 3 - 36}));
  const double b = (375.0 - 68) / 3;
  struct Tile {
    int64_t tag;
    bool lit;
    double x, y;
  } tiles[] = {{100, true, 66, 0},  {101, false, b + 67, 0},  {102, true, 2 * b + 68, 0},
               {110, true, 66, 31}, {111, false, b + 67, 31}, {112, false, 2 * b + 68, 31}};
  for (const Tile& t : tiles) {
    SCOPED_TRACE(t.tag);
    auto tile = std::dynamic_pointer_cast<YRKLTSportsLotteryCathecticItemView>(row.dataView()->viewWithTag(t.tag));
    ASSERT_TRUE(tile);
    tile->layoutIfNeeded();
    EXPECT_FALSE(tile->isEnabled()) << "the row only shows the choices";
    EXPECT_EQ(tile->isSelected(), t.lit);
    EXPECT_EQ(tile->bottomLabel()->textColor(), t.lit ? gfx::Color::fromRGB(226, 8, 7) : gfx::Color::fromRGB(211, 211, 211));
    EXPECT_NEAR(tile->frame().x(), t.x, 1e-9);
    EXPECT_NEAR(tile->frame().width(), b, 1e-9);
    EXPECT_DOUBLE_EQ(tile->frame().height(), 30);
    EXPECT_EQ(tile->superview()->frame(), (gfx::Rect{0, t.y, 375, 30}));
  }
  EXPECT_FALSE(row.dataView()->viewWithTag(999));
  EXPECT_EQ(row.sectionTexts(), (std::vector<std::string>{"胜平负", "[胜1.50]", "平3.20", "[负4.60]", "让球(-1)",
                                                          "[胜2.10]", "平3.30", "负2.90"}));

  // A play the row has no layout for gets an empty section: only its line shows.
  auto other = test::sportsMatch(1);
  other->cathectic->addCathecticItem(test::sportsOption(1.8f, 131, 100, "主胜"));
  Cell plain(ui::TableViewCellStyle::Default, "TransferCell", nullptr);
  plain.setGameTypeId(131);
  plain.setEntity(other);
  EXPECT_DOUBLE_EQ(Cell::heightForTransferCellWithCathectic(*other->cathectic), 39);
  EXPECT_TRUE(plain.sectionTexts().empty());
  for (const auto& v : plain.dataView()->subviews()) EXPECT_TRUE(v->subviews().empty());
}

TEST(TransferRows, EachPlayHasItsSectionClass) {
  using Item = YRKLTSportsLotteryTransferItemProtocol;
  const Item* normal = &YRKLTSportsLotteryTransferItemNormal::shared();
  const Item* score = &YRKLTSportsLotteryTransferItemScore::shared();
  const Item* goals = &YRKLTSportsLotteryTransferItemTotalGoal::shared();
  const Item* halves = &YRKLTSportsLotteryTransferItemHalfAndWhole::shared();
  struct Case {
    int64_t play;
    const Item* item;
    const Item* looksLike;  // the football class a single-match one derives from
  } cases[] = {{128, normal, normal},
               {121, &YRKLTSportsLotteryTransferItemConcede::shared(), nullptr},
               {122, score, score},
               {123, goals, goals},
               {124, halves, halves},
               {111, &YRKLTSportsLotteryTransferItemBDNormal::shared(), normal},
               {112, &YRKLTSportsLotteryTransferItemBDOddEven::shared(), nullptr},
               {113, &YRKLTSportsLotteryTransferItemBDTotalGoal::shared(), goals},
               {114, &YRKLTSportsLotteryTransferItemBDScore::shared(), score},
               {115, &YRKLTSportsLotteryTransferItemBDHalfAndWhole::shared(), halves},
               {131, nullptr, nullptr},
               {127, nullptr, nullptr}};
  const auto derives = [&](const Item* item, const Item* base) {
    if (base == normal) return dynamic_cast<const YRKLTSportsLotteryTransferItemNormal*>(item) != nullptr;
    if (base == score) return dynamic_cast<const YRKLTSportsLotteryTransferItemScore*>(item) != nullptr;
    if (base == goals) return dynamic_cast<const YRKLTSportsLotteryTransferItemTotalGoal*>(item) != nullptr;
    return dynamic_cast<const YRKLTSportsLotteryTransferItemHalfAndWhole*>(item) != nullptr;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.play);
    EXPECT_EQ(Item::itemForGameTypeId(c.play), c.item);
    if (c.looksLike) {
      EXPECT_TRUE(derives(c.item, c.looksLike));
    }
  }
  EXPECT_FALSE(derives(Item::itemForGameTypeId(112), normal)) << "up/down odd/even is a class of its own";
  EXPECT_EQ(score->lineNumberWithCathecticCount(12), 1);
  EXPECT_EQ(score->lineNumberWithCathecticCount(13), 2);
  EXPECT_DOUBLE_EQ(score->heightForItemWithLineCount(2), 70);

  // The single match's up/down odd/even: four tiles across the section, the chosen one lit.
  auto m = test::sportsMatch(0);
  m->upOdd = test::sportsOption(3.1f, 112, 120);
  m->upEven = test::sportsOption(3.2f, 112, 121);
  m->downOdd = test::sportsOption(3.3f, 112, 122);
  m->downEven = test::sportsOption(3.4f, 112, 123);
  m->cathectic->addCathecticItem(m->downOdd);
  YRKLTSportsLotteryTransferCell row(ui::TableViewCellStyle::Default, "TransferCell", nullptr);
  row.setGameTypeId(112);
  row.setEntity(m);
  EXPECT_EQ(row.sectionTexts(), (std::vector<std::string>{"上下单双", "上单3.10", "上双3.20", "[下单3.30]", "下双3.40"}));
  const double c = (375.0 - 69) / 4;
  const auto last = row.dataView()->viewWithTag(123);
  ASSERT_TRUE(last);
  EXPECT_NEAR(last->frame().x(), 3 * c + 69, 1e-9);
  EXPECT_NEAR(last->frame().maxX(), 375, 1e-9);
}

TEST_F(TransferPageTest, TheSheetAndTheRowsAreTappedThrough) {
  auto games = matches({{100}, {101}, {102}});
  std::vector<std::optional<YRKLTIndexPath>> back;
  open(games, 128);
  page->setDelegate([&](std::optional<YRKLTIndexPath> ip) { back.push_back(ip); });
  ASSERT_TRUE(driver.tap(*page->selectPassModeButton()));
  settle();
  ASSERT_TRUE(page->isDisplayingPassModeView());
  ASSERT_TRUE(driver.tap(*page->passModeView()->buttonNamed("3串1")));
  figures();
  EXPECT_EQ(cost(), "1注 1倍 共2元");
  page->dismissPassModeView();
  settle();
  auto row = std::dynamic_pointer_cast<YRKLTSportsLotteryTransferCell>(page->tableView()->cellForRowAtIndexPath({0, 1}));
  ASSERT_TRUE(row);
  ASSERT_TRUE(driver.tap(*row->markButton()));
  figures();
  EXPECT_TRUE(games[1]->mark);
  // A tap on an option of a row goes through the shown tile to the row: back to the list.
  auto tile = row->dataView()->viewWithTag(101);
  ASSERT_TRUE(tile);
  ASSERT_TRUE(driver.tap(*tile));
  settle();
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0], (YRKLTIndexPath{0, 1}));
}

}  // namespace YRKLTSportsLotteryTransfer_test
}  // namespace yrk
