#include "YRKPublicMsgManager.h"

namespace yrk {

YRKPublicMsgManager& YRKPublicMsgManager::sharedInstance() {
  static YRKPublicMsgManager manager;
  return manager;
}

void YRKPublicMsgManager::handlePublicNavMsgTap() {
  lastDate_.reset();
  isNeedShow_ = false;
  isExist_ = false;
  const std::string& address = !msgUrl_.empty() ? msgUrl_ : lastUrlList_;
  if (address.empty() || !opener_) return;
  opener_(address);
}

}  // namespace yrk
