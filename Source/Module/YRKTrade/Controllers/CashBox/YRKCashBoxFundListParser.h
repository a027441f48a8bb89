#pragma once
// The cash-box fund list: the JSON document the cash-box home page fetches over HTTP, read by
// YRKCashBoxFundListParser (the page names it as the request's reply class), and the plain
// records it fills.
//
// Document (other keys are ignored):
//   {"header": {"images": {"url", "ivs", "page_url"}},
//    "data": {"funds": [fund, ...], "fundsInfo": [{"bname", "buys": [broker fund, ...]}, ...]}}
//   fund:        "fname" fundName, "fcode" fundCode, "jjjz" netAssetValue, "fdate" netDate,
//                "nhsyl" yearReturnRatio, "state" state (texts)
//   broker fund: "jjdm" fundCode, "cz" tradeType (integer value of the text), "sgdw" buyUnit and
//                "shdw" sellUnit (float values of the texts), "sc" marketType, "state" state,
//                "cjcx" queryFunctionId
// Every text is read as JSONFormatFunc::strValueForKey reads it: a number as its decimal text,
// a list as its elements joined by ",", "" for anything else; the numeric fields are read from
// that text, so "100" and 100 both give 100.
//
// parseFromData:
// - a body that is not a JSON object changes nothing, and the response dictionary keeps its
//   "responseFlag";
// - with a "header" object: homeFundImageUrl = "<images.url>?ivs=<images.ivs>" (without "images"
//   the fixed part "?ivs=" alone) and homeImageLinkUrl = images.page_url; without a "header"
//   both stay absent (empty texts);
// - with a "data" object: fundItems and securityCompanyItems in document order, each empty when
//   its list is missing;
// - then "responseFlag" = 1.
// parsed() tells whether the body was a JSON object (the page keeps its catalogue file otherwise);
// hasData() whether it held a "data" object (without one both lists stay unset).
// A parser belongs to the one reply it reads.
//
// The three records adopt keyed coding (the catalogue file "CashBoxFund.plist",
// YRKCashBoxCatalogue.h): each field under its own name; buyUnit and sellUnit as floating-point
// numbers, tradeType as an integer, fundsInfo with its records.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/KeyedArchiver.h"
#include "YRKLTWebResponseDataDefine.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

// A fund shown on the cash-box home page.
class YRKCashBoxFundEntity : public fnd::Object, public fnd::Coding {
  FND_CLASS(YRKCashBoxFundEntity)

 public:
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
  std::string fundName, fundCode, netAssetValue, netDate, yearReturnRatio, state;
};

// A fund as one broker trades it.
class YRKCashBoxQSFundEntity : public fnd::Object, public fnd::Coding {
  FND_CLASS(YRKCashBoxQSFundEntity)

 public:
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
  std::string fundCode, marketType, state, queryFunctionId;
  int32_t tradeType = 0;
  float buyUnit = 0;
  float sellUnit = 0;
};

// A broker and the cash-box funds it trades.
class YRKCashBoxSecurityCompanyEntity : public fnd::Object, public fnd::Coding {
  FND_CLASS(YRKCashBoxSecurityCompanyEntity)

 public:
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
  std::string securityCompanyName;
  std::vector<std::shared_ptr<YRKCashBoxQSFundEntity>> fundsInfo;
};

class YRKCashBoxFundListParser : public YRKLTWebResponseDataDefine {
  FND_CLASS(YRKCashBoxFundListParser)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;

  bool parsed() const { return parsed_; }
  bool hasData() const { return hasData_; }
  const std::string& homeFundImageUrl() const { return homeFundImageUrl_; }
  const std::string& homeImageLinkUrl() const { return homeImageLinkUrl_; }
  const std::vector<std::shared_ptr<YRKCashBoxFundEntity>>& fundItems() const { return fundItems_; }
  const std::vector<std::shared_ptr<YRKCashBoxSecurityCompanyEntity>>& securityCompanyItems() const {
    return securityCompanyItems_;
  }

 private:
  bool parsed_ = false;
  bool hasData_ = false;
  std::string homeFundImageUrl_;
  std::string homeImageLinkUrl_;
  std::vector<std::shared_ptr<YRKCashBoxFundEntity>> fundItems_;
  std::vector<std::shared_ptr<YRKCashBoxSecurityCompanyEntity>> securityCompanyItems_;
};

// Registers the parser (and its lottery base) by class name, for the HTTP request layer, and the
// records, for the catalogue file.
void registerCashBoxClasses(fnd::ClassRegistry& registry);

}  // namespace yrk
