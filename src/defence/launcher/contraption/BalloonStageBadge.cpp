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
    const float halfWidth = badge->Get<SpriteRenderer>()->Bounds().Width() / 2;
    badge->SetPosition({body.min.x - gap - halfWidth, body.Centre().y, badge->Position().z});
}

} // namespace zelmo
