/*
 * Builds JSON texts in memory for benchmarks to parse and write. Each document function appends
 * entries, each ending in a comma, until the text reaches a megabyte, then overwrites the last
 * comma with a closing bracket. Varied content is drawn from a Sequence that the function creates
 * itself, so no document depends on which others were made before it. The text is put together by
 * formatting alone, without a JSON writer, so every inserted string must already be valid inside
 * JSON quotes.
 */
#include "bench/JsonDocuments.h"

#include <cstdint>
#include <iterator>

#include <fmt/core.h>

namespace JsonDocuments {
namespace {

// A lower bound: the loops test the size before each entry, so the last entry carries the text
// somewhat past 1,048,576 bytes.
constexpr size_t Megabyte = 1 << 20;

/// The same numbers on every machine, unlike the standard distributions.
class Sequence {
public:
    std::uint32_t Next() {
        // Unsigned 64-bit arithmetic wraps on overflow, which is the modulus this generator relies
        // on.
        _state = _state * 6364136223846793005u + 1442695040888963407u;
        // Keeps the upper 31 bits, since the low bits of such a generator repeat with short
        // periods. Fraction divides by 2^31 to match this width.
        return static_cast<std::uint32_t>(_state >> 33);
    }
    // The bound must be above zero, as it is the divisor. The result runs from 0 to bound - 1.
    int Below(int bound) { return static_cast<int>(Next() % static_cast<std::uint32_t>(bound)); }
    /// In [0, 1).
    double Fraction() { return Next() / 2147483648.0; }

private:
    std::uint64_t _state = 0x5eed;
};

// Taking the array by reference keeps its length for std::size; a plain pointer would not compile.
template <class Texts>
const char* Pick(Sequence& random, const Texts& texts) {
    return texts[random.Below(static_cast<int>(std::size(texts)))];
}

} // namespace

std::string KeyOf(int index) {
    return fmt::format("timeline.entry{}.title", index);
}

/// Like a table of localised texts.
std::string Flat() {
    std::string text = "{";
    for (int i = 0; text.size() < Megabyte; ++i) {
        text += fmt::format("\n  \"{}\": \"Turn in place to look around scene {}.{}\",", KeyOf(i), i,
                            i % 8 == 0 ? "\\nD\\u00e9j\\u00e0 vu" : "");
    }
    text.back() = '}';
    return text;
}

/// Like the trainer's levels.
std::string Nested() {
    std::string text = R"({"levels": [)";
    for (int i = 0; text.size() < Megabyte; ++i) {
        // Doubled braces come out as single ones, and {0} repeats the index: for 12 the entry
        // holds "id": 12, "Level 12" and "min": 0.12.
        text +=
            fmt::format(R"({{"id": {0}, "name": "Level {0}", "locked": true, "theme": null, "shots": [1, 2, {0}], )"
                        R"("droid": {{"delay": {{"min": 0.{0}, "max": 2.5}}, "path": [{{"x": -1.25, "y": {0}}}]}}}},)",
                        i);
    }
    text.back() = ']';
    return text + '}';
}

/// Like a map's outlines of land: rings of longitudes and latitudes, some cut to seven decimals, some written in full.
std::string Coordinates() {
    Sequence random;
    std::string text = R"({"type":"FeatureCollection","features":[)";
    for (int feature = 0; text.size() < Megabyte; ++feature) {
        double longitude = -180 + 360 * random.Fraction();
        double latitude = -80 + 160 * random.Fraction();
        text += fmt::format(R"({{"type":"Feature","id":{},"properties":{{"name":"Shoal {}","depth":{:.1f}}},)"
                            R"("geometry":{{"type":"Polygon","coordinates":[[)",
                            feature, feature, 200 * random.Fraction());
        // Even features print the shortest digits that read back to the same double, odd ones
        // exactly seven decimals, so number parsing meets both long and short fractions.
        const bool full = feature % 2 == 0;
        for (int point = 0; point < 60; ++point) {
            // Each step moves a point by at most 0.005 degrees, so a ring stays close to its
            // random start.
            longitude += (random.Fraction() - 0.5) / 100;
            latitude += (random.Fraction() - 0.5) / 100;
            text += full ? fmt::format("[{},{}],", longitude, latitude)
                         : fmt::format("[{:.7f},{:.7f}],", longitude, latitude);
        }
        // The last point's comma becomes the end of the ring; the next line closes the list of
        // rings, the geometry and the feature.
        text.back() = ']';
        text += "]}},";
    }
    text.back() = ']';
    return text + '}';
}

/// Like a shop's list of products: many small objects with short strings, prices, counts and flags.
std::string Catalogue() {
    constexpr const char* Materials[] = {"glass", "brass", "oak", "linen", "slate", "copper", "wool"};
    constexpr const char* Things[] = {"Lantern", "Kettle", "Stool", "Blanket", "Compass", "Bowl", "Tide clock"};
    Sequence random;
    std::string text = R"({"version":3,"currency":"EUR","items":[)";
    for (int item = 0; text.size() < Megabyte; ++item) {
        // Padding keeps the width and the value right: item 42 becomes "HX-00042", and a price
        // drawn as 7 and 5 becomes 7.05, not 7.5. The comparison at the end is printed as true or
        // false, true for about three items in four.
        text += fmt::format(R"({{"id":{},"sku":"HX-{:05}","name":"{} no. {}","price":{}.{:02},"stock":{},)"
                            R"("rating":{:.1f},"tags":["{}","{}"],"available":{},"replaced_by":null}},)",
                            item, item, Pick(random, Things), item % 97, random.Below(300), random.Below(100),
                            random.Below(40), 1 + 4 * random.Fraction(), Pick(random, Materials),
                            Pick(random, Materials), random.Below(4) != 0);
    }
    text.back() = ']';
    return text + '}';
}

/// Like a social feed: links with and without escaped slashes, quotes and line breaks, and text in many scripts.
std::string Feed() {
    constexpr const char* Names[] = {"Ana Lúcia Ørsted", "Jiří Dvořák", "Мирослава",        "小林 美咲",
                                     "Ngozi Ádébáyọ̀",    "Þóra Björk",  "Łukasz Wiśniewski"};
    // These are inserted as they stand, so quotes and line breaks carry their JSON backslashes
    // here, while other scripts are raw UTF-8.
    constexpr const char* Lines[] = {
        "Morning tide at the old pier 🌊 — the light was \\\"just right\\\"",
        "Nouvel épisode : «\\u00a0les phares du nord\\u00a0» est en ligne",
        "今日の港はとても静かでした。写真は下のリンクから",
        "Zwei Stunden Wartezeit, aber es hat sich gelohnt.\\nDanke an alle!",
        "Tonight: lanterns on the water \\u2014 bring a friend \\ud83c\\udfee",
        "Сегодня на маяке ветрено, но красиво",
    };
    Sequence random;
    std::string text = R"({"statuses":[)";
    for (int status = 0; text.size() < Megabyte; ++status) {
        // Fits a signed 64-bit integer but lies far above 2^53, where doubles no longer hold every
        // integer. A parser that reads numbers as doubles would round it; id_str repeats the
        // digits as a string.
        const long long id = 1'470'000'000'000'000'000 + 7919LL * status;
        const int user = random.Below(5000);
        const bool escaped = status % 3 == 0;
        // Both forms decode to the same kind of link. Status 0 gets the escaped slashes and ends
        // in /0, status 1 the plain ones and ends in /7919.
        const std::string link = escaped ? fmt::format(R"(https:\/\/harbour.example\/p\/{})", id % 100000)
                                         : fmt::format("https://harbour.example/p/{}", id % 100000);
        text += fmt::format(
            R"({{"created_at":"Tue Dec {:02} {:02}:{:02}:{:02} +0000 2026","id":{},"id_str":"{}","text":"{} {}",)"
            R"("truncated":false,"entities":{{"hashtags":[{{"text":"tide","indices":[3,8]}}],"urls":[{{"url":"{}",)"
            R"("expanded_url":"https://harbour.example/posts/{}/photos?size=large&ref=feed","indices":[40,63]}}]}},)"
            R"("user":{{"id":{},"name":"{}","screen_name":"keeper{}","location":"","url":"https://keeper{}.example/",)"
            R"("description":"Lights, tides and long walks. Views are my own.","followers_count":{},)"
            R"("verified":{},"profile_image_url_https":"https://img.example/u/{}/normal.jpg"}},)"
            R"("retweet_count":{},"favorite_count":{},"favorited":false,"coordinates":null,"lang":"und"}},)",
            1 + status % 28, random.Below(24), random.Below(60), random.Below(60), id, id, Pick(random, Lines), link,
            link, id, user, Pick(random, Names), user, user, random.Below(100000), random.Below(50) == 0, user,
            random.Below(200), random.Below(900));
    }
    text.back() = ']';
    return text + '}';
}

} // namespace JsonDocuments
