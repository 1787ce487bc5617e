/*
 * Gathers the lines that arrive during a frame and shows them joined by line breaks at the late
 * update, if the label's own switch and the DebugManager's mode allow it.
 */
#include "debug/overlays/DebugLabel.h"

#include "core/services/Lookup.h"
#include "debug/overlays/DebugManager.h"
#include "engine/draw/TextRenderer.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"

namespace zelmo {

void DebugLabel::AppendDebugText(std::string_view text, DebugService::DebugMode /*mode*/)
{
    // Text that comes before OnStart has found the manager is dropped.
    if (!IsOn() || !debugManager)
        return;
    if (!gathered.empty())
        gathered += '\n';
    gathered += text;
}

void DebugLabel::OnCreate()
{
    textMesh = Get<TextRenderer>();
}

void DebugLabel::OnStart()
{
    textMesh->text.clear();
    debugManager = FindService<DebugManager>();
    if (!debugManager)
        Log::Error("No Debug Manager found!");
    else if (!debugManager->enableDebugLabels)
        Object().SetActive(false);
}

void DebugLabel::OnLateUpdate()
{
    if (!debugManager)
        return;
    if (Input::KeyWentDown(toggleDebugLabelKey))
        enableDebugLabel = !enableDebugLabel;

    const bool shown = enableDebugLabel && debugManager->debugMode != DebugService::DebugMode::OFF;
    textMesh->text = shown ? gathered : "";
    // Emptied even while nothing is shown, so that old lines do not pile up and appear later.
    gathered.clear();
}

} // namespace zelmo
