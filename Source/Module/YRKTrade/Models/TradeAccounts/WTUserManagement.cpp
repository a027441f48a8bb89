/*
 * Keeps the trade module's local state: archive files for phone registrations, login types,
 * brokers, servers and saved accounts, the keychain for communication passwords, and user defaults
 * for small settings and broker notices. A change to a per-broker file follows one path: read the
 * whole dictionary, alter the broker's entry, write everything back. Two overlapping changes to
 * the same file would therefore lose one of them. Records that pass through the phone functions
 * have their passwords moved to or filled in from the keychain. Clearing removes the account data
 * from all of these places and logs the connections out.
 */
#include "WTUserManagement.h"

#include <algorithm>

#include "CMLogMessage.h"
#include "CommonFileFunc.h"
#include "DLDataManagement.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/Keychain.h"
#include "Foundation/UserDefaults.h"
#include "JSONFormatFunc.h"
#include "WTAccountAnalysisDataManagement.h"
#include "WTDataHelper.h"
#include "YRKAppContext.h"
#include "YRKInstalledService.h"

namespace yrk {

namespace wt_user_management_detail {

fnd::Value read(const char* file) {
  // The records the files hold are made by class name.
  static const bool registered = [] {
    // Has to happen before the first unarchive; the static initializer makes it run just once,
    // whichever file is read first.
    registerTradeAccountClasses();
    return true;
  }();
  (void)registered;
  return fnd::unarchiveValueWithFile(WTUserManagement::filePath(file));
}

// A root of another kind is treated like a missing file, so callers only have to test for nil
// before they use or create the dictionary.
fnd::Value readDictionary(const char* file) {
  fnd::Value v = read(file);
  return v.isDictionary() ? v : fnd::Value();
}

// Replaces the whole file with the given root. A failure is logged and not reported, so callers go
// on as if the data had been kept.
void write(const char* file, const fnd::Value& root) {
  std::string error;
  if (!fnd::archiveRootObject(root, WTUserManagement::filePath(file), &error))
    CMLOG(CMLogLevelWarn, "trade accounts: %@ not written: %@", file, error);
}

// Leaves out entries of another type, so callers can use the pointers without testing them for
// null.
template <class T>
std::vector<std::shared_ptr<T>> objectsOf(const fnd::Value& array) {
  std::vector<std::shared_ptr<T>> out;
  for (const fnd::Value& v : array.items())
    if (auto item = v.objectAs<T>()) out.push_back(std::move(item));
  return out;
}

// Null pointers are dropped, so the archived array may be shorter than the list passed in.
template <class T>
fnd::Value arrayOf(const std::vector<std::shared_ptr<T>>& items) {
  fnd::Value array = fnd::Value::array();
  for (const auto& item : items)
    if (item) array.append(fnd::Value(item));
  return array;
}

// The saving day sits in the same dictionary as the login types, under the broker's name with
// "date" appended: "X" has its list under "X" and its day under "Xdate". Code that walks this
// dictionary meets both kinds of entry.
std::string dateKey(const std::string& brokerName) { return brokerName + "date"; }

fnd::Keychain& keychain() { return fnd::Keychain::shared(); }

void syncDefaults() { fnd::UserDefaults::standard().synchronize(); }

}  // namespace wt_user_management_detail

using namespace wt_user_management_detail;

WTOfflinePositionBook& WTOfflinePositionBook::shared() { return YRKInstalledService<WTOfflinePositionBook>::shared(); }

void WTOfflinePositionBook::setShared(std::shared_ptr<WTOfflinePositionBook> book) {
  YRKInstalledService<WTOfflinePositionBook>::setShared(std::move(book));
}

// The offline book consists of two files, and both have to go together.
void WTOfflinePositionBook::deleteOfflineDataFile() {
  fnd::fs::remove(WTUserManagement::filePath("offlineDataMneuBook.plist"));
  fnd::fs::remove(WTUserManagement::filePath("offlineData.plist"));
}

void WTOfflinePositionBook::setSyncEntrance(bool on) {
  fnd::UserDefaults::standard().setBool(on, "syncEntrance");
  syncDefaults();
}

std::string WTUserManagement::filePath(const std::string& fileName) {
  return CommonFileFunc::getDocumentFilePath(fileName);
}

// Makes an independent record, so changing the copy leaves the source as it was. Fields are copied
// one by one: a field added to the class must be added here as well, or copies will lack it.
std::shared_ptr<YRKSecurityAddressItem> WTUserManagement::copyAddress(const YRKSecurityAddressItem& item) {
  auto copy = std::make_shared<YRKSecurityAddressItem>();
  copy->setAddress(item.address());
  copy->setPort(item.port());
  copy->setIpType(item.ipType());
  copy->setAddressType(item.addressType());
  return copy;
}

// Copies each address too, not just the pointers. Null entries are left out, so positions can
// differ from the source list.
WTUserManagement::AddressList WTUserManagement::copyAddresses(const AddressList& list) {
  AddressList out;
  for (const auto& a : list)
    if (a) out.push_back(copyAddress(*a));
  return out;
}

YRKSecurityListItem::PropertyList WTUserManagement::copyProperties(const YRKSecurityListItem::PropertyList& list) {
  YRKSecurityListItem::PropertyList out;
  for (const auto& p : list) {
    if (!p) continue;
    auto copy = std::make_shared<YRKSecurityExtendPropertyItem>();
    copy->setPropertyNo(p->propertyNo());
    copy->setPropertyVal(p->propertyVal());
    out.push_back(copy);
  }
  return out;
}

// The password is copied along with the other fields, so a copy needs the same care as the
// original.
std::shared_ptr<MobileAccountInfo> WTUserManagement::copyMobile(const MobileAccountInfo& info) {
  auto copy = std::make_shared<MobileAccountInfo>();
  copy->setQsName(info.qsName());
  copy->setCellPhone(info.cellPhone());
  copy->setVerifyCode(info.verifyCode());
  copy->setLoginViewType(info.loginViewType());
  copy->setSecurityCompanyId(info.securityCompanyId());
  return copy;
}

// This is the trading day from the server configuration when there is one, otherwise the device's
// day. It is "" when the configured day cannot be parsed.
std::string WTUserManagement::today() { return WTDataHelper::getDateSinceToday(0); }

// ---- phone registrations ----

fnd::Value WTUserManagement::getAllMobileAccountInfo() {
  fnd::Value all = readDictionary(kMobileAccountInfoFile);
  if (all.isNil()) return {};
  // One flag tells that something was moved, the other that nothing failed. If two passwords move
  // and a third fails, the file stays as it is and the next read tries again.
  bool moved = false, kept = true;
  for (const auto& [key, value] : all.entries()) {
    auto info = value.objectAs<MobileAccountInfo>();
    if (!info) continue;
    const std::string name = key.stringValue();
    if (!info->verifyCode().empty()) {
      // An older archive kept the password in the file: it moves to the keychain. The file is
      // rewritten (without passwords) only once every one of them is kept there.
      if (keychain().setString(kKeychainService, name, info->verifyCode()) == fnd::Keychain::Success)
        moved = true;
      else
        kept = false;
      // The password is already in the record, so looking it up in the keychain is not needed.
      continue;
    }
    // The file holds no password for this record, so it is filled in from the keychain; without
    // this step, callers would see an empty one.
    if (auto stored = keychain().string(kKeychainService, name)) info->setVerifyCode(*stored);
  }
  if (moved && kept) write(kMobileAccountInfoFile, all);
  return all;
}

std::shared_ptr<MobileAccountInfo> WTUserManagement::getMobileAccountInfo(const std::string& brokerName) {
  fnd::Value all = getAllMobileAccountInfo();
  return all.get(fnd::Value(brokerName)).objectAs<MobileAccountInfo>();
}

// An existing registration is never overwritten: when the broker already has an entry, the call
// returns without touching file or keychain. To replace one, delete it first.
void WTUserManagement::saveMobileAccountInfo(const std::shared_ptr<MobileAccountInfo>& info) {
  if (!info) return;
  // Read through the moving of an older archive's passwords: the write below drops them.
  fnd::Value all = getAllMobileAccountInfo();
  if (all.isNil()) all = fnd::Value::dictionary();
  const fnd::Value key(info->qsName());
  if (all.hasKey(key)) return;
  if (!info->verifyCode().empty() &&
      keychain().setString(kKeychainService, info->qsName(), info->verifyCode()) != fnd::Keychain::Success)
    CMLOG(CMLogLevelWarn, "trade accounts: the communication password of %@ could not be kept", info->qsName());
  all.set(key, fnd::Value(info));
  write(kMobileAccountInfoFile, all);
}

// Removes the record and its keychain password together, so no password stays behind for a broker
// without a record. An unknown broker causes no write.
void WTUserManagement::deleteMobileAccountInfo(const std::string& brokerName) {
  fnd::Value all = getAllMobileAccountInfo();  // as in saveMobileAccountInfo
  if (all.isNil() || !all.hasKey(fnd::Value(brokerName))) return;
  all.remove(fnd::Value(brokerName));
  keychain().remove(kKeychainService, brokerName);
  write(kMobileAccountInfoFile, all);
}

// ---- login types ----

fnd::Value WTUserManagement::getSupportLoginType() { return read(kSupportAccountTypeFile); }

// Nil is ignored, so this call cannot be used to erase the stored value.
void WTUserManagement::saveSupportLoginType(const fnd::Value& object) {
  if (object.isNil()) return;
  write(kSupportAccountTypeFile, object);
}

fnd::Value WTUserManagement::getSupportLoginAccountType() { return readDictionary(kSupportLoginAccountTypeFile); }

WTUserManagement::LoginTypeList WTUserManagement::supportLoginAccountTypes(const std::string& brokerName) {
  return objectsOf<TradeSupportLoginType>(getSupportLoginAccountType().get(fnd::Value(brokerName)));
}

std::string WTUserManagement::supportLoginAccountTypeDate(const std::string& brokerName) {
  return getSupportLoginAccountType().stringFor(fnd::Value(dateKey(brokerName)));
}

// Operation 0 with a list saves it; another operation or an absent list deletes the broker's
// entry. An empty list is not the same as an absent one: it is stored, with its day.
void WTUserManagement::saveSupportLoginTypeSecurityCompayNameOperationType(const std::optional<LoginTypeList>& types,
                                                                           const std::string& brokerName,
                                                                           int32_t operation) {
  fnd::Value all = getSupportLoginAccountType();
  if (all.isNil()) all = fnd::Value::dictionary();
  // List and day are removed first in either case, so a day never outlives the list it belongs to.
  all.remove(fnd::Value(brokerName));
  all.remove(fnd::Value(dateKey(brokerName)));
  if (types && operation == 0) {
    all.set(fnd::Value(brokerName), arrayOf(*types));
    all.set(fnd::Value(dateKey(brokerName)), fnd::Value(today()));
  }
  write(kSupportLoginAccountTypeFile, all);
}

// ---- the broker list ----

std::optional<WTUserManagement::BrokerList> WTUserManagement::getSecurityCompanyList() {
  fnd::Value list = read(kSecurityCompanyFile);
  // Absent means that no list was ever stored or that the file holds something else; an empty list
  // means one was stored without entries.
  if (!list.isArray()) return std::nullopt;
  return objectsOf<YRKSecurityListItem>(list);
}

void WTUserManagement::saveSecurityCompanyList(const BrokerList& list) { write(kSecurityCompanyFile, arrayOf(list)); }

fnd::Value WTUserManagement::getSecurityCompanyIDList() { return readDictionary(kSecurityCompanyIDFile); }

// A value that is not a number counts as no id, so callers can tell a missing id from the id 0.
std::optional<int64_t> WTUserManagement::securityCompanyId(const std::string& brokerName) {
  fnd::Value id = getSecurityCompanyIDList().get(fnd::Value(brokerName));
  if (!id.isNumber()) return std::nullopt;
  return id.intValue();
}

// Replaces the whole table of ids, so a broker missing from the argument loses its id.
void WTUserManagement::saveSecurityCompanyIDList(const fnd::Value& ids) {
  if (!ids.isDictionary()) return;
  write(kSecurityCompanyIDFile, ids);
}

// Compares the full name exactly and returns the first match, or null when there is none.
std::shared_ptr<YRKSecurityListItem> WTUserManagement::securityCompany(const std::string& brokerName) {
  for (const auto& item : securityCompanyList())
    if (item && item->name() == brokerName) return item;
  return nullptr;
}

fnd::Value WTUserManagement::getCurrentWTAddress() { return read(kCurrentWTAddressFile); }

void WTUserManagement::saveCurrentWTAddress(const fnd::Value& object) {
  if (object.isNil()) return;
  write(kCurrentWTAddressFile, object);
}

// ---- trade servers ----

fnd::Value WTUserManagement::getTradeLoginWTAddress() { return readDictionary(kTradeLoginWTAddressFile); }

WTUserManagement::AddressList WTUserManagement::tradeLoginWTAddress(const std::string& brokerName) {
  return objectsOf<YRKSecurityAddressItem>(getTradeLoginWTAddress().get(fnd::Value(brokerName)));
}

// An empty list deletes the broker's entry even with operation 0, unlike the login types, where an
// empty list is kept.
void WTUserManagement::saveTradeLoginWTAddressSecurityCompayNameOperationType(const AddressList& list,
                                                                              const std::string& brokerName,
                                                                              int32_t operation) {
  fnd::Value all = getTradeLoginWTAddress();
  if (all.isNil()) all = fnd::Value::dictionary();
  all.remove(fnd::Value(brokerName));
  if (operation == 0 && !list.empty()) all.set(fnd::Value(brokerName), arrayOf(list));
  write(kTradeLoginWTAddressFile, all);
}

// ---- saved accounts ----

fnd::Value WTUserManagement::getTradeLoginAccount() { return readDictionary(kTradeLoginAccountFile); }

WTUserManagement::AccountList WTUserManagement::tradeLoginAccounts(const std::string& brokerName) {
  return objectsOf<TradeAccountInfo>(getTradeLoginAccount().get(fnd::Value(brokerName)));
}

// The newest account goes to the front. With A, B, C stored, saving B gives B, A, C, and any
// operation other than 0 on B gives A, C. The old record is removed first, so saving again does
// not create a duplicate.
void WTUserManagement::saveTradeLoginAccountOperationType(const std::shared_ptr<TradeAccountInfo>& account,
                                                          int32_t operation) {
  if (!account) return;
  fnd::Value all = getTradeLoginAccount();
  if (all.isNil()) all = fnd::Value::dictionary();
  const fnd::Value key(account->securityCompanyName());
  AccountList accounts = objectsOf<TradeAccountInfo>(all.get(key));
  // Within a broker, the account number alone decides whether two records are the same here;
  // reorderAccountInfoToFirst also compares account type and department.
  auto same = std::find_if(accounts.begin(), accounts.end(),
                           [&](const auto& a) { return a->tradeAccount() == account->tradeAccount(); });
  if (same != accounts.end()) accounts.erase(same);
  if (operation == 0) accounts.insert(accounts.begin(), account);
  // A broker without accounts loses its key, so the file holds no empty lists from this function.
  if (accounts.empty())
    all.remove(key);
  else
    all.set(key, arrayOf(accounts));
  write(kTradeLoginAccountFile, all);
}

// Moves a known account to the front and stores the passed record in place of the old one, so its
// newer fields are kept too. An account that is not in the list is not added.
void WTUserManagement::reorderAccountInfoToFirst(const std::shared_ptr<TradeAccountInfo>& account) {
  fnd::Value all = getTradeLoginAccount();
  all = all.isNil() ? fnd::Value::dictionary() : all.copy();
  if (account) {
    const fnd::Value key(account->securityCompanyName());
    AccountList accounts = objectsOf<TradeAccountInfo>(all.get(key));
    // The records hold no absent text (a missing one reads back as ""), so an empty field
    // matches an empty one.
    auto same = std::find_if(accounts.begin(), accounts.end(), [&](const auto& a) {
      return a->tradeAccount() == account->tradeAccount() && a->accountType() == account->accountType() &&
             a->departmentCode() == account->departmentCode();
    });
    if (same != accounts.end()) {
      accounts.erase(same);
      accounts.insert(accounts.begin(), account);
      all.set(key, arrayOf(accounts));
    }
  }
  // Written back even when nothing matched or the account is null; in that case the content is the
  // same as before, or an empty dictionary when there was none.
  saveAccountWithDic(all);
}

void WTUserManagement::saveAccountWithDic(const fnd::Value& accounts) {
  if (!accounts.isDictionary()) return;
  write(kTradeLoginAccountFile, accounts);
}

// Kind 1 picks brokers with an account of login type 3, kind 0 those with an account of another
// type. The whole list of a matching broker is returned, so a broker with types 1 and 3 appears
// for both kinds, each time with both accounts. Other kinds give an empty dictionary.
fnd::Value WTUserManagement::getAccountListAccoundingToType(int64_t kind) {
  fnd::Value out = fnd::Value::dictionary();
  if (kind != 0 && kind != 1) return out;
  for (const auto& [key, value] : getTradeLoginAccount().entries()) {
    const AccountList accounts = objectsOf<TradeAccountInfo>(value);
    const bool match = std::any_of(accounts.begin(), accounts.end(), [kind](const auto& a) {
      return kind == 1 ? a->tradeLoginType() == 3 : a->tradeLoginType() != 3;
    });
    if (match) out.set(key, value);
  }
  return out;
}

// ---- clearing ----

void WTUserManagement::resetPhoneNoDefaults() {
  auto& defaults = fnd::UserDefaults::standard();
  // The loop runs over the dictionary taken here while it removes keys from the defaults
  // themselves.
  const fnd::Value all = defaults.dictionaryRepresentation();
  for (const auto& [key, value] : all.entries()) {
    if (!key.isString()) continue;
    const std::string& k = key.str();
    // The markers may stand anywhere in the key, so keys with text before or after them are
    // removed as well.
    if (k.find("HSYPhoneNO") != std::string::npos || k.find("JZYPhoneNO") != std::string::npos)
      defaults.removeObjectForKey(k);
  }
  syncDefaults();
}

// The broker list and the broker ids are not among the files removed, as they do not belong to a
// user's accounts. Besides files, the function clears keychain, connections, current accounts and
// defaults; a new place for account data needs a step here too.
void WTUserManagement::clearTradeAccount() {
  resetPhoneNoDefaults();
  for (const char* file : {kMobileAccountInfoFile, kTradeLoginAccountFile, kSupportAccountTypeFile,
                           kSupportLoginAccountTypeFile, kCurrentWTAddressFile, kTradeLoginWTAddressFile})
    fnd::fs::remove(filePath(file));
  // Goes by what the keychain holds and not by the registration file, so passwords without a
  // record are removed as well. Items of other services are left alone.
  for (const auto& [service, account] : keychain().itemKeys())
    if (service == kKeychainService) keychain().remove(service, account);

  auto& data = DLDataManagement::sharedDLDataManagement();
  data.yrkTradeDataManagement().loginOutTrade();
  // The analysis connection has a logout of its own when it is of the derived class; otherwise the
  // general one is used.
  if (auto* analysis = dynamic_cast<WTAccountAnalysisDataManagement*>(&data.yrkWTAccountAnalysisDataManagement()))
    analysis->loginOutTradeAccountAnalysis();
  else
    data.yrkWTAccountAnalysisDataManagement().loginOutTrade();
  // The current account and both temporary ones are dropped, so no page can go on with an account
  // that was just cleared.
  data.setTradeAccountInfo(nullptr);
  data.setATempTradeAccountInfo(nullptr);
  data.setHKTempTradeAccountInfo(nullptr);
  data.yrkTradeDataManagement().clearWtLoginPasswords();

  auto& defaults = fnd::UserDefaults::standard();
  defaults.setString("", "CurrentSecurityName");
  defaults.setString("", "LastLoginSecurityName");
  defaults.setInteger(0, "YRKTradeLastSegmentIndex");
  syncDefaults();

  auto& book = WTOfflinePositionBook::shared();
  book.deleteOfflineDataFile();
  book.setSyncEntrance(false);
}

// ---- broker notices ----

bool WTUserManagement::requestIndependentAPPInfo() {
  const fnd::Value stored = fnd::UserDefaults::standard().dictionaryForKey(kIndependentAPPInfoList);
  if (stored.isDictionary() && stored.stringFor("time") == today()) return false;
  // The download waits for its result, so it runs on a background queue to keep the caller from
  // blocking.
  fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::High).async([] { fetchIndependentAPPInfo(); });
  return true;
}

// Stored notices are replaced only after a usable reply. On failure the old ones and their day
// stay as they were, so the next request tries again.
bool WTUserManagement::fetchIndependentAPPInfo() {
  const std::string url = YRKConfiguredServer("NewsConfigServer") + kNoticePath;
  std::string error;
  const fnd::Value document = JSONFormatFunc::jsonObjectFromUrl(url, &error);
  if (!document.isArray() || document.count() == 0) {
    CMLOG(CMLogLevelInfo, "trade accounts: no broker notices (%@)", error.empty() ? "not a list" : error);
    return false;
  }
  // Only the first element of the reply is read, and its "data" part is what gets stored.
  const fnd::Value info = document.at(0)["data"];
  if (info.isNil()) return false;
  auto& defaults = fnd::UserDefaults::standard();
  // Day and notices are stored as one object, so the day that requestIndependentAPPInfo checks
  // belongs to the notices next to it.
  defaults.setObject(fnd::Value::dictionary({{"time", today()}, {"info", info}}), kIndependentAPPInfoList);
  syncDefaults();
  return true;
}

// Reads the stored notices only and starts no download. The first entry with the broker's id is
// returned, or nil when there is none.
fnd::Value WTUserManagement::independentAPPInfo(int64_t brokerId) {
  const fnd::Value stored = fnd::UserDefaults::standard().dictionaryForKey(kIndependentAPPInfoList);
  for (const fnd::Value& entry : stored["info"].items())
    if (entry.isDictionary() && entry["id"].intValue() == brokerId) return entry;
  return {};
}

}  // namespace yrk
