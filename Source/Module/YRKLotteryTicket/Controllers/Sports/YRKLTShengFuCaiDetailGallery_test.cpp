// Gallery pictures of the pools draw detail page: the detail with its prize grids, and the same
// with the match list folded out.
#include <gtest/gtest.h>

#include "DigitalPagesTestSupport.h"
#include "UIKit/Button.h"
#include "UIKit/NavigationController.h"
#include "UIViewController+HUD.h"
#include "YRKLTAnnouncementEntities.h"
#include "YRKLTAnnouncementReplies.h"
#include "YRKLTShengFuCaiDetailResultViewController.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKLTShengFuCaiDetailGallery_test {

using Page = YRKLTShengFuCaiDetailResultViewController;

// Seven pairs serve fourteen matches: the list builder reads them at i % 7, so match 8 (i = 7)
// shows the first pair again. kScores is read with the same index and has to keep the same length.
constexpr const char* kTeams[][2] = {{"曼联", "切尔西"}, {"巴萨", "皇马"}, {"拜仁", "多特"}, {"国米", "米兰"},
                                     {"里昂", "巴黎"},   {"阿森纳", "热刺"}, {"马竞", "塞维"}};
constexpr const char* kScores[] = {"2:1", "1:1", "0:2", "3:0", "1:2", "2:2", "1:0"};

// Code "1" sends this reply down the page's detail branch, which casts retObj back to
// YRKLTSportsAnnouncementDetail; another object type there would be stored as a failure. Both
// surplus texts and the prize amounts come out as money, the sales texts as they stand.
std::shared_ptr<YRKLTInterface203SubType101119> detailReply() {
  auto d = std::make_shared<YRKLTSportsAnnouncementDetail>();
  d->gameName = "2026362";
  d->drawTime = "2026-12-28 21:30:00";
  d->result = "3,1,0,3,0,1,3,3,1,0,0,1,3,3";
  d->game14GlobalAmont = "31234567";
  d->game14GlobalSurplus = "18765432";
  d->game14WinCount1 = 12;
  d->game14WinAmt1 = 987654;
  d->game14WinCount2 = 356;
  d->game14WinAmt2 = 12345;
  d->game9GlobalAmount = "15230000";
  d->game9GlobalSurplus = "0";
  d->game9WinCount = 1820;
  d->game9WinAmt = 2100;
  auto reply = std::make_shared<YRKLTInterface203SubType101119>();
  reply->code = "1";
  reply->retObj = fnd::Value(std::static_pointer_cast<fnd::Object>(d));
  return reply;
}

// Code "2" with an array in retObj is what the page takes as a match list. It replaces the list it
// holds, keeping this order.
std::shared_ptr<YRKLTInterface203SubType101119> matchesReply() {
  auto reply = std::make_shared<YRKLTInterface203SubType101119>();
  reply->code = "2";
  reply->retObj = fnd::Value::array();
  // The same fourteen marks as the detail's result, without the commas, so the draw row and the
  // match list agree.
  const char* marks = "31030133100133";
  for (int i = 0; i < 14; ++i) {
    auto m = std::make_shared<YRKLTTeamPKInfoItem>();
    m->orderNumber = std::to_string(i + 1);
    m->homeTeam = kTeams[i % 7][0];
    m->awayTeam = kTeams[i % 7][1];
    m->score = kScores[i % 7];
    m->result = std::string(1, marks[i]);
    reply->retObj.append(fnd::Value(std::static_pointer_cast<fnd::Object>(m)));
  }
  return reply;
}

// The flag is captured by value because the builder runs after this function has returned.
quillon::gallery::PageBuilder detailPage(bool folded) {
  return [folded] {
    // No game type: the page sends nothing and shows what it is given.
    auto page = CMViewController::create<Page>();
    auto nav = std::make_shared<ui::NavigationController>(page);
    test::loadAsLotteryPage(*nav);
    test::loadAsLotteryPage(*page);
    page->matchingSubInterResponseData(detailReply());
    // The order matters here. The matches are stored first so that the row has its full height
    // when it opens. The layout then builds the first cell, which is where the fold button is
    // created. Folding out also goes through the request method and raises the loading indicator,
    // so it is hidden again before the picture is taken.
    if (!folded) {
      page->matchingSubInterResponseData(matchesReply());
      page->shengFuCaiDetailTableView()->layoutIfNeeded();
      if (page->foldButton()) page->buttonAction(*page->foldButton());
      UIViewController_HUD::hideHudDefault(*page);
    }
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

QUILLON_GALLERY_PAGE(Pools, PoolsDrawDetail, (detailPage(true)));
QUILLON_GALLERY_PAGE(Pools, PoolsDrawDetailWithMatchesOut, (detailPage(false)));

}  // namespace YRKLTShengFuCaiDetailGallery_test
}  // namespace yrk
