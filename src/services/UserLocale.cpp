/*
 * Turns a POSIX locale name into a pair of language numbers. The name is cut to language and
 * territory, both are brought to one letter case, and two tables give the numbers. The environment
 * is read anew at each request for the user's language.
 */
#include "services/UserLocale.h"

#include <cstdlib>
#include <map>
#include <string>

namespace {

constexpr int kEnglish = 9;
constexpr int kChinese = 4;

int PrimaryIdOf(const std::string& language)
{
    // Some languages share an id: nb, nn and no give 20, hr and sr give 26. The keys are lower
    // case, so the caller must convert the language first.
    static const std::map<std::string, int> ids = {
        {"af", 54}, {"kok", 87},      {"sq", 28}, {"ko", 18}, {"ar", 1},  {"lv", 38},       {"hy", 43}, {"lt", 39},
        {"as", 77}, {"mk", 47},       {"az", 44}, {"ms", 62}, {"eu", 45}, {"ml", 76},       {"be", 35}, {"mni", 88},
        {"bn", 69}, {"mr", 78},       {"bg", 2},  {"ne", 97}, {"ca", 3},  {"zh", kChinese}, {"nb", 20}, {"nn", 20},
        {"no", 20}, {"hr", 26},       {"or", 72}, {"cs", 5},  {"pl", 21}, {"da", 6},        {"pt", 22}, {"nl", 19},
        {"pa", 70}, {"en", kEnglish}, {"ro", 24}, {"et", 37}, {"ru", 25}, {"fo", 56},       {"sa", 79}, {"fa", 41},
        {"sr", 26}, {"fi", 11},       {"sd", 89}, {"fr", 12}, {"sk", 27}, {"ka", 55},       {"sl", 36}, {"de", 7},
        {"es", 10}, {"el", 8},        {"sw", 65}, {"gu", 71}, {"sv", 29}, {"he", 13},       {"ta", 73}, {"hi", 57},
        {"tt", 68}, {"hu", 14},       {"te", 74}, {"is", 15}, {"th", 30}, {"id", 33},       {"tr", 31}, {"it", 16},
        {"ja", 17}, {"ur", 32},       {"kn", 75}, {"uz", 67}, {"ks", 96}, {"vi", 42},       {"kk", 63},
    };
    auto it = ids.find(language);
    return it == ids.end() ? kEnglish : it->second;
}

int ChineseSubId(const std::string& territory)
{
    // An unlisted or absent territory gives 0, so plain "zh" becomes {4, 0}.
    static const std::map<std::string, int> ids = {{"TW", 1}, {"CN", 2}, {"HK", 3}, {"SG", 4}, {"MO", 5}};
    auto it = ids.find(territory);
    return it == ids.end() ? 0 : it->second;
}

} // namespace

CLanguageId LanguageIdFromLocale(std::string_view localeName)
{
    // Cuts off the encoding and the modifier: "de_DE.UTF-8" becomes "de_DE". With neither present,
    // the whole name stays.
    std::string name(localeName.substr(0, localeName.find_first_of(".@")));
    if (name.empty() || name == "C" || name == "POSIX") {
        return {kEnglish, 1};
    }
    auto underscore = name.find('_');
    std::string language = name.substr(0, underscore);
    std::string territory = underscore == std::string::npos ? "" : name.substr(underscore + 1);
    // "ZH_tw" becomes "zh" and "TW", which gives {4, 1}. The cast to unsigned char is needed
    // because tolower and toupper are undefined for negative values.
    for (char& c : language)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : territory)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    int primary = PrimaryIdOf(language);
    if (primary == kChinese) {
        return {kChinese, ChineseSubId(territory)};
    }
    return {primary, 1};
}

CLanguageId UserDefaultLanguageId()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable is passed over like an unset one, but LC_ALL=C ends the search with
        // English.
        if (value && *value) {
            return LanguageIdFromLocale(value);
        }
    }
    return LanguageIdFromLocale("C");
}
