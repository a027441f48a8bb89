#include "LivePayTour.h"

#include <algorithm>
#include <memory>
#include <string>

#include "Graphics/HtmlDocument.h"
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

// The href of the product page's first link that holds `part` and where it is (web view
// coordinates); empty when none.
std::string linkWith(YRKCommonWebView& web, const std::string& part, gfx::Point* at) {
  auto* engine = web.headlessEngine();
  auto* document = engine ? engine->document() : nullptr;
  if (!document) return {};
  for (double y = 0; y < std::min(engine->contentHeight(), web.bounds().height()); y += 4)
    for (double x = 4; x < web.bounds().width(); x += 8) {
      gfx::Rect box;
      const std::string href = document->linkAt({x, y}, &box);
      if (href.find(part) == std::string::npos) continue;
      *at = {x, y};
      return href;
    }
  return {};
}

bool productsShown(YRKTourWalker& walker) {
  auto page = payPage(walker);
  gfx::Point at;
  return page && page->nestWebView() && !linkWith(*page->nestWebView(), "screen=182", &at).empty();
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

}  // namespace live_pay_tour_detail

void registerLivePayTourSteps(YRKTour& tour) {
  namespace d = live_pay_tour_detail;
  tour.add({"live-pay-page", 880, d::openPayPage, d::pageMissing});
}

}  // namespace yrk
