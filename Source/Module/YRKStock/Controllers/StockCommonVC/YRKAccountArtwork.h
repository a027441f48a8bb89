#pragma once
// YRKAccountArtwork: the pictures of the account pages, by the names the pages use ("tf_name",
// "loginButton1", "wx_login" ...). A bitmap shipped under the resources'
// "Resource.bundle/Image/UserAccount" (scale 2) wins; otherwise the picture is drawn here, at
// scale 2, from its outline in this file. Unknown names answer the null image. Pictures are
// cached by name.
//
//   NewLoginIcon 120x120, ComLoginIcon 80x80     the product mark
//   tf_name 15x18, tf_pwd 13x16                  field icons
//   loginButton1, loginButton 290x40             red and orange button grounds
//   btnback_blue 100x38                          blue button ground
//   textfield_disabledBG 280x38                  white field ground with a grey border
//   hid_pwd / show_pwd 25x15                     closed / open eye
//   log_bound / log_checkmark 14x14              empty / ticked box
//   wx_login, qq_login 50x50                     round WeChat and QQ buttons
//   dl_wxlogin, dl_qqlogin 24x24                 white marks on the login buttons
//   dl_yqhy 44x18                                the "送币" badge
//   dl_zh, dl_hy, dl_sj, dl_zc 32x32             strip icons (account, broker, device, register)
//   cloud_More_N / cloud_More_M 20x20            three dots (the pressed form darker)
//
// Thread-safe.

#include <string>

#include "Graphics/Image.h"

namespace yrk::YRKAccountArtwork {

gfx::Image image(const std::string& name);

}  // namespace yrk::YRKAccountArtwork
