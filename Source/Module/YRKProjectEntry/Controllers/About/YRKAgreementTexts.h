#pragma once
// The texts the risk-warning page shows: titles of the text types and the four built-in
// agreements of the live-video service.
//
//   type 0  "风险提示"                                  fetched from the server
//   type 1  "云澄映台用户使用协议（含免责申明）"            built in
//   type 2  "云澄映台用户账号名、头像管理规定"              built in
//   type 3  "云澄映台用户文明观看及发言规范"                built in
//   type 4  "云澄映台账户及虚拟货币安全使用协议"            built in
//   other   no title, no text
//
// Each built-in text begins with a line break and indents every paragraph with four blanks.

#include <cstdint>
#include <string>

namespace yrk::YRKAgreementTexts {

std::string titleForType(int32_t type);
// The built-in text of types 1 to 4; empty for any other type.
std::string builtInText(int32_t type);

}  // namespace yrk::YRKAgreementTexts
