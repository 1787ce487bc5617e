#pragma once

#include "engine/ui/Layouts.h"

namespace zelmo {

/// Lays out a game card: its picture on top, its texts below it, and at the end of the texts a button or a
/// mark, of which one at a time is shown. A button is as wide as its label needs, and the texts keep clear
/// of it, so that neither a long word for "Play" nor a text that ends on its side runs into the other.
class GameCardLayout final : public UiLayout {
public:
    float endMargin = 14; ///< around what lies at the end of the texts

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Arrange(const Rect& area) override;

private:
    struct CardItems {
        UiRect* picture = nullptr;
        UiRect* texts = nullptr;
        std::vector<UiRect*> ends;
    };

    CardItems Split() const;
    /// The room that the end takes beside and around the texts, its margins included.
    Vec2 EndRoom(const CardItems& card) const;
    float TextsWidth(const CardItems& card, float width) const;
};

} // namespace zelmo
