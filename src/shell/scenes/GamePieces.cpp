/*
 * Builds the pieces that several shell scenes share: game pictures, cards and boards, talent
 * views, and the contents of a few whole pages. A game's picture is a stage with actors from the
 * table below, whose sheets can be read on other threads before the picture is built.
 * AddGamesBoard waits for that reading and then builds its cards on the calling thread. The other
 * functions take a parent and ready-made actions, and return the part to which a caller may add
 * more.
 */
#include "shell/scenes/GamePieces.h"

#include "core/text/LocalizeStaticUIText.h"
#include "engine/draw/Sheet.h"
#include "engine/scene/SceneLoader.h"
#include "shell/common/Feedback.h"
#include "shell/common/GameCardLayout.h"
#include "shell/common/GameStarter.h"
#include "shell/common/GamesBoard.h"
#include "shell/landing/ListItems.h"

#include <algorithm>
#include <future>

namespace zelmo::shell {
namespace {

// The actors' places and heights are in these units. From the middle of the lower edge, x runs
// from -160 to 160, and an actor's top is its foot plus its height: the second robot reaches 30 +
// 84 = 114 of 116.
constexpr Vec2 PictureSize{320, 116};

struct Actor {
    // Compared with ShellGame::number to pick the actors of one picture.
    int game;
    const char* sheet;
    const char* sprite;
    Vec2 foot; ///< from the middle of the picture's lower edge
    // The width follows from the sprite's proportions, so only the height is given.
    float height;
    bool floats = false;
};

// A game may have any number of rows, and a sheet may appear more than once. Actors are added in
// the order of the rows, so a later one comes after the earlier ones of its game.
constexpr Actor Actors[] = {
    {GameInfo::GAME_PX, "maze/robots", "red_idle_0", {-112, 2}, 84, true},
    {GameInfo::GAME_PX, "maze/robots", "blue_cheer_0", {112, 30}, 84, true},
    {GameInfo::GAME_TY, "restaurant/AsianMale1", "AsianMale1_Surprised_100", {-96, 0}, 112},
    {GameInfo::GAME_TY, "restaurant/HispanicFemale2", "HispanicFemale2_Happy_100", {0, 0}, 112},
    {GameInfo::GAME_TY, "restaurant/BlackMale1", "BlackMale1_Sad_100", {96, 0}, 112},
    {GameInfo::GAME_DF, "defence/imp", "walk_2", {-108, 4}, 74},
    {GameInfo::GAME_DF, "defence/infantry", "walk_0", {-34, 2}, 92},
    {GameInfo::GAME_DF, "defence/flower", "cheer_2", {116, 2}, 84},
    {GameInfo::GAME_DF, "shell/art", "balloon", {48, 50}, 58, true},
};

/// The actors come from several sheets, and reading them one after another held up the building of a scene
/// that shows every game by some 15 ms. They are shared among a few threads, no more, which share the cores
/// and the allocator's arenas with the main thread.
std::vector<std::future<void>> StartReadingActorSheets()
{
    constexpr size_t Readers = 4;
    // The views point at string literals, which last as long as the program, so the threads may
    // use them after this function has returned.
    std::vector<std::string_view> sheets;
    for (const Actor& actor : Actors) {
        // Each sheet is listed once, so that no two readers load the same one. The nine rows of
        // the table give eight sheets, as both robots share theirs.
        if (std::ranges::find(sheets, actor.sheet) == sheets.end())
            sheets.emplace_back(actor.sheet);
    }
    // There are never more shares than sheets, so no thread starts without work. An empty table
    // would give no shares, and the loop below, with its division by their number, would not run.
    std::vector<std::vector<std::string_view>> shares(std::min(Readers, sheets.size()));
    // Sheets are dealt out in turn. With eight sheets and four readers, the first reader gets
    // numbers 0 and 4, "maze/robots" and "defence/imp", and the last gets 3 and 7.
    for (size_t sheet = 0; sheet < sheets.size(); ++sheet)
        shares[sheet % shares.size()].push_back(sheets[sheet]);
    std::vector<std::future<void>> readers;
    for (std::vector<std::string_view>& share : shares) {
        // The launch policy is stated because the default one may put the work off until someone
        // waits, and then run it on the waiting thread.
        readers.push_back(std::async(std::launch::async, [share = std::move(share)] {
            for (const std::string_view sheet : share)
                Sheet::Load(sheet);
        }));
    }
    return readers;
}

/// Reads the sheets of the games' pictures while its scene shows, so that the next board of games finds them
/// read. When it goes it waits for its readers, so that none outlives the engine.
class ActorSheetsReader final : public Component {
    void OnCreate() override { readers = StartReadingActorSheets(); }

    // A future from std::async waits in its destructor until its task is done. Keeping the futures
    // here lets the reading go on in the background; dropped in OnCreate, they would hold it up
    // until the last sheet was read.
    std::vector<std::future<void>> readers;
};

void AddActor(SceneObject& picture, const Actor& actor)
{
    const Sprite sprite = Sprite::Load(actor.sheet, actor.sprite);
    // Scales the sprite to the wanted height and keeps its proportions: at a height of 84, a
    // sprite of 120 x 168 pixels would become 60 x 84.
    const Vec2 size = sprite.PixelSize() * (actor.height / sprite.PixelSize().y);
    SceneObject& object =
        AddImage(picture, "Actor", sprite).Box().Place(anchor::Bottom, actor.foot, size).Object();
    // The period depends on the foot's height, so that neighbours drift out of step: the robots at
    // 2 and 30 get 1.22 and 1.5 seconds, the balloon at 50 gets 1.7.
    if (actor.floats)
        object.Add<Bobbing>().seconds = 1.2F + std::abs(actor.foot.y) / 100;
}

/// A lock that becomes a diamond, over the game's name.
void AddBadge(SceneObject& panel, const ShellGame& game, float x)
{
    // Both images are made at the same spot, under names that differ in their ending. The
    // comparison goes through string_view because two `const char*` would be compared by address.
    for (const char* kind : {"Lock", "Diamond"}) {
        const Sprite art = Art(kind == std::string_view("Lock") ? "badge_lock" : "badge_diamond");
        AddImage(panel, fmt::format("Image_{}{}", game.panelCode, kind), art)
            .Box()
            .Place(anchor::Top, {x, -12}, Vec2(52));
    }
    AddLabel(panel, fmt::format("Text_{}", game.panelCode), game.TitleKey(), {.role = TextRole::Caption})
        .Box()
        .Place(anchor::Bottom, {x, 8}, {100, 22});
}

void AddStatusPanel(SceneObject& form)
{
    constexpr float BadgeSpacing = 100;
    SceneObject& panel = AddCard(form, "Panel_Status");
    // In the height of 98 a badge takes 12 to 64 from the top and its name 68 to 90, which leaves
    // 4 between them.
    UiRect::Of(panel).Sized(0, 98);
    // The places start at a fixed -100, so three games stand at -100, 0 and 100, about the middle.
    // Another number of games needs another start. The names are 100 wide, as much as the step,
    // and so do not overlap.
    for (float x = -BadgeSpacing; const ShellGame& game : ShellGames) {
        AddBadge(panel, game, x);
        x += BadgeSpacing;
    }
}

} // namespace

SceneObject& AddGamePicture(SceneObject& parent, const ShellGame& game)
{
    SceneObject& picture =
        AddImage(parent, "Picture", Art(fmt::format("stage_{}", game.code)), PictureSize).Object();
    // A game without rows in the table shows its bare stage.
    for (const Actor& actor : Actors)
        if (actor.game == game.number)
            AddActor(picture, actor);
    return picture;
}

Image& AddGameIcon(SceneObject& parent, std::string name, const ShellGame& game, float size)
{
    return AddImage(parent, std::move(name), Art(fmt::format("icon_{}", game.code)), Vec2(size));
}

SceneObject& AddGameCard(SceneObject& parent, std::string name, const ShellGame& game)
{
    SceneObject& card = AddBox(parent, std::move(name)).Object();
    card.Add<GameCardLayout>();
    MakeCardFace(card);
    AddGamePicture(card, game);
    SceneObject& texts = AddColumn(card, "Texts", LayoutStyle{.spacing = 2, .padding = {16, 12, 16, 14}});
    AddHeading(texts, "Text_Title", game.TitleKey(), TextAlign::Start);
    AddLabel(texts, "Text_Description", game.DescriptionKey(),
             {.role = TextRole::Caption, .align = TextAlign::Start});
    return card;
}

// Looks for a Button on the box's own object, so the button has to be there before this call.
UiRect& PutAtCardEnd(UiRect& box)
{
    constexpr Vec2 LeastSize{88, 46};
    box.Sized(LeastSize.x, LeastSize.y);
    // A button grows with its label; a mark keeps its size.
    box.fitWidth = box.Object().Get<Button>() != nullptr;
    return box;
}

void ReadActorSheetsAhead(SceneObject& object)
{
    object.Add<ActorSheetsReader>();
}

void AddGamesBoard(SceneObject& form, GameStarter& starter, bool followsCampaign)
{
    // A sheet that is still being read ahead is waited for; one that was read is only looked up.
    for (const std::future<void>& reader : StartReadingActorSheets())
        reader.wait();
    AddStatusPanel(form);
    // Under the locks, what opens them.
    AddLabel(form, "Text_Hint", "Locks_hint", {.role = TextRole::Caption}).wrap = false;
    for (const ShellGame& game : ShellGames) {
        SceneObject& card = AddGameCard(form, fmt::format("Panel_Game_{}", game.panelCode), game);
        Button& play = AddAction(card, fmt::format("Button_Play{}", game.panelCode), "Play",
                                 Call(starter, &GameStarter::Play, game), {.icon = CommonIcon("play")});
        PutAtCardEnd(play.Box());
    }
    // Comes last, when the badges and the game panels are in the form.
    form.Add<GamesBoard>().followsCampaign = followsCampaign;
}

void AddJobCodeView(SceneObject& canvas, Action back, Action submit)
{
    SceneObject& form = AddView(canvas, "ScrollView_AddZelmoCode");
    MakeOpaque(ViewOf(form));
    // Without an action for going back, the header's button hides this view. The action is the
    // view's own, so the caller needs no controller for it.
    AddHeader(form, "Zelmo_Code", back ? std::move(back) : Hiding(ViewOf(form)));
    AddIllustration(form, "ticket");
    AddParagraph(form, "Text_Instructions", "Have_an_opportunity_code");
    AddTextField(form, "InputField_ZelmoCode", {.placeholder = "Zelmo_Code"}).OnSubmit.Add(form, submit);
    AddAction(form, "Button_Submit", "Submit", submit);
}

void AddShareButton(SceneObject& parent)
{
    Button& button = AddButton(parent, "Button_Share", "Share_my_zelmos", {.icon = CommonIcon("share")});
    auto& share = button.Object().Add<ShareButton>();
    // The label is the button's own child "Text", so it can be looked up only after AddButton.
    share.label = button.Object().Find<LocalizeStaticUIText>("Text");
    button.OnClick.Add(share, &ShareButton::ShareZelmoURL);
}

SceneObject& AddTalentPopup(SceneObject& canvas)
{
    SceneObject& card = AddShellPopup(canvas, "Popup_ZelmoDescription", "Panel_Zelmo");
    // The display sits on the card's parent, the whole popup, which is also what "Close" hides.
    // The card returned is only the inner part.
    auto& display = card.Parent()->Add<Zelmo_Display_wText>();
    display.zelmo_RawImage = AddImage(card, "Image_Zelmo", Art("talent_placeholder"), Vec2(140));
    display.zelmo_Title = AddHeading(card, "Text_ZelmoTitle", "");
    display.zelmo_Description = AddParagraph(card, "Text_ZelmoDescription", "");
    AddAction(card, "Button_Close", "Close", Hiding(*card.Parent()), Secondary);
    return card;
}

SceneObject& AddTalentStrip(SceneObject& form, std::string name, float height)
{
    ScrollView& strip = AddScrollView(form, std::move(name), ScrollAxis::Horizontal);
    strip.Box().Sized(0, height);
    strip.Object().Add<Image>(White, ThemeOf(form).margin).border = {1, ThemeOf(form).outline};
    strip.Content().Get<RowLayout>()->style = {.spacing = 4, .padding = Insets::Sides(6, 10)};
    // Returns the row inside the scroll view, where entries go. The frame and the height belong to
    // the scroll view, which a caller reaches through ViewOf.
    return strip.Content();
}

void FillCredits(SceneObject& page, Action back, std::string trademarksKey)
{
    AddCancel(page, std::move(back));
    SceneObject& content = Centred(AddScrollWindow(page));
    AddImage(content, "Gem", Art("gem"), Vec2(88));
    AddLabel(content, "Text_Title1", "Zelmo_Games", {.role = TextRole::Title});
    AddParagraph(content, "Text_Title2", "");
    SceneObject& card = AddCard(content, "Team");
    AddHeading(card, "Text_Team", "The_Zelmo_Team");
    AddParagraph(card, "Text_Credits", "Credits_text");
    // The caller chooses this key, as the trademark line differs between the scenes that share the
    // page.
    AddLabel(content, "Text_Title3", std::move(trademarksKey), {.role = TextRole::Caption});
}

void FillRegisterUpsell(SceneObject& page, std::string title, std::string text, Action back, Action signUp,
                        Action logIn)
{
    AddCancel(page, std::move(back));
    SceneObject& content = Centred(AddScrollWindow(page));
    AddIllustration(content, "talents");
    AddLabel(content, "Text_Title1", std::move(title), {.role = TextRole::Title, .size = 23});
    AddParagraph(content, "Text_Title2", std::move(text));
    AddSpacer(content, 8);
    AddAction(content, "Button_Signup", "Sign_Up", std::move(signUp));
    AddAction(content, "Button_Login", "Log_in", std::move(logIn), Secondary);
}

} // namespace zelmo::shell
