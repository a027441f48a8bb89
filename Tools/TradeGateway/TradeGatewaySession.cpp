// The gateway's own functions: phone registration (13028, 13054, 13056, 13064, 13088), the
// account list of a registered phone (13008), the login types, regions and branches (12010,
// 12058, 12056), the logins (11100, 15000) and the password change (11106).

#include "TradeGateway.h"

namespace quillon::tradegateway {

namespace trade_gateway_session {

// A list answer of the records [1206, 1206 + 1277) of `all`.
Fields pageOf(const GatewayRequest& r, const std::vector<Fields>& all) {
  const size_t first = static_cast<size_t>(parseCount(r.param("1206")).value_or(0));
  const size_t count = static_cast<size_t>(parseCount(r.param("1277")).value_or(0));
  return pageAnswer(r.function, all, first, count);
}

Fields listAnswer(int function, const std::vector<Fields>& records) {
  Fields rest;
  appendList(rest, records);
  return answerFields(function, rest);
}

}  // namespace trade_gateway_session

namespace tgs = trade_gateway_session;

void TradeGateway::installSession(GatewayRoutes& routes) {
  auto add = [&](std::initializer_list<int> functions, Fields (TradeGateway::*handler)(const GatewayRequest&)) {
    for (int function : functions)
      routes.add(function,
                 [this, handler](const GatewayRequest& r) -> std::optional<Fields> { return (this->*handler)(r); });
  };
  add({13028}, &TradeGateway::answerRegistration);
  add({13054, 13064}, &TradeGateway::answerVerifyCode);
  add({13056, 13088}, &TradeGateway::answerSmsRegistration);
  add({13008}, &TradeGateway::answerPhoneAccounts);
  add({12010, 12058, 12056}, &TradeGateway::answerBranchLists);
  add({11100, 15000}, &TradeGateway::answerLogin);
  add({11106}, &TradeGateway::answerPasswordChange);
}

// The phone is registered with the broker whose trade server the client called (its own port,
// or on the shared port the broker the connection's verification proved, else the first one),
// and with that broker only: another broker's communication password for the phone stays.
Fields TradeGateway::answerRegistration(const GatewayRequest& r) {
  const std::string phone = r.param("2002");
  if (phone.size() != 11) return refusalFields(r.function, "-21", "手机号码格式错误");
  const std::string password = randomText(6, kDigits);
  const std::string& named = !r.session.desk.empty() ? r.session.desk : r.session.broker;
  std::string brokerName;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    GatewayBroker* broker = nullptr;
    for (GatewayBroker& b : model_.brokers)
      if (b.name == named) broker = &b;
    if (!broker && named.empty() && !model_.brokers.empty()) broker = &model_.brokers.front();
    if (broker) {
      broker->phones[phone] = password;
      brokerName = broker->name;
      issuedPasswords_[phone] = password;
    }
  }
  if (brokerName.empty()) return refusalFields(r.function, "-22", "券商不存在");
  log("通信密码(" + brokerName + ") " + phone + ": " + password);
  return answerFields(r.function, {{"1208", "注册成功,通信密码已通过短信发送"}});
}

Fields TradeGateway::answerVerifyCode(const GatewayRequest& r) {
  const int function = r.function;
  std::string phone = function == 13054 ? r.param("2002") : "1" + randomText(10, kDigits);
  if (function == 13054 && phone.size() != 11) return refusalFields(function, "-21", "手机号码格式错误");
  const std::string code = randomText(6, kDigits);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    verifyCodes_[phone] = code;
    // Texted as the communication password of the broker of the text registration.
    for (GatewayBroker& b : model_.brokers)
      if (b.name == model_.smsRegistrationBroker || (function == 13064 && b.handsOutPhones)) b.phones[phone] = code;
    issuedPasswords_[phone] = code;
  }
  log("验证码 " + phone + ": " + code);
  if (function == 13054) return answerFields(function, {{"1208", "验证码已发送"}});
  return answerFields(function, {{"2002", phone}, {"1208", "验证码已发送"}});
}

Fields TradeGateway::answerSmsRegistration(const GatewayRequest& r) {
  const GatewayBroker* b = r.model.broker(r.model.smsRegistrationBroker);
  if (!b && !r.model.brokers.empty()) b = &r.model.brokers.front();
  return answerFields(r.function, {{"2007", b ? b->smsNumbers : ""}, {"1208", b ? b->smsText : ""}});
}

Fields TradeGateway::answerPhoneAccounts(const GatewayRequest& r) {
  const std::string phone = r.param("2002");
  if (verifyCode(phone) != r.param("2007")) return refusalFields(r.function, "-20", "验证码错误");
  const GatewayBroker* b = r.model.brokerOfPhone(phone);
  std::vector<Fields> records;
  for (const GatewayAccount& a : r.model.accounts)
    if (b && a.broker == b->name) records.push_back({{"1016", a.account}, {"1021", a.accountType}});
  Fields rest;
  appendList(rest, records);
  rest.emplace_back("32003", "0");
  rest.emplace_back("32002", r.model.branches.empty() ? "" : r.model.branches.front().code);
  return answerFields(r.function, rest);
}

Fields TradeGateway::answerBranchLists(const GatewayRequest& r) {
  std::vector<Fields> all;
  if (r.function == 12010) {
    if (const GatewayBroker* b = r.model.broker(r.session.broker))
      for (const LoginTypeOffer& t : b->loginTypes)
        all.push_back({{"1021", t.accountType}, {"1004", t.exchangeName}, {"6004", t.suitScope}});
    return tgs::listAnswer(r.function, all);
  }
  if (r.function == 12058) {
    for (const Region& region : r.model.regions) all.push_back({{"1295", region.code}, {"1296", region.name}});
  } else {
    for (const Branch& b : r.model.branchesOf(r.param("1295"))) all.push_back({{"1005", b.code}, {"1006", b.name}});
  }
  return tgs::pageOf(r, all);
}

Fields TradeGateway::answerPasswordChange(const GatewayRequest& r) {
  const std::string fresh = r.param("1032");
  if (fresh.size() < 6) return refusalFields(r.function, "-31", "新密码不能少于6位");
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (GatewayAccount& a : model_.accounts)
      if (a.account == r.session.account) a.passwordHash = TradeGatewayModel::hashPassword(a.salt, fresh);
  }
  r.session.password = fresh;
  keepSession(r.session);
  return tgs::listAnswer(r.function, {{{"1042", ""}, {"1208", "密码修改成功"}}});
}

Fields TradeGateway::answerLogin(const GatewayRequest& r) {
  GatewaySession& c = r.session;
  const int function = r.function;
  // The login's parameters: the first of a tag.
  auto param = [&](const char* tag) { return valueOf(r.fields, tag).value_or(""); };
  const TradeGatewayModel model = this->model();
  const GatewayAccount* account = model.account(param("1016"));
  if (!account || (function == 11100 && account->broker != c.broker)) return refusalFields(function, "-1", "账号不存在");
  if (auto refusal = passwordRefusal(model.tryPassword(*account, param("1030")), function, "-2", "交易密码错误"))
    return *refusal;
  int loginType = 0;
  if (function == 15000) {
    if (!account->hongKong) return refusalFields(function, "-3", "非港股账号");
    loginType = 3;
  } else {
    if (param("2315") == "1") loginType = 2;
    if (param("1552") == "1") loginType = 1;
    if ((loginType == 1 && !account->margin) || (loginType == 2 && !account->option) || account->hongKong)
      return refusalFields(function, "-4", "账号不支持该登录方式");
  }
  c.loggedIn = true;
  c.sessionEpoch = sessionEpoch_.load();
  c.loginType = loginType;
  c.margin = loginType == 1;
  c.guid = randomText(32, kHexDigits);
  c.checkNumber = randomText(6, kDigits);
  c.account = account->account;
  c.password = param("1030");
  c.department = function == 15000 ? "" : account->departmentCode;
  c.funVersion = param("1750");
  c.terminal = param("1203");
  c.uuid = param("6130");
  c.version = param("1202");
  keepTradeLogin(c);
  keepSession(c);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    lastSessionId_ = c.guid;
  }
  // The trading day and time in Beijing, as the book dates orders.
  const int64_t now = static_cast<int64_t>(wallTime());
  const std::string dateText = TradeGatewayBook::dateOf(now);
  const std::string timeText = TradeGatewayBook::timeOf(now);
  const char* date = dateText.c_str();
  const char* time = timeText.c_str();

  Fields rest;
  if (function == 15000) {
    appendList(rest, {{{"1207", c.checkNumber},
                       {"1016", account->account},
                       {"1018", account->customerName},
                       {"1304", "1"},
                       {"1305", "0"},
                       {"1306", "1"},
                       {"1307", "0"},
                       {"1308", "0"},
                       {"1309", "21001231"},
                       {"1310", std::string(date) + time},
                       {"21010", c.guid},
                       {"1215", date},
                       {"1216", time}}});
    return answerFields(function, rest);
  }
  const GatewayBroker* broker = model.broker(c.broker);
  const std::string checksum = broker ? broker->dictionaryChecksum : "";
  Fields record = {{"21010", c.guid},         {"1207", c.checkNumber},       {"1005", account->departmentCode},
                   {"1016", account->account}, {"1755", account->tradeAccount}, {"1756", account->tradeAccountType},
                   {"1831", broker ? broker->collateralLoginType : "0"}, {"1402", broker ? broker->currencyFlag : "0"},                 {"1563", "1"},
                   {"1562", "0"},              {"1292", "1"},                 {"1291", "0"},
                   {"1799", "0"},              {"1403", "1"},                 {"1329", checksum},
                   {"1215", date}};
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (boundAccount_) {
      record.push_back({"6096", "1"});
      record.push_back({"6094", boundAccount_->first});
      record.push_back({"6095", boundAccount_->second});
      boundAccount_.reset();
    }
  }
  appendList(rest, {record});
  std::vector<Fields> holders;
  for (const Shareholder& s : account->shareholders)
    holders.push_back({{"1019", s.account}, {"1020", s.name}, {"1021", s.market}, {"1394", s.masterFlag}});
  appendList(rest, holders);
  // Headers only while the client's checksum is not current.
  std::vector<Fields> headers;
  if (param("1329") != checksum) {
    std::string list = param("1325");
    size_t start = list.find(',');
    while (start != std::string::npos) {
      const size_t end = list.find(',', start + 1);
      const std::string entry = list.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
      if (auto text = model.headerRecord(entry)) headers.push_back({{"1326", *text}});
      start = end;
    }
  }
  appendList(rest, headers);
  return answerFields(function, rest);
}

}  // namespace quillon::tradegateway
