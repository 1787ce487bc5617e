#pragma once

#include "core/DebugHooks.h"
#include "engine/input/Key.h"
#include "engine/scene/Component.h"

#include <string>

namespace zelmo {

class DebugManager;
class TextRenderer;

/// Shows the lines that it was given in this frame on its object's `TextRenderer`, in any debug mode but
/// `OFF`.
class DebugLabel final : public Component, public DebugTextSink {
public:
    bool enableDebugLabel = true;
    Key toggleDebugLabelKey = Key::None;

    /// The mode says what the line is about; the label does not filter by it.
    void AppendDebugText(std::string_view text, DebugService::DebugMode mode) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    Ref<TextRenderer> textMesh;
    Ref<DebugManager> debugManager;
    std::string gathered;
};

} // namespace zelmo
