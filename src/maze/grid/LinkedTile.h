#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace zelmo {

class TextRenderer;
class Tile;

/// Sits below a tile and makes it turn together with the other tiles of its group.
class LinkedTile final : public Component {
public:
    int Group = 0;
    /// Its object shows only where a level has several groups.
    Ref<TextRenderer> GroupIdentifier;
    /// The tile takes the one of these that has its entrances.
    Sprite Linked_Blocked_Sprite;
    Sprite Linked_Endcap_Sprite;
    Sprite Linked_Straight_Sprite;
    Sprite Linked_Corner_Sprite;
    Sprite Linked_T_Sprite;
    Sprite Linked_Cross_Sprite;

    /// Its own tile was tapped and has turned.
    void OnRotateAction();
    void Rotate();
    /// The ids of the group's other tiles, such as "3_1,4_1".
    std::string GetLinkedTilesAsString() const;

    Tile& GetParent() const;

private:
    void OnStart() override;

    std::vector<LinkedTile*> Partners() const;
    Sprite LinkedLook() const;
};

} // namespace zelmo
