// The tour's lightning buy: logged in with the demonstration account 880001 on the trade tab, the
// market tab's first A-share opens the stock page; its tool bar's "交易" opens the lightning menu
// over the minute chart, "闪电买入" the order form, a tap on the order book's first ask copies
// its price, "半仓" takes half the largest quantity and "买入" asks for the confirmation; after
// "确定" (and, for a security above the account's risk grade, "确定" once more) the gateway's answer
// names the contract ("合同号为"). With a margin login the same "交易" offers the margin trades:
// "融资买入" opens the quoted financing buy form.

#include "LightningOrderTour.h"

#include <cmath>
#include <cstdlib>

#include "CMMinuteRightPanView.h"
#include "QuillonTour.h"
#include "StockPageTour.h"
#include "UIKit/AlertView.h"
#include "UIKit/TextField.h"
#include "UIKit/Window.h"
#include "WTMarginEntrustPages.h"
#include "YRKPopoverView.h"
#include "YRKTour.h"
#include "YRKTradeLightningOrders.h"
#include "YRKTrendContainerViewController.h"

namespace yrk {
namespace trade_tour_detail {
// From the trade tab's steps.
bool logInToMenu(YRKTourWalker& walker);
bool logInToMenuOfKind(YRKTourWalker& walker, bool margin);
std::string showsThenForgets(YRKTourWalker& walker, const char* className);
}  // namespace trade_tour_detail
}  // namespace yrk

namespace quillon {

namespace lightning_tour_detail {

using yrk::YRKTourWalker;
using yrk::YRKTradeLightningOrders;

ui::ViewPtr panelPart(int64_t tag) {
  auto window = YRKTradeLightningOrders::window();
  return window ? window->viewWithTag(tag) : nullptr;
}

std::shared_ptr<ui::AlertPanelView> alertTitled(const std::string& title) {
  for (const auto& view : ui::test::findAll(ui::test::Query::ofClass("AlertPanelView")))
    if (auto panel = std::dynamic_pointer_cast<ui::AlertPanelView>(view); panel && panel->title() == title)
      return panel;
  return nullptr;
}

// The order book beside the minute chart: five levels a side, or ten with Level-2 rights.
std::shared_ptr<yrk::CMMinuteRightPanView> orderBook(YRKTourWalker& walker) {
  auto view = walker.find("CMMinuteRightPanView");
  if (!view) view = walker.find("CMLevel2MinuteRightPanView");
  return std::dynamic_pointer_cast<yrk::CMMinuteRightPanView>(view);
}

std::string formField(const char* identifier) {
  auto form = panelPart(YRKTradeLightningOrders::kFormTag);
  auto field = form ? std::dynamic_pointer_cast<ui::TextField>(form->viewWithIdentifier(identifier)) : nullptr;
  return field ? field->text() : std::string();
}

bool buyFromTheStockPage(YRKTourWalker& walker) {
  if (!yrk::trade_tour_detail::logInToMenu(walker)) return false;
  // Back out of the trade tab's pages (the login stays), as a person does before changing tabs.
  if (auto program = dynamic_cast<QuillonTourWalker*>(&walker)) program->backToStart();
  if (!yrk::openStockPageFromMarket(walker)) return false;
  walker.waitUntil([&] { return yrk::stockPageMissing(walker).empty(); }, 20);
  auto container = yrk::shownStockPage(walker);
  auto bar = container ? container->marqueeView() : nullptr;
  auto trade = bar ? ui::test::find(*bar, ui::test::Query::withText("交易")) : nullptr;
  if (!trade || !walker.driver().tap(*trade)) return false;
  if (!walker.waitUntil([] { return bool(panelPart(YRKTradeLightningOrders::kMenuTag)); }, 5)) return false;
  if (!walker.tapIdentifier("lightning.buy")) return false;
  // The form asks the largest quantity the money pays for before it offers fractions of it.
  if (!walker.waitUntil([] { return YRKTradeLightningOrders::isTrading() && !formField("lightning.price").empty(); }, 20))
    return false;
  // The first form shows a one-time guide to picking prices over the window: a tap sends it away.
  if (auto guide = panelPart(YRKTradeLightningOrders::kGuideTag)) {
    walker.driver().tap(*guide);
    walker.settle();
  }
  auto book = orderBook(walker);
  if (!book) return false;
  // The first ask: the last row above the book's middle line.
  const double row = book->rowHeight();
  if (!walker.driver().tapAt(*book, {book->bounds().width() / 2, (book->shelfCount() - 0.5) * row})) return false;
  walker.settle();
  // The form took the ask's price.
  const auto ask = book->entryForRow(book->shelfCount() - 1);
  if (!ask || std::abs(std::strtod(formField("lightning.price").c_str(), nullptr) - ask->price()) > 0.005) return false;
  if (!walker.tapIdentifier("lightning.position.101")) return false;
  walker.settle();
  if (formField("lightning.amount").empty() || formField("lightning.amount") == "0") return false;
  if (!walker.tapIdentifier("lightning.action")) return false;
  if (!walker.waitUntil([&] { return bool(alertTitled("委托确认")); }, 10)) return false;
  if (!walker.driver().answerAlert("确定")) return false;
  // A security above the account's risk grade asks once whether to go on: "确定" sends the order
  // again, forced.
  const auto answered = [] {
    auto done = alertTitled("提示信息");
    return done && done->message().find("合同号为") != std::string::npos;
  };
  const auto warned = [] {
    auto warning = alertTitled("提示信息");
    return warning && warning->message().find("是否继续") != std::string::npos;
  };
  if (!walker.waitUntil([&] { return answered() || warned(); }, 20)) return false;
  if (warned() && !walker.driver().answerAlert("确定")) return false;
  return walker.waitUntil(answered, 20);
}

// After a margin login the tool bar's "交易" offers the margin trades; "融资买入" opens the
// financing buy form on the stock, quoted.
bool marginBuyFromThePopMenu(YRKTourWalker& walker) {
  if (!yrk::trade_tour_detail::logInToMenuOfKind(walker, true)) return false;
  if (auto program = dynamic_cast<QuillonTourWalker*>(&walker)) program->backToStart();
  if (!yrk::openStockPageFromMarket(walker)) return false;
  walker.waitUntil([&] { return yrk::stockPageMissing(walker).empty(); }, 20);
  auto container = yrk::shownStockPage(walker);
  auto bar = container ? container->marqueeView() : nullptr;
  auto trade = bar ? ui::test::find(*bar, ui::test::Query::withText("交易")) : nullptr;
  if (!trade || !walker.driver().tap(*trade)) return false;
  if (!walker.waitUntil([] { return yrk::YRKPopoverView::isExists(); }, 5)) return false;
  auto popover = yrk::YRKPopoverView::currentPopoverView();
  if (!popover || !walker.tapTextIn(*popover, "融资买入")) return false;
  return walker.waitUntil([&] {
    auto form = std::dynamic_pointer_cast<yrk::WTLeveragedBuyController>(walker.page());
    return form && form->priceData() && !form->availableAmountField()->text().empty();
  }, 20);
}

}  // namespace lightning_tour_detail

void registerLightningOrderTourSteps(yrk::YRKTour& tour) {
  namespace d = lightning_tour_detail;
  tour.add({"trade-lightning-buy", 764, d::buyFromTheStockPage, [](yrk::YRKTourWalker& walker) -> std::string {
              auto done = d::alertTitled("提示信息");
              if (!done || done->message().find("委托请求提交成功。合同号为：") == std::string::npos)
                return "no contract number shows";
              return yrk::trade_tour_detail::showsThenForgets(walker, "YRKTrendContainerViewController");
            }});
  tour.add({"trade-margin-popmenu-buy", 765, d::marginBuyFromThePopMenu, [](yrk::YRKTourWalker& walker) -> std::string {
              auto form = std::dynamic_pointer_cast<yrk::WTLeveragedBuyController>(walker.page());
              if (!form) return "the financing buy form is not on top";
              if (form->stockCodeField()->text().size() != 6) return "the form has not the stock's code";
              if (form->availableAmountField()->text().find("可融") != 0) return "no financed quantity shows";
              return yrk::trade_tour_detail::showsThenForgets(walker, "WTLeveragedBuyController");
            }});
}

}  // namespace quillon
