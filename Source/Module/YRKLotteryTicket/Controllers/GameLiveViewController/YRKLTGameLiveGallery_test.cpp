// Gallery pictures of the live scores, from the lottery server's own answers on a fixed clock
// (2026-12-31 12:20 UTC: the first match in its second half, the second in its first half):
// the hall's tabs, an open event row, a score banner and the finished tab's calendar; the match page's five tabs, the curves
// with the cursor, the breakeven tool, the odds history and the fast-bet panel.
#include <gtest/gtest.h>

#include "DigitalPagesTestSupport.h"
#include "Foundation/Dispatch.h"
#include "Foundation/RunLoop.h"
#include "GameLiveTestSupport.h"
#include "UIKit/NavigationController.h"
#include "YRKLTCompetitionLiveVC.h"
#include "YRKLTGameLiveFilterViewController.h"
#include "YRKLTGameLiveHomeViewController.h"
#include "YRKLTIndexChangeVC.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKLTGameLiveGallery_test {

constexpr int64_t kNoon = 1798675200 + 12 * 3600 + 20 * 60;

test::LiveServerReplies& server() {
  static auto* s = new test::LiveServerReplies(kNoon);
  return *s;
}

// The hall on lottery 121 at tab `tab`, the list (and an event poll) taken as the server gave
// them; `openRow` opens that row's events; `banner` lets a goal come in first.
quillon::gallery::PageBuilder hall(int tab, int openRow = -1, bool banner = false) {
  return [=] {
    YRKLTGameLiveUnit::sharedUnit().setTimeInterval(0);
    auto page = CMViewController::create<YRKLTGameLiveHomeViewController>();
    auto nav = std::make_shared<ui::NavigationController>(page);
    test::loadAsLotteryPage(*nav);
    test::loadAsLotteryPage(*page);
    auto c = page->controller();
    auto& s = server();
    s.setNow(banner ? kNoon - 40 * 60 : kNoon);
    c->takeReplies("All", 0,
                   s.objects(200, fnd::Value::dictionary({{"type", 121137}, {"gameType", "121"}, {"gameStatus", "0"}})), true);
    if (banner) {
      s.setNow(kNoon);
      c->takeReplies("Event", 1, s.objects(200, fnd::Value::dictionary({{"type", 121138}, {"ticks", ""}})), true);
    }
    fnd::RunLoop::main().runUntilIdle();
    if (tab != 0) {
      page->segment()->setSelectedSegmentIndex(tab, true);
      page->switchToGameStatus(tab);
      fnd::RunLoop::main().runUntilIdle();
    }
    if (openRow >= 0) {
      // Coming on screen closes every event row: the row opens once the page shows.
      std::weak_ptr<YRKLTGameLiveHomeViewController> weak = page;
      fnd::DispatchQueue::mainQueue().after(0.3, [weak, openRow] {
        auto p = weak.lock();
        if (!p) return;
        p->tableView()->layoutIfNeeded();
        if (auto cell = std::dynamic_pointer_cast<YRKLTGameLiveHomeCell>(p->tableView()->cellForRowAtIndexPath({0, openRow})))
          cell->handleExpandBtn();
      });
    }
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

// The hall's finished tab of the football lottery: yesterday's matches, the calendar open on the
// day chosen.
quillon::gallery::PageBuilder calendar() {
  return [] {
    auto builder = hall(0);
    auto nav = std::static_pointer_cast<ui::NavigationController>(builder());
    auto page = std::static_pointer_cast<YRKLTGameLiveHomeViewController>(nav->viewControllers().front());
    page->segment()->setSelectedSegmentIndex(2, true);
    page->switchToGameStatus(2);
    auto c = page->controller();
    c->takeReplies("End", c->lastGameId(),
                   server().objects(200, fnd::Value::dictionary({{"type", 121137}, {"gameType", "121"}, {"gameStatus", "2"},
                                                                 {"gameId", std::to_string(c->lastGameId())}})),
                   true);
    fnd::RunLoop::main().runUntilIdle();
    page->toggleDayPicker();
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

// The single-match lottery's finished tab with its day list open.
quillon::gallery::PageBuilder dayList() {
  return [] {
    YRKLTGameLiveUnit::sharedUnit().setTimeInterval(0);
    auto page = CMViewController::create<YRKLTGameLiveHomeViewController>();
    auto nav = std::make_shared<ui::NavigationController>(page);
    test::loadAsLotteryPage(*nav);
    test::loadAsLotteryPage(*page);
    auto& s = server();
    s.setNow(kNoon);
    // The single-match lottery chosen in the title menu, as a person does.
    auto menu = TitlePopMenuView::create({0, 0, 160, 126}, std::vector<std::string>{"比分直播-竞彩", "比分直播-北单", "比分直播-足彩"});
    page->titleMenuClick(*menu, 1, "比分直播-北单");
    auto c = page->controller();
    c->takeReplies("All", 0,
                   s.objects(201, fnd::Value::dictionary({{"type", 111137}, {"gameType", "111"}, {"gameStatus", "0"}})), true);
    page->segment()->setSelectedSegmentIndex(2, true);
    page->switchToGameStatus(2);
    c->takeReplies("Issue", 0, s.objects(201, fnd::Value::dictionary({{"type", 111140}, {"pageSize", "50"}})), true);
    c->takeReplies("End", c->lastGameId(),
                   s.objects(201, fnd::Value::dictionary({{"type", 111137}, {"gameType", "111"}, {"gameStatus", "2"},
                                                          {"gameId", std::to_string(c->lastGameId())}})),
                   true);
    fnd::RunLoop::main().runUntilIdle();
    page->toggleDayPicker();
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

std::string firstMatchId() {
  auto list = std::dynamic_pointer_cast<YRKLTInterface200SubType121137>(
      server().reply(200, fnd::Value::dictionary({{"type", 121137}, {"gameType", "121"}, {"gameStatus", "0"}})));
  return list && list->scoreLiveData ? list->scoreLiveData->at(0)->dMatchId : "";
}

// The match page of the day's first match on tab `tab`, its replies as the server gave them.
quillon::gallery::PageBuilder match(int tab, bool cursor = false, bool fastBet = false) {
  return [=] {
    auto& s = server();
    s.setNow(kNoon);
    const std::string id = firstMatchId();
    auto page = CMViewController::create<YRKLTCompetitionLiveVC>();
    page->setCompLiveTitleName("德甲");
    if (fastBet) {
      auto entity = std::make_shared<YRKLTSportsLotteryEntity>();
      entity->matchId = id;
      entity->gameVisible = 0x10f;
      entity->concedePoints = -1;
      entity->victoryOdds = YRKLTSportsLotteryCathecticItem::cathecticItemWithOdds(1.85f, 128);
      entity->tieOdds = YRKLTSportsLotteryCathecticItem::cathecticItemWithOdds(3.30f, 128);
      entity->lossOdds = YRKLTSportsLotteryCathecticItem::cathecticItemWithOdds(4.10f, 128);
      entity->concedeVictoryOdds = YRKLTSportsLotteryCathecticItem::cathecticItemWithOdds(3.60f, 121);
      entity->concedeTieOdds = YRKLTSportsLotteryCathecticItem::cathecticItemWithOdds(3.45f, 121);
      entity->concedeLossOdds = YRKLTSportsLotteryCathecticItem::cathecticItemWithOdds(1.88f, 121);
      page->getSportCompetitionWithlotteryId(127, 200, id, 0, entity);
    } else {
      page->getGameLiveWithlotteryId(121, 200, id, 1);
    }
    auto nav = std::make_shared<ui::NavigationController>(page);
    test::loadAsLotteryPage(*nav);
    test::loadAsLotteryPage(*page);
    const int lottery = fastBet ? 127 : 121;
    const int ops[] = {105, 106, 107, 116, 117};
    for (int op : ops) {
      fnd::Value data = fnd::Value::dictionary({{"type", lottery * 1000 + op}, {"dMatchId", id}});
      if (op == 107) data.set("code", "0");
      page->takeReply(s.reply(200, data));
    }
    if (tab != page->shownTab()) page->segment()->setSelectedSegmentIndex(tab);
    fnd::RunLoop::main().runUntilIdle();
    if (tab == 3 && cursor) {
      page->tables()[3]->scrollToRowAtIndexPath({1, 0}, ui::TableViewScrollPosition::Top, false);
      page->tables()[3]->layoutIfNeeded();
      if (auto curve = page->curveView()) {
        curve->prepareDraw();
        const gfx::Rect r = curve->curveRect();
        curve->updateTipsAtPosition({r.x() + r.width() * 0.4, r.midY()});
      }
    }
    if (tab == 3 && !cursor) {
      page->tables()[3]->scrollToRowAtIndexPath({2, 0}, ui::TableViewScrollPosition::Top, false);
    }
    if (fastBet) {
      page->profileView()->fastBetClick();
      page->setFastBetOption(0, true);
      page->setFastBetOption(5, true);
    }
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

// The events tab with its first two sections folded: the line-ups.
quillon::gallery::PageBuilder lineUps() {
  return [] {
    auto nav = std::static_pointer_cast<ui::NavigationController>(match(0)());
    auto page = std::static_pointer_cast<YRKLTCompetitionLiveVC>(nav->viewControllers().front());
    // The events and the statistics folded by their headers, as a person does.
    page->toggleSection(0, 0);
    page->toggleSection(0, 1);
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

// The league filter over the hall's all list, 西甲 left out.
quillon::gallery::PageBuilder filter() {
  return [] {
    auto& s = server();
    s.setNow(kNoon);
    auto list = std::make_shared<YRKLTGameLiveGameModel>();
    auto scores = std::dynamic_pointer_cast<YRKLTInterface200SubType121137>(
        s.reply(200, fnd::Value::dictionary({{"type", 121137}, {"gameType", "121"}, {"gameStatus", "0"}})));
    if (scores && scores->scoreLiveData) list->parserFromObjects(*scores->scoreLiveData, 121);
    auto page = CMViewController::create<YRKLTGameLiveFilterViewController>();
    page->setGameModel(list);
    auto nav = std::make_shared<ui::NavigationController>(page);
    test::loadAsLotteryPage(*nav);
    test::loadAsLotteryPage(*page);
    for (size_t i = 0; i < page->leagues().size(); ++i)
      if (page->leagues()[i] == "西甲") page->toggle(i);
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

quillon::gallery::PageBuilder oddsHistory() {
  return [] {
    auto& s = server();
    s.setNow(kNoon);
    const std::string id = firstMatchId();
    auto odds = std::dynamic_pointer_cast<YRKLTInterface200SubType121107>(
        s.reply(200, fnd::Value::dictionary({{"type", 121107}, {"code", "0"}, {"dMatchId", id}})));
    auto page = CMViewController::create<YRKLTIndexChangeVC>();
    page->setItem(odds && odds->indexList ? odds->indexList->at(0) : nullptr, "0", 121, 200, id);
    auto nav = std::make_shared<ui::NavigationController>(page);
    test::loadAsLotteryPage(*nav);
    test::loadAsLotteryPage(*page);
    page->matchingSubInterResponseData(s.reply(
        200, fnd::Value::dictionary({{"type", 121108}, {"code", "0"}, {"corpid", "11"}, {"dMatchId", id}})));
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

QUILLON_GALLERY_PAGE(GameLive, HallAll, (hall(0)));
QUILLON_GALLERY_PAGE(GameLive, HallOngoing, (hall(1)));
QUILLON_GALLERY_PAGE(GameLive, HallNotStarted, (hall(3)));
QUILLON_GALLERY_PAGE(GameLive, HallFollowedLoggedOut, (hall(4)));
QUILLON_GALLERY_PAGE(GameLive, HallOpenEventRow, (hall(0, 0)));
QUILLON_GALLERY_PAGE(GameLive, HallScoreBanner, (hall(0, -1, true)));
QUILLON_GALLERY_PAGE(GameLive, HallFinishedCalendar, (calendar()));
QUILLON_GALLERY_PAGE(GameLive, HallFinishedDayList, (dayList()));
QUILLON_GALLERY_PAGE(GameLive, MatchEvents, (match(0)));
QUILLON_GALLERY_PAGE(GameLive, MatchLineUps, (lineUps()));
QUILLON_GALLERY_PAGE(GameLive, MatchAnalysis, (match(1)));
QUILLON_GALLERY_PAGE(GameLive, MatchOdds, (match(2)));
QUILLON_GALLERY_PAGE(GameLive, MatchCurvesWithCursor, (match(3, true)));
QUILLON_GALLERY_PAGE(GameLive, MatchBreakeven, (match(3)));
QUILLON_GALLERY_PAGE(GameLive, MatchStatistics, (match(4)));
QUILLON_GALLERY_PAGE(GameLive, MatchFastBet, (match(1, false, true)));
QUILLON_GALLERY_PAGE(GameLive, OddsHistory, (oddsHistory()));
QUILLON_GALLERY_PAGE(GameLive, LeagueFilter, (filter()));

}  // namespace YRKLTGameLiveGallery_test
}  // namespace yrk
