#pragma once
// YRKLTInterface300SubType110: the server's demand to register the lottery session key again
// (also what a 3004 element with header "error" "9" becomes when no class has its name). It
// carries the public key and its version from the header's "key" and "version".

#include <string>

#include "YRKLTSubInterfaceBase.h"

namespace yrk {

class YRKLTInterface300SubType110 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface300SubType110)

 public:
  YRKLTInterface300SubType110() = default;

  // Reads "version" and "key" of the header as texts.
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;

  const std::string& version() const { return version_; }
  void setVersion(std::string v) { version_ = std::move(v); }
  const std::string& key() const { return key_; }
  void setKey(std::string v) { key_ = std::move(v); }

 private:
  std::string version_;
  std::string key_;
};

}  // namespace yrk
