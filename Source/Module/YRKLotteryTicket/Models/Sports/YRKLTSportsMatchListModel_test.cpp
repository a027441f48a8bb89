/*
 * Drives the match-list model the way a bet page does: pick a play by index, open a request, hand
 * in a reply, then choose options in rows. The helpers build fresh match objects for each reply,
 * so a choice that survives a new list must have been carried over by the model and not by a
 * shared pointer. Every model test starts from its own Remembered, which takes the place of the
 * stored last play. The first test needs no model and checks the constants that each play type
 * supplies to the page.
 */
#include "YRKLTSportsMatchListModel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace yrk {
namespace YRKLTSportsMatchListModel_test {

using Model = YRKLTSportsMatchListModel;

// A match with three options of play 128: tag 100 at odds 1.5, tag 101 at 2.5 and tag 102 at 3.5.
// The options keep type 128 even when a test loads the match on another play.
YRKLTSportsEntityPtr match(const std::string& id, int64_t handicap = 0, const std::string& league = "英超") {
  auto m = std::make_shared<YRKLTSportsLotteryEntity>();
  m->gameMatchId = id;
  m->concedePoints = handicap;
  m->events = league;
  YRKLTCathecticItemPtr* slots[] = {&m->victoryOdds, &m->tieOdds, &m->lossOdds};
  for (int i = 0; i < 3; ++i) {
    *slots[i] = YRKLTSportsLotteryCathecticItem::cathecticItemWithOdds(1.5f + static_cast<float>(i), 128);
    (*slots[i])->tag = 100 + i;
  }
  return m;
}

// Days of fresh match objects with the given ids: what every reply brings.
std::vector<YRKLTSportsListPtr> days(std::initializer_list<std::initializer_list<const char*>> ids) {
  // The first character of an id decides the handicap: "1" and "11" get -1, while "2", "3" and "4"
  // get +1. The filter test depends on this. Days are numbered from 1, so the first list is "day1"
  // of 2025-01-01.
  std::vector<YRKLTSportsListPtr> out;
  int n = 0;
  for (const auto& day : ids) {
    auto list = std::make_shared<YRKLTSportsLotteryListEntity>();
    list->gameId = "day" + std::to_string(++n);
    list->gameName = list->date = "2025-01-0" + std::to_string(n);
    for (const char* id : day) list->entities.push_back(match(id, id[0] == '1' ? -1 : 1));
    out.push_back(list);
  }
  return out;
}

// The play id the page would keep between visits, plus every write in order, so a test can tell a
// repeated write from none. Zero means nothing is remembered yet.
struct Remembered {
  int64_t stored = 0;
  std::vector<int64_t> writes;
};

// Both callbacks hold r by reference, so the Remembered has to outlive the model. 127 is the play
// used when the stored id is 0.
Model football(Remembered& r) {
  return Model({footballPlayTypes(), 200, 127, [&r] { return r.stored; },
                [&r](int64_t id) {
                  r.stored = id;
                  r.writes.push_back(id);
                }});
}

// Chooses an option in a row as the page does: the record, then the model's counter.
void choose(Model& model, const YRKLTSportsEntityPtr& m, const YRKLTCathecticItemPtr& item) {
  m->cathectic->addCathecticItem(item);
  model.optionChanged(m, true);
}

// Passing false reports one option fewer, not a match given up: the match stays counted until its
// last option goes.
void unchoose(Model& model, const YRKLTSportsEntityPtr& m, const YRKLTCathecticItemPtr& item) {
  m->cathectic->removeCathecticItem(item);
  model.optionChanged(m, false);
}

// A loaded list on the current play.
void load(Model& model, std::vector<YRKLTSportsListPtr> lists) {
  // beginRequest has to come first, since a reply with no request outstanding is ignored. A failed
  // ASSERT here leaves only this helper; the calling test goes on.
  model.beginRequest();
  ASSERT_EQ(model.takeReply(Model::ReplyKind::Answered, std::move(lists)), Model::ReplyOutcome::Loaded);
}

TEST(SportsPlayTypes, WhatEachPlayLaysOut) {
  // One row per play class, the base class last to pin the defaults that the others override. The
  // base reports game 128 like the win-draw-loss play, so a failure labelled 128 can belong to
  // either row.
  struct Case {
    YRKLTPlayTypePtr play;
    const char* name;
    int32_t game;
    bool popup, taller;
    int64_t least, most;
    size_t captions;
    const char* analysis;
  } cases[] = {
      {std::make_shared<YRKLTSportsLotteryPlayTypeCombine>(), "竞彩混投", 127, true, true, 2, 15, 5,
       "YRKLTSportsLotteryAnalysisCombineCell"},
      {std::make_shared<YRKLTSportsLotteryPlayTypeNormal>(), "胜平负", 128, false, false, 2, 15, 4,
       "YRKLTSportsLotteryAnalysisNormalCell"},
      {std::make_shared<YRKLTSportsLotteryPlayTypeConcede>(), "让球胜平负", 121, false, false, 2, 15, 4,
       "YRKLTSportsLotteryAnalysisConcedeCell"},
      {std::make_shared<YRKLTSportsLotteryPlayTypeScore>(), "比分", 122, true, false, 1, 15, 3,
       "YRKLTSportsLotteryAnalysisNoProportionCell"},
      {std::make_shared<YRKLTSportsLotteryPlayTypeTotalGoal>(), "总进球", 123, true, false, 2, 15, 3,
       "YRKLTSportsLotteryAnalysisNoProportionCell"},
      {std::make_shared<YRKLTSportsLotteryPlayTypeHalfAndWhole>(), "半全场", 124, true, false, 2, 15, 3,
       "YRKLTSportsLotteryAnalysisNoProportionCell"},
      {std::make_shared<YRKLTSportsLotteryBDPlayTypeNormal>(), "胜平负", 111, false, false, 1, 15, 4,
       "YRKLTSportsLotteryAnalysisNormalCell"},
      {std::make_shared<YRKLTSportsLotteryBDPlayTypeOddEven>(), "上下单双", 112, false, false, 1, 15, 5,
       "YRKLTSportsLotteryAnalysisNoProportionCell"},
      {std::make_shared<YRKLTSportsLotteryPlayTypeBase>(), "", 128, false, false, 1, 15, 0,
       "YRKLTSportsLotteryAnalysisNoProportionCell"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.play->name(), c.name) << c.game;
    EXPECT_EQ(c.play->gameTypeId(), c.game);
    EXPECT_EQ(c.play->isNeedPopupController(), c.popup) << c.game;
    EXPECT_EQ(c.play->isNeedChangeCellHeight(), c.taller) << c.game;
    EXPECT_EQ(c.play->minAllowSelectedGame(), c.least) << c.game;
    EXPECT_EQ(c.play->maxAllowSelectedGame(), c.most) << c.game;
    EXPECT_EQ(c.play->topHeaderCaptions().size(), c.captions) << c.game;
    EXPECT_EQ(c.play->sportsLotteryAnalysisCellClass(), c.analysis) << c.game;
  }
  // Only a play with its own option view names a class; a play without one answers with an empty
  // string.
  EXPECT_EQ(std::make_shared<YRKLTSportsLotteryPlayTypeScore>()->sportsLotteryPlayTypeClass(),
            "YRKLTSportsLotteryPlayViewScore");
  EXPECT_EQ(std::make_shared<YRKLTSportsLotteryPlayTypeNormal>()->sportsLotteryPlayTypeClass(), "");
}

TEST(SportsMatchListModel, OpensOnTheRememberedPlayAndRemembersEachSwitch) {
  Remembered r;
  Model model = football(r);
  EXPECT_EQ(model.titles(), (std::vector<std::string>{"竞彩混投", "胜平负", "让球胜平负", "比分", "总进球", "半全场"}));
  EXPECT_EQ(model.gameTypeId(), 127) << "nothing remembered: the mixed play";
  // The remembered or default play is known at once, but no index is current until
  // setPlayTypeWithIndex runs. An opening page therefore looks up the index of gameTypeId and then
  // sets it.
  EXPECT_EQ(model.currentPlayTypeIndex(), Model::kNotFound);
  ASSERT_EQ(model.indexOfGameTypeId(model.gameTypeId()), 0);
  EXPECT_EQ(model.setPlayTypeWithIndex(0), Model::PlaySwitch::Switched);
  // The request type is the play id times 1000 plus 100: 127 gives 127100 and 121 gives 121100.
  EXPECT_EQ(model.requestBody()["type"], fnd::Value(127100));
  EXPECT_EQ(model.setPlayTypeWithIndex(2), Model::PlaySwitch::Switched);
  EXPECT_EQ(model.requestBody()["type"], fnd::Value(121100));
  EXPECT_EQ(model.setPlayTypeWithIndex(2), Model::PlaySwitch::SameAgain) << "the current play again refreshes";
  // Three plays were set but only two ids written: choosing the current play again stores nothing.
  EXPECT_EQ(r.writes, (std::vector<int64_t>{127, 121}));
  EXPECT_EQ(model.indexOfGameTypeId(135), Model::kNotFound);

  Model again = football(r);
  EXPECT_EQ(again.gameTypeId(), 121) << "the next page opens on the last play";
}

// An empty reply is one that was answered but carries no lists. The counter runs 1 to 4 while the
// model asks again; the fifth empty reply ends the load and sets the counter back to 0 for the
// next one.
TEST(SportsMatchListModel, EmptyRepliesAskAgainFourTimesThenTheLoadEnds) {
  Remembered r;
  Model model = football(r);
  model.setPlayTypeWithIndex(0);
  load(model, days({{"1", "2"}}));
  EXPECT_EQ(model.takeReply(Model::ReplyKind::Answered, days({{"9"}})), Model::ReplyOutcome::Ignored)
      << "no request outstanding: the reply is not taken";
  model.beginRequest();
  for (int i = 1; i <= 4; ++i) {
    ASSERT_EQ(model.takeReply(Model::ReplyKind::Answered, std::nullopt), Model::ReplyOutcome::AskAgain) << i;
    EXPECT_EQ(model.requestCounter(), i);
    // Each retry needs its own beginRequest, otherwise the next reply would be ignored and not
    // counted.
    model.beginRequest();
  }
  EXPECT_EQ(model.takeReply(Model::ReplyKind::Answered, std::nullopt), Model::ReplyOutcome::Ended);
  EXPECT_EQ(model.requestCounter(), 0);
  ASSERT_EQ(model.currentDatas().size(), 1u) << "the old list stays";
  EXPECT_EQ(model.currentDatas()[0]->entities.size(), 2u);
}

TEST(SportsMatchListModel, AFailedReplyEmptiesTheListButNotDuringAPullToRefresh) {
  Remembered r;
  Model model = football(r);
  model.setPlayTypeWithIndex(1);
  load(model, days({{"1", "2"}, {"3"}}));
  const auto first = model.entityAt(0, 0);
  choose(model, first, first->victoryOdds);

  // Choices are saved on the play before a refresh, because the reply brings new match objects
  // with empty records. The last part of this test relies on the same save.
  model.saveSelectionOnPlayType();
  model.beginRequest(/*refresh=*/true);
  EXPECT_EQ(model.takeReply(Model::ReplyKind::Failed, std::nullopt), Model::ReplyOutcome::Failed);
  EXPECT_EQ(model.currentDatas().size(), 2u) << "a failed pull-to-refresh keeps the list";
  EXPECT_EQ(model.selectedGameCount(), 1);

  model.setPlayTypeWithIndex(2);  // no choices saved on the handicap play
  model.beginRequest();
  EXPECT_EQ(model.takeReply(Model::ReplyKind::Failed, std::nullopt), Model::ReplyOutcome::Failed);
  EXPECT_TRUE(model.currentDatas().empty());
  EXPECT_EQ(model.selectedText(), "已选0场");

  // The failed reply brings no rows, so the count of 1 can only come from what was saved on play
  // 128.
  model.setPlayTypeWithIndex(1);
  model.beginRequest();
  model.takeReply(Model::ReplyKind::Failed, std::nullopt);
  EXPECT_EQ(model.selectedGameCount(), 1) << "the choices saved on the play come back";
}

// No saveSelectionOnPlayType is called here, so the model itself has to keep the choices when the
// play is switched.
TEST(SportsMatchListModel, EachPlayKeepsItsChoicesOverSwitchesAndNewLists) {
  Remembered r;
  Model model = football(r);
  model.setPlayTypeWithIndex(1);  // 128
  load(model, days({{"1", "2", "3"}}));
  const auto m1 = model.entityAt(0, 0), m3 = model.entityAt(0, 2);
  choose(model, m1, m1->victoryOdds);
  choose(model, m1, m1->lossOdds);
  // Three options are now chosen, in two matches. The text counts matches, hence 2.
  choose(model, m3, m3->tieOdds);
  EXPECT_EQ(model.selectedText(), "已选2场");

  model.setPlayTypeWithIndex(2);  // 121
  load(model, days({{"1", "2", "3"}}));
  EXPECT_EQ(model.selectedGameCount(), 0) << "the handicap play has its own choices";
  const auto other = model.entityAt(0, 1);
  // A choice on play 121 that must not show up in the count for play 128 below.
  choose(model, other, other->tieOdds);

  model.setPlayTypeWithIndex(1);
  load(model, days({{"3", "1"}, {"4"}}));  // a new list: other objects, other order
  EXPECT_EQ(model.selectedGameCount(), 2);
  // Match 3 now stands in row 0 and match 1 in row 1, so choices restored by position would land
  // on the wrong matches.
  const auto back1 = model.entityAt(0, 1), back3 = model.entityAt(0, 0);
  EXPECT_NE(back1, m1) << "the reply's own match object";
  EXPECT_EQ(back1->cathectic->count(), 2u) << "carries the choices saved on the play";
  EXPECT_EQ(model.counterOf(*back1), 2u);
  EXPECT_EQ(back3->cathectic->count(), 1u);
  EXPECT_EQ(model.entityAt(0, 1)->cathectic->cathecticItemsWithType(128)->size(), 2u);

  // The options taken away belong to the new match object, although the choices were made with
  // those of m1. Removal has to work with the items of the list now shown.
  unchoose(model, back1, back1->victoryOdds);
  EXPECT_EQ(model.selectedGameCount(), 2) << "a match with an option left stays chosen";
  unchoose(model, back1, back1->lossOdds);
  EXPECT_EQ(model.selectedGameCount(), 1);
}

// canSelect and doneRefusal return the text to show when they refuse and nothing when they allow,
// so ASSERT_FALSE means the choice is permitted.
TEST(SportsMatchListModel, TheMostMatchesRefuseOnlyANewMatch) {
  Remembered r;
  Model model = football(r);
  model.setPlayTypeWithIndex(1);
  std::vector<YRKLTSportsListPtr> lists = days({{}});
  // Sixteen matches, one more than the play's limit of 15: m0 to m14 get chosen and m15 is the one
  // refused.
  for (int i = 0; i < 16; ++i) lists[0]->entities.push_back(match("m" + std::to_string(i)));
  load(model, lists);
  for (size_t i = 0; i < 15; ++i) {
    const auto m = model.entityAt(0, i);
    ASSERT_FALSE(model.canSelect(*m)) << i;
    choose(model, m, m->victoryOdds);
  }
  const auto chosen = model.entityAt(0, 3), fresh = model.entityAt(0, 15);
  EXPECT_FALSE(model.canSelect(*chosen)) << "a further option in a chosen match";
  EXPECT_EQ(model.canSelect(*fresh), "请最多选择15场比赛");
  EXPECT_EQ(model.doneRefusal(), std::nullopt);
}

TEST(SportsMatchListModel, HandOverInListOrderWithoutBankersAndTheLimitsOfDone) {
  Remembered r;
  Model model = football(r);
  model.setPlayTypeWithIndex(1);
  load(model, days({{"1", "2"}, {"3", "4"}}));
  const auto late = model.entityAt(1, 1), early = model.entityAt(0, 0);
  // The later match is chosen first, so that list order and order of choice differ. With one match
  // chosen, the minimum of 2 is not reached.
  choose(model, late, late->victoryOdds);
  EXPECT_EQ(model.doneRefusal(), "请至少选择2场比赛");
  EXPECT_EQ(model.minAllowText(), "至少选2场");
  choose(model, early, early->tieOdds);
  late->mark = true;
  const auto games = model.getSelectedGames();
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0], early) << "list order, not the order chosen";
  EXPECT_EQ(games[1], late);
  EXPECT_FALSE(late->mark) << "every hand-over starts without bankers";

  // clean empties the records held by the matches as well as the model's count.
  model.clean();
  EXPECT_EQ(model.selectedGameCount(), 0);
  EXPECT_EQ(late->cathectic->count(), 0u);
}

TEST(SportsMatchListModel, AFilterFollowsNewListsAndIsDroppedOnReturnAndSwitch) {
  Remembered r;
  Model model = football(r);
  model.setPlayTypeWithIndex(1);
  // The filter is set before any list exists and has to apply to the one that arrives. Of ids 1,
  // 2, 3 and 11 only 1 and 11 have handicap -1, which leaves one match in each day.
  model.setCommands(Model::Commands{{"concedePoints", {-1}}});
  load(model, days({{"1", "2"}, {"3", "11"}}));
  ASSERT_EQ(model.currentDatas().size(), 2u);
  EXPECT_EQ(model.currentDatas()[0]->entities.size(), 1u) << "only the -1 handicap of day one";
  EXPECT_EQ(model.currentDatas()[1]->entities[0]->gameMatchId, "11");
  EXPECT_EQ(model.originDatas()[1]->entities.size(), 2u);

  // The confirmation page cleared a match's options: the recount sees the whole list.
  const auto hidden = model.originDatas()[1]->entities[0];
  // This is match 3, which the filter hides. Its record is cleared without telling the model, so
  // the count stays stale until transferControllerWillBack recounts.
  choose(model, hidden, hidden->victoryOdds);
  hidden->cathectic->clearCathectic();
  model.transferControllerWillBack();
  EXPECT_FALSE(model.commands());
  EXPECT_EQ(model.currentDatas().size(), 2u);
  EXPECT_EQ(model.currentDatas()[1]->entities.size(), 2u);
  EXPECT_EQ(model.selectedGameCount(), 0);

  // No match has this league. A day left without matches is dropped, so the list is empty and not
  // two empty days.
  model.setCommands(Model::Commands{{"events", {"_NAN_"}}});
  // Handing the model its own full list again makes it apply the filter now in force.
  model.setOriginDatas(model.originDatas());
  EXPECT_TRUE(model.currentDatas().empty());
  model.setPlayTypeWithIndex(3);
  EXPECT_FALSE(model.commands()) << "choosing a play drops the filter";
  model.setOriginDatas(model.originDatas());
  EXPECT_EQ(model.numberOfRows(0), 2u);
  model.currentDatas()[0]->collapse = true;
  EXPECT_EQ(model.numberOfRows(0), 0u) << "a folded day shows no rows";
  EXPECT_EQ(model.entityAt(5, 0), nullptr);
}

TEST(SportsMatchListModel, BackgroundWorkReadsSnapshotsWhileTheOwnerChanges) {
  Remembered r;
  Model model = football(r);
  model.setPlayTypeWithIndex(1);
  load(model, days({{"1", "2"}}));
  const auto m = model.entityAt(0, 0);
  choose(model, m, m->victoryOdds);
  // The snapshot must hold copies of the records. If it shared them, the reader would at times see
  // two options while the owner adds and removes tieOdds, and the sum would be off.
  const auto snapshot = model.selectionSnapshot();
  std::atomic<uint64_t> seen{0};
  std::thread reader([&] {
    uint64_t sum = 0;
    for (int i = 0; i < 1000; ++i)
      for (const auto& s : snapshot) sum += s.cathectic->count() + s.cathectic->cathecticResult();
    seen = sum;
  });
  for (int i = 0; i < 200; ++i) {
    choose(model, m, m->tieOdds);
    unchoose(model, m, m->tieOdds);
  }
  // The join comes before seen is checked, and also before the snapshot that the thread uses by
  // reference goes away.
  reader.join();
  // Each pass adds a count of 1 and a result of 0x10000000, so 1000 passes give 268435457000,
  // which needs 64 bits.
  EXPECT_EQ(seen.load(), uint64_t{1000} * (1 + 0x10000000u)) << "the snapshot holds the record as it was";
  ASSERT_EQ(snapshot.size(), 1u);
  EXPECT_EQ(snapshot[0].gameMatchId, "1");
}

}  // namespace YRKLTSportsMatchListModel_test
}  // namespace yrk
