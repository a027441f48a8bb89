#pragma once
// Test fixture of the news pages against the loopback news (NewsLoopbackTestSupport.h) on the
// data centre fixture's market channel and virtual clock: the shared news requester of these
// peers ("NewsWebServer" configured to the test's news server), recorders of what the news
// views open and count, a 375 x 667 screen, a project shell whose navigation controller the
// pages push onto, and a key window. Everything set here is put back in TearDown.
//
// For test programs (header only; uses GoogleTest).

#include <memory>
#include <string>
#include <vector>

#include "AsyncImageView.h"
#include "CMURLProtocol.h"
#include "Foundation/Dispatch.h"
#include "Foundation/UserDefaults.h"
#include "MarketDataCenterTestSupport.h"
#include "NewsDataRequest.h"
#include "NewsViewServices.h"
#include "SubInterfacePeer.h"
#include "UIImageView+YRKURLCache.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "WebReplyParsers.h"
#include "YRKMarketSubInterfaceDataParser.h"
#include "YRKPageBrowseView.h"
#include "YRKProjectContext.h"
#include "YRKWebMarketJsonClasses.h"
#include "testing/NewsLoopbackTestSupport.h"

namespace yrk::test {

// What the news views asked to open or count, one line each ("article <id> <url> <name>",
// "url <url>", "topic <url> <id>", "stock <code> <type>", "count <operation> <code>").
struct NewsOpenings {
  std::vector<std::string> lines;
  std::vector<std::string> opened() const {
    std::vector<std::string> out;
    for (const auto& line : lines)
      if (line.rfind("count ", 0) != 0) out.push_back(line);
    return out;
  }
};

class NewsShell : public YRKProjectShell {
 public:
  std::shared_ptr<ui::NavigationController> navigationViewController(int32_t) const override { return nav; }
  std::shared_ptr<ui::Window> window() const override { return win.lock(); }
  std::shared_ptr<ui::NavigationController> nav;
  std::weak_ptr<ui::Window> win;
};

class NewsPagesTest : public MarketDataCenterTest {
 protected:
  void SetUp() override {
    MarketDataCenterTest::SetUp();
    installSubInterfaceParser();
    registerWebReplyParserClasses();
    registerWebMarketJsonClasses();
    ASSERT_TRUE(loop.start());
    fnd::UserDefaults::standard().setString(loop.web.base(), "NewsWebServer");
    NewsDataRequest::setShared(NewsDataRequest::create(loop.services()));
    NewsViewServices views;
    auto out = openings;
    views.openUrl = [out](const std::string& url) { out->lines.push_back("url " + url); };
    views.openArticle = [out](const std::string& id, const std::string&, const std::string& url,
                              const std::string& name, const std::string&) {
      out->lines.push_back("article " + id + " " + url + " " + name);
    };
    views.openTopic = [out](const std::string& url, const std::string& id, const std::string&) {
      out->lines.push_back("topic " + url + " " + id);
    };
    views.openStock = [out](const std::string&, const std::string& code, int32_t type) {
      out->lines.push_back("stock " + code + " " + std::to_string(type));
    };
    views.countOperation = [out](int64_t operation, const std::string& code) {
      out->lines.push_back("count " + std::to_string(operation) + " " + code);
    };
    NewsViewServices::setShared(std::move(views));
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics({375, 667}, 1);
    YRKProjectContext::sharedInstance().setShell(shell);
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    shell->win = window;
  }
  void TearDown() override {
    if (window) ui::setRootViewController(*window, nullptr);
    driver.runUntilIdle();
    shell->nav.reset();
    YRKProjectContext::sharedInstance().setShell(nullptr);
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
    window.reset();
    NewsViewServices::setShared({});
    NewsDataRequest::setShared(nullptr);
    fnd::UserDefaults::standard().removeObjectForKey("NewsWebServer");
    loop.stop();
    MarketDataCenterTest::TearDown();
  }

  // Shows `root` in the shell's navigation controller on the window.
  void showInNavigation(const ui::ViewControllerPtr& root) {
    shell->nav = std::make_shared<ui::NavigationController>(root);
    ui::setRootViewController(*window, shell->nav);
    driver.runUntilIdle();
  }
  // Runs the main loop (and a little of the clock) until `condition` holds and the queues rest.
  bool settle(const std::function<bool()>& condition, double seconds = 20) {
    const bool held = waitUntil(
        [&] {
          driver.advance(0.05);
          return condition();
        },
        seconds);
    waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 5);
    driver.runUntilIdle();
    return held;
  }
  // Lets what a step started run out, without waiting on time: the main queue, every dispatch
  // queue (a request sent has reached the server then), the main queue again.
  void quiesce() {
    driver.runUntilIdle();
    waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 5);
    driver.runUntilIdle();
  }
  // Whether no picture under `view` is still being downloaded (laid out first, so that the rows
  // about to show have asked for theirs).
  static bool picturesArrived(ui::View& view) {
    if (auto shown = view.window()) shown->layoutIfNeeded();
    for (const auto& picture : ui::test::findAll(view, ui::test::Query::ofClass("AsyncImageView")))
      if (std::static_pointer_cast<AsyncImageView>(picture)->isLoading()) return false;
    for (const auto& image : ui::test::findAll(view, ui::test::Query::ofClass("ImageView")))
      if (UIImageView_YRKURLCache::yrk_task(*std::static_pointer_cast<ui::ImageView>(image))) return false;
    return fnd::DispatchQueue::allIdle();
  }

  static NewsDataRequest& news() { return NewsDataRequest::sharedInstance(); }

  quillon::peers::SubInterfacePeer peer{market};
  NewsLoopback loop{peer};
  CMURLProtocol::Registration webLoading;  // the web pages load over HTTP, as in the program
  std::shared_ptr<NewsOpenings> openings = std::make_shared<NewsOpenings>();
  std::shared_ptr<NewsShell> shell = std::make_shared<NewsShell>();
  std::shared_ptr<ui::Window> window;
  ui::test::Driver driver;
};

}  // namespace yrk::test
