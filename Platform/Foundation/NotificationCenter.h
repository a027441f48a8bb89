#pragma once
// fnd::NotificationCenter: the platform's notification centre. Named notifications with an
// optional object and a user-info dictionary, delivered synchronously on the posting thread.

#include <memory>
#include <string>

#include "Foundation/Object.h"

namespace fnd {

struct Notification {
  std::string name;
  std::shared_ptr<Object> object;  // may be null
  Value userInfo;                  // a dictionary or absent
};

class NotificationCenter {
 public:
  static NotificationCenter& defaultCenter();

  void post(const std::string& name, const std::shared_ptr<Object>& object = nullptr,
            const Value& userInfo = Value());
};

}  // namespace fnd
