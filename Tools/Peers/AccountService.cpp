#include "AccountService.h"

#include "Foundation/Json.h"
#include "PayPeer.h"
#include "PeerCrypto.h"
#include "TradeWire.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace quillon::peers {

namespace AccountService_detail {

constexpr int16_t kAccount = 2972;
constexpr int16_t kCoins = 3007;
constexpr int16_t kPayment = 3008;
constexpr int16_t kVendor = 3009;
constexpr int16_t kDevice = 3000;

const char kTestKey[] =
    "-----BEGIN PRIVATE KEY-----\n"
    "MIIEvwIBADANBgkqhkiG9w0BAQEFAASCBKkwggSlAgEAAoIBAQC6q+qg2GpofT6r\n"
    "Od9EuJ/5MDByyQW6OFlRtffHlNNAnE4e5imye/vbnHsjdPuLAds99O/NPWr0AR+K\n"
    "U7dXeC+ebo7PR1WLyWALMs0HTp6OmJQ2s/0Zd9KxGbfQRlawz9YQQ8zSA4/rcsuD\n"
    "MhOqzkLgETPgPFuJ2FpwkH1N2h8PDMRigCgIGKtwG8tiCXwyn60fDU9PVR6TFjW5\n"
    "aFsqCqX7STMsnUVG3qguiFQYNjm2akpeBCdAa7+XfBf1DSoVcMLBgDxsx3e909rq\n"
    "wq7tSfq7IdbpFVySgbHQdf5XBBxYxQantOCn4vXPe/VZhGvHASThj+JkmvBIrBAK\n"
    "M6tbGFYDAgMBAAECggEAObERMgXAmSuAF04q/SOsOUjV6FvNW9i3biP1gKazxWep\n"
    "Uy5iG6nq1FwfyH0KktMPja3qAP3m1KOWOluWMb/Qw7+6fkA3JZ0mhD9+kzAOm9Z3\n"
    "FBL7eYgJQzfGEeXzO/D34Q37OrrkG2nekN0ErAjULUjTxg0RY2BMzzYwq8NqTu1l\n"
    "MJ8fMkeZuUsLItO4O3yZhqZYW6GMmOunnvmiFKNJZiOFOUpw1S23I82sq7/sQVrb\n"
    "AogCStQ1m0y3Q81hMt9IpyeMRr1f/CjQhPuSyWLKHrhPGtVhUdgnW9YgTLdzEhHB\n"
    "M7CsWwkFX+Y7YwPIEGeqvVGxZ1QqEz0UvW4gDtVYGQKBgQDrtPoe83WElAbXYvyL\n"
    "VdpOdMEy+JkIDMzXhsc+umumAw8ZS0Spwr6MYB3bY9DpMd4039chAidPZfpufeD+\n"
    "2rwNeW2ADPrV9VTL9yv10sB25t4B1OQi9JqnDeAANhV1Osc8saMIzvOKFKxr1Ql3\n"
    "cFg7k8g01JwRmwthQEjpLo/LuwKBgQDKvjDRdPaFCrKydr7KymVP3JI7kguRBhP5\n"
    "KJwOAUbKaYAMSGw6bUXwn9Yrj/5oB4gkajMONTyT14/mMK6cgtADxYOuKGgCO3O7\n"
    "QE6tKQBxcGXCEVlB9+zg9mZ+NAu7XWd+PzoN2Hm4P41cd+iUSoeUfScGaMNDxhn3\n"
    "7nPGBepmWQKBgQDHyrSEjbscMNkHswj8Fj6gaAjnap9Umnz7Z2v1+NCMfGVM/Gbs\n"
    "On2HwWUtdJM9Rx7h1KamfQvTGk7HX33aqI/kH/w4IUhxGa3R4eZqTUUExDaEeO8T\n"
    "ziBU38byhuVzY+pDwRK/waPfdByenoqSqjCv91kpptnPdouT2Ii01tneRwKBgQDE\n"
    "XS9FP2ag9vqa1V33Zc54aicMIWioft2LfiSff+cDlukZfG+uqzWJWBYEPUPnmBvp\n"
    "QR7QDQnuG2NZTR9hoWU9sejXHnWWa+SsoR1So5q1RGqaa1krBqjcPmqIo3oVb+MU\n"
    "KMLetCM4K/2LaOvP7NuiGxFYKNGu68ktFDv3uLUNiQKBgQCQOET2iSqyp2LT56+M\n"
    "k7CuGwRSMxw1nmBJmTzw+8FZD9lzF93zgjRp7yO82ns6un+FoJlpok/A5POLXEgs\n"
    "adlBl3tRjz9cuNroWJKsgq3jS5vLN1PbZYA43mXmYicMgWyTLSuV3Tf80+YBCthV\n"
    "Yq9DLVYPlFNjSMSrUPiDblTJTQ==\n"
    "-----END PRIVATE KEY-----\n";

const std::vector<int16_t>& accountSubtypes() {
  static const std::vector<int16_t> kSubtypes = {108, 111, 120, 125, 126, 127, 129, 130, 131, 136, 137,
                                                 139, 141, 142, 143, 147, 148, 149, 151, 163, 167, 168};
  return kSubtypes;
}

std::string json(const fnd::Value& v) { return fnd::json::write(v); }

std::string text(const fnd::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

bool isMobile(const std::string& s) {
  return s.size() == 11 && s[0] == '1' && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isMd5Hex(const std::string& s) {
  return s.size() == 32 && std::all_of(s.begin(), s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// "keytp=wxid&key=..." -> ("wxid", "...").
std::pair<std::string, std::string> bindValue(const std::string& value) {
  std::string type, key;
  size_t start = 0;
  while (start <= value.size()) {
    const size_t end = std::min(value.find('&', start), value.size());
    const std::string pair = value.substr(start, end - start);
    const size_t eq = pair.find('=');
    if (eq != std::string::npos) {
      if (pair.substr(0, eq) == "keytp") type = pair.substr(eq + 1);
      if (pair.substr(0, eq) == "key") key = pair.substr(eq + 1);
    }
    start = end + 1;
  }
  return {type, key};
}

SubInterfaceAnswer answer(fnd::Bytes data) {
  SubInterfaceAnswer a;
  a.data = std::move(data);
  return a;
}

}  // namespace AccountService_detail

namespace ASD = AccountService_detail;

const char* AccountService::testPrivateKeyPem() { return ASD::kTestKey; }

AccountService::AccountService(Options options)
    : options_(std::move(options)),
      imSigner_(options_.imSigner ? options_.imSigner : std::make_shared<const ImSigner>()),
      key_(RsaKeyPair::fromPrivateKeyPem(ASD::kTestKey)),
      random_(std::random_device{}()) {}

double AccountService::coins(const std::string& name) const {
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(name);
  return it == accounts_.end() ? 0.0 : it->second.coins;
}

bool AccountService::spendCoins(const std::string& name, double amount) {
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(name);
  if (it == accounts_.end() || amount < 0 || it->second.coins < amount) return false;
  it->second.coins -= amount;
  return true;
}

void AccountService::setCoins(const std::string& name, double coins) {
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(name);
  if (it != accounts_.end()) it->second.coins = coins;
}

void AccountService::addCoins(const std::string& name, double amount) {
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(name);
  if (it != accounts_.end()) it->second.coins += amount;
}

void AccountService::install(SubInterfacePeer& peer) {
  server_ = &peer.server();
  auto add = [&](int16_t type, int16_t subType) {
    peer.setSubtypeHandler(type, subType,
                           [this, type, subType](const SubInterfaceRequest& request) { return handle(type, subType, request); });
  };
  for (int16_t s : ASD::accountSubtypes()) add(ASD::kAccount, s);
  for (int16_t s : {101, 102, 103, 104}) add(ASD::kPayment, s);
  for (int16_t s : {101, 161}) add(ASD::kCoins, s);
  add(ASD::kVendor, 101);
  add(ASD::kDevice, 104);
}

std::string AccountService::lotteryUserOn(uint64_t connection) const {
  MarketServer* server = server_.load();
  const std::string name = server ? server->connectionLogin(connection) : std::string();
  if (name.empty()) return "";
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(name);
  if (it == accounts_.end() || it->second.lotteryId.empty() || it->second.lotteryId == "0") return "";
  return it->second.lotteryId;
}

// ---- accounts ----

void AccountService::addAccount(AccountRecord record, const std::string& password) {
  std::lock_guard lock(mutex_);
  if (!password.empty()) record.passwordMd5 = accountcrypto::md5Hex(password);
  accounts_[record.name] = std::move(record);
}

void AccountService::addDemoAccount() {
  AccountRecord demo;
  demo.name = kDemoName;
  demo.mobile = kDemoMobile;
  demo.nickname = "澄光演示";
  demo.coins = 1288.5;
  demo.level = 3;
  demo.points = 560;
  demo.vip = true;
  demo.vipInfo = "黄金会员";
  demo.rights = 0x180;  // Level-2 quotes
  addAccount(demo, kDemoPassword);
  AccountRecord viewer;
  viewer.name = kSecondDemoName;
  viewer.mobile = kSecondDemoMobile;
  viewer.nickname = "澄光观众";
  viewer.coins = 300;
  viewer.level = 1;
  addAccount(viewer, kDemoPassword);
}

std::optional<AccountRecord> AccountService::account(const std::string& name) const {
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(name);
  if (it == accounts_.end()) return std::nullopt;
  return it->second;
}

std::string AccountService::avatarHash(const std::string& name) {
  return accountcrypto::sha1Hex(accountcrypto::base64(ASD::lower(name)) + "UserCenter");
}

std::optional<std::string> AccountService::accountForAvatarHash(const std::string& hash) const {
  std::lock_guard lock(mutex_);
  for (const auto& [name, record] : accounts_)
    if (avatarHash(name) == hash) return name;
  return std::nullopt;
}

void AccountService::setRecharged(std::function<void(const std::string&, double)> recharged) {
  std::lock_guard lock(mutex_);
  recharged_ = std::move(recharged);
}

void AccountService::setCashBoxSubscriptions(CashBoxSubscriptions check) {
  std::lock_guard lock(mutex_);
  cashBoxSubscriptions_ = std::move(check);
}

void AccountService::setLotteryBound(std::function<void(const AccountRecord&)> bound) {
  std::lock_guard lock(mutex_);
  lotteryBound_ = std::move(bound);
}

void AccountService::setPromotion(const std::string& name, std::optional<std::string> text) {
  std::lock_guard lock(mutex_);
  if (text) promotions_[name] = std::move(*text);
  else promotions_.erase(name);
}

bool AccountService::payTrade(const std::string& orderString) {
  if (orderString.rfind("coinorder=", 0) == 0) {
    const std::string id = orderString.substr(10, orderString.find(';') - 10);
    PayPeer* payments = payments_.load();
    return payments && payments->payOrder(id);
  }
  const size_t at = orderString.find("trade=");
  if (at == std::string::npos) return false;
  const std::string trade = orderString.substr(at + 6, orderString.find(';', at) - at - 6);
  Trade paid;
  std::function<void(const std::string&, double)> recharged;
  {
    std::lock_guard lock(mutex_);
    auto it = trades_.find(trade);
    if (it == trades_.end()) return false;
    paid = it->second;
    trades_.erase(it);
    recharged = recharged_;
    if (const std::string& text = options_.rechargePromotion; !text.empty()) {
      char yuan[32];
      std::snprintf(yuan, sizeof yuan, "%g", paid.amount);
      std::string offer = text;
      if (const size_t at = offer.find("%s"); at != std::string::npos) offer.replace(at, 2, yuan);
      promotions_[paid.name] = offer;
    }
  }
  if (recharged) recharged(paid.lotteryId, paid.amount);
  return true;
}

bool AccountService::checkPassword(const std::string& name, const std::string& password) const {
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(name);
  return it != accounts_.end() && passwordMatches(it->second, password);
}

// ---- key ----

int32_t AccountService::keyVersion() const {
  std::lock_guard lock(mutex_);
  return keyVersion_;
}

std::string AccountService::publicKeyPin() const {
  std::lock_guard lock(mutex_);
  return key_->publicKeyPin();
}

void AccountService::rotateKey(std::shared_ptr<RsaKeyPair> key) {
  std::lock_guard lock(mutex_);
  if (!key) return;
  key_ = std::move(key);
  ++keyVersion_;
}

void AccountService::setAnswerKeyVersionZero(bool on, int times) {
  std::lock_guard lock(mutex_);
  keyVersionZero_ = on && times != 0;
  keyVersionZeroLeft_ = on ? times : -1;
}

// ---- tokens and codes ----

std::vector<std::string> AccountService::liveTokens(const std::string& name) const {
  std::vector<std::string> live;
  auto it = tokens_.find(name);
  if (it == tokens_.end()) return live;
  const int64_t at = now();
  for (const IssuedToken& issued : it->second)
    if (issued.until > at) live.push_back(issued.token);
  return live;
}

bool AccountService::tokenValid(const std::string& name, const std::string& token) const {
  std::lock_guard lock(mutex_);
  if (token.empty()) return false;
  const std::vector<std::string> live = liveTokens(name);
  return std::find(live.begin(), live.end(), token) != live.end();
}

std::optional<std::string> AccountService::token(const std::string& name) const {
  std::lock_guard lock(mutex_);
  const std::vector<std::string> live = liveTokens(name);
  if (live.empty()) return std::nullopt;
  return live.back();
}

std::optional<std::string> AccountService::nameForToken(const std::string& token) const {
  std::lock_guard lock(mutex_);
  if (token.empty()) return std::nullopt;
  for (const auto& entry : tokens_) {
    const std::vector<std::string> live = liveTokens(entry.first);
    if (std::find(live.begin(), live.end(), token) != live.end()) return entry.first;
  }
  return std::nullopt;
}

std::string AccountService::grantToken(const std::string& name) {
  std::lock_guard lock(mutex_);
  return issueToken(name);
}

std::optional<std::string> AccountService::lastSmsCode(const std::string& phone) const {
  std::lock_guard lock(mutex_);
  auto it = smsCodes_.find(phone);
  if (it == smsCodes_.end()) return std::nullopt;
  return it->second;
}

void AccountService::setSmsCode(const std::string& phone, const std::string& code) {
  std::lock_guard lock(mutex_);
  smsCodes_[phone] = code;
}

std::string AccountService::grantWeChatCode(const VendorIdentity& identity) {
  std::lock_guard lock(mutex_);
  char code[32];
  std::snprintf(code, sizeof code, "wxc%016llx", static_cast<unsigned long long>(random_()));
  weChatCodes_[code] = identity;
  return code;
}

std::string AccountService::grantQQToken(const VendorIdentity& identity) {
  std::lock_guard lock(mutex_);
  char token[40];
  std::snprintf(token, sizeof token, "qqt%016llx", static_cast<unsigned long long>(random_()));
  qqTokens_[token] = identity;
  return token;
}

void AccountService::forceStatus(int16_t type, int16_t subType, std::optional<int64_t> status) {
  std::lock_guard lock(mutex_);
  if (status)
    forced_[{type, subType}] = *status;
  else
    forced_.erase({type, subType});
}

size_t AccountService::handledCount(int16_t type, int16_t subType) const {
  std::lock_guard lock(mutex_);
  auto it = handled_.find({type, subType});
  return it == handled_.end() ? 0 : it->second;
}

// ---- helpers (under the lock) ----

std::optional<std::string> AccountService::decryptText(const fnd::Bytes& block) const {
  auto plain = key_->decrypt(block);
  if (!plain) return std::nullopt;
  return ASD::text(*plain);
}

AccountRecord* AccountService::findBy(const std::function<bool(const AccountRecord&)>& match) {
  for (auto& [name, record] : accounts_)
    if (match(record)) return &record;
  return nullptr;
}

AccountRecord* AccountService::find(const std::string& nameOrMobile) {
  if (nameOrMobile.empty()) return nullptr;
  auto it = accounts_.find(nameOrMobile);
  if (it != accounts_.end()) return &it->second;
  if (!ASD::isMobile(nameOrMobile)) return nullptr;
  return findBy([&](const AccountRecord& r) { return r.mobile == nameOrMobile; });
}

// The password as the client sends it: the plain text, or its MD5 digest (what device and
// vendor accounts keep as their password).
bool AccountService::passwordMatches(const AccountRecord& account, const std::string& text) const {
  if (account.passwordMd5.empty() || text.empty()) return false;
  return accountcrypto::md5Hex(text) == account.passwordMd5 || ASD::lower(text) == account.passwordMd5;
}

bool AccountService::codeMatches(const std::string& phone, int32_t code) {
  auto it = smsCodes_.find(phone);
  if (it == smsCodes_.end() || code <= 0) return false;
  return std::to_string(code) == it->second || std::atoi(it->second.c_str()) == code;
}

std::string AccountService::newName(const std::string& prefix) {
  for (;;) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%06u", prefix.c_str(), static_cast<unsigned>(random_() % 1000000));
    if (!accounts_.count(name)) return name;
  }
}

std::string AccountService::issueToken(const std::string& name, int32_t seconds) {
  char token[48];
  std::snprintf(token, sizeof token, "%016llx%016llx", static_cast<unsigned long long>(random_()),
                static_cast<unsigned long long>(random_()));
  std::deque<IssuedToken>& issued = tokens_[name];
  issued.push_back({token, now() + (seconds > 0 ? seconds : kDefaultTokenSeconds)});
  while (issued.size() > kLiveTokens) issued.pop_front();
  return token;
}

int64_t AccountService::now() const {
  return options_.now ? options_.now() : static_cast<int64_t>(std::time(nullptr));
}

void AccountService::log(const std::string& line) const {
  if (options_.log) options_.log(line);
}

// ---- handlers ----

SubInterfaceAnswer AccountService::handle(int16_t type, int16_t subType, const SubInterfaceRequest& request) {
  std::optional<int64_t> forced;
  {
    std::lock_guard lock(mutex_);
    ++handled_[{type, subType}];
    if (auto it = forced_.find({type, subType}); it != forced_.end()) forced = it->second;
  }
  Reader r(request.data);
  switch (type) {
    case ASD::kAccount: return handleAccount(subType, r, forced, request.connection);
    case ASD::kPayment: return handlePayment(subType, r, forced);
    case ASD::kCoins: return handleCoins(subType, r, forced);
    case ASD::kVendor: return handleVendor(r, forced);
    default: return ASD::answer(Writer().i8(0).take());
  }
}

// The account interface's requests, by subtype; each answers under the service's lock (which
// it may let go of before telling others).
const std::map<int16_t, AccountService::AccountHandler>& AccountService::accountHandlers() {
  static const std::map<int16_t, AccountHandler> handlers = {
      {108, &AccountService::points},
      {111, &AccountService::sendSmsCode},
      {120, &AccountService::checkSmsCode},
      {125, &AccountService::publicKey},
      {126, &AccountService::signUp},
      {127, &AccountService::changePassword},
      {129, &AccountService::bindMobile},
      {130, &AccountService::logIn},
      {131, &AccountService::unionPayOrder},
      {136, &AccountService::rechargeOrder},
      {137, &AccountService::findAccount},
      {139, &AccountService::resetPassword},
      {141, &AccountService::bindLottery},
      {142, &AccountService::setNickname},
      {143, &AccountService::nameTaken},
      {147, &AccountService::quickAccount},
      {148, &AccountService::setBoundPassword},
      {149, &AccountService::setBoundPassword},
      {151, &AccountService::browserToken},
      {167, &AccountService::jsonLogIn},
      {168, &AccountService::jsonLogIn},
  };
  return handlers;
}

SubInterfaceAnswer AccountService::handleAccount(int16_t subType, Reader& r, std::optional<int64_t> forced,
                                                 uint64_t connection) {
  if (subType == 163) return handleDevice(r, forced);
  std::unique_lock lock(mutex_);
  AccountCall call{subType, r, forced, lock, connection};
  const auto& handlers = accountHandlers();
  auto it = handlers.find(subType);
  if (it == handlers.end()) return ASD::answer(Writer().i8(call.status(2)).take());
  return (this->*(it->second))(call);
}

// The services that act for a user on this connection ask who logged in on it.
void AccountService::logInOn(uint64_t connection, const AccountRecord& account) {
  if (MarketServer* server = server_.load()) server->setConnectionLogin(connection, account.name);
}

// 125
SubInterfaceAnswer AccountService::publicKey(AccountCall&) {
  if (keyVersionZero_) {
    if (keyVersionZeroLeft_ > 0 && --keyVersionZeroLeft_ == 0) keyVersionZero_ = false;
    return ASD::answer(Writer().i32(0).str("").take());
  }
  return ASD::answer(Writer().i32(keyVersion_).str(key_->publicKeyPem()).take());
}

// 130
SubInterfaceAnswer AccountService::logIn(AccountCall& c) {
  const std::string name = c.r.str();
  const auto password = decryptText(c.r.blk());
  int8_t result = 1;
  AccountRecord* account = find(name);
  if (!password) result = 3;
  else if (account && passwordMatches(*account, *password)) result = 0;
  result = c.status(result);
  if (result != 0 || !account) return ASD::answer(Writer().i8(result).i64(0).u16(0).str("{}").take());
  logInOn(c.connection, *account);
  const fnd::Value attach = fnd::Value::dictionary({{"realuname", account->name},
                                                    {"nickname", account->nickname},
                                                    {"nlotterid", account->lotteryId},
                                                    {"lotterid", account->lotteryName},
                                                    {"mobile", account->mobile},
                                                    {"vuser", account->vip},
                                                    {"vuserinfo", account->vipInfo},
                                                    {"activity_url", account->activityUrl}});
  return ASD::answer(Writer().i8(0).i64(account->rights).u16(0).str(ASD::json(attach)).take());
}

// 126
SubInterfaceAnswer AccountService::signUp(AccountCall& c) {
  const std::string name = c.r.str();
  const auto password = decryptText(c.r.blk());
  int8_t result = 0;
  if (!password) result = 3;
  else if (name.empty() || password->empty()) result = 2;
  else if (find(name)) result = 1;
  result = c.status(result);
  if (result != 0) return ASD::answer(Writer().i8(result).str("").i32(0).take());
  AccountRecord record;
  record.name = name;
  record.passwordMd5 = accountcrypto::md5Hex(*password);
  record.coins = kRegistrationCoins;
  accounts_[name] = record;
  return ASD::answer(Writer().i8(0).str("注册成功").i32(static_cast<int32_t>(kRegistrationCoins)).take());
}

// 127
SubInterfaceAnswer AccountService::changePassword(AccountCall& c) {
  const std::string name = c.r.str();
  const auto oldPassword = decryptText(c.r.blk());
  const auto newPassword = decryptText(c.r.blk());
  AccountRecord* account = find(name);
  int8_t result = 1;
  if (account && oldPassword && newPassword && !newPassword->empty() && passwordMatches(*account, *oldPassword))
    result = 0;
  result = c.status(result);
  if (result == 0 && account) account->passwordMd5 = accountcrypto::md5Hex(*newPassword);
  return ASD::answer(Writer().i8(result).take());
}

// 151
SubInterfaceAnswer AccountService::browserToken(AccountCall& c) {
  const std::string name = c.r.str();
  const auto password = decryptText(c.r.blk());
  const int32_t seconds = c.r.atEnd() ? 0 : c.r.i32();
  AccountRecord* account = find(name);
  int8_t result = account && password && passwordMatches(*account, *password) ? 0 : 1;
  result = c.status(result);
  std::string token;
  if (result == 0 && account) token = issueToken(account->name, seconds);
  const fnd::Value v = fnd::Value::dictionary(
      {{"type", "browser"}, {"result", std::to_string(result)}, {"uname", name}, {"token", token}});
  const std::string issuedTo = account ? account->name : std::string();
  c.lock.unlock();
  if (!token.empty() && options_.tokenIssued) options_.tokenIssued(issuedTo, token);
  return ASD::answer(Writer().i8(result).str(ASD::json(v)).take());
}

// 167, 168
SubInterfaceAnswer AccountService::jsonLogIn(AccountCall& c) {
  const fnd::Value body = fnd::json::parse(c.r.blk());
  const auto block = accountcrypto::fromBase64(body.stringFor("password"));
  const auto password = block ? decryptText(*block) : std::nullopt;
  AccountRecord* account = find(body.stringFor("uname"));
  const bool ok = account && password && passwordMatches(*account, *password);
  const int64_t result = c.forced.value_or(ok ? 0 : 1);
  if (c.subType == 167)
    return ASD::answer(Writer()
                         .blk(ASD::json(fnd::Value::dictionary({{"result", result},
                                                              {"msg", result == 0 ? "" : "用户名或密码错误"},
                                                              {"coins", ok ? account->coins : 0.0}})))
                         .take());
  // A guest (no name) watches under a new "$" identifier of its own.
  const bool guest = body.stringFor("uname").empty();
  const int64_t signResult = guest ? c.forced.value_or(0) : result;
  std::string identifier = body.stringFor("uname");
  if (guest) {
    char hex[13];
    std::snprintf(hex, sizeof hex, "%012llx", static_cast<unsigned long long>(random_() & 0xFFFFFFFFFFFFull));
    identifier = std::string("$") + hex;
  }
  return ASD::answer(Writer()
                       .blk(ASD::json(fnd::Value::dictionary(
                           {{"result", signResult},
                            {"sig", signResult == 0 ? imSigner_->sign(identifier) : std::string()},
                            {"expire", static_cast<double>(ImSigner::kValidity)},
                            {"msg", signResult == 0 ? "" : "用户名或密码错误"},
                            {"identifier", signResult == 0 ? identifier : std::string()},
                            {"appid", ImSigner::kAppId},
                            {"acc_type", ImSigner::kAccountType}})))
                       .take());
}

// 108
SubInterfaceAnswer AccountService::points(AccountCall& c) {
  AccountRecord* account = find(c.r.str());
  return ASD::answer(Writer().i32(account ? account->points : 0).i32(account ? account->level : 0).take());
}

// 141
SubInterfaceAnswer AccountService::bindLottery(AccountCall& c) {
  AccountRecord* account = find(c.r.str());
  const auto password = decryptText(c.r.blk());
  int8_t result = account && password && passwordMatches(*account, *password) ? 0 : 1;
  result = c.status(result);
  if (result != 0 || !account) return ASD::answer(Writer().i8(result).i32(0).str("").take());
  if (account->lotteryId == "0" || account->lotteryId.empty()) {
    account->lotteryId = std::to_string(9000 + nextId_++);
    account->lotteryName = "lt_" + account->name;
  }
  logInOn(c.connection, *account);
  const AccountRecord bound = *account;
  const auto tell = lotteryBound_;
  c.lock.unlock();
  if (tell) tell(bound);
  return ASD::answer(Writer().i8(0).i32(static_cast<int32_t>(tradegateway::parseCount(bound.lotteryId).value_or(0))).str(bound.lotteryName).take());
}

// 111
SubInterfaceAnswer AccountService::sendSmsCode(AccountCall& c) {
  c.r.i8();
  const std::string phone = c.r.str();
  int8_t result = ASD::isMobile(phone) ? 0 : 1;
  result = c.status(result);
  if (result == 0) {
    char code[8];
    std::snprintf(code, sizeof code, "%06u", static_cast<unsigned>(100000 + random_() % 900000));
    auto fixed = options_.fixedSmsCodes.find(phone);
    const std::string sent = fixed != options_.fixedSmsCodes.end() ? fixed->second : std::string(code);
    smsCodes_[phone] = sent;
    c.lock.unlock();
    log("短信验证码 " + phone + ": " + sent);
  }
  return ASD::answer(Writer().i8(result).take());
}

// 120
SubInterfaceAnswer AccountService::checkSmsCode(AccountCall& c) {
  const int32_t code = c.r.i32();
  const std::string phone = c.r.str();
  return ASD::answer(Writer().i8(c.status(codeMatches(phone, code) ? 0 : 1)).take());
}

// 129
SubInterfaceAnswer AccountService::bindMobile(AccountCall& c) {
  const std::string name = c.r.str();
  const auto password = decryptText(c.r.blk());
  const std::string phone = c.r.str();
  const int32_t code = c.r.i32();
  const bool force = c.r.i8() != 0;
  AccountRecord* account = find(name);
  AccountRecord* holder = findBy([&](const AccountRecord& a) { return a.mobile == phone; });
  int8_t result = 0;
  if (!account || !password || !passwordMatches(*account, *password)) result = 1;
  else if (!codeMatches(phone, code)) result = 2;
  else if (holder && holder != account && !force) result = 3;
  result = c.status(result);
  if (result == 0 && account) {
    if (holder && holder != account) holder->mobile.clear();
    account->mobile = phone;
    smsCodes_.erase(phone);
  }
  return ASD::answer(Writer().i8(result).str(account ? account->name : "").take());
}

// 137
SubInterfaceAnswer AccountService::findAccount(AccountCall& c) {
  const std::string type = c.r.str();
  const std::string value = c.r.str();
  AccountRecord* account = findBy([&](const AccountRecord& a) {
    return (type == "mobile" && a.mobile == value) || (type == "wxid" && a.weChatUnionId == value) ||
           (type == "qqid" && a.qqOpenId == value);
  });
  return ASD::answer(Writer().i8(c.status(account ? 0 : 1)).str(account ? account->name : "").take());
}

// 139
SubInterfaceAnswer AccountService::resetPassword(AccountCall& c) {
  const std::string phone = c.r.str();
  const int32_t code = c.r.i32();
  const auto password = decryptText(c.r.blk());
  AccountRecord* account = findBy([&](const AccountRecord& a) { return !phone.empty() && a.mobile == phone; });
  int8_t result = 0;
  if (!codeMatches(phone, code)) result = 1;
  else if (!account || !password || password->empty()) result = 2;
  result = c.status(result);
  if (result == 0 && account) {
    account->passwordMd5 = accountcrypto::md5Hex(*password);
    smsCodes_.erase(phone);
  }
  return ASD::answer(Writer().i8(result).str(account && result == 0 ? account->name : "").take());
}

// 142
SubInterfaceAnswer AccountService::setNickname(AccountCall& c) {
  AccountRecord* account = find(c.r.str());
  const auto password = decryptText(c.r.blk());
  const std::string nick = c.r.str();
  int8_t result = account && password && passwordMatches(*account, *password) ? 0 : 1;
  if (result == 0)
    for (const auto& [name, other] : accounts_)
      if (&other != account && !nick.empty() && other.nickname == nick) result = 3;
  result = c.status(result);
  if (result == 0 && account) account->nickname = nick;
  return ASD::answer(Writer().i8(result).take());
}

// 143
SubInterfaceAnswer AccountService::nameTaken(AccountCall& c) {
  return ASD::answer(Writer().i8(c.status(find(c.r.str()) ? 1 : 0)).take());
}

// 147
SubInterfaceAnswer AccountService::quickAccount(AccountCall& c) {
  const std::string value = c.r.str();
  AccountRecord record;
  record.name = newName("yc");
  record.mobile = ASD::isMobile(value) ? value : std::string();
  const std::string name = record.name;
  accounts_[name] = record;
  return ASD::answer(Writer().i8(c.status(0)).str(name).str("").take());
}

// 148, 149
SubInterfaceAnswer AccountService::setBoundPassword(AccountCall& c) {
  const auto password = decryptText(c.r.blk());
  const auto [type, key] = ASD::bindValue(c.r.str());
  AccountRecord* account = nullptr;
  if (!key.empty())
    account = findBy([&, &t = type, &k = key](const AccountRecord& a) {
      return (t == "wxid" && a.weChatUnionId == k) || (t == "qqid" && a.qqOpenId == k) ||
             (t == "mobile" && a.mobile == k);
    });
  int8_t result = 0;
  if (!password || password->empty()) result = c.subType == 148 ? 1 : 2;
  else if (c.subType == 148 && !account) result = 1;
  result = c.status(result);
  if (result != 0) return ASD::answer(c.subType == 148 ? Writer().i8(result).take() : Writer().i8(result).str("").take());
  if (!account) {
    AccountRecord record;
    record.name = newName("yc");
    accounts_[record.name] = record;
    account = &accounts_[record.name];
  }
  account->passwordMd5 = accountcrypto::md5Hex(*password);
  if (c.subType == 148) return ASD::answer(Writer().i8(0).take());
  return ASD::answer(Writer().i8(0).str(account->name).take());
}

// 136
SubInterfaceAnswer AccountService::rechargeOrder(AccountCall& c) {
  // A recharge order for the Alipay client: respCode "success" and the order string, which
  // names a trade that the Alipay application's fake pays once (payTrade).
  AccountRecord* account = find(c.r.str());
  const auto password = decryptText(c.r.blk());
  c.r.str();  // product id
  const std::string amount = c.r.str();
  const double yuan = static_cast<double>(tradegateway::parsePrice(amount, 2).value_or(0)) / 100;
  int8_t result = c.status(account && password && passwordMatches(*account, *password) ? 0 : 1);
  std::string desc = "用户名密码错误";
  std::string code = "fail";
  if (result == 0 && !(yuan > 0 && yuan <= 50000)) {
    code = "fail";
    desc = "充值金额无效";
  } else if (result == 0) {
    const std::string trade = "T" + std::to_string(100000 + nextId_++);
    trades_[trade] = Trade{account->name, account->lotteryId, yuan};
    code = "success";
    desc = "trade=" + trade + ";amount=" + amount;
  }
  const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><upomp application=\"pay\"><respCode>" + code +
                          "</respCode><respDesc>" + desc + "</respDesc></upomp>";
  return ASD::answer(Writer().i8(result).str(xml).take());
}

// 131
SubInterfaceAnswer AccountService::unionPayOrder(AccountCall& c) {
  AccountRecord* account = find(c.r.str());
  const auto password = decryptText(c.r.blk());
  const std::string product = c.r.str();
  const std::string amount = c.r.str();
  const int8_t result = c.status(account && password && passwordMatches(*account, *password) ? 0 : 1);
  const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><upomp application=\"pay\"><respCode>" +
                          std::string(result == 0 ? "0000" : "9999") + "</respCode><respDesc>" + product + " " +
                          amount + "</respDesc></upomp>";
  return ASD::answer(Writer().i8(result).str(xml).take());
}

SubInterfaceAnswer AccountService::handleDevice(Reader& r, std::optional<int64_t> forced) {
  r.i32();
  const fnd::Bytes sealed = r.blk();
  const auto plain = accountcrypto::open(sealed, options_.stableKey);
  const fnd::Value request = plain ? fnd::json::parse(*plain) : fnd::Value();
  const std::string device = request.stringFor("ad_id");
  const std::string mobileMd5 = request.stringFor("mobile_md5");
  const std::string code = request.stringFor("verify_code");

  int64_t status = 5;
  std::string message, name, digest;
  int64_t coins = 0;
  {
    std::lock_guard lock(mutex_);
    // The mobile number whose digest the request names (SMS codes are kept by number).
    std::string phone;
    for (const auto& [number, sent] : smsCodes_)
      if (accountcrypto::md5Hex(number) == mobileMd5) phone = number;
    AccountRecord* byDevice = device.empty() ? nullptr : findBy([&](const AccountRecord& a) { return a.deviceId == device; });
    AccountRecord* byMobile =
        mobileMd5.empty() ? nullptr
                          : findBy([&](const AccountRecord& a) { return !a.mobile.empty() && accountcrypto::md5Hex(a.mobile) == mobileMd5; });
    AccountRecord* account = nullptr;
    if (device.empty()) {
      status = 5;
    } else if (!code.empty()) {
      if (phone.empty() || !codeMatches(phone, std::atoi(code.c_str()))) {
        status = 3;
        message = "验证码错误";
      } else if (byMobile) {
        status = 2;
        account = byMobile;
        account->deviceId = device;
      } else {
        AccountRecord record;
        record.name = newName("m");
        record.mobile = phone;
        record.deviceId = device;
        record.passwordMd5 = accountcrypto::md5Hex(std::to_string(random_()));
        record.coins = static_cast<double>(kDeviceCoins);
        accounts_[record.name] = record;
        account = &accounts_[record.name];
        coins = kDeviceCoins;
        status = 0;
      }
      if (status != 3) smsCodes_.erase(phone);
    } else if (byDevice) {
      status = 1;
      account = byDevice;
    } else if (byMobile) {
      status = 2;
      account = byMobile;
      account->deviceId = device;
    } else {
      status = 4;
    }
    if (forced) status = *forced;
    if (account && status <= 2) {
      name = account->name;
      digest = account->passwordMd5;
    }
    if (status == 5 && message.empty()) message = "设备未能识别";
  }
  const std::string reply = ASD::json(fnd::Value::dictionary(
      {{"status", status}, {"realuname", name}, {"passwdmd5", digest}, {"msg", message}, {"hv_coins", coins}}));
  return ASD::answer(Writer().blk(accountcrypto::seal(reply, options_.stableKey).value_or(fnd::Bytes())).take());
}

SubInterfaceAnswer AccountService::handleCoins(int16_t subType, Reader& r, std::optional<int64_t> forced) {
  std::lock_guard lock(mutex_);
  AccountRecord* account = find(r.str());
  const auto password = decryptText(r.blk());
  const bool ok = account && password && passwordMatches(*account, *password);
  if (subType == 101) {
    r.str();  // attach data: what the device says of itself; the account's own record decides
    int64_t result = 2;
    std::string text;
    if (!ok) {
      result = 3;
      text = "用户名密码错误";
    } else if (account->mobile.empty()) {
      result = 1;
      text = "您的帐号安全性低，为了确保您的资金安全，请验证手机";
    } else if (auto it = promotions_.find(account->name); it != promotions_.end()) {
      result = 0;
      text = it->second;
      promotions_.erase(it);
    }
    if (forced) result = *forced;
    return ASD::answer(Writer().i8(static_cast<int8_t>(result)).str(text).take());
  }
  r.str();  // the amount subscribed: the gift is the service's own
  const std::string shareholder = r.str();
  int64_t result = 0;
  std::string granted = "0";
  if (!ok) {
    result = 1;
  } else if (coinGifts_.count(shareholder)) {
    result = 2;
  } else if (shareholder.empty() || !cashBoxSubscriptions_ || !cashBoxSubscriptions_(account->name, shareholder)) {
    result = 3;
  } else {
    coinGifts_.emplace(shareholder, account->name);
    account->coins += static_cast<double>(options_.cashBoxGiftCoins);
    granted = std::to_string(options_.cashBoxGiftCoins);
  }
  if (forced) result = *forced;
  fnd::Value reply = fnd::Value::dictionary({{"Code", result}});
  if (result == 0) reply.set("BizData", fnd::Value::dictionary({{"CoinQuantity", granted}}));
  return ASD::answer(Writer().i8(static_cast<int8_t>(result)).str(ASD::json(reply)).take());
}

SubInterfaceAnswer AccountService::handlePayment(int16_t subType, Reader& r, std::optional<int64_t> forced) {
  if (subType == 101) {
    std::lock_guard lock(mutex_);
    AccountRecord* account = find(r.str());
    const auto password = decryptText(r.blk());
    r.str();  // attach data
    const int64_t result = forced.value_or(account && password && passwordMatches(*account, *password) ? 0 : 1);
    const std::string desc = result == 0 ? "order=P" + std::to_string(100000 + nextId_++) : "用户名密码错误";
    const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><upomp application=\"pay\"><respCode>" +
                            std::string(result == 0 ? "success" : "fail") + "</respCode><respDesc>" + desc +
                            "</respDesc></upomp>";
    return ASD::answer(Writer().i8(static_cast<int8_t>(result)).str(xml).take());
  }
  const fnd::Value body = fnd::json::parse(r.blk());
  std::string name;
  int64_t result = 1;
  {
    std::lock_guard lock(mutex_);
    const auto block = accountcrypto::fromBase64(body.stringFor("password"));
    const auto password = block ? decryptText(*block) : std::nullopt;
    AccountRecord* account = find(body.stringFor("uname"));
    if (account && password && passwordMatches(*account, *password)) {
      name = account->name;
      result = 0;
    }
  }
  PayPeer* const payments = payments_.load();
  fnd::Value reply = fnd::Value::dictionary({{"msg", ""}});
  std::string refusal = result == 0 ? "" : "用户名或密码错误";
  // An open order of this user for the amount sent (yuan, or fen for WeChat Pay).
  auto openOrder = [&](const std::string& id, double amount, bool fen) -> std::optional<PayPeer::Order> {
    auto order = payments ? payments->order(id) : std::nullopt;
    if (!order || order->user != name || order->paid || order->method == PayPeer::Method::Store) return std::nullopt;
    const double expected = fen ? order->yuan * 100 : order->yuan;
    if (!(std::fabs(amount - expected) < 0.005)) return std::nullopt;
    return order;
  };
  if (forced) {
    // A forced answer does nothing else (no order is paid, no receipt confirmed).
    reply.set("result", *forced);
    reply.set("msg", *forced == 0 ? "" : "服务器异常");
    return ASD::answer(Writer().blk(ASD::json(reply)).take());
  }
  if (result == 0 && subType == 102) {
    const std::string money = body.stringFor("paymoney");
    const auto cents = tradegateway::parsePrice(money, 2);
    const double yuan = static_cast<double>(cents.value_or(0)) / 100;
    const bool numeric = cents.has_value();
    const auto order = numeric ? openOrder(body.stringFor("subid"), yuan, false) : std::nullopt;
    if (body.stringFor("qid") != options_.alipayClientId) refusal = "客户端未授权";
    else if (!order) refusal = "订单无效";
    else
      reply.set("response", fnd::json::write(fnd::Value::dictionary(
                                {{"data", fnd::Value::dictionary({{"value", "coinorder=" + order->id + ";amount=" +
                                                                              money}})}})));
    if (!refusal.empty()) {
      result = 2;
      reply.set("response", fnd::json::write(fnd::Value::dictionary({{"data", refusal}})));
    }
  } else if (result == 0 && subType == 104) {
    const auto order = openOrder(body.stringFor("serial_id"), body["amount"].doubleValue(), true);
    if (!order) {
      result = 2;
      refusal = "订单无效";
    } else {
      const std::string prepay = "wx" + order->id;
      const std::string nonce = crypto::hex(crypto::randomBytes(8));
      const int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                              std::chrono::system_clock::now().time_since_epoch()).count();
      reply.set("response", "");
      reply.set("prepay_id", prepay);
      reply.set("nonce_str", nonce);
      reply.set("timestamp", std::to_string(now));
      reply.set("package", "Sign=WXPay");
      reply.set("sign", crypto::hex(crypto::hmac(crypto::Digest::Sha256, crypto::bytesOf(name), crypto::bytesOf(prepay + nonce + std::to_string(now)))));
    }
  } else if (result == 0 && subType == 103) {
    const PayPeer::Confirm confirm =
        payments ? payments->confirmReceipt(body.stringFor("serial_id"), body.stringFor("transaction_receipt"), name)
                  : PayPeer::Confirm::Refused;
    result = static_cast<int64_t>(confirm);
    if (result != 0) refusal = result == 1 ? "订单不属于此用户" : "收据无效";
    reply.set("response", fnd::Value::dictionary({{"valid", result == 0}}));
  }
  reply.set("result", result);
  reply.set("msg", result == 0 ? "" : refusal);
  return ASD::answer(Writer().blk(ASD::json(reply)).take());
}

bool AccountService::payWeChat(const std::string& prepayId) {
  PayPeer* payments = payments_.load();
  return prepayId.rfind("wx", 0) == 0 && payments && payments->payOrder(prepayId.substr(2));
}

void AccountService::attachPayments(PayPeer* payments) { payments_ = payments; }

SubInterfaceAnswer AccountService::handleVendor(Reader& r, std::optional<int64_t> forced) {
  const fnd::Value request = fnd::json::parse(r.str());
  const std::string type = request.stringFor("type");
  std::lock_guard lock(mutex_);
  std::optional<VendorIdentity> identity;
  if (type == "wxid") {
    if (auto it = weChatCodes_.find(request.stringFor("code")); it != weChatCodes_.end()) {
      identity = it->second;
      weChatCodes_.erase(it);  // a code serves once
    }
  } else if (type == "qqid") {
    if (auto it = qqTokens_.find(request.stringFor("access_token"));
        it != qqTokens_.end() && it->second.id == request.stringFor("openid"))
      identity = it->second;
  }
  const auto block = accountcrypto::fromBase64(request.stringFor("upass"));
  const auto initial = block ? decryptText(*block) : std::nullopt;

  fnd::Value reply = fnd::Value::dictionary({{"status", "2"}, {"realuname", ""}, {"passwdmd5", ""}, {"is_new", "0"},
                                             {"unionid", ""}, {"nickname", ""}, {"avatar_url", ""}, {"coins", "0"}});
  if (!initial) {
    reply.set("status", "3");
  } else if (identity) {
    const bool weChat = type == "wxid";
    AccountRecord* account = findBy([&](const AccountRecord& a) {
      return weChat ? a.weChatUnionId == identity->id : a.qqOpenId == identity->id;
    });
    bool isNew = false;
    if (!account) {
      AccountRecord record;
      record.name = newName(weChat ? "wx" : "qq");
      record.nickname = identity->nickname;
      (weChat ? record.weChatUnionId : record.qqOpenId) = identity->id;
      record.passwordMd5 = accountcrypto::md5Hex(*initial);
      record.coins = static_cast<double>(kVendorCoins);
      accounts_[record.name] = record;
      account = &accounts_[record.name];
      isNew = true;
    }
    reply.set("status", "0");
    reply.set("realuname", account->name);
    reply.set("passwdmd5", account->passwordMd5);
    reply.set("is_new", isNew ? "1" : "0");
    reply.set("unionid", weChat ? identity->id : std::string());
    reply.set("nickname", identity->nickname);
    reply.set("avatar_url", identity->avatarUrl);
    reply.set("coins", isNew ? std::to_string(kVendorCoins) : std::string("0"));
  }
  if (forced) reply.set("status", std::to_string(*forced));
  return ASD::answer(Writer().str(ASD::json(reply)).take());
}

}  // namespace quillon::peers
