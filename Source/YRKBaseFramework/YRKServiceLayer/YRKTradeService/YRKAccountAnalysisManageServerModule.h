#pragma once
// YRKAccountAnalysisManageServerModule: asks one dispatch URL of the account-analysis station for
// the station's servers. The request is the dispatch packet with data type 10000: version, device
// id (the channel number), device type (the terminal id), broker name, department code and trade
// account (each a 16-bit length and UTF-8 bytes), the payment-user and operators flags (0), and a
// kind list holding the single number 1. The answer is a type-1000 packet; its market list holds
// the station servers as "host:port" texts, of which only those splitting into exactly two parts
// at ':' are kept (an IPv6 text has more) and handed to the delegate's
// manageServerModuleGetTradeServerInfo as {"host", "port" (number)} dictionaries, on the main
// queue; an answer of fewer than 6 bytes or a failed request asks the delegate to try again.

#include <string>

#include "YRKManageServerModule.h"

namespace yrk {

class YRKAccountAnalysisManageServerModule : public YRKManageServerModule {
  FND_CLASS(YRKAccountAnalysisManageServerModule)

 public:
  static std::shared_ptr<YRKAccountAnalysisManageServerModule> create();

  static fnd::Bytes makeRequestDataOfMarketInterface1000(const std::string& version, const std::string& deviceID,
                                                         const std::string& deviceType, const std::string& qsName,
                                                         const std::string& str1005, const std::string& str1016,
                                                         int8_t paymentUserFlag, int8_t operatorsFlag,
                                                         const std::vector<int32_t>& svrlist);

  // Handles the bytes of a dispatch answer: fewer than 6 ask the delegate to try again, else
  // the station servers go to it (parsed on the global high-priority queue).
  void parserMRDPackageData10000(const fnd::Bytes& data) { parserMRDPackageData1000(data); }

  std::string qsName() const;
  void setQsName(const std::string& v);
  std::string str1005() const;
  void setStr1005(const std::string& v);
  std::string str1016() const;
  void setStr1016(const std::string& v);

 protected:
  fnd::Bytes requestPacket() const override;
  void deliverLists(const std::shared_ptr<fnd::Object>& reply) override;
  bool keepsSuccessfulUrl() const override { return false; }

 private:
  mutable std::mutex fieldsMutex_;
  std::string qsName_;
  std::string str1005_;
  std::string str1016_;
};

}  // namespace yrk
