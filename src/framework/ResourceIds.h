/*
 * Turns lists of name and number pairs into typed constants, so that code can name a resource
 * without repeating its number. Each list is a macro that applies the macro X to its rows; one
 * more macro joins the lists, and a single expansion declares the constants. Pictures, palettes,
 * data and sounds draw on one run of numbers without sharing any, which is why palette 0x0201
 * falls between pictures 0x0200 and 0x0203. Arithmetic on a name relies on its neighbours' values,
 * not on the order of rows: IMAGE_PORTRAIT_0 + 4 gives IMAGE_PORTRAIT_5.
 */
#pragma once

#include <cstdint>

/// Names a resource of the archive: its number in bits 0 to 14, its bank in bits 16 to 23 and its kind in
/// bits 24 to 28. Numbered families are consecutive, so IMAGE_SIGNATURE_CHIP_0 + k is the picture of chip k.
using ResourceId = uint32_t;

// The one table from name to identifier. The game uses the constants that it declares; the packer expands the
// same lists to look up the names in assets/, and refuses to build an archive that lacks any of them.

// clang-format off

/// Pictures.
#define KELM2_IMAGE_IDS(X)                                              \
    /* Title cards and backgrounds */                                   \
    X(IMAGE_SPLASH_LANDSCAPE, 0x020001E1)                               \
    X(IMAGE_MENU_BACKGROUND_LANDSCAPE, 0x020001E2)                      \
    X(IMAGE_SPLASH_PORTRAIT, 0x020001E3)                                \
    X(IMAGE_MENU_BACKGROUND_PORTRAIT, 0x020001E4)                       \
    X(IMAGE_LOADING, 0x02000237)                                        \
    X(IMAGE_LOGO_LEFT, 0x02000238)                                      \
    X(IMAGE_LOGO_MIDDLE, 0x02000239)                                    \
    X(IMAGE_LOGO_RIGHT, 0x0200023A)                                     \
    /* The opponents' portraits: 4 and 5 are numbered out of order */   \
    X(IMAGE_PORTRAIT_0, 0x020001EE)                                     \
    X(IMAGE_PORTRAIT_1, 0x020001EF)                                     \
    X(IMAGE_PORTRAIT_2, 0x020001F0)                                     \
    X(IMAGE_PORTRAIT_3, 0x020001F1)                                     \
    X(IMAGE_PORTRAIT_5, 0x020001F2)                                     \
    X(IMAGE_PORTRAIT_4, 0x020001F3)                                     \
    /* The room */                                                      \
    X(IMAGE_WALL_TILE, 0x020001FC)                                      \
    X(IMAGE_RAIL_TILE, 0x020001FD)                                      \
    X(IMAGE_FELT, 0x020001FE)                                           \
    X(IMAGE_WALL_CENTREPIECE, 0x020001FF)                               \
    /* Cards */                                                         \
    X(IMAGE_BOARD_CARD_FACE, 0x02000200)                                \
    X(IMAGE_BOARD_CARD_BACK, 0x02000203)                                \
    X(IMAGE_SUITS, 0x02000204)                                          \
    X(IMAGE_RANKS, 0x02000205)                                          \
    X(IMAGE_PLAYER_CARDS, 0x02000208)                                   \
    X(IMAGE_SMALL_CARD_FACE, 0x0200021F)                                \
    X(IMAGE_SMALL_CARD_BACK, 0x02000221)                                \
    X(IMAGE_OPPONENT_CARD_FLIGHT, 0x02000222)                           \
    X(IMAGE_PLAYER_CARD_FLIGHT, 0x02000223)                             \
    /* Columns of chips: low + owner + 2 * height */                    \
    X(IMAGE_PLAYER_CHIPS_LOW, 0x02000209)                               \
    X(IMAGE_OPPONENT_CHIPS_LOW, 0x0200020A)                             \
    X(IMAGE_PLAYER_CHIPS_MEDIUM, 0x0200020B)                            \
    X(IMAGE_OPPONENT_CHIPS_MEDIUM, 0x0200020C)                          \
    X(IMAGE_PLAYER_CHIPS_HIGH, 0x0200020D)                              \
    X(IMAGE_OPPONENT_CHIPS_HIGH, 0x0200020E)                            \
    X(IMAGE_BANKROLL_STACK, 0x0200020F)                                 \
    /* Palette donors for the chips, by career level and variant */     \
    X(IMAGE_CHIP_COLOUR_0_0, 0x02000210)                                \
    X(IMAGE_CHIP_COLOUR_0_1, 0x02000211)                                \
    X(IMAGE_CHIP_COLOUR_1_0, 0x02000212)                                \
    X(IMAGE_CHIP_COLOUR_1_1, 0x02000213)                                \
    X(IMAGE_CHIP_COLOUR_1_2, 0x02000214)                                \
    X(IMAGE_CHIP_COLOUR_2_0, 0x02000215)                                \
    X(IMAGE_CHIP_COLOUR_2_1, 0x02000216)                                \
    X(IMAGE_CHIP_COLOUR_2_2, 0x02000217)                                \
    X(IMAGE_CHIP_COLOUR_3_0, 0x02000218)                                \
    X(IMAGE_CHIP_COLOUR_3_1, 0x02000219)                                \
    X(IMAGE_CHIP_COLOUR_3_2, 0x0200021A)                                \
    /* The table's instruments */                                       \
    X(IMAGE_AMOUNT_ARROW_LEFT, 0x020001F4)                              \
    X(IMAGE_AMOUNT_ARROW_RIGHT, 0x020001F5)                             \
    X(IMAGE_AMOUNT_ARROW_LEFT_PRESSED, 0x020001F6)                      \
    X(IMAGE_AMOUNT_ARROW_RIGHT_PRESSED, 0x020001F7)                     \
    X(IMAGE_PAUSE_ICON, 0x020001F8)                                     \
    X(IMAGE_ODDS_BAR, 0x020001FA)                                       \
    X(IMAGE_ODDS_SEGMENT, 0x020001FB)                                   \
    X(IMAGE_WINNER_BADGE, 0x0200021D)                                   \
    X(IMAGE_NAME_PLATE, 0x0200021E)                                     \
    X(IMAGE_NAME_PLATE_CHIP, 0x0200022D)                                \
    X(IMAGE_OPPONENT_DEALER_BUTTON, 0x02000224)                         \
    X(IMAGE_PLAYER_DEALER_BUTTON, 0x02000225)                           \
    X(IMAGE_BUBBLE_LEFT, 0x02000226)                                    \
    X(IMAGE_BUBBLE_MIDDLE, 0x02000227)                                  \
    X(IMAGE_BUBBLE_RIGHT, 0x02000228)                                   \
    X(IMAGE_TILT_METER, 0x02000229)                                     \
    X(IMAGE_TILT_BAR, 0x0200022A)                                       \
    X(IMAGE_ACTION_MENU, 0x0200022B)                                    \
    X(IMAGE_ACTION_MENU_HIGHLIGHT, 0x0200022C)                          \
    /* Awards */                                                        \
    X(IMAGE_TROPHY, 0x020001F9)                                         \
    X(IMAGE_SIGNATURE_CHIP_0, 0x0200022E)                               \
    X(IMAGE_SIGNATURE_CHIP_1, 0x0200022F)                               \
    X(IMAGE_SIGNATURE_CHIP_2, 0x02000230)                               \
    X(IMAGE_SIGNATURE_CHIP_3, 0x02000231)                               \
    X(IMAGE_SIGNATURE_CHIP_4, 0x02000232)                               \
    X(IMAGE_SIGNATURE_CHIP_5, 0x02000233)                               \
    X(IMAGE_SIGNATURE_CHIP_6, 0x02000234)                               \
    X(IMAGE_SIGNATURE_CHIP_7, 0x02000235)                               \
    X(IMAGE_SIGNATURE_CHIP_8, 0x02000236)                               \
    /* Menus */                                                         \
    X(IMAGE_TITLE_BAR, 0x0200021B)                                      \
    X(IMAGE_FOCUS_RULE, 0x0200021C)                                     \
    X(IMAGE_NAVIGATOR_LEFT, 0x0200023B)                                 \
    X(IMAGE_NAVIGATOR_RIGHT, 0x0200023C)                                \
    X(IMAGE_SOFT_KEY_CONFIRM, 0x0200023D)                               \
    X(IMAGE_SOFT_KEY_BACK, 0x0200023E)                                  \
    X(IMAGE_FRAME_TOP, 0x0200024C)                                      \
    X(IMAGE_FRAME_BOTTOM, 0x0200024D)                                   \
    X(IMAGE_FRAME_LEFT, 0x0200024E)                                     \
    X(IMAGE_FRAME_RIGHT, 0x0200024F)                                    \
    X(IMAGE_FRAME_TOP_LEFT, 0x02000250)                                 \
    X(IMAGE_FRAME_BOTTOM_LEFT, 0x02000251)                              \
    X(IMAGE_FRAME_TOP_RIGHT, 0x02000252)                                \
    X(IMAGE_FRAME_BOTTOM_RIGHT, 0x02000253)                             \
    /* The final's bracket */                                           \
    X(IMAGE_BRACKET_BOX_PLAYER, 0x02000241)                             \
    X(IMAGE_BRACKET_BOX_OTHER, 0x02000242)                              \
    X(IMAGE_BRACKET_BOX_EMPTY, 0x02000243)                              \
    X(IMAGE_BRACKET_SELECTION, 0x02000244)                              \
    X(IMAGE_BRACKET_CUP, 0x02000245)                                    \
    X(IMAGE_BRACKET_LINE_HORIZONTAL, 0x02000246)                        \
    X(IMAGE_BRACKET_LINE_VERTICAL, 0x02000247)                          \
    X(IMAGE_BRACKET_CORNER_LEFT_UPPER, 0x02000248)                      \
    X(IMAGE_BRACKET_CORNER_LEFT_LOWER, 0x02000249)                      \
    X(IMAGE_BRACKET_CORNER_RIGHT_LOWER, 0x0200024A)                     \
    X(IMAGE_BRACKET_CORNER_RIGHT_UPPER, 0x0200024B)                     \
    /* Glyph sheets */                                                  \
    X(IMAGE_FONT_0_SHEET, 0x0200023F)                                   \
    X(IMAGE_FONT_1_SHEET, 0x02000240)

/// Replacement palettes, which the image aliases apply.
#define KELM2_PALETTE_IDS(X)                                            \
    X(PALETTE_BOARD_CARD_HIGHLIGHTED, 0x04000201)                       \
    X(PALETTE_RANKS_RED, 0x04000206)                                    \
    X(PALETTE_SMALL_CARD_HIGHLIGHTED, 0x04000220)

/// Resources reached through the alias table of the archive's index.
#define KELM2_ALIAS_IDS(X)                                              \
    X(ALIAS_FONT_1_GLYPHS, 0x06010001)                                  \
    X(ALIAS_BOARD_CARD_HIGHLIGHTED, 0x06000002)                         \
    X(ALIAS_RANKS_RED, 0x06000005)                                      \
    X(ALIAS_SMALL_CARD_HIGHLIGHTED, 0x06000008)                         \
    X(ALIAS_FONT_1_SHEET, 0x0601000B)

/// Blocks of data, and the list of resources to load at start-up.
#define KELM2_DATA_IDS(X)                                               \
    X(DATA_ANIMATION_MACHINE_0, 0x030001E5)                             \
    X(DATA_ANIMATION_MACHINE_1, 0x030001E6)                             \
    X(DATA_ANIMATION_MACHINE_2, 0x030001E7)                             \
    X(DATA_ANIMATION_MACHINE_3, 0x030001E8)                             \
    X(DATA_ANIMATION_MACHINE_4, 0x030001E9)                             \
    X(DATA_ANIMATION_MACHINE_5, 0x030001EA)                             \
    X(DATA_DEFAULT_SETTINGS, 0x030001EB)                                \
    X(DATA_FONT_0_GLYPHS, 0x030001EC)                                   \
    X(DATA_SPRITE_TABLE, 0x03000257)                                    \
    X(DATA_ARCHETYPE_0, 0x03000258)                                     \
    X(DATA_ARCHETYPE_1, 0x03000259)                                     \
    X(DATA_ARCHETYPE_2, 0x0300025A)                                     \
    X(DATA_ARCHETYPE_3, 0x0300025B)                                     \
    X(DATA_ARCHETYPE_4, 0x0300025C)                                     \
    X(DATA_ARCHETYPE_5, 0x0300025D)                                     \
    X(KEYSET_STARTUP, 0x05000256)

/// Sounds.
#define KELM2_SOUND_IDS(X)                                              \
    X(SOUND_LOGO, 0x090001D9)                                           \
    X(SOUND_SPLASH, 0x090001DA)                                         \
    X(SOUND_MATCH_WON, 0x090001DB)                                      \
    X(SOUND_HAND_WON, 0x090001DC)                                       \
    X(SOUND_MATCH_LOST, 0x090001DD)                                     \
    X(SOUND_CARD_DEALT, 0x090001DE)                                     \
    X(SOUND_CHIPS_COLLECTED, 0x090001DF)                                \
    X(SOUND_YOUR_TURN, 0x090001E0)

/// Texts in the current language. Those named _FORMAT take printf arguments.
#define KELM2_TEXT_IDS(X)                                               \
    /* Start-up and the main menu */                                    \
    X(TEXT_SOUND_QUESTION, 0x21FF0100)                                  \
    X(TEXT_WELCOME, 0x21FF012A)                                         \
    X(TEXT_MENU_SINGLE_MATCH, 0x21FF012B)                               \
    X(TEXT_MENU_CAREER, 0x21FF012C)                                     \
    X(TEXT_MENU_OPTIONS, 0x21FF012E)                                    \
    X(TEXT_MENU_HELP, 0x21FF012F)                                       \
    X(TEXT_MENU_RESET_CAREER, 0x21FF0130)                               \
    X(TEXT_MENU_ABOUT, 0x21FF0131)                                      \
    X(TEXT_MENU_QUIT, 0x21FF0132)                                       \
    /* Questions and notices */                                         \
    X(TEXT_RESET_WARNING, 0x21FF0110)                                   \
    X(TEXT_QUIT_MATCH_QUESTION, 0x21FF0166)                             \
    X(TEXT_RESET_QUESTION, 0x21FF0167)                                  \
    X(TEXT_QUIT_QUESTION, 0x21FF0168)                                   \
    X(TEXT_YES, 0x21FF0169)                                             \
    X(TEXT_NO, 0x21FF016A)                                              \
    X(TEXT_OPTIONS_NOT_SAVED_TITLE, 0x21FF013C)                         \
    X(TEXT_OPTIONS_NOT_SAVED_BODY, 0x21FF013D)                          \
    X(TEXT_CAREER_NOT_SAVED_TITLE, 0x21FF016F)                          \
    X(TEXT_CAREER_NOT_SAVED_BODY, 0x21FF0170)                           \
    X(TEXT_CAREER_DAMAGED, 0x21FF01D8)                                  \
    /* Setting up a match */                                            \
    X(TEXT_NO_LIMIT, 0x21FF0103)                                        \
    X(TEXT_POT_LIMIT, 0x21FF0104)                                       \
    X(TEXT_LIMIT, 0x21FF0105)                                           \
    X(TEXT_TABLE_CHOICE_TITLE, 0x21FF0106)                              \
    X(TEXT_TABLE_0, 0x21FF0107)                                         \
    X(TEXT_TABLE_1, 0x21FF0108)                                         \
    X(TEXT_TABLE_2, 0x21FF0109)                                         \
    X(TEXT_TABLE_FINAL, 0x21FF010A)                                     \
    X(TEXT_SINGLE_MATCH_TITLE, 0x21FF010B)                              \
    X(TEXT_VERSUS, 0x21FF010C)                                          \
    X(TEXT_CAREER_TITLE, 0x21FF010D)                                    \
    X(TEXT_CONTINUE_FINAL_QUESTION, 0x21FF010E)                         \
    X(TEXT_GIVE_UP_FINAL_WARNING, 0x21FF010F)                           \
    X(TEXT_DEFAULT_PLAYER_NAME, 0x21FF0113)                             \
    X(TEXT_BANKROLL_FORMAT, 0x21FF0114)                                 \
    X(TEXT_BLINDS_FORMAT, 0x21FF0115)                                   \
    X(TEXT_BUY_IN_FORMAT, 0x21FF0116)                                   \
    X(TEXT_TABLE_LOCKED, 0x21FF0117)                                    \
    X(TEXT_CAREER_PLAY, 0x21FF0118)                                     \
    X(TEXT_CAREER_STATISTICS, 0x21FF0119)                               \
    X(TEXT_CAREER_SIGNATURE_CHIPS, 0x21FF011A)                          \
    X(TEXT_NO_CHIPS_YET, 0x21FF011B)                                    \
    X(TEXT_CAREER_BACK, 0x21FF0129)                                     \
    /* Statistics: TEXT_WINNING_HAND is also shown during the showdown */\
    X(TEXT_STATS_TITLE, 0x21FF011C)                                     \
    X(TEXT_STATS_MATCHES, 0x21FF011D)                                   \
    X(TEXT_STATS_MATCHES_WON, 0x21FF011E)                               \
    X(TEXT_STATS_MATCHES_LOST, 0x21FF011F)                              \
    X(TEXT_STATS_FINALS, 0x21FF0120)                                    \
    X(TEXT_STATS_FINALS_WON, 0x21FF0121)                                \
    X(TEXT_STATS_SECOND_PLACES, 0x21FF0122)                             \
    X(TEXT_STATS_SEMI_FINALS_LOST, 0x21FF0123)                          \
    X(TEXT_STATS_FINALS_PLAYED, 0x21FF0124)                             \
    X(TEXT_WINNING_HAND, 0x21FF0125)                                    \
    X(TEXT_STATS_SHOWDOWNS_WON, 0x21FF0126)                             \
    X(TEXT_STATS_BEST_BANKROLL, 0x21FF0127)                             \
    X(TEXT_STATS_BUSTS, 0x21FF0128)                                     \
    /* Options */                                                       \
    X(TEXT_OPTIONS_TITLE, 0x21FF0134)                                   \
    X(TEXT_SOUND_ON, 0x21FF0135)                                        \
    X(TEXT_SOUND_OFF, 0x21FF0136)                                       \
    X(TEXT_VOLUME_FORMAT, 0x21FF0137)                                   \
    /* Help and about */                                                \
    X(TEXT_HELP_TITLE, 0x21FF013E)                                      \
    X(TEXT_HELP_RULES_TITLE, 0x21FF013F)                                \
    X(TEXT_HELP_RANKINGS_TITLE, 0x21FF0140)                             \
    X(TEXT_HELP_CAREER_TITLE, 0x21FF0141)                               \
    X(TEXT_HELP_CONTROLS_TITLE, 0x21FF0142)                             \
    X(TEXT_HELP_GAME_TYPES_TITLE, 0x21FF0143)                           \
    X(TEXT_HELP_CHIPS_TITLE, 0x21FF0144)                                \
    X(TEXT_HELP_RULES_BODY, 0x21FF0145)                                 \
    X(TEXT_HELP_CAREER_BODY, 0x21FF0146)                                \
    X(TEXT_HELP_RANKINGS_BODY, 0x21FF0147)                              \
    X(TEXT_HELP_CONTROLS_BODY, 0x21FF0148)                              \
    X(TEXT_HELP_GAME_TYPES_BODY, 0x21FF0149)                            \
    X(TEXT_HELP_CHIPS_BODY, 0x21FF014A)                                 \
    X(TEXT_ABOUT_BEFORE_VERSION, 0x21FF014B)                            \
    X(TEXT_ABOUT_AFTER_VERSION, 0x21FF014C)                             \
    X(TEXT_ABOUT_CREDITS, 0x21FF014D)                                   \
    X(TEXT_MATCH_HELP_TITLE, 0x21FF014E)                                \
    /* Pause */                                                         \
    X(TEXT_PAUSE_TITLE, 0x21FF0150)                                     \
    X(TEXT_PAUSE_RESUME, 0x21FF0151)                                    \
    X(TEXT_PAUSE_HELP, 0x21FF0152)                                      \
    X(TEXT_PAUSE_QUIT_MATCH, 0x21FF0154)                                \
    /* Results */                                                       \
    X(TEXT_PLAYER_WINS_AMOUNT, 0x21FF015A)                              \
    X(TEXT_OPPONENT_WINS_AMOUNT, 0x21FF015B)                            \
    X(TEXT_MATCH_WON, 0x21FF015C)                                       \
    X(TEXT_BUST_TITLE, 0x21FF015D)                                      \
    X(TEXT_BUST_BODY, 0x21FF015E)                                       \
    X(TEXT_BUST_AFTER_TABLE, 0x21FF015F)                                \
    X(TEXT_BUST_AFTER_FINAL, 0x21FF0160)                                \
    X(TEXT_MATCH_LOST, 0x21FF0161)                                      \
    X(TEXT_CAREER_MATCH_WON_FORMAT, 0x21FF0162)                         \
    X(TEXT_CAREER_MATCH_LOST, 0x21FF0163)                               \
    X(TEXT_MATCH_RESULT_TITLE, 0x21FF0171)                              \
    X(TEXT_FINAL_RESULT_TITLE, 0x21FF0172)                              \
    X(TEXT_QUARTER_FINAL_WON, 0x21FF0173)                               \
    X(TEXT_SEMI_FINAL_WON, 0x21FF0174)                                  \
    X(TEXT_PRIZE_FORMAT, 0x21FF0175)                                    \
    X(TEXT_CHAMPION_LIMIT, 0x21FF0176)                                  \
    X(TEXT_CHAMPION_NO_LIMIT, 0x21FF0177)                               \
    X(TEXT_CHAMPION_POT_LIMIT, 0x21FF0178)                              \
    X(TEXT_QUARTER_FINAL_LOST, 0x21FF0179)                              \
    X(TEXT_SEMI_FINAL_LOST, 0x21FF017A)                                 \
    X(TEXT_FINAL_LOST, 0x21FF017B)                                      \
    /* Tutorial pages */                                                \
    X(TEXT_TUTORIAL_ACTION_MENU_TITLE, 0x21FF017D)                      \
    X(TEXT_TUTORIAL_ACTION_MENU_BODY, 0x21FF017E)                       \
    X(TEXT_TUTORIAL_ODDS_BAR_TITLE, 0x21FF017F)                         \
    X(TEXT_TUTORIAL_ODDS_BAR_BODY, 0x21FF0180)                          \
    X(TEXT_TUTORIAL_TILT_METER_TITLE, 0x21FF0181)                       \
    X(TEXT_TUTORIAL_TILT_METER_BODY, 0x21FF0182)                        \
    X(TEXT_TUTORIAL_ON_TILT_TITLE, 0x21FF0183)                          \
    X(TEXT_TUTORIAL_ON_TILT_BODY, 0x21FF0184)                           \
    /* Signature chips */                                               \
    X(TEXT_NEW_CHIP_TITLE, 0x21FF017C)                                  \
    X(TEXT_NEW_CHIP_LINE, 0x21FF0185)                                   \
    X(TEXT_CHIP_NAME_0, 0x21FF0186)                                     \
    X(TEXT_CHIP_NAME_1, 0x21FF0187)                                     \
    X(TEXT_CHIP_NAME_2, 0x21FF0188)                                     \
    X(TEXT_CHIP_NAME_3, 0x21FF0189)                                     \
    X(TEXT_CHIP_NAME_4, 0x21FF018A)                                     \
    X(TEXT_CHIP_NAME_5, 0x21FF018B)                                     \
    X(TEXT_CHIP_NAME_6, 0x21FF018C)                                     \
    X(TEXT_CHIP_NAME_7, 0x21FF018D)                                     \
    X(TEXT_CHIP_NAME_8, 0x21FF018E)                                     \
    X(TEXT_CHIP_DESCRIPTION_0, 0x21FF018F)                              \
    X(TEXT_CHIP_DESCRIPTION_1, 0x21FF0190)                              \
    X(TEXT_CHIP_DESCRIPTION_2, 0x21FF0191)                              \
    X(TEXT_CHIP_DESCRIPTION_3, 0x21FF0192)                              \
    X(TEXT_CHIP_DESCRIPTION_4, 0x21FF0193)                              \
    X(TEXT_CHIP_DESCRIPTION_5, 0x21FF0194)                              \
    X(TEXT_CHIP_DESCRIPTION_6, 0x21FF0195)                              \
    X(TEXT_CHIP_DESCRIPTION_7, 0x21FF0196)                              \
    X(TEXT_CHIP_DESCRIPTION_8, 0x21FF0197)                              \
    /* Hands */                                                         \
    X(TEXT_HAND_HIGH_CARD, 0x21FF0198)                                  \
    X(TEXT_HAND_PAIR, 0x21FF019A)                                       \
    X(TEXT_HAND_TWO_PAIR, 0x21FF019B)                                   \
    X(TEXT_HAND_THREE_OF_A_KIND, 0x21FF019C)                            \
    X(TEXT_HAND_STRAIGHT, 0x21FF019F)                                   \
    X(TEXT_HAND_FLUSH, 0x21FF0199)                                      \
    X(TEXT_HAND_FULL_HOUSE, 0x21FF019D)                                 \
    X(TEXT_HAND_FOUR_OF_A_KIND, 0x21FF019E)                             \
    X(TEXT_HAND_STRAIGHT_FLUSH, 0x21FF01A0)                             \
    X(TEXT_HAND_ROYAL_FLUSH, 0x21FF01A1)                                \
    X(TEXT_SPLIT_POT, 0x21FF01A2)                                       \
    /* At the table */                                                  \
    X(TEXT_POT, 0x21FF01AA)                                             \
    X(TEXT_CURRENCY, 0x21FF01AB)                                        \
    X(TEXT_ODDS, 0x21FF01AC)                                            \
    X(TEXT_ACTION_BET, 0x21FF01AD)                                      \
    X(TEXT_ACTION_CHECK, 0x21FF01AE)                                    \
    X(TEXT_ACTION_FOLD, 0x21FF01AF)                                     \
    X(TEXT_ACTION_CALL, 0x21FF01B0)                                     \
    X(TEXT_ACTION_RAISE, 0x21FF01B1)                                    \
    X(TEXT_ACTION_ALL_IN, 0x21FF01B2)                                   \
    X(TEXT_ACTION_AMOUNT, 0x21FF01B3)                                   \
    X(TEXT_ACTION_BACK, 0x21FF01B4)                                     \
    X(TEXT_BUBBLE_BET, 0x21FF01B5)                                      \
    X(TEXT_BUBBLE_CHECK, 0x21FF01B6)                                    \
    X(TEXT_BUBBLE_FOLD, 0x21FF01B7)                                     \
    X(TEXT_BUBBLE_CALL, 0x21FF01B8)                                     \
    X(TEXT_BUBBLE_RAISE, 0x21FF01B9)                                    \
    X(TEXT_BUBBLE_ALL_IN, 0x21FF01BA)                                   \
    /* The opponents, and who may be the final's eighth entrant */      \
    X(TEXT_OPPONENT_NAME_0, 0x21FF01BB)                                 \
    X(TEXT_OPPONENT_NAME_1, 0x21FF01BC)                                 \
    X(TEXT_OPPONENT_NAME_2, 0x21FF01BD)                                 \
    X(TEXT_OPPONENT_NAME_3, 0x21FF01BE)                                 \
    X(TEXT_OPPONENT_NAME_4, 0x21FF01BF)                                 \
    X(TEXT_OPPONENT_NAME_5, 0x21FF01C0)                                 \
    X(TEXT_OPPONENT_SHORT_NAME_0, 0x21FF01C1)                           \
    X(TEXT_OPPONENT_SHORT_NAME_1, 0x21FF01C2)                           \
    X(TEXT_OPPONENT_SHORT_NAME_2, 0x21FF01C3)                           \
    X(TEXT_OPPONENT_SHORT_NAME_3, 0x21FF01C4)                           \
    X(TEXT_OPPONENT_SHORT_NAME_4, 0x21FF01C5)                           \
    X(TEXT_OPPONENT_SHORT_NAME_5, 0x21FF01C6)                           \
    X(TEXT_ENTRANT_SHORT_NAME_0, 0x21FF01C7)                            \
    X(TEXT_ENTRANT_SHORT_NAME_1, 0x21FF01C8)                            \
    X(TEXT_ENTRANT_SHORT_NAME_2, 0x21FF01C9)                            \
    X(TEXT_ENTRANT_SHORT_NAME_3, 0x21FF01CA)                            \
    X(TEXT_ENTRANT_SHORT_NAME_4, 0x21FF01CB)                            \
    X(TEXT_ENTRANT_NAME_0, 0x21FF01CC)                                  \
    X(TEXT_ENTRANT_NAME_1, 0x21FF01CD)                                  \
    X(TEXT_ENTRANT_NAME_2, 0x21FF01CE)                                  \
    X(TEXT_ENTRANT_NAME_3, 0x21FF01CF)                                  \
    X(TEXT_ENTRANT_NAME_4, 0x21FF01D0)

// A list must be named here for its rows to be declared below. Rows follow each other without a
// comma or semicolon, so the macro passed as X has to bring its own. Notes inside the lists must
// stay in the block form: lines ending in a backslash are joined before comments are removed, so a
// double slash would swallow all the rows after it. As an example of the fields, 0x0601000B is
// number 11 of bank 1, kind 6. The texts also set bit 29, above the kind, so 0x21FF012A yields
// kind 1 only after masking with 0x1F.
#define KELM2_RESOURCE_IDS(X) \
    KELM2_IMAGE_IDS(X) KELM2_PALETTE_IDS(X) KELM2_ALIAS_IDS(X) KELM2_DATA_IDS(X) KELM2_SOUND_IDS(X) KELM2_TEXT_IDS(X)
// clang-format on

#define KELM2_DECLARE_RESOURCE_ID(name, id) inline constexpr ResourceId name = id;
// The first row becomes inline constexpr ResourceId IMAGE_SPLASH_LANDSCAPE = 0x020001E1; and so on
// down to the last text. The semicolon comes from the helper macro, so none follows here. A name
// that appears twice stops the build as a redefinition, but two names with the same number compile
// without complaint, so a new number has to be compared with the existing ones. Being inline, each
// constant is one object however many sources include the header. Only the helper is undefined
// afterwards; the lists stay available for other expansions.
KELM2_RESOURCE_IDS(KELM2_DECLARE_RESOURCE_ID)
#undef KELM2_DECLARE_RESOURCE_ID

/// The opponents' body parts are numbered from here up. Only the sprite table refers to them.
inline constexpr ResourceId kFirstSpriteImage = 0x0200025E;
