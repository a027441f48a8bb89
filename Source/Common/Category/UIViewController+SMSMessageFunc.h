#pragma once
// UIViewController(SMSMessageFunc): any page sends one text message through the platform's
// message composer and hears how it went.
//
// sendSMS(page, recipient, body): shows the page's activity indicator (taken away again on the
// main queue after the current work); when the device sends text, presents a composer titled
// "新短信" with the right button "取消", the one recipient (none when it is empty) and the body,
// and answers true; otherwise shows "提示" / "此设备没有短信功能" / "确定" (alert tag 2) and answers
// false. When the composer finishes it is dismissed (animated): sent -> the toast "发送成功",
// failed -> the alert "提示" / "短信发送失败！", cancelled -> nothing more; each outcome is logged
// at debug level ("Result: SMS sending canceled", "Result: SMS sent", "Result: SMS sent
// failure"). Main thread.

#include <string>

#include "UIKit/ViewController.h"

namespace yrk::UIViewController_SMSMessageFunc {

inline constexpr int64_t kNoTextAlertTag = 2;

bool sendSMS(ui::ViewController& page, const std::string& recipient, const std::string& content);

}  // namespace yrk::UIViewController_SMSMessageFunc
