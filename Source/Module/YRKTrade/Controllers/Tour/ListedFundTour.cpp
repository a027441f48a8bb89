// The tour's steps of the listed and structured funds: logged in with the demonstration account
// 880001, the trade menu's "基金交易" opens the fund menu; its "场内申购" with 159100 looked up,
// the confirmation of 10000 yuan and the contract number; "场内赎回" with the shares of 159100;
// "分级基金" the structured page with the action row of a child class open; its tool bar's "买入"
// with 150100 quoted and the positions under the form; its "撤单" with today's order; "场内基金" →
// "场内认购" of 159300 in its initial offer, confirmed, with its contract number. From the
// structured page's tools: "卖出" of 100 units of 150100 to its contract number; "申购" of 161100
// at its net value, through the waiting alert to its contract number; "分拆" of 161100 with its
// second confirmation open; "赎回" of 1000 units of 161100 to its confirmation; "合并" with 161100
// chosen from the drop-down list; "查询" → "历史委托" with the orders of the date range, and
// "查询" → "当日委托" with today's orders.

#include "ListedFundTour.h"

#include "IFundEntrustPages.h"
#include "StrFundPages.h"
#include "StructuredFundViewController.h"
#include "StrFundOrderPages.h"
#include "StrFundQueryPages.h"
#include "StructuredFundSplitPages.h"
#include "UIKit/AlertView.h"

namespace yrk {

namespace trade_tour_detail {
// From TradeTour.cpp.
bool typeInto(YRKTourWalker& walker, const char* identifier, const std::string& text);
// The parameter lists here repeat definitions kept in another source file, so a change there shows
// up only at link time, and a changed return type need not be reported at all. The checks below
// call this function last and hand its text back as their own result.
std::string showsThenForgets(YRKTourWalker& walker, const char* className);
}  // namespace trade_tour_detail

namespace fund_tour_detail {
// From FundTour.cpp.
bool openFundMenu(YRKTourWalker& walker);
// A false result ends the opening of a page at once, before any wait for the page class starts.
bool tapFundMenuRow(YRKTourWalker& walker, const std::string& title);
}  // namespace fund_tour_detail

namespace listed_fund_tour_detail {

namespace ttd = trade_tour_detail;

// Searches by title because more than one alert can be up during an order: a waiting alert, a
// confirmation, a result. The first panel with exactly this title is returned, or null when there
// is none, so the polling lambdas can compare the result with null.
std::shared_ptr<ui::AlertPanelView> alertTitled(const std::string& title) {
  // An object that does not cast to the panel type is passed over, and its title is never read.
  for (const auto& view : ui::test::findAll(ui::test::Query::ofClass("AlertPanelView")))
    if (auto p = std::dynamic_pointer_cast<ui::AlertPanelView>(view); p && p->title() == title) return p;
  return nullptr;
}

// Page and title have to belong together: the row with this title must lead to a page that casts
// to Page. If another page comes up, the cast stays null until the wait runs out, and the caller
// sees the same null as for a failed tap.
template <class Page>
std::shared_ptr<Page> openFromFundMenu(YRKTourWalker& walker, const char* title) {
  if (!fund_tour_detail::tapFundMenuRow(walker, title)) return nullptr;
  // The result of the wait is dropped on purpose, as the cast in the return line decides: it gives
  // the page if it came in time and null if it did not.
  walker.waitUntil([&] { return std::dynamic_pointer_cast<Page>(walker.page()) != nullptr; }, 5);
  return std::dynamic_pointer_cast<Page>(walker.page());
}

// The listed-fund page of `title` with 159100 looked up.
template <class Page>
std::shared_ptr<Page> listed(YRKTourWalker& walker, const char* title) {
  // Builds on openFromFundMenu, so a null page stops the chain before anything is typed into
  // whatever page is in front.
  auto page = openFromFundMenu<Page>(walker, title);
  if (!page || !ttd::typeInto(walker, "IFundCode", "159100")) return nullptr;
  // Both fields are empty until the code is answered, and they need not fill together. Waiting for
  // only one of them could let the caller enter an amount while the lookup is still running.
  if (!walker.waitUntil([&] { return !page->availableAmountField()->text().empty() && !page->fundNameField()->text().empty(); }, 20))
    return nullptr;
  return page;
}

// The common start of the structured-fund steps: directly for the child-class row, through
// fromTool for the others. Rows must have arrived, so a page that opens with an empty list counts
// as a failure after the wait.
std::shared_ptr<StructuredFundViewController> structured(YRKTourWalker& walker) {
  auto page = openFromFundMenu<StructuredFundViewController>(walker, "分级基金");
  if (!page || !walker.waitUntil([&] { return page->strFundDataList().count() > 0; }, 20)) return nullptr;
  // The list has just been filled, so the screen is given time to come to rest before a caller
  // taps a row or a tool button on it.
  walker.settle();
  return page;
}

// The structured page's tool button (bar, index): the page of `Page`.
template <class Page>
std::shared_ptr<Page> fromTool(YRKTourWalker& walker, const char* identifier) {
  // The structured page is only tested for null here, since the tap finds its button by identifier
  // on the screen. The two digits are bar and index: "StrFundTool12" is bar 1, index 2, which
  // opens the subscription page, while "StrFundTool03" is bar 0, index 3, the query menu.
  if (!structured(walker) || !walker.tapIdentifier(identifier)) return nullptr;
  walker.waitUntil([&] { return std::dynamic_pointer_cast<Page>(walker.page()) != nullptr; }, 5);
  return std::dynamic_pointer_cast<Page>(walker.page());
}

}  // namespace listed_fund_tour_detail

// A step is given as a name, a number, an action and a check. The action drives the app and
// returns false as soon as a stage fails; the check returns a text saying what is lacking. The
// lambdas capture nothing, so a check has to find its page or alert again on the screen, and the
// action must leave it there.
void registerListedFundTourSteps(YRKTour& tour) {
  namespace d = listed_fund_tour_detail;
  tour.add({"trade-listed-fund-confirmation", 781,
            [](YRKTourWalker& walker) {
              // The page class and the menu title are chosen as a pair; with another title the
              // cast inside the opener would give null and the step would fail.
              auto page = d::listed<IFundEntrustSG>(walker, "场内申购");
              if (!page) return false;
              // The amount is set on the field directly and only after the lookup has been
              // answered, so the form is complete when the submit button is tapped.
              page->amountField()->setText("10000");
              // The action ends with the confirmation open and does not tap "确定", so this step
              // sends no order.
              return walker.tapIdentifier("IFundSubmit") &&
                     walker.waitUntil([] { return d::alertTitled("场内基金申购确认信息") != nullptr; }, 5);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto panel = d::alertTitled("场内基金申购确认信息");
              // This is a substring search including the full-width colon, so a message that goes
              // on after the number, such as 10000.00, passes as well.
              if (!panel || panel->message().find("申购金额：10000") == std::string::npos) return "no confirmation of 10000";
              return d::ttd::showsThenForgets(walker, "IFundEntrustSG");
            }});
  tour.add({"trade-listed-fund-order", 782,
            [](YRKTourWalker& walker) {
              // Starts again from the menu instead of continuing from the confirmation step, so
              // this step does not depend on that one having run.
              auto page = d::listed<IFundEntrustSG>(walker, "场内申购");
              if (!page) return false;
              page->amountField()->setText("10000");
              if (!walker.tapIdentifier("IFundSubmit") ||
                  !walker.waitUntil([] { return d::alertTitled("场内基金申购确认信息") != nullptr; }, 5))
                return false;
              // The wait reports only true or false, so the panel is fetched again. It may have
              // gone in between, which is why it is tested before the tap.
              auto panel = d::alertTitled("场内基金申购确认信息");
              // The tap is limited to the confirmation panel, so a button with the same text
              // elsewhere is not hit. After it the step waits for the page's own result message,
              // testing the pointer before its visibility, because the message may not exist yet.
              return panel && walker.tapTextIn(*panel, "确定") &&
                     walker.waitUntil([&] { return page->okmsg() && page->okmsg()->isVisible(); }, 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto panel = d::alertTitled("提示信息");
              // Only the words in front of the number are looked for, as the contract number
              // itself is not known beforehand.
              if (!panel || panel->message().find("合同号为：") == std::string::npos) return "no contract number shows";
              return d::ttd::showsThenForgets(walker, "IFundEntrustSG");
            }});
  tour.add({"trade-listed-fund-initial-offer", 787,
            [](YRKTourWalker& walker) {
              // Does not go through listed(), which types 159100; this page needs a fund in its
              // initial offer, so the code is typed here and the same two fields are awaited.
              auto page = d::openFromFundMenu<IFundEntrustRG>(walker, "场内认购");
              if (!page || !d::ttd::typeInto(walker, "IFundCode", "159300") ||
                  !walker.waitUntil([&] { return !page->availableAmountField()->text().empty() && !page->fundNameField()->text().empty(); }, 20))
                return false;
              // Set after the lookup wait above, so that the confirmation is built from a form
              // with a known fund.
              page->amountField()->setText("5000");
              if (!walker.tapIdentifier("IFundSubmit") ||
                  !walker.waitUntil([] { return d::alertTitled("场内基金认购确认信息") != nullptr; }, 5))
                return false;
              auto panel = d::alertTitled("场内基金认购确认信息");
              // The waiting alert and its 15-second guard show while the order is out.
              return panel && walker.tapTextIn(*panel, "确定") &&
                     walker.waitUntil([&] { return page->okmsg() && page->okmsg()->isVisible(); }, 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto panel = d::alertTitled("提示信息");
              if (!panel || panel->message().find("合同号为：") == std::string::npos) return "no contract number shows";
              return d::ttd::showsThenForgets(walker, "IFundEntrustRG");
            }});
  tour.add({"trade-listed-fund-redemption", 783,
            [](YRKTourWalker& walker) {
              // No submit follows: the step is about the filled form and the shares that can be
              // redeemed, so it ends once the amount is in place.
              auto page = d::listed<IFundAtone>(walker, "场内赎回");
              if (!page) return false;
              page->amountField()->setText("5000");
              return true;
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<IFundAtone>(walker.page());
              // The action has already waited until this field was no longer empty, so "0" is the
              // text that tells a holding without redeemable shares from a real one.
              if (!page || page->availableAmountField()->text() == "0") return "no redeemable shares show";
              return d::ttd::showsThenForgets(walker, "IFundAtone");
            }});
  tour.add({"trade-structured-fund", 784,
            [](YRKTourWalker& walker) {
              auto page = d::structured(walker);
              if (!page) return false;
              const fnd::Value& rows = page->strFundDataList();
              // The position in the data is used as the row of the table, so the list and the
              // table must keep the same order. If the data were sorted for display only, the tap
              // would open another fund's row.
              for (size_t i = 0; i < rows.count(); ++i) {
                // The value under key 1090 is compared as text with the fund code, and other rows
                // are skipped.
                if (rows.at(i).stringFor("1090") != "150100") continue;
                auto cell = page->stockGridView()->tableView()->cellForRowAtIndexPath(ui::IndexPath(0, static_cast<int64_t>(i)));
                // The cell is tested before it is dereferenced. Finding "合并" right after the tap
                // shows that the action row has opened; there is no wait here, so the row has to
                // be there when the tap returns.
                return cell && walker.driver().tap(*cell) && walker.driver().findText("合并") != nullptr;
              }
              // Reached when no row carries 150100, which makes the step fail instead of showing
              // the page without an open row.
              return false;
            },
            [](YRKTourWalker& walker) -> std::string {
              if (!walker.driver().findText("行情")) return "no action row of a child class is open";
              return d::ttd::showsThenForgets(walker, "StructuredFundViewController");
            }});
  tour.add({"trade-structured-fund-buy", 785,
            [](YRKTourWalker& walker) {
              auto page = d::fromTool<StrFundEntrustBuyController>(walker, "StrFundTool00");
              if (!page || !d::ttd::typeInto(walker, "StrFundCode", "150100")) return false;
              return walker.waitUntil([&] {
                // Three answers are awaited together: the quote, the quantity available and the
                // positions under the form. With only the quote the screen could be shown while
                // its lower half is still empty.
                return page->priceData() && !page->availableAmountField()->text().empty() &&
                       page->stockGridView()->datas().count() > 0;
              }, 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<StrFundEntrustBuyController>(walker.page());
              // The step never enters a price, so any text in this field was put there by the
              // page.
              if (!page || page->priceField()->text().empty()) return "no default price shows";
              return d::ttd::showsThenForgets(walker, "StrFundEntrustBuyController");
            }});
  tour.add({"trade-structured-fund-cancel", 786,
            [](YRKTourWalker& walker) {
              auto page = d::fromTool<StrFundWithdrawController>(walker, "StrFundTool02");
              // At least one order is required, so an account without orders today fails here
              // after the wait.
              return page && walker.waitUntil([&] { return page->stockGridView()->responseData().count() > 0; }, 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<StrFundWithdrawController>(walker.page());
              // The page is tested in each condition, so a missing page falls through to
              // showsThenForgets, which is given the expected class name.
              if (page && page->stockGridView()->responseData().count() == 0) return "today's fund orders have not come";
              // An empty text from showsFigures means that nothing is lacking; any other text is
              // returned as the reason.
              if (page)
                if (auto none = YRKTourChecks::showsFigures(page->stockGridView(), 2, "the order list"); !none.empty())
                  return none;
              return d::ttd::showsThenForgets(walker, "StrFundWithdrawController");
            }});
  tour.add({"trade-structured-fund-sell", 786,
            [](YRKTourWalker& walker) {
              auto page = d::fromTool<StrFundEntrustSellController>(walker, "StrFundTool01");
              // Besides the quote, a quantity above zero is required, since the step goes on to
              // sell 100 units.
              if (!page || !d::ttd::typeInto(walker, "StrFundCode", "150100") ||
                  !walker.waitUntil([&] { return page->priceData() && page->availableAmount() > 0; }, 20))
                return false;
              page->amountField()->setText("100");
              // Lets the form come to rest after the amount was set and before the submit button
              // is looked up.
              walker.settle();
              if (!walker.tapIdentifier("StrFundSubmit") || !walker.waitUntil([] { return d::alertTitled("卖出确认") != nullptr; }, 5))
                return false;
              auto panel = d::alertTitled("卖出确认");
              // The title alone would not be enough to end this wait, because other messages can
              // share "提示信息". The poll therefore also looks for the contract number text in the
              // message.
              return panel && walker.tapTextIn(*panel, "确定") &&
                     walker.waitUntil([] {
                       auto done = d::alertTitled("提示信息");
                       return done && done->message().find("合同号为：") != std::string::npos;
                     }, 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto panel = d::alertTitled("提示信息");
              if (!panel || panel->message().find("合同号为：") == std::string::npos) return "no contract number shows";
              return d::ttd::showsThenForgets(walker, "StrFundEntrustSellController");
            }});
  tour.add({"trade-structured-fund-subscription", 786,
            [](YRKTourWalker& walker) {
              auto page = d::fromTool<StrFundEntrustSG>(walker, "StrFundTool12");
              // The code field has the same identifier as on the listed-fund pages. Here the net
              // value is awaited instead of the fund's name, together with the available amount.
              if (!page || !d::ttd::typeInto(walker, "IFundCode", "161100") ||
                  !walker.waitUntil([&] { return !page->netValue().empty() && !page->availableAmountField()->text().empty(); }, 20))
                return false;
              page->amountField()->setText("10276");
              if (!walker.tapIdentifier("IFundSubmit") ||
                  !walker.waitUntil([] { return d::alertTitled("场内基金申购确认信息") != nullptr; }, 5))
                return false;
              auto panel = d::alertTitled("场内基金申购确认信息");
              // The waiting alert and its 15-second guard show while the order is out.
              return panel && walker.tapTextIn(*panel, "确定") &&
                     walker.waitUntil([&] { return page->okmsg() && page->okmsg()->isVisible(); }, 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto panel = d::alertTitled("提示信息");
              if (!panel || panel->message().find("合同号为：") == std::string::npos) return "no contract number shows";
              return d::ttd::showsThenForgets(walker, "StrFundEntrustSG");
            }});
  tour.add({"trade-structured-fund-redemption", 786,
            [](YRKTourWalker& walker) {
              auto page = d::fromTool<StrFundAtone>(walker, "StrFundTool13");
              if (!page || !d::ttd::typeInto(walker, "IFundCode", "161100") ||
                  !walker.waitUntil([&] { return !page->netValue().empty() && !page->availableAmountField()->text().empty(); }, 20))
                return false;
              // This page takes its quantity from atoneAmountField, not from amountField as the
              // purchase pages do.
              page->atoneAmountField()->setText("1000");
              return walker.tapIdentifier("IFundSubmit") &&
                     walker.waitUntil([] { return d::alertTitled("场内基金赎回确认信息") != nullptr; }, 5);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto panel = d::alertTitled("场内基金赎回确认信息");
              // The message must carry the quantity entered by the action, which ties the alert to
              // this form and not just to its title.
              if (!panel || panel->message().find("赎回份额：1000") == std::string::npos) return "no confirmation of 1000 shares";
              auto page = std::dynamic_pointer_cast<StrFundAtone>(walker.page());
              if (!page || page->fundNameField()->text().empty()) return "the fund's name does not show";
              return d::ttd::showsThenForgets(walker, "StrFundAtone");
            }});
  tour.add({"trade-structured-fund-split", 786,
            [](YRKTourWalker& walker) {
              auto page = d::fromTool<FundSplitViewController>(walker, "StrFundTool11");
              // The label holds "--" until the quantity is known, so the wait compares with that
              // text and not with an empty one.
              if (!page || !d::ttd::typeInto(walker, "StrFundSplitCode", "161100") ||
                  !walker.waitUntil([&] { return page->availableLabel()->text() != "--"; }, 20))
                return false;
              page->amountField()->setText("1000");
              walker.settle();
              // Stops as soon as the second confirmation exists. Nothing in it is tapped, so the
              // split goes no further.
              return walker.tapIdentifier("StrFundSplitConfirm") && walker.waitUntil([&] { return page->specialRemindView() != nullptr; }, 5);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<FundSplitViewController>(walker.page());
              // The ratio is compared as a whole text, so the check holds only for a fund whose
              // ratio is shown as 2:3.
              if (!page || page->ratioLabel()->text() != "2:3") return "the split page shows no ratio";
              if (!page->specialRemindView()) return "no second confirmation shows";
              return d::ttd::showsThenForgets(walker, "FundSplitViewController");
            }});
  tour.add({"trade-structured-fund-merge", 786,
            [](YRKTourWalker& walker) {
              auto page = d::fromTool<FundCombinationViewController>(walker, "StrFundTool10");
              if (!page || !walker.tapIdentifier("StrFundSplitDrop")) return false;
              // The drop-down list has just been opened by the tap; it must come to rest before
              // its first row is fetched and tapped.
              walker.settle();
              // The first row is taken without reading its code, so which fund is merged depends
              // on the order of the list.
              auto row = page->fundListView()->tableView()->cellForRowAtIndexPath(ui::IndexPath(0, 0));
              return row && walker.tapView(*row) &&
                     walker.waitUntil([&] { return page->availableLabel()->text() != "--"; }, 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<FundCombinationViewController>(walker.page());
              // The chosen fund is kept by the page as fundCell, so null means that the tap on the
              // row had no effect.
              if (!page || !page->fundCell()) return "no fund is chosen on the merge page";
              return d::ttd::showsThenForgets(walker, "FundCombinationViewController");
            }});
  tour.add({"trade-structured-fund-queries", 786,
            [](YRKTourWalker& walker) {
              auto menu = d::fromTool<StrFundSearchMenuController>(walker, "StrFundTool03");
              if (!menu || !walker.tapText("历史委托")) return false;
              // As in the openers, the outcome is left to the cast in the next line, which gives
              // null if the list never came.
              walker.waitUntil([&] { return std::dynamic_pointer_cast<StrFundHistoryDealListController>(walker.page()) != nullptr; }, 5);
              auto list = std::dynamic_pointer_cast<StrFundHistoryDealListController>(walker.page());
              return list && walker.waitUntil([&] { return list->stockGridView()->responseData().count() > 0; }, 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<StrFundHistoryDealListController>(walker.page());
              if (!page) return "the history list is not in front";
              // The row count was awaited by the action; this goes further and asks whether the
              // order list shows figures.
              if (auto none = YRKTourChecks::showsFigures(page->stockGridView(), 2, "the order list"); !none.empty()) return none;
              return d::ttd::showsThenForgets(walker, "StrFundHistoryDealListController");
            }});
  tour.add({"trade-structured-fund-today-orders", 786,
            [](YRKTourWalker& walker) {
              // Opens the query menu anew, since the history step ends on a different page.
              auto menu = d::fromTool<StrFundSearchMenuController>(walker, "StrFundTool03");
              if (!menu || !walker.tapText("当日委托")) return false;
              walker.waitUntil([&] { return std::dynamic_pointer_cast<StrFundTodayDealListController>(walker.page()) != nullptr; }, 5);
              auto list = std::dynamic_pointer_cast<StrFundTodayDealListController>(walker.page());
              // Orders must be present: an empty list for today runs into the wait limit and fails
              // the step.
              return list && walker.waitUntil([&] { return list->stockGridView()->responseData().count() > 0; }, 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<StrFundTodayDealListController>(walker.page());
              if (!page) return "today's order list is not in front";
              if (auto none = YRKTourChecks::showsFigures(page->stockGridView(), 2, "the order list"); !none.empty()) return none;
              return d::ttd::showsThenForgets(walker, "StrFundTodayDealListController");
            }});
}

}  // namespace yrk
