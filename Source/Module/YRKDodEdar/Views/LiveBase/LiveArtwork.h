#pragma once
// The live pages' pictures, by file name: the shipped file of "Resource.bundle/Image/DodEdar"
// when there is one, otherwise a picture drawn here (never blank). Names the live pages use:
// "dodedar_level1.png".."dodedar_level4.png", "bobobtn.png", "user_default_icon.png",
// "morenditu.png", "defaultLive.jpg", "hp_online", "redpacket30x30", "banner_df_bg.png",
// "liveNoData.png", "trade_noRecord.png", "hot_play_back_default", "hb_entry.png",
// "dodedar_close.png", "dodedar_user_close.png", "dodedar_user_v.png", "dodedar_speak.png",
// "dodedararrow.png", "hongbao.png", "ownerclose.png", "default_head.jpg", "heart0.png".."heart5.png", "hot_play_loading",
// "hot_play_loading_failure", "youhua", "dodedar_audio.png", "dodedar_horizonback.png",
// "room_jinyin.png", "room_jinyin_2.png", "room_pop_up_camera.png", "meiyan.png",
// "room_btn_shanguang_h.png", "room_btn_shanguang_n.png", "dodedar_gift.png", "dodedar_share.png", "gift_send_normal.png",
// "gift_send_highlighted.png", "gift_selected.png", "gift_hit.png".

#include <string>

#include "Graphics/Image.h"

namespace yrk::LiveArtwork {

gfx::Image image(const std::string& name);

}  // namespace yrk::LiveArtwork
