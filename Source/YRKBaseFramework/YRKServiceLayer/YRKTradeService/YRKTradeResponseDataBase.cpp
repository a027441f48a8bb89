#include "YRKTradeResponseDataBase.h"

#include <stdexcept>

#include "DLCommonFunc.h"
#include "DLDataManagement.h"
#include "Foundation/Text.h"
#include "JSONFormatFunc/JSONFormatFunc.h"
#include "YRKTradeDataManagement.h"

namespace yrk {

std::shared_ptr<YRKTradeDataManagement> YRKTradeResponseDataBase::tradeDataManagement() const {
  if (auto manager = manager_.lock()) return manager;
  return DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement().sharedAs<YRKTradeDataManagement>();
}

uint32_t YRKTradeResponseDataBase::parseFromData(const fnd::Bytes&, uint32_t) {
  throw std::logic_error("在" + std::string(className()) + "的子类中必须override:parseFromData:headerLen:方法");
}

fnd::Value YRKTradeResponseDataBase::fieldList(const fnd::Bytes& data) const {
  fnd::Value fields = fnd::Value::array();
  const std::string_view raw = fnd::text::bytesView(data);
  std::string text;
  if (isNewMasterStationTag_) {
    auto decoded = fnd::text::gb18030ToUtf8(raw);
    if (!decoded) return fields;
    text = std::move(*decoded);
  } else {
    if (!fnd::text::isValidUtf8(raw)) return fields;
    text.assign(raw);
  }
  size_t start = 0;
  for (;;) {
    const size_t end = text.find('\x01', start);
    if (end == std::string::npos) {
      fields.append(fnd::Value(text.substr(start)));
      break;
    }
    fields.append(fnd::Value(text.substr(start, end - start)));
    start = end + 1;
  }
  return fields;
}

void YRKTradeResponseDataBase::parseErrorDictFromData(const fnd::Bytes& data, uint32_t) {
  fnd::Value fields = fieldList(data);
  requestType_ = DLCommonFunc::getTradeRequestType(fields);
  if (!isSuccess()) {
    auto code = DLCommonFunc::getValueByKey("21008", fields);
    if (code) error21008_ = std::move(code);
  }
}

bool YRKTradeResponseDataBase::readHead(const fnd::Bytes& data, fnd::Value& fields) {
  fields = fieldList(data);
  requestType_ = DLCommonFunc::getTradeRequestType(fields);
  if (isSuccess()) return true;
  errorMessage_ = DLCommonFunc::getValueByKey("21009", fields);
  return false;
}

std::string YRKTradeResponseDataBase::recordValue(const fnd::Value& record, const char* tag) {
  return JSONFormatFunc::strValueForKey(tag, record);
}

uint32_t TRDPackageListData::parseFromData(const fnd::Bytes& data, uint32_t) {
  fnd::Value fields;
  if (readHead(data, fields)) {
    int32_t total = 0;
    listData_ = DLCommonFunc::getTradeListDataTotalCout(fields, &total);
    totalCount_ = total;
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
    if (records.count() > 0) {
      entrustNumber_ = recordValue(records[0], "1042");
      resultMessage_ = recordValue(records[0], "1208");
    }
  }
  return 1;
}

}  // namespace yrk
