#pragma once

/// The components on the entries of the landing screen's lists.

#include "engine/scene/Component.h"

#include <string>

namespace zelmo {

class GameInfo;
class Image;
class Text;
struct CampaignInfo;
struct ZelmoInfo;

void RemoveItemsOf(SceneObject& list);
/// The talent's picture, or the placeholder when it could not be downloaded.
void ShowPictureOf(const ZelmoInfo& zelmo, Image& image);

/// A talent's picture and title. Its id is the key of its texts.
class Zelmo_Display : public Component {
public:
    Ref<Image> zelmo_RawImage;
    Ref<Text> zelmo_Title;

    virtual void Display(const ZelmoInfo& zelmo);
};

class Zelmo_Display_wText final : public Zelmo_Display {
public:
    Ref<Text> zelmo_Description;

    void Display(const ZelmoInfo& zelmo) override;
};

/// A talent in a list, which opens its popup.
class ZelmoButton final : public Component {
public:
    void Setup(const ZelmoInfo& zelmo, std::size_t index, bool isSuper);
    void HandleClick();

private:
    std::size_t zelmoIndex = 0;
    bool superZelmo = false;
};

/// A job in a list: its title, the games that it requires, and a check on those that are done.
class CampaignStatus final : public Component {
public:
    void Setup(const CampaignInfo& campaign, const GameInfo& info);
};

/// A list item with one text.
class RewardTransactionItem final : public Component {
public:
    Ref<Text> label;
};

} // namespace zelmo
