#include "LivePayTour.h"

#include <memory>
#include <string>

#include "LiveTour.h"
#include "UIKit/AlertView.h"
#include "UIKit/UITest.h"
#include "UIKit/WebView.h"
#include "UIKit/Window.h"
#include "YRKCommonWebView.h"
#include "YRKDodEdarViewController.h"
#include "YRKHpPaymentViewController.h"

namespace yrk {

namespace live_pay_tour_detail {

// The room whose price is above the demonstration accounts' coins (the peers' dear room).
constexpr char kDearRoom[] = "100009";

std::shared_ptr<YRKHpPaymentViewController> payPage(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<YRKHpPaymentViewController>(walker.page());
}

std::shared_ptr<YRKDodEdarViewController> room(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<YRKDodEdarViewController>(walker.page());
}

bool productsShown(YRKTourWalker& walker) {
  auto page = payPage(walker);
  gfx::Point at;
  return page && page->nestWebView() && !YRKTourChecks::linkShown(*page->nestWebView(), "screen=182", &at).empty();
}

// The dear room's price prompt, its "充值观看", and the recharge page with its products.
bool openPayPage(YRKTourWalker& walker) {
  if (!openLiveRoom(walker, kDearRoom)) return false;
  auto prompt = [&] {
    auto page = room(walker);
    return page && page->shownAlert() && page->shownAlert()->isVisible();
  };
  if (!walker.waitUntil(prompt, 20)) return false;
  walker.settle();
  if (!walker.driver().answerAlert("充值观看")) return false;
  return walker.waitUntil([&] { return productsShown(walker); }, 20) && walker.settle();
}

std::string pageMissing(YRKTourWalker& walker) {
  auto page = payPage(walker);
  if (!page) return "the recharge page is not on screen";
  if (page->labelHvd()->text() != std::to_string(page->hvd()) + " 光币") return "the balance row shows no balance";
  return productsShown(walker) ? std::string() : "the recharge page shows no products";
}

// The coins the dear room's prompt says the user has ("...您有%ld光币"); -1 when none shows.
int64_t promptedCoins(YRKTourWalker& walker) {
  auto page = room(walker);
  auto alert = page ? page->shownAlert() : nullptr;
  if (!alert || !alert->isVisible()) return -1;
  const std::string& text = alert->message();
  const size_t at = text.rfind("您有");
  if (at == std::string::npos) return -1;
  return std::atoll(text.c_str() + at + std::string("您有").size());
}

// The balance the recharge page showed before the payment of the step under way.
int64_t& balanceBefore() {
  static int64_t kept = -1;
  return kept;
}

// From the recharge page, the first product's link of one payment way ("screen=182&code=0"
// Alipay, "screen=182&code=1" WeChat Pay, "screen=185" the store) tapped as a finger would, and
// the payment confirmed.
bool payBy(YRKTourWalker& walker, const char* way) {
  balanceBefore() = -1;
  if (!openPayPage(walker)) return false;
  auto page = payPage(walker);
  balanceBefore() = page->hvd();
  gfx::Point at;
  if (YRKTourChecks::linkShown(*page->nestWebView(), way, &at).empty()) return false;
  if (!walker.driver().tapAt(*page->nestWebView(), at)) return false;
  // "确认支付？"
  if (!walker.waitUntil([&] { return walker.driver().isAlertShown(); }, 10)) return false;
  walker.settle();
  return walker.driver().answerAlert("确定");
}

// The payment ended back in the dear room, whose prompt asks again with the new balance.
std::string paidMissing(YRKTourWalker& walker) {
  if (payPage(walker)) {
    std::string missing = "the recharge page is still open";
    if (auto alert = std::dynamic_pointer_cast<ui::AlertPanelView>(walker.driver().find(ui::test::Query::ofClass("AlertPanelView"))))
      missing += " (alert: " + alert->title() + " " + alert->message() + ")";
    return missing;
  }
  if (!room(walker)) return "the dear room is not on screen";
  const int64_t coins = promptedCoins(walker);
  if (coins < 0) return "the room has not asked again";
  if (coins <= balanceBefore()) return "the room still shows the old balance " + std::to_string(coins);
  return {};
}

}  // namespace live_pay_tour_detail

void registerLivePayTourSteps(YRKTour& tour) {
  namespace d = live_pay_tour_detail;
  tour.add({"live-pay-page", 880, d::openPayPage, d::pageMissing});
  // Each payment way from the recharge page ends in the dear room asking again with more coins.
  tour.add({"live-pay-alipay", 881, [](YRKTourWalker& walker) { return d::payBy(walker, "screen=182&code=0"); }, d::paidMissing});
  tour.add({"live-pay-wechat", 882, [](YRKTourWalker& walker) { return d::payBy(walker, "screen=182&code=1"); }, d::paidMissing});
  tour.add({"live-pay-store", 883, [](YRKTourWalker& walker) { return d::payBy(walker, "screen=185"); }, d::paidMissing});
}

}  // namespace yrk
