#include "shell/common/Feedback.h"

#include "core/text/LocalizeStaticUIText.h"
#include "engine/platform/Clipboard.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiWidget.h"
#include "server/UserAuthenticator.h"
#include "telemetry/Logger.h"

namespace zelmo {

void Entrance::OnEnable()
{
    constexpr float Duration = 0.2F;
    constexpr float CardStartScale = 0.92F;
    UiGroup& group = *Get<UiGroup>();
    Tween::KillAll(group);
    group.opacity = 0;
    Tween::To(group, group.opacity, 1, Duration).RealTime();
    if (card) {
        Tween::KillAll(*card);
        Tween::Scale(card->SetScale(CardStartScale), 1, Duration).With(Ease::OutBack).RealTime();
    }
}

void Bobbing::OnStart()
{
    Tween::MoveLocalY(Object(), height, seconds).With(Ease::InOutSine).Yoyo().RealTime();
}

void WaitIndicator::OnLateUpdate()
{
    sign->SetActive(authenticator->isBusy() || authenticator->ZelmoDownloaderCount > 0 ||
                    logger->isCreatingSession());
}

void ShareButton::ShareZelmoURL()
{
    constexpr float NoticeSeconds = 2;
    Clipboard::SetText(authenticator->ZelmoShareURL);
    label->SetKey("Link_copied");
    CancelCalls();
    After(NoticeSeconds, [this] { label->SetKey("Share_my_zelmos"); });
}

} // namespace zelmo
