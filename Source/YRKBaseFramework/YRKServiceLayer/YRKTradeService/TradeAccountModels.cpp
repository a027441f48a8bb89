/*
 * Turns account records into keyed archives and back, guards the login state of the running
 * session with a mutex, and edits the account groups of the older store. Each archivable record
 * has an encode and an init method that must agree on key names, since those strings are the only
 * link between a saved archive and the fields. Lists pass through objectList on the way out and
 * decodeList on the way in. The login state is not archived; its accessors hand out copies made
 * under the lock. The registration function at the end names the record classes that can be
 * rebuilt from an archive.
 */
#include "TradeAccountModels.h"

#include <algorithm>

#include "Foundation/KeyValueObserving.h"
#include "Foundation/Text.h"

namespace yrk {

using namespace YRKArchivedList;

// ---- MobileAccountInfo ----

void MobileAccountInfo::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("qsName", fnd::Value(qsName_));
  coder.encode("cellPhone", fnd::Value(cellPhone_));
  coder.encode("loginViewType", fnd::Value(loginViewType_));
  coder.encode("securityCompanyId", fnd::Value(securityCompanyId_));
}

void MobileAccountInfo::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  qsName_ = coder.decodeString("qsName");
  cellPhone_ = coder.decodeString("cellPhone");
  // Encoding leaves this key out, so a record saved and read back by this class comes out with an
  // empty verifyCode. Whoever needs the value must take it from the object before it is replaced.
  verifyCode_ = coder.decodeString("verifyCode");
  loginViewType_ = static_cast<int32_t>(coder.decodeInt("loginViewType"));
  securityCompanyId_ = coder.decodeString("securityCompanyId");
}

std::string MobileAccountInfo::description() const {
  return fnd::format("<MobileAccountInfo qsName=%@ cellPhone=%@ loginViewType=%d>", qsName_, cellPhone_,
                     loginViewType_);
}

// ---- TradeAccountInfo ----

void TradeAccountInfo::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("tradeAccount", fnd::Value(tradeAccount_));
  coder.encode("accountType", fnd::Value(accountType_));
  coder.encode("departmentCode", fnd::Value(departmentCode_));
  coder.encode("securityCompanyName", fnd::Value(securityCompanyName_));
  coder.encode("tradeLoginType", fnd::Value(tradeLoginType_));
  coder.encode("addressList", objectList(addressList_));
  coder.encode("extendPropertyData", objectList(extendPropertyData_));
  // The key starts with a small "y" although the field is YunLoginType_. Changing the spelling on
  // one side only would make saved accounts read back as 0, the trade protocol.
  coder.encode("yunLoginType", fnd::Value(YunLoginType_));
  coder.encode("securityCompanyId", fnd::Value(securityCompanyId_));
  coder.encode("hsyTargetcompID", fnd::Value(hsyTargetcompID_));
}

void TradeAccountInfo::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  tradeAccount_ = coder.decodeString("tradeAccount");
  accountType_ = coder.decodeString("accountType");
  departmentCode_ = coder.decodeString("departmentCode");
  securityCompanyName_ = coder.decodeString("securityCompanyName");
  tradeLoginType_ = static_cast<int32_t>(coder.decodeInt("tradeLoginType"));
  // The element type is given here, and both item classes are also added in
  // registerTradeAccountClasses.
  addressList_ = decodeList<YRKSecurityAddressItem>(coder, "addressList");
  extendPropertyData_ = decodeList<YRKSecurityExtendPropertyItem>(coder, "extendPropertyData");
  YunLoginType_ = static_cast<int32_t>(coder.decodeInt("yunLoginType"));
  securityCompanyId_ = coder.decodeString("securityCompanyId");
  hsyTargetcompID_ = coder.decodeString("hsyTargetcompID");
}

// ---- TradeSupportLoginType ----

void TradeSupportLoginType::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("accountType", fnd::Value(accountType_));
  coder.encode("exchangeName", fnd::Value(exchangeName_));
  coder.encode("suitScope", fnd::Value(suitScope_));
}

void TradeSupportLoginType::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  accountType_ = coder.decodeString("accountType");
  exchangeName_ = coder.decodeString("exchangeName");
  suitScope_ = coder.decodeString("suitScope");
}

// ---- TradeLoginInfo ----

TradeLoginInfo::~TradeLoginInfo() {
  // The password leaves no copy in freed memory.
  std::fill(fields_.password.begin(), fields_.password.end(), '\0');
}

TradeLoginInfo::Fields TradeLoginInfo::fields() const {
  // The return value is copied before the lock is released, so a caller can keep and read it while
  // a login reply changes the original.
  std::lock_guard<std::mutex> lock(mutex_);
  return fields_;
}

void TradeLoginInfo::update(const std::function<void(Fields&)>& change) {
  std::lock_guard<std::mutex> lock(mutex_);
  // The callback runs with the mutex held, and std::mutex is not recursive: calling fields(),
  // guid(), currentLoginType(), description() or update() on the same object from inside it would
  // lock twice. The Fields reference must not be kept after the callback returns.
  change(fields_);
}

std::string TradeLoginInfo::guid() const {
  // Covers this one field only. Calling guid() and then currentLoginType() can straddle an update;
  // use fields() when the two must belong together.
  std::lock_guard<std::mutex> lock(mutex_);
  return fields_.guid;
}

int32_t TradeLoginInfo::currentLoginType() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return fields_.currentLoginType;
}

std::string TradeLoginInfo::description() const {
  std::lock_guard<std::mutex> lock(mutex_);
  // Reads fields_ directly because guid() would take the held mutex again. Type 1 with session id
  // "G" gives "<TradeLoginInfo type=1 session=set password=******>": the id itself stays out, and
  // the six asterisks are fixed, whatever the password's length.
  return fnd::format("<TradeLoginInfo type=%d session=%@ password=******>", fields_.currentLoginType,
                     fields_.guid.empty() ? "none" : "set");
}

// ---- TableHeaderInfo ----

void TableHeaderInfo::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("columnFieldKey", fnd::Value(columnFieldKey));
  coder.encode("columnFieldTitle", fnd::Value(columnFieldTitle));
}

void TableHeaderInfo::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  columnFieldKey = coder.decodeString("columnFieldKey");
  columnFieldTitle = coder.decodeString("columnFieldTitle");
}

// ---- WTAccount ----

void WTAccount::setValueOfAccount(const WTAccount& other) {
  // The copy constructor, and through it copy(), relies on this list, so a field added to
  // WTAccount must be added here too or copies will lose it.
  accountID = other.accountID;
  accountType = other.accountType;
  accountTypeCode = other.accountTypeCode;
  phoneNumber = other.phoneNumber;
  verifyCode = other.verifyCode;
  traderName = other.traderName;
  departmentName = other.departmentName;
  departmentCode = other.departmentCode;
}

void WTAccount::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("accountID", fnd::Value(accountID));
  coder.encode("accountType", fnd::Value(accountType));
  coder.encode("accountTypeCode", fnd::Value(accountTypeCode));
  coder.encode("phoneNumber", fnd::Value(phoneNumber));
  coder.encode("verifyCode", fnd::Value(verifyCode));
  coder.encode("traderName", fnd::Value(traderName));
  coder.encode("departmentName", fnd::Value(departmentName));
  coder.encode("departmentCode", fnd::Value(departmentCode));
}

void WTAccount::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  accountID = coder.decodeString("accountID");
  accountType = coder.decodeString("accountType");
  accountTypeCode = coder.decodeString("accountTypeCode");
  phoneNumber = coder.decodeString("phoneNumber");
  verifyCode = coder.decodeString("verifyCode");
  traderName = coder.decodeString("traderName");
  departmentName = coder.decodeString("departmentName");
  departmentCode = coder.decodeString("departmentCode");
}

// ---- WTAccountVirud ----

void WTAccountVirud::addAccount(const std::shared_ptr<WTAccount>& account) {
  if (!account) return;
  // The old value has to be captured before push_back, because the vector is changed in place and
  // would otherwise already hold the new account.
  const fnd::Value before = objectList(*accounts);
  accounts->push_back(account);
  fnd::KeyValueObserving::didChangeValueForKey(*this, "accounts", before, objectList(*accounts));
}

void WTAccountVirud::deleteAccount(const WTAccount& account) {
  accounts->erase(std::remove_if(accounts->begin(), accounts->end(),
                                 [&](const std::shared_ptr<WTAccount>& a) {
                                   // Both fields must match: deleting account "A" of type "1" from
                                   // A/1, A/2, A/1 leaves A/2. Null entries are kept.
                                   return a && a->accountID == account.accountID &&
                                          a->accountType == account.accountType;
                                 }),
                  accounts->end());
}

std::shared_ptr<WTAccount> WTAccountVirud::lastAccount() const {
  // back() on an empty vector is undefined, hence the check. The result is the stored record, not
  // a copy, so changes to it show in the group.
  return accounts->empty() ? nullptr : accounts->back();
}

void WTAccountVirud::accountVirudLog() const {
  for (const auto& account : *accounts)
    if (account) account->accountLog();
}

void WTAccountVirud::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("traderName", fnd::Value(traderName));
  coder.encode("phoneNumber", fnd::Value(phoneNumber));
  coder.encode("verifyCode", fnd::Value(verifyCode));
  coder.encode("accounts", objectList(*accounts));
}

// The decoded list is assigned into the existing vector instead of replacing the pointer, so
// copies sharing that vector see the restored accounts as well.
void WTAccountVirud::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  traderName = coder.decodeString("traderName");
  phoneNumber = coder.decodeString("phoneNumber");
  verifyCode = coder.decodeString("verifyCode");
  *accounts = decodeList<WTAccount>(coder, "accounts");
}

// A new archivable record belongs in this list, including one that occurs only as a list element,
// as WTAccount does inside WTAccountVirud. TradeLoginInfo and ShareholderInfo are absent because
// they do not implement fnd::Coding.
void registerTradeAccountClasses(fnd::ClassRegistry& r) {
  r.add<YRKSecurityExtendPropertyItem>();
  r.add<YRKSecurityAddressItem>();
  r.add<YRKSecurityListItem>();
  r.add<MobileAccountInfo>();
  r.add<TradeAccountInfo>();
  r.add<TradeSupportLoginType>();
  r.add<TableHeaderInfo>();
  r.add<WTAccount>();
  r.add<WTAccountVirud>();
}

}  // namespace yrk
