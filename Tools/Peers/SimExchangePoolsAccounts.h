#pragma once
// SimExchangeAccounts: the simulated exchange's accounts for the sign-up, account and stock-list
// synchronisation packets, kept in memory for one run.
//
// Kinds of account:
//   - phone accounts, made by signing up: 2903 (phone number) sends a six-digit validation code
//     to the phone (a text message: here the outbox sentMessages); 2904 (code, phone) checks it
//     and answers the user id with the rights granted (rights 0, 2 and 5, each valid from the
//     day of validation for a year). A phone account is addressed by phone number and user id.
//   - broker accounts (1902) and user-name accounts (2912), added with a password by the test or
//     the local run (addBrokerAccount, addUser); there are none built in.
// Passwords are kept only as salted HMAC-SHA256 digests and compared in constant time; no
// password, code or digest is ever logged.
//
// Safety rules beyond the packets' own layout:
//   - a validation code is random, lives kCodeLifetime seconds, is used once, and dies after
//     kMaxFailures wrong tries; a new code for the same phone is sent at most every
//     kResendInterval seconds;
//   - 2911 carries no password, so its user id is the credential: ids are random 31-bit numbers,
//     never sequential, and the phone's account must have been issued exactly that id;
//   - every credential (phone for 2911, account for 1902, user name for 2912) is locked for
//     kLockSeconds after kMaxFailures failures in a row;
//   - 1904 asks for the communication password by phone number alone, so the password never
//     goes into the reply: it is sent to the registered phone as a text message and the reply
//     carries result 0 with a notice (also 0 with a notice for an unregistered number).
//
// Replies (result codes of this exchange):
//   2903 resultCode 0 code sent, 1 not a mobile number, 2 asked again too soon.
//   2904 resultCode 0 then user id, rights mask, date count and packed dates; 1 wrong code,
//        2 no live code for the phone.
//   1904 result 0 and a notice text (see above).
//   2908 resultCode 0 recorded, 1 own phone not registered, 2 a friend's number is not a mobile
//        number (nothing recorded), 3 no friend numbers.
//   1902 result 1, the count and the stored codes (after operation 1 replaced them); result 0
//        alone for a wrong account or password, a locked account or an unknown operation.
//   2911, 2912 result 0, the count and the stored codes; result 1 alone for wrong credentials,
//        2 for an unknown operation, 3 while locked.
// Operations: 1 replaces the stored list with the codes sent (at most kMaxCodes, each a code of
// up to 16 characters; longer lists are cut), 2 reads it. A request body that ends early is
// answered as wrong credentials.
// Thread-safe: one lock around the store.

#include "MarketServer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillon::peers {

class SimExchangeAccounts : public std::enable_shared_from_this<SimExchangeAccounts> {
 public:
  using Now = std::function<int64_t()>;

  static constexpr int64_t kCodeLifetime = 300;
  static constexpr int64_t kResendInterval = 60;
  static constexpr int kMaxFailures = 5;
  static constexpr int64_t kLockSeconds = 900;
  static constexpr size_t kMaxCodes = 500;
  static constexpr uint64_t kGrantedRights = (1u << 0) | (1u << 2) | (1u << 5);

  // Without `now` the wall clock.
  explicit SimExchangeAccounts(Now now = {});

  void addBrokerAccount(std::string_view account, std::string_view password,
                        std::vector<std::string> stocks = {});
  void addUser(std::string_view userName, std::string_view password, std::vector<std::string> stocks = {});

  // One text message sent to a phone.
  struct Message {
    std::string phone;
    std::string text;
  };
  // The text messages sent so far, oldest first (what the phones received; the newest of them,
  // as KeptRecords bounds them).
  std::vector<Message> sentMessages() const;
  // The user id issued to a phone; none before its validation.
  std::optional<int32_t> userIdOf(std::string_view phone) const;
  // The stored list of a phone account.
  std::vector<std::string> stocksOfPhone(std::string_view phone) const;
  // The friends' numbers recommended by a phone, in order.
  std::vector<std::string> recommendationsOf(std::string_view phone) const;

  // Reply bodies, one call per request.
  fnd::Bytes signUp(const fnd::Bytes& request);             // 2903
  fnd::Bytes validateSignUp(const fnd::Bytes& request);     // 2904
  fnd::Bytes communicationPassword(const fnd::Bytes& request);  // 1904
  fnd::Bytes recommendFriend(const fnd::Bytes& request);    // 2908
  fnd::Bytes syncByAccount(const fnd::Bytes& request);      // 1902
  fnd::Bytes syncByPhone(const fnd::Bytes& request);        // 2911
  fnd::Bytes syncByUserName(const fnd::Bytes& request);     // 2912

  // Installs the handlers of 1902, 1904, 2903, 2904, 2908, 2911 and 2912 on `server`; they keep
  // this store alive.
  void install(MarketServer& server);

  // True for an 11-digit number starting with 1.
  static bool isMobileNumber(std::string_view phone);

 private:
  struct Secret {
    fnd::Bytes salt;
    fnd::Bytes digest;
  };
  struct Guard {
    int failures = 0;
    int64_t lockedUntil = 0;
  };
  struct PendingCode {
    int32_t code = 0;
    int64_t sentAt = 0;
    int failures = 0;
  };
  struct PhoneAccount {
    int32_t userId = 0;
    int32_t packedDate = 0;
    std::optional<Secret> communicationPassword;  // digest only
    std::optional<int64_t> passwordSentAt;
    std::vector<std::string> stocks;
    std::vector<std::string> recommended;
  };
  struct SecretAccount {
    Secret secret;
    std::vector<std::string> stocks;
  };

  static Secret makeSecret(std::string_view password);
  static bool matches(const Secret& secret, std::string_view password);
  // Guard helpers (lock held): locked now; record a failure; record a success.
  bool locked(const Guard& g) const;
  void fail(Guard& g);
  int32_t freshUserId() const;
  fnd::Bytes syncSecret(std::map<std::string, SecretAccount, std::less<>>& accounts,
                        std::map<std::string, Guard, std::less<>>& guards, const std::string& name,
                        std::string_view password, int8_t operation, const std::vector<std::string>& codes,
                        bool byAccount);

  Now now_;
  mutable std::mutex mutex_;
  std::map<std::string, PendingCode, std::less<>> codes_;
  std::map<std::string, PhoneAccount, std::less<>> phones_;
  std::map<std::string, SecretAccount, std::less<>> brokers_;
  std::map<std::string, SecretAccount, std::less<>> users_;
  std::map<std::string, Guard, std::less<>> phoneGuards_, brokerGuards_, userGuards_;
  KeptRecords<Message> outbox_;  // the newest
};

}  // namespace quillon::peers
