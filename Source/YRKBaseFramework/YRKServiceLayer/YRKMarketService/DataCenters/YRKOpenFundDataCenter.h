#pragma once
// YRKOpenFundDataCenter: the market data centre of the open-fund pages. Each operation adds one
// fund request for the given code to the pending group; its parsed reply is cached under the
// interface number as decimal text. A page adds what its tab needs (for example 2310 with 2311,
// or 2310 with 2316 on a money-fund page), then calls sendAllRequestWithKey.
//
//   request2310WithCode  "2310"  MRDPackageData2310  basic information
//   request2311WithCode  "2311"  MRDPackageData2311  net-value trend
//   request2312WithCode  "2312"  MRDPackageData2312  holdings
//   request2313WithCode  "2313"  MRDPackageData2313  share changes
//   request2314WithCode  "2314"  MRDPackageData2314  holder structure
//   request2315WithCode  "2315"  MRDPackageData2315  description
//   request2316WithCode  "2316"  MRDPackageData2316  money-fund trend
//
// An item that fails stores nothing; the group's answer then hands over what the others stored.

#include "YRKMarketDataCenter.h"

#include <string_view>

namespace yrk {

class YRKOpenFundDataCenter : public YRKMarketDataCenter {
  FND_CLASS(YRKOpenFundDataCenter)
 public:
  void request2310WithCode(std::string_view code);
  void request2311WithCode(std::string_view code);
  void request2312WithCode(std::string_view code);
  void request2313WithCode(std::string_view code);
  void request2314WithCode(std::string_view code);
  void request2315WithCode(std::string_view code);
  void request2316WithCode(std::string_view code);

 private:
  void requestFund(int16_t interfaceNo, std::string_view code);
};

}  // namespace yrk
