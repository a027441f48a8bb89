#pragma once
// The reply parsers of the broker HTTP gateway (requests: YRKJZYHTTPDataInterface). The gateway
// answers every request with one JSON object:
//
//   {"ANSWERS": [{"ANS_MSG_HDR": {"MSG_CODE": 0 | "0" | <error>, "MSG_TEXT": <message>,
//                                 "SESSION": <session, login only>},
//                 "ANS_COMM_DATA": [<record>, ...]}]}
//
// Only the first answer is read. YRKTradeHttpRequest makes the parser named by the request's
// "responseclass", hands it the request's envelope as requestParams, lets it read the body, and
// calls the page's failure callback when isResponseDataErrorFromData says so, else its success
// callback. Values are kept as the JSON gives them (texts, or numbers where the gateway sends
// numbers).
//
// YRKJZYHTTPDataBaseParse reads msgCode and msgText of the header and ansData (the records).
// The typed subclasses read the first record, only when the answer is a success and ansData is
// a non-empty list; an absent key leaves its property absent.
//
// Success: a code that is the number 0 or a text that reads whole as the integer 0 ("0", " 00").
// Mends:
// - A body that is not a JSON object, has no answer, or whose answer has no code (a text or a
//   number) is an error, never an empty success: the failure callback gets the object, whose
//   msgText is the gateway's text or, when there is none, "数据解析失败". A code text that is not
//   a number ("E01") is an error too.
// - The login parser stores the gateway session only from a successful login (with the
//   company number of the login request as DLDataManagement's jzyCompanyId); a refused login
//   keeps the stored session and company.
// - The capital parser reads the total profit from kProfitKey.
//
// Nothing here logs a reply or a session.

#include <cstdint>
#include <string>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Value.h"
#include "YRKWebMarketResponseDataBase.h"

namespace yrk {

class YRKJZYHTTPDataBaseParse : public YRKWebMarketResponseDataBase {
  FND_CLASS(YRKJZYHTTPDataBaseParse)

 public:
  static constexpr char kUnreadableText[] = "数据解析失败";

  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;
  bool isResponseDataErrorFromData(const fnd::Bytes& data) override;

  // "MSG_CODE" as text ("" when the answer has none) and as it came.
  const std::string& msgCode() const { return msgCode_; }
  const fnd::Value& msgCodeValue() const { return msgCodeValue_; }
  const std::string& msgText() const { return msgText_; }
  // The header's "SESSION"; read by the login parser only.
  const std::string& session() const { return session_; }
  const fnd::Value& ansData() const { return ansData_; }
  // The answer was read and its code says success.
  bool isSuccess() const { return isSuccessCode(msgCodeValue_); }

  // Success test of a "MSG_CODE" value (see the file comment).
  static bool isSuccessCode(const fnd::Value& code);

 protected:
  // The first record of a successful answer with records; absent otherwise.
  fnd::Value firstRecord() const;
  // The answer's header dictionary (absent when the body had none).
  const fnd::Value& header() const { return header_; }
  void setSession(std::string v) { session_ = std::move(v); }

 private:
  std::string msgCode_;
  fnd::Value msgCodeValue_;
  std::string msgText_;
  std::string session_;
  fnd::Value ansData_;
  fnd::Value header_;
};

// 600001, 600002: nothing beyond the base.
class YRKJZYSignProtocolDataParse : public YRKJZYHTTPDataBaseParse {
  FND_CLASS(YRKJZYSignProtocolDataParse)
};

class YRKJZYBreakOffProtocolDataParse : public YRKJZYHTTPDataBaseParse {
  FND_CLASS(YRKJZYBreakOffProtocolDataParse)
};

// 600130 to 600200, 600230, 600330, 600340: the pages read ansData.
class YRKJZYNormalInfoDataParse : public YRKJZYHTTPDataBaseParse {
  FND_CLASS(YRKJZYNormalInfoDataParse)
};

// 600003.
class YRKJZYProtocolInfoDataParse : public YRKJZYHTTPDataBaseParse {
  FND_CLASS(YRKJZYProtocolInfoDataParse)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;

  const fnd::Value& userIdClass() const { return userIdClass_; }  // "USER_ID_CLS"
  const fnd::Value& userId() const { return userId_; }            // "USER_ID"
  int64_t companyId() const { return companyId_; }                // "COMPANY_ID" (0 when absent)
  const fnd::Value& branchCode() const { return branchCode_; }    // "BRANCH_CODE"
  const fnd::Value& loginType() const { return loginType_; }      // "LOGIN_TYPE"
  const fnd::Value& loginCode() const { return loginCode_; }      // "LOGIN_CODE"
  const fnd::Value& openDate() const { return openDate_; }        // "OPEN_DATE"

 private:
  fnd::Value userIdClass_, userId_, branchCode_, loginType_, loginCode_, openDate_;
  int64_t companyId_ = 0;
};

// 600010: stores the session of a successful login in the trade data manager.
class YRKJZYLoginDataParse : public YRKJZYHTTPDataBaseParse {
  FND_CLASS(YRKJZYLoginDataParse)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;
  // "COMPANY_ID" of the login request this reply answers ("" when unknown).
  std::string requestedCompanyId() const;
};

// 600120.
class YRKJZYCapitalQueryDataParse : public YRKJZYHTTPDataBaseParse {
  FND_CLASS(YRKJZYCapitalQueryDataParse)

 public:
  // The record key of the total profit or loss: the key the capital view reads for the
  // gateway's profit.
  static constexpr char kProfitKey[] = "OUTSTANDING";

  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;

  const fnd::Value& totalVal() const { return totalVal_; }                  // "ASSERT_VAL"
  const fnd::Value& availableBalence() const { return availableBalence_; }  // "AVAILABLE"
  const fnd::Value& totalBalence() const { return totalBalence_; }          // "MKT_VAL"
  const fnd::Value& totalPorfit() const { return totalPorfit_; }            // kProfitKey

 private:
  fnd::Value totalVal_, availableBalence_, totalBalence_, totalPorfit_;
};

// 600210, 600220: the record carries the transfer's own code and text.
class YRKJZYBankDataParse : public YRKJZYHTTPDataBaseParse {
  FND_CLASS(YRKJZYBankDataParse)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;

  const fnd::Value& resultCode() const { return resultCode_; }        // record "MSG_CODE"
  const fnd::Value& resultMessage() const { return resultMessage_; }  // record "MSG_TEXT"
  const fnd::Value& resultID() const { return resultID_; }            // "SERIAL_NO"

 private:
  fnd::Value resultCode_, resultMessage_, resultID_;
};

// 600360.
class YRKJZYBankInfoDataParse : public YRKJZYHTTPDataBaseParse {
  FND_CLASS(YRKJZYBankInfoDataParse)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;

  const fnd::Value& bankID() const { return bankID_; }      // "EXT_INST"
  const fnd::Value& cionType() const { return cionType_; }  // "CURRENCY"

 private:
  fnd::Value bankID_, cionType_;
};

// 600310.
class YRKJZYBankBalancesDataParse : public YRKJZYHTTPDataBaseParse {
  FND_CLASS(YRKJZYBankBalancesDataParse)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;

  const fnd::Value& resultCode() const { return resultCode_; }        // record "MSG_CODE"
  const fnd::Value& resultMessage() const { return resultMessage_; }  // record "MSG_TEXT"
  const fnd::Value& cionType() const { return cionType_; }            // "CURRENCY"
  const fnd::Value& bankBalances() const { return bankBalances_; }    // "BALANCE"

 private:
  fnd::Value resultCode_, resultMessage_, cionType_, bankBalances_;
};

// 600402.
class YRKJZYFundDataParse : public YRKJZYHTTPDataBaseParse {
  FND_CLASS(YRKJZYFundDataParse)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;

  const fnd::Value& resultCode() const { return resultCode_; }        // record "MSG_CODE"
  const fnd::Value& resultMessage() const { return resultMessage_; }  // record "MSG_TEXT"
  const fnd::Value& balances() const { return balances_; }            // "DRAW_AMT"

 private:
  fnd::Value resultCode_, resultMessage_, balances_;
};

void registerJZYHTTPReplyClasses(fnd::ClassRegistry& registry);

}  // namespace yrk
