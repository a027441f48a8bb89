#pragma once
// YrkTgdpAdvertisementView: the one-line bar (30 points) on the stock page that announces the
// investment adviser's latest notice for the stock shown: "<time>   <title>" with an arrow; a
// tap opens the notice's page. The bar fetches a small JSON document for the code from the
// adviser file server (setting "AdviserFileServer", then "/cdn/back_jptg/"):
//   <P>/<last 2>/<last 6>/<fs|bk>_remind_80.json?keytime=<yyyyMMddHHmm, minute down to 5>
// (P the two-letter market prefix; "bk" for plates, prefix BI). A notice is valid when "data" is
// an object whose "time", "title" and "urlPath" are non-empty texts and whose "code" is the
// requested code; the host shows the bar only then (needShow).
//
// The fetch runs on a global queue; the label, urlString, needShow and the finish block are
// touched on the main queue only. Overlapping updates each apply their own document, checked
// against the code stored when it is applied. Only http and https pages are opened.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Foundation/Value.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/View.h"

namespace yrk {

class YrkTgdpAdvertisementView : public ui::View {
  FND_CLASS(YrkTgdpAdvertisementView)

 public:
  static constexpr double kHeight = 30;
  static constexpr const char* kServerKey = "AdviserFileServer";
  static constexpr const char* kBasePath = "/cdn/back_jptg/";
  using Finish = std::function<void(bool found)>;
  // Opens a notice's page (the browser; installed by the application).
  using Opener = std::function<void(const std::string& url)>;

  static void setOpener(Opener opener);
  // The request address for a code, or empty for a code of 5 characters or fewer. `keyTime`
  // empty: the current time.
  static std::string getTgdpUrlByCode(const std::string& code, int32_t type, const std::string& keyTime = "");

  YrkTgdpAdvertisementView(const gfx::Rect& frame, const fnd::Value& dataDict);
  static std::shared_ptr<YrkTgdpAdvertisementView> create(const gfx::Rect& frame,
                                                           const fnd::Value& dataDict = fnd::Value());

  void updataViewByCode(const std::string& code, int32_t type, Finish finish);
  bool updateWithData(const fnd::Value& data, const std::string& code);
  void resetViewColor();
  void touchAction();

  bool needShow() const { return needShow_; }
  void setNeedShow(bool on) { needShow_ = on; }
  int32_t type() const { return type_; }
  void setType(int32_t type) { type_ = type; }
  const std::string& urlString() const { return urlString_; }
  const std::string& code() const { return code_; }
  const std::shared_ptr<ui::Label>& noticeLabel() const { return noticeLabel_; }
  const std::shared_ptr<ui::Button>& bgButton() const { return bgButton_; }

 private:
  void build();

  bool needShow_ = false;
  int32_t type_ = 0;
  std::string urlString_;
  std::string code_;
  std::shared_ptr<ui::Label> noticeLabel_;
  std::shared_ptr<ui::Button> bgButton_;
  std::shared_ptr<ui::View> arrowImageView_;
};

}  // namespace yrk
