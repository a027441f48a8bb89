#pragma once
// DLError: the error object handed to data-module callbacks, shaped like the platform's error:
// a domain, a code and a user-information dictionary whose entries under
// "NSLocalizedDescription" and "NSLocalizedFailureReason" carry the message and its reason.

#include <cstdint>
#include <memory>
#include <string>

#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace yrk {

inline constexpr char kNSLocalizedDescriptionKey[] = "NSLocalizedDescription";
inline constexpr char kNSLocalizedFailureReasonErrorKey[] = "NSLocalizedFailureReason";

class DLError : public fnd::Object {
  FND_CLASS(DLError)

 public:
  DLError(std::string domain, int64_t code, fnd::Value userInfo = fnd::Value::dictionary())
      : domain_(std::move(domain)), code_(code), userInfo_(std::move(userInfo)) {}

  static std::shared_ptr<DLError> make(std::string domain, int64_t code, fnd::Value userInfo = fnd::Value::dictionary()) {
    return std::make_shared<DLError>(std::move(domain), code, std::move(userInfo));
  }

  const std::string& domain() const { return domain_; }
  int64_t code() const { return code_; }
  const fnd::Value& userInfo() const { return userInfo_; }
  std::string localizedDescription() const { return userInfo_.stringFor(kNSLocalizedDescriptionKey); }
  std::string localizedFailureReason() const { return userInfo_.stringFor(kNSLocalizedFailureReasonErrorKey); }

  std::string description() const override {
    return "Error Domain=" + domain_ + " Code=" + std::to_string(code_) + " \"" + localizedDescription() + "\"";
  }

 private:
  std::string domain_;
  int64_t code_;
  fnd::Value userInfo_;
};

using DLErrorPtr = std::shared_ptr<DLError>;

}  // namespace yrk
