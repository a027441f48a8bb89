#pragma once
// YRKAVManager: the live-room manager, in the least form the people search needs - the live
// home's hot data as last received (homeHotData, a YRKWSHomeHotResp) and the flag that it
// changed (needRefreshOwner). startObservingHomeHot keeps them from the WebSocket module's
// "kGetHomeHotDataNotification" and "kRemoveHomeHotDataNotification" (the home page and the
// live carousels set them the same way once they are built). The live-room subsystem replaces
// this class with its own manager of the same name.
// Any thread (one lock).

#include <memory>
#include <mutex>

#include "Foundation/Object.h"
#include "YRKWebSocketResponse.h"

namespace yrk {

class YRKAVManager : public fnd::Object {
  FND_CLASS(YRKAVManager)

 public:
  static YRKAVManager& sharedInstance();

  std::shared_ptr<YRKWSHomeHotResp> homeHotData() const;
  void setHomeHotData(std::shared_ptr<YRKWSHomeHotResp> data);
  bool needRefreshOwner() const;
  void setNeedRefreshOwner(bool on);

  // Keeps the home hot replies the default notification centre carries (once; later calls do
  // nothing).
  void startObservingHomeHot();

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<YRKWSHomeHotResp> homeHotData_;
  bool needRefreshOwner_ = false;
  std::shared_ptr<fnd::Object> observer_, removedObserver_;
};

}  // namespace yrk
