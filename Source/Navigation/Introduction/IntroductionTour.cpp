/*
 * Adds one step to the tour, which pushes the pull-to-refresh page, drags its list down and then
 * checks that the list has its strip.
 */
#include "IntroductionTour.h"

#include <string>

#include "Foundation/ClassRegistry.h"
#include "UIKit/NavigationController.h"
#include "UIScrollView+LoadingFunc.h"
#include "YRKProjectContext.h"
#include "YRKTestLoadingViewController.h"
#include "YRKTour.h"

namespace yrk {

void registerIntroductionTourSteps(YRKTour& tour) {
  tour.add({"dev-pull-refresh", 990,
            [](YRKTourWalker& walker) {
              auto page = fnd::ClassRegistry::shared().createAs<YRKTestLoadingViewController>(
                  YRKTestLoadingViewController::staticClassName());
              auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
              // Without a registered page class or a current navigation controller the step
              // reports false and pushes nothing.
              if (!page || !nav) return false;
              nav->pushViewController(page, true);
              // Settling comes before the drag, so that the pushed page has its list in place to
              // be dragged.
              walker.settle();
              return page->bodyView() && walker.driver().drag(*page->bodyView(), 0, 200);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<YRKTestLoadingViewController>(walker.page());
              // The check looks at the page on screen, not the one pushed, so ending up elsewhere
              // is reported by pageIs.
              if (!page) return YRKTourChecks::pageIs(walker.page(), "YRKTestLoadingViewController");
              auto strip = UIScrollView_LoadingFunc::yrkPullToRefreshView(*page->bodyView());
              return strip ? std::string() : std::string("the list has no pull-to-refresh strip");
            }});
}

}  // namespace yrk
