// Push registration and quote pushes through the real market channel to the simulated exchange
// on loopback: the registration answer and the pushes dispatched to a receiver agree with the
// exchange's model.
#include "ReplyTestSupport.h"
#include "MRDPushPackageData.h"
#include "MarketServer.h"
#include "SimExchange.h"
#include "SimExchangeLists.h"
#include "SimExchangePush.h"
#include "YRKMarketDataInterface+Push.h"
#include "YRKMarketDataManagement.h"
#include "YRKMarketPushDataModule.h"

#include "Foundation/RunLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

namespace PushRepliesPeer_test {

using fnd::Value;
using quillon::peers::MarketServer;
using quillon::peers::SimExchange;
using quillon::peers::SimExchangePush;
using namespace yrk;
namespace P = yrk::YRKMarketDataInterfacePush;

// Collects what the dispatcher delivers. The list has no lock: the tests read it on the main
// thread, and allOnMain checks that it was filled there as well.
class Receiver : public fnd::Object {
 public:
  std::vector<Value> got;
  // Starts true and can only turn false, so one delivery on another thread is remembered even if
  // later ones are on main. It means something only once `got` is not empty.
  bool allOnMain = true;
  void responsePushData(const fnd::Notification& n) {
    // Keeps the whole userInfo, from which the tests take responseFlag and the parsed reply under
    // RspMetaData.
    got.push_back(n.userInfo);
    allOnMain = allOnMain && fnd::RunLoop::main().isCurrent();
  }
};

// Connects a client to the simulated exchange for each test. The exchange's model gives quotes for
// a code and a moment, and the fixture's time `at` is that moment, so a test moves `at`, triggers
// a push and asks the model for the same moment.
class PushRepliesPeer : public ::testing::Test, protected test::ReplyPeer {
 protected:
  void SetUp() override {
    // Goes into the shared registry, unlike the product tests, which fill a local one.
    registerPushReplyClasses(fnd::ClassRegistry::shared());
    at = SimExchange::beijingTime(2024, 3, 5, 14, 0);
    // The push side and the dispatcher are set up before connecting, so both are in place when
    // traffic starts.
    pusher = SimExchangePush::install(server, exchange, clock());
    dispatcher = YRKMarketPushDataModule::create(fnd::NotificationCenter::defaultCenter(), centre);
    // A failed connection ends SetUp here, and googletest then skips the test body but still runs
    // TearDown.
    ASSERT_TRUE(connect("push-peer-test"));
    // Takes the first three stocks in the exchange's order. The rows are later compared by index,
    // so the order of codes matters.
    for (const auto& sec : exchange->securities())
      if (sec.kind == quillon::peers::kSimStock && codes.size() < 3) codes.push_back(sec.code);
  }
  // Closes the connection while pusher, centre and dispatcher still exist, since members are
  // destroyed only after TearDown.
  void TearDown() override { disconnect(); }

  // The parsed answer to `request` when `waitAnswer`.
  Value send(const Value& request, bool waitAnswer) { return ReplyPeer::send(request, waitAnswer)["RspMetaData"]; }

  // Call this before moving `at` again: the expected quotes are computed now, not when the rows
  // were sent. The i-th row must belong to the i-th registered code. A failed ASSERT leaves only
  // this helper, and the calling test goes on.
  void expectRowsMatchModel(const MRDPackageData2978& rows) {
    ASSERT_EQ(rows.resultData().count(), codes.size());
    for (size_t i = 0; i < codes.size(); ++i) {
      auto row = rows.resultData()[i].objectAs<ProductListItem>();
      ASSERT_TRUE(row);
      const auto q = exchange->quote(codes[i], at.load());
      const auto book = exchange->orderBook(codes[i], at.load(), 5);
      EXPECT_EQ(row->code(), codes[i]);
      EXPECT_EQ(row->name(), exchange->security(codes[i])->name);
      EXPECT_EQ(row->newprice(), q->last);
      EXPECT_EQ(row->highprice(), q->high);
      EXPECT_EQ(row->lowprice(), q->low);
      EXPECT_EQ(row->lastclose(), q->prevClose);
      // The model's time has no seconds, so 1430 is expected as 143000.
      EXPECT_EQ(row->updatetime(), q->time * 100);  // HHMMSS
      // Two levels with volumes: ask 1, bid 1, ask 2, bid 2.
      ASSERT_EQ(row->buysellitems().size(), 4u);
      // The book is asked for five levels, but the rows carry two, so only the first two asks and
      // bids are compared.
      EXPECT_EQ(row->buysellitems()[0]->price(), book.asks[0].price);
      EXPECT_EQ(row->buysellitems()[1]->price(), book.bids[0].price);
      EXPECT_EQ(row->buysellitems()[3]->volume(), book.bids[1].volume);
    }
  }

  // Sets bits 0, 5, 9, 11, 12 and 20 to 23, which is 0xF01A21. Registrations in all the tests
  // share it, so the same row check serves the answer and the push.
  static constexpr int32_t kMask = 0x1 | 0x20 | 0x200 | 0x800 | 0x1000 | (1 << 20) | (1 << 21) | (1 << 22) | (1 << 23);

  std::shared_ptr<SimExchangePush> pusher;
  // Declared before dispatcher, which is created with it, so it is destroyed after the fixture has
  // let go of the dispatcher.
  CMNetLayerNotificationCenter centre;
  std::shared_ptr<YRKMarketPushDataModule> dispatcher;
  std::vector<std::string> codes;
};

TEST_F(PushRepliesPeer, RegistrationAnswerCarriesTheRowsOfTheModel) {
  // Here the answer to the registration is itself the result: it is waited for and must already
  // hold a row for each code, with no push involved.
  auto answer = send(P::makeRequestPushStockInfoSettingsFieldType1FieldType2IsParserRspdataStkCodeListPushTag(
                         2, kMask, 0, true, codes, P::kPushTagDataCenter),
                     true)
                    .objectAs<MRDPackageData2978>();
  ASSERT_TRUE(answer);
  expectRowsMatchModel(*answer);
}

TEST_F(PushRepliesPeer, PushesReachTheRegisteredReceiverOnMainUntilCancelled) {
  auto receiver = std::make_shared<Receiver>();
  // The receiver is set before the request is sent, so no push can arrive without an observer.
  dispatcher->setObserverNotificationForObserver(receiver, "HomeStock2978", 2978,
                                                 CMNotificationCenter::selector<Receiver>(&Receiver::responsePushData));
  send(P::makeRequestPushStockInfoSettingsFieldType1FieldType2IsParserRspdataStkCodeListPushTag(
           2, kMask, 86020, true, codes, P::kPushTagHome),
       false);
  // send doesn't wait here, so the test runs the main loop until the exchange lists the tag.
  // Pushing earlier could find no registration and return 0.
  ASSERT_TRUE(fnd::RunLoop::main().runUntil([&] { return pusher->registrations().count(P::kPushTagHome) > 0; }, 10));

  // Moves on from the 14:00 of SetUp, so the rows must come from this push and not from data of
  // the registration.
  at = SimExchange::beijingTime(2024, 3, 5, 14, 30);
  ASSERT_EQ(pusher->pushOnce(), 1u);
  // Deliveries arrive on the main thread, so its loop has to run for the receiver to be called; a
  // plain sleep would never see one.
  ASSERT_TRUE(fnd::RunLoop::main().runUntil([&] { return receiver->got.size() == 1; }, 10));
  EXPECT_TRUE(receiver->allOnMain);
  EXPECT_EQ(receiver->got[0]["responseFlag"].intValue(), 1);
  auto rows = receiver->got[0]["RspMetaData"].objectAs<MRDPackageData2978>();
  ASSERT_TRUE(rows);
  expectRowsMatchModel(*rows);

  send(P::makeRequestCancelPushInfoSettings(0, true, 0), false);
  // Waits until the exchange has handled the cancel, for the same reason as after registering;
  // only then does a push count of 0 prove anything.
  ASSERT_TRUE(fnd::RunLoop::main().runUntil([&] { return pusher->registrations().empty(); }, 10));
  EXPECT_EQ(pusher->pushOnce(), 0u);
}

// The dynamic-quote push (2979) of a code and the push of a registered list (2980) reach their
// receivers and carry the model's quote; the list's rows are the page the quote lists hold.
TEST_F(PushRepliesPeer, DynamicQuoteAndListPushesMatchTheModel) {
  // One receiver per push type, so a push sent to the wrong type shows up as a missing entry in
  // the other.
  auto quotes = std::make_shared<Receiver>();
  auto lists = std::make_shared<Receiver>();
  const auto handler = CMNotificationCenter::selector<Receiver>(&Receiver::responsePushData);
  dispatcher->setObserverNotificationForObserver(quotes, "Quote2979", 2979, handler);
  dispatcher->setObserverNotificationForObserver(lists, "List2980", 2980, handler);
  send(P::makeRequestPushStockInfoSettingsFieldType1FieldType2IsParserRspdataStkCodeListPushTag(
           SimExchangePush::kPushDynamicQuote, kMask, 86020, true, {codes[0]}, 201),
       false);
  // Asks for list 1 by rise, from position 2, five rows. Tag 202 differs from the 201 above;
  // registrations are looked up by tag, so the two stay separate entries.
  send(P::makeRequestPushListInfoSettings(2, kMask, 86020, true, 1, quillon::peers::SimExchangeLists::kSortRise, 0,
                                          2, 5, 202),
       false);
  ASSERT_TRUE(fnd::RunLoop::main().runUntil([&] { return pusher->registrations().size() == 2; }, 10));

  at = SimExchange::beijingTime(2024, 3, 5, 10, 45);
  // One push for each of the two registrations, both made for the moment set just above.
  ASSERT_EQ(pusher->pushOnce(), 2u);
  ASSERT_TRUE(fnd::RunLoop::main().runUntil([&] { return quotes->got.size() == 1 && lists->got.size() == 1; }, 10));

  auto quote = quotes->got[0]["RspMetaData"].objectAs<MRDPackageData2979>();
  ASSERT_TRUE(quote);
  const auto q = exchange->quote(codes[0], at.load());
  ASSERT_TRUE(q);
  EXPECT_EQ(quote->code(), codes[0]);
  EXPECT_EQ(quote->newprice(), q->last);
  EXPECT_EQ(quote->volume(), q->volume);
  // The push states the amount in units of ten thousand, so the model's figure is divided before
  // comparing.
  EXPECT_EQ(quote->amount(), q->amount / 10000);
  EXPECT_EQ(quote->aveprice(), q->average);
  const auto book = exchange->orderBook(codes[0], at.load(), 5);
  ASSERT_EQ(quote->sellData().size(), 5u);
  ASSERT_EQ(quote->buyData().size(), 5u);
  // The two sides run in opposite directions: ask 1 is the last entry of sellData, while bid 1 is
  // the first of buyData.
  EXPECT_EQ(quote->sellData().back()->price(), book.asks[0].price);
  EXPECT_EQ(quote->buyData().front()->volume(), book.bids[0].volume);

  auto list = lists->got[0]["RspMetaData"].objectAs<MRDPackageData2980>();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->classId(), 1);
  // Repeats the list, sort field, start and count of the registration. If one of them changes
  // there, it has to change here too.
  quillon::peers::SimExchangeLists::Query page;
  page.listId = 1;
  page.sortField = quillon::peers::SimExchangeLists::kSortRise;
  page.beginPos = 2;
  page.reqCount = 5;
  const auto want = quillon::peers::SimExchangeLists::pageCodes(*exchange, page, at.load());
  // Makes sure the model fills the page, so the loop below really compares five rows.
  ASSERT_EQ(want.size(), 5u);
  ASSERT_EQ(list->resultData().count(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(want[i]);
    auto row = list->resultData()[i].objectAs<PushListItem>();
    ASSERT_TRUE(row);
    const auto wq = exchange->quote(want[i], at.load());
    ASSERT_TRUE(wq);
    // The index is the place in the whole list, not in the page: the five rows carry 2 to 6.
    EXPECT_EQ(row->index(), static_cast<int16_t>(2 + i));
    EXPECT_EQ(row->newprice(), wq->last);
    EXPECT_EQ(row->amount(), wq->amount / 10000);
    EXPECT_EQ(row->sellData().size(), 5u);
    EXPECT_EQ(row->buyData().front()->price(), exchange->orderBook(want[i], at.load(), 5).bids[0].price);
    // Checks the order from the quotes themselves, without relying on pageCodes. The cast to
    // double matters: a rise from 1000 to 1050 is 0.05, which integer division would turn into 0.
    // Equal rises are allowed.
    if (i > 0) {  // highest rise first
      // Needs no check of its own, because this code was row i - 1 and its quote was asserted in
      // the round before.
      const auto pq = exchange->quote(want[i - 1], at.load());
      EXPECT_GE(double(pq->last - pq->prevClose) / pq->prevClose, double(wq->last - wq->prevClose) / wq->prevClose);
    }
  }
}

}  // namespace PushRepliesPeer_test
