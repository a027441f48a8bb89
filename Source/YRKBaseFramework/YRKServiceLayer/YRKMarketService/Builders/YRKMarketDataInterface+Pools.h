#pragma once
// Request builders of the stock-pool packets (2949-2953) and of the account, sign-up and
// stock-list synchronisation packets (1902, 1904, 2903, 2904, 2908, 2911, 2912), beside the
// common ones of YRKMarketDataInterface (same record keys and conventions; builders never fail
// and return a new record; no header attributes).
//
// Stock pools ("reqType", "ReqNSData", "ReqTag", "NeedParserRspData"; 2949 has no body, tag or
// data, as the no-body form):
//   2949 pool configuration:  no body
//   2950 stock list of a pool: poolId, beginPos, num (16-bit)
//   2951 pool list:            poolId, beginPos, num (16-bit), series flag, K-line kind (8-bit)
//   2952 newest entry:         one 32-bit value (the server defines it)
//   2953 message note:         one 32-bit value (the server defines it)
//
// Account packets ("reqType", "ReqNSData", "NeedParserRspData" only):
//   1902 list by broker account: account, password (texts), operation (8-bit), count (16-bit)
//        and the codes
//   1904 communication password: mobile phone number
//   2903 sign-up:                phone number
//   2904 sign-up validation:     validation value (32-bit), phone number
//   2908 recommend friends:      own phone number, then one text per friend's number (no count)
//   2911 list by phone number:   operation (8-bit), user id (32-bit), phone number; with
//        operation 1 also the count (16-bit) and the codes
//   2912 list by user name:      operation (8-bit), password, user name; with operation 1 also
//        the count and the codes
// A list count is the list's length; a list longer than 32767 codes sends its first 32767 so
// that the count and the codes that follow always agree. Passwords go only into the body bytes:
// no builder logs or keeps them anywhere else.

#include "Foundation/Value.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace yrk::YRKMarketDataInterfacePools {

// ---- stock pools ----
fnd::Value makeRequestSPoolConfig(bool isParserRspData);
fnd::Value makeSPoolStockList(int16_t poolId, int16_t beginPos, int16_t num, int64_t reqTag, bool isParserRspData);
fnd::Value makeSPoolList(int16_t poolId, int16_t beginPos, int16_t num, int8_t minuteorkline, int8_t kline,
                         int64_t reqTag, bool isParserRspData);
fnd::Value makeSPoolNewer(int32_t value, int64_t reqTag, bool isParserRspData);
fnd::Value makeSPoolMessageNote(int32_t value, int64_t reqTag, bool isParserRspData);

// ---- account, sign-up and synchronisation ----
// Operation codes of the stock-list synchronisation: 1 sends the list (the only one that
// carries it); the others are defined by the server.
inline constexpr int8_t kSyncUpload = 1;

fnd::Value makeRequestSecuritySynchronizationStock(std::string_view account, std::string_view pwd, int8_t operation,
                                                   const std::vector<std::string>& stockList, bool isParserRspData);
fnd::Value makeRequestCommunicationPwd(std::string_view mobile, bool isParserRspData);
fnd::Value makeRequestSignUp(std::string_view phoneNumber, bool isParserRspData);
fnd::Value makeRequestValidateSignUp(int32_t validation, std::string_view phoneNumber, bool isParserRspData);
fnd::Value makeRequestRecommendFriend(std::string_view phoneNumber,
                                      const std::vector<std::string>& recommendedFriendPhoneNumber,
                                      bool isParserRspData);
fnd::Value makeRequestSynchronizationStockByPhoneNo(int8_t operation, int32_t userId, std::string_view phoneNumber,
                                                    const std::vector<std::string>& stockList, bool isParserRspData);
fnd::Value makeRequestSynchronizationStockByUserName(int8_t operation, std::string_view userPwd,
                                                     std::string_view userName,
                                                     const std::vector<std::string>& stockList,
                                                     bool isParserRspData);

}  // namespace yrk::YRKMarketDataInterfacePools
