/*
 * Holds the strings exchanged with the native host in three groups: event names, JSON keys, and
 * the values that some of those keys take. The text on the right is what both sides must agree on,
 * so changing it breaks the match, while renaming a constant alters nothing outside the module. As
 * `inline constexpr` variables they can be included by many sources and still have one definition.
 * They are plain pointers, so compare their text and not the pointers themselves.
 */
#pragma once

namespace KavrenTrainer {

// The words of the game's events, as the native host knows them.

inline constexpr const char* EVENT_NAME_APPLICATION_START = "APPLICATION_START";
inline constexpr const char* EVENT_NAME_APPLICATION_QUIT = "APPLICATION_QUIT";
// The constant's name ends in EVENT, but the word itself does not.
inline constexpr const char* EVENT_NAME_PROGRESS_SAVE_EVENT = "PROGRESS_SAVE";
inline constexpr const char* EVENT_NAME_FORCE_SIDE_SELECT = "FORCE_SIDE_SELECT";
inline constexpr const char* EVENT_NAME_GAME_START = "GAME_START";
inline constexpr const char* EVENT_NAME_GAME_RESTART = "GAME_RESTART";
inline constexpr const char* EVENT_NAME_GAME_PAUSE = "GAME_PAUSE";
inline constexpr const char* EVENT_NAME_GAME_UNPAUSE = "GAME_UNPAUSE";
inline constexpr const char* EVENT_NAME_GAME_END = "GAME_END";
inline constexpr const char* EVENT_NAME_GAME_CONTINUE = "GAME_CONTINUE";
// Here the word is longer than the constant's name: it ends in SELECT.
inline constexpr const char* EVENT_NAME_GAME_PLAY = "GAME_PLAY_SELECT";
inline constexpr const char* EVENT_NAME_TUTORIAL_END = "TUTORIAL_END";
inline constexpr const char* EVENT_NAME_LEVEL_MENU = "LEVEL_MENU";
inline constexpr const char* EVENT_NAME_LEVEL_SELECT = "LEVEL_SELECT";

// These keys must match the host's spelling exactly, lower case and underscores included.
inline constexpr const char* KEY_JSON_LEVEL_CURRENT = "level_current";
inline constexpr const char* KEY_JSON_PHASE_CURRENT = "phase_current";
inline constexpr const char* KEY_JSON_STARS_CURRENT = "stars_current";
inline constexpr const char* KEY_JSON_STARS_BEST = "stars_best";
inline constexpr const char* KEY_JSON_LEVEL_NEXT = "level_next";
inline constexpr const char* KEY_JSON_PHASE_NEXT = "phase_next";
inline constexpr const char* KEY_JSON_STARS_NEXT = "stars_next";
inline constexpr const char* KEY_JSON_STARS_GAME = "stars_game";
inline constexpr const char* KEY_JSON_GAME_DATA = "game_data";
inline constexpr const char* KEY_JSON_GAME_END_STATUS = "game_end_status";
inline constexpr const char* KEY_JSON_LEVEL_COMPLETE_STATUS = "level_complete_status";
inline constexpr const char* KEY_JSON_GAME_COMPLETE_STATUS = "game_complete_status";
inline constexpr const char* KEY_JSON_THEME_SELECT = "theme_select";

inline constexpr const char* VALUE_JSON_GAME_END_STATUS_SUCCESS = "success";
inline constexpr const char* VALUE_JSON_GAME_END_STATUS_FAILURE = "failure";
// The level's status and the game's status use the same two words, so only the key beside the
// value tells which of them is meant.
inline constexpr const char* VALUE_JSON_LEVEL_COMPLETE_STATUS_YES = "complete";
inline constexpr const char* VALUE_JSON_LEVEL_COMPLETE_STATUS_NO = "incomplete";
inline constexpr const char* VALUE_JSON_GAME_COMPLETE_STATUS_YES = "complete";
inline constexpr const char* VALUE_JSON_GAME_COMPLETE_STATUS_NO = "incomplete";
inline constexpr const char* VALUE_JSON_THEME_SELECT_LIGHT = "light_side";
inline constexpr const char* VALUE_JSON_THEME_SELECT_DARK = "dark_side";
inline constexpr const char* VALUE_JSON_THEME_SELECT_UNKNOWN = "unknown";

} // namespace KavrenTrainer
