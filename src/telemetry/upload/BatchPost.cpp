/*
 * Turns a compressed batch of telemetry into the request that delivers it. The address is the
 * session's, then the first message number, a separator and the last number, so a batch of
 * messages 5 to 9 has 5 before the separator and 9 after it.
 */
#include "telemetry/upload/BatchPost.h"

#include "server/ApiNames.h"

#include <fmt/format.h>

namespace zelmo {

PostMessage MakeBatchPost(const BatchOrigin& origin, int first, int last, std::string gzip,
                          std::string metadataJson)
{
    PostMessage post{.postGameName = origin.gameName,
                     .postUrl =
                         fmt::format("{}{}{}{}", origin.dataURL, first, api::GAMESESSIONS_URL_CONCAT2, last),
                     .postPayload = std::move(gzip),
                     .postHeaders = {{api::CONTENTTYPE_HEADER_NAME, api::CONTENTTYPE_LOGGING_HEADER},
                                     {api::CONTENT_ENCODING_TITLE, api::CONTENT_ENCODING},
                                     {api::ACCEPT_HEADER_NAME, api::ACCEPT_HEADER},
                                     {api::META_DATA_TITLE, std::move(metadataJson)},
                                     {api::GAME_NAME_HEADER, origin.gameName},
                                     {api::GAME_VERSION_HEADER, origin.version},
                                     {api::GAME_ID_HEADER, origin.appId}}};
    // Comes after the headers are filled in, because the account is itself kept as a header; an
    // empty one adds none.
    post.SetAccount(origin.account);
    return post;
}

} // namespace zelmo
