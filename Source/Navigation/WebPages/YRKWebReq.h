#pragma once
// YRKWebReq: the parsed record of one web address, made by the common web view for every
// navigation and read by the browser URL redirection.
//
// Parsing (initWithUrlString):
//  - funcStr is the last path segment of the part before the first "?" (of the whole URL when
//    it has none); funcVal that segment read whole as a decimal integer, not for segments that
//    begin with "0" other than "0" itself. A URL whose segment is exactly "0" is not read for
//    special flags.
//  - baseUrl is the text before the first "?", paramStr the text from it (both empty without "?").
//  - Special flags: the integer behind "YRKSPECIAL=" (the base is the text before the marker,
//    the tail the text behind the flags' digits; a non-empty tail replaces paramStr and is
//    appended behind the rebuilt URL), or the integer between "SP+" and the first "?" (the
//    base is the target URL behind that "?"). The base gets, in this order, token, code,
//    channel, marked, version, deviceId, hostAccount as the flag bits ask, and becomes rUrl.
//
// Flag bits: 0x100 token required (none: jumpType 1), 0x20 token or "NoToken", 0x80 code,
// 0x200 channel, 0x10 marked (terminal id), 0x08 version, 0x04 deviceId, 0x800 hostAccount;
// 0x01 jumpType 3 (new browser page), 0x02 jumpType 2 (system browser), 0x400 jumpType 4 (web
// alert panel), otherwise 5 (load in place). jumpType 0: no flags.
//
// Safety: the token and the device identifiers (token, channel, marked, deviceId) are added
// only when the base is an https address of an allow-listed host (YRKTokenLinks); elsewhere
// they are left out (a required token then does not ask for a login either). Every value is
// percent-escaped as a query value. A marker without digits counts as flags 0 and leaves the
// URL as it is.
//
// Values come from YRKWebPageServices. Plain value; any thread (the services' values must be
// readable there).

#include <cstdint>
#include <optional>
#include <string>

namespace yrk {

class YRKWebReq {
 public:
  static constexpr int64_t kFlagDeviceId = 0x04;
  static constexpr int64_t kFlagVersion = 0x08;
  static constexpr int64_t kFlagMarked = 0x10;
  static constexpr int64_t kFlagTokenIfAny = 0x20;
  static constexpr int64_t kFlagCode = 0x80;
  static constexpr int64_t kFlagTokenRequired = 0x100;
  static constexpr int64_t kFlagChannel = 0x200;
  static constexpr int64_t kFlagHostAccount = 0x800;
  static constexpr int64_t kFlagNewPage = 0x01;
  static constexpr int64_t kFlagSystemBrowser = 0x02;
  static constexpr int64_t kFlagAlertPanel = 0x400;

  enum JumpType : int32_t {
    kJumpNone = 0,
    kJumpNeedLogin = 1,
    kJumpSystemBrowser = 2,
    kJumpNewPage = 3,
    kJumpAlertPanel = 4,
    kJumpInPlace = 5,
  };

  YRKWebReq() = default;
  explicit YRKWebReq(const std::string& url) { initWithUrlString(url); }
  void initWithUrlString(const std::string& url);

  const std::string& oUrl() const { return oUrl_; }
  const std::string& rUrl() const { return rUrl_; }
  const std::string& oprUrl() const { return oprUrl_; }
  void setOprUrl(std::string url) { oprUrl_ = std::move(url); }
  const std::string& baseUrl() const { return baseUrl_; }
  const std::string& paramStr() const { return paramStr_; }
  const std::string& funcStr() const { return funcStr_; }
  const std::optional<int64_t>& funcVal() const { return funcVal_; }
  int32_t jumpType() const { return jumpType_; }

  // `url` with every query and fragment value replaced by "*" (names kept), for logs.
  static std::string redactedUrl(const std::string& url);

 private:
  void applyFlags(int64_t flags, const std::string& base, const std::string& tail);

  std::string oUrl_, rUrl_, oprUrl_, baseUrl_, paramStr_, funcStr_;
  std::optional<int64_t> funcVal_;
  int32_t jumpType_ = kJumpNone;
};

}  // namespace yrk
