/*
 * Spreads a tap on one tile to the others whose LinkedTile has the same Group.
 * Tile::DoRotateAction turns the tapped tile and then calls OnRotateAction, which turns the
 * partners found by a fresh scene search. At the start the tile's sprite is chosen by its
 * entrances, and the group number is labelled.
 */
#include "maze/grid/LinkedTile.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/TextRenderer.h"
#include "engine/scene/Scene.h"
#include "maze/grid/Tile.h"

#include <fmt/format.h>

namespace zelmo {

void LinkedTile::OnStart()
{
    const auto inOtherGroup = [this](const LinkedTile* link) { return link->Group != Group; };
    GroupIdentifier->text = std::to_string(Group);
    GroupIdentifier->Object().SetActive(std::ranges::any_of(Scene::FindAll<LinkedTile>(), inOtherGroup));

    if (const Sprite look = LinkedLook())
        GetParent().Get<SpriteRenderer>()->sprite = look;
}

Sprite LinkedTile::LinkedLook() const
{
    const std::vector<Direction>& entrances = GetParent().Entrances;
    switch (entrances.size()) {
    case 0:
        return Linked_Blocked_Sprite;
    case 1:
        return Linked_Endcap_Sprite;
    case 2:
        // Either order counts: North with South is straight, North with East a corner.
        return entrances[0] == Opposite(entrances[1]) ? Linked_Straight_Sprite : Linked_Corner_Sprite;
    case 3:
        return Linked_T_Sprite;
    case 4:
        return Linked_Cross_Sprite;
    default:
        return {};
    }
}

void LinkedTile::OnRotateAction()
{
    for (LinkedTile* partner : Partners())
        partner->Rotate();
}

void LinkedTile::Rotate()
{
    // Goes to Tile::Rotate and not DoRotateAction, which would call the links again and pass the
    // turn round the group without end.
    GetParent().Rotate();
}

std::string LinkedTile::GetLinkedTilesAsString() const
{
    std::vector<std::string> ids;
    for (const LinkedTile* partner : Partners())
        ids.push_back(partner->GetParent().GetID());
    return fmt::format("{}", fmt::join(ids, ","));
}

Tile& LinkedTile::GetParent() const
{
    return *Object().GetInParents<Tile>();
}

std::vector<LinkedTile*> LinkedTile::Partners() const
{
    auto links = Scene::FindAll<LinkedTile>();
    std::erase_if(links, [this](const LinkedTile* link) { return link == this || link->Group != Group; });
    return links;
}

} // namespace zelmo
