/*
 * Shows a coin gain as coloured text, either as plain feedback or with a video that pays the same
 * amount again. In the second panel the buy widget runs the video and reports back, and the coins
 * are credited here before the panel closes. Init must come before OnStart, which builds the offer
 * from the stored amount.
 */
#include "game/screens/buy/reward_feedback_panels.h"

#include "engine/core/format.h"
#include "game/core/data/game_data.h"
#include "game/screens/buy/products.h"

using namespace Engine;
using namespace Orvane;

namespace {

std::string GainText(int amount) { return Format("+[F8E63B]{0}[-]", amount); }

}  // namespace

void PanelFeedbackReward::Describe(Fields<PanelFeedbackReward>& fields) {
  fields.Inherit<VPanelCompleteBuy>().Add("lblAmount", &PanelFeedbackReward::lblAmount);
}

void PanelFeedbackReward::Init(std::shared_ptr<ProductInfo> bought) {
  VPanelCompleteBuy::Init(std::move(bought));
  // Reads the base's product, since `bought` has been moved from and is null by now.
  Init(product->amount);
}

void PanelFeedbackReward::Init(int amount) { lblAmount->setText(GainText(amount)); }

void PanelFeedbackRewardMore::Describe(Fields<PanelFeedbackRewardMore>& fields) {
  fields.Inherit<PanelBase>()
      .Add("btnClose", &PanelFeedbackRewardMore::btnClose)
      .Add("lblAmount", &PanelFeedbackRewardMore::lblAmount)
      .Add("btnAd", &PanelFeedbackRewardMore::btnAd);
}

void PanelFeedbackRewardMore::Init(int gained) {
  amount = gained;
  lblAmount->setText(GainText(amount));
}

void PanelFeedbackRewardMore::OnStart() {
  btnClose->onClick.Add(this, &PanelFeedbackRewardMore::OnClick_Close);
  // The click callback disables the button at once, so a second tap cannot start another video
  // while one is running.
  btnAd->Init(Products::CoinsForVideo(amount), "reward_more", {this, [this] { btnAd->setIsEnabled(false); }}, {},
              {this, &PanelFeedbackRewardMore::OnCompleteAd});
}

void PanelFeedbackRewardMore::OnCompleteAd(bool success) {
  // A failed video leaves the panel open and gives the button back for another try.
  if (!success) return btnAd->setIsEnabled(true);
  GameData::instance().IncrCoin(amount, false);
  Close(true);
}
