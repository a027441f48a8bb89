/*
 * Serves seven sign-up, account and stock-list packets from maps held in memory. Each handler
 * first reads its request with RequestReader, then takes the one mutex, checks and changes the
 * maps, and returns a body whose first byte is a result code. signUp leaves a pending code that
 * validateSignUp turns into a phone account, and communicationPassword, recommendFriend and
 * syncByPhone work only on such an account. The two password-based synchronisations share
 * syncSecret and use the maps filled by addBrokerAccount and addUser.
 */
#include "SimExchangePoolsAccounts.h"

#include "PeerCrypto.h"
#include "PeerCalendar.h"
#include "PeerWire.h"
#include "Foundation/Clock.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace quillon::peers {

namespace sim_exchange_pools_accounts_detail {


// Reads a request body field by field; the first field that runs past the end marks it failed.
class RequestReader {
 public:
  explicit RequestReader(const fnd::Bytes& body) : body_(body) {}
  // A read past the end gives 0, which looks like a real value, so callers must test ok() before
  // relying on what they read.
  int8_t byteNum() { return has(1) ? wire::get8(body_, pos_) : 0; }
  int16_t shortNum() { return has(2) ? wire::get16(body_, pos_) : 0; }
  int32_t intNum() { return has(4) ? wire::get32(body_, pos_) : 0; }
  std::string text() {
    if (!has(2)) return {};
    // The length is peeked as a little-endian number without moving pos_, because getText reads
    // the prefix again. Bytes 0B 00 mean 11, so 13 bytes must remain; FF FF means -1 and fails the
    // reader.
    const auto length = static_cast<int16_t>(body_[static_cast<size_t>(pos_)] | (body_[static_cast<size_t>(pos_) + 1] << 8));
    if (length < 0 || !has(2 + static_cast<int64_t>(length))) {
      ok_ = false;
      return {};
    }
    return wire::getText(body_, pos_);
  }
  // A count and that many codes; at most `limit` are kept, each of at most 16 characters.
  std::vector<std::string> codes(size_t limit) {
    // A negative count skips the loop and gives an empty list without failing the reader.
    const int16_t n = shortNum();
    std::vector<std::string> out;
    for (int16_t i = 0; ok_ && i < n; ++i) {
      std::string code = text();
      // Codes that are empty, too long or over the limit are dropped, but they have already been
      // read, so the position stays in step with the fields.
      if (ok_ && !code.empty() && code.size() <= 16 && out.size() < limit) out.push_back(std::move(code));
    }
    return out;
  }
  bool ok() const { return ok_; }

 private:
  // Failure is sticky: once one field did not fit, later reads fail too, even if a smaller field
  // would still fit.
  bool has(int64_t n) {
    if (ok_ && static_cast<int64_t>(body_.size()) - pos_ < n) ok_ = false;
    return ok_;
  }
  // Held by reference, so the body must outlive the reader.
  const fnd::Bytes& body_;
  int32_t pos_ = 0;
  bool ok_ = true;
};

fnd::Bytes resultOnly(int8_t result) { return fnd::Bytes{static_cast<uint8_t>(result)}; }

fnd::Bytes resultAndCodes(int8_t result, const std::vector<std::string>& codes) {
  fnd::Bytes b = resultOnly(result);
  wire::put16(b, static_cast<int16_t>(codes.size()));
  for (const std::string& code : codes) wire::putText(b, code);
  return b;
}

// The system source does not fail in practice; a fixed fallback would make codes guessable, so a
// failure aborts the request path loudly instead (crypto::randomBelow throws).
uint32_t randomBelow(uint32_t bound) { return crypto::randomBelow(bound); }

// The packed validity date of a right granted at `at`: from that Beijing day for a year.
int32_t packedYearFrom(int64_t at) {
  // The eight-hour offset makes the day change at Beijing midnight, not at UTC midnight.
  const int32_t day = calendar::dateFromDays(calendar::dayOfTime(at, 8 * 3600));
  // Years count from 2000 and stop at 126, so that the end year, y + 1, still fits its seven bits.
  const uint32_t y = static_cast<uint32_t>(std::clamp(day / 10000 - 2000, 0, 126));
  const uint32_t m = static_cast<uint32_t>(day / 100 % 100);
  const uint32_t d = static_cast<uint32_t>(day % 100);
  // The start year, month and day take bits 0, 7 and 11 upwards, and the end date repeats them
  // from bits 16, 23 and 27. 20240315 packs years 24 and 25, month 3 and day 15 into 2040101272.
  // From day 16 on the top bit is set and the result is negative.
  return static_cast<int32_t>(y | (m << 7) | (d << 11) | ((y + 1) << 16) | (m << 23) | (d << 27));
}

}  // namespace sim_exchange_pools_accounts_detail

SimExchangeAccounts::SimExchangeAccounts(Now now) : now_(std::move(now)) {
  // Whole seconds, the unit of the lifetime, resend and lock limits that are added to or compared
  // with it.
  if (!now_) now_ = [] { return static_cast<int64_t>(std::floor(fnd::Clock::wall())); };
}

bool SimExchangeAccounts::isMobileNumber(std::string_view phone) {
  // The length test comes first, so front() is never called on an empty view.
  return phone.size() == 11 && phone.front() == '1' &&
         std::all_of(phone.begin(), phone.end(), [](char c) { return c >= '0' && c <= '9'; });
}

SimExchangeAccounts::Secret SimExchangeAccounts::makeSecret(std::string_view password) {
  using namespace sim_exchange_pools_accounts_detail;
  Secret s;
  // A new salt for every call gives equal passwords different digests; matches must repeat the
  // same HMAC with the stored salt.
  s.salt = crypto::randomBytes(16);
  s.digest = crypto::hmac(crypto::Digest::Sha256, s.salt, crypto::bytesOf(password));
  return s;
}

bool SimExchangeAccounts::matches(const Secret& secret, std::string_view password) {
  using namespace sim_exchange_pools_accounts_detail;
  const fnd::Bytes digest = crypto::hmac(crypto::Digest::Sha256, secret.salt, crypto::bytesOf(password));
  return crypto::equalInConstantTime(digest, secret.digest);
}

// The lock ends at lockedUntil itself: five failures ending at second 1000 refuse requests through
// 1899 and admit them at 1900.
bool SimExchangeAccounts::locked(const Guard& g) const { return g.lockedUntil > now_(); }

void SimExchangeAccounts::fail(Guard& g) {
  if (++g.failures >= kMaxFailures) {
    // The count restarts with the lock, so a full set of tries is available once it ends.
    g.failures = 0;
    g.lockedUntil = now_() + kLockSeconds;
  }
}

int32_t SimExchangeAccounts::freshUserId() const {
  using namespace sim_exchange_pools_accounts_detail;
  for (;;) {
    // Adding 1 keeps ids in 1 to 0x7FFFFFFF. Zero is never issued, so the account validateSignUp
    // has just inserted with id 0 cannot collide. The caller holds the mutex.
    const auto id = static_cast<int32_t>(randomBelow(0x7FFFFFFF) + 1);
    const bool used = std::any_of(phones_.begin(), phones_.end(), [&](const auto& p) { return p.second.userId == id; });
    if (!used) return id;
  }
}

void SimExchangeAccounts::addBrokerAccount(std::string_view account, std::string_view password,
                                           std::vector<std::string> stocks) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Adding an existing account again replaces both its password and its list.
  brokers_[std::string(account)] = SecretAccount{makeSecret(password), std::move(stocks)};
}

void SimExchangeAccounts::addUser(std::string_view userName, std::string_view password,
                                  std::vector<std::string> stocks) {
  std::lock_guard<std::mutex> lock(mutex_);
  users_[std::string(userName)] = SecretAccount{makeSecret(password), std::move(stocks)};
}

std::vector<SimExchangeAccounts::Message> SimExchangeAccounts::sentMessages() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return outbox_.all();
}

std::optional<int32_t> SimExchangeAccounts::userIdOf(std::string_view phone) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = phones_.find(phone);
  if (it == phones_.end()) return std::nullopt;
  return it->second.userId;
}

std::vector<std::string> SimExchangeAccounts::stocksOfPhone(std::string_view phone) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = phones_.find(phone);
  return it == phones_.end() ? std::vector<std::string>{} : it->second.stocks;
}

std::vector<std::string> SimExchangeAccounts::recommendationsOf(std::string_view phone) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = phones_.find(phone);
  return it == phones_.end() ? std::vector<std::string>{} : it->second.recommended;
}

fnd::Bytes SimExchangeAccounts::signUp(const fnd::Bytes& request) {
  using namespace sim_exchange_pools_accounts_detail;
  RequestReader in(request);
  const std::string phone = in.text();
  if (!in.ok() || !isMobileNumber(phone)) return resultOnly(1);
  std::lock_guard<std::mutex> lock(mutex_);
  const int64_t now = now_();
  auto it = codes_.find(phone);
  // The interval is measured from the last code still pending: after 59 seconds the request is
  // refused, after 60 it is served.
  if (it != codes_.end() && now - it->second.sentAt < kResendInterval) return resultOnly(2);
  PendingCode pending;
  // The range is 100000 to 999999, so the code has six digits without padding.
  pending.code = static_cast<int32_t>(randomBelow(900000) + 100000);
  pending.sentAt = now;
  // Overwriting the entry ends the previous code and clears its count of wrong tries.
  codes_[phone] = pending;
  Message sms{phone, "您的注册验证码为" + std::to_string(pending.code) + "，5分钟内有效，请勿告诉他人。"};
  // The size is taken before the move, which may leave the strings empty.
  const size_t bytes = sizeof sms + sms.phone.size() + sms.text.size();
  outbox_.push(std::move(sms), bytes);
  return resultOnly(0);
}

fnd::Bytes SimExchangeAccounts::validateSignUp(const fnd::Bytes& request) {
  using namespace sim_exchange_pools_accounts_detail;
  RequestReader in(request);
  const int32_t code = in.intNum();
  const std::string phone = in.text();
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = codes_.find(phone);
  if (!in.ok() || it == codes_.end()) return resultOnly(2);
  // A code exactly 300 seconds old is still accepted; at 301 it is erased and answered like a
  // missing one.
  if (now_() - it->second.sentAt > kCodeLifetime) {
    codes_.erase(it);
    return resultOnly(2);
  }
  if (it->second.code != code) {
    // The fifth wrong try still answers 1, but erases the code, so the next try gets 2.
    if (++it->second.failures >= kMaxFailures) codes_.erase(it);
    return resultOnly(1);
  }
  // Erased before the account is touched, so the code cannot be used twice.
  codes_.erase(it);
  // A phone that validates again keeps its user id, stocks and recommendations; only the validity
  // date is renewed.
  auto [account, added] = phones_.try_emplace(phone);
  if (added) account->second.userId = freshUserId();
  account->second.packedDate = packedYearFrom(now_());

  fnd::Bytes b = resultOnly(0);
  wire::put32(b, account->second.userId);
  wire::putU64(b, kGrantedRights);
  // One date follows for each bit set in the mask: bits 0, 2 and 5 make 37, hence three equal
  // dates.
  const int rights = std::popcount(kGrantedRights);
  wire::putU16(b, static_cast<uint16_t>(rights));
  for (int i = 0; i < rights; ++i) wire::put32(b, account->second.packedDate);
  return b;
}

fnd::Bytes SimExchangeAccounts::communicationPassword(const fnd::Bytes& request) {
  using namespace sim_exchange_pools_accounts_detail;
  // The same notice whether or not the number is registered, so the reply tells nothing.
  static constexpr const char* kNotice = "如该号码已注册，通讯密码将以短信发送至该手机";
  // The reply is complete before any lookup, so every exit below returns the same bytes.
  fnd::Bytes b = resultOnly(0);
  wire::putText(b, kNotice);
  RequestReader in(request);
  const std::string phone = in.text();
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = phones_.find(phone);
  if (!in.ok() || it == phones_.end()) return b;
  const int64_t now = now_();
  PhoneAccount& account = it->second;
  // A repeat within the interval sends nothing and leaves the earlier password in place. The
  // optional keeps a first request from being held back, whatever the clock shows.
  if (account.passwordSentAt && now - *account.passwordSentAt < kResendInterval) return b;
  account.passwordSentAt = now;
  std::string password;
  for (int i = 0; i < 8; ++i) password.push_back(static_cast<char>('0' + randomBelow(10)));
  // Only its digest stays: the exchange never needs the password back.
  account.communicationPassword = makeSecret(password);
  Message sms{phone, "您的通讯密码为" + password + "，请妥善保管。"};
  const size_t bytes = sizeof sms + sms.phone.size() + sms.text.size();
  outbox_.push(std::move(sms), bytes);
  return b;
}

fnd::Bytes SimExchangeAccounts::recommendFriend(const fnd::Bytes& request) {
  using namespace sim_exchange_pools_accounts_detail;
  RequestReader in(request);
  const std::string phone = in.text();
  std::vector<std::string> friends;
  // The list has no count, so reading goes on until a text fails. A failed reader is therefore the
  // normal end here, and ok() is not tested afterwards; a truncated own number comes out empty and
  // matches no account.
  while (in.ok()) {
    std::string number = in.text();
    if (in.ok()) friends.push_back(std::move(number));
  }
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = phones_.find(phone);
  if (it == phones_.end()) return resultOnly(1);
  if (friends.empty()) return resultOnly(3);
  // All numbers are checked before the insert, so one bad number leaves the stored list unchanged.
  for (const std::string& number : friends)
    if (!isMobileNumber(number) || number == phone) return resultOnly(2);
  it->second.recommended.insert(it->second.recommended.end(), friends.begin(), friends.end());
  return resultOnly(0);
}

// The caller holds the mutex and passes the account map with its matching guard map. byAccount
// selects the result codes, since 1902 reports success as 1 and 2912 as 0.
fnd::Bytes SimExchangeAccounts::syncSecret(std::map<std::string, SecretAccount, std::less<>>& accounts,
                                           std::map<std::string, Guard, std::less<>>& guards,
                                           const std::string& name, std::string_view password, int8_t operation,
                                           const std::vector<std::string>& codes, bool byAccount) {
  using namespace sim_exchange_pools_accounts_detail;
  const int8_t okResult = byAccount ? 1 : 0;
  const int8_t badCredentials = byAccount ? 0 : 1;
  Guard& guard = guards[name];
  // Tested before the password, so even the right one is refused during a lock, and tries made
  // then do not extend it.
  if (locked(guard)) return resultOnly(byAccount ? 0 : 3);
  auto it = accounts.find(name);
  // A digest is computed for an unknown name too, so both failures take the same time.
  static const Secret kNobody = makeSecret("");
  const bool known = it != accounts.end();
  // matches stands left of the && so that it runs for unknown names as well; known then refuses
  // them even when the password equals that of kNobody.
  const bool good = matches(known ? it->second.secret : kNobody, password) && known;
  if (!good) {
    fail(guard);
    return resultOnly(badCredentials);
  }
  // Reset before the operation is checked: good credentials end the run of failures even if the
  // operation is unknown.
  guard.failures = 0;
  if (operation != 1 && operation != 2) return resultOnly(byAccount ? 0 : 2);
  if (operation == 1) it->second.stocks = codes;
  return resultAndCodes(okResult, it->second.stocks);
}

fnd::Bytes SimExchangeAccounts::syncByAccount(const fnd::Bytes& request) {
  using namespace sim_exchange_pools_accounts_detail;
  RequestReader in(request);
  const std::string account = in.text();
  const std::string password = in.text();
  const int8_t operation = in.byteNum();
  // Here the code count is read for every operation, so a read request must carry one too, unlike
  // in the other two synchronisations.
  const std::vector<std::string> codes = in.codes(kMaxCodes);
  // A malformed body returns before any guard is touched and does not count as a failed try.
  if (!in.ok()) return resultOnly(0);
  std::lock_guard<std::mutex> lock(mutex_);
  return syncSecret(brokers_, brokerGuards_, account, password, operation, codes, true);
}

fnd::Bytes SimExchangeAccounts::syncByUserName(const fnd::Bytes& request) {
  using namespace sim_exchange_pools_accounts_detail;
  RequestReader in(request);
  const int8_t operation = in.byteNum();
  const std::string password = in.text();
  const std::string userName = in.text();
  std::vector<std::string> codes;
  if (operation == 1) codes = in.codes(kMaxCodes);
  if (!in.ok()) return resultOnly(1);
  std::lock_guard<std::mutex> lock(mutex_);
  return syncSecret(users_, userGuards_, userName, password, operation, codes, false);
}

fnd::Bytes SimExchangeAccounts::syncByPhone(const fnd::Bytes& request) {
  using namespace sim_exchange_pools_accounts_detail;
  RequestReader in(request);
  const int8_t operation = in.byteNum();
  const int32_t userId = in.intNum();
  const std::string phone = in.text();
  std::vector<std::string> codes;
  if (operation == 1) codes = in.codes(kMaxCodes);
  if (!in.ok()) return resultOnly(1);
  std::lock_guard<std::mutex> lock(mutex_);
  Guard& guard = phoneGuards_[phone];
  if (locked(guard)) return resultOnly(3);
  auto it = phones_.find(phone);
  // An unknown phone and a wrong id share one branch, so both count towards the lock and get the
  // same answer.
  if (it == phones_.end() || it->second.userId != userId) {
    fail(guard);
    return resultOnly(1);
  }
  guard.failures = 0;
  if (operation != 1 && operation != 2) return resultOnly(2);
  if (operation == 1) it->second.stocks = codes;
  return resultAndCodes(0, it->second.stocks);
}

void SimExchangeAccounts::install(MarketServer& server) {
  using Body = fnd::Bytes (SimExchangeAccounts::*)(const fnd::Bytes&);
  auto add = [&](int16_t type, Body body) {
    // shared_from_this requires that a shared_ptr already owns this object; otherwise it throws
    // std::bad_weak_ptr. The captured pointer is what keeps the store alive as long as the
    // handler.
    server.setHandler(type, [self = shared_from_this(), body](const MarketPacket& request) {
      return std::vector<MarketReply>{MarketReply(((*self).*body)(request.body))};
    });
  };
  add(1902, &SimExchangeAccounts::syncByAccount);
  add(1904, &SimExchangeAccounts::communicationPassword);
  add(2903, &SimExchangeAccounts::signUp);
  add(2904, &SimExchangeAccounts::validateSignUp);
  add(2908, &SimExchangeAccounts::recommendFriend);
  add(2911, &SimExchangeAccounts::syncByPhone);
  add(2912, &SimExchangeAccounts::syncByUserName);
}

}  // namespace quillon::peers
