#include "CMextendBaseObject.h"

namespace yrk {

void CMextendBaseObject::askReload() const {
  if (auto d = delegate()) d->reloadExtendContent();
}

void CMextendBaseObject::tellReceived() const {
  if (auto d = delegate()) d->onReceiveData();
}

}  // namespace yrk
