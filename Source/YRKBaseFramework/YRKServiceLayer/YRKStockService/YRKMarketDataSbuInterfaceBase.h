#pragma once
// YRKMarketDataSbuInterfaceBase: the base of the request builders of the sub-interfaces (2972,
// 3000, 3001, 3003, 3007, 3008, 3009). Class operations only, no state; callable from any thread.
//
// A sub-interface request body is: int8 result tag (0: no reply expected, the record is then
// marked "isNoResponse"), then one item: int16 subtype, int16 sub attrs, int16 data length (the
// low 16 bits of the data's byte count), for interface 3001 an int32 extend word (not counted in
// the length), then the data. The builders of each interface write the data with the field
// codec (DLCommonFunc), wrap it with makeSendCommonSubtypeItemSubTypeSubAttrs and hand the item
// to a wrapper of YRKMarketDataInterface, which prefixes the result tag and makes the request
// record ("reqType", "ReqHeaderAttrs", "ReqNSData", "isNoResponse", "ReqTag",
// "NeedParserRspData", optional "ReqParam").

#include "Foundation/Value.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace yrk {

class YRKMarketDataSbuInterfaceBase {
 public:
  // The item: int16 subType, int16 subAttrs, int16 data length, then the data.
  static fnd::Bytes makeSendCommonSubtypeItemSubTypeSubAttrs(const fnd::Bytes& data, int32_t subType,
                                                             int16_t subAttrs);
  // The extend form is an empty stub here (it answers nothing); the 3001 builder has the real
  // one, which can use makeSubtypeItem with an extend word.
  static std::optional<fnd::Bytes> makeSendCommonSubtypeItemSubTypeSubAttrsSubExtend(const fnd::Bytes& data,
                                                                                    int32_t subType,
                                                                                    int16_t subAttrs,
                                                                                    int32_t subExtend);

  // The item with or without the extend word (written after the data length).
  static fnd::Bytes makeSubtypeItem(const fnd::Bytes& data, int32_t subType, int16_t subAttrs,
                                    std::optional<int32_t> subExtend = std::nullopt);

  // The request record of interface `interfaceNo` carrying one item of `subType` (sub attrs 0,
  // no extend) with `data`: the account wrapper for 2972, the common wrapper for the others.
  // `param` (absent: none) becomes "ReqParam".
  static fnd::Value makeSubtypeRequest(int64_t interfaceNo, int32_t subType, const fnd::Bytes& data,
                                       int8_t resultTag, int64_t reqTag, bool isParserRspdata,
                                       int16_t headerAttrs = 0, const fnd::Value& param = fnd::Value());

  // ---- field writers the builders share ----
  // A byte block: int16 byte count, then the bytes (a block beyond 32767 bytes is cut there).
  static void writeBlock(fnd::Bytes& data, const fnd::Bytes& block);
  // The same for the UTF-8 bytes of a text (a JSON block).
  static void writeTextBlock(fnd::Bytes& data, std::string_view text);
  // A string field whose text is cut to at most 32767 bytes, so that its count stays positive.
  static void writeText(fnd::Bytes& data, std::string_view text);
  // A decimal text read as a 32-bit integer: leading digits after optional spaces and sign,
  // 0 when there are none (the platform's intValue).
  static int32_t intValueOfText(std::string_view text);
};

}  // namespace yrk
