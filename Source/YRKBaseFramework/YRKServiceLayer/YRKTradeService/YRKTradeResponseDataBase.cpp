/*
 * Turns the body of a trade reply into results by one of two routes: a full Value list of its
 * fields, or DLTradeFields views that split only as much as a class needs. Both routes take the
 * reply type off the head first, and isSuccess() then chooses between the payload and the 21009
 * text. The result classes differ in what they keep on success; they return 1 for a refusal too,
 * so the return value does not tell the two apart.
 */
#include "YRKTradeResponseDataBase.h"

#include <stdexcept>

#include "DLCommonFunc.h"
#include "DLDataManagement.h"
#include "DLTradeFields.h"
#include "Foundation/Text.h"
#include "JSONFormatFunc/JSONFormatFunc.h"
#include "YRKTradeDataManagement.h"

namespace yrk {

std::shared_ptr<YRKTradeDataManagement> YRKTradeResponseDataBase::tradeDataManagement() const {
  // An expired connection takes the same path as one that was never set: the shared main trade
  // connection answers instead.
  if (auto manager = manager_.lock()) return manager;
  return DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement().sharedAs<YRKTradeDataManagement>();
}

uint32_t YRKTradeResponseDataBase::parseFromData(const fnd::Bytes&, uint32_t) {
  throw std::logic_error("在" + std::string(className()) + "的子类中必须override:parseFromData:headerLen:方法");
}

fnd::Value YRKTradeResponseDataBase::fieldList(const fnd::Bytes& data) const {
  fnd::Value fields = fnd::Value::array();
  const DLTradeFields views(data, isNewMasterStationTag_);
  for (const std::string_view field : views.all()) fields.append(fnd::Value(field));
  return fields;
}

void YRKTradeResponseDataBase::parseErrorDictFromData(const fnd::Bytes& data, uint32_t) {
  {
    // The head alone: a success reads nothing else here.
    DLTradeFields head(data, isNewMasterStationTag_, 2);
    if (readType(head)) return;
  }
  // A fresh split, since the view above stops after two fields; readType consumes the head again,
  // so rest() starts behind it.
  DLTradeFields fields(data, isNewMasterStationTag_);
  readType(fields);
  const auto rest = fields.rest();
  if (const auto at = DLTradeFieldReading::findByKey("21008", rest)) {
    if (auto code = DLTradeFieldReading::valueOf(rest[*at])) error21008_ = std::move(code);
  }
}

bool YRKTradeResponseDataBase::readType(DLTradeFields& fields) {
  size_t consumed = 0;
  requestType_ = DLTradeFieldReading::requestType(fields.rest(), consumed);
  fields.consume(consumed);
  // A type of 5 gives 5 % 2 = 1, a success; 4 gives 0 and -3 gives -1, both refusals.
  return isSuccess();
}

bool YRKTradeResponseDataBase::readHead(const fnd::Bytes& data, fnd::Value& fields) {
  fields = fieldList(data);
  requestType_ = DLCommonFunc::getTradeRequestType(fields);
  if (isSuccess()) return true;
  errorMessage_ = DLCommonFunc::getValueByKey("21009", fields);
  return false;
}

bool YRKTradeResponseDataBase::readHead(DLTradeFields& fields) {
  if (readType(fields)) return true;
  const auto rest = fields.rest();
  const auto at = DLTradeFieldReading::findByKey("21009", rest);
  // Assigned even when the tag is absent, so a text from an earlier parse does not linger.
  errorMessage_ = at ? DLTradeFieldReading::valueOf(rest[*at]) : std::nullopt;
  return false;
}

std::string YRKTradeResponseDataBase::recordValue(const fnd::Value& record, const char* tag) {
  return JSONFormatFunc::strValueForKey(tag, record);
}

uint32_t TRDPackageListData::parseFromData(const fnd::Bytes& data, uint32_t) {
  // The head is split off; the records are read straight from the text after it (a list may
  // hold a thousand of them). A refusal is read whole, for its text.
  DLTradeFields head(data, isNewMasterStationTag(), 2);
  if (readHead(head)) {
    int32_t total = 0;
    listData_ = DLTradeFieldReading::listRecordsInText(head.unsplit(), &total);
    totalCount_ = total;
  } else {
    DLTradeFields fields(data, isNewMasterStationTag());
    // Called for its side effect, errorMessage_; the result is already known to be a refusal.
    readHead(fields);
  }
  return 1;
}

uint32_t TRDPackageSingleResultData::parseFromData(const fnd::Bytes& data, uint32_t) {
  fnd::Value fields;
  if (readHead(data, fields)) dictionaryData_ = DLCommonFunc::getTradeSingleData(fields);
  return 1;
}

uint32_t TRDSimplyResult::parseFromData(const fnd::Bytes& data, uint32_t) {
  fnd::Value fields;
  if (readHead(data, fields)) {
    const fnd::Value records = DLCommonFunc::getTradeListData(fields);
    // Without a record both values stay nullopt; a record that lacks a tag gives "" instead.
    if (records.count() > 0) {
      entrustNumber_ = recordValue(records[0], "1042");
      resultMessage_ = recordValue(records[0], "1208");
    }
  }
  return 1;
}

}  // namespace yrk
