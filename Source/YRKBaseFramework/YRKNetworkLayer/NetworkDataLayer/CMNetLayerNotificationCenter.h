#pragma once
// CMNetLayerNotificationCenter: the notification centre on which answers from the network layer
// come back to their requesters. Each requester registers under its own object id (objectTag)
// and the message centre posts every answered message dictionary under the dictionary's
// "ObjectID", so only the object that sent a request hears its answer. The market push module
// uses it too, with names of its own per data type.
//
// Same behaviour as CMNotificationCenter; only the shared instance differs: it has its own,
// with its own registration table, separate from the request traffic.

#include "CMNotificationCenter.h"

namespace yrk {

class CMNetLayerNotificationCenter : public CMNotificationCenter {
  FND_CLASS(CMNetLayerNotificationCenter)

 public:
  CMNetLayerNotificationCenter() = default;

  // The shared instance of this class, separate from CMNotificationCenter::defaultCenter().
  static CMNetLayerNotificationCenter& defaultCenter();
};

}  // namespace yrk
