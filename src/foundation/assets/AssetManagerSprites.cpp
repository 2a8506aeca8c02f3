// The asset manager's sprites from the built-in resources.

#include "foundation/assets/AssetManager.h"

#include "foundation/assets/LetterCase.h"
#include "foundation/assets/Loaders.h"
#include "platform/core/Format.h"

namespace Tessaro {
namespace {

// The upper bound of the clamp in GetEnhancedLevel, so a sprite is needed for each level from 0 to
// this one.
constexpr int HighestEnhancedLevel = 15;
constexpr int CountDownStart = 3;
// The only grades that GetRankLevel accepts; a new grade needs an entry here as well as its
// sprite.
constexpr std::array PreLevel{"A", "B", "C", "S", "SS"};
// The position is the character's number, so 0 is "mw" and 2 is "jh". GetNameImages takes its
// upper limit from the length, and a change of order would swap the pictures.
constexpr std::array CharacterFileNames{"mw", "sy", "jh"};

// Gives the stem of a theme's picture names. An unknown id throws here, whereas
// MapConstants::ThemeOfId falls back to the first theme.
std::string ThemeFileName(const std::string& themeId) {
    if (themeId == "t001") return "hummingBird";
    if (themeId == "t002") return "zephyros";
    if (themeId == "t003") return "ghost";
    throw std::invalid_argument("Cannot find themeId : " + themeId);
}

} // namespace

// Gives an empty sprite when there is none at the path. Callers either pass that on or go through
// RequireSprite, which makes it an exception.
Sprite AssetManager::FindSprite(const std::string& path) const {
    return _resourceLoader->GetSprite(path);
}

Sprite AssetManager::RequireSprite(const std::string& path) const {
    return RequireSprite(path, "No files : " + path);
}

// The complaint is the whole message of the exception; the overload with one argument builds it
// from the path.
Sprite AssetManager::RequireSprite(const std::string& path, const std::string& complaint) const {
    if (Sprite sprite = FindSprite(path)) return sprite;
    throw std::invalid_argument(complaint);
}

Sprite AssetManager::GetSuccessSprite() const {
    return RequireSprite("Sprites/success");
}

Sprite AssetManager::GetFailedSprite() const {
    return RequireSprite("Sprites/failed");
}

Sprite AssetManager::GetOverFilledStar() const {
    return RequireSprite("Sprites/filledStar");
}

Sprite AssetManager::GetOverEmptyStar() const {
    return RequireSprite("Sprites/emptyStar");
}

Sprite AssetManager::GetDetailStar(bool on) const {
    const std::string path = on ? "Sprites/detailStarOn" : "Sprites/detailStarOff";
    return RequireSprite(path, path);
}

Sprite AssetManager::GetEnhancedLevel(int level) const {
    // A level out of range is moved to the nearest bound and does not throw: -2 gives
    // "Sprites/enhancedLevel/0" and 20 gives "Sprites/enhancedLevel/15".
    return RequireSprite(Format("Sprites/enhancedLevel/{0}", std::clamp(level, 0, HighestEnhancedLevel)));
}

Sprite AssetManager::GetRankLevel(const std::string& grade) const {
    const std::string path = "Sprites/rank/" + grade;
    // An unknown grade is refused before any lookup, with the same message that a missing file
    // would give.
    if (std::ranges::find(PreLevel, grade) == PreLevel.end()) throw std::invalid_argument("No files : " + path);
    return RequireSprite(path);
}

Sprite AssetManager::TimerSprite(int number, std::string_view suffix) const {
    // Built before the checks because a number out of range and a missing sprite report the same
    // text.
    const std::string complaint = Format("Not supported argument : {0}", number);
    if (number < 1 || number > CountDownStart) throw std::invalid_argument(complaint);
    // The suffix picks the set: 2 gives "Sprites/timer/2" for GetStartTimer and "Sprites/timer/2_"
    // for GetStartNormalTimer.
    return RequireSprite(Format("Sprites/timer/{0}{1}", number, suffix), complaint);
}

Sprite AssetManager::GetStartTimer(int number) const {
    return TimerSprite(number, "");
}

Sprite AssetManager::GetStartNormalTimer(int number) const {
    return TimerSprite(number, "_");
}

Sprite AssetManager::GetStartImage(bool init) const {
    return RequireSprite(init ? "Sprites/start/init" : "Sprites/start/normal",
                         Format("Cannot fine start sprite : {0}", init));
}

Sprite AssetManager::GetEventIndicatorSprite(bool selected) const {
    if (Sprite dot = FindSprite(selected ? "Sprites/eventNotice/selectedIndicator" : "Sprites/eventNotice/indicator"))
        return dot;
    // A std::runtime_error, unlike the std::invalid_argument of RequireSprite, which matters to a
    // caller that catches by type.
    throw std::runtime_error("Cannot find Indicator sprite");
}

Sprite AssetManager::GetMapImage(const std::string& themeId, bool large) const {
    // A large "t001" gives "Sprites/map/large/hummingBirdOn". A missing picture gives an empty
    // sprite, but an unknown theme throws in ThemeFileName.
    return FindSprite(Format("Sprites/map/{0}{1}On", large ? "large/" : "", ThemeFileName(themeId)));
}

Sprite AssetManager::GetLockMapImage(const std::string& themeId) const {
    return FindSprite(Format("Sprites/map/{0}Off", ThemeFileName(themeId)));
}

Sprite AssetManager::GetRoadName(const std::string& roadId, bool big) const {
    // The id is put in lower case and its first character, whatever it is, becomes "R": "ROAD07"
    // turns into "Road07", and the small picture is "Sprites/map/road/imgRoad07@2x".
    const std::string name = LowerCase(roadId).replace(0, 1, "R");
    const std::string path = Format(big ? "Sprites/map/road/big/img{0}@2x" : "Sprites/map/road/img{0}@2x", name);
    return RequireSprite(path, "Cannot find sprite : " + path);
}

// The provider goes into the file names and the title only into the message. If either picture is
// missing, the whole pair throws.
AssetManager::SpritePair AssetManager::LoginPair(std::string_view provider, std::string_view title) const {
    const std::string complaint = Format("Cannot find {0} Sprite", title);
    return {RequireSprite(Format("Sprites/login/{0}_on_kor", provider), complaint),
            RequireSprite(Format("Sprites/login/{0}_off_kor", provider), complaint)};
}

AssetManager::SpritePair AssetManager::GetGameCenter() const {
    return LoginPair("gamecenter", "GameCenter");
}

AssetManager::SpritePair AssetManager::GetGooglePlay() const {
    return LoginPair("googleplay", "GooglePlay");
}

AssetManager::SpritePair AssetManager::GetGuestLogin() const {
    return LoginPair("guest", "GuestLogin");
}

AssetManager::SpritePair AssetManager::GetFacebook() const {
    return LoginPair("facebook", "Facebook");
}

AssetManager::SpritePair AssetManager::GetNameImages(int character, LanguagesType language) const {
    // std::ssize is signed, so the comparison with an int needs no cast; a negative number is
    // caught by the first test.
    if (character < 0 || character >= std::ssize(CharacterFileNames))
        throw std::invalid_argument("Cannot find characters");
    // Off comes first here, the reverse of LoginPair, so code that indexes these pairs must not
    // mix the two.
    return {FindSprite(Format("Sprites/character/{0}_off_{1}", CharacterFileNames[character], language)),
            FindSprite(Format("Sprites/character/{0}_on_{1}", CharacterFileNames[character], language))};
}

// Login is at index 0 and logout at index 1. Either can be empty on its own, because nothing
// throws here, unlike in LoginPair.
AssetManager::SpritePair AssetManager::SettingPair(std::string_view provider, LanguagesType language) const {
    return {FindSprite(Format("Sprites/setting/{0}_login_{1}", provider, language)),
            FindSprite(Format("Sprites/setting/{0}_logout_{1}", provider, language))};
}

AssetManager::SpritePair AssetManager::GetSettingGameCenter(LanguagesType language) const {
    return SettingPair("gamecenter", language);
}

AssetManager::SpritePair AssetManager::GetSettingGooglePlay(LanguagesType language) const {
    return SettingPair("googleplay", language);
}

AssetManager::SpritePair AssetManager::GetSettingFacebook(LanguagesType language) const {
    return SettingPair("facebook", language);
}

Sprite AssetManager::GetSocialIcon(LoginType type) const {
    switch (type) {
    case LoginType::FB: return FindSprite("Sprites/login/icon/facebook");
    case LoginType::GameCenter: return FindSprite("Sprites/login/icon/googlePlay");
    case LoginType::Guest: return FindSprite("Sprites/login/icon/guest");
    // Other login types give an empty sprite without any lookup.
    default: return {};
    }
}

Sprite AssetManager::GetCharacterSelectImage(const std::string& characterId) const {
    // The id goes into the path unchanged, with no change of case such as GetRoadName makes.
    return FindSprite("Sprites/character/main/" + characterId);
}

Sprite AssetManager::GetMoreGame() const {
    return FindSprite("Sprites/moreGame");
}

Sprite AssetManager::GetNewBikeGradeImage(const std::string& grade) const {
    // The grade is not checked against PreLevel as in GetRankLevel, so an unknown one just gives
    // an empty sprite.
    return FindSprite(Format("Sprites/bikeCard/Grade/v2/{0}_card", grade));
}

Sprite AssetManager::GetNewBikeSelectedImage(const std::string& grade) const {
    // The grade stands inside the file name: "SS" gives "imgBikecardEffectSS@2x".
    return FindSprite(Format("Sprites/bikeCard/Grade/v2/selected/imgBikecardEffect{0}@2x", grade));
}

} // namespace Tessaro
