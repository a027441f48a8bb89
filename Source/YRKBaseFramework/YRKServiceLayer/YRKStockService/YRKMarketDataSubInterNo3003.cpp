/*
 * Builds the requests of interface 3003, one function per operation. Each function appends its
 * fields to a local byte buffer in the order they are sent, and those that carry stock codes pass
 * the list to writeCodes. wrap3003 then puts the item header with the subtype in front and packs
 * the result, with its tags and parser flag, into the request value that is returned. Nothing is
 * sent here and no state is kept between calls. The order of the write calls is the wire format,
 * and it does not always follow the order of the parameters.
 */
#include "YRKMarketDataSubInterNo3003.h"

#include "DLCommonFunc.h"
#include "YRKMarketDataInterface.h"
#include "YRKMarketDataSbuInterfaceBase.h"

namespace yrk {

namespace {
using Base = YRKMarketDataSbuInterfaceBase;

// Writes a 16-bit count and then the codes from last to first: SH600000, SZ000001 goes out as 2,
// SZ000001, SH600000. An empty list still writes its count of 0. The casts keep the unsigned bit
// pattern, so 40000 codes are announced as 0x9C40.
void writeCodes(fnd::Bytes& data, const fnd::Value& stkcodes) {
  // A reference, not a copy, so it is valid only as long as stkcodes is.
  const std::vector<fnd::Value>& codes = stkcodes.items();
  DLCommonFunc::writeShort(data, static_cast<int16_t>(static_cast<uint16_t>(codes.size() & 0xFFFF)));
  for (auto it = codes.rbegin(); it != codes.rend(); ++it) Base::writeText(data, it->stringValue());
}

// Adds the two outer layers in order: first the item with subtype and data, then the request
// around that item. Both attribute words are fixed at 0, so no 3003 operation built here can set
// one.
fnd::Value wrap3003(int32_t subType, const fnd::Bytes& data, int8_t resultTag, int64_t reqTag, bool isParserRspdata) {
  const fnd::Bytes item = YRKMarketDataSubInterNo3003::makeSendCommonSubtypeItemSubTypeSubAttrs(data, subType, 0);
  return YRKMarketDataInterface::makeRequestCommonInterfaceResultTagHeaderAttrsSendDataReqTagIsParserRspdata(
      YRKMarketDataSubInterNo3003::kInterfaceNo, resultTag, 0, item, reqTag, isParserRspdata);
}
}  // namespace

// The parameters are written in the order they are declared. Four of them in a row are int8_t, so
// a call that swaps two still compiles and sends a wrong request.
fnd::Value YRKMarketDataSubInterNo3003::makeRequestSubtype101(std::string_view name, std::string_view pwd,
                                                              int8_t virudNum, int8_t classId, int8_t virudId,
                                                              int8_t opreation, const fnd::Value& stkcodes,
                                                              int8_t resultTag, int64_t reqTag,
                                                              bool isParserRspdata) {
  fnd::Bytes data;
  Base::writeText(data, name);
  Base::writeText(data, pwd);
  DLCommonFunc::writeByte(data, virudNum);
  DLCommonFunc::writeByte(data, classId);
  DLCommonFunc::writeByte(data, virudId);
  DLCommonFunc::writeByte(data, opreation);
  writeCodes(data, stkcodes);
  return wrap3003(101, data, resultTag, reqTag, isParserRspdata);
}

// Has neither virudNum nor a code list; it ends with the version as an unsigned 64-bit number.
fnd::Value YRKMarketDataSubInterNo3003::makeRequestSubtype102(std::string_view name, std::string_view pwd,
                                                              int8_t classId, int8_t virudId, uint64_t versionNum,
                                                              int8_t resultTag, int64_t reqTag,
                                                              bool isParserRspdata) {
  fnd::Bytes data;
  Base::writeText(data, name);
  Base::writeText(data, pwd);
  DLCommonFunc::writeByte(data, classId);
  DLCommonFunc::writeByte(data, virudId);
  DLCommonFunc::writeUnsignedLongLong(data, versionNum);
  return wrap3003(102, data, resultTag, reqTag, isParserRspdata);
}

// Differs from 101 by the device and contact fields put between pwd and the list fields.
fnd::Value YRKMarketDataSubInterNo3003::makeRequestSubtype105(std::string_view name, std::string_view pwd,
                                                              int8_t virudNum, std::string_view mac,
                                                              std::string_view pushId, int8_t platform,
                                                              std::string_view clientId, std::string_view tel,
                                                              int8_t classId, int8_t virudId, int8_t opreation,
                                                              const fnd::Value& stkcodes, int8_t resultTag,
                                                              int64_t reqTag, bool isParserRspdata) {
  fnd::Bytes data;
  Base::writeText(data, name);
  Base::writeText(data, pwd);
  Base::writeText(data, mac);
  Base::writeText(data, pushId);
  DLCommonFunc::writeByte(data, platform);
  Base::writeText(data, clientId);
  Base::writeText(data, tel);
  // virudNum is the third parameter but is written only here, after tel. From this point on the
  // data has the same layout as the end of 101.
  DLCommonFunc::writeByte(data, virudNum);
  DLCommonFunc::writeByte(data, classId);
  DLCommonFunc::writeByte(data, virudId);
  DLCommonFunc::writeByte(data, opreation);
  writeCodes(data, stkcodes);
  return wrap3003(105, data, resultTag, reqTag, isParserRspdata);
}

// Starts with the same five fields as 105, leaves out clientId and tel, and ends like 102 with
// classId, virudId and the version.
fnd::Value YRKMarketDataSubInterNo3003::makeRequestSubtype106(std::string_view name, std::string_view pwd,
                                                              std::string_view mac, std::string_view pushId,
                                                              int8_t platform, int8_t classId, int8_t virudId,
                                                              uint64_t versionNum, int8_t resultTag, int64_t reqTag,
                                                              bool isParserRspdata) {
  fnd::Bytes data;
  Base::writeText(data, name);
  Base::writeText(data, pwd);
  Base::writeText(data, mac);
  Base::writeText(data, pushId);
  DLCommonFunc::writeByte(data, platform);
  DLCommonFunc::writeByte(data, classId);
  DLCommonFunc::writeByte(data, virudId);
  DLCommonFunc::writeUnsignedLongLong(data, versionNum);
  return wrap3003(106, data, resultTag, reqTag, isParserRspdata);
}

// Takes no password; an optional token at the very end is its counterpart to the fixed fields of
// the others.
fnd::Value YRKMarketDataSubInterNo3003::makeRequestSubtype110(std::string_view name, std::string_view mac,
                                                              int8_t platform, std::string_view clientId,
                                                              int8_t opreation, int8_t classId, int8_t virudId,
                                                              int8_t virudNum, const fnd::Value& stkcodes,
                                                              int8_t resultTag, int64_t reqTag,
                                                              bool isParserRspdata, std::string_view token) {
  fnd::Bytes data;
  Base::writeText(data, name);
  Base::writeText(data, mac);
  DLCommonFunc::writeByte(data, platform);
  Base::writeText(data, clientId);
  DLCommonFunc::writeByte(data, opreation);
  // virudNum counts only for operation 0. With virudNum 5, operation 0 sends 5 and operation 1
  // sends 0. The byte is written either way, so the fields after it keep their positions.
  DLCommonFunc::writeByte(data, opreation == 0 ? virudNum : int8_t{0});
  // virudId goes before classId here, the reverse of the other operations in both the parameters
  // and the bytes.
  DLCommonFunc::writeByte(data, virudId);
  DLCommonFunc::writeByte(data, classId);
  writeCodes(data, stkcodes);
  // An empty token adds nothing, not even a length, so the data then ends with the last code.
  if (!token.empty()) Base::writeText(data, token);
  return wrap3003(110, data, resultTag, reqTag, isParserRspdata);
}

// Sends a single text and writes it even when it is empty, unlike the token of 110.
fnd::Value YRKMarketDataSubInterNo3003::makeRequestSubtype111(std::string_view pushToken, int8_t resultTag,
                                                              int64_t reqTag, bool isParserRspdata) {
  fnd::Bytes data;
  Base::writeText(data, pushToken);
  return wrap3003(111, data, resultTag, reqTag, isParserRspdata);
}

}  // namespace yrk
