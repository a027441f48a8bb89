/*
 * Turns the catalogue file into lists of funds and brokers and back, and answers lookups on those
 * lists. Data comes in through read() or, after a download, through fromParser(), and reaches the
 * disk only when write() is called. The lookups work on the lists in this object, so a later
 * write() by someone else shows up only after another read().
 */
#include "YRKCashBoxCatalogue.h"

#include "CommonFileFunc.h"
#include "Foundation/KeyedArchiver.h"

namespace yrk {

std::string YRKCashBoxCatalogue::path() { return CommonFileFunc::getDocumentFilePath(kFileName); }

YRKCashBoxCatalogue YRKCashBoxCatalogue::read() {
  YRKCashBoxCatalogue out;
  const fnd::Value root = fnd::unarchiveValueWithFile(path());
  if (!root.isDictionary()) return out;
  // The flag keeps an empty list apart from an absent one, so write() stores the first as an empty
  // array and leaves the second out.
  out.hasFunds = root[kFundsKey].isArray();
  for (const fnd::Value& f : root[kFundsKey].items())
    if (auto fund = f.objectAs<YRKCashBoxFundEntity>()) out.funds.push_back(fund);
  out.hasBrokers = root[kBrokersKey].isArray();
  for (const fnd::Value& b : root[kBrokersKey].items())
    if (auto broker = b.objectAs<YRKCashBoxSecurityCompanyEntity>()) out.brokers.push_back(broker);
  return out;
}

YRKCashBoxCatalogue YRKCashBoxCatalogue::fromParser(const YRKCashBoxFundListParser& parser) {
  YRKCashBoxCatalogue out;
  // One flag covers both lists; a list that came back empty still counts as present.
  out.hasFunds = out.hasBrokers = parser.hasData();
  if (parser.hasData()) {
    out.funds = parser.fundItems();
    out.brokers = parser.securityCompanyItems();
  }
  return out;
}

bool YRKCashBoxCatalogue::write() const {
  fnd::Value root = fnd::Value::dictionary();
  if (hasFunds) {
    fnd::Value list = fnd::Value::array();
    for (const auto& f : funds)
      if (f) list.append(fnd::Value(f));
    root.set(kFundsKey, list);
  }
  if (hasBrokers) {
    fnd::Value list = fnd::Value::array();
    for (const auto& b : brokers)
      if (b) list.append(fnd::Value(b));
    root.set(kBrokersKey, list);
  }
  return fnd::archiveRootObject(root, path());
}

std::vector<std::string> YRKCashBoxCatalogue::openBrokerNames() const {
  std::vector<std::string> names;
  for (const auto& b : brokers) {
    // A name counts once, by its first record.
    if (broker(b->securityCompanyName) != b) continue;
    bool open = false;
    for (const auto& f : b->fundsInfo) open = open || (f && f->state == "1");
    if (open) names.push_back(b->securityCompanyName);
  }
  return names;
}

std::shared_ptr<YRKCashBoxSecurityCompanyEntity> YRKCashBoxCatalogue::broker(const std::string& name) const {
  for (const auto& b : brokers)
    if (b->securityCompanyName == name) return b;
  return nullptr;
}

std::shared_ptr<YRKCashBoxQSFundEntity> YRKCashBoxCatalogue::currentFund(const std::string& brokerName) const {
  // An empty name means no broker, even if a record has an empty name.
  if (brokerName.empty()) return nullptr;
  auto b = broker(brokerName);
  if (!b) return nullptr;
  for (const auto& f : b->fundsInfo)
    if (f && f->state == "1") return f;
  return nullptr;
}

std::shared_ptr<YRKCashBoxFundEntity> YRKCashBoxCatalogue::fund(const std::string& code) const {
  for (const auto& f : funds)
    if (f->fundCode == code) return f;
  return nullptr;
}

}  // namespace yrk
