#pragma once
// fnd::NotificationCenter: the platform's notification centre. Named notifications with an
// optional object and a user-info dictionary, delivered synchronously on the posting thread.
//
// - An observation is a record of (observer, name, object, handler). An empty name observes
//   every name; a null object accepts posts of any object, a given one only posts of that very
//   object (by identity).
// - Observers are held weakly: once an observer is destroyed its records are skipped and
//   dropped. The token form instead keeps its token (and handler) until the token is removed.
// - A post calls the matching records in the order they were registered. Handlers run without
//   any lock held, so they may post, add or remove observations (their own as well), also from
//   other threads at the same time. A record removed while a post is being delivered gets no
//   later call from that post; a record added meanwhile first hears the next post.
// - A post off the main thread that ends up holding an observer's last reference (its owner let
//   go during the handler) hands it to the main queue, where the observer is then destroyed.
// - Every centre is independent; defaultCenter() is the program's shared one.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "Foundation/Object.h"

namespace fnd {

struct Notification {
  std::string name;
  std::shared_ptr<Object> object;  // may be null
  Value userInfo;                  // a dictionary or absent
};

class NotificationCenter {
 public:
  using Handler = std::function<void(const Notification&)>;

  NotificationCenter();
  ~NotificationCenter();
  NotificationCenter(const NotificationCenter&) = delete;
  NotificationCenter& operator=(const NotificationCenter&) = delete;

  static NotificationCenter& defaultCenter();

  // Calls `handler` for posts of `name` (every name when empty) from `object` (any when null)
  // while `observer` lives. A null observer or an empty handler registers nothing. The same
  // observer may register several times; each record is called once per post.
  void addObserver(const std::shared_ptr<Object>& observer, const std::string& name,
                   const std::shared_ptr<Object>& object, Handler handler);
  // Registers `handler` under a new token object and answers the token. The centre keeps the
  // token and the handler until removeObserver(token).
  std::shared_ptr<Object> addObserverForName(const std::string& name,
                                             const std::shared_ptr<Object>& object,
                                             Handler handler);

  // Drops every record of `observer` (also usable from the observer's destructor, where no
  // shared pointer to it can be had any more). Null does nothing.
  void removeObserver(const Object* observer);
  void removeObserver(const std::shared_ptr<Object>& observer) { removeObserver(observer.get()); }
  // Drops the records of `observer` that registered under `name` (all names when empty) and
  // with `object` (whatever object when null).
  void removeObserver(const Object* observer, const std::string& name,
                      const std::shared_ptr<Object>& object = nullptr);
  void removeObserver(const std::shared_ptr<Object>& observer, const std::string& name,
                      const std::shared_ptr<Object>& object = nullptr) {
    removeObserver(observer.get(), name, object);
  }

  void post(const std::string& name, const std::shared_ptr<Object>& object = nullptr,
            const Value& userInfo = Value());
  void post(const Notification& notification);

  // The records whose observer is still alive.
  size_t observerCount() const;

 private:
  struct Record;
  void insert(std::shared_ptr<Record> record);
  template <class Pred>
  void removeIf(Pred pred);

  mutable std::mutex mutex_;
  // Records by name ("" holds the every-name records), each list in registration order.
  std::unordered_map<std::string, std::vector<std::shared_ptr<Record>>> records_;
  uint64_t nextSequence_ = 0;
};

// Names of the platform's notifications, and the keys of their user info.
inline constexpr char UIKeyboardWillShowNotification[] = "UIKeyboardWillShowNotification";
inline constexpr char UIKeyboardDidShowNotification[] = "UIKeyboardDidShowNotification";
inline constexpr char UIKeyboardWillHideNotification[] = "UIKeyboardWillHideNotification";
inline constexpr char UIKeyboardDidHideNotification[] = "UIKeyboardDidHideNotification";
inline constexpr char UIKeyboardWillChangeFrameNotification[] = "UIKeyboardWillChangeFrameNotification";
inline constexpr char UIKeyboardFrameBeginUserInfoKey[] = "UIKeyboardFrameBeginUserInfoKey";
inline constexpr char UIKeyboardFrameEndUserInfoKey[] = "UIKeyboardFrameEndUserInfoKey";
inline constexpr char UIKeyboardAnimationDurationUserInfoKey[] = "UIKeyboardAnimationDurationUserInfoKey";
inline constexpr char UIKeyboardAnimationCurveUserInfoKey[] = "UIKeyboardAnimationCurveUserInfoKey";

inline constexpr char UITextFieldTextDidChangeNotification[] = "UITextFieldTextDidChangeNotification";
inline constexpr char UITextViewTextDidChangeNotification[] = "UITextViewTextDidChangeNotification";

inline constexpr char UIApplicationDidBecomeActiveNotification[] = "UIApplicationDidBecomeActiveNotification";
inline constexpr char UIApplicationWillResignActiveNotification[] = "UIApplicationWillResignActiveNotification";
inline constexpr char UIApplicationDidEnterBackgroundNotification[] = "UIApplicationDidEnterBackgroundNotification";
inline constexpr char UIApplicationWillEnterForegroundNotification[] = "UIApplicationWillEnterForegroundNotification";
inline constexpr char UIApplicationWillTerminateNotification[] = "UIApplicationWillTerminateNotification";
inline constexpr char UIApplicationDidReceiveMemoryWarningNotification[] = "UIApplicationDidReceiveMemoryWarningNotification";
inline constexpr char UIApplicationWillChangeStatusBarFrameNotification[] = "UIApplicationWillChangeStatusBarFrameNotification";
inline constexpr char UIApplicationStatusBarFrameUserInfoKey[] = "UIApplicationStatusBarFrameUserInfoKey";
// Posted by a key window's turn once its pages have turned (user info: the orientation before).
inline constexpr char UIApplicationDidChangeStatusBarOrientationNotification[] = "UIApplicationDidChangeStatusBarOrientationNotification";
inline constexpr char UIApplicationStatusBarOrientationUserInfoKey[] = "UIApplicationStatusBarOrientationUserInfoKey";

}  // namespace fnd
