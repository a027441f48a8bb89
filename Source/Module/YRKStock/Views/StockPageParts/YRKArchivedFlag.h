#pragma once
// YRKArchivedFlag: a yes/no flag kept as a keyed archive under a key (the one-time notices of
// the stock page: "commitSuccessAlert"). isSet answers whether the flag was stored as yes; set
// stores it (atomically; false when it could not be written).
//
// Any thread.

#include <string>

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Object.h"

namespace yrk {

class YRKArchivedFlag : public fnd::Object, public fnd::Coding {
  FND_CLASS(YRKArchivedFlag)

 public:
  YRKArchivedFlag() = default;
  explicit YRKArchivedFlag(bool on) : on_(on) {}
  bool on() const { return on_; }

  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;

  static bool isSet(const std::string& key);
  static bool set(const std::string& key, bool on = true);

 private:
  bool on_ = false;
};

}  // namespace yrk
