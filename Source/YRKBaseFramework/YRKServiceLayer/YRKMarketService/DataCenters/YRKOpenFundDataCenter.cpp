/*
 * Turns the open-fund requests into calls of one helper, which builds the market request for a
 * fund code and adds it to the group; nothing here sends that group.
 */
#include "YRKOpenFundDataCenter.h"

#include "YRKMarketDataInterface.h"

#include <string>

namespace yrk {

// The number serves twice, as the interface to ask and as the cache key, so 2310 goes under "2310"
// and two codes asked through one interface share a key.
void YRKOpenFundDataCenter::requestFund(int16_t interfaceNo, std::string_view code) {
  // The fund requests carry only the code; reply tag 0, reply parsed.
  addCachedRequest(YRKMarketDataInterface::requestStkInfoByCode(interfaceNo, 0, code, true),
                   std::to_string(interfaceNo));
}

void YRKOpenFundDataCenter::request2310WithCode(std::string_view code) { requestFund(2310, code); }
void YRKOpenFundDataCenter::request2311WithCode(std::string_view code) { requestFund(2311, code); }
void YRKOpenFundDataCenter::request2312WithCode(std::string_view code) { requestFund(2312, code); }
void YRKOpenFundDataCenter::request2313WithCode(std::string_view code) { requestFund(2313, code); }
void YRKOpenFundDataCenter::request2314WithCode(std::string_view code) { requestFund(2314, code); }
void YRKOpenFundDataCenter::request2315WithCode(std::string_view code) { requestFund(2315, code); }
void YRKOpenFundDataCenter::request2316WithCode(std::string_view code) { requestFund(2316, code); }

}  // namespace yrk
