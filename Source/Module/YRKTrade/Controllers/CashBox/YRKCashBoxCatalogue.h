#pragma once
// YRKCashBoxCatalogue: the cash-box catalogue file "CashBoxFund.plist" in Documents, and the
// notions the cash-box pages read from it.
//
// File: one keyed archive whose root is a dictionary of "AllFundItems" (the funds,
// YRKCashBoxFundEntity, in catalogue order) and "SecurityCompany" (the brokers,
// YRKCashBoxSecurityCompanyEntity); either may be missing. write() replaces the file whole
// (atomically); there is no copy in memory: read() unarchives the file each time, so a page
// always sees the last catalogue written. A missing or damaged file reads as an empty catalogue.
//
// Derived notions:
// - a broker is open when one of its funds has state "1" (openBrokerNames, in file order, each
//   name once, judged by its first record);
// - the current broker record is the first record of a name: later ones are never looked at;
// - the current fund of a broker is its first fund with state "1".
//
// Main thread (the file is small and read where a page needs it).

#include <memory>
#include <string>
#include <vector>

#include "YRKCashBoxFundListParser.h"

namespace yrk {

struct YRKCashBoxCatalogue {
  static constexpr char kFileName[] = "CashBoxFund.plist";
  static constexpr char kFundsKey[] = "AllFundItems";
  static constexpr char kBrokersKey[] = "SecurityCompany";

  std::vector<std::shared_ptr<YRKCashBoxFundEntity>> funds;
  std::vector<std::shared_ptr<YRKCashBoxSecurityCompanyEntity>> brokers;
  bool hasFunds = false;
  bool hasBrokers = false;

  // The file's path (CommonFileFunc::getDocumentFilePath).
  static std::string path();
  static YRKCashBoxCatalogue read();
  // The catalogue of a parsed download (a list the parser did not get is left out).
  static YRKCashBoxCatalogue fromParser(const YRKCashBoxFundListParser& parser);
  // Replaces the file; false (the old file kept) when it could not be written.
  bool write() const;

  std::vector<std::string> openBrokerNames() const;
  std::shared_ptr<YRKCashBoxSecurityCompanyEntity> broker(const std::string& name) const;
  std::shared_ptr<YRKCashBoxQSFundEntity> currentFund(const std::string& brokerName) const;
  std::shared_ptr<YRKCashBoxFundEntity> fund(const std::string& code) const;
};

}  // namespace yrk
