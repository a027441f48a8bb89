/*
 * Reads the gateway's JSON reply in two layers: the base parse fills the header, code, text and
 * record list, then a typed override picks fields from the first record. An override must call the
 * base parse first, because firstRecord() judges what that call stored; when no record comes back
 * it returns and leaves its own fields untouched. The login override takes no record and instead
 * writes the session and company to the shared data manager.
 */
#include "YRKJZYHTTPDataParse.h"

#include <cctype>

#include "DLDataManagement.h"
#include "YRKTradeDataManagement.h"

namespace yrk {

namespace jzy_http_data_parse {

// The key's value when `record` has it (absent otherwise).
fnd::Value field(const fnd::Value& record, const char* key) {
  return record.isDictionary() ? record.get(fnd::Value(key)) : fnd::Value();
}

// Scans the text instead of converting it, so a long run of zeros cannot overflow. For " -0 " the
// index passes the blank, the sign, the zero and the last blank and ends at 4, the length, so the
// result is true. "0.0" stops at the point and "--0" at the second sign, so both are false.
bool isZeroText(const std::string& text) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  const size_t digits = i;
  while (i < n && text[i] == '0') ++i;
  if (i == digits) return false;  // no digit at all
  while (i < n && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  return i == n;
}

}  // namespace jzy_http_data_parse

namespace jp = jzy_http_data_parse;

// ---- base ----

bool YRKJZYHTTPDataBaseParse::isSuccessCode(const fnd::Value& code) {
  // The bool test keeps a JSON false from passing as the number 0.
  if (code.isNumber() && !code.isBool()) return code.doubleValue() == 0;
  if (code.isString()) return jp::isZeroText(code.str());
  // An absent code lands here, so an object that has parsed nothing is not a success.
  return false;
}

void YRKJZYHTTPDataBaseParse::parseFromData(const fnd::Bytes& data, const fnd::Value&) {
  const fnd::Value root = rootObject(data);
  const fnd::Value answers = root.isDictionary() ? root["ANSWERS"] : fnd::Value();
  const fnd::Value first = answers.isArray() ? answers.at(0) : fnd::Value();
  // One gate for a body that is not an object, a missing list and a first answer of the wrong
  // type: the members stay unset and the fallback text below applies.
  if (first.isDictionary()) {
    header_ = objectFor(first, "ANS_MSG_HDR");
    const fnd::Value code = rawFor(header_, "MSG_CODE");
    // A code of another type, such as null or a list, is not stored, so the answer counts as
    // having no code.
    if (code.isString() || (code.isNumber() && !code.isBool())) {
      msgCodeValue_ = code;
      msgCode_ = textFor(header_, "MSG_CODE");
    }
    msgText_ = textFor(header_, "MSG_TEXT");
    // Stored whatever its type; firstRecord() checks that it is a list.
    ansData_ = rawFor(first, "ANS_COMM_DATA");
  }
  // Both conditions matter: a reply with code "E01" and no text keeps an empty msgText, since its
  // code was readable.
  if (msgCodeValue_.isAbsent() && msgText_.empty()) msgText_ = kUnreadableText;
}

bool YRKJZYHTTPDataBaseParse::isResponseDataErrorFromData(const fnd::Bytes& data) {
  // A separate base object is used, so this object's fields stay as they are and, on a login
  // parser, the session is not stored a second time.
  YRKJZYHTTPDataBaseParse reading;
  reading.parseFromData(data, fnd::Value());
  return !reading.isSuccess();
}

fnd::Value YRKJZYHTTPDataBaseParse::firstRecord() const {
  if (!isSuccess() || !ansData_.isArray()) return fnd::Value();
  const fnd::Value record = ansData_.at(0);
  // Callers test only for absence, so a first element that is not a dictionary must become absent
  // here.
  return record.isDictionary() ? record : fnd::Value();
}

// ---- typed answers ----

void YRKJZYProtocolInfoDataParse::parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) {
  YRKJZYHTTPDataBaseParse::parseFromData(data, rspData);
  const fnd::Value record = firstRecord();
  if (record.isAbsent()) return;
  userIdClass_ = jp::field(record, "USER_ID_CLS");
  userId_ = jp::field(record, "USER_ID");
  companyId_ = integerOf(jp::field(record, "COMPANY_ID"));
  branchCode_ = jp::field(record, "BRANCH_CODE");
  loginType_ = jp::field(record, "LOGIN_TYPE");
  loginCode_ = jp::field(record, "LOGIN_CODE");
  openDate_ = jp::field(record, "OPEN_DATE");
}

std::string YRKJZYLoginDataParse::requestedCompanyId() const {
  // Taken from the request envelope, not from the reply, so requestParams must be set before the
  // login reply is parsed.
  const fnd::Value data = requestParams()["REQUESTS"].at(0)["REQ_COMM_DATA"];
  return textFor(data, "COMPANY_ID");
}

void YRKJZYLoginDataParse::parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) {
  YRKJZYHTTPDataBaseParse::parseFromData(data, rspData);
  // Set before the success test, so session() shows the header's value even for a refused login;
  // only the shared copy below depends on success.
  setSession(textFor(header(), "SESSION"));
  // A refused or unreadable login leaves the session and company of the last good login.
  if (!isSuccess()) return;
  DLDataManagement& manager = DLDataManagement::sharedDLDataManagement();
  manager.yrkTradeDataManagement().setJzyLoginSession(session());
  const std::string company = requestedCompanyId();
  if (!company.empty()) manager.setJzyCompanyId(company);
}

void YRKJZYCapitalQueryDataParse::parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) {
  YRKJZYHTTPDataBaseParse::parseFromData(data, rspData);
  const fnd::Value record = firstRecord();
  if (record.isAbsent()) return;
  totalVal_ = jp::field(record, "ASSERT_VAL");
  availableBalence_ = jp::field(record, "AVAILABLE");
  totalBalence_ = jp::field(record, "MKT_VAL");
  totalPorfit_ = jp::field(record, kProfitKey);
}

void YRKJZYBankDataParse::parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) {
  YRKJZYHTTPDataBaseParse::parseFromData(data, rspData);
  const fnd::Value record = firstRecord();
  if (record.isAbsent()) return;
  // This code belongs to the record, while isSuccess() tests the header's code, so a caller has to
  // look at both.
  resultCode_ = jp::field(record, "MSG_CODE");
  resultMessage_ = jp::field(record, "MSG_TEXT");
  resultID_ = jp::field(record, "SERIAL_NO");
}

void YRKJZYBankInfoDataParse::parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) {
  YRKJZYHTTPDataBaseParse::parseFromData(data, rspData);
  const fnd::Value record = firstRecord();
  if (record.isAbsent()) return;
  // With several records only the first fills these fields; the others stay reachable through
  // ansData().
  bankID_ = jp::field(record, "EXT_INST");
  cionType_ = jp::field(record, "CURRENCY");
}

void YRKJZYBankBalancesDataParse::parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) {
  YRKJZYHTTPDataBaseParse::parseFromData(data, rspData);
  const fnd::Value record = firstRecord();
  if (record.isAbsent()) return;
  resultCode_ = jp::field(record, "MSG_CODE");
  resultMessage_ = jp::field(record, "MSG_TEXT");
  cionType_ = jp::field(record, "CURRENCY");
  bankBalances_ = jp::field(record, "BALANCE");
}

void YRKJZYFundDataParse::parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) {
  YRKJZYHTTPDataBaseParse::parseFromData(data, rspData);
  const fnd::Value record = firstRecord();
  if (record.isAbsent()) return;
  resultCode_ = jp::field(record, "MSG_CODE");
  resultMessage_ = jp::field(record, "MSG_TEXT");
  balances_ = jp::field(record, "DRAW_AMT");
}

void registerJZYHTTPReplyClasses(fnd::ClassRegistry& r) {
  // The base class stands for the whole group: once it is registered, a repeated call adds
  // nothing.
  if (r.contains(YRKJZYHTTPDataBaseParse::staticClassName())) return;
  r.add<YRKJZYHTTPDataBaseParse, YRKWebMarketResponseDataBase>();
  r.add<YRKJZYSignProtocolDataParse, YRKJZYHTTPDataBaseParse>();
  r.add<YRKJZYBreakOffProtocolDataParse, YRKJZYHTTPDataBaseParse>();
  r.add<YRKJZYProtocolInfoDataParse, YRKJZYHTTPDataBaseParse>();
  r.add<YRKJZYLoginDataParse, YRKJZYHTTPDataBaseParse>();
  r.add<YRKJZYCapitalQueryDataParse, YRKJZYHTTPDataBaseParse>();
  r.add<YRKJZYBankDataParse, YRKJZYHTTPDataBaseParse>();
  r.add<YRKJZYBankInfoDataParse, YRKJZYHTTPDataBaseParse>();
  r.add<YRKJZYBankBalancesDataParse, YRKJZYHTTPDataBaseParse>();
  r.add<YRKJZYFundDataParse, YRKJZYHTTPDataBaseParse>();
  r.add<YRKJZYNormalInfoDataParse, YRKJZYHTTPDataBaseParse>();
}

}  // namespace yrk
