#pragma once
// The loopback trade gateway's model: brokers with their registered phones and communication
// passwords, trade accounts (passwords kept as salted SHA-256 hashes), regions and branches, the
// column titles of the trade lists, and the table of every function's request parameters in the
// order the client writes them. Everything the gateway answers is derived from here, so tests
// compare what the client parsed with the model, not with numbers restated in the test.
//
// demo() is the model of a local run (README lists its accounts). Password tries are counted per
// account (PasswordTries): the login, the station's alignment, the ordinary account's proof of a
// margin login and the fund password share the trade password's count; bank passwords have their own.

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "TradeWire.h"

namespace quillon::tradegateway {

struct LoginTypeOffer {
  std::string accountType;  // 1021
  std::string exchangeName; // 1004
  std::string suitScope;    // 6004
};

struct GatewayBroker {
  std::string name;  // what the D request carries as broker id
  std::map<std::string, std::string> phones;  // registered phone -> communication password
  std::string dictionaryChecksum;             // 1329 of the current broker dictionary
  std::vector<LoginTypeOffer> loginTypes;
  std::string smsNumbers = "10690001,10690002";  // 13056 / 13088
  std::string smsText = "KH";
  // A phone handed out by 13064 (its code texted, never in the reply) is registered here too.
  bool handsOutPhones = false;
  // 1831 of the login answer: "1" (or nothing) when a collateral transfer needs the ordinary
  // account proven by its own login (12234) first, any other value when it needs none.
  std::string collateralLoginType = "0";
  // Whether its delivery orders are asked by currency (1402 of the login: "1" yes).
  std::string currencyFlag = "0";
};

struct Shareholder {
  std::string account;     // 1019
  std::string name;        // 1020
  std::string market;      // 1021
  std::string masterFlag;  // 1394
};

struct GatewayAccount {
  std::string broker;
  std::string account;
  std::string accountType = "0";
  std::string customerName;
  std::string departmentCode;
  std::string tradeAccount;
  std::string tradeAccountType = "1";
  bool margin = false;
  bool option = false;
  bool hongKong = false;  // logs in with 15000
  std::string salt;
  std::string passwordHash;  // hex SHA-256 of salt and password
  std::vector<Shareholder> shareholders;
};

struct Region {
  std::string code;
  std::string name;
};

struct Branch {
  std::string code;
  std::string name;
  std::string region;
};

struct ParamSpec {
  std::string tag;
  bool optional = false;
};

// Parameters that must all be sent, in this order.
std::vector<ParamSpec> required(std::initializer_list<const char*> tags);

struct FunctionSpec {
  int function = 0;
  PackageType packageType = kCommon;
  bool needsLogin = false;
  std::vector<ParamSpec> params;
};

// What a try of a password came to.
enum class PasswordTry { Right, Wrong, Locked };

// The wrong tries of the gateway's passwords, by account and kind: after kMaxFailures wrong ones
// in a row a password takes no more tries (a right one is refused like a wrong one) while the
// gateway runs; a right one before that starts the count again.
class PasswordTries {
 public:
  static constexpr int kMaxFailures = 5;
  static constexpr char kLockedText[] = "密码错误次数过多，请稍后再试";
  // One try of the password `key` names, right or not.
  PasswordTry attempt(const std::string& key, bool right);

 private:
  std::mutex mutex_;
  std::map<std::string, int> failures_;
};

// The refusal of a try that was not right: `code` with `wrongText`, or with the locked text once
// the password takes no more tries; none for a right one.
std::optional<Fields> passwordRefusal(PasswordTry outcome, int function, const std::string& code,
                                      const std::string& wrongText);

class TradeGatewayModel {
 public:
  static TradeGatewayModel demo();

  std::vector<GatewayBroker> brokers;
  std::vector<GatewayAccount> accounts;
  std::vector<Region> regions;
  std::vector<Branch> branches;
  // Function number -> columns (tag, title) of its list.
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> columnTitles;
  std::map<int, FunctionSpec> functions;
  // The broker whose registration by text message (13054, 13064) this gateway serves: the
  // communication passwords those functions text to a phone register it with that broker.
  std::string smsRegistrationBroker;
  // Counted on every copy of the model alike: a request's copy counts on its gateway's.
  std::shared_ptr<PasswordTries> passwordTries = std::make_shared<PasswordTries>();

  const GatewayBroker* broker(const std::string& name) const;
  // The broker a phone is registered with (first one).
  const GatewayBroker* brokerOfPhone(const std::string& phone) const;
  const GatewayAccount* account(const std::string& account) const;
  // Adds an account with its password stored as a fresh salted hash.
  GatewayAccount& addAccount(GatewayAccount account, const std::string& password);
  bool checkPassword(const GatewayAccount& account, const std::string& password) const;
  // A try of an account's trade password (the fund password is the same one), counted.
  PasswordTry tryPassword(const GatewayAccount& account, const std::string& password) const;
  std::vector<Branch> branchesOf(const std::string& region) const;
  // The header record text (1326) of a function: "<function>,0,<tag>=<title>,...".
  std::optional<std::string> headerRecord(const std::string& function) const;

  // The function table of the protocol's session and login requests.
  static std::map<int, FunctionSpec> standardFunctions();
  static std::string hashPassword(const std::string& salt, const std::string& password);
};

}  // namespace quillon::tradegateway
