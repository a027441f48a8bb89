#pragma once
// YRKPublicMsgManager: the public message that the tip view shows over the navigation bar of
// market and trade pages - its title, its address and whether it is still to be shown.
//
// Only what the tip view and the navigation items need is kept here. Opening an address goes
// through the opener the application shell installs (the in-app browser); without one the tap
// only clears the message's display state.
//
// Main thread.

#include <functional>
#include <optional>
#include <string>

namespace yrk {

class YRKPublicMsgManager {
 public:
  using Opener = std::function<void(const std::string& address)>;

  YRKPublicMsgManager() = default;
  static YRKPublicMsgManager& sharedInstance();

  const std::string& publicTitle() const { return publicTitle_; }
  void setPublicTitle(std::string title) { publicTitle_ = std::move(title); }
  // The message's own address, and the address list page opened when the message has none.
  const std::string& msgUrl() const { return msgUrl_; }
  void setMsgUrl(std::string url) { msgUrl_ = std::move(url); }
  const std::string& lastUrlList() const { return lastUrlList_; }
  void setLastUrlList(std::string url) { lastUrlList_ = std::move(url); }

  // Seconds since 1970 of the current message, none when there is none.
  std::optional<double> lastDate() const { return lastDate_; }
  void setLastDate(std::optional<double> date) { lastDate_ = date; }
  bool isNeedShow() const { return isNeedShow_; }
  void setIsNeedShow(bool on) { isNeedShow_ = on; }
  bool isExist() const { return isExist_; }
  void setIsExist(bool on) { isExist_ = on; }

  void setOpener(Opener opener) { opener_ = std::move(opener); }

  // The user tapped the message: it is handled (date cleared, show and exist flags off) and its
  // address - else the address list - is opened; nothing is opened when neither is set.
  void handlePublicNavMsgTap();

 private:
  std::string publicTitle_;
  std::string msgUrl_;
  std::string lastUrlList_;
  std::optional<double> lastDate_;
  bool isNeedShow_ = false;
  bool isExist_ = false;
  Opener opener_;
};

}  // namespace yrk
