#pragma once
// Request builders of the push registrations, beside the common ones of YRKMarketDataInterface
// (same record keys and body conventions: little-endian integers, a string is a 16-bit byte
// length and UTF-8 bytes).
//
//   2978 quote pushes: the head (8-bit push type, 32-bit field mask 1, 32-bit field mask 2),
//        then one code (16-bit 1 and the string), a list of codes (16-bit count and the
//        strings) or a class list (16-bit class id, 8-bit direction, 8-bit sort type, 16-bit
//        begin position, 16-bit count). Field mask 2 != 0 means no reply is expected
//        ("isNoResponse"). A push tag != 0 becomes the packet's tag byte ("ReqHeaderTag")
//        instead of a new sequence id. The cancel body is the push type byte alone and never
//        expects a reply.
//   2988 advertisements: 16-bit kind, interface type, application tag, device version, 32-bit
//        current crc; "ReqTag"; no reply expected.
//   2996 public messages: 32-bit crc; a reply is expected and parsed.

#include "Foundation/Value.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace yrk::YRKMarketDataInterfacePush {

// Push type of quote pushes of securities, and the one of the cancel request.
inline constexpr int8_t kPushTypeSecurities = 2;
inline constexpr int8_t kPushTypeCancel = 0;
// Push tags of the two registering callers (market data centre, home page).
inline constexpr uint8_t kPushTagDataCenter = 254;
inline constexpr uint8_t kPushTagHome = 250;

fnd::Bytes makeRequestPushNormalData(int8_t pushType, int32_t fieldType1, int32_t fieldType2);

fnd::Value makeRequestPushInfoSettings(const fnd::Bytes& body, bool isParserRspdata, uint8_t pushTag,
                                       bool isNoResponse);

// One code.
fnd::Value makeRequestPushStockInfoSettingsFieldType1FieldType2IsParserRspdataStkCodePushTag(
    int8_t pushType, int32_t fieldType1, int32_t fieldType2, bool isParserRspdata, std::string_view stkCode,
    uint8_t pushTag);

// A list of codes.
fnd::Value makeRequestPushStockInfoSettingsFieldType1FieldType2IsParserRspdataStkCodeListPushTag(
    int8_t pushType, int32_t fieldType1, int32_t fieldType2, bool isParserRspdata,
    const std::vector<std::string>& stkCodeList, uint8_t pushTag);

fnd::Value makeRequestPushListInfoSettings(int8_t pushType, int32_t fieldType1, int32_t fieldType2,
                                           bool isParserRspdata, int16_t classId, int8_t direct, int8_t sortType,
                                           int16_t beginPos, int16_t reqNum, uint8_t pushTag);

fnd::Value makeRequestCancelPushInfoSettings(int8_t pushType, bool isParserRspdata, uint8_t pushTag);

fnd::Value makeRequestAdverData(int16_t advertKind, int16_t interfaceType, int16_t appTag, int16_t deviceVer,
                                int32_t curCrc, int64_t reqTag, bool isParserRspData);

fnd::Value makeRequestPublicPushInfoWithCrc(int32_t crc);

}  // namespace yrk::YRKMarketDataInterfacePush
