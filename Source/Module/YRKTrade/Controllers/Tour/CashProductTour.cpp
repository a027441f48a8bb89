// The tour's step of the cash product "余额增值": the affiliated broker's menu, its row of function
// 32021; the account has no fund account at the product's company, so "立即参与" shows the risk
// notice, "确定" opens the fund account form, "开  户" opens it, "确定" lists the product's
// agreements, "同意签署" signs and the page joins (the idle money above the reserve moves into the
// product). Then a reserve of 100000 brings money back, and "明细" lists both moves.
// Walked after the bank transfers: joining moves the account's idle money, which the earlier
// steps of the same account trade and transfer with.

#include "CashProductTour.h"

#include "FundOpenForm.h"
#include "QVFYBViewController.h"
#include "QVFYBdetailInfoController.h"
#include "UIKit/AlertView.h"
#include "UIViewController+Util.h"
#include "WTMenuViewController.h"

namespace yrk {

namespace trade_tour_detail {
// From TradeTour.cpp.
std::shared_ptr<ui::AlertPanelView> alertPanel(YRKTourWalker& walker);
std::string showsThenForgets(YRKTourWalker& walker, const char* className);
bool noProgressShows();
}  // namespace trade_tour_detail

namespace cash_box_tour_detail {
// From CashBoxTour.cpp.
bool openAffiliatedRow(YRKTourWalker& walker, int64_t id, const std::string& title);
}  // namespace cash_box_tour_detail

namespace cash_product_tour_detail {

namespace ttd = trade_tour_detail;

bool tapAlert(YRKTourWalker& walker, const std::string& title, const std::string& button) {
  std::shared_ptr<ui::AlertPanelView> panel;
  if (!walker.waitUntil([&] {
        panel = ttd::alertPanel(walker);
        return panel && panel->title() == title && ttd::noProgressShows();
      }, 20))
    return false;
  return walker.tapTextIn(*panel, button);
}

std::shared_ptr<QVFYBViewController> cashPage(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<QVFYBViewController>(walker.page());
}

bool joinAndMove(YRKTourWalker& walker) {
  if (!cash_box_tour_detail::openAffiliatedRow(walker, 32021, "余额增值")) return false;
  if (!walker.waitUntil([&] {
        auto page = cashPage(walker);
        return page && (!page->notCyOverlay()->isHidden() || !page->mainView()->isHidden()) && ttd::noProgressShows();
      }, 20))
    return false;
  auto page = cashPage(walker);
  if (!page->notCyOverlay()->isHidden()) {
    if (!walker.tapIdentifier("FYBJoin")) return false;
    walker.settle();
    // Without a fund account at the product's company: the notice, then the opening form.
    if (auto panel = ttd::alertPanel(walker); panel && panel->title() == QVFYBViewController::kRiskTitle) {
      if (!walker.tapTextIn(*panel, "确定")) return false;
      if (!walker.waitUntil([&] { return std::dynamic_pointer_cast<FundOpenForm>(walker.page()) && ttd::noProgressShows(); }, 20))
        return false;
      walker.settle();
      if (!walker.tapIdentifier("FundOpenSubmit") || !tapAlert(walker, "提示信息", "确定")) return false;
      if (!walker.waitUntil([&] { return walker.tapIdentifier("FundAgreementSign", 0.2); }, 20)) return false;
    } else if (!walker.waitUntil([&] { return walker.tapIdentifier("FYBAgreementSign", 0.2); }, 20)) {
      return false;
    }
    if (!walker.waitUntil([&] {
          auto p = cashPage(walker);
          return p && !p->mainView()->isHidden() && ttd::noProgressShows();
        }, 30))
      return false;
    page = cashPage(walker);
  }
  walker.settle();
  // A higher reserve: money back out of the product.
  page->tf_JE()->setText("100000");
  page->textFieldDidEndEditing(*page->tf_JE());
  if (!walker.tapIdentifier("FYBSubmit")) return false;
  if (!walker.waitUntil([&] { return page->label_wxts()->text().find("100000.00") != std::string::npos && ttd::noProgressShows(); }, 20))
    return false;
  walker.settle();
  if (!walker.tapIdentifier("FYBDetailItem")) return false;
  return walker.waitUntil([&] {
    auto detail = std::dynamic_pointer_cast<QVFYBdetailInfoController>(walker.page());
    return detail && detail->positionListView()->datas().count() >= 2 && ttd::noProgressShows();
  }, 20);
}

}  // namespace cash_product_tour_detail

void registerCashProductTourSteps(YRKTour& tour) {
  namespace d = cash_product_tour_detail;
  tour.add({"trade-cash-product", 860, d::joinAndMove, [](YRKTourWalker& walker) -> std::string {
              auto detail = std::dynamic_pointer_cast<QVFYBdetailInfoController>(walker.page());
              if (!detail) return "the cash product's movements are not shown";
              bool in = false, out = false;
              for (const auto& r : detail->positionListView()->datas().items()) {
                in = in || r.stringFor("1027") == "申购";
                out = out || r.stringFor("1027") == "赎回";
              }
              if (!in || !out) return "the movements lack the money moved in or out";
              return d::ttd::showsThenForgets(walker, "QVFYBdetailInfoController");
            }});
}

}  // namespace yrk
