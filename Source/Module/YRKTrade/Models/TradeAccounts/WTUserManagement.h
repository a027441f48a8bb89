#pragma once
// WTUserManagement: the trade account store. Class operations only; every operation reads its
// file, changes the decoded objects and writes the whole file back at once (atomically), so the
// store keeps no state in memory. Files, each a keyed archive (binary property list) of one root
// object in the Documents folder:
//
//   "SecurityCompany.plist"          array of YRKSecurityListItem, in broker-list reply order
//   "SecurityCompanyID.plist"        dictionary broker name -> number (the id of property 7)
//   "MobileAccountInfo.plist"        dictionary broker name -> MobileAccountInfo
//   "SupportLoginAccountType.plist"  dictionary broker name -> array of TradeSupportLoginType,
//                                    and "<broker name>date" -> the date saved, "yyyy-MM-dd"
//   "TradeLoginAccount.plist"        dictionary broker name -> array of TradeAccountInfo, most
//                                    recent first
//   "TradeLoginWTAddress.plist"      dictionary broker name -> array of YRKSecurityAddressItem
//   "SupportAccountType.plist"       whatever saveSupportLoginType was given
//   "CurrentWTAddress.plist"         whatever saveCurrentWTAddress was given
//
// A missing or damaged file reads as absent. An operation type of 0 saves, any other removes.
//
// Communication passwords (the verifyCode of a phone registration) are never written into an
// archive: they live in the keychain, one item per broker (service kKeychainService, account the
// broker name), and are put back into the records getMobileAccountInfo and
// getAllMobileAccountInfo answer. A registration archive of an older version that still carries
// its password is moved: the password goes into the keychain and the file is rewritten without
// it, the first time it is read.
//
// User-defaults keys: "independentAPPInfoList" ({"time": "yyyy-MM-dd", "info": the broker
// notice list}), the phone keys "<broker>HSYPhoneNO" / "<broker>JZYPhoneNO", "CurrentSecurityName",
// "LastLoginSecurityName", "YRKTradeLastSegmentIndex".
//
// Broker notice list: requestIndependentAPPInfo fetches "/wap/data/qs/common/notice840.json" of
// the configured "NewsConfigServer" at most once a day, on a background queue; it keeps the
// "data" of the document's first element (an array of {"id", "content", "submit"}), and gives up
// silently on anything else.
//
// Clearing the stored accounts also clears the offline position book (WTOfflinePositionBook).
//
// Callable from any thread (each call is one read-change-write); no lock is taken.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "TradeAccountModels.h"
#include "YRKSecurityListItem.h"

namespace yrk {

// What the account store asks of the offline position book (OfflineDataUtil, which installs
// itself when it is first used). Until then the book lives only in its files and flag, and these
// act on them directly.
class WTOfflinePositionBook {
 public:
  virtual ~WTOfflinePositionBook() = default;
  static WTOfflinePositionBook& shared();
  static void setShared(std::shared_ptr<WTOfflinePositionBook> book);

  // The whole book goes: "offlineData.plist" and "offlineDataMneuBook.plist" are removed.
  virtual void deleteOfflineDataFile();
  // The user-defaults flag "syncEntrance".
  virtual void setSyncEntrance(bool on);
  // The account's entry leaves the book.
  virtual void deleteSynchronousWithAccountName(const std::string& accountName, const std::string& securityName) {}
};

class WTUserManagement {
 public:
  using BrokerList = std::vector<std::shared_ptr<YRKSecurityListItem>>;
  using AccountList = std::vector<std::shared_ptr<TradeAccountInfo>>;
  using AddressList = std::vector<std::shared_ptr<YRKSecurityAddressItem>>;
  using LoginTypeList = std::vector<std::shared_ptr<TradeSupportLoginType>>;

  static constexpr char kSecurityCompanyFile[] = "SecurityCompany.plist";
  static constexpr char kSecurityCompanyIDFile[] = "SecurityCompanyID.plist";
  static constexpr char kMobileAccountInfoFile[] = "MobileAccountInfo.plist";
  static constexpr char kSupportLoginAccountTypeFile[] = "SupportLoginAccountType.plist";
  static constexpr char kTradeLoginAccountFile[] = "TradeLoginAccount.plist";
  static constexpr char kTradeLoginWTAddressFile[] = "TradeLoginWTAddress.plist";
  static constexpr char kSupportAccountTypeFile[] = "SupportAccountType.plist";
  static constexpr char kCurrentWTAddressFile[] = "CurrentWTAddress.plist";
  static constexpr char kKeychainService[] = "YRKTradeCommunicationPassword";
  static constexpr char kIndependentAPPInfoList[] = "independentAPPInfoList";
  static constexpr char kNoticePath[] = "/wap/data/qs/common/notice840.json";

  WTUserManagement() = delete;

  // ---- phone registrations ----
  // Broker name -> MobileAccountInfo (with its communication password); absent without a file.
  static fnd::Value getAllMobileAccountInfo();
  static std::shared_ptr<MobileAccountInfo> getMobileAccountInfo(const std::string& brokerName);
  // Adds the record under its qsName unless that name is kept already (then nothing changes).
  static void saveMobileAccountInfo(const std::shared_ptr<MobileAccountInfo>& info);
  static void deleteMobileAccountInfo(const std::string& brokerName);

  // ---- login types ----
  static fnd::Value getSupportLoginType();
  static void saveSupportLoginType(const fnd::Value& object);
  static fnd::Value getSupportLoginAccountType();
  // The broker's stored login types (empty when none).
  static LoginTypeList supportLoginAccountTypes(const std::string& brokerName);
  // The date the broker's login types were saved ("yyyy-MM-dd"), or "".
  static std::string supportLoginAccountTypeDate(const std::string& brokerName);
  static void saveSupportLoginTypeSecurityCompayNameOperationType(const std::optional<LoginTypeList>& types,
                                                                  const std::string& brokerName, int32_t operation);

  // ---- the broker list ----
  static std::optional<BrokerList> getSecurityCompanyList();
  // The stored list, or empty.
  static BrokerList securityCompanyList() { return getSecurityCompanyList().value_or(BrokerList{}); }
  static void saveSecurityCompanyList(const BrokerList& list);
  // Broker name -> number; absent without a file.
  static fnd::Value getSecurityCompanyIDList();
  static std::optional<int64_t> securityCompanyId(const std::string& brokerName);
  static void saveSecurityCompanyIDList(const fnd::Value& ids);
  // The first stored broker of that name.
  static std::shared_ptr<YRKSecurityListItem> securityCompany(const std::string& brokerName);

  static fnd::Value getCurrentWTAddress();
  static void saveCurrentWTAddress(const fnd::Value& object);

  // ---- trade servers ----
  // Broker name -> array of YRKSecurityAddressItem; absent without a file.
  static fnd::Value getTradeLoginWTAddress();
  static AddressList tradeLoginWTAddress(const std::string& brokerName);
  static void saveTradeLoginWTAddressSecurityCompayNameOperationType(const AddressList& list,
                                                                     const std::string& brokerName, int32_t operation);

  // ---- saved accounts ----
  // Broker name -> array of TradeAccountInfo; absent without a file.
  static fnd::Value getTradeLoginAccount();
  static AccountList tradeLoginAccounts(const std::string& brokerName);
  static void saveTradeLoginAccountOperationType(const std::shared_ptr<TradeAccountInfo>& account, int32_t operation);
  static void reorderAccountInfoToFirst(const std::shared_ptr<TradeAccountInfo>& account);
  static void saveAccountWithDic(const fnd::Value& accounts);
  // Kind 1: brokers with a Hong Kong account (login type 3); kind 0: brokers with an account of
  // another login type; each with its whole account array. Other kinds: empty.
  static fnd::Value getAccountListAccoundingToType(int64_t kind);

  // ---- clearing ----
  static void clearTradeAccount();
  static void resetPhoneNoDefaults();

  // ---- broker notices ----
  // Starts the fetch on a background queue unless today's list is stored; answers whether it did.
  static bool requestIndependentAPPInfo();
  // The fetch itself (on the calling thread): true when a new list was stored.
  static bool fetchIndependentAPPInfo();
  // The stored entry {"id", "content", "submit"} of a broker id, or absent.
  static fnd::Value independentAPPInfo(int64_t brokerId);

  // Copies of records (records are not copyable objects).
  static std::shared_ptr<YRKSecurityAddressItem> copyAddress(const YRKSecurityAddressItem& item);
  static AddressList copyAddresses(const AddressList& list);
  static YRKSecurityListItem::PropertyList copyProperties(const YRKSecurityListItem::PropertyList& list);
  static std::shared_ptr<MobileAccountInfo> copyMobile(const MobileAccountInfo& info);

  // Today as "yyyy-MM-dd" (the trade server's date when known, else the device's).
  static std::string today();
  static std::string filePath(const std::string& fileName);
};

}  // namespace yrk
