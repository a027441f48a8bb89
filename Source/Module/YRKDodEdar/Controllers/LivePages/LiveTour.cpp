#include "LiveTour.h"

#include "CMLiveHeaderCell.h"
#include "UIKit/Button.h"
#include "YRKLiveHomeViewController.h"
#include "YRKLiveListViewController.h"
#include "YRKSegmentControl.h"

namespace yrk {

namespace live_tour_detail {

std::shared_ptr<YRKLiveHomeViewController> home(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<YRKLiveHomeViewController>(walker.page());
}

bool openHome(YRKTourWalker& walker) {
  if (!walker.tapRootTab("映台")) return false;
  return walker.waitUntil([&] { return home(walker) && home(walker)->headerCell(); });
}

// What a grid page still lacks: rooms on show (or, when `emptyIsFine`, an answer).
std::string gridMissing(const std::shared_ptr<YRKLiveGridPage>& page, const char* what) {
  if (!page) return std::string(what) + " is not on screen";
  if (!page->curlist()) return std::string(what) + ": no room list yet";
  if (page->curlist()->roomCount() == 0) return std::string(what) + ": no rooms";
  return {};
}

}  // namespace live_tour_detail

void registerLiveTourSteps(YRKTour& tour) {
  namespace d = live_tour_detail;
  tour.add({"live-home", 800, d::openHome,
            [](YRKTourWalker& walker) { return d::gridMissing(d::home(walker), "the live home"); }});
  tour.add({"live-home-category", 801,
            [](YRKTourWalker& walker) {
              if (!d::openHome(walker)) return false;
              auto& seg = *d::home(walker)->headerCell()->seg();
              if (seg.segments().size() < 2) return false;
              const gfx::Rect item = seg.getSegmentFrameAtIndex(1);
              return walker.driver().tapAt(seg, {item.midX(), item.midY()});
            },
            [](YRKTourWalker& walker) { return d::gridMissing(d::home(walker), "the second category"); }});
  tour.add({"live-home-redenvelope", 802,
            [](YRKTourWalker& walker) {
              if (!d::openHome(walker)) return false;
              auto page = d::home(walker);
              if (page->headerCell()->hbwrap()->isHidden()) return false;
              return walker.tapView(*page->headerCell()->hbBtn());
            },
            [](YRKTourWalker& walker) { return d::gridMissing(d::home(walker), "the red-envelope list"); }});
  tour.add({"live-followed", 810,
            [](YRKTourWalker& walker) { return walker.tapRootTab("映台") && walker.tapText("关注"); },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<YRKLiveListViewController>(walker.page());
              if (!page) return "the followed rooms are not on screen";
              if (page->noLoginView() && !page->noLoginView()->isHidden()) return {};  // a guest's prompt
              if (!page->curlist()) return "the followed rooms: no answer yet";
              return {};
            }});
}

}  // namespace yrk
