#pragma once
// Test support for the number games' pages over the lottery peer: a fixture of the pages over the
// loopback lottery server, on a server clock the test sets, paying into RecordingPayPages, with
// the games' saved lines forgotten before and after; and a gallery confirmation page of given
// lines. Included by tests only.

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "DigitalPagesTestSupport.h"
#include "Foundation/Json.h"
#include "UIKit/AlertController.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKLTDigitalPages.h"
#include "YRKLTPeerTestSupport.h"
#include "YRKLTRequestData.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTSharedState.h"
#include "YRKProjectContext.h"

namespace yrk::test {

inline void forgetSavedLines(const std::vector<std::string>& games) {
  auto& store = YRKLTUserDataSave::sharingUserDataSave();
  for (const auto& game : games) store.removeAttribute(game);
  store.saveConfigerData();
}

class DigitalPagesPeerTest : public LotteryPeerTest {
 protected:
  // `now` is the server's clock, set to `start` before each test; `games` the saved lines' keys.
  DigitalPagesPeerTest(std::atomic<int64_t>& now, int64_t start, std::vector<std::string> games)
      : LotteryPeerTest(quillon::peers::LotteryServer::Options{[&now] { return now.load(); }, "20261228"}),
        now_(now),
        start_(start),
        games_(std::move(games)) {}
  void SetUp() override {
    LotteryPeerTest::SetUp();
    if (HasFatalFailure()) return;
    now_ = start_;
    // The pages found by name (the chase page, Quick3's ranking), as the program registers them.
    YRKLTDigitalGames::registerDigitalPageClasses(fnd::ClassRegistry::shared());
    forgetSavedLines(games_);
    window->makeKeyAndVisible();
    answerLeftAlerts(driver, [this] { settle(); });
    nav = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    ui::setRootViewController(*window, nav);
    YRKLotteryBaseViewController::setPayPages(recorder);
    settle();
  }
  void TearDown() override {
    forgetSavedLines(games_);
    YRKLotteryBaseViewController::setPayPages(nullptr);
    ui::ToastCenter::shared().clear();
    ui::setRootViewController(*window, nullptr);
    LotteryPeerTest::TearDown();
  }
  // The game's selection page as the redirect road opens it, once it shows the issue on offer.
  template <class Page = YRKLTDigitalTicketBaseViewController>
  std::shared_ptr<Page> open(int game) {
    auto page = std::dynamic_pointer_cast<Page>(YRKLTDigitalGames::openGame(game, nav));
    settle();
    EXPECT_TRUE(page && awaitReply([&] { return !page->gameName().empty(); }));
    return page;
  }
  // Lets a second pass on the application clock (animations, short delays) and runs until idle.
  void settle() { driver.advance(1); }
  // Waits for what the servers' replies bring, on the run loop alone after one settle: the
  // application clock stands still meanwhile, so a slow machine never runs a request out of its
  // time while the test looks. A test of time moves the clock itself.
  bool awaitReply(const std::function<bool()>& condition) {
    settle();
    return waitUntil(condition);
  }
  // The message (or, for a sheet, the title) of the alert in front ("" without one).
  std::string alertText() const {
    auto panel = std::dynamic_pointer_cast<ui::AlertPanelView>(driver.find(ui::test::Query::ofClass("AlertPanelView")));
    if (!panel) return "";
    return panel->message().empty() ? panel->title() : panel->message();
  }
  std::shared_ptr<YRKTLDigitalTicketsIssueBaseVC> issuePage() const {
    return std::dynamic_pointer_cast<YRKTLDigitalTicketsIssueBaseVC>(nav->topViewController());
  }
  // A lottery request of `service` answered by the server.
  fnd::Value ask(int service, const fnd::Value& data) {
    const auto text = YRKLTRequestData::groupText(YRKLTRequestData::commonHeader(service), data);
    return net.send(YRKLTRequestData::marketRequest(*text, 0)).data;
  }
  // The order the payment page was handed, sent to the server as the order of its game.
  fnd::Value send(const YRKLTRequestOrderData& order, int service) {
    return ask(service, fnd::json::parse(order.getRequestDataString().value_or("")));
  }

  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<RecordingPayPages> recorder = std::make_shared<RecordingPayPages>();

 private:
  std::atomic<int64_t>& now_;
  int64_t start_;
  std::vector<std::string> games_;
};

// ---- gallery ----

// A confirmation page of class Page on issue `issue` with the lines (numbers, notes, play), the
// first on top.
template <class Page>
std::function<ui::ViewControllerPtr()> confirmationWithLines(std::vector<std::tuple<const char*, int, int>> lines,
                                                             std::string issue) {
  return [=] {
    auto page = CMViewController::create<Page>();
    auto nav = std::make_shared<ui::NavigationController>(page);
    loadAsLotteryPage(*page);
    page->setGameId(issue);
    page->setGameName(issue);
    YRKLTUserDataSave::sharingUserDataSave().removeAttribute(std::to_string(page->lotterTypeId()));
    page->createInfoPage();
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
      page->creatIssueResultRowWith(std::get<0>(*it), -1, static_cast<uint64_t>(std::get<1>(*it)), std::get<2>(*it));
    page->getNotsAndMoneyMultiple();
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

}  // namespace yrk::test
