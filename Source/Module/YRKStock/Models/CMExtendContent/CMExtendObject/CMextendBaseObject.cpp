#include "CMextendBaseObject.h"

namespace yrk {

void CMextendBaseObject::askReload() const {
  if (auto d = delegate()) d->reloadExtendContent();
}

void CMextendBaseObject::tellReceived() const {
  if (auto d = delegate()) d->onReceiveData();
}

void CMextendBaseObject::onMemoryWarning() {
  delegate_.reset();
  code_.clear();
  codeName_.clear();
  newsID_.clear();
  stockItem_.reset();
}

}  // namespace yrk
