// Stock pools and accounts of the simulated exchange: pools drawn from the model's A shares with
// entry prices that agree with its day bars; sign-up, validation and synchronisation rules.
#include "SimExchangePools.h"
#include "SimExchangePoolsAccounts.h"

#include "DLCommonFunc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace SimExchangePools_test {

using namespace quillon::peers;
using yrk::DLCommonFunc;

class SimExchangePoolsTest : public ::testing::Test {
 protected:
  SimExchange ex;
  int64_t at = SimExchange::beijingTime(2024, 3, 13, 10, 15);
};

TEST_F(SimExchangePoolsTest, EntriesAreAShareDaysWithTheDayBarsOpen) {
  const auto all = SimExchangePools::entries(ex, 0, at);
  ASSERT_GT(all.size(), 10u);
  const int32_t today = ex.tradingDay("SH000001", at);
  std::set<int16_t> subPools;
  for (size_t i = 0; i < all.size(); ++i) {
    const SimPoolEntry& e = all[i];
    SCOPED_TRACE(e.code + " " + std::to_string(e.subPoolId));
    const SimSecurity* sec = ex.security(e.code);
    ASSERT_TRUE(sec);
    EXPECT_EQ(sec->kind, kSimStock);
    EXPECT_LE(e.date, today);
    // The entry price is the open of the entry day's bar.
    const auto bars = ex.klines(e.code, kSimDay, 1, at, e.date + 1);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].time, e.date);
    EXPECT_EQ(bars[0].open, e.price);
    if (i > 0) {
      const SimPoolEntry& p = all[i - 1];
      EXPECT_TRUE(p.date > e.date || (p.date == e.date && p.code <= e.code)) << "order at " << i;
    }
    subPools.insert(e.subPoolId);
  }
  EXPECT_EQ(subPools.size(), 6u);  // every sub-pool holds something

  // A pool is its sub-pools together; a sub-pool id selects only its own; unknown ids nothing.
  const auto pool3 = SimExchangePools::entries(ex, 3, at);
  size_t fromSubPools = 0;
  for (int16_t sub : {301, 302, 303}) fromSubPools += SimExchangePools::entries(ex, sub, at).size();
  EXPECT_EQ(pool3.size(), fromSubPools);
  for (const auto& e : SimExchangePools::entries(ex, 201, at)) EXPECT_EQ(e.subPoolId, 201);
  EXPECT_TRUE(SimExchangePools::entries(ex, 4, at).empty());
  EXPECT_TRUE(SimExchangePools::entries(ex, 1, SimExchange::beijingTime(2023, 12, 1, 10, 0)).empty());
}

TEST_F(SimExchangePoolsTest, SameSeedSamePoolsOtherSeedOthers) {
  const auto a = SimExchangePools::entries(ex, 0, at);
  const auto b = SimExchangePools::entries(SimExchange(), 0, at);
  const auto c = SimExchangePools::entries(SimExchange(7), 0, at);
  auto key = [](const std::vector<SimPoolEntry>& v) {
    std::string k;
    for (const auto& e : v) k += e.code + std::to_string(e.subPoolId) + std::to_string(e.date) + ";";
    return k;
  };
  EXPECT_EQ(key(a), key(b));
  EXPECT_NE(key(a), key(c));
  // An entry stays put from one day to the next within its period.
  const auto tomorrow = SimExchangePools::entries(ex, 0, SimExchange::beijingTime(2024, 3, 14, 10, 15));
  for (const auto& e : a) {
    const bool kept = std::any_of(tomorrow.begin(), tomorrow.end(), [&](const SimPoolEntry& t) {
      return t.code == e.code && t.subPoolId == e.subPoolId;
    });
    if (kept) {
      const auto it = std::find_if(tomorrow.begin(), tomorrow.end(), [&](const SimPoolEntry& t) {
        return t.code == e.code && t.subPoolId == e.subPoolId;
      });
      EXPECT_GE(it->date, e.date);
    }
  }
}

TEST_F(SimExchangePoolsTest, StockListPagesTheSecuritiesOfThePool) {
  const auto all = SimExchangePools::entries(ex, 1, at);
  std::vector<std::string> codes;
  for (const auto& e : all)
    if (std::find(codes.begin(), codes.end(), e.code) == codes.end()) codes.push_back(e.code);
  ASSERT_GT(codes.size(), 3u);
  const fnd::Bytes b = SimExchangePools::stockListBody(ex, 1, 1, 2, at);
  int32_t pos = 0;
  EXPECT_EQ(DLCommonFunc::readShort(b, pos), 1);
  EXPECT_EQ(DLCommonFunc::readShort(b, pos), static_cast<int16_t>(codes.size()));
  EXPECT_EQ(DLCommonFunc::readInt(b, pos), 20240313);
  ASSERT_EQ(DLCommonFunc::readShort(b, pos), 2);
  for (size_t i = 1; i <= 2; ++i) {
    EXPECT_EQ(DLCommonFunc::readString(b, pos), codes[i]);
    pos += 2 + static_cast<int32_t>(ex.security(codes[i])->name.size()) + 1 + 1 + 2;  // name, type, decimal, unit
    const SimQuote q = *ex.quote(codes[i], at);
    EXPECT_EQ(DLCommonFunc::readInt(b, pos), q.prevClose);
    EXPECT_EQ(DLCommonFunc::readInt(b, pos), q.limitUp);
    EXPECT_EQ(DLCommonFunc::readInt(b, pos), q.limitDown);
    pos += 8;  // yposition, totalequity
    EXPECT_EQ(DLCommonFunc::readInt(b, pos), q.last);
    pos += 8;  // entry date and price
  }
  EXPECT_EQ(static_cast<size_t>(pos), b.size());
  // Past the end: no rows; a negative start counts from 0.
  pos = 8;
  EXPECT_EQ(DLCommonFunc::readShort(SimExchangePools::stockListBody(ex, 1, 500, 5, at), pos), 0);
  pos = 8;
  EXPECT_EQ(DLCommonFunc::readShort(SimExchangePools::stockListBody(ex, 1, -5, 1, at), pos), 1);
}

TEST(SimExchangePoolsBodies, ConfigurationNoteAndNewest) {
  const fnd::Bytes config = SimExchangePools::configBody();
  int32_t pos = 0;
  ASSERT_EQ(DLCommonFunc::readShort(config, pos), 3);
  EXPECT_EQ(DLCommonFunc::readString(config, pos), SimExchangePools::pools()[0].name);

  struct Note {
    int32_t id;
    int8_t result;
  };
  for (const Note& n : {Note{1, 1}, Note{302, 1}, Note{4, -1}, Note{0, -1}, Note{70000, -1}}) {
    const fnd::Bytes b = SimExchangePools::messageNoteBody(n.id);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(static_cast<int8_t>(b[0]), n.result) << n.id;
  }

  SimExchange ex;
  const int64_t at = SimExchange::beijingTime(2024, 3, 13, 10, 15);
  const SimPoolEntry newest = SimExchangePools::entries(ex, 2, at).front();
  fnd::Bytes b = SimExchangePools::newestBody(ex, 2, at);
  pos = 0;
  EXPECT_EQ(DLCommonFunc::readInt(b, pos), 1);
  EXPECT_EQ(DLCommonFunc::readString(b, pos), newest.code);
  EXPECT_EQ(DLCommonFunc::readShort(b, pos), newest.subPoolId);
  EXPECT_NE(DLCommonFunc::readString(b, pos).find(ex.security(newest.code)->name), std::string::npos);
  b = SimExchangePools::newestBody(ex, 99, at);
  pos = 0;
  EXPECT_EQ(DLCommonFunc::readInt(b, pos), 0);
}

// ---- accounts ----

fnd::Bytes str(std::string_view s) {
  fnd::Bytes b;
  DLCommonFunc::writeString(b, s);
  return b;
}

fnd::Bytes validation(int32_t code, std::string_view phone) {
  fnd::Bytes b;
  DLCommonFunc::writeIntNum(b, code);
  DLCommonFunc::writeString(b, phone);
  return b;
}

fnd::Bytes byPhone(int8_t op, int32_t userId, std::string_view phone, std::vector<std::string> codes = {}) {
  fnd::Bytes b;
  DLCommonFunc::writeByte(b, op);
  DLCommonFunc::writeIntNum(b, userId);
  DLCommonFunc::writeString(b, phone);
  if (op == 1) {
    DLCommonFunc::writeShort(b, static_cast<int16_t>(codes.size()));
    for (const auto& c : codes) DLCommonFunc::writeString(b, c);
  }
  return b;
}

int32_t codeIn(const std::string& text) {
  const auto digits = text.find_first_of("0123456789");
  return std::stoi(text.substr(digits, 6));
}

class SimExchangeAccountsTest : public ::testing::Test {
 protected:
  int64_t now = 1710000000;
  std::shared_ptr<SimExchangeAccounts> accounts = std::make_shared<SimExchangeAccounts>([this] { return now; });
  const std::string phone = "13812345678";

  // Signs up and validates `phone`; answers the 2904 reply body.
  fnd::Bytes register_() {
    EXPECT_EQ(accounts->signUp(str(phone)), fnd::Bytes{0});
    return accounts->validateSignUp(validation(codeIn(accounts->sentMessages().back().text), phone));
  }
};

TEST_F(SimExchangeAccountsTest, SignUpSendsACodeThatValidatesOnce) {
  EXPECT_EQ(accounts->signUp(str("12345")), fnd::Bytes{1});
  const fnd::Bytes reply = register_();
  ASSERT_EQ(accounts->sentMessages().size(), 1u);
  EXPECT_EQ(accounts->sentMessages()[0].phone, phone);
  int32_t pos = 0;
  EXPECT_EQ(DLCommonFunc::readByte(reply, pos), 0);
  const int32_t userId = DLCommonFunc::readInt(reply, pos);
  EXPECT_EQ(accounts->userIdOf(phone), userId);
  EXPECT_GT(userId, 0);
  EXPECT_EQ(DLCommonFunc::readUInt64NumPpos(reply, pos), SimExchangeAccounts::kGrantedRights);
  ASSERT_EQ(DLCommonFunc::readShort(reply, pos), 3);
  int32_t by, bm, bd, ey, em, ed;
  DLCommonFunc::parsePowerDate(DLCommonFunc::readInt(reply, pos), by, bm, bd, ey, em, ed);
  EXPECT_EQ(by * 10000 + bm * 100 + bd, 20240310);  // 1710000000 is 2024-03-10 00:00 in Beijing
  EXPECT_EQ(ey * 10000 + em * 100 + ed, 20250310);

  // The code is spent: the same code again finds none.
  const int32_t code = codeIn(accounts->sentMessages()[0].text);
  EXPECT_EQ(accounts->validateSignUp(validation(code, phone)), fnd::Bytes{2});
}

TEST_F(SimExchangeAccountsTest, CodesExpireResendSlowlyAndDieAfterWrongTries) {
  ASSERT_EQ(accounts->signUp(str(phone)), fnd::Bytes{0});
  EXPECT_EQ(accounts->signUp(str(phone)), fnd::Bytes{2});  // too soon
  int32_t code = codeIn(accounts->sentMessages().back().text);
  now += SimExchangeAccounts::kCodeLifetime + 1;
  EXPECT_EQ(accounts->validateSignUp(validation(code, phone)), fnd::Bytes{2});  // expired

  ASSERT_EQ(accounts->signUp(str(phone)), fnd::Bytes{0});
  code = codeIn(accounts->sentMessages().back().text);
  const int32_t wrong = code == 999999 ? 100000 : code + 1;
  for (int i = 0; i < SimExchangeAccounts::kMaxFailures; ++i)
    EXPECT_EQ(accounts->validateSignUp(validation(wrong, phone)), fnd::Bytes{1}) << i;
  EXPECT_EQ(accounts->validateSignUp(validation(code, phone)), fnd::Bytes{2});  // voided
  EXPECT_FALSE(accounts->userIdOf(phone));
}

TEST_F(SimExchangeAccountsTest, PhoneSyncNeedsTheIssuedUserIdAndLocksAfterFailures) {
  register_();
  const int32_t userId = *accounts->userIdOf(phone);
  const fnd::Bytes stored = accounts->syncByPhone(byPhone(1, userId, phone, {"SH600000", "SZ000001"}));
  int32_t pos = 0;
  EXPECT_EQ(DLCommonFunc::readByte(stored, pos), 0);
  EXPECT_EQ(DLCommonFunc::readShort(stored, pos), 2);
  EXPECT_EQ(accounts->stocksOfPhone(phone), (std::vector<std::string>{"SH600000", "SZ000001"}));
  EXPECT_EQ(accounts->syncByPhone(byPhone(2, userId, phone)), stored);
  EXPECT_EQ(accounts->syncByPhone(byPhone(9, userId, phone)), fnd::Bytes{2});

  // A wrong id reads nothing; enough of them lock the phone even for the right id.
  for (int i = 0; i < SimExchangeAccounts::kMaxFailures; ++i)
    EXPECT_EQ(accounts->syncByPhone(byPhone(2, userId ^ (1 << i), phone)), fnd::Bytes{1});
  EXPECT_EQ(accounts->syncByPhone(byPhone(2, userId, phone)), fnd::Bytes{3});
  now += SimExchangeAccounts::kLockSeconds + 1;
  EXPECT_EQ(accounts->syncByPhone(byPhone(2, userId, phone)), stored);
  // An unregistered phone and a cut-short body fail alike.
  EXPECT_EQ(accounts->syncByPhone(byPhone(2, userId, "13900000000")), fnd::Bytes{1});
  EXPECT_EQ(accounts->syncByPhone(fnd::Bytes{2, 1}), fnd::Bytes{1});
}

TEST_F(SimExchangeAccountsTest, PasswordSyncChecksThePassword) {
  accounts->addBrokerAccount("880001", "s3cret", {"SH600000"});
  accounts->addUser("li", "pa55", {});
  auto broker = [](std::string_view account, std::string_view pwd, int8_t op) {
    fnd::Bytes b = str(account);
    DLCommonFunc::writeString(b, pwd);
    DLCommonFunc::writeByte(b, op);
    DLCommonFunc::writeShort(b, 1);
    DLCommonFunc::writeString(b, "SZ000002");
    return b;
  };
  fnd::Bytes ok = accounts->syncByAccount(broker("880001", "s3cret", 2));
  int32_t pos = 0;
  EXPECT_EQ(DLCommonFunc::readByte(ok, pos), 1);
  ASSERT_EQ(DLCommonFunc::readShort(ok, pos), 1);
  EXPECT_EQ(DLCommonFunc::readString(ok, pos), "SH600000");
  ok = accounts->syncByAccount(broker("880001", "s3cret", 1));
  pos = 3;
  EXPECT_EQ(DLCommonFunc::readString(ok, pos), "SZ000002");
  EXPECT_EQ(accounts->syncByAccount(broker("880001", "wrong", 2)), fnd::Bytes{0});
  EXPECT_EQ(accounts->syncByAccount(broker("nobody", "s3cret", 2)), fnd::Bytes{0});

  auto user = [](std::string_view pwd, std::string_view name) {
    fnd::Bytes b{2};
    DLCommonFunc::writeString(b, pwd);
    DLCommonFunc::writeString(b, name);
    return b;
  };
  EXPECT_EQ(accounts->syncByUserName(user("pa55", "li")), (fnd::Bytes{0, 0, 0}));
  EXPECT_EQ(accounts->syncByUserName(user("pa5", "li")), fnd::Bytes{1});
}

TEST_F(SimExchangeAccountsTest, CommunicationPasswordGoesOnlyToThePhone) {
  const fnd::Bytes unknown = accounts->communicationPassword(str(phone));
  register_();
  const size_t before = accounts->sentMessages().size();
  const fnd::Bytes reply = accounts->communicationPassword(str(phone));
  // Registered or not, the same reply: result 0 and a notice, never the password.
  EXPECT_EQ(reply, unknown);
  int32_t pos = 0;
  EXPECT_EQ(DLCommonFunc::readByte(reply, pos), 0);
  ASSERT_EQ(accounts->sentMessages().size(), before + 1);
  const std::string sms = accounts->sentMessages().back().text;
  const std::string password = sms.substr(sms.find_first_of("0123456789"), 8);
  EXPECT_EQ(std::string(reply.begin(), reply.end()).find(password), std::string::npos);
  // Asking again at once sends nothing more.
  accounts->communicationPassword(str(phone));
  EXPECT_EQ(accounts->sentMessages().size(), before + 1);
}

TEST_F(SimExchangeAccountsTest, RecommendationsNeedARegisteredPhoneAndMobileNumbers) {
  auto recommend = [](std::vector<std::string> numbers) {
    fnd::Bytes b;
    for (const auto& n : numbers) DLCommonFunc::writeString(b, n);
    return b;
  };
  EXPECT_EQ(accounts->recommendFriend(recommend({phone, "13900000001"})), fnd::Bytes{1});
  register_();
  EXPECT_EQ(accounts->recommendFriend(recommend({phone})), fnd::Bytes{3});
  EXPECT_EQ(accounts->recommendFriend(recommend({phone, "13900000001", "abc"})), fnd::Bytes{2});
  EXPECT_EQ(accounts->recommendFriend(recommend({phone, "13900000001", "13900000002"})), fnd::Bytes{0});
  EXPECT_EQ(accounts->recommendationsOf(phone), (std::vector<std::string>{"13900000001", "13900000002"}));
}

}  // namespace SimExchangePools_test
