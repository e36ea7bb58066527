/*
 * Hands the screens, widgets and result slots to the engine's catalogue by type, so that scene
 * data can name them. A new class needs its header among the includes and a place in one of the
 * lists below.
 */
#include "game/screens/registration.h"

#include "engine/scene/catalogue.h"
#include "game/screens/buy/advert_panels.h"
#include "game/screens/buy/labelled_buy_widgets.h"
#include "game/screens/buy/purchase_notices.h"
#include "game/screens/buy/reward_feedback_panels.h"
#include "game/screens/buy/widget_product_buy.h"
#include "game/screens/characters/character_select_item.h"
#include "game/screens/characters/character_select_list.h"
#include "game/screens/characters/gatcha_feedback_panels.h"
#include "game/screens/characters/panel_character_select.h"
#include "game/screens/hud/btn_action.h"
#include "game/screens/hud/panel_in_game.h"
#include "game/screens/hud/panel_pause.h"
#include "game/screens/hud/panel_tutorial.h"
#include "game/screens/hud/widget_hud_coin_plus.h"
#include "game/screens/options/panel_credit.h"
#include "game/screens/options/panel_option.h"
#include "game/screens/options/panel_review.h"
#include "game/screens/options/panel_social_login.h"
#include "game/screens/product_panels.h"
#include "game/screens/result/panel_continue.h"
#include "game/screens/result/panel_result.h"
#include "game/screens/result/panel_result_before.h"
#include "game/screens/result/result_slot_ad_reward.h"
#include "game/screens/result/result_slot_character.h"
#include "game/screens/result/result_slot_free_reward.h"
#include "game/screens/result/result_slot_promotion.h"
#include "game/screens/result/result_slot_rating.h"
#include "game/screens/title/button_no_ads.h"
#include "game/screens/title/panel_splash.h"
#include "game/screens/title/panel_title.h"
#include "game/screens/widgets/widget_cross_promotion.h"
#include "game/screens/widgets/widget_formatted_number.h"
#include "game/screens/widgets/widget_open_panel.h"

void RegisterScreenClasses() {
  using Engine::Catalogue;
  // PanelBase is listed itself, so data can use it for a screen that needs no code beyond the
  // banner handling. ProductPanel, the base of the other two, is not listed.
  Catalogue::AddComponents<PanelBase, VPanelCompleteBuy, VPanelNotEnough>();
  Catalogue::AddComponents<PanelInGame, BtnAction, PanelPause, PanelTutorial, WidgetHudCoinPlus>();
  Catalogue::AddComponents<WidgetProductBuy, WidgetProductBuyAd, WidgetProductBuyCash, WidgetProductBuyMoney,
                           PanelAdRewardVideo, PanelAdInterstitial, PanelFeedbackReward, PanelFeedbackRewardMore,
                           PanelFeedbackBuy, PanelCompleteBuy, PanelProductRestored>();
  Catalogue::AddComponents<PanelSplash, PanelTitle, ButtonNoAds>();
  // PanelResult refers to its slots through ResultSlotBase, which is not in the list; the derived
  // slots are what data names. PanelResultBefore declares no fields of its own and relies on the
  // description it inherits from PanelBase.
  Catalogue::AddComponents<PanelContinue, PanelResultBefore, PanelResult, ResultSlotAdReward, ResultSlotCharacter,
                           ResultSlotFreeReward, ResultSlotPromotion, ResultSlotRating>();
  Catalogue::AddComponents<PanelCharacterSelect, CharacterSelectList, CharacterSelectItem, PanelFeedbackGatcha,
                           PanelFeedbackGatchaMore>();
  // PanelSocialLogin has nothing but an empty GoBack, yet it still has to be listed, because data
  // could not name it otherwise.
  Catalogue::AddComponents<PanelOption, PanelCredit, PanelReview, PanelSocialLogin>();
  Catalogue::AddComponents<WidgetCrossPromotion, WidgetFormattedNumber, WidgetOpenPanel>();
}
