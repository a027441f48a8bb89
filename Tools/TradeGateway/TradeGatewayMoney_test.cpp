// One account's money moved by two families at once: each pair of families that take or give an
// account's cash, from two threads with two sessions of the account, books every move exactly
// once on the cash book (a family that copied the book and wrote it back lost the other's moves).

#include <gtest/gtest.h>

#include <functional>
#include <latch>
#include <string>
#include <thread>

#include "TradeGatewayBook.h"
#include "TradeGatewayCapitalAccounts.h"
#include "TradeGatewayCashBox.h"
#include "TradeGatewayFunds.h"
#include "TradeGatewayStructuredFunds.h"
#include "TradeGatewayTransfers.h"

namespace quillon::tradegateway {
namespace TradeGatewayMoney_test {

constexpr int64_t kStartCents = 100000000;  // 1,000,000.00

// The families of one gateway on one book, and the account they all act for.
struct Desks {
  Desks() {
    GatewayAccount a;
    a.account = "T1";
    a.shareholders = {{"A1", "甲", "3", "1"}, {"01", "甲", "2", "1"}};
    account = model.addAccount(a, "111111");
    BookAccount start;
    start.moneyCents = kStartCents;
    book.setAccount("T1", start);
  }
  TradeGatewayModel model;
  GatewayAccount account;
  TradeGatewayBook book;
  TradeGatewayTransfers transfers{book};
  TradeGatewayCapitalAccounts capital{book};
  TradeGatewayCashBox cashBox{book};
  TradeGatewayFunds funds;
  TradeGatewayStructuredFunds structured{book};
};

// One move of 1.00 yuan through a family: whether it was taken, and what it does to the cash.
struct Mover {
  const char* family;
  int64_t cents;
  std::function<bool(Desks&, GatewaySession&)> move;
};

bool taken(const Fields& answer) { return !readAnswer(answer).refused; }

const Mover kMovers[] = {
    {"bank to securities", 100,
     [](Desks& d, GatewaySession& s) {
       const Fields p = {{"1193", "0"}, {"1186", "1001"}, {"1028", "0"}, {"1192", "1.00"},
                         {"1189", TradeGatewayTransfers::kDemoBankPassword}, {"1031", ""}};
       return taken(d.transfers.answer(11122, GatewayRequest{11122, p, s, d.model}, d.account));
     }},
    {"main to second capital account", -100,
     [](Desks& d, GatewaySession& s) {
       const Fields p = {{"1405", "T101"}, {"1406", "T102"}, {"1192", "1.00"}, {"1028", "0"}, {"1031", "111111"}};
       return taken(d.capital.answer(12094, GatewayRequest{12094, p, s, d.model}, d.account));
     }},
    {"cash box subscription", -100,
     [](Desks& d, GatewaySession&) {
       return taken(d.cashBox.answer(
           12018, {{"1026", "0"}, {"1036", "519800"}, {"1019", "A1"}, {"1021", "3"}, {"1040", "1.00"}}, d.account));
     }},
    {"open fund purchase", -100,
     [](Desks& d, GatewaySession&) {
       return taken(d.funds.answer(
           11900, {{"1088", "1"}, {"1090", "000100"}, {"1093", "1.00"}, {"1396", "1"}, {"1515", "0"}, {"1255", ""}},
           d.account, d.book));
     }},
    {"listed fund subscription", -100,
     [](Desks& d, GatewaySession&) {
       return taken(d.structured.answer(
           12018, {{"1026", "0"}, {"1021", "2"}, {"1019", "01"}, {"1036", "159100"}, {"1040", "1.000"}}, d.account));
     }},
};

TEST(TradeGatewayMoneyTest, TwoFamiliesMovingOneAccountsMoneyAtOnceLoseNoMove) {
  constexpr int kMoves = 1000;
  for (size_t i = 0; i < std::size(kMovers); ++i)
    for (size_t j = i + 1; j < std::size(kMovers); ++j) {
      const Mover& first = kMovers[i];
      const Mover& second = kMovers[j];
      SCOPED_TRACE(std::string(first.family) + " beside " + std::string(second.family));
      Desks desks;
      GatewaySession sessions[2];
      for (GatewaySession& s : sessions) s.account = "T1";
      int takenMoves[2] = {0, 0};
      std::latch ready(2);
      auto run = [&](int k, const Mover& mover) {
        ready.arrive_and_wait();
        for (int n = 0; n < kMoves; ++n) takenMoves[k] += mover.move(desks, sessions[k]) ? 1 : 0;
      };
      std::thread a(run, 0, std::cref(first));
      std::thread b(run, 1, std::cref(second));
      a.join();
      b.join();
      EXPECT_EQ(takenMoves[0], kMoves);
      EXPECT_EQ(takenMoves[1], kMoves);
      EXPECT_EQ(desks.book.account("T1").moneyCents, kStartCents + kMoves * (first.cents + second.cents));
    }
}

}  // namespace TradeGatewayMoney_test
}  // namespace quillon::tradegateway
