/*
 * Adds one tour step that walks from a root tab through the left menu and the in-app browser to
 * the user's own posts, logging a guest in on the way. The first function drives the screens and
 * gives up with false as soon as a required tap or wait fails. The second looks at the page that
 * ended up on top and returns an empty text for success, else what is wrong. They share no
 * variables, so the check finds its page again through the walker.
 */
#include "MineTransactionTour.h"

#include "DLUserManagement.h"
#include <algorithm>

#include "UIKit/ScrollView.h"
#include "UIKit/UITest.h"
#include "UIKit/WebView.h"
#include "YRKMineTransactionViewController.h"
#include "YRKTour.h"

namespace yrk {

namespace MineTransactionTour_cpp {

// The demo account of a local run's user service.
constexpr char kDemoName[] = "quill_demo";
constexpr char kDemoPassword[] = "Quill@2025";
// The information page the left menu opens in the in-app browser.
constexpr char kBrowserEntry[] = "资讯首页";

// False when the field is not found as well as when the typing fails. The login chains its two
// calls with ||, so a failure ends the step before the login button is tapped.
bool typeInto(YRKTourWalker& walker, const std::string& identifier, const std::string& text) {
  auto field = ui::test::find(ui::test::Query::withIdentifier(identifier));
  return field && walker.driver().typeText(*field, text);
}

// Null for a page of another class, so the waits can poll it while pages change.
std::shared_ptr<YRKMineTransactionViewController> shown(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<YRKMineTransactionViewController>(walker.page());
}

}  // namespace MineTransactionTour_cpp

namespace MTT = MineTransactionTour_cpp;

void registerMineTransactionTourSteps(YRKTour& tour) {
  tour.add({"my-posts", 418,
            [](YRKTourWalker& walker) {
              if (!walker.tapRootTab("自选") || !walker.openLeftMenu()) return false;
              // The entry lies down the menu's list: scroll it to its end first.
              auto first = ui::test::find(ui::test::Query::withText("消息"));
              std::shared_ptr<ui::ScrollView> list;
              // Climbs from the label to the nearest scroll view around it. Without a label the
              // loop is skipped and the step ends on the null list.
              for (auto v = first ? first->superview() : nullptr; v && !list; v = v->superview())
                list = std::dynamic_pointer_cast<ui::ScrollView>(v);
              if (!list) return false;
              // The lower bound of 0 matters for a short menu: content of 400 in a view of 600
              // would otherwise give an offset of -200.
              list->setContentOffset({0, std::max(0.0, list->contentSize().height - list->bounds().height())});
              walker.settle();
              if (!walker.tapText(MTT::kBrowserEntry)) return false;
              std::shared_ptr<ui::WebView> web;
              if (!walker.waitUntil([&] { return bool(web = std::dynamic_pointer_cast<ui::WebView>(walker.find("YRKCommonWebView"))); }))
                return false;
              walker.waitUntil([&] { return !web->isLoading(); });
              // A link of the page asking for the user's own posts.
              web->loadRequest(web->request().url + (web->request().url.find('?') == std::string::npos ? "?" : "&") +
                               "yrk_browser_url&screen=177");
              // Either page ends this wait; the login state read below decides which path follows.
              if (!walker.waitUntil([&] {
                    auto page = walker.page();
                    return page && (page->isKindOf("YRKMineTransactionViewController") ||
                                    page->isKindOf("YRKNewLoginViewController"));
                  }))
                return false;
              if (!DLUserManagement::sharedDLUserManagement().isLogin()) {
                // A guest logs in first; the page comes back with the replies to the user.
                walker.waitUntil([&] { return walker.page() && walker.page()->isKindOf("YRKNewLoginViewController"); });
                walker.settle();
                if (!walker.tapIdentifier("LoginStrip0")) return false;
                walker.settle();
                if (!MTT::typeInto(walker, "CommonLoginName", MTT::kDemoName) ||
                    !MTT::typeInto(walker, "CommonLoginPassword", MTT::kDemoPassword) ||
                    !walker.tapIdentifier("CommonLoginButton"))
                  return false;
                walker.waitUntil([&] { return bool(MTT::shown(walker)); }, 20);
              }
              // The result is dropped: if the list never arrives, the step still returns true and
              // the check reports it.
              walker.waitUntil([&] {
                auto page = MTT::shown(walker);
                return page && page->responseType() == YRKMineTransactionViewController::kList;
              }, 20);
              walker.settle();
              return true;
            },
            [](YRKTourWalker& walker) -> std::string {
              // The response type is tested before the array, so an unanswered page is not
              // reported as one without replies.
              auto page = MTT::shown(walker);
              if (!page) return YRKTourChecks::pageIs(walker.page(), "YRKMineTransactionViewController");
              if (page->responseType() != YRKMineTransactionViewController::kList) return "the replies did not load";
              if (page->comMineListArray().empty()) return "nobody replied to the user";
              if (!walker.find("CMMineCommentCell")) return "no own-comment row shows";
              return {};
            }});
}

}  // namespace yrk
