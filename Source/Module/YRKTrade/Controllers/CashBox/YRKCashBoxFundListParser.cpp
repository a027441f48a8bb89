/*
 * Reads the cash-box download into entities and lets those entities be archived. parseFromData()
 * takes the home picture from the header and the funds and brokers from the data part, each
 * independent of the other. Each broker holds its own list of the funds it trades, separate from
 * the general fund list. The coder methods below save and restore the same entities under fixed
 * keys.
 */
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
  // A body that is no JSON object returns here, before markDone(), and leaves the fields as they
  // were.
  if (!root.isDictionary()) return;
  parsed_ = true;

  const fnd::Value header = JSONFormatFunc::dictionaryValueForKey("header", root);
  if (header.isDictionary()) {
    const fnd::Value images = JSONFormatFunc::dictionaryValueForKey("images", header);
    // The parts are joined without a check: "a.png" and "7" give "a.png?ivs=7", and two empty
    // parts still give "?ivs=".
    homeFundImageUrl_ = fnd::format("%@?ivs=%@", d::text(images, "url"), d::text(images, "ivs"));
    homeImageLinkUrl_ = d::text(images, "page_url");
  }

  const fnd::Value body = JSONFormatFunc::dictionaryValueForKey("data", root);
  if (body.isDictionary()) {
    hasData_ = true;
    // Lists are cleared only once a data part is there, so parsing again replaces the entries
    // instead of adding to them, and a reply with only a header keeps the earlier ones.
    fundItems_.clear();
    // One entity is made for each element, with no filtering, so the list keeps the order and
    // length of the reply.
    for (const fnd::Value& f : d::elements(JSONFormatFunc::arrayValueForKey("funds", body))) {
      auto fund = std::make_shared<YRKCashBoxFundEntity>();
      fund->fundName = d::text(f, "fname");
      fund->fundCode = d::text(f, "fcode");
      // Value, date and yearly return stay text, so they can be shown as they were sent.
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
        // Only the trade type and the two units become numbers; the units are narrowed to float,
        // so long decimals lose digits.
        fund->buyUnit = static_cast<float>(fnd::text::doubleValue(d::text(q, "sgdw")));
        fund->sellUnit = static_cast<float>(fnd::text::doubleValue(d::text(q, "shdw")));
        fund->marketType = d::text(q, "sc");
        // Kept as text because the catalogue compares it with "1" to find a broker's current fund.
        fund->state = d::text(q, "state");
        fund->queryFunctionId = d::text(q, "cjcx");
        company->fundsInfo.push_back(std::move(fund));
      }
      securityCompanyItems_.push_back(std::move(company));
    }
  }
  markDone(rspData);
}

// These keys are the file format: decoding looks fields up by name, so renaming one here or in
// initWithCoder() alone would lose that field. The order of the calls carries no meaning.
void YRKCashBoxFundEntity::encodeWithCoder(fnd::KeyedArchiver& c) const {
  c.encode("fundName", fundName);
  c.encode("fundCode", fundCode);
  c.encode("netAssetValue", netAssetValue);
  c.encode("netDate", netDate);
  c.encode("yearReturnRatio", yearReturnRatio);
  c.encode("state", state);
}

void YRKCashBoxFundEntity::initWithCoder(const fnd::KeyedUnarchiver& c) {
  fundName = c.decodeString("fundName");
  fundCode = c.decodeString("fundCode");
  netAssetValue = c.decodeString("netAssetValue");
  netDate = c.decodeString("netDate");
  yearReturnRatio = c.decodeString("yearReturnRatio");
  state = c.decodeString("state");
}

void YRKCashBoxQSFundEntity::encodeWithCoder(fnd::KeyedArchiver& c) const {
  c.encode("fundCode", fundCode);
  c.encode("marketType", marketType);
  c.encode("state", state);
  c.encode("queryFunctionId", queryFunctionId);
  c.encode("tradeType", int64_t(tradeType));
  // Widening a float to double is exact, so narrowing it again in initWithCoder() gives back the
  // same value.
  c.encode("buyUnit", double(buyUnit));
  c.encode("sellUnit", double(sellUnit));
}

void YRKCashBoxQSFundEntity::initWithCoder(const fnd::KeyedUnarchiver& c) {
  fundCode = c.decodeString("fundCode");
  marketType = c.decodeString("marketType");
  state = c.decodeString("state");
  queryFunctionId = c.decodeString("queryFunctionId");
  tradeType = static_cast<int32_t>(c.decodeInt("tradeType"));
  buyUnit = static_cast<float>(c.decodeDouble("buyUnit"));
  sellUnit = static_cast<float>(c.decodeDouble("sellUnit"));
}

void YRKCashBoxSecurityCompanyEntity::encodeWithCoder(fnd::KeyedArchiver& c) const {
  c.encode("securityCompanyName", securityCompanyName);
  fnd::Value funds = fnd::Value::array();
  // Null entries are left out, so the archived list may be shorter than the one in memory.
  for (const auto& f : fundsInfo)
    if (f) funds.append(fnd::Value(std::static_pointer_cast<fnd::Object>(f)));
  c.encode("fundsInfo", funds);
}

void YRKCashBoxSecurityCompanyEntity::initWithCoder(const fnd::KeyedUnarchiver& c) {
  securityCompanyName = c.decodeString("securityCompanyName");
  // Decoding replaces the funds already held instead of adding to them.
  fundsInfo.clear();
  // Entries that are not broker funds are skipped, so one odd element does not cost the rest of
  // the list.
  for (const fnd::Value& f : c.decode("fundsInfo").items())
    if (auto fund = f.objectAs<YRKCashBoxQSFundEntity>()) fundsInfo.push_back(fund);
}

// Makes these classes known to the registry, which can create an object from its class name. The
// shared reply class is added before the parser that names it as its parent, and the three
// entities are added without one.
void registerCashBoxClasses(fnd::ClassRegistry& registry) {
  registry.add<YRKLTWebResponseDataDefine, YRKWebMarketSubInterfaceResponseData>();
  registry.add<YRKCashBoxFundListParser, YRKLTWebResponseDataDefine>();
  registry.add<YRKCashBoxFundEntity>();
  registry.add<YRKCashBoxQSFundEntity>();
  registry.add<YRKCashBoxSecurityCompanyEntity>();
}

}  // namespace yrk
