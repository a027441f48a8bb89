#pragma once
// The records of brokers' customers: a phone registration with a broker (MobileAccountInfo), a
// saved trade account (TradeAccountInfo), a login account type a broker accepts
// (TradeSupportLoginType), the login state of the running trade session (TradeLoginInfo), the
// records of the older account store (WTAccount, WTAccountVirud), and the two records a login
// reply fills (ShareholderInfo, TableHeaderInfo). The broker itself is YRKSecurityListItem.
//
// Archived records take only the keys present when read back: a missing text reads as "" and a
// missing number as 0. The communication password of a phone registration is key material of
// the verification packet: it is never written into an archive (the account store keeps it in
// the keychain); an archive of an older version that still carries one is read, so that the
// store can move it.
//
// TradeLoginInfo is read by the request builders (on the sender's queue) and completed by the
// login reply (on the socket thread): its fields sit behind a lock and are read as one copy, so
// that one request takes all of them from the same moment. Its password is held in memory only
// and is never archived or logged.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Foundation/ClassRegistry.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/Object.h"
#include "YRKSecurityListItem.h"

namespace yrk {

// Archive keys: "qsName", "cellPhone", "loginViewType", "securityCompanyId" (and, read only,
// "verifyCode").
class MobileAccountInfo : public fnd::Object, public fnd::Coding {
  FND_CLASS(MobileAccountInfo)
 public:
  const std::string& qsName() const { return qsName_; }
  void setQsName(std::string v) { qsName_ = std::move(v); }
  const std::string& cellPhone() const { return cellPhone_; }
  void setCellPhone(std::string v) { cellPhone_ = std::move(v); }
  // The communication password the broker issued for this phone.
  const std::string& verifyCode() const { return verifyCode_; }
  void setVerifyCode(std::string v) { verifyCode_ = std::move(v); }
  int32_t loginViewType() const { return loginViewType_; }
  void setLoginViewType(int32_t v) { loginViewType_ = v; }
  const std::string& securityCompanyId() const { return securityCompanyId_; }
  void setSecurityCompanyId(std::string v) { securityCompanyId_ = std::move(v); }

  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
  std::string description() const override;

 private:
  std::string qsName_;
  std::string cellPhone_;
  std::string verifyCode_;
  int32_t loginViewType_ = 0;
  std::string securityCompanyId_;
};

// One saved trade account. Archive keys, in this order: "tradeAccount", "accountType",
// "departmentCode", "securityCompanyName", "tradeLoginType", "addressList",
// "extendPropertyData", "yunLoginType", "securityCompanyId", "hsyTargetcompID".
class TradeAccountInfo : public fnd::Object, public fnd::Coding {
  FND_CLASS(TradeAccountInfo)
 public:
  using AddressList = std::vector<std::shared_ptr<YRKSecurityAddressItem>>;
  using PropertyList = std::vector<std::shared_ptr<YRKSecurityExtendPropertyItem>>;

  const std::string& tradeAccount() const { return tradeAccount_; }
  void setTradeAccount(std::string v) { tradeAccount_ = std::move(v); }
  const std::string& accountType() const { return accountType_; }
  void setAccountType(std::string v) { accountType_ = std::move(v); }
  const std::string& departmentCode() const { return departmentCode_; }
  void setDepartmentCode(std::string v) { departmentCode_ = std::move(v); }
  const std::string& securityCompanyName() const { return securityCompanyName_; }
  void setSecurityCompanyName(std::string v) { securityCompanyName_ = std::move(v); }
  // 0 ordinary, 1 margin, 2 option, 3 Hong Kong.
  int32_t tradeLoginType() const { return tradeLoginType_; }
  void setTradeLoginType(int32_t v) { tradeLoginType_ = v; }
  const AddressList& addressList() const { return addressList_; }
  void setAddressList(AddressList v) { addressList_ = std::move(v); }
  const PropertyList& extendPropertyData() const { return extendPropertyData_; }
  void setExtendPropertyData(PropertyList v) { extendPropertyData_ = std::move(v); }
  // 0 the trade protocol, 1 the open trading platform (HSY), 2 the broker HTTP gateway (JZY).
  int32_t YunLoginType() const { return YunLoginType_; }
  void setYunLoginType(int32_t v) { YunLoginType_ = v; }
  const std::string& securityCompanyId() const { return securityCompanyId_; }
  void setSecurityCompanyId(std::string v) { securityCompanyId_ = std::move(v); }
  const std::string& hsyTargetcompID() const { return hsyTargetcompID_; }
  void setHsyTargetcompID(std::string v) { hsyTargetcompID_ = std::move(v); }

  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;

 private:
  std::string tradeAccount_;
  std::string accountType_;
  std::string departmentCode_;
  std::string securityCompanyName_;
  int32_t tradeLoginType_ = 0;
  AddressList addressList_;
  PropertyList extendPropertyData_;
  int32_t YunLoginType_ = 0;
  std::string securityCompanyId_;
  std::string hsyTargetcompID_;
};

// Archive keys: "accountType", "exchangeName", "suitScope".
class TradeSupportLoginType : public fnd::Object, public fnd::Coding {
  FND_CLASS(TradeSupportLoginType)
 public:
  const std::string& accountType() const { return accountType_; }
  void setAccountType(std::string v) { accountType_ = std::move(v); }
  const std::string& exchangeName() const { return exchangeName_; }
  void setExchangeName(std::string v) { exchangeName_ = std::move(v); }
  const std::string& suitScope() const { return suitScope_; }
  void setSuitScope(std::string v) { suitScope_ = std::move(v); }

  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;

 private:
  std::string accountType_;
  std::string exchangeName_;
  std::string suitScope_;
};

// The login state of the running trade session; not archived.
class TradeLoginInfo : public fnd::Object {
  FND_CLASS(TradeLoginInfo)
 public:
  struct Fields {
    int32_t currentLoginType = 0;  // 0 ordinary, 1 margin, 2 option, 3 Hong Kong
    std::string guid;              // the session id (21010); empty: no common block is sent
    std::string clientType;
    std::string checkNumber;
    std::string macAddress;  // the terminal identification: the phone verified for the broker
    std::string departmentCode;
    std::string accountID;
    std::string password;  // memory only
    std::string funVersion;
    std::string tradeAccount;
    std::string tradeAccountType;
    std::string DBPLoginType;
    std::string LoginName;
    std::string JGDSupportCurrencyFlag;
    std::string str1562;
    std::string isNeedMoneyPassword;
    std::string str1291;
    std::string str1292;
    std::string str1799;
    std::string str1403;
  };

  ~TradeLoginInfo() override;

  // A consistent copy of every field.
  Fields fields() const;
  // Changes fields under the lock.
  void update(const std::function<void(Fields&)>& change);

  std::string guid() const;
  int32_t currentLoginType() const;
  // Never shows the password.
  std::string description() const override;

 private:
  mutable std::mutex mutex_;
  Fields fields_;
};

// A shareholder account of the logged-in trade account.
class ShareholderInfo : public fnd::Object {
  FND_CLASS(ShareholderInfo)
 public:
  std::string shareholderAccount;
  std::string userName;
  std::string accountType;
  std::string masterSlaveFlag;
};

// One column of a trade list: the field tag and its title. Archive keys "columnFieldKey" and
// "columnFieldTitle".
class TableHeaderInfo : public fnd::Object, public fnd::Coding {
  FND_CLASS(TableHeaderInfo)
 public:
  TableHeaderInfo() = default;
  TableHeaderInfo(std::string key, std::string title) : columnFieldKey(std::move(key)), columnFieldTitle(std::move(title)) {}
  std::string columnFieldKey;
  std::string columnFieldTitle;

  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
};

// An account of the older account store. Eight texts, each archived under its own name.
class WTAccount : public fnd::Object, public fnd::Coding {
  FND_CLASS(WTAccount)
 public:
  std::string accountID;
  std::string accountType;
  std::string accountTypeCode;
  std::string phoneNumber;
  std::string verifyCode;
  std::string traderName;
  std::string departmentName;
  std::string departmentCode;

  std::shared_ptr<WTAccount> copy() const { return std::make_shared<WTAccount>(*this); }
  void setValueOfAccount(const WTAccount& other);
  void accountLog() const {}

  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
  WTAccount() = default;
  WTAccount(const WTAccount& other) : fnd::Object(), fnd::Coding() { setValueOfAccount(other); }
};

// The accounts of one broker in the older store (defaults key "yrkAccountGroups"). Archive keys
// "traderName", "phoneNumber", "verifyCode", "accounts".
class WTAccountVirud : public fnd::Object, public fnd::Coding {
  FND_CLASS(WTAccountVirud)
 public:
  WTAccountVirud() = default;
  explicit WTAccountVirud(std::string name) : traderName(std::move(name)) {}
  WTAccountVirud(const WTAccountVirud& other)
      : fnd::Object(), fnd::Coding(), traderName(other.traderName), phoneNumber(other.phoneNumber),
        verifyCode(other.verifyCode), accounts(other.accounts) {}

  std::string traderName;
  std::string phoneNumber;
  std::string verifyCode;
  // Shared between a group and its copies.
  std::shared_ptr<std::vector<std::shared_ptr<WTAccount>>> accounts = std::make_shared<std::vector<std::shared_ptr<WTAccount>>>();

  // Appends a non-null account, announcing the change of "accounts" to its observers.
  void addAccount(const std::shared_ptr<WTAccount>& account);
  // Removes every account with the same accountID and accountType.
  void deleteAccount(const WTAccount& account);
  std::shared_ptr<WTAccount> lastAccount() const;
  std::shared_ptr<WTAccountVirud> copy() const { return std::make_shared<WTAccountVirud>(*this); }
  void accountVirudLog() const;

  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
};

// Registers the archivable records (and the broker records) for unarchiving by class name.
void registerTradeAccountClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

}  // namespace yrk
