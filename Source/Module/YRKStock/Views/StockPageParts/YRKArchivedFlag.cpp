/*
 * Wraps a bool in an archivable object, so a key with no stored flag and a stored no both read as
 * false.
 */
#include "YRKArchivedFlag.h"

#include "Foundation/ClassRegistry.h"
#include "KeyedArchiver.h"

namespace yrk {

void YRKArchivedFlag::encodeWithCoder(fnd::KeyedArchiver& coder) const { coder.encode("on", on_); }

void YRKArchivedFlag::initWithCoder(const fnd::KeyedUnarchiver& coder) { on_ = coder.decodeBool("on"); }

bool YRKArchivedFlag::isSet(const std::string& key) {
  // Registered before the read, since decoding has to create the class.
  fnd::ClassRegistry::shared().add<YRKArchivedFlag>();
  auto flag = std::dynamic_pointer_cast<YRKArchivedFlag>(KeyedArchiver::unarchiverObjectWithKey(key));
  return flag && flag->on();
}

bool YRKArchivedFlag::set(const std::string& key, bool on) {
  return KeyedArchiver::archiverObjectWithKey(YRKArchivedFlag(on), key);
}

}  // namespace yrk
