/*
 * Saves a record's four values to a keyed archive and reads them back; both methods must spell
 * each key alike.
 */
#include "YRKSquareApp.h"

namespace yrk {

void YRKSquareApp::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("appSchema", appSchema_);
  coder.encode("appStorePath", appStorePath_);
  coder.encode("appTitle", appTitle_);
  coder.encode("appIconUrl", appIconUrl_);
}

void YRKSquareApp::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  // Each decode result overwrites the member, so earlier values don't survive.
  appSchema_ = coder.decode("appSchema");
  appStorePath_ = coder.decode("appStorePath");
  appTitle_ = coder.decode("appTitle");
  appIconUrl_ = coder.decode("appIconUrl");
}

}  // namespace yrk
