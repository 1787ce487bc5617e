/*
 * Keeps a numbered badge beside the balloon that the contraption holds, and hides it when there is
 * none to throw. It works in the late update, reading the balloon's stage and sprite bounds afresh
 * each time.
 */
#include "defence/launcher/contraption/BalloonStageBadge.h"

#include "defence/launcher/balloon/Balloon.h"
#include "defence/launcher/contraption/Contraption.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/TextRenderer.h"

namespace zelmo {

void BalloonStageBadge::OnStart()
{
    contraption = Object().GetInParents<Contraption>();
    badge = Object().Find("Badge");
    number = badge->Find<TextRenderer>("Number");
}

void BalloonStageBadge::OnLateUpdate()
{
    const Balloon* balloon = contraption->IsLoaded() ? contraption->Balloon_loaded() : nullptr;
    badge->SetActive(balloon != nullptr);
    if (balloon)
        ShowBeside(*balloon);
}

void BalloonStageBadge::ShowBeside(const Balloon& balloon)
{
    number->text = std::to_string(balloon.GetCurrentStageIndex());
    const Rect body = balloon.SpriteRoot()->Find<Renderer>("Sprite")->Bounds();
    const float bodyRadius = std::max(body.Width(), body.Height()) / 2;
    const float badgeRadius = badge->Get<SpriteRenderer>()->Bounds().Width() / 2;
    // Bounds of 2 by 3 give a radius of 1.5; with a gap of 0.3 and a badge 1 wide, the centres lie
    // 2.3 apart.
    const Vec2 place = body.Centre() + Rotated({bodyRadius + gap + badgeRadius, 0}, angle);
    badge->SetPosition({place, badge->Position().z});
}

} // namespace zelmo
