#pragma once
// Test support: football matches with options chosen, as the match list hands them to the
// confirmation page, and that page opened over them. Included by tests only.

#include <memory>
#include <string>
#include <vector>

#include "DigitalPagesTestSupport.h"
#include "Foundation/RunLoop.h"
#include "UIKit/NavigationController.h"
#include "YRKLTSmallControls.h"
#include "YRKLTSportsLotteryTransferCell.h"
#include "YRKLTSportsLotteryTransferViewController.h"
#include "YRKLTSharedState.h"

namespace yrk::test {

inline YRKLTCathecticItemPtr sportsOption(float odds, int32_t play, int64_t tag, const std::string& key = "") {
  auto i = key.empty() ? YRKLTSportsLotteryCathecticItem::cathecticItemWithOdds(odds, play)
                       : YRKLTSportsLotteryCathecticItem::cathecticItemWithKey(key, odds, play);
  i->tag = tag;
  return i;
}

// Match k of 2026-12-30 with every football play on sale (win/draw/loss odds 1.5 + 0.25 k, 3.2,
// 4.6; handicap 2.1, 3.3, 2.9; scores from 6.5 by 0.5; half/full from 2.6 by 0.75).
inline YRKLTSportsEntityPtr sportsMatch(int k) {
  static const char* const teams[][2] = {{"曼联", "切尔西"}, {"巴萨", "皇马"}, {"拜仁", "多特"}, {"阿森纳", "利物浦"},
                                         {"尤文", "米兰"},   {"国米", "罗马"}, {"里昂", "巴黎"}, {"本菲卡", "波尔图"}};
  auto m = std::make_shared<YRKLTSportsLotteryEntity>();
  m->gameMatchId = "2026123" + std::to_string(k + 1);
  m->matchId = std::to_string(40000 + k);
  m->matches = "周三00" + std::to_string(k + 1);
  m->hostTeam = teams[k % 8][0];
  m->guestTeam = teams[k % 8][1];
  m->concedePoints = k % 2 == 0 ? -1 : 1;
  m->gameVisible = 0x10f;
  m->indexPath = {0, k};
  m->victoryOdds = sportsOption(1.5f + 0.25f * static_cast<float>(k), 128, 100);
  m->tieOdds = sportsOption(3.2f, 128, 101);
  m->lossOdds = sportsOption(4.6f, 128, 102);
  m->concedeVictoryOdds = sportsOption(2.1f, 121, 110);
  m->concedeTieOdds = sportsOption(3.3f, 121, 111);
  m->concedeLossOdds = sportsOption(2.9f, 121, 112);
  YRKLTCathecticList scores, halves, goals;
  const auto scoreKeys = YRKLotteryContext::scoreKeys();
  for (size_t i = 0; i < scoreKeys.size(); ++i)
    scores.push_back(sportsOption(6.5f + 0.5f * static_cast<float>(i), 122, 200 + static_cast<int64_t>(i), scoreKeys[i]));
  const auto halfKeys = YRKLotteryContext::halfAndWholeKeys();
  for (size_t i = 0; i < halfKeys.size(); ++i)
    halves.push_back(sportsOption(2.6f + 0.75f * static_cast<float>(i), 124, 400 + static_cast<int64_t>(i), halfKeys[i]));
  for (int i = 0; i < 8; ++i)
    goals.push_back(sportsOption(3.0f + static_cast<float>(i), 123, 300 + i, i == 7 ? "7+球" : std::to_string(i) + "球"));
  m->scoreData = scores;
  m->halfAndWholeData = halves;
  m->totalGoalData = goals;
  return m;
}

// Chooses options of a match by tag (100-102 win/draw/loss, 110-112 handicap, 2xx scores,
// 3xx goals, 4xx half/full).
inline void choose(const YRKLTSportsEntityPtr& m, const std::vector<int64_t>& tags) {
  for (int64_t tag : tags) {
    YRKLTCathecticItemPtr item;
    for (const auto& o : {m->victoryOdds, m->tieOdds, m->lossOdds, m->concedeVictoryOdds, m->concedeTieOdds,
                          m->concedeLossOdds})
      if (o->tag == tag) item = o;
    for (const auto* list : {&*m->scoreData, &*m->halfAndWholeData, &*m->totalGoalData})
      for (const auto& o : *list)
        if (o->tag == tag) item = o;
    if (item) m->cathectic->addCathecticItem(item);
  }
}

// The confirmation page of `games` on `game` (service 200 unless told) in a navigation controller,
// loaded, its first figures in.
inline std::shared_ptr<YRKLTSportsLotteryTransferViewController> openTransferPage(
    const std::vector<YRKLTSportsEntityPtr>& games, int32_t game, int32_t service = 200, int64_t least = 2) {
  auto page = CMViewController::create<YRKLTSportsLotteryTransferViewController>();
  page->setGameTypeId(game);
  page->setServiceType(service);
  page->setMinAllowSelectedGame(least);
  page->setPageTitle(game == 127 ? "竞彩混投" : "胜平负");
  page->setSelectedGames(games);
  return page;
}

inline bool waitForFigures(const YRKLTSportsLotteryTransferViewController& page) {
  return fnd::RunLoop::main().runUntil([&] { return !page.figuresPending(); }, 10);
}

}  // namespace yrk::test
