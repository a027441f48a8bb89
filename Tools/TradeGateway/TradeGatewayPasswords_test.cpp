// Password tries: the wrong tries of an account's trade password are counted across the families
// that check it (and across copies of the model), a right one before the limit starts the count
// again, and once the limit is reached the password takes no more tries, right or wrong; bank
// passwords and other accounts are counted apart.

#include <gtest/gtest.h>

#include <string>

#include "TradeGatewayBook.h"
#include "TradeGatewayCapitalAccounts.h"
#include "TradeGatewayModel.h"
#include "TradeGatewayTransfers.h"

namespace quillon::tradegateway {
namespace TradeGatewayPasswords_test {

class PasswordTriesTest : public ::testing::Test {
 protected:
  PasswordTriesTest() {
    GatewayAccount a;
    a.account = "T1";
    t1 = model.addAccount(a, "111111");
    a.account = "T2";
    t2 = model.addAccount(a, "222222");
    for (const char* account : {"T1", "T2"}) {
      BookAccount start;
      start.moneyCents = 1000000;  // 10,000.00
      book.setAccount(account, start);
    }
  }
  AnswerRecords ask(TradeGatewayCapitalAccounts& desk, const GatewayAccount& a, const std::string& password) {
    const Fields p = {{"1405", a.account + "01"}, {"1406", a.account + "02"}, {"1192", "1.00"}, {"1028", "0"},
                      {"1031", password}};
    return readAnswer(desk.answer(12094, GatewayRequest{12094, p, session, model}, a));
  }
  // A bank transfer: to the bank with the fund password, to the securities with the bank password.
  AnswerRecords transfer(bool toBank, const std::string& password) {
    const Fields p = {{"1193", toBank ? "1" : "0"}, {"1186", "1001"}, {"1028", "0"}, {"1192", "1.00"},
                      {"1189", toBank ? "" : password}, {"1031", toBank ? password : ""}};
    return readAnswer(transfers.answer(11122, GatewayRequest{11122, p, session, model}, t1));
  }

  TradeGatewayModel model;
  GatewayAccount t1, t2;
  GatewaySession session;
  TradeGatewayBook book;
  TradeGatewayCapitalAccounts capital{book};
  TradeGatewayTransfers transfers{book};
};

TEST_F(PasswordTriesTest, WrongTriesAreCountedAcrossFamiliesUntilThePasswordTakesNoMore) {
  // Four wrong ones, then a right one: the count starts again.
  for (int i = 0; i < PasswordTries::kMaxFailures - 1; ++i) EXPECT_EQ(ask(capital, t1, "000000").code, "-74");
  EXPECT_FALSE(ask(capital, t1, "111111").refused);
  // The limit, reached in two families.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ask(capital, t1, "000000").message, "资金密码错误");
  for (int i = 0; i < 2; ++i) EXPECT_EQ(transfer(true, "000000").message, "资金密码错误");
  const int64_t money = book.account("T1").moneyCents;
  for (const AnswerRecords& refused : {ask(capital, t1, "111111"), transfer(true, "111111")}) {
    EXPECT_EQ(refused.code, "-74");
    EXPECT_EQ(refused.message, PasswordTries::kLockedText);
  }
  EXPECT_EQ(book.account("T1").moneyCents, money);
  // A request's copy of the model counts on the same tries.
  const TradeGatewayModel copy = model;
  EXPECT_EQ(copy.tryPassword(t1, "111111"), PasswordTry::Locked);
  // Another account's password and the bank password are counted apart.
  EXPECT_FALSE(ask(capital, t2, "222222").refused);
  EXPECT_FALSE(transfer(false, TradeGatewayTransfers::kDemoBankPassword).refused);
  for (int i = 0; i < PasswordTries::kMaxFailures; ++i) EXPECT_EQ(transfer(false, "000000").message, "银行密码错误");
  const AnswerRecords bankLocked = transfer(false, TradeGatewayTransfers::kDemoBankPassword);
  EXPECT_EQ(bankLocked.code, "-73");
  EXPECT_EQ(bankLocked.message, PasswordTries::kLockedText);
}

}  // namespace TradeGatewayPasswords_test
}  // namespace quillon::tradegateway
