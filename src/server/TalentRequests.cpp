/*
 * Fetches a user's talents or super talents, then their pictures, a few at a time. The list is
 * filled from the reply first, and each picture is put into its entry when it arrives. Since a
 * list can be emptied or replaced during any wait, the code looks at it again after waiting
 * instead of trusting an earlier size or position. A separate helper decodes character codes in
 * texts.
 */
#include "core/text/Localizer.h"
#include "server/AccountRequest.h"
#include "server/JsonReading.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

// The account client's talent lists and their pictures.
namespace zelmo {
namespace {

constexpr int PicturesAtOnce = 4;
constexpr float PictureSlotPollSeconds = 0.1F;
constexpr float RecordPictureSeconds = 5;

/// One decimal, with halves rounded away from zero.
std::string StarsText(const nlohmann::json& stars)
{
    // For 4.25 this makes 42.5, then 43, and the text "4.3". Anything that is not a number gives
    // "0.0".
    const double tenths = stars.is_number() ? std::round(stars.get<double>() * 10) : 0;
    return fmt::format("{:.1f}", tenths / 10);
}

std::vector<ZelmoInfo> TalentsOf(const nlohmann::json& list)
{
    std::vector<ZelmoInfo> talents;
    if (!list.is_array())
        return talents;

    for (const auto& talent : list) {
        if (!talent.is_object())
            continue;
        talents.push_back({.zelmoTitle = TextOf(talent, api::ZELMO_TITLE_TITLE),
                           .zelmoURL = TextOf(talent, api::ZELMO_IMAGE_URL_TITLE),
                           .zelmoDescription = TextOf(talent, api::ZELMO_DESCRIPTION_TITLE),
                           .zelmoStars = StarsText(MemberOf(talent, api::ZELMO_STARS_TITLE)),
                           .zelmoID = TextOf(talent, api::ZELMO_ID_TITLE)});
    }
    return talents;
}

std::string Utf8Of(std::uint16_t code)
{
    const auto continuation = [](int bits) { return static_cast<char>(0x80 | (bits & 0x3F)); };
    if (code < 0x80)
        return {static_cast<char>(code)};
    // For 0xE9 the two bytes are 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9. Sixteen bits never need
    // more than three bytes.
    if (code < 0x800)
        return {static_cast<char>(0xC0 | code >> 6), continuation(code)};
    return {static_cast<char>(0xE0 | code >> 12), continuation(code >> 6), continuation(code)};
}

/// "e9; noir" becomes "é noir".
std::string WithLeadingCodeDecoded(std::string_view piece)
{
    std::uint16_t code = 0;
    const auto [stop, error] = std::from_chars(piece.begin(), piece.end(), code, 16);
    // Without a hexadecimal number that fits 16 bits and a ";" right after it, the piece stays as
    // it is. The marker before it has already been dropped.
    if (error != std::errc() || stop == piece.end() || *stop != ';')
        return std::string(piece);
    return Utf8Of(code).append(stop + 1, piece.end());
}

} // namespace

Routine UserAuthenticator::getMyZelmos(bool superZelmos, RequestOutcomePtr outcome)
{
    if (!outcome)
        outcome = NewOutcome();
    // One flag serves both lists, so a call for either ends here while the other is being fetched,
    // with its outcome still unsuccessful and without a text.
    if (gettingMyZelmos)
        co_return;
    // The flag goes with the list, or a failed refetch would show an empty list as the user's talents.
    bool& gotList = superZelmos ? gotMySuperZelmos : gotMyZelmos;
    gotList = false;
    Talents(superZelmos).clear();
    gettingMyZelmos = true;
    OnGetMyZelmosStart();

    const char* kind = superZelmos ? api::SUPERZELMOS_URL_CONCAT1 : api::ZELMOS_URL_CONCAT1;
    Request request = SignedRequest(HttpMethod::Get, ApiUrl(api::ZELMOS_URL, UID, kind), api::NULL_BODY);
    co_await Exchange(request, *outcome);
    if (request.EndedInError() || IsStale(request)) {
        gettingMyZelmos = false;
        co_return;
    }

    const char* listName = superZelmos ? api::SUPERZELMOS_LIST_TITLE : api::ZELMOS_LIST_TITLE;
    Talents(superZelmos) = TalentsOf(MemberOf(ReplyTo(request), listName));
    if (Talents(superZelmos).empty())
        Fail(*outcome, Localizer::GetText("Zelmos_may_still_be_computing"));
    co_await StartPictureDownloads(superZelmos);

    gettingMyZelmos = false;
    // Looked up again, as a sign-out during the picture downloads may have emptied the list.
    gotList = !Talents(superZelmos).empty();
    outcome->succeeded = gotList;
    OnGetMyZelmos();
}

Routine UserAuthenticator::StartPictureDownloads(bool superZelmos)
{
    // A sign-out may empty the list during a wait.
    const std::vector<ZelmoInfo>& talents = Talents(superZelmos);
    for (int index = 0; index < std::ssize(talents);) {
        // The count covers both lists. The index moves on only after a start, so a full house
        // retries the same talent, and the loop condition rereads the size after each wait.
        if (ZelmoDownloaderCount >= PicturesAtOnce) {
            co_await RealSeconds(PictureSlotPollSeconds);
            continue;
        }
        Start(DownloadZelmoImage(talents[index].zelmoURL, index, superZelmos));
        ++index;
    }
}

Routine UserAuthenticator::DownloadZelmoImage(std::string imageUrl, int zelmoIndex, bool superZelmos)
{
    ++ZelmoDownloaderCount;
    const HttpCall call = Http::Send({.url = imageUrl});
    co_await Until([&] { return call.IsDone(); });
    // Lowered before the result is looked at, so a failed picture frees its slot too.
    --ZelmoDownloaderCount;

    // The list may have been replaced meanwhile.
    std::vector<ZelmoInfo>& talents = Talents(superZelmos);
    // The index alone is not enough: a new list may be shorter or hold another talent at this
    // place.
    if (call.Response().Succeeded() && zelmoIndex < std::ssize(talents) &&
        talents[zelmoIndex].zelmoURL == imageUrl)
        talents[zelmoIndex].zelmoImage =
            Sprite::FromPicture(call.Response().body, talents[zelmoIndex].zelmoID);
}

// The shared pointer keeps the record alive during the wait. This download belongs to no list and
// takes no slot in the count.
Routine UserAuthenticator::DownloadZelmoImage(std::shared_ptr<ZelmoInfo> zelmoInfo)
{
    const HttpCall call = Http::Send({.url = zelmoInfo->zelmoURL, .timeout = RecordPictureSeconds});
    co_await Until([&] { return call.IsDone(); });
    if (call.Response().Succeeded())
        zelmoInfo->zelmoImage = Sprite::FromPicture(call.Response().body, zelmoInfo->zelmoID);
}

std::string UserAuthenticator::DecodeHtmlChars(std::string_view aText, std::string_view codeString)
{
    // An empty marker would be found at every position without moving forward, so the text is then
    // returned unchanged.
    std::size_t marker = codeString.empty() ? std::string_view::npos : aText.find(codeString);
    std::string decoded(aText.substr(0, marker));
    while (marker != std::string_view::npos) {
        // With the marker "&#x", "Caf&#xe9; noir" leaves "e9; noir" here, and the result is "Café
        // noir".
        aText.remove_prefix(marker + codeString.size());
        marker = aText.find(codeString);
        decoded += WithLeadingCodeDecoded(aText.substr(0, marker));
    }
    return decoded;
}

} // namespace zelmo
