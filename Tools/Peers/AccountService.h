#pragma once
// AccountService: a stateful user service on the sub-interface peer, the server side of the
// account requests: users with their passwords (kept as MD5 digests), mobile numbers, coins,
// levels and nicknames; device and WeChat/QQ accounts; SMS codes; browser tokens; an RSA key
// pair that protects every password on the wire.
//
// Requests (sub-interface 2972 unless named; str = int16 byte count + UTF-8, blk = int16 byte
// count + bytes, little-endian; "enc" = an RSA PKCS #1 v1.5 block under the current key):
//   125  i32 0                                  -> i32 key version; str PEM public key
//   130  str name; blk enc(md5 hex); i8 product; str attach
//        -> i8 status (0 ok, 1 wrong name or password, 3 block not for the current key);
//           i64 rights; u16 0; str JSON {"realuname", "nickname", "nlotterid", "lotterid",
//           "mobile", "vuser", "vuserinfo", "activity_url"}. The name may be the mobile number.
//        A right one logs the account in on the market connection it came on (lotteryUserOn).
//   126  str name; blk enc(password)             -> i8 status (1 taken); str message; i32 coins
//   127  str name; blk enc(old); blk enc(new)     -> i8 status (1 wrong old password)
//   151  str name; blk enc(password); i32 secs    -> i8 status; str JSON {"type", "result",
//        "uname", "token"}; the token is good for `secs` (3600 when not above 0), beside the
//        user's earlier ones still in their time (the newest kLiveTokens), so that a request
//        under way with the token before keeps it
//   167  blk JSON {"uname", "password": Base64 of enc} -> blk JSON {"result", "msg", "coins"}
//   108  str name; blk (ignored)                  -> i32 points; i32 level
//   141  str name; blk enc(password)             -> i8 status; i32 lottery id; str lottery name;
//        a right one logs the account in on its connection as 130 does
//   111  i8 client type; str phone               -> i8 status (1 not a mobile number); a fresh
//        six-digit code goes to the log ("短信验证码 <phone>: <code>")
//   120  i32 code; str phone; str name; blk enc   -> i8 status (1 wrong code)
//   129  str name; blk enc; str phone; i32 code; i8 force -> i8 status (1 wrong password,
//        2 wrong code, 3 number bound to another account and not forced); str name
//   137  str key type; str value                 -> i8 status (1 none); str name
//   139  str phone; i32 code; blk enc(new)       -> i8 status (1 wrong code, 2 no account bound
//        to the number); str name
//   142  str name; blk enc; str nickname          -> i8 status (3: another account has the nickname)
//   143  str name                                -> i8 status (1 taken)
//   147  str bind value                          -> i8 status; str name; str password digest
//   148  blk enc(new); str bind value            -> i8 status (1 no such account)
//   149  blk enc(new); str bind value            -> i8 status (2 name not allowed); str name
//   163  i32 0; blk sealed JSON {"token", "ad_id", "mobile_md5"?, "verify_code"?}
//        -> blk sealed JSON {"status", "realuname", "passwdmd5", "msg", "hv_coins"}: status 1
//        the device's account; 2 the account bound to the verified mobile; 0 a new account
//        after a right code (a coin grant); 3 a wrong code (msg); 4 the mobile must be
//        verified first; 5 no device identifier
//   168  blk JSON {"uname", "password", "qudao_id"} -> blk JSON {"result", "sig", "expire", "msg",
//        "identifier", "appid", "acc_type"}: the IM login of the user (identifier = the name) or,
//        for an empty name, of a new guest ("$" and 12 hex digits), signed by the run's ImSigner
//   131 str name; blk enc; str id; str amount; str name -> i8 status; str XML
//   136 the same -> i8 status; str XML <upomp><respCode>success</respCode><respDesc>trade=<id>;
//        amount=<yuan></respDesc></upomp>: a trade the Alipay application's fake pays once
//        (payTrade, which tells `recharged`); an amount outside (0, 50000] is "fail"
//   3007/101  str name; blk enc(md5 hex); str attach JSON {"imei", "deviceid", "mobile"}
//        -> i8 status; str text: 3 wrong name or password ("用户名密码错误"); 1 the account has
//        no mobile number (the advice to verify one); 0 the account's latest promotion, offered
//        once (setPromotion; after an Alipay recharge, Options::rechargePromotion); 2 none ("")
//   3007/161  str name; blk enc(md5 hex); str amount (yuan); str shareholder account
//        -> i8 status; str JSON {"Code", "BizData": {"CoinQuantity": text}}: the gift of a
//        cash-box subscription, Options::cashBoxGiftCoins added to the account, once per
//        shareholder account and only for one the cash-box check (setCashBoxSubscriptions)
//        finds a subscription recorded for; the amount sent is not read. 2 (no "BizData") the
//        gift of that shareholder account was granted already (nothing added), 1 wrong name or
//        password, 3 no subscription recorded
//   3008/101  str name; blk enc(md5 hex); str attach -> i8 status; str XML <upomp><respCode>
//        success|fail</respCode><respDesc>order=P<n>|用户名密码错误</respDesc></upomp>
//   3008/102, 103, 104  blk JSON {"uname", "password", ...} -> blk JSON {"result", "msg", ...},
//        over the coin orders of the payment service (attachPayments; none attached: every
//        order unknown):
//        102 {"paymoney", "paysource", "subid" (order id), "qid"}: "response" the packet JSON
//            text {"data": {"value": "coinorder=<id>;amount=<yuan>"}}, the order string the
//            Alipay application's fake pays (payTrade); the order must be the user's, open and
//            of that amount, and "qid" the service's client id (Options::alipayClientId), else
//            result 2 and "data" a refusal text
//        104 {"amount" (fen), "order_date", "serial_id" (order id), "vendor", "product_name",
//            "pay_src"}: "prepay_id" ("wx" + order id), "nonce_str", "timestamp", "package"
//            "Sign=WXPay", "sign" (hex of an HMAC over the rest), the WeChat application's
//            fake paying the prepay id (payWeChat); the same order checks (result 2)
//        103 {"serial_id", "product_identifier", "amount", "transaction_receipt",
//            "transaction_identifier", ...}: the store receipt confirmed by the payment
//            service: result 0 credited (or credited already: never twice), 1 another user's
//            order, 2 a receipt or order it refuses
//   3009/101  str JSON {"type": "wxid"|"qqid", "appid"|"access_token", "upass": Base64 of enc,
//        "code"|"openid", "token", "ad_id", "mobile_md5"} -> str JSON {"status", "realuname",
//        "passwdmd5", "is_new", "unionid", "nickname", "avatar_url", "coins"}: a WeChat code or
//        QQ token the vendor kits' fake granted names the outside account; a known one logs in
//        its account, an unknown one gets a new account whose password is "upass" (status 3
//        when "upass" is not for the current key, 2 for an unknown grant)
//   3000/104  the terminal report               -> i8 0
// A request whose credentials do not match is refused with the subtype's failure status; no
// password, digest or token is ever logged.
//
// Thread-safe: handlers run on the market server's threads.

#include "AccountCrypto.h"
#include "ImSignature.h"
#include "SubInterfacePeer.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace quillon::peers {

struct AccountRecord {
  std::string name;
  std::string passwordMd5;  // empty: the account has no password yet
  std::string mobile;
  std::string nickname;
  std::string lotteryId = "0";
  std::string lotteryName;
  double coins = 0;
  int32_t level = 1;
  int32_t points = 0;
  bool vip = false;
  std::string vipInfo;
  int64_t rights = 0;
  std::string deviceId;
  std::string weChatUnionId;
  std::string qqOpenId;
  std::string activityUrl;  // the page the log-in answer names ("activity_url"; empty: none)
};

// An outside account as the vendor kits' fake hands it out.
struct VendorIdentity {
  std::string id;  // WeChat union id or QQ open id
  std::string nickname;
  std::string avatarUrl;
};

class PayPeer;

class AccountService {
 public:
  // The built-in test key pair; its pin is what Config/ServerConfig.plist pins.
  static const char* testPrivateKeyPem();
  static constexpr double kRegistrationCoins = 100;
  static constexpr int64_t kDeviceCoins = 88;
  static constexpr int64_t kVendorCoins = 66;
  // A user's browser tokens that stay good at once (the newest; older ones end).
  static constexpr size_t kLiveTokens = 4;
  // A token's time when the request names none.
  static constexpr int32_t kDefaultTokenSeconds = 3600;

  struct Options {
    // The 16-character key of the device log-in's sealed form (the client's "stable key").
    std::string stableKey;
    // Where the SMS codes (and nothing secret besides them) go; default: nowhere.
    std::function<void(const std::string& line)> log;
    // Told of every token handed out (name, token), so that other services can check it.
    std::function<void(const std::string& name, const std::string& token)> tokenIssued;
    // Phones that always receive the same SMS code (a local run's demonstration phone), instead
    // of a fresh random one.
    std::map<std::string, std::string> fixedSmsCodes;
    // Signs the IM logins (2972/168); null: a signer of the service's own.
    std::shared_ptr<const ImSigner> imSigner;
    // The promotion an account is offered next after an Alipay recharge ("%s": the yuan paid);
    // empty: none.
    std::string rechargePromotion;
    // The client id every 3008/102 request must carry as "qid".
    std::string alipayClientId = "qtuxikkl";
    // The coins of the cash-box subscription gift (3007/161).
    int64_t cashBoxGiftCoins = 10;
    // Seconds since 1970 for the tokens' time (null: the wall clock).
    std::function<int64_t()> now = nullptr;
  };

  explicit AccountService(Options options);
  AccountService(const AccountService&) = delete;
  AccountService& operator=(const AccountService&) = delete;

  // Registers the handlers of 2972, 3007, 3008, 3009 and 3000/104 on `peer`; the service must
  // outlive them.
  void install(SubInterfacePeer& peer);
  // The lottery user id of the account logged in on a market connection of the peer installed
  // on; empty when nobody is, or that account has no lottery account yet.
  std::string lotteryUserOn(uint64_t connection) const;

  // ---- accounts ----
  // Adds or replaces an account; `password` is the plain text (empty: none).
  void addAccount(AccountRecord record, const std::string& password);
  // The demo accounts of a local run (and of tests): kDemoName / kDemoPassword, mobile
  // kDemoMobile, nickname "澄光演示", 1288.5 coins, level 3 with 560 points, VIP "黄金会员",
  // Level-2 rights (0x180).
  static constexpr char kDemoName[] = "quill_demo";
  static constexpr char kDemoPassword[] = "Quill@2025";
  static constexpr char kDemoMobile[] = "13800138000";
  // A second demo account (the viewer of a local broadcast): kSecondDemoName with the same
  // password, mobile kSecondDemoMobile, nickname "澄光观众", 300 coins, level 1.
  static constexpr char kSecondDemoName[] = "quill_viewer";
  static constexpr char kSecondDemoMobile[] = "13800138077";
  void addDemoAccount();
  std::optional<AccountRecord> account(const std::string& name) const;
  // The account whose avatar path is `hash` (SHA-1 hex of Base64(lower-cased name) +
  // "UserCenter").
  std::optional<std::string> accountForAvatarHash(const std::string& hash) const;
  static std::string avatarHash(const std::string& name);
  bool checkPassword(const std::string& name, const std::string& password) const;
  // The promotion the account's next 3007/101 is offered (none: no promotion).
  void setPromotion(const std::string& name, std::optional<std::string> text);
  // Pays the trade an order string of 2972/136 names, or the coin order of a 3008/102 packet,
  // once; false for an unknown or paid one.
  bool payTrade(const std::string& orderString);
  // Pays the coin order a 3008/104 prepay id names, once; false for an unknown or paid one.
  bool payWeChat(const std::string& prepayId);
  // The payment service whose coin orders 3008/102-104 pay (not owned; null: none).
  void attachPayments(PayPeer* payments);
  // Told of a recharge paid through the Alipay application's fake (lottery id, yuan).
  void setRecharged(std::function<void(const std::string& lotteryId, double amount)> recharged);
  // Whether the trade book holds a cash-box subscription of `shareholderAccount` for the user
  // `userName`: the condition of the coin gift 3007/161 (none set: no subscription anywhere).
  // Called under the service's lock: it must not call back into the service.
  using CashBoxSubscriptions = std::function<bool(const std::string& userName, const std::string& shareholderAccount)>;
  void setCashBoxSubscriptions(CashBoxSubscriptions check);
  // Told of an account whose lottery account a 2972/141 query bound (outside the service's
  // lock), so that the lottery server can open it.
  void setLotteryBound(std::function<void(const AccountRecord& account)> bound);

  // ---- coins (the ledger the live rooms spend from) ----
  // The account's coins; 0 for an unknown account (a guest).
  double coins(const std::string& name) const;
  // Takes `amount` from the account; false (nothing taken) for an unknown account or too few.
  bool spendCoins(const std::string& name, double amount);
  void setCoins(const std::string& name, double coins);
  // Adds `amount` to a known account's coins (a paid recharge).
  void addCoins(const std::string& name, double amount);

  // The signer of the IM logins.
  const std::shared_ptr<const ImSigner>& imSigner() const { return imSigner_; }

  // ---- key ----
  int32_t keyVersion() const;
  std::string publicKeyPin() const;
  // A new key pair (version + 1); blocks made for the old key are refused from now on.
  void rotateKey(std::shared_ptr<RsaKeyPair> key);
  // Answers key version 0 (and no key) while on; with `times`, only for that many key requests.
  void setAnswerKeyVersionZero(bool on, int times = -1);

  // ---- tokens and codes ----
  // Whether `token` is one of the user's tokens still in its time.
  bool tokenValid(const std::string& name, const std::string& token) const;
  // The user's newest token still in its time.
  std::optional<std::string> token(const std::string& name) const;
  // The user a token was handed to (none for an empty or unknown token).
  std::optional<std::string> nameForToken(const std::string& token) const;
  std::optional<std::string> lastSmsCode(const std::string& phone) const;
  // Hands `name` a token as a log-in would (tests that need a session without the log-in).
  std::string grantToken(const std::string& name);
  // Sets the code a phone's next check accepts (tests).
  void setSmsCode(const std::string& phone, const std::string& code);

  // ---- outside accounts (the vendor kits' fake) ----
  std::string grantWeChatCode(const VendorIdentity& identity);
  std::string grantQQToken(const VendorIdentity& identity);

  // ---- forcing (tests) ----
  // Answers `status` to every request of (type, subType) in the subtype's usual layout, without
  // changing anything (nullopt: serve normally).
  void forceStatus(int16_t type, int16_t subType, std::optional<int64_t> status);
  // Requests of (type, subType) handled so far.
  size_t handledCount(int16_t type, int16_t subType) const;

 private:
  using Writer = SubInterfaceFieldWriter;
  using Reader = SubInterfaceFieldReader;
  SubInterfaceAnswer handle(int16_t type, int16_t subType, const SubInterfaceRequest& request);
  SubInterfaceAnswer handleAccount(int16_t subType, Reader& r, std::optional<int64_t> forced, uint64_t connection);
  SubInterfaceAnswer handlePayment(int16_t subType, Reader& r, std::optional<int64_t> forced);
  SubInterfaceAnswer handleCoins(int16_t subType, Reader& r, std::optional<int64_t> forced);
  SubInterfaceAnswer handleVendor(Reader& r, std::optional<int64_t> forced);
  SubInterfaceAnswer handleDevice(Reader& r, std::optional<int64_t> forced);

  // One request of the account interface as its handler reads it, with the service's lock held
  // (a handler may let it go before it tells others of what it did).
  struct AccountCall {
    int16_t subType;
    Reader& r;
    std::optional<int64_t> forced;
    std::unique_lock<std::mutex>& lock;
    uint64_t connection;  // the market connection it came on
    // The result to answer: the forced one, else `normal`.
    int8_t status(int8_t normal) const { return static_cast<int8_t>(forced.value_or(normal)); }
  };
  using AccountHandler = SubInterfaceAnswer (AccountService::*)(AccountCall& call);
  static const std::map<int16_t, AccountHandler>& accountHandlers();
  void logInOn(uint64_t connection, const AccountRecord& account);
  SubInterfaceAnswer publicKey(AccountCall& c);  // 125
  SubInterfaceAnswer logIn(AccountCall& c);  // 130
  SubInterfaceAnswer signUp(AccountCall& c);  // 126
  SubInterfaceAnswer changePassword(AccountCall& c);  // 127
  SubInterfaceAnswer browserToken(AccountCall& c);  // 151
  SubInterfaceAnswer jsonLogIn(AccountCall& c);  // 167, 168
  SubInterfaceAnswer points(AccountCall& c);  // 108
  SubInterfaceAnswer bindLottery(AccountCall& c);  // 141
  SubInterfaceAnswer sendSmsCode(AccountCall& c);  // 111
  SubInterfaceAnswer checkSmsCode(AccountCall& c);  // 120
  SubInterfaceAnswer bindMobile(AccountCall& c);  // 129
  SubInterfaceAnswer findAccount(AccountCall& c);  // 137
  SubInterfaceAnswer resetPassword(AccountCall& c);  // 139
  SubInterfaceAnswer setNickname(AccountCall& c);  // 142
  SubInterfaceAnswer nameTaken(AccountCall& c);  // 143
  SubInterfaceAnswer quickAccount(AccountCall& c);  // 147
  SubInterfaceAnswer setBoundPassword(AccountCall& c);  // 148, 149
  SubInterfaceAnswer rechargeOrder(AccountCall& c);  // 136
  SubInterfaceAnswer unionPayOrder(AccountCall& c);  // 131

  // Under the lock.
  std::optional<std::string> decryptText(const fnd::Bytes& block) const;
  AccountRecord* find(const std::string& nameOrMobile);
  AccountRecord* findBy(const std::function<bool(const AccountRecord&)>& match);
  bool passwordMatches(const AccountRecord& account, const std::string& text) const;
  bool codeMatches(const std::string& phone, int32_t code);
  std::string newName(const std::string& prefix);
  std::string issueToken(const std::string& name, int32_t seconds = 0);
  // The user's tokens still in their time, oldest first.
  std::vector<std::string> liveTokens(const std::string& name) const;
  int64_t now() const;
  void log(const std::string& line) const;

  Options options_;
  std::shared_ptr<const ImSigner> imSigner_;
  mutable std::mutex mutex_;
  std::shared_ptr<RsaKeyPair> key_;
  int32_t keyVersion_ = 1;
  bool keyVersionZero_ = false;
  int keyVersionZeroLeft_ = -1;  // -1: while on
  std::map<std::string, AccountRecord> accounts_;
  struct IssuedToken {
    std::string token;
    int64_t until = 0;  // seconds since 1970
  };
  std::map<std::string, std::deque<IssuedToken>> tokens_;  // name -> oldest first
  std::map<std::string, std::string> smsCodes_;  // phone -> code
  std::map<std::string, VendorIdentity> weChatCodes_;
  std::map<std::string, VendorIdentity> qqTokens_;
  struct Trade {
    std::string name, lotteryId;
    double amount = 0;
  };
  std::map<std::string, Trade> trades_;
  std::map<std::string, std::string> promotions_;           // name -> text
  std::map<std::string, std::string> coinGifts_;            // shareholder account -> name
  CashBoxSubscriptions cashBoxSubscriptions_;
  std::function<void(const std::string&, double)> recharged_;
  std::atomic<PayPeer*> payments_{nullptr};
  std::function<void(const AccountRecord&)> lotteryBound_;
  std::atomic<MarketServer*> server_{nullptr};  // where the logins are kept, by connection
  std::map<std::pair<int16_t, int16_t>, int64_t> forced_;
  std::map<std::pair<int16_t, int16_t>, size_t> handled_;
  std::mt19937_64 random_;
  uint32_t nextId_ = 1;
};

}  // namespace quillon::peers
