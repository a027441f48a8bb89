#pragma once
// Trade replies: the reply body of a C (common, encrypted) or F (raw) request, as the packet layer
// hands it over (header removed, decrypted, checked and inflated), read by the class the request
// named in "RspClass".
//
// Body: fields "tag=value" each closed by 0x01. Field 0 is "8=YRK1.0"; field 1 carries the reply
// type after its "=" (odd: success, even or 0: the gateway refused; then 21008 is the error code
// and 21009 the text for the user). Lists: 21000 list start, 21002 record start, 21003 record
// end, 21001 list end, 1289 the total the gateway holds; every other field after a record start
// belongs to that record (tag text -> value text). Fields may stand outside any list.
//
// Text: UTF-8 on the main connection; GB18030 on the account-analysis connection
// (isNewMasterStationTag). Every reply class here honours the flag: a GB18030 body decodes in
// each of them (a mend: classes that read it as UTF-8 would take every success for a refusal).
// Bytes that are not valid text give an empty field list: type 0, a refusal without text.
//
// Frame of every class: parseErrorDictFromData (type into requestType; on failure the 21008
// code into error21008), then parseFromData (type again; its success branch; on failure
// errorMessage = 21009), which answers 1. Values of records read as "" when absent; loose
// values read with getValueByKey are absent (nullopt) when their tag is missing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace yrk {

class DLTradeFields;
class YRKTradeDataManagement;

class YRKTradeResponseDataBase : public fnd::Object {
  FND_CLASS(YRKTradeResponseDataBase)
 public:
  YRKTradeResponseDataBase() = default;
  static std::shared_ptr<YRKTradeResponseDataBase> defaultResponseData() {
    return std::make_shared<YRKTradeResponseDataBase>();
  }

  // The request's "ReqParam".
  const fnd::Value& requestParams() const { return requestParams_; }
  void setRequestParams(fnd::Value params) { requestParams_ = std::move(params); }
  // The reply type of field 1; 0 when it cannot be read.
  int32_t requestType() const { return requestType_; }
  bool isSuccess() const { return requestType_ % 2 == 1; }
  // The 21009 text of a refusal.
  const std::optional<std::string>& errorMessage() const { return errorMessage_; }
  void setErrorMessage(std::optional<std::string> v) { errorMessage_ = std::move(v); }
  // The 21008 code of a refusal.
  const std::optional<std::string>& error21008() const { return error21008_; }
  bool isNewMasterStationTag() const { return isNewMasterStationTag_; }
  void setIsNewMasterStationTag(bool v) { isNewMasterStationTag_ = v; }
  // The connection that received the reply (the login reply writes its login state there);
  // unset: the data manager's main trade connection.
  std::shared_ptr<YRKTradeDataManagement> tradeDataManagement() const;
  void setTradeDataManagement(std::weak_ptr<YRKTradeDataManagement> manager) { manager_ = std::move(manager); }

  // Abstract: throws std::logic_error "在<class>的子类中必须override:parseFromData:headerLen:方法".
  virtual uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen);
  // The error pre-parse, the same for every class.
  void parseErrorDictFromData(const fnd::Bytes& data, uint32_t headerLen);

  // The body as its list of field texts (an array of strings, in order), decoded as GB18030
  // when isNewMasterStationTag, else UTF-8; empty when the bytes are no valid text.
  fnd::Value fieldList(const fnd::Bytes& data) const;

 protected:
  // Field list and type (into requestType); on failure errorMessage = 21009. Answers the list
  // that remains after the head, and whether the reply is a success.
  bool readHead(const fnd::Bytes& data, fnd::Value& fields);
  // The same over the body's field views (the head is consumed from them): for classes that
  // keep only some of the values of a long body.
  bool readHead(DLTradeFields& fields);
  // A record value: "" when absent.
  static std::string recordValue(const fnd::Value& record, const char* tag);

 private:
  // The type of the head into requestType (the head is consumed); whether it is a success.
  bool readType(DLTradeFields& fields);

  fnd::Value requestParams_;
  int32_t requestType_ = 0;
  std::optional<std::string> errorMessage_;
  std::optional<std::string> error21008_;
  bool isNewMasterStationTag_ = false;
  std::weak_ptr<YRKTradeDataManagement> manager_;
};

using YRKTradeResponseDataPtr = std::shared_ptr<YRKTradeResponseDataBase>;

// The records of the first list (tag text -> value text), and the total (1289, else the number
// of records read).
class TRDPackageListData : public YRKTradeResponseDataBase {
  FND_CLASS(TRDPackageListData)
 public:
  int32_t totalCount() const { return totalCount_; }
  const fnd::Value& listData() const { return listData_; }
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

 private:
  int32_t totalCount_ = 0;
  fnd::Value listData_ = fnd::Value::array();
};

// Every field after the head as one dictionary (list markers included; the last of a repeated
// tag wins; values cut at their first NUL).
class TRDPackageSingleResultData : public YRKTradeResponseDataBase {
  FND_CLASS(TRDPackageSingleResultData)
 public:
  const fnd::Value& dictionaryData() const { return dictionaryData_; }
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

 private:
  fnd::Value dictionaryData_ = fnd::Value::dictionary();
};

// Orders, cancellations, password changes: 1042 (entrust number) and 1208 (message) of the first
// record of the first list; both absent without a record.
class TRDSimplyResult : public YRKTradeResponseDataBase {
  FND_CLASS(TRDSimplyResult)
 public:
  const std::optional<std::string>& entrustNumber() const { return entrustNumber_; }
  const std::optional<std::string>& resultMessage() const { return resultMessage_; }
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

 private:
  std::optional<std::string> entrustNumber_;
  std::optional<std::string> resultMessage_;
};

// Registers every trade reply class (generic, handshake, registration and login).
void registerTradeReplyClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

}  // namespace yrk
