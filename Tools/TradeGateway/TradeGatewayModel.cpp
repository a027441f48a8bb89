/*
 * Builds and queries the in-memory data a loopback gateway answers from. demo() assembles it in
 * steps: the function table, brokers, accounts, regions with their branches, and last the column
 * titles, which two other classes then extend. Accounts enter through addAccount, which keeps a
 * salt and a hash in place of the password; checkPassword repeats that hash, and tryPassword
 * passes the result through a counter that copies of the model share. The lookups scan the vectors
 * in insertion order and return pointers into them, so a result holds only until that vector grows
 * or the model goes away.
 */
#include "TradeGatewayModel.h"

#include "TradeGatewayCollectionPlans.h"
#include "TradeGatewayFunds.h"

#include <openssl/evp.h>

#include "TradeGatewayFunctions.h"

namespace quillon::tradegateway {

namespace trade_gateway_model {

// Writes each byte as two lowercase digits, high half first, so the text is twice as long as the
// input and empty input gives an empty string. The byte 0xAF has 10 in its upper four bits and 15
// in its lower four, which makes "af".
std::string hex(const Bytes& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (uint8_t b : bytes) {
    out.push_back(digits[b >> 4]);
    out.push_back(digits[b & 15]);
  }
  return out;
}

}  // namespace trade_gateway_model

using namespace trade_gateway_model;

// Marks each tag as not optional and keeps the order given. Lists that mix in optional tags are
// written out as ParamSpec braces instead, as 11100 and 11104 do.
std::vector<ParamSpec> required(std::initializer_list<const char*> tags) {
  std::vector<ParamSpec> out;
  for (const char* t : tags) out.push_back({t, false});
  return out;
}

// Hashes the salt text followed directly by the password and returns 64 hex digits. addAccount and
// checkPassword both depend on this exact joining, so a change to the order or the digest makes
// hashes stored earlier stop matching.
std::string TradeGatewayModel::hashPassword(const std::string& salt, const std::string& password) {
  // A SHA-256 digest is 32 bytes long, and EVP_Digest writes straight into this buffer, so the
  // size has to change together with the digest.
  Bytes out(32);
  unsigned int n = 0;
  const std::string material = salt + password;
  EVP_Digest(material.data(), material.size(), out.data(), &n, EVP_sha256(), nullptr);
  return hex(out);
}

// Takes the account by value, so whatever salt or hash the caller had set is overwritten in the
// copy. The returned reference points into the accounts vector, and a later addAccount may
// reallocate it, so copy the account if it must outlive the next call.
GatewayAccount& TradeGatewayModel::addAccount(GatewayAccount account, const std::string& password) {
  Bytes salt(16);
  randomBytes(salt.data(), salt.size());
  // The salt is kept as 32 hex characters, and that text, not the 16 raw bytes, is what goes into
  // the hash. Two accounts with the same password therefore get different hashes.
  account.salt = hex(salt);
  account.passwordHash = hashPassword(account.salt, password);
  accounts.push_back(std::move(account));
  return accounts.back();
}

// Hashes the given password with the account's own salt and compares the hex texts. It leaves the
// count of wrong tries alone; a login that must be limited goes through tryPassword.
bool TradeGatewayModel::checkPassword(const GatewayAccount& account, const std::string& password) const {
  return hashPassword(account.salt, password) == account.passwordHash;
}

PasswordTry TradeGatewayModel::tryPassword(const GatewayAccount& account, const std::string& password) const {
  // The key joins a kind ("trade"), the broker and the account number, so equal numbers at two
  // brokers count separately. The password is hashed before attempt takes its lock, which keeps
  // the hashing of one session from holding up the others. A const model can still count because
  // only the pointer is const, not the counter it points to.
  return passwordTries->attempt("trade " + account.broker + " " + account.account, checkPassword(account, password));
}

// Reads and updates the count under one lock, so two simultaneous tries of the same key cannot
// both start from the same old value.
PasswordTry PasswordTries::attempt(const std::string& key, bool right) {
  std::lock_guard<std::mutex> lock(mutex_);
  // A key seen for the first time is created with a count of 0.
  int& failures = failures_[key];
  // Tested before the password's result is looked at, so a right password no longer helps once the
  // limit is reached. The fifth wrong try in a row still returns Wrong and sets the count to 5;
  // the sixth try, right or wrong, returns Locked. The count then stays at 5.
  if (failures >= kMaxFailures) return PasswordTry::Locked;
  // Only an unbroken run of wrong tries counts: four wrong ones followed by a right one go back to
  // 0, and five more are needed to lock.
  failures = right ? 0 : failures + 1;
  return right ? PasswordTry::Right : PasswordTry::Wrong;
}

std::optional<Fields> passwordRefusal(PasswordTry outcome, int function, const std::string& code,
                                      const std::string& wrongText) {
  if (outcome == PasswordTry::Right) return std::nullopt;
  // A locked password keeps the caller's refusal code and differs only in its text, so a client
  // tells the two cases apart by the message.
  return refusalFields(function, code, outcome == PasswordTry::Locked ? PasswordTries::kLockedText : wrongText);
}

// Matches the whole name exactly and returns null for an unknown broker, which callers have to
// test.
const GatewayBroker* TradeGatewayModel::broker(const std::string& name) const {
  for (const auto& b : brokers)
    if (b.name == name) return &b;
  return nullptr;
}

// The order of brokers decides when a phone is registered twice. The demo gives its first two
// brokers one phone in common, and this returns the first of them.
const GatewayBroker* TradeGatewayModel::brokerOfPhone(const std::string& phone) const {
  for (const auto& b : brokers)
    if (b.phones.count(phone)) return &b;
  return nullptr;
}

// Compares the account number alone, not the broker, so numbers need to be unique over all
// brokers: addAccount accepts a duplicate, but this lookup keeps finding the earlier one.
const GatewayAccount* TradeGatewayModel::account(const std::string& account) const {
  for (const auto& a : accounts)
    if (a.account == account) return &a;
  return nullptr;
}

// An empty region selects all branches, and an unknown one gives an empty list. With the demo data
// "01" yields 0101, 0102 and 0103. The result holds copies, so it stays valid when the model
// changes.
std::vector<Branch> TradeGatewayModel::branchesOf(const std::string& region) const {
  std::vector<Branch> out;
  for (const auto& b : branches)
    if (region.empty() || b.region == region) out.push_back(b);
  return out;
}

// The function number must match a key exactly: in the demo 11146 has three columns while 11147
// has its own ten. No entry gives nullopt rather than an empty header.
std::optional<std::string> TradeGatewayModel::headerRecord(const std::string& function) const {
  auto it = columnTitles.find(function);
  if (it == columnTitles.end()) return std::nullopt;
  std::string text = function + ",0";
  // Columns follow the order of the table, so 12153 becomes
  // "12153,0,1037=证券名称,1036=证券代码,1546=折算率". Tags and titles are joined as they stand, so a title
  // must not contain a comma.
  for (const auto& [tag, title] : it->second) text += "," + tag + "=" + title;
  return text;
}

// Builds a new table at each call, keyed by function number. The order inside each parameter list
// is part of the protocol, so a tag must not be moved for neatness.
std::map<int, FunctionSpec> TradeGatewayModel::standardFunctions() {
  std::map<int, FunctionSpec> f;
  // Assigns by key, so adding a number a second time replaces the earlier entry instead of
  // failing.
  auto add = [&](int function, PackageType type, bool login, std::vector<ParamSpec> params) {
    f[function] = FunctionSpec{function, type, login, std::move(params)};
  };
  // The entries from here to 13064 travel as raw packages and the later ones in this method as
  // common ones. The flag after the package type says whether a session must have logged in first.
  add(13028, kRaw, false, required({"2002"}));
  add(13054, kRaw, false, required({"2002"}));
  add(13056, kRaw, false, {});
  add(13088, kRaw, false, {});
  add(13064, kRaw, false, required({"1205"}));
  add(13008, kCommon, false, required({"1205", "2002", "2007", "32003"}));
  add(12010, kCommon, false, required({"1205", "1208"}));
  add(12058, kCommon, false, required({"1206", "1277", "1203"}));
  add(12056, kCommon, false, required({"1206", "1277", "1203", "1295"}));
  // A login itself, so it cannot require one. Written out tag by tag because optional parameters
  // stand between required ones; true marks those that may be left out.
  add(11100, kCommon, false,
      {{"1205"}, {"1203"}, {"9006"}, {"1005"}, {"1016"}, {"1030"}, {"1021"}, {"1019"}, {"1330"}, {"1750"},
       {"6093", true}, {"1329"}, {"6129"}, {"1324", true}, {"1332", true}, {"2316", true}, {"1202"}, {"6130"},
       {"6131"}, {"2315", true}, {"1552", true}, {"1325", true}});
  // The login of Hong Kong accounts, with a shorter list in which each tag is required.
  add(15000, kCommon, false, required({"1205", "1203", "1016", "1030", "9006", "6129", "6130", "6131", "1202"}));
  add(11106, kCommon, true, required({"1032"}));
  // The cash account: quotes, capital, orders, cancellation and lists.
  add(11102, kCommon, true, required({"1003", "1036"}));
  add(11104, kCommon, true, {{"1028"}, {"1234"}, {"6098", true}});
  add(11110, kCommon, true, required({"1021", "1019", "1003", "1036", "1041", "1078", "1247", "1026"}));
  add(11116, kCommon, true, required({"1026", "1021", "1019", "1003", "1036", "1041", "1029", "1040", "1396", "1515"}));
  add(11114, kCommon, true, required({"1212", "1036", "1037", "1026", "1042", "1019", "1003", "1800"}));
  add(11132, kCommon, true, required({"1206", "1277", "1026"}));
  add(11134, kCommon, true, required({"1206", "1277", "1026"}));
  add(11136, kCommon, true, required({"1206", "1277", "1022", "1023"}));
  add(11140, kCommon, true, required({"1206", "1277", "1217", "1026"}));
  add(11142, kCommon, true, required({"1206", "1277", "1022", "1023"}));
  add(11146, kCommon, true, required({"1019", "1036", "1206", "1277"}));
  add(11148, kCommon, true, required({"1206", "1277", "1022", "1023"}));
  add(11152, kCommon, true, required({"1028", "1022", "1023", "1206", "1277"}));
  // The customer's capital accounts and the moves between them.
  add(12092, kCommon, true, {});
  add(12094, kCommon, true, required({"1405", "1406", "1192", "1028", "1031"}));
  add(12096, kCommon, true, required({"1028", "1022", "1023", "1206", "1277"}));
  add(12098, kCommon, true, required({"1028", "1206", "1277"}));
  add(12100, kCommon, true, required({"1031", "1406", "1028"}));
  // New shares, bank transfers and voting (the vote and the motion list share 12882).
  add(12508, kCommon, true, required({"1021", "1019", "1036", "1041", "1040"}));
  add(12556, kCommon, true, required({"1021", "1019"}));
  add(12024, kCommon, true, required({"1022", "1023", "1206", "1277"}));
  add(12924, kCommon, true, required({"1036", "1972", "2315", "1022", "1023", "1206", "1277"}));
  add(12926, kCommon, true, required({"6133", "1972", "2315", "1206", "1277"}));
  add(11122, kCommon, true, required({"1193", "1186", "1031", "1189", "1192", "1028"}));
  add(11124, kCommon, true, required({"1186", "1206", "1277", "1022", "1023", "1028"}));
  add(11126, kCommon, true, required({"1186", "1031", "1189", "1028"}));
  add(11130, kCommon, true, {});
  add(12880, kCommon, true, required({"1206", "1277", "6075", "1026", "6083", "2315"}));
  // The motion list; the vote shares its number in another form (variantForm).
  add(12882, kCommon, true,
      required({"1206", "1277", "6075", "6076", "6077", "1036", "1026", "2315"}));
  // These helpers write into the same map, so their entries stand beside the ones above and share
  // one space of function numbers.
  addMarginFunctions(f);
  addFundFunctions(f);
  addOtcFunctions(f);
  addHongKongFunctions(f);
  return f;
}

namespace trade_gateway_model {

// These names tie the demo accounts to their brokers: the same text goes into a broker's name and
// an account's broker field, and the two must stay equal for a lookup by name to succeed.
constexpr char kLoopBroker[] = "回环证券";
constexpr char kHongKongBroker[] = "回环香港";
constexpr char kAffiliatedBroker[] = "衡远证券回环";

// A demonstration broker with the current dictionary, taking cash-account logins.
GatewayBroker demoBroker(std::string name, std::map<std::string, std::string> phones) {
  GatewayBroker b;
  b.name = std::move(name);
  b.phones = std::move(phones);
  b.dictionaryChecksum = "20250101";
  // One login type is the default. A broker that offers more assigns a whole new list, which has
  // to repeat this entry to keep it.
  b.loginTypes = {{"0", "资金账户", "1"}};
  return b;
}

// The demonstration brokers.
void addDemoBrokers(TradeGatewayModel& m) {
  GatewayBroker loop = demoBroker(kLoopBroker, {{"13800138000", "246810"}, {"13900139000", "135790"}});
  loop.loginTypes = {{"0", "资金账户", "1"}, {"1", "客户号", "1"}, {"2", "深圳A股", "2"}};
  // With "1" this broker asks for the ordinary account's own login before a collateral transfer;
  // the other demo brokers keep the default "0" and do not.
  loop.collateralLoginType = "1";
  m.brokers.push_back(loop);
  m.brokers.push_back(demoBroker("回环集中证券", {{"13800138000", "246810"}}));
  GatewayBroker hk = demoBroker(kHongKongBroker, {{"13700137000", "864200"}});
  hk.handsOutPhones = true;
  m.brokers.push_back(hk);
  // Starts without phones, so no phone leads to this broker until one has been registered with it.
  GatewayBroker sms = demoBroker("回环东方证券", {});
  // Here each number follows a label, while the default in GatewayBroker is a plain list of
  // numbers.
  sms.smsNumbers = "移动,10690001,联通,10690002";
  sms.smsText = "ZC";
  m.brokers.push_back(sms);
  // Taken from the broker's own name so the two cannot drift apart. The push above stored a copy,
  // so sms still holds its name here.
  m.smsRegistrationBroker = sms.name;
  m.brokers.push_back(demoBroker(kAffiliatedBroker, {{"13500135000", "975310"}}));
  // Changes the broker just pushed, so it has to stay directly after that push.
  m.brokers.back().currencyFlag = "1";
}

// A demonstration account of a mainland broker's branch (trade account "T" + the account).
GatewayAccount mainlandAccount(std::string account, std::string customer, std::string department,
                               std::vector<Shareholder> shareholders) {
  GatewayAccount a;
  a.broker = kLoopBroker;
  a.account = std::move(account);
  a.customerName = std::move(customer);
  a.departmentCode = std::move(department);
  // Reads a.account, not the parameter, whose text was moved away above. Account 880001 gets the
  // trade account T880001.
  a.tradeAccount = "T" + a.account;
  a.shareholders = std::move(shareholders);
  return a;
}

// Leaves the department, trade account and shareholders empty; the hongKong flag marks the account
// as one that logs in with 15000.
GatewayAccount hongKongAccount(std::string account, std::string customer) {
  GatewayAccount a;
  a.broker = kHongKongBroker;
  a.account = std::move(account);
  a.customerName = std::move(customer);
  a.hongKong = true;
  return a;
}

// The demonstration accounts: cash (with margin), option, a second cash account, two Hong Kong.
void addDemoAccounts(TradeGatewayModel& m) {
  GatewayAccount plain =
      mainlandAccount("880001", "张三", "0101",
                      {{"A123456789", "张三", "3", "1"}, {"0123456789", "张三", "2", "1"}, {"H880001017", "张三", "17", "1"}});
  // Set before addAccount, which stores a copy; a change to this variable afterwards would not
  // reach the model.
  plain.margin = true;
  m.addAccount(plain, "111111");
  GatewayAccount option = mainlandAccount("880002", "李四", "0102", {{"A987654321", "李四", "3", "1"}});
  option.option = true;
  m.addAccount(option, "222222");
  m.addAccount(mainlandAccount("880003", "赵六", "0201", {{"A555666777", "赵六", "3", "1"}}), "333444");
  GatewayAccount affiliated =
      mainlandAccount("990001", "孙八", "0301", {{"A990001001", "孙八", "3", "1"}, {"H990001017", "孙八", "17", "1"}});
  // mainlandAccount has filled in the loopback broker, so the name is replaced before the account
  // is stored.
  affiliated.broker = kAffiliatedBroker;
  m.addAccount(affiliated, "135246");
  m.addAccount(hongKongAccount("hk8001", "王五"), "333333");
  m.addAccount(hongKongAccount("hk8002", "钱七"), "555666");
}

// The column titles of the cash and credit lists.
void addDemoColumnTitles(TradeGatewayModel& m) {
  // Assigns the whole map and drops any titles set before. Titles belong to a list, not to a tag:
  // 1041 is 委托价格 in 11133 but 发行价格 in 12025. In 12327 the tags 1, 2 and 3 carry the titles 资产, 负债
  // and 保证金 ahead of the columns that follow them. Each number should appear once, since a map
  // built from such a list keeps just one entry per key.
  m.columnTitles = {
      {"11146", {{"1036", "证券代码"}, {"1037", "证券名称"}, {"1040", "持仓数量:"}}},
      {"11142", {{"1042", "委托编号"}, {"1036", "证券代码"}, {"1041", "委托价格"}}},
      {"11140", {{"1042", "合同号"}, {"1036", "证券代码"}, {"1040", "成交数量"}}},
      {"11133", {{"1037", "证券名称"}, {"1036", "证券代码"}, {"1026", "买卖方向"}, {"1041", "委托价格"},
                 {"1040", "委托数量"}, {"1047", "成交数量"}, {"1043", "委托状态"}, {"1039", "委托时间"},
                 {"1042", "合同号"}}},
      {"11135", {{"1037", "证券名称"}, {"1036", "证券代码"}, {"1026", "买卖方向"}, {"1041", "委托价格"},
                 {"1040", "委托数量"}, {"1047", "成交数量"}, {"1048", "成交均价"}, {"1043", "委托状态"},
                 {"1039", "委托时间"}, {"1042", "合同号"}}},
      {"11137", {{"1037", "证券名称"}, {"1038", "委托日期"}, {"1036", "证券代码"}, {"1026", "买卖方向"},
                 {"1041", "委托价格"}, {"1040", "委托数量"}, {"1047", "成交数量"}, {"1043", "委托状态"},
                 {"1042", "合同号"}}},
      {"11141", {{"1037", "证券名称"}, {"1036", "证券代码"}, {"1026", "买卖方向"}, {"1048", "成交价格"},
                 {"1047", "成交数量"}, {"1049", "成交金额"}, {"1046", "成交时间"}, {"1042", "合同号"}}},
      {"11143", {{"1037", "证券名称"}, {"1045", "成交日期"}, {"1036", "证券代码"}, {"1026", "买卖方向"},
                 {"1048", "成交价格"}, {"1047", "成交数量"}, {"1049", "成交金额"}, {"1042", "合同号"}}},
      {"11149", {{"1037", "证券名称"}, {"1045", "配号日期"}, {"1036", "证券代码"}, {"1057", "起始配号"},
                 {"1058", "配号数量"}}},
      {"11153", {{"1045", "成交日期"}, {"1037", "证券名称"}, {"1036", "证券代码"}, {"1026", "买卖方向"},
                 {"1048", "成交价格"}, {"1047", "成交数量"}, {"1049", "成交金额"}, {"1050", "佣金"},
                 {"1051", "印花税"}, {"1052", "清算金额"}, {"1028", "币种"}}},
      {"12025", {{"1045", "中签日期"}, {"1037", "证券名称"}, {"1036", "证券代码"}, {"1059", "中签数量"},
                 {"1041", "发行价格"}}},
      // The southbound connect: its lists, holdings and capital.
      {"12657", {{"1037", "证券名称"}, {"1036", "证券代码"}, {"1026", "买卖方向"}, {"1041", "委托价格"},
                 {"1040", "委托数量"}, {"1047", "成交数量"}, {"1043", "委托状态"}, {"1039", "委托时间"},
                 {"1042", "合同号"}}},
      {"12659", {{"1037", "证券名称"}, {"1036", "证券代码"}, {"1026", "买卖方向"}, {"1041", "委托价格"},
                 {"1040", "委托数量"}, {"1047", "成交数量"}, {"1043", "委托状态"}, {"1039", "委托时间"},
                 {"1042", "合同号"}}},
      {"12661", {{"1037", "证券名称"}, {"1036", "证券代码"}, {"1026", "买卖方向"}, {"1048", "成交价格"},
                 {"1047", "成交数量"}, {"1049", "成交金额"}, {"1046", "成交时间"}, {"1042", "合同号"}}},
      {"12663", {{"1037", "证券名称"}, {"1038", "委托日期"}, {"1036", "证券代码"}, {"1026", "买卖方向"},
                 {"1041", "委托价格"}, {"1040", "委托数量"}, {"1047", "成交数量"}, {"1043", "委托状态"},
                 {"1042", "合同号"}}},
      {"12665", {{"1037", "证券名称"}, {"1045", "成交日期"}, {"1036", "证券代码"}, {"1026", "买卖方向"},
                 {"1048", "成交价格"}, {"1047", "成交数量"}, {"1049", "成交金额"}, {"1042", "合同号"}}},
      {"12677", {{"1045", "成交日期"}, {"1037", "证券名称"}, {"1036", "证券代码"}, {"1026", "买卖方向"},
                 {"1048", "成交价格"}, {"1047", "成交数量"}, {"1049", "成交金额"}, {"1052", "清算金额"}}},
      {"12655", {{"1037", "证券名称"}, {"1036", "证券代码"}, {"1040", "股份余额"}, {"1061", "可用股份"},
                 {"1062", "成本价"}, {"1181", "当前价"}, {"1065", "最新市值"}, {"1064", "浮动盈亏"}}},
      {"12667", {{"1028", "币种"}, {"1087", "总资产"}, {"1078", "可用资金"}, {"1053", "冻结资金"},
                 {"1065", "证券市值"}, {"1064", "浮动盈亏"}}},
      // The open issues of the new-share subscription (cash and margin) and the margin lists.
      {"12925", {{"1037", "证券名称"}, {"1036", "申购代码"}, {"1116", "发行价格"}, {"2323", "申购上限"},
                 {"6138", "可申购数量"}}},
      {"12939", {{"1037", "证券名称"}, {"1036", "申购代码"}, {"1116", "发行价格"}, {"2323", "申购上限"},
                 {"6138", "可申购数量"}}},
      {"12511", {{"1037", "证券名称"}, {"1045", "配号日期"}, {"1036", "证券代码"}, {"1057", "起始配号"},
                 {"1058", "配号数量"}}},
      {"12523", {{"1045", "中签日期"}, {"1037", "证券名称"}, {"1036", "证券代码"}, {"1059", "中签数量"},
                 {"1041", "发行价格"}}},
      // The capital accounts (12092 -> 12093) and the internal moves of today and of a range.
      {"12093", {{"1017", "资金账号"}, {"1187", "银行名称"}, {"1028", "币种"}, {"1077", "资金余额"},
                 {"1078", "可用资金"}, {"1079", "可取资金"}, {"1415", "主账户"}}},
      {"12099", {{"1039", "内转时间"}, {"1083", "业务名称"}, {"1405", "转出账户"}, {"1406", "转入账户"},
                 {"1192", "发生金额"}, {"1274", "状态"}, {"1042", "流水号"}}},
      {"12097", {{"1038", "内转日期"}, {"1083", "业务名称"}, {"1405", "转出账户"}, {"1406", "转入账户"},
                 {"1192", "发生金额"}, {"1274", "状态"}, {"1042", "流水号"}}},
      {"11125", {{"1038", "转账日期"}, {"1039", "转账时间"}, {"1083", "业务名称"}, {"1192", "转账金额"},
                 {"1274", "状态"}, {"1187", "银行名称"}, {"1042", "流水号"}}},
      {"12144", {{"1036", "证券代码"}, {"1037", "证券名称"}, {"1078", "可用资金"}}},
      {"12146", {{"1036", "证券代码"}, {"1041", "融资价格"}}},
      {"12924", {{"1036", "期权代码"}, {"1037", "期权名称"}}},
      {"12913", {{"1091", "基金名称"}, {"1090", "基金代码"}, {"1041", "委托价格"},
                 {"1040", "委托数量"}, {"1043", "委托状态"}, {"1039", "委托时间"}, {"1042", "合同号"}}},
      // The structured funds' deals of today, orders and deals of a date range.
      {"12915", {{"1091", "基金名称"}, {"1090", "基金代码"}, {"1026", "业务类别"}, {"1048", "成交价格"},
                 {"1047", "成交数量"}, {"1049", "成交金额"}, {"1046", "成交时间"}, {"1042", "合同号"}}},
      {"12919", {{"1091", "基金名称"}, {"1038", "委托日期"}, {"1090", "基金代码"}, {"1026", "业务类别"},
                 {"1041", "委托价格"}, {"1040", "委托数量"}, {"1043", "委托状态"}, {"1042", "合同号"}}},
      {"12921", {{"1091", "基金名称"}, {"1045", "成交日期"}, {"1090", "基金代码"}, {"1026", "业务类别"},
                 {"1048", "成交价格"}, {"1047", "成交数量"}, {"1049", "成交金额"}, {"1042", "合同号"}}},
      // The positions reply (11146 -> 11147) and the capital reply (11104 -> 11105).
      {"11147",
       {{"1037", "证券名称"}, {"1036", "证券代码"}, {"1040", "股份余额"}, {"1061", "可用股份"}, {"1062", "成本价"},
        {"1181", "当前价"}, {"1065", "最新市值"}, {"1064", "浮动盈亏"}, {"1019", "股东代码"}, {"1021", "账户类别"}}},
      // The credit account's positions (12130 -> 12131).
      {"12131",
       {{"1037", "证券名称"}, {"1036", "证券代码"}, {"1040", "股份余额"}, {"1061", "可用股份"}, {"1062", "成本价"},
        {"1181", "当前价"}, {"1065", "最新市值"}, {"1064", "浮动盈亏"}, {"1019", "股东代码"}}},
      // The collateral transfer's positions (12350 -> 12351) and the margin lists.
      {"12351",
       {{"1037", "证券名称"}, {"1036", "证券代码"}, {"1040", "股份余额"}, {"1061", "可划转"}, {"1019", "股东代码"}}},
      {"12181",
       {{"1037", "证券名称"}, {"1036", "证券代码"}, {"1025", "划转方向"}, {"1040", "划转数量"}, {"1043", "委托状态"},
        {"1039", "委托时间"}, {"1042", "合同号"}}},
      {"12141",
       {{"1037", "证券名称"}, {"1036", "证券代码"}, {"1026", "买卖方向"}, {"1041", "委托价格"}, {"1040", "委托数量"},
        {"1043", "委托状态"}, {"1039", "委托时间"}, {"1042", "合同号"}}},
      {"12139",
       {{"1037", "证券名称"}, {"1036", "证券代码"}, {"1026", "买卖方向"}, {"1041", "委托价格"}, {"1040", "委托数量"},
        {"1047", "成交数量"}, {"1043", "委托状态"}, {"1039", "委托时间"}, {"1042", "合同号"}}},
      {"12143",
       {{"1037", "证券名称"}, {"1036", "证券代码"}, {"1026", "买卖方向"}, {"1048", "成交价格"}, {"1047", "成交数量"},
        {"1049", "成交金额"}, {"1046", "成交时间"}, {"1042", "合同号"}}},
      {"12145",
       {{"1037", "证券名称"}, {"1038", "委托日期"}, {"1036", "证券代码"}, {"1026", "买卖方向"}, {"1041", "委托价格"},
        {"1040", "委托数量"}, {"1043", "委托状态"}, {"1042", "合同号"}}},
      {"12147",
       {{"1037", "证券名称"}, {"1045", "成交日期"}, {"1036", "证券代码"}, {"1026", "买卖方向"}, {"1048", "成交价格"},
        {"1047", "成交数量"}, {"1049", "成交金额"}, {"1042", "合同号"}}},
      {"12149", {{"1038", "发生日期"}, {"1037", "摘要"}, {"1049", "发生金额"}, {"1077", "资金余额"}}},
      {"12127",
       {{"1037", "证券名称"}, {"1036", "证券代码"}, {"1038", "开仓日期"}, {"1040", "融资数量"}, {"1041", "融资价格"},
        {"1568", "未还金额"}, {"1042", "合同号"}}},
      {"12029", {{"1037", "证券名称"}, {"1036", "证券代码"}, {"1040", "融券数量"}, {"1569", "未还数量"}}},
      {"12323", {{"1037", "证券名称"}, {"1036", "证券代码"}, {"1038", "偿还日期"}, {"1568", "偿还金额"}}},
      {"12325", {{"1037", "证券名称"}, {"1036", "证券代码"}, {"1038", "偿还日期"}, {"1040", "偿还数量"}}},
      {"12153", {{"1037", "证券名称"}, {"1036", "证券代码"}, {"1546", "折算率"}}},
      {"12155", {{"1037", "证券名称"}, {"1036", "证券代码"}, {"1061", "可融券数量"}, {"1546", "保证金比例"}}},
      {"12253", {{"1037", "证券名称"}, {"1036", "证券代码"}, {"1546", "保证金比例"}}},
      {"12255", {{"1037", "证券名称"}, {"1036", "证券代码"}, {"1061", "可融券数量"}, {"1546", "保证金比例"}}},
      {"12327",
       {{"1", "资产"}, {"1087", "总资产"}, {"1078", "可用资金"}, {"1065", "证券市值"}, {"2", "负债"},
        {"1568", "融资负债"}, {"1569", "融券负债"}, {"3", "保证金"}, {"1570", "维持担保比例"}, {"1571", "可用保证金"}}},
      {"11105",
       {{"1028", "币种"}, {"1087", "总资产"}, {"1065", "总市值"}, {"1078", "可用资金"}, {"1079", "可取资金"},
        {"1064", "浮动盈亏"}, {"1077", "资金余额"}}},
  };
}

}  // namespace trade_gateway_model

// Each call creates a separate model with its own count of wrong tries; copies made from the
// result go on sharing that count.
TradeGatewayModel TradeGatewayModel::demo() {
  TradeGatewayModel m;
  m.functions = standardFunctions();
  addDemoBrokers(m);
  addDemoAccounts(m);
  m.regions = {{"01", "华东区"}, {"02", "华南区"}};
  // The third field is the region code that branchesOf compares, so it must be one of the codes in
  // regions.
  m.branches = {{"0101", "上海浦东营业部", "01"}, {"0102", "上海徐汇营业部", "01"}, {"0103", "杭州营业部", "01"},
                {"0201", "深圳福田营业部", "02"}, {"0202", "广州天河营业部", "02"}};
  // Has to run before the two calls below: it replaces the whole title map and would wipe out what
  // they add.
  addDemoColumnTitles(m);
  TradeGatewayCollectionPlans::addColumnTitles(m);
  TradeGatewayFunds::addColumnTitles(m);
  return m;
}

}  // namespace quillon::tradegateway
