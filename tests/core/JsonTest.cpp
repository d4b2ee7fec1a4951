#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/json/WrapperJson.h"
#include "core/twins/Json.h"
#include "engine/assets/TextAsset.h"

using namespace Vantel;
using Pelmar::Common::JsonCastError;
using Pelmar::Common::JsonFormatError;
using Pelmar::Common::JsonValue;
using Pelmar::Services::Json;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

Json Holding(std::string_view value) {
    return Json("{\"v\":" + std::string(value) + "}");
}

TEST(JsonText, IsReadLenientlyAndWrittenCompactly) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a":1,"b":[true,null,"x"],"c":{"d":-2.5}})", R"({"a":1,"b":[true,null,"x"],"c":{"d":-2.5}})"},
        {R"({"b":1,"a":2,"b":3})", R"({"b":3,"a":2})"},
        {R"( { "a" : 1 ,, "b":2 "c":[1 2,,3,], } trailing)", R"({"a":1,"b":2,"c":[1,2,3]})"},
        {R"({"a":undefined,"b":True,"c":[1:2,}]})", R"({"a":null,"b":null,"c":[1,2,null]})"},
        {R"({"a":[5.0,1E-05,1e3,-,1.2.3,12abc,007,1e,1.e2,-nan(e),-0.0]})",
         R"({"a":[5,1E-05,1000,0,0,0,7,0,100,0,0]})"},
        {R"({"a":"\u00E9\q\é\/\b\t\n\f\r\"\\\u0001\u007f"})", R"({"a":"\u00e9/\b\t\n\f\r\"\\\u0001\u007f"})"},
        {R"({"a":"😀\ud83d\ude00\ud83d!"})", R"({"a":"\ud83d\ude00\ud83d\ude00\ufffd!"})"},
        {"// \"title\r\n{\"a\":1, // note\n\"b\":2}//", R"({"a":1,"b":2})"},
        {R"({"a":"file:///x","b":"\"//y\\"} // z)", R"({"a":"file:///x","b":"\"//y\\"})"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(Json(text).Serialized(), written) << text;
    EXPECT_EQ(Holding(R"("\ud83d\ude00")").ToString("v"), "😀");
}

TEST(JsonText, ThatHoldsNoWholeObjectGivesNoDocument) {
    for (const char* text : {"", " \n", "[1]", "\"a\"", "5", "{\"a\":1", "{a:1}", "{\"a\" 1}", "\xEF\xBB\xBF{}",
                             "{\"a\":[1,undefined]}", "{\"a\":\"\\", "{\"a\":\"\\u00", "{true", "// c\n{}"}) {
        EXPECT_FALSE(Json::JsonParser::Deserialize(text)) << text;
        EXPECT_EQ(Json(text).FieldCount(), 0) << text;
    }
    EXPECT_FALSE(Json::JsonParser::Deserialize(std::nullopt));
    EXPECT_THROW(Holding(R"("\u00zz")"), JsonFormatError);
}

TEST(JsonText, MayNest256DeepAndNoDeeper) {
    const auto nested = [](size_t lists) { return Holding(std::string(lists, '[') + std::string(lists, ']')); };
    EXPECT_EQ(nested(255).FieldCount(), 1);
    EXPECT_EQ(nested(256).FieldCount(), 0);
    EXPECT_EQ(nested(1'000'000).FieldCount(), 0);
}

TEST(JsonText, OfAnyDamageEndsInADocumentThatReadsBackUnchanged) {
    const std::string whole = R"({"a":[1,-2.5e3,{"b":"\u00e9\n//"}],"c":{"d":null,"é":true}} // end)";
    std::mt19937 random;
    for (int round = 0; round < 5000; ++round) {
        // A vector has no terminator, so that the sanitizer sees a read past the end.
        std::vector<char> text(whole.begin(), whole.end() - random() % 12);
        for (int i = 0; i < 3; ++i) text[random() % text.size()] = whole[random() % whole.size()];
        try {
            const std::string written = Json(std::string_view(text.data(), text.size())).Serialized();
            ASSERT_EQ(Json(written).Serialized(), written);
        } catch (const JsonFormatError&) {
        }
    }
}

TEST(JsonText, ReadsNumbersBeyondTheRangeOfADoubleAsTheLargestOfTheirSign) {
    constexpr double Largest = std::numeric_limits<double>::max();
    const std::string hundredDigits(100, '7');
    const std::pair<std::string, JsonValue::Variant> cases[] = {
        {"1e400", Largest},
        {"-1e400", -Largest},
        {"123e100000", Largest},
        {"0.0001e99999999999999999999", Largest},
        {"1.79769313486232E+308", Largest},
        {"-" + std::string(400, '9'), -Largest},
        {hundredDigits, std::stod(hundredDigits)},
        {"9223372036854775808", 9223372036854775808.0},
        {"-9223372036854775809", -9223372036854775808.0},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"4.9e-324", 4.9e-324},
        {"1e-400", 0.0},
        {"-1e-99999999999999999999", -0.0},
    };
    for (const auto& [text, value] : cases) {
        const JsonValue read = Holding(text).Item("v");
        EXPECT_EQ(read.Content(), value) << text;
        if (const auto number = read.If<double>()) EXPECT_EQ(std::signbit(*number), text.starts_with('-')) << text;
    }
    // What we write, we read back.
    Json largest;
    largest.SetItem("v", Largest);
    EXPECT_EQ(largest.Serialized(), R"({"v":1.79769313486232E+308})");
    EXPECT_EQ(Json(largest.Serialized()).Serialized(), largest.Serialized());
}

TEST(JsonText, WritesNumbersInTheGeneralForm) {
    Json json;
    json.SetItem("v", JsonValue::List{0.1f, 1.0 / 3, 5.0f, 0.0001f, 0.00001f, 1234567.0f, 12345678.0f, 1e15,
                                      std::uint8_t{255}, 'c', NAN, -INFINITY});
    EXPECT_EQ(json.Serialized(),
              R"({"v":[0.1,0.333333333333333,5,0.0001,1E-05,1234567,1.234568E+07,1E+15,255,"c",NaN,-Infinity]})");
}

/// The C library's rounding, which the general form follows, as an oracle for the writer's quicker ways.
std::string Printed(double value, int digits) {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.*G", digits, value);
    return text.data();
}

/// A whole number where the text is one and fits, else a double.
JsonValue::Variant Converted(std::string_view text) {
    const char* end = text.data() + text.size();
    std::int64_t whole = 0;
    if (text.find_first_of(".eE") == text.npos && std::from_chars(text.data(), end, whole).ec == std::errc{}) {
        return whole;
    }
    double number = 0;
    std::from_chars(text.data(), end, number);
    return number;
}

TEST(JsonText, WritesAndReadsEveryNumberAsTheFullConversionsDo) {
    std::mt19937_64 random;
    std::vector<double> numbers{1234567890123455.0,
                                1234567890123465.0,
                                12345678901234.5,
                                999999999999999.5,
                                0.1 + 0.2,
                                5e-324,
                                2.2250738585072014e-308,
                                1e22,
                                1e23};
    for (int i = 0; i < 5'000; ++i) {
        numbers.push_back(std::bit_cast<double>(random()));
        numbers.push_back(std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 80) - 70));
        numbers.push_back(static_cast<double>(static_cast<std::int64_t>(random() >> (random() % 64))) / 2);
        numbers.push_back(std::round(std::ldexp(static_cast<double>(random() >> 11), -45) * -1e7) / 1e7);
    }
    for (const double number : numbers) {
        if (!std::isfinite(number) || number == 0) continue;
        ASSERT_EQ(Pelmar::Common::GeneralNumber(number), Printed(number, 15)) << std::hexfloat << number;
        const auto narrow = static_cast<float>(number);
        if (std::isfinite(narrow) && narrow != 0) ASSERT_EQ(Pelmar::Common::GeneralNumber(narrow), Printed(narrow, 7));

        // Whatever the form, a number reads as the standard conversion reads it.
        const std::string fixed = std::abs(number) < 1e20 ? fmt::format("{:.7f}", number) : "0";
        for (const std::string& text :
             {fmt::format("{}", number), fixed, fmt::format("{:.3e}", number), Printed(number, 15)}) {
            const JsonValue read = Holding(text).Item("v");
            ASSERT_EQ(read.Content(), Converted(text)) << text;
        }
    }
}

TEST(JsonText, ReadsLongMantissasAsTheFullConversionDoes) {
    // Halfway between two doubles, and just beside it, where a quick quotient is most often a step off.
    std::mt19937_64 random;
    std::vector<std::string> texts{"9007199254740993.0",  "0.30000000000000004", "123456789012345678e-10",
                                   "-4503599627370496.5", "1.7976931348623157",  "0.0010000000000000001"};
    for (int i = 0; i < 3'000; ++i) {
        const std::uint64_t whole = (std::uint64_t{1} << 51) + random() % (std::uint64_t{3} << 51);
        for (const char* fraction : {".5", ".25", ".75", ".5000001", ".4999999", ".2500000000000001"}) {
            texts.push_back(fmt::format("{}{}{}", i % 2 ? "-" : "", whole, fraction));
        }
        texts.push_back(fmt::format("{}.{:015}", random() % 180, random() % 1'000'000'000'000'000));
    }
    for (const std::string& text : texts) {
        const JsonValue read = Holding(text).Item("v");
        ASSERT_EQ(read.Content(), Converted(text)) << text;
    }
}

TEST(JsonGetters, ConvertBetweenScalars) {
    const std::pair<const char*, int> wholes[] = {{"2.5", 2},  {"3.5", 4},  {"-2.5", -2},
                                                  {"true", 1}, {"null", 0}, {"\" +42 \"", 42}};
    for (const auto& [value, whole] : wholes) EXPECT_EQ(Holding(value).ToInt("v"), whole) << value;
    EXPECT_EQ(Holding("\" 1,234.5e1\"").ToFloat("v"), 12345);
    EXPECT_TRUE(Holding("\" tRUE \"").ToBoolean("v"));
    EXPECT_TRUE(Holding("0.1").ToBoolean("v"));
    EXPECT_EQ(Holding("false").ToString("v"), "False");
    EXPECT_EQ(Json().ToString("missing"), "");
}

TEST(JsonGetters, ThrowForWhatTheyCannotConvert) {
    EXPECT_THROW(Holding("2147483648").ToInt("v"), std::overflow_error);
    EXPECT_THROW(Holding("\"2147483648\"").ToInt("v"), std::overflow_error);
    EXPECT_THROW(Holding("\"1.5\"").ToInt("v"), JsonFormatError);
    EXPECT_THROW(Holding("\"\"").ToFloat("v"), JsonFormatError);
    EXPECT_THROW(Holding("\"yes\"").ToBoolean("v"), JsonFormatError);
    EXPECT_THROW(Holding("[]").ToFloat("v"), JsonCastError);
    EXPECT_THROW(Holding("1").ToJson("v"), JsonCastError);
    EXPECT_THROW(Holding("[1]").ToArray<Vec2>("v"), JsonCastError);
    EXPECT_THROW(Holding("[null]").ToArray<Color>("v"), JsonCastError);
    EXPECT_THROW(Holding("\"1\"").ToArray<float>("v"), JsonCastError);
    EXPECT_THROW(Holding("[{\"r\":256}]").ToArray<Color32>("v"), std::overflow_error);
}

TEST(JsonDocument, SharesItsNestedDocuments) {
    const Json json(R"({"none":null,"list":[{},null]})");
    json.ToJson("added")->SetItem("a", 1);
    const auto list = json.ToArray<Shared<Json>>("list");
    list.at(0)->SetItem("b", std::vector<std::string>{"x"});
    json.Fields().Set("last", true);

    EXPECT_FALSE(json.ToJson("none"));
    EXPECT_FALSE(list.at(1));
    EXPECT_EQ(json.Serialized(), R"({"none":null,"list":[{"b":["x"]},null],"added":{"a":1},"last":true})");
}

TEST(JsonDocument, ThatWasNestedOutlivesItsParent) {
    const Shared<Json> nested = Holding(R"({"a":{"b":1}})").ToJson("v");
    nested->SetItem("c", 2);
    EXPECT_EQ(nested->Serialized(), R"({"a":{"b":1},"c":2})");
}

TEST(JsonDocument, GivesValuesThatOutliveIt) {
    const std::string text =
        R"({"s":"longer than any string kept inside a value","l":[1,"also longer than that, by far"]})";
    JsonValue string;
    JsonValue::ListRef list;
    {
        const Json json(text);
        string = json.Item("s");
        list = *json.Item("l").If<JsonValue::ListRef>();
    }
    EXPECT_EQ(string.ToString(), "longer than any string kept inside a value");
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[1].ToString(), "also longer than that, by far");
    EXPECT_THROW((*list)[2], std::out_of_range);
}

TEST(JsonDocument, KeepsWhatItWasGivenOfAnotherDocument) {
    Json json;
    {
        const Json other(R"({"inner":{"a":"a string too long to lie inside its value"},"list":[[1,2]]})");
        json.SetItem("inner", other.Item("inner"));
        json.SetItem("list", other.Item("list"));
        json.SetItem("text", other.ToJson("inner")->Item("a"));
        // Shared, not copied.
        other.ToJson("inner")->SetItem("b", 2);
    }
    json.ToJson("inner")->SetItem("c", JsonValue::List{"x", std::string(40, 'y')});
    EXPECT_EQ(json.Serialized(), R"({"inner":{"a":"a string too long to lie inside its value","b":2,"c":["x",")" +
                                     std::string(40, 'y') +
                                     R"("]},"list":[[1,2]],"text":"a string too long to lie inside its value"})");

    // A document may hold itself; writing it then fails rather than recurses without end.
    json.SetItem("self", json);
    EXPECT_THROW(json.Serialized(), std::invalid_argument);
}

TEST(JsonDocument, MayBeReadAndDroppedOnSeveralThreadsOnceItIsShared) {
    auto json = std::make_optional<Json>(R"({"a":{"b":[1,2,"a string that lies outside its value"]},"c":"x"})");
    const JsonValue shared = json->Item("a");
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([value = shared] {
            for (int round = 0; round < 200; ++round) {
                const auto list = Json(value.ToObject()).ToArray<std::string>("b");
                if (list.size() != 3) std::abort();
            }
        });
    }
    json.reset();
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(shared.ToString(), R"({"b":[1,2,"a string that lies outside its value"]})");
}

TEST(JsonDocument, KeepsTheOrderOfManyKeysAndFindsEach) {
    Json json;
    for (int i = 0; i < 1000; ++i) json.SetItem(std::to_string(i), -1);
    for (int i = 999; i >= 0; --i) json.SetItem(std::to_string(i), i);

    const Json::StringMap fields = json.ToStringMap();
    ASSERT_EQ(fields.size(), 1000u);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(fields[i], std::pair(std::to_string(i), std::to_string(i)));
        ASSERT_EQ(json.ToInt(std::to_string(i)), i);
    }
    EXPECT_TRUE(json.Item("1000").IsNull());
}

TEST(JsonDocument, GivesListsAndStringsAsArrays) {
    EXPECT_THAT(Holding("\"AB\"").ToArray<int>("v"), ElementsAre(65, 66));
    EXPECT_THAT(Holding("\"aé\"").ToArray<std::string>("v"), ElementsAre("a", "é"));
    EXPECT_THAT(Holding("{}").ToArray<int>("v"), IsEmpty());
    EXPECT_EQ(Holding("[1.4,2.6,3,4]").ToVector4("v"), Vec4(1, 3, 3, 4));
    EXPECT_EQ(Holding("[1,2,3]").ToVector4("v"), Vec4(0));
    EXPECT_EQ(Json::ReadArray(TextAsset(ToBytes(R"({"v":[{"a":7}]})")), "v").at(0)->ToInt("a"), 7);
}

TEST(JsonDocument, CarriesEngineValuesThereAndBack) {
    const auto survives = []<class T>(T value) { return Json(Json(value).Serialized()).operator T() == value; };
    EXPECT_TRUE(survives(Vec2{1, 2}));
    EXPECT_TRUE(survives(Vec3{1, 2.5f, -3}));
    EXPECT_TRUE(survives(Color{2, 0.5f, 0, 0.25f}));
    EXPECT_TRUE(survives(Color32{1, 2, 3, 255}));
    EXPECT_TRUE(survives(Rect{1, 2, 3, 4}));
    EXPECT_TRUE(survives(Quat{4, 1, 2, 3}));
    EXPECT_EQ(Json(Quat{4, 1, 2, 3}).Serialized(), R"({"x":1,"y":2,"z":3,"w":4})");
}

struct Level {
    static void Describe(Type<Level>& type) { type.Field("stars", &Level::stars); }
    int stars = -1;
};

TEST(JsonDocument, OfTheBridgeAloneReadsRecords) {
    const char* text = R"({"v":[1,{"stars":3,"other":0},"x",{}]})";
    EXPECT_THAT(VantelWrapper::Json(text).ToArray<Level>("v"),
                ElementsAre(testing::Field(&Level::stars, 3), testing::Field(&Level::stars, -1)));
    EXPECT_TRUE(Json(text).ToArray<Level>("v").empty());
    EXPECT_TRUE(Pelmar::Venturis::Json(text).ToArray<Level>("v").empty());
}

} // namespace
