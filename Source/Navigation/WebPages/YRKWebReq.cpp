/*
 * Splits a web address into its parts and, when it carries a flags number, rebuilds it with the
 * parameters those flags ask for. initWithUrlString finds the number and the base address, then
 * applyFlags appends the values from YRKWebPageServices and picks the jump type. An address
 * without readable flags keeps rUrl equal to oUrl and jump type 0. redactedUrl stands apart and
 * serves the logs.
 */
#include "YRKWebReq.h"

#include <cctype>
#include <charconv>

#include "Foundation/Url.h"
#include "NSString+URL.h"
#include "YRKWebPageServices.h"

namespace yrk {

namespace YRKWebReq_detail {

constexpr std::string_view kSpecialMarker = "YRKSPECIAL=";
constexpr std::string_view kShortMarker = "SP+";

// The whole text as a decimal integer (optional sign, nothing left over).
std::optional<int64_t> wholeInteger(std::string_view text) {
  // A sign alone, a stray character or a value beyond int64_t gives none rather than a partial
  // number.
  if (text.empty()) return std::nullopt;
  size_t start = (text[0] == '+' || text[0] == '-') ? 1 : 0;
  if (start == text.size()) return std::nullopt;
  for (size_t i = start; i < text.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
  int64_t value = 0;
  // std::from_chars accepts a leading "-" but not a "+", so the plus is stepped over: "+5" is read
  // from the "5".
  const char* first = text.data() + (text[0] == '+' ? 1 : 0);
  auto [ptr, ec] = std::from_chars(first, text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

// The digits at the start of `text` (with an optional sign) and their value; none without digits.
std::optional<std::pair<int64_t, size_t>> leadingInteger(std::string_view text) {
  // Returns the value and how many characters it took, so the caller can cut the tail: "9&b=2"
  // gives 9 and 1. Digits that overflow give none.
  size_t end = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
  const size_t digitsFrom = end;
  while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
  if (end == digitsFrom) return std::nullopt;
  auto value = wholeInteger(text.substr(0, end));
  if (!value) return std::nullopt;
  return std::make_pair(*value, end);
}

// Text ending in "/" gives an empty segment, and text without a slash is returned whole.
std::string lastSegment(std::string_view text) {
  const size_t slash = text.rfind('/');
  return std::string(slash == std::string_view::npos ? text : text.substr(slash + 1));
}

}  // namespace YRKWebReq_detail

void YRKWebReq::initWithUrlString(const std::string& url) {
  namespace d = YRKWebReq_detail;
  *this = YRKWebReq();
  oUrl_ = rUrl_ = url;
  const size_t question = url.find('?');
  if (question == std::string::npos) {
    funcStr_ = d::lastSegment(url);
  } else {
    baseUrl_ = url.substr(0, question);
    paramStr_ = url.substr(question);
    if (baseUrl_.find('/') != std::string::npos) funcStr_ = d::lastSegment(baseUrl_);
  }
  if (!funcStr_.empty()) {
    if (funcStr_ == "0") {
      funcVal_ = 0;
      return;
    }
    if (funcStr_[0] != '0') funcVal_ = d::wholeInteger(funcStr_);
  }

  // This marker is looked for in the whole URL and wins over the short one. For
  // "p?a=1YRKSPECIAL=9&b=2" the flags are 9, the base "p?a=1" and the tail "&b=2"; 9 is 0x08 +
  // 0x01, so a version is added and a new page opens.
  if (const size_t marker = url.find(d::kSpecialMarker); marker != std::string::npos) {
    const std::string rest = url.substr(marker + d::kSpecialMarker.size());
    auto flags = d::leadingInteger(rest);
    if (!flags) return;  // a marker without a number: the URL stays as it is
    const std::string tail = rest.substr(flags->second);
    if (!tail.empty()) paramStr_ = tail;
    applyFlags(flags->first, url.substr(0, marker), tail);
    return;
  }
  const size_t shortMarker = url.find(d::kShortMarker);
  // The short marker counts only before the first "?". "xSP+33?target" gives flags 33 (0x20 +
  // 0x01) and base "target", while baseUrl and funcStr still describe the original address.
  if (shortMarker != std::string::npos && question != std::string::npos && shortMarker < question) {
    const size_t from = shortMarker + d::kShortMarker.size();
    auto flags = d::wholeInteger(std::string_view(url).substr(from, question - from));
    if (!flags) return;
    applyFlags(*flags, url.substr(question + 1), std::string());
  }
}

void YRKWebReq::applyFlags(int64_t flags, const std::string& base, const std::string& tail) {
  auto& services = YRKWebPageServices::shared();
  const bool trusted = services.isTrustedUrl(base);
  std::string url = base;
  auto append = [&url](std::string_view name, std::string_view value) {
    // Escaping keeps a value containing "&" or "=" from splitting into further parameters.
    NSMutableString_URL::appendParameterComponent(url, name, fnd::percentEncode(value, fnd::kUrlFormValueEscapes));
  };
  bool needLogin = false;
  if (trusted) {
    const std::string token = services.browserToken();
    // The required bit is tested first, so flags 0x120 with an empty token ask for a login and
    // never send "NoToken".
    if (flags & kFlagTokenRequired) {
      if (token.empty()) needLogin = true;
      else append("token", token);
    } else if (flags & kFlagTokenIfAny) {
      append("token", token.empty() ? std::string("NoToken") : token);
    }
  }
  if (flags & kFlagCode) {
    const std::string code = services.firstHistoryCode();
    if (!code.empty()) append("code", code);
  }
  if (trusted && (flags & kFlagChannel)) append("channel", services.channelNo());
  if (trusted && (flags & kFlagMarked)) append("marked", services.terminalId());
  if (flags & kFlagVersion) append("version", services.versionNum());
  if (trusted && (flags & kFlagDeviceId)) append("deviceId", services.deviceToken());
  if (flags & kFlagHostAccount) append("hostAccount", services.getOwner());
  rUrl_ = url + tail;
  // The first match wins: a missing login outranks the other targets, and flags 0x03 open a new
  // page, not the system browser.
  if (needLogin) jumpType_ = kJumpNeedLogin;
  else if (flags & kFlagNewPage) jumpType_ = kJumpNewPage;
  else if (flags & kFlagSystemBrowser) jumpType_ = kJumpSystemBrowser;
  else if (flags & kFlagAlertPanel) jumpType_ = kJumpAlertPanel;
  else jumpType_ = kJumpInPlace;
}

std::string YRKWebReq::redactedUrl(const std::string& url) {
  const size_t question = url.find_first_of("?#");
  if (question == std::string::npos) return url;
  std::string out = url.substr(0, question);
  bool inValue = false;
  bool wroteMask = false;
  // Each value shrinks to one "*", hiding its length too: "p?a=12&b=#x=3" becomes "p?a=*&b=#x=*".
  // An "=" inside a value is masked with it.
  for (size_t i = question; i < url.size(); ++i) {
    const char c = url[i];
    if (c == '&' || c == '?' || c == '#' || c == ';') {
      inValue = false;
      out += c;
    } else if (inValue) {
      if (!wroteMask) out += '*';
      wroteMask = true;
    } else if (c == '=') {
      inValue = true;
      wroteMask = false;
      out += c;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace yrk
