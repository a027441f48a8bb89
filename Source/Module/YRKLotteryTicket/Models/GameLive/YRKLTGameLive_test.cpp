// The live-score records, lists, ticker and controllers: dates and day ids, update masks, event
// lists that only grow, lists that filter and archive, the ticker's counts, and the controllers
// against the lottery server playing the day's matches on the test clock.
#include <gtest/gtest.h>

#include "Foundation/Calendar.h"
#include "Foundation/DateFormatter.h"
#include "Foundation/FileSystem.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Text.h"
#include "Foundation/Uuid.h"
#include "YRKLTGameLiveEntities.h"
#include "YRKLTGameLiveHomeController.h"
#include "Foundation/Thread.h"
#include "Foundation/Clock.h"
#include "YRKLTGameLiveTimerThread.h"
#include "YRKLTListsPeerTestSupport.h"

namespace yrk {
namespace YRKLTGameLive_test {

using test::waitUntil;

// Builds one server-style score record whose team names follow from the id. With withOrder false
// the order label stays empty and its flag is cleared, which is the kind of record a parsed list
// leaves out. The fixed color matters to the archive test, which looks for its red part 3A after a
// round trip.
std::shared_ptr<YRKLTScoreLiveData> scoreItem(const std::string& id, const std::string& league, int status, int h, int a,
                                              bool withOrder = true) {
  auto d = std::make_shared<YRKLTScoreLiveData>();
  d->dMatchId = id;
  d->dHomeTeamName = "主" + id;
  d->dAwayTeamName = "客" + id;
  d->competitionName = league;
  d->orderNumberName = withOrder ? "周一00" + id : "";
  d->hasOrderNumberName = withOrder;
  d->dMatchStatusId = static_cast<uint16_t>(status);
  d->dHomeScore = static_cast<uint16_t>(h);
  d->dAwayScore = static_cast<uint16_t>(a);
  d->color = "3A0B5C";
  return d;
}

// Builds one live event item. The two times are fixed, so tests can look for them again in
// halfStartTime and lastCreateTime. Each detail tuple is code, home side, player and minute.
std::shared_ptr<YRKLTEventLiveListItem> eventItem(const std::string& id, const std::string& status, int h, int a,
                                                  std::vector<std::tuple<std::string, bool, std::string, std::string>> details = {}) {
  auto e = std::make_shared<YRKLTEventLiveListItem>();
  e->matchId = id;
  e->statusId = status;
  e->homeGoals = static_cast<uint16_t>(h);
  e->awayGoals = static_cast<uint16_t>(a);
  e->startTime = "2026-12-31 12:00:00";
  e->createTime = "2026-12-31 12:30:00";
  // Without details the pointer stays unset, so a plain score update carries no event list at all
  // rather than an empty one.
  if (!details.empty()) {
    e->details = std::make_shared<std::vector<std::shared_ptr<YRKLTEventLiveListDetailItem>>>();
    for (const auto& [code, home, player, time] : details) {
      auto d = std::make_shared<YRKLTEventLiveListDetailItem>();
      d->infoTypeId = code;
      d->isHomeTeam = home;
      d->teamMemberName = player;
      d->eventTime = time;
      e->details->push_back(d);
    }
  }
  return e;
}

TEST(GameLiveUnit, DatesDayIdsAndTicks) {
  const double march5 = fnd::DateFormatter::parse("2016-03-05 10:00:00", "yyyy-MM-dd HH:mm:ss")->timeIntervalSince1970();
  EXPECT_EQ(YRKLTGameLiveUnit::gameIdFromDate(march5), 20160305u);
  EXPECT_EQ(YRKLTGameLiveUnit::gameNameFromDate(march5), "03.05");
  const auto byText = YRKLTGameLiveGameIssueEntity::issueEntityWithDateString("2016-03-05");
  EXPECT_EQ(byText->gameId, 20160305u);
  EXPECT_EQ(byText->gameName, "2016-03-05");
  // 1234567 ticks are about 0.12 s at ten million ticks a second, and they land on the base date
  // itself. The fraction must be dropped: if it were kept, 10000000 ticks would lie about 0.88 s
  // after this value and not exactly 1.
  const double base = YRKLTGameLiveUnit::dateFromTicks("1234567");
  EXPECT_EQ(YRKLTGameLiveUnit::stringFromDate(base), "00010101000000");
  EXPECT_EQ(YRKLTGameLiveUnit::dateFromTicks("10000000") - base, 1);
  EXPECT_EQ(YRKLTGameLiveUnit::dateFromTicks("12a4567890"), base) << "a cursor that is no number is the base date";
  EXPECT_EQ(YRKLTGameLiveUnit::yesterday(march5), march5 - 86400);
}

// One entity goes through all the cases, so each row is measured against the state the row before
// it left, and their order matters. In the returned mask 1 stands for a score change, 2 for a
// status change and 8 for changed half-time goals.
TEST(GameLiveRecords, FootballUpdatesReportTheirChangesOnce) {
  auto m = std::make_shared<YRKLTGameLiveJcMatchEntity>();
  m->parserFromObject(*scoreItem("7", "英超", 11, 1, 0));
  EXPECT_FALSE(m->homeScoreChange()) << "right after parsing no change can be reported";
  struct Case {
    const char* what;
    const char* status;
    int h, a;
    uint16_t mask;
    bool homeChange;
  } cases[] = {{"the same state", "11", 1, 0, 0, false},
               {"a home goal", "11", 2, 0, 1, true},
               {"half-time: the score the same as before", "21", 2, 0, 2 | 8, false},  // half goals differ from the stored 0
               {"an away goal in the second half", "31", 2, 1, 1 | 2, false}};
  for (const Case& c : cases) {
    auto item = eventItem("7", c.status, c.h, c.a);
    // Half goals are 0 while the status is 11 and 2 afterwards. Only the half-time row therefore
    // differs from what is stored; the second-half row repeats the 2, so its mask has no 8.
    item->homeHalfGoals = std::string(c.status) == "11" ? 0 : 2;
    EXPECT_EQ(m->updateWithObject(*item), c.mask) << c.what;
    // The flag speaks of the latest update only. The home goal sets it, and the half-time row,
    // again 2:0, brings it back to false without any resetScore().
    EXPECT_EQ(m->homeScoreChange(), c.homeChange) << c.what;
    if (std::string(c.status) == "21") { EXPECT_EQ(m->halfStartTime, item->startTime); }
  }
  // The last row took the score from 2:0 to 2:1, so the away change is still pending here until
  // resetScore() clears it.
  EXPECT_TRUE(m->awayScoreChange());
  m->resetScore();
  EXPECT_FALSE(m->awayScoreChange()) << "a change shows until the banner resets it";
  EXPECT_EQ(m->lastCreateTime, "2026-12-31 12:30:00");
}

// Bit 4 of the update mask tells that the row's event list grew. The updates build on each other:
// a dropped code, two new events, a repeat, then the same player at a later minute, which leaves
// three events in order of arrival.
TEST(GameLiveRecords, EventListsKeepTheirCodesAndNeverRepeat) {
  auto row = YRKLTGameLiveMatchModel::matchModelWithEntity(std::make_shared<YRKLTGameLiveJcMatchEntity>(), nullptr);
  row->entity->matchId = 7;
  EXPECT_EQ(row->updateWithObject(*eventItem("7", "0", 0, 0, {{"5", true, "张伟", "12"}})) & 4, 0)
      << "code 5 is not kept, also when alone";
  // The list exists after the first update although its only event was dropped, so a present list
  // may be empty.
  ASSERT_TRUE(row->events);
  EXPECT_EQ(row->events->count(), 0u);
  EXPECT_EQ(row->updateWithObject(*eventItem("7", "0", 0, 0, {{"1", true, "张伟", "12"}, {"3", false, "李强", "20"}})) & 4, 4);
  EXPECT_EQ(row->updateWithObject(*eventItem("7", "0", 0, 0, {{"1", true, "张伟", "12"}})) & 4, 0) << "a known event";
  EXPECT_EQ(row->updateWithObject(*eventItem("7", "0", 0, 0, {{"1", true, "张伟", "67"}})) & 4, 4)
      << "the same player at another minute";
  ASSERT_EQ(row->events->count(), 3u);
  EXPECT_EQ(row->events->eventAtIndex(2)->time, "67");
  // A list that is there but holds nothing gives a null event list, unlike the row above, whose
  // dropped event still left an empty list behind.
  auto none = YRKLTInterfaceCommonFunc::List<YRKLTSportsEventInfoItem>(
      std::make_shared<std::vector<std::shared_ptr<YRKLTSportsEventInfoItem>>>());
  EXPECT_EQ(YRKLTGameLiveMatchEventList::eventList(none), nullptr) << "no events: no list";
}

// Five records go in and three rows come out, in the order of the input. The ongoing and
// not-started lists are then drawn from that one list, so the later index checks rest on which
// records were dropped.
TEST(GameLiveLists, ParseExtractFilterAndCount) {
  YRKLTGameLiveGameModel all;
  all.parserFromObjects({scoreItem("1", "英超", 11, 0, 0), scoreItem("0", "英超", 0, 0, 0), scoreItem("2", "西甲", 0, 0, 0),
                         scoreItem("3", "德甲", 41, 2, 1), scoreItem("4", "意甲", 0, 0, 0, false)},
                        121);
  ASSERT_EQ(all.originalModels().size(), 3u) << "no id 0, no match without an order label";
  // The league of the dropped record without a label is missing too: leagues are gathered from the
  // kept rows, not from the raw input.
  EXPECT_EQ(all.originalCompetition(), (std::set<std::string>{"英超", "西甲", "德甲"}));
  EXPECT_TRUE(std::dynamic_pointer_cast<YRKLTGameLiveJcMatchEntity>(all.originalModels()[0]->entity));
  YRKLTGameLiveGameModel ongoing, notStarted;
  EXPECT_TRUE(ongoing.extractOngoingFromOther(all));
  // The only ongoing row is of another league, so this filter selects nothing. That makes the next
  // check telling: if the repeated extraction reset the filter, the row would be selected again.
  ongoing.setFilter({"西甲"});
  EXPECT_FALSE(ongoing.extractOngoingFromOther(all)) << "the same rows: nothing changes";
  EXPECT_TRUE(ongoing.selectedModels().empty()) << "and the user's filter stays";
  EXPECT_TRUE(notStarted.extractNotStartedFromOther(all));
  // Index 1 is match 2, because the record with id 0 before it was dropped. The pointers
  // themselves are compared, so an update made through one list shows in the other.
  EXPECT_EQ(notStarted.originalModels()[0], all.originalModels()[1]) << "the lists share their rows";
  // The second league has no row in the list. Naming it does no harm and adds nothing, so one row
  // is left.
  all.setFilter({"英超", "意甲"});
  EXPECT_EQ(all.selectedModels().size(), 1u);
  // The count runs over the original rows whatever filter is set: neither league is in the current
  // filter, yet both of their matches are counted.
  EXPECT_EQ(all.matchCountInOrigList({"西甲", "德甲"}), 2u);
  // An empty filter means no league and selects nothing. Only resetFilter() goes back to all three
  // rows, so the two calls are not interchangeable.
  all.setFilter({});
  EXPECT_TRUE(all.selectedModels().empty());
  all.resetFilter();
  EXPECT_EQ(all.selectedModels().size(), 3u);
  EXPECT_EQ(all.updateEvents({eventItem("99", "11", 1, 0)}), 0) << "an item of no listed match";
}

TEST(GameLiveLists, ArchivesRoundTripAndRefuseWhatIsNoList) {
  registerGameLiveEntityClasses();
  // A folder with a fresh id keeps this run's files apart from those of an earlier or parallel
  // run.
  const std::string folder = fnd::fs::joinPath(fnd::Sandbox::tmp(), "gamelive-" + fnd::uuidString());
  ASSERT_TRUE(fnd::fs::createDirectories(folder));
  YRKLTGameLiveGameModel list;
  list.parserFromObjects({scoreItem("5", "英超", 41, 3, 1), scoreItem("6", "西甲", 41, 0, 0)}, 111);
  // Gives the first row an event before archiving, so that the nested event list is part of the
  // round trip as well.
  list.originalModels()[0]->updateWithObject(*eventItem("5", "41", 3, 1, {{"1", true, "王磊", "88"}}));
  list.gameId = 20261230;
  list.setFilter({"英超"});
  const std::string path = folder + "/111_20261230";
  ASSERT_TRUE(fnd::archiveRootObject(list, path));
  auto back = std::dynamic_pointer_cast<YRKLTGameLiveGameModel>(fnd::unarchiveObjectWithFile(path));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->gameId, 20261230u);
  // The stored filter would have selected one row of the two; both being selected shows that the
  // list comes back unfiltered.
  EXPECT_EQ(back->selectedModels().size(), 2u) << "a stored filter is not kept";
  // Type 111 must come back as its own entity class, not as the one that type 121 produces in the
  // parsing test.
  auto first = std::dynamic_pointer_cast<YRKLTGameLiveBdMatchEntity>(back->originalModels()[0]->entity);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->homeScore, 3);
  // Adding 0.5 rounds to the nearest step. 3A is 58, and a stored 58/255 that comes out as 57.999
  // would otherwise be cut to 57 and print as 39.
  EXPECT_EQ(fnd::format("%02X", static_cast<int>(first->color.r * 255 + 0.5)), "3A");
  ASSERT_TRUE(back->originalModels()[0]->events);
  EXPECT_EQ(back->originalModels()[0]->events->eventAtIndex(0)->playerName, "王磊");
  // A damaged file, and an archive of something else, are no lists.
  ASSERT_TRUE(fnd::fs::writeAtomically(folder + "/bad", std::string("not an archive")));
  EXPECT_FALSE(fnd::unarchiveObjectWithFile(folder + "/bad"));
  YRKLTGameLiveMatchEventEntity stray;
  ASSERT_TRUE(fnd::archiveRootObject(stray, folder + "/stray"));
  // This file is a valid archive, but of another class. The cast is what turns it away, so a
  // reader has to check the type as well as the null result.
  EXPECT_FALSE(std::dynamic_pointer_cast<YRKLTGameLiveGameModel>(fnd::unarchiveObjectWithFile(folder + "/stray")));
  fnd::fs::remove(folder);
}

TEST(GameLiveRecords, WinDrawLossFromEitherSide) {
  // Both matches are seen from either side: true asks for the first team and false for the second.
  // At 2:1 the first has won and the second has lost, while 1:1 reads the same both ways.
  const MilitarySuccessesEntity won{"英超", "", "曼联", "切尔西", 2, 1}, drawn{"英超", "", "曼联", "切尔西", 1, 1};
  EXPECT_EQ(won.winOrLose(true), "胜");
  EXPECT_EQ(won.winOrLose(false), "负");
  EXPECT_EQ(won.winOrLoseColor(false), gfx::Color::fromRGB(59, 82, 162));
  EXPECT_EQ(drawn.winOrLose(true), "平");
  EXPECT_EQ(drawn.winOrLose(false), "平");
}

// ---------------------------------------------------------------- the ticker

struct Pulses : YRKLTGameLiveTimerThreadDelegate {
  // The count goes up whatever is answered, so a test can tell a pulse that was refused from one
  // that never came. The answer decides whether the ticker restarts from 0 or parks.
  bool eventPulse() override {
    ++events;
    return answer;
  }
  bool newestPulse() override {
    ++newest;
    return true;
  }
  // Lets a case play a delegate that does not take the event pulse at all; eventPulse() must then
  // not be called.
  bool answersEventPulse() const override { return hasEvent; }
  int events = 0, newest = 0;
  bool answer = true, hasEvent = true;
};

// Counts by hand, without a thread. From 17 the third tick reaches 20 and pulses; the restart from
// 0 needs 20 more, so pulses fall on ticks 3, 23 and 43, which is why 43 ticks give exactly three.
TEST(GameLiveTimer, PulseCountsAndParking) {
  // Runs the pulse in place, so its effect on the counters is complete when tick() returns.
  const auto run = [](const std::function<void()>& f) { f(); };
  struct Case {
    const char* what;
    std::function<void(YRKLTGameLiveTimerThread&, Pulses&)> setUp;
    int ticks, events, newest;
  } cases[] = {
      {"the first poll 3 ticks after start, then every 20", [](auto&, auto&) {}, 43, 3, 0},
      {"no poll before the third tick", [](auto&, auto&) {}, 2, 0, 0},
      {"stop all then start: 3 ticks again", [](auto& t, auto&) { t.stopAllTimer(); t.startEventTimer(); }, 3, 1, 0},
      {"parked: nothing moves", [](auto& t, auto&) { t.stopAllTimer(); }, 100, 0, 0},
      {"a delegate without the pulse: parks at 21", [](auto&, auto& p) { p.hasEvent = false; }, 100, 0, 0},
      {"a pulse answered no: parks", [](auto&, auto& p) { p.answer = false; }, 100, 1, 0},
      {"the banner's count: one pulse 15 ticks later", [](auto& t, auto&) { t.stopAllTimer(); t.startNewestTimer(); }, 40, 0, 1},
      {"started twice: still one pulse", [](auto& t, auto&) { t.stopAllTimer(); t.startNewestTimer(); }, 40, 0, 1},
  };
  for (const Case& c : cases) {
    auto pulses = std::make_shared<Pulses>();
    auto timer = YRKLTGameLiveTimerThread::initWithDelegate(pulses, false);
    c.setUp(*timer, *pulses);
    for (int i = 0; i < c.ticks; ++i) {
      // After ten ticks the count stands at 10 and is put back to 0, so the pulse comes at tick 25
      // instead of 15. The second start replaces the first and does not add a pulse of its own.
      if (i == 10 && std::string(c.what).find("twice") != std::string::npos) timer->startNewestTimer();
      timer->tick(run);
    }
    EXPECT_EQ(pulses->events, c.events) << c.what;
    EXPECT_EQ(pulses->newest, c.newest) << c.what;
  }
  {
    auto pulses = std::make_shared<Pulses>();
    auto timer = YRKLTGameLiveTimerThread::initWithDelegate(pulses, false);
    timer->startNewestTimer();
    // Fourteen ticks bring the count from 0 to 14, one short of the pulse. The next one reaches
    // 15, pulses and leaves the count parked at 16 within the same tick.
    for (int i = 0; i < 14; ++i) timer->tick(run);
    EXPECT_EQ(pulses->newest, 0) << "not at 14";
    timer->tick(run);
    EXPECT_EQ(pulses->newest, 1) << "at 15";
    EXPECT_EQ(timer->newestCountDown(), 16u);
  }
}

TEST(GameLiveTimer, AnOwnerThatWentGetsNoPulse) {
  auto pulses = std::make_shared<Pulses>();
  std::weak_ptr<Pulses> watched = pulses;
  auto timer = YRKLTGameLiveTimerThread::initWithDelegate(pulses, false);
  // From 19 the very next tick reaches 20, so a single call of tick() is enough to have a pulse
  // due.
  timer->setEventCountDown(19);
  // The owner goes while the pulse is on its way to the main thread.
  timer->tick([&](const std::function<void()>& pulse) {
    // This drops the last strong reference after tick() has decided to pulse but before the pulse
    // runs. The pulse has to look the delegate up again at that point; a raw pointer taken earlier
    // would dangle here.
    pulses.reset();
    pulse();
  });
  EXPECT_TRUE(watched.expired());
  auto other = std::make_shared<Pulses>();
  auto cancelled = YRKLTGameLiveTimerThread::initWithDelegate(other, false);
  cancelled->setEventCountDown(19);
  // The owner is still alive in this half, so it is cancel() alone that keeps the due pulse away.
  cancelled->cancel();
  cancelled->tick([](const std::function<void()>& p) { p(); });
  EXPECT_EQ(other->events, 0) << "a cancelled ticker pulses no one";
}

// The thread itself on the test clock: the pulses keep coming for as long as the clock runs,
// whatever ran in the process before (other clocks, other tickers), and stop with the owner.
TEST(GameLiveTimer, TheThreadKeepsPulsingOnTheTestClock) {
  struct MainPulses : Pulses {
    bool eventPulse() override {
      // Once false it stays false, so a single pulse off the main thread is still seen at the end
      // of the run.
      onMain = onMain && fnd::Thread::isMainThread();
      return Pulses::eventPulse();
    }
    bool onMain = true;
  };
  // The steps are as long as a tick, shorter than one, and longer than several. With 7 s the clock
  // passes many due times in one call, and the pulse counts must come out the same.
  for (const double step : {1.0, 0.25, 7.0}) {
    // The clock is installed before the ticker is made, because the first tick is planned from the
    // clock in force at creation. Being declared first, it also outlives the ticker.
    fnd::ScopedVirtualClock clock;
    auto pulses = std::make_shared<MainPulses>();
    auto timer = YRKLTGameLiveTimerThread::initWithDelegate(pulses);
    const auto runFor = [&](double seconds) {
      // The last step is cut to what is left, so 16 s in steps of 7 become 7, 7 and 2. The small
      // margin stops rounding in t from adding one more tiny step.
      for (double t = 0; t + 1e-9 < seconds; t += step) clock->advanceStepwise(std::min(step, seconds - t));
    };
    runFor(2.5);
    EXPECT_EQ(pulses->events, 0) << "step " << step;
    runFor(1);
    EXPECT_EQ(pulses->events, 1) << "the first pulse 3 s after start; step " << step;
    // The clock now stands at 203.5 s. Pulses fell at 3, 23 and so on up to 203, which makes
    // eleven.
    runFor(200);
    EXPECT_EQ(pulses->events, 11) << "then every 20 s for as long as the clock runs; step " << step;
    EXPECT_TRUE(pulses->onMain);
    timer->stopAllTimer();
    runFor(60);
    EXPECT_EQ(pulses->events, 11) << "parked";
    timer->startEventTimer();
    timer->startNewestTimer();
    // Both timers were armed at 263.5 s, between two ticks. The next 16 ticks hold the event pulse
    // on the third and the newest pulse on the fifteenth; the event count is then at 13.
    runFor(16);
    EXPECT_EQ(pulses->events, 12) << "re-armed: 3 s later";
    EXPECT_EQ(pulses->newest, 1) << "the banner's pulse 15 s after it was started";
    // Another clock put in while the ticker runs: it keeps its one-second pace on the new clock.
    {
      // Going on from 13, the event count needs 7 more ticks for a pulse and 20 for the next.
      // Forty seconds on the new clock hold both, and a third would need 47.
      fnd::ScopedVirtualClock later(50000);
      for (int i = 0; i < 40; ++i) later->advanceStepwise(1);
    }
    EXPECT_EQ(pulses->events, 14) << "step " << step;
    std::weak_ptr<MainPulses> watched = pulses;
    pulses.reset();
    EXPECT_TRUE(watched.expired()) << "the ticker does not hold its owner";
    timer.reset();
    // The clock runs on after the ticker is gone, so a thread left behind would still be stepped
    // here.
    runFor(30);
  }
}

// ---------------------------------------------------------------- controllers on the server

class GameLiveControllers : public test::LotteryListsPeerTest {
 protected:
  void SetUp() override {
    test::LotteryListsPeerTest::SetUp();
    registerGameLiveEntityClasses();
    // The observer is in place before a test makes its controller, so no refresh can be missed. It
    // captures this, which is why TearDown() has to remove it before the fixture goes.
    observer_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
        kGameLiveRefreshNotify, nullptr, [this](const fnd::Notification& n) { notes.push_back(n.userInfo); });
  }
  void TearDown() override { fnd::NotificationCenter::defaultCenter().removeObserver(observer_); }
  // Looks only at notes from index `from` on. A test that has already seen this id passes the
  // current size of notes, or an old note would end the wait at once.
  bool waitForNote(int64_t id, size_t from) {
    return waitUntil([&] {
      for (size_t i = from; i < notes.size(); ++i)
        if (notes[i][kGameLiveNotifyId].intValue() == id) return true;
      return false;
    }, 10);
  }
  std::vector<fnd::Value> notes;
  std::shared_ptr<fnd::Object> observer_;
};

TEST_F(GameLiveControllers, TheDayIsPlayedOnTheClockAndGoalsQueueOnce) {
  // 2026-12-31 10:59: all four of the day's matches are still to come.
  const int64_t day = 1798675200;
  setTime(day + 10 * 3600 + 59 * 60);
  auto c = YRKLTGameLiveHomeController::gameLiveControllerWithType(121);
  c->switchToTab(0);
  ASSERT_TRUE(waitForNote(0, 0));
  ASSERT_EQ(c->allList()->originalModels().size(), 4u);
  for (const auto& row : c->allList()->originalModels()) EXPECT_EQ(row->entity->matchStatusId, 0);
  EXPECT_EQ(c->sentFunctions(), (std::vector<std::string>{"All"}));
  // The first poll has no cursor yet; then the clock runs through the first match.
  c->doNewestTimer();
  // A cursor other than "0" is the sign that the first poll was answered. The loop below relies on
  // having one to compare with.
  ASSERT_TRUE(waitUntil([&] { return c->ticks() != "0"; }, 10));
  int goals = 0;
  // Polls every ten minutes from 11:00 to 13:00, both included, thirteen times in all.
  for (int64_t t = day + 11 * 3600; t <= day + 13 * 3600; t += 600) {
    setTime(t);
    // Taken before the poll, since a changed cursor is how the loop knows that the reply to this
    // very poll has been taken in.
    const std::string cursor = c->ticks();
    c->doNewestTimer();
    // Waited for with the test clock standing still: no time-out of the channel runs out meanwhile.
    ASSERT_TRUE(fnd::RunLoop::main().runUntil([&] { return c->ticks() != cursor; }, 10)) << t;
    // Lets the work that the reply put on the main loop finish before the event queue is read.
    fnd::RunLoop::main().runUntilIdle();
    for (const auto& row : c->eventQueue()) {
      if (row != c->allList()->originalModels()[0]) continue;
      auto m = std::static_pointer_cast<YRKLTGameLiveFootballEntity>(row->entity);
      EXPECT_TRUE(m->homeScoreChange() || m->awayScoreChange());
      // Stands in for the banner, which clears a change once it has been shown. Without it an old
      // change would still be pending in the next round.
      m->resetScore();
      ++goals;
    }
    // Emptied each round, or a row queued earlier would be counted again.
    c->eventQueue().clear();
  }
  auto first = std::static_pointer_cast<YRKLTGameLiveFootballEntity>(c->allList()->originalModels()[0]->entity);
  EXPECT_EQ(first->matchStatusId, 41) << "the first match has ended by 13:00";
  EXPECT_GE(goals, first->homeScore + first->awayScore > 0 ? 1 : 0) << "a goal queued the match";
  // The total is an upper bound only: two goals within one ten-minute step queue the row once. A
  // 2:1 end may thus give one, two or three.
  EXPECT_LE(goals, first->homeScore + first->awayScore) << "each score change queued the match once";
  // The result list of the day agrees with the live end.
  auto results = std::dynamic_pointer_cast<YRKLTInterface200SubType121137>(
      fetch(200, 121137, fnd::Value::dictionary({{"gameType", "121"}, {"gameStatus", "2"}, {"gameId", "20261231"}})));
  ASSERT_TRUE(results && results->scoreLiveData);
  EXPECT_EQ(results->scoreLiveData->at(0)->dHomeScore, first->homeScore);
  EXPECT_EQ(results->scoreLiveData->at(0)->dMatchId, std::to_string(first->matchId));
}

TEST_F(GameLiveControllers, FinishedDaysAreAskedOnceThenReadFromTheirArchive) {
  const int64_t day = 1798675200;
  setTime(day + 9 * 3600);
  // An archive left by an earlier run would be read instead of asking the server, and the expected
  // "End" request would never be sent.
  fnd::fs::remove(YRKLTGameLiveHomeController::archivePath(111, 20261230));
  auto c = YRKLTGameLiveHomeController::gameLiveControllerWithType(111);
  c->switchToTab(2);
  ASSERT_TRUE(waitForNote(2, 0)) << "the day list, then the first day's matches";
  EXPECT_EQ(c->sentFunctions(), (std::vector<std::string>{"Issue", "End"}));
  EXPECT_EQ(c->lastGameId(), 20261230u);
  EXPECT_EQ(c->finishedList()->originalModels().size(), 4u);
  const std::string path = YRKLTGameLiveHomeController::archivePath(111, 20261230);
  EXPECT_TRUE(fnd::fs::isFile(path));
  EXPECT_EQ(path.substr(path.rfind('/') + 1), "111_20261230");
  // Another controller of the same lottery reads the day from its archive.
  auto again = YRKLTGameLiveHomeController::gameLiveControllerWithType(111);
  // Marks where the notes stand, as the first controller has already posted one with id 2.
  const size_t seen = notes.size();
  again->doEndGame(YRKLTGameLiveGameIssueEntity::issueEntityWithDateString("2026-12-30"));
  ASSERT_TRUE(waitForNote(2, seen));
  // No request at all, together with four rows, shows that the archive was the source.
  EXPECT_TRUE(again->sentFunctions().empty());
  EXPECT_EQ(again->finishedList()->originalModels().size(), 4u);
  // A damaged archive is asked for again.
  ASSERT_TRUE(fnd::fs::writeAtomically(path, std::string("\x01\x02garbage")));
  auto third = YRKLTGameLiveHomeController::gameLiveControllerWithType(111);
  third->doEndGame(YRKLTGameLiveGameIssueEntity::issueEntityWithDateString("2026-12-30"));
  // Waits for the request and not for a refresh, since the request is what shows that the
  // unreadable file was given up. The day is passed in directly, so no "Issue" comes before the
  // "End".
  ASSERT_TRUE(waitUntil([&] { return !third->sentFunctions().empty(); }, 10));
  EXPECT_EQ(third->sentFunctions(), (std::vector<std::string>{"End"}));
}

TEST_F(GameLiveControllers, TheFollowedTabWithoutAUserAsksNothing) {
  auto c = YRKLTGameLiveHomeController::gameLiveControllerWithType(101);
  c->switchToTab(4);
  // The note's id is 1 although the tab is 4, so the two numbers must not be taken for the same
  // thing. The refresh comes even though nothing is requested.
  ASSERT_TRUE(waitForNote(1, 0));
  EXPECT_TRUE(c->sentFunctions().empty());
  // A type the controller does not handle gives null, so callers have to check the result.
  EXPECT_EQ(YRKLTGameLiveHomeController::gameLiveControllerWithType(122), nullptr);
  EXPECT_EQ(YRKLTGameLiveHomeController::serviceOfType(101), 203u);
  EXPECT_EQ(YRKLTGameLiveHomeController::serviceOfType(5), 209u);
}

}  // namespace YRKLTGameLive_test
}  // namespace yrk
