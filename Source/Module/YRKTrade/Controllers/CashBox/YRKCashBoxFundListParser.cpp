#include "YRKCashBoxFundListParser.h"

#include "Foundation/ClassRegistry.h"
#include "Foundation/Text.h"
#include "JSONFormatFunc/JSONFormatFunc.h"

namespace yrk {

namespace cash_box_fund_list_parser_detail {

std::string text(const fnd::Value& dict, const char* key) { return JSONFormatFunc::strValueForKey(key, dict); }

// The entries of a list value (none for anything else).
std::vector<fnd::Value> elements(const fnd::Value& list) {
  std::vector<fnd::Value> out;
  if (!list.isArray()) return out;
  for (size_t i = 0; i < list.count(); ++i) out.push_back(list.at(i));
  return out;
}

}  // namespace cash_box_fund_list_parser_detail

void YRKCashBoxFundListParser::parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) {
  namespace d = cash_box_fund_list_parser_detail;
  const fnd::Value root = JSONDeserializing::objectByJSONData(data);
  if (!root.isDictionary()) return;

  const fnd::Value header = JSONFormatFunc::dictionaryValueForKey("header", root);
  if (header.isDictionary()) {
    const fnd::Value images = JSONFormatFunc::dictionaryValueForKey("images", header);
    homeFundImageUrl_ = fnd::format("%@?ivs=%@", d::text(images, "url"), d::text(images, "ivs"));
    homeImageLinkUrl_ = d::text(images, "page_url");
  }

  const fnd::Value body = JSONFormatFunc::dictionaryValueForKey("data", root);
  if (body.isDictionary()) {
    fundItems_.clear();
    for (const fnd::Value& f : d::elements(JSONFormatFunc::arrayValueForKey("funds", body))) {
      auto fund = std::make_shared<YRKCashBoxFundEntity>();
      fund->fundName = d::text(f, "fname");
      fund->fundCode = d::text(f, "fcode");
      fund->netAssetValue = d::text(f, "jjjz");
      fund->netDate = d::text(f, "fdate");
      fund->yearReturnRatio = d::text(f, "nhsyl");
      fund->state = d::text(f, "state");
      fundItems_.push_back(std::move(fund));
    }
    securityCompanyItems_.clear();
    for (const fnd::Value& b : d::elements(JSONFormatFunc::arrayValueForKey("fundsInfo", body))) {
      auto company = std::make_shared<YRKCashBoxSecurityCompanyEntity>();
      company->securityCompanyName = d::text(b, "bname");
      for (const fnd::Value& q : d::elements(JSONFormatFunc::arrayValueForKey("buys", b))) {
        auto fund = std::make_shared<YRKCashBoxQSFundEntity>();
        fund->fundCode = d::text(q, "jjdm");
        fund->tradeType = fnd::text::intValue(d::text(q, "cz"));
        fund->buyUnit = static_cast<float>(fnd::text::doubleValue(d::text(q, "sgdw")));
        fund->sellUnit = static_cast<float>(fnd::text::doubleValue(d::text(q, "shdw")));
        fund->marketType = d::text(q, "sc");
        fund->state = d::text(q, "state");
        fund->queryFunctionId = d::text(q, "cjcx");
        company->fundsInfo.push_back(std::move(fund));
      }
      securityCompanyItems_.push_back(std::move(company));
    }
  }
  markDone(rspData);
}

void registerCashBoxClasses(fnd::ClassRegistry& registry) {
  registry.add<YRKLTWebResponseDataDefine, YRKWebMarketResponseDataBase>();
  registry.add<YRKCashBoxFundListParser, YRKLTWebResponseDataDefine>();
}

}  // namespace yrk
