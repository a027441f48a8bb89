#include "DigitalTicketTour.h"

#include "YRKLTBuyHallViewController.h"

#include "UIKit/AlertView.h"
#include "UIKit/NavigationBar.h"
#include "UIKit/NavigationController.h"
#include "UIKit/TableViewCell.h"
#include "YRKLTAnnouncementEntities.h"
#include "UIKit/Toast.h"
#include "UIKit/WebView.h"
#include "YRKLTDigitalPages.h"
#include "YRKLTDigitalTicketHistoricalTendencyVC.h"
#include "YRKLTLuckyNUmberVC.h"
#include "YRKLTWelfareAndFastPages.h"
#include "YRKLTTimesDetailViewController.h"
#include "YRKProjectContext.h"
#include "YRKTLTIntelligentchaseVC.h"

namespace yrk {

std::shared_ptr<YRKLTBuyHallViewController> openBuyHall(YRKTourWalker& walker) {
  std::shared_ptr<YRKLTBuyHallViewController> hall = std::dynamic_pointer_cast<YRKLTBuyHallViewController>(walker.page());
  if (!hall && (!walker.tapRootTab("自选") || !walker.openLeftMenu() || !walker.tapText("彩票"))) return nullptr;
  if (!walker.waitUntil([&] {
        hall = std::dynamic_pointer_cast<YRKLTBuyHallViewController>(walker.page());
        return hall && hall->buyHallObj();
      }))
    return nullptr;
  return hall;
}

namespace digital_ticket_tour_detail {

// The demonstration user's log-in password, which also pays from the lottery account.
constexpr char kDemoPassword[] = "Quill@2025";
const char* demoPassword() { return kDemoPassword; }

std::shared_ptr<YRKLTDigitalTicketBaseViewController> selection(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<YRKLTDigitalTicketBaseViewController>(walker.page());
}

std::shared_ptr<YRKTLDigitalTicketsIssueBaseVC> issuePage(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<YRKTLDigitalTicketsIssueBaseVC>(walker.page());
}

// The lottery section from the left menu's "彩票", then the game's row of the buy hall, as a
// person taps it (tapHallRow); openRow answers once the game's page (selection, or confirmation
// with saved lines) shows its issue.
bool tapHallRow(YRKTourWalker& walker, int game) {
  auto hall = openBuyHall(walker);
  if (!hall) return false;
  hall->openGame(game);
  return true;
}

bool openRow(YRKTourWalker& walker, int game) {
  if (!tapHallRow(walker, game)) return false;
  // Balls are tapped once the page has moved in and shows its issue.
  if (!walker.waitUntil([&] {
        return (selection(walker) && !selection(walker)->gameName().empty()) || issuePage(walker);
      }))
    return false;
  walker.settle();
  return true;
}

// Back from the confirmation page ("购彩大厅"), answering the sheet with `answer`.
bool leaveLines(YRKTourWalker& walker, const std::string& answer) {
  if (!walker.tapText("购彩大厅")) return false;
  walker.settle();
  if (walker.driver().isAlertShown() && !walker.driver().answerAlert(answer)) return false;
  walker.settle();
  return true;
}

// The game's selection page: lines an earlier walk saved are cleared first, as a person who
// wants a fresh pick does.
bool open(YRKTourWalker& walker, int game) {
  if (!openRow(walker, game)) return false;
  if (issuePage(walker)) {
    if (!leaveLines(walker, "清除号码") || !openRow(walker, game)) return false;
  }
  return selection(walker) != nullptr;
}

// The row brought into view, as a finger scrolls the list to it.
void showRow(YRKTourWalker& walker, YRKLTDigitalTicketBaseViewController& page, int row) {
  if (auto list = page.listView()) {
    list->scrollToRowAtIndexPath({0, row}, ui::TableViewScrollPosition::Middle, false);
    walker.settle();
  }
}

void tapBalls(YRKTourWalker& walker, int row, std::initializer_list<int> numbers) {
  auto page = selection(walker);
  if (!page) return;
  showRow(walker, *page, row);
  auto cell = page->ballCell(row);
  if (!cell) return;
  for (int n : numbers) {
    const gfx::Rect r = cell->ballRect(n - 1);
    walker.driver().tapAt(*cell, {r.midX(), r.midY()});
  }
}

// Digit rows number their balls from 0.
void tapDigits(YRKTourWalker& walker, int row, const std::string& digits) {
  auto page = selection(walker);
  if (!page) return;
  showRow(walker, *page, row);
  auto cell = page->ballCell(row);
  if (!cell) return;
  for (char d : digits) {
    const gfx::Rect r = cell->ballRect(d - '0');
    walker.driver().tapAt(*cell, {r.midX(), r.midY()});
  }
}

// Confirms the selection page's pick ("确定" or "机选5注") and waits for the confirmation page.
bool confirm(YRKTourWalker& walker) {
  auto page = selection(walker);
  if (!page || !page->bettingView() || !walker.tapView(*page->bettingView()->confirmBtn)) return false;
  walker.settle();
  return walker.waitUntil([&] { return issuePage(walker) != nullptr; }, 5);
}

// Taps the segment titled `title` of a preset bar.
bool tapSegment(YRKTourWalker& walker, const std::shared_ptr<CustomSegmentControl>& bar, const std::string& title) {
  if (!bar || bar->isHidden()) return false;
  const auto& titles = bar->titleArray();
  for (size_t i = 0; i < titles.size(); ++i) {
    if (titles[i] != title) continue;
    auto button = bar->buttonAtIndex(static_cast<int64_t>(i));
    const bool tapped = button && walker.tapView(*button);
    walker.settle();
    return tapped;
  }
  return false;
}

// The double colour ball's confirmation page with one compound line of 7 reds and 2 blues.
bool linesPage(YRKTourWalker& walker) {
  if (!open(walker, 2)) return false;
  tapBalls(walker, 0, {3, 7, 12, 19, 25, 31, 33});
  tapBalls(walker, 1, {8, 16});
  return confirm(walker);
}

// Big happy's banker play from its title menu: two front bankers, four front drags and three
// back drags (C(4, 3) x C(3, 2) = 12 notes).
bool bigHappyBanker(YRKTourWalker& walker) {
  if (!open(walker, 4)) return false;
  const ui::ViewPtr title = selection(walker)->navigationItem().titleView();
  if (!title || !walker.tapView(*title)) return false;
  walker.settle();
  if (!walker.tapText("胆拖")) return false;
  walker.settle();
  tapBalls(walker, 0, {3, 9});
  tapBalls(walker, 1, {12, 17, 24, 30});
  tapBalls(walker, 3, {2, 6, 11});
  return true;
}

// Empty when the confirmation page of `cls` shows `lines` lines and a total of `notes` notes.
std::string linesMissing(YRKTourWalker& walker, const char* cls, size_t lines, const std::string& notesLabel) {
  std::string missing = YRKTourChecks::pageIs(walker.page(), cls);
  if (!missing.empty()) return missing;
  auto page = issuePage(walker);
  if (page->issueResultArray().size() != lines)
    return "the page holds " + std::to_string(page->issueResultArray().size()) + " lines";
  if (page->issueTicketTableView()->visibleCells().empty()) return "no line is on screen";
  if (page->numberNots()->text().rfind(notesLabel, 0) != 0) return "the totals read " + page->numberNots()->text();
  return {};
}

std::string issueMissing(YRKTourWalker& walker, const char* cls, uint64_t notes) {
  auto page = selection(walker);
  std::string missing = YRKTourChecks::pageIs(walker.page(), cls);
  if (!missing.empty()) return missing;
  if (page->gameName().empty()) return "no current issue yet";
  if (page->lotteryTotal() != notes) return "the picks make " + std::to_string(page->lotteryTotal()) + " notes";
  return {};
}

// The draw history of rank three as its page opens it, checked as a person reads it: a hundred
// draws, the timeline leaving the first dot, running through the middle and ending at the last;
// then the newest draw's detail as the result list opens it, its share panel opened and closed
// and its bet button opening the rank three page again (closed once it showed). Answers what
// went wrong, empty when nothing did.
std::string walkHistoryAndDetail(YRKTourWalker& walker) {
  if (!open(walker, 5)) return "the rank three page did not open";
  selection(walker)->jumpToHistoryTrendWith(5, 204);
  std::shared_ptr<YRKLTDigitalTicketHistoricalTendencyVC> history;
  if (!walker.waitUntil([&] {
        history = std::dynamic_pointer_cast<YRKLTDigitalTicketHistoricalTendencyVC>(walker.page());
        return history && history->drawCount() == 100;
      }))
    return history ? "the history page shows " + std::to_string(history->drawCount()) + " draws, not a hundred"
                   : "the history page did not open: " + YRKTourChecks::pageIs(walker.page(), "YRKLTDigitalTicketHistoricalTendencyVC");
  walker.settle();
  auto& table = *history->historicalTendencyTableView();
  const std::pair<int64_t, int> nodes[] = {{0, 0}, {50, 1}, {99, 2}};
  for (auto [row, kind] : nodes) {
    auto cell = history->cellForRowAtIndexPath(table, ui::IndexPath{0, row});
    auto node = std::dynamic_pointer_cast<circleView>(
        cell->contentView()->viewWithTag(YRKLTDigitalTicketHistoricalTendencyVC::kNodeTag));
    if (!node || node->type() != kind) return "history row " + std::to_string(row) + " has the wrong node";
  }
  auto first = history->cellForRowAtIndexPath(table, ui::IndexPath{0, 0});
  auto issueLabel = std::dynamic_pointer_cast<ui::Label>(
      first->contentView()->viewWithTag(YRKLTDigitalTicketHistoricalTendencyVC::kIssueTag));
  std::string issue = issueLabel ? issueLabel->text() : "";
  if (issue.size() > 3) issue.resize(issue.size() - 3);  // without "期"
  if (!walker.tapIdentifier("lottery-history-back")) return "the history page did not close";
  walker.settle();
  if (!walker.tapText("取消")) return "the rank three page did not close";
  walker.settle();

  auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  if (!nav) return "no lottery navigation";
  auto detail = CMViewController::create<YRKLTTimesDetailViewController>();
  detail->setCurrentGameTypeIdWithLotteryNameWithGameId(5, "排列3", issue);
  nav->pushViewController(detail, true);
  if (!walker.waitUntil([&] { return detail->detail() != nullptr; })) return "the draw detail did not come";
  walker.settle();
  if (!walker.tapIdentifier("lottery-detail-share") || !detail->shareView() || detail->shareView()->isHidden())
    return "the share panel did not open";
  detail->shareView()->buttonTapped(YRKShareView::kCancel);
  walker.settle();
  if (!detail->shareView()->isHidden()) return "the share panel did not close";
  if (!walker.tapIdentifier("lottery-detail-bet")) return "no bet button";
  if (!walker.waitUntil([&] { return selection(walker) != nullptr; })) return "bet again opened no selection page";
  walker.settle();
  const std::string again = YRKTourChecks::pageIs(walker.page(), "YRKLTRankThreeViewController");
  if (!again.empty()) return "bet again opened " + again;
  if (!walker.tapText("取消")) return "the rank three page did not close";
  walker.settle();
  return {};
}

// Whether the saved lines' toast has been shown or waits its turn behind earlier toasts.
bool savedLinesToastShown() {
  const char* text = "这是您上次保存的号码";
  auto& toasts = ui::ToastCenter::shared();
  const auto shown = toasts.shownTexts();
  const auto queued = toasts.queuedTexts();
  return std::find(shown.begin(), shown.end(), text) != shown.end() ||
         std::find(queued.begin(), queued.end(), text) != queued.end();
}


// Empty once the payment's word that `what` was paid shows.
std::string paidMissing(YRKTourWalker& walker, const std::string& what) {
  auto panel = std::dynamic_pointer_cast<ui::AlertPanelView>(walker.find("AlertPanelView", false));
  if (!panel || panel->message() != "付款后请进行订单确认") return "no word that " + what + " was paid";
  return {};
}

// "付款" on the page in front, then the payment page paid with the demonstration user's password;
// once a password was accepted in this run the order pays at once, without the page.
bool payWithPassword(YRKTourWalker& walker) {
  if (!walker.tapText("付款")) return false;
  walker.settle();
  ui::ViewPtr field;
  bool paidAtOnce = false;
  if (!walker.waitUntil(
          [&] {
            paidAtOnce = paidMissing(walker, "the order").empty();
            if (!paidAtOnce && YRKTourChecks::pageIs(walker.page(), "YRKLTPaymentViewController").empty())
              field = walker.find("TextField");
            return paidAtOnce || field;
          },
          10))
    return false;
  if (paidAtOnce) return true;
  if (!walker.tapView(*field) || !walker.driver().typeText(*field, kDemoPassword)) return false;
  return walker.tapText("付 款") && walker.settle();
}

// 11-select-5's any-five line of five numbers, confirmed, then "智能追号": the chase page once it
// holds its plan and the first home reply.
std::shared_ptr<YRKTLTIntelligentchaseVC> chasePage(YRKTourWalker& walker) {
  if (!open(walker, 204)) return nullptr;
  tapBalls(walker, 0, {1, 3, 5, 7, 9});
  if (!confirm(walker) || !walker.tapText("智能追号")) return nullptr;
  std::shared_ptr<YRKTLTIntelligentchaseVC> chase;
  walker.waitUntil([&] {
    chase = std::dynamic_pointer_cast<YRKTLTIntelligentchaseVC>(walker.page());
    return chase && chase->homeData() != nullptr;
  });
  walker.settle();
  return chase;
}

// Empty when the chase page shows a plan of `rows` rows, its summary and the countdown line.
std::string chaseMissing(YRKTourWalker& walker, size_t rows) {
  std::string missing = YRKTourChecks::pageIs(walker.page(), "YRKTLTIntelligentchaseVC");
  if (!missing.empty()) return missing;
  auto chase = std::static_pointer_cast<YRKTLTIntelligentchaseVC>(walker.page());
  if (chase->allDataArray().size() != rows) return "the plan has " + std::to_string(chase->allDataArray().size()) + " rows";
  if (chase->summaryLabel()->text() != "共追" + std::to_string(rows) + "期 全程最低盈利率30%")
    return "the summary reads " + chase->summaryLabel()->text();
  if (chase->deadLineLabel()->text().rfind("距--", 0) == 0) return "no issue on the deadline line yet";
  size_t shown = 0;
  for (const auto& cell : chase->planTable()->visibleCells())
    if (auto row = std::dynamic_pointer_cast<YRKTLTIntelligentchaseCell>(cell); row && !row->labelText(2).empty()) ++shown;
  if (shown < std::min<size_t>(rows, 5)) return "the plan table shows " + std::to_string(shown) + " rows";
  return {};
}

// A digit game's line picked row by row (`rows`, digits per row), confirmed and paid with the
// demonstration user's password.
bool payDigitLine(YRKTourWalker& walker, int game, std::initializer_list<const char*> rows) {
  if (!open(walker, game)) return false;
  int row = 0;
  for (const char* digits : rows) tapDigits(walker, row++, digits);
  return confirm(walker) && payWithPassword(walker);
}

// The lucky numbers from the buy hall's row under the games (the list brought down to it, as a
// finger scrolls it): a spin of the constellation wheel gives five double colour ball lines, and
// "立即投注" takes them to that game's confirmation page on the current issue.
bool betLuckyLines(YRKTourWalker& walker) {
  auto hall = openBuyHall(walker);
  if (!hall || !hall->mainTableView()) return false;
  hall->mainTableView()->scrollToRowAtIndexPath(ui::IndexPath::forRow(0, YRKLTBuyHallViewController::kLuckySection),
                                                ui::TableViewScrollPosition::Bottom, false);
  walker.settle();
  if (!walker.tapIdentifier(YRKLTBuyHallViewController::kLuckyRowIdentifier)) return false;
  std::shared_ptr<YRKLTLuckyNUmberVC> lucky;
  if (!walker.waitUntil([&] { return bool(lucky = std::dynamic_pointer_cast<YRKLTLuckyNUmberVC>(walker.page())); }))
    return false;
  walker.settle();
  if (!walker.tapIdentifier("lucky-start")) return false;
  if (!walker.waitUntil([&] { return !lucky->animationIng() && lucky->issueResultArray().size() == 5; })) return false;
  walker.settle();
  if (!walker.tapIdentifier("lucky-bet")) return false;
  return walker.waitUntil([&] { return issuePage(walker) != nullptr; });
}

}  // namespace digital_ticket_tour_detail

void registerDigitalTicketTourSteps(YRKTour& tour) {
  namespace d = digital_ticket_tour_detail;
  tour.add({"lottery-ssq", 1010,
            [](YRKTourWalker& walker) {
              if (!d::open(walker, 2)) return false;
              d::tapBalls(walker, 0, {3, 7, 12, 19, 25, 31, 33});
              d::tapBalls(walker, 1, {8, 16});
              return true;
            },
            [](YRKTourWalker& walker) { return d::issueMissing(walker, "YRKLTDoubleColorBallViewConTroller", 14); }});
  // A shake of the phone on the double colour ball's page picks one note; the header shows the
  // pool's banner and the countdown to the issue's deadline.
  tour.add({"lottery-ssq-shake", 1011,
            [](YRKTourWalker& walker) {
              if (!d::open(walker, 2)) return false;
              d::selection(walker)->motionEnded(1, nullptr);
              return walker.settle();
            },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = d::issueMissing(walker, "YRKLTDoubleColorBallViewConTroller", 1);
              if (!missing.empty()) return missing;
              auto page = d::selection(walker);
              if (page->digitalSelectResult() != 2 || page->bettingView()->confirmBtn->currentTitle() != "确定")
                return "the shaken note is not ready to confirm";
              if (page->bettingView()->lotteryBettingMoneyLabel->text() != "共2元")
                return "the cost reads " + page->bettingView()->lotteryBettingMoneyLabel->text();
              if (!page->awardPoolView() || page->awardPoolView()->isHidden()) return "no pool banner";
              if (!page->countdownRunning()) return "no countdown to the deadline";
              return {};
            }});
  tour.add({"lottery-rank-three", 1140,
            [](YRKTourWalker& walker) {
              if (!d::open(walker, 5)) return false;
              d::tapDigits(walker, 0, "12");
              d::tapDigits(walker, 1, "3");
              d::tapDigits(walker, 2, "45");
              return true;
            },
            [](YRKTourWalker& walker) { return d::issueMissing(walker, "YRKLTRankThreeViewController", 4); }});
  auto trouble = std::make_shared<std::string>();
  tour.add({"lottery-history", 1141,
            [trouble](YRKTourWalker& walker) {
              *trouble = d::walkHistoryAndDetail(walker);
              return true;
            },
            [trouble](YRKTourWalker& walker) -> std::string {
              if (!trouble->empty()) return *trouble;
              std::string missing = YRKTourChecks::pageIs(walker.page(), "YRKLTTimesDetailViewController");
              if (!missing.empty()) return missing;
              auto detail = std::static_pointer_cast<YRKLTTimesDetailViewController>(walker.page());
              if (!detail->detail()) return "no draw detail";
              return YRKTourChecks::showsFigures(detail->timesDetailTableView(), 6, "the prize grid");
            }});
  // The confirmation page's lines: the picked line, one machine pick, five random ones from an
  // empty selection, an edited line (a blue more), and one deleted by a swipe.
  tour.add({"lottery-ssq-lines", 1120,
            [](YRKTourWalker& walker) {
              if (!d::linesPage(walker) || !walker.tapText(" 添加机选号码")) return false;
              walker.settle();
              if (!walker.tapText(" 添加自定义号码")) return false;
              walker.settle();
              if (!walker.waitUntil([&] { return d::selection(walker) != nullptr; }, 5) || !d::confirm(walker))
                return false;
              // The top line (a random single note) opened and a blue it lacks added: two notes.
              auto page = d::issuePage(walker);
              auto top = page->issueTicketTableView()->cellForRowAtIndexPath({0, 0});
              if (!top || page->issueResultArray().empty()) return false;
              const std::string blue = page->issueResultArray()[0]->selectedNumStr.substr(18);
              if (!walker.tapView(*top)) return false;
              walker.settle();
              if (!walker.waitUntil([&] { return d::selection(walker) != nullptr; }, 5)) return false;
              d::tapBalls(walker, 1, {blue == "01" ? 2 : 1});
              if (!d::confirm(walker)) return false;
              // The second line swiped away.
              page = d::issuePage(walker);
              auto second = page->issueTicketTableView()->cellForRowAtIndexPath({0, 1});
              if (!second) return false;
              walker.driver().swipe(*second, ui::test::Driver::Direction::Left);
              walker.settle();
              return walker.tapText("删除") && walker.settle();
            },
            [](YRKTourWalker& walker) {
              // 2 (the edited line) + 3 random + 1 machine pick + 14 (the picked line).
              return d::linesMissing(walker, "YRKLTDoubleColorBallIssueVC", 6, "20注 1期 1倍");
            }});
  // The settings bar over the keyboard: the multiple's presets, then the issue field's.
  tour.add({"lottery-ssq-settings", 1121,
            [](YRKTourWalker& walker) {
              if (!d::linesPage(walker)) return false;
              auto page = d::issuePage(walker);
              if (!walker.tapView(*page->addTimesTextField())) return false;
              walker.settle();
              if (!d::tapSegment(walker, page->timesSegmentedControl(), "10倍")) return false;
              if (!walker.tapView(*page->addIssueTextField())) return false;
              walker.settle();
              return d::tapSegment(walker, page->issueSegmentedControl(), "一个月\n（追 14 期）");
            },
            [](YRKTourWalker& walker) -> std::string {
              // The totals follow the fields once the keyboard goes.
              std::string missing = d::linesMissing(walker, "YRKLTDoubleColorBallIssueVC", 1, "14注");
              if (!missing.empty()) return missing;
              auto page = d::issuePage(walker);
              if (!page->keyBackView() || page->keyBackView()->isHidden()) return "the settings bar is not over the keyboard";
              if (page->addTimesTextField()->text() != "10" || page->addIssueTextField()->text() != "14")
                return "the presets gave " + page->addTimesTextField()->text() + " and " + page->addIssueTextField()->text();
              return {};
            }});
  // Big happy's banker play: two front bankers, four front drags and three back drags, 12 notes.
  tour.add({"lottery-dlt-banker", 1122,
            [](YRKTourWalker& walker) {
              return d::bigHappyBanker(walker);
            },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = d::issueMissing(walker, "YRKLTBigHappyBetViewController", 12);
              if (!missing.empty()) return missing;
              if (d::selection(walker)->buyTypeData().buyType != 19) return "not the banker play";
              return {};
            }});
  tour.add({"lottery-dlt-banker-lines", 1123,
            [](YRKTourWalker& walker) {
              if (!d::bigHappyBanker(walker) || !d::confirm(walker)) return false;
              return walker.tapText("☐ 追加投注") && walker.settle();
            },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = d::linesMissing(walker, "YRKLTBigHappyBetlIssueVC", 1, "12注 1期 1倍");
              if (!missing.empty()) return missing;
              if (d::issuePage(walker)->totalMoney()->text() != "共36元") return "the append total reads " + d::issuePage(walker)->totalMoney()->text();
              return {};
            }});
  // Seven happy with nothing picked: "机选5注" gives five random lines.
  tour.add({"lottery-qlc-random", 1124,
            [](YRKTourWalker& walker) { return d::open(walker, 3) && d::confirm(walker); },
            [](YRKTourWalker& walker) {
              return d::linesMissing(walker, "YRKLTSevenHappyBetIssueVC", 5, "5注 1期 1倍");
            }});
  // "付款": the lines go to the lottery account's payment page, which pays them with the
  // demonstration user's password.
  tour.add({"lottery-ssq-pay", 1125,
            [](YRKTourWalker& walker) {
              if (!d::linesPage(walker) || !walker.tapText("付款")) return false;
              walker.settle();
              return walker.waitUntil([&] { return YRKTourChecks::pageIs(walker.page(), "YRKLTPaymentViewController").empty(); }, 10);
            },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = YRKTourChecks::pageIs(walker.page(), "YRKLTPaymentViewController");
              if (!missing.empty()) return missing;
              if (!ui::test::find(ui::test::Query::withText("28.00元"))) return "the payment page does not show the 28 yuan";
              return {};
            }});
  // "合买" on the confirmation page launches a joint purchase: the launch form for the 28 yuan.
  tour.add({"lottery-plan", 1127, [](YRKTourWalker& walker) { return d::linesPage(walker) && walker.tapText("合买") && walker.settle(); },
            [](YRKTourWalker& walker) -> std::string {
              if (!walker.waitUntil([&] { return YRKTourChecks::pageIs(walker.page(), "YRKLTHMViewController").empty(); }, 10))
                return YRKTourChecks::pageIs(walker.page(), "YRKLTHMViewController");
              if (!ui::test::find(ui::test::Query::withText("方案总金额：28元，应支付0元"))) return "no total line for the 28 yuan";
              auto nav = walker.page()->navigationController();
              if (!nav || nav->navigationBar()->barTintColor() != gfx::Color::fromRGB(228, 8, 8))
                return "the launch page's bar is not the lottery pages' red";
              if (!ui::test::find(ui::test::Query::withText("方案公开类型设置"))) return "no visibility choice";
              return {};
            }});
  tour.add({"lottery-ssq-paid", 1126, [](YRKTourWalker& walker) { return d::linesPage(walker) && d::payWithPassword(walker); },
            [](YRKTourWalker& walker) { return d::paidMissing(walker, "the order"); }});
  // "保存号码": the lines stay; the game's row opens them again with the toast. The lines are
  // cleared once the step is seen, so later walks start from the selection page.
  // The foot's "《用户合买代购协议》": the joint-purchase agreement's page with its text.
  tour.add({"lottery-ssq-agreement", 1146,
            [](YRKTourWalker& walker) {
              if (!d::linesPage(walker) || !walker.tapText("《用户合买代购协议》")) return false;
              return walker.waitUntil(
                         [&] {
                           auto web = std::dynamic_pointer_cast<ui::WebView>(walker.find("WebView"));
                           return web && !web->isLoading() && web->headlessEngine() &&
                                  !web->headlessEngine()->html().empty();
                         },
                         15) &&
                     walker.settle();
            },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = YRKTourChecks::pageIs(walker.page(), "YRKLTHMProtocolViewController");
              if (!missing.empty()) return missing;
              if (walker.page()->title() != "用户合买代购协议") return "the bar reads " + walker.page()->title();
              auto web = std::dynamic_pointer_cast<ui::WebView>(walker.find("WebView"));
              if (!web || !web->headlessEngine()) return "no agreement text";
              if (web->headlessEngine()->html().find("用户合买代购协议") == std::string::npos)
                return "the page is not the agreement: " + web->headlessEngine()->html().substr(0, 200);
              return {};
            }});
  tour.add({"lottery-ssq-saved", 1139,
            [](YRKTourWalker& walker) {
              if (!d::linesPage(walker) || !d::leaveLines(walker, "保存号码")) return false;
              if (!d::openRow(walker, 2) || d::issuePage(walker) == nullptr) return false;
              // The toast comes half a second after the page.
              walker.waitUntil([] { return d::savedLinesToastShown(); }, 5);
              return true;
            },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = d::linesMissing(walker, "YRKLTDoubleColorBallIssueVC", 1, "14注");
              if (!missing.empty()) return missing;
              if (!d::savedLinesToastShown()) return "no toast for the saved lines";
              return {};
            }});
  // Rank five and seven star, each a line from its selection page paid from the lottery account.
  tour.add({"lottery-rank-five", 1142,
            [](YRKTourWalker& walker) { return d::payDigitLine(walker, 6, {"1", "2", "3", "4", "56"}); },
            [](YRKTourWalker& walker) { return d::paidMissing(walker, "the rank five line"); }});
  tour.add({"lottery-seven-star", 1143,
            [](YRKTourWalker& walker) { return d::payDigitLine(walker, 7, {"1", "2", "3", "4", "5", "6", "78"}); },
            [](YRKTourWalker& walker) { return d::paidMissing(walker, "the seven star line"); }});
  tour.add({"lottery-rank-three-paid", 1145,
            [](YRKTourWalker& walker) { return d::payDigitLine(walker, 5, {"1", "2", "34"}); },
            [](YRKTourWalker& walker) { return d::paidMissing(walker, "the rank three line"); }});
  tour.add({"lottery-lucky", 1144, [](YRKTourWalker& walker) { return d::betLuckyLines(walker); },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = d::linesMissing(walker, "YRKLTDoubleColorBallIssueVC", 5, "5注 1期 1倍");
              if (!missing.empty()) return missing;
              if (d::issuePage(walker)->gameName().empty()) return "the lucky lines have no issue";
              return {};
            }});
  tour.add({"lottery-3d", 1160,
            [](YRKTourWalker& walker) {
              if (!d::open(walker, 1)) return false;
              d::tapDigits(walker, 0, "12");
              d::tapDigits(walker, 1, "3");
              d::tapDigits(walker, 2, "45");
              return true;
            },
            [](YRKTourWalker& walker) { return d::issueMissing(walker, "YRKLTWelFareTickets3DViewController", 4); }});
  // 11-select-5: every play of the menu in turn, then seven numbers of any-five; the issue poll
  // runs exactly while an issue is on sale (its countdown running).
  auto plays = std::make_shared<std::string>();
  tour.add({"lottery-11x5", 1161,
            [plays](YRKTourWalker& walker) {
              if (!d::open(walker, 204)) return false;
              auto page = d::selection(walker);
              plays->clear();
              for (int i = 0; i < 12; ++i) {
                page->titleMenuClick(i);
                walker.settle();
                *plays += page->buyTypeDataValue().buyTypeStr + " ";
              }
              page->titleMenuClick(3);
              walker.settle();
              d::tapBalls(walker, 0, {1, 3, 5, 7, 9, 10, 11});
              return true;
            },
            [plays](YRKTourWalker& walker) -> std::string {
              std::string missing = d::issueMissing(walker, "YRKLTElevnSelectFiveViewController", 21);
              if (!missing.empty()) return missing;
              if (*plays != "任选二 任选三 任选四 任选五 任选六 任选七 任选八 前一 前二直选 前三直选 前二组选 前三组选 ")
                return "the plays were " + *plays;
              auto page = std::static_pointer_cast<YRKLTElevnSelectFiveViewController>(d::selection(walker));
              if (page->pollRunning() != page->countdownRunning()) return "the issue poll runs while nothing is on sale";
              return {};
            }});
  // 3D and 11-select-5, each a line from its selection page paid from the lottery account.
  tour.add({"lottery-3d-paid", 1162,
            [](YRKTourWalker& walker) { return d::payDigitLine(walker, 1, {"12", "3", "4"}); },
            [](YRKTourWalker& walker) { return d::paidMissing(walker, "the 3D line"); }});
  tour.add({"lottery-11x5-paid", 1163,
            [](YRKTourWalker& walker) {
              if (!d::open(walker, 204)) return false;
              d::tapBalls(walker, 0, {1, 3, 5, 7, 9});
              return d::confirm(walker) && d::payWithPassword(walker);
            },
            [](YRKTourWalker& walker) { return d::paidMissing(walker, "the 11-select-5 line"); }});
  // The intelligent chase of an 11-select-5 line: the plan of ten issues with the countdown, the
  // plan editor, the 24-issue plan cut at the 1000-multiple limit and the chase paid with the
// demonstration user's password.
  tour.add({"lottery-chase", 1180, [](YRKTourWalker& walker) { return d::chasePage(walker) != nullptr; },
            [](YRKTourWalker& walker) { return d::chaseMissing(walker, 10); }});
  tour.add({"lottery-chase-editor", 1181,
            [](YRKTourWalker& walker) {
              if (!d::chasePage(walker) || !walker.tapText("修改方案")) return false;
              walker.settle();
              return true;
            },
            [](YRKTourWalker& walker) -> std::string {
              auto chase = std::dynamic_pointer_cast<YRKTLTIntelligentchaseVC>(walker.page());
              if (!chase || !chase->editor() || !chase->editor()->window()) return "the plan editor is not shown";
              if (!ui::test::find(ui::test::Query::withText("修改追号方案"))) return "the editor has no title";
              if (chase->editor()->settingCell(0)->getTextFieldStr() != "10") return "the editor does not show the 10 issues";
              return {};
            }});
  // 24 issues of one note: from the twentieth issue on the multiples pass 1000; the alert says
  // so and the plan keeps the 19 issues before.
  tour.add({"lottery-chase-24", 1182,
            [](YRKTourWalker& walker) {
              if (!d::chasePage(walker) || !walker.tapText("24期")) return false;
              walker.settle();
              auto panel = std::dynamic_pointer_cast<ui::AlertPanelView>(walker.find("AlertPanelView", false));
              if (!panel || panel->message() != "方案倍数超限（最大1000倍），超限的期次无法进行追号") return false;
              return walker.driver().answerAlert("确定") && walker.settle();
            },
            [](YRKTourWalker& walker) { return d::chaseMissing(walker, 19); }});
  tour.add({"lottery-chase-paid", 1183,
            [](YRKTourWalker& walker) { return d::chasePage(walker) != nullptr && d::payWithPassword(walker); },
            [](YRKTourWalker& walker) { return d::paidMissing(walker, "the chase"); }});
}

}  // namespace yrk
