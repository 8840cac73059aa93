/*
 * Gives the choice of music two fixed values, 0 and 1.
 */
#pragma once
namespace tilefall {

enum class MusicEnum { music_main = 0, music_game = 1 };

}  // namespace tilefall
