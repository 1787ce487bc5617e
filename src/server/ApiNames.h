#pragma once

/// The words of the server's API. A path follows a host of the settings.
namespace zelmo::api {

inline constexpr auto LOGIN_URL = "/user/login";
inline constexpr auto LOGOUT_URL = "/user/logout";
inline constexpr auto RESETPASSWORD_URL = "/user/resetpassword";
inline constexpr auto GAMESESSIONS_URL = "/gamesessions";
inline constexpr auto GAMESESSIONS_URL_CONCAT1 = "/messages/from/";
inline constexpr auto GAMESESSIONS_URL_CONCAT2 = "/to/";
inline constexpr auto DEVICES_URL = "/gamesessions/devices/";
inline constexpr auto CLAIM_URL_CONCAT1 = "/claim";
inline constexpr auto ELIGIBILITY_URL_CONCAT1 = "/eligibility";
inline constexpr auto USER_URL = "/users/";
inline constexpr auto ADDJOBCODE_URL = USER_URL;
inline constexpr auto ADDJOBCODE_URL_CONCAT1 = "/jobcodes/";
inline constexpr auto ZELMOS_URL = USER_URL;
inline constexpr auto ZELMOS_URL_CONCAT1 = "/zelmos";
inline constexpr auto SUPERZELMOS_URL_CONCAT1 = "/superzelmos";
inline constexpr auto GAMESSTATUS_URL = USER_URL;
inline constexpr auto GAMESSTATUS_URL_CONCAT1 = "/gameinformation";
inline constexpr auto PATCHUSER_URL = "/v1/users/";
inline constexpr auto REGISTER_URL = "/signup";    ///< on the account API host
inline constexpr auto GRAPHQL_URL = "/graphql";    ///< on the GraphQL host
inline constexpr auto SHARE_URL = "/sharezelmos/"; ///< on the business web host

// Headers and their fixed values.
inline constexpr auto CONTENTTYPE_HEADER_NAME = "Content-Type";
inline constexpr auto CONTENTTYPE_HEADER = "application/json";
inline constexpr auto CONTENTTYPE_LOGGING_HEADER = "application/x-gzip";
inline constexpr auto CONTENTTYPE_GRAPHQL_HEADER = "application/graphql";
inline constexpr auto CONTENT_ENCODING_TITLE = "Content-Encoding";
inline constexpr auto CONTENT_ENCODING = "gzip";
inline constexpr auto META_DATA_TITLE = "meta-data";
inline constexpr auto ACCEPT_HEADER_NAME = "Accept";
inline constexpr auto ACCEPT_HEADER = "application/vnd.zelmo.api-v1+json";
inline constexpr auto ACCEPT_HEADER_V2 = "application/vnd.zelmo.api-v2+json";
inline constexpr auto GAME_NAME_HEADER = "Zelmo-App-Name";
inline constexpr auto GAME_VERSION_HEADER = "Zelmo-App-Version-Name";
inline constexpr auto GAME_ID_HEADER = "Zelmo-App-Id";
inline constexpr auto DEVICE_ID_HEADER = "Zelmo-Device-Id";
inline constexpr auto ACCEPT_LANGUAGE_HEADER = "Accept-Language";
inline constexpr auto ACCESS_KEY_HEADER = "Zelmo-Api-Access-Key";
inline constexpr auto SIGNATURE_HEADER = "Zelmo-Signature";
inline constexpr auto TIMESTAMP_HEADER = "Zelmo-Timestamp";
inline constexpr auto AUTHORIZATION_HEADER = "Authorization";
inline constexpr auto BEARER_PREFIX = "Bearer ";

// Members of bodies and replies.
inline constexpr auto SUCCESS_TITLE = "success";
inline constexpr auto SUCCESS_VALUE = "true"; ///< a text; the boolean does not count
inline constexpr auto UID_TITLE = "userId";
inline constexpr auto FIRST_NAME_TITLE = "firstName";
inline constexpr auto LAST_NAME_TITLE = "lastName";
inline constexpr auto JWT_TOKEN_TITLE = "jwtToken";
inline constexpr auto ZELMO_SHARE_URL_TITLE = "shareLink";
inline constexpr auto REGISTER_TOKEN = "token";
inline constexpr auto GAME_SESSION_ID_TITLE = "gameSessionId";
inline constexpr auto COMPLETED_LEVELS_TITLE = "completedLevels";
inline constexpr auto PLAYABLE_LEVELS_TITLE = "levelList";
inline constexpr auto ZELMOS_LIST_TITLE = "zelmos";
inline constexpr auto SUPERZELMOS_LIST_TITLE = "superzelmos";
inline constexpr auto ZELMO_TITLE_TITLE = "title";
inline constexpr auto ZELMO_IMAGE_URL_TITLE = "imageUrlLarge";
inline constexpr auto ZELMO_DESCRIPTION_TITLE = "description";
inline constexpr auto ZELMO_STARS_TITLE = "stars";
inline constexpr auto ZELMO_ID_TITLE = "zelmoId";
inline constexpr auto GAME_NAME_TITLE = "gameName";
inline constexpr auto JOB_CODE_TITLE = "jobCode";
inline constexpr auto APP_TYPE = "game";
inline constexpr auto ERROR_RESPONSE_FIELD_NAME = "defaultUserMessage";
inline constexpr auto ERROR_RESPONSE_FIELD_NAME2 = "message";

/// What the account requests send in place of an empty body, also with a GET.
inline constexpr auto NULL_BODY = "null";
inline constexpr auto EMPTY_OBJECT_BODY = "{}";

} // namespace zelmo::api
