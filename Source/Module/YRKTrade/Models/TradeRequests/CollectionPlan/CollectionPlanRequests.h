#pragma once
// The trade requests of the collection-plan pages, in one place, through the trade protocol's
// builders (YRKTradeDataInterface); their fields in the order they are written. Positions and
// counts travel as decimal text; a value a page does not have goes out as an empty text.
//   12848 products      1206, 1277, 6002 code, 6003 company, 1395 option, 2315     list
//   12854 holdings      1206, 1277, 6002, 6003, 2315                               list
//   11926 fund accounts 1206, 1277, 1115 company, 2315                             list ("1944")
//   12856 available     1026 kind, 6002, 2315                                      list ("1078", "1462")
//   12382 protocols     1206, 1277, 6002, 1026 (the code again), 2315               TRDPackageListData12382
//   12384 protocol text 1090, 1115, 1868 protocol id, 1800, 2315                    list ("1208")
//   12386 signing       1090, 1115, 1026 sign type, 1800, 2315                      list
//   12850 order         1026, 6002, 6003, 1040, 1945, 1583, 1396, 1800, 2315        TRDSimplyResult
//   12866 conversion    6002, 6003, 6067 in code, 1040, 1583, 1396, 2315            list

#include <string>

#include "Foundation/Value.h"

namespace yrk::CollectionPlanRequests {

using S = const std::string&;

fnd::Value productInfoList(int position, int reqNum, S stockCode, S companyCode, S optionType, S requestType);
fnd::Value assetInfo(int position, int reqNum, S stockCode, S companyCode, S requestType);
fnd::Value fundAccountList(int position, int reqNum, S fundCode, S requestType);
fnd::Value availableAmount(S kind, S stockCode, S requestType);
fnd::Value protocolInfoList(int position, int reqNum, S productCode, S productType, S requestType);
fnd::Value protocolInfo(S code, S companyCode, S protocolID, S callBackMark, S requestType);
fnd::Value reportProtocol(S code, S companyCode, S signType, S callBackMark, S requestType);
fnd::Value entrust(S kind, S code, S companyCode, S amount, S amountType, S ransomType, S riskType, S callback,
                   S requestType);
fnd::Value exchange(S codeOut, S companyCodeOut, S codeIn, S amount, S redemption, S riskType, S requestType);
fnd::Value commonCapital(S currency);

}  // namespace yrk::CollectionPlanRequests
