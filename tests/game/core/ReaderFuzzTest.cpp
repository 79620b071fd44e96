/*
 * Feeds altered inputs to the readers of saved records, ghost files, rich text, level maps and
 * configuration replies. Each test hands Fuzz some good seeds and a function that runs one reader;
 * Fuzz picks a seed, has Mutate change it and passes it on. What must hold for a reader is checked
 * inside that function, whose result says whether the input may serve as a further seed. The
 * generator starts from a fixed number, so runs draw from the same random sequence and the time
 * allowed decides how far they get along it.
 */
#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "content/levels/LevelBuilder.h"
#include "engine/scene/AssetFiles.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RichText.h"
#include "game/core/GameConf.h"
#include "game/core/StoredRecords.h"
#include "game/core/Table.h"
#include "game/ghost/GhostFile.h"
#include "platform/storage/Files.h"
#include "platform/storage/RecordCipher.h"
#include "platform/storage/SaveStore.h"
#include "support/InstallTest.h"
#include "support/LoopbackServer.h"
#include "support/MissionTest.h"

/// Each reader of what comes from outside the game is fed inputs that are small changes of good ones, for a
/// time that DUSTLINE_FUZZ_SECONDS sets (a moment by default). None may crash, hang or leave anything behind,
/// and a reader that refuses an input says why in the log. Inputs that once broke a reader are kept in front.
namespace KQ {
namespace {

using namespace std::chrono_literals;

double FuzzSeconds(double usual) {
    // An empty setting counts as unset. Text that is no number becomes 0 through atof, and Fuzz
    // then still reads its minimum of 20 inputs.
    const char* setting = std::getenv("DUSTLINE_FUZZ_SECONDS");
    return setting && *setting ? std::atof(setting) : usual;
}

/// Pieces that readers of JSON, tags and binary lists treat specially.
const std::vector<std::string> Tokens{
    "{",
    "}",
    "[",
    "]",
    "\"",
    ",",
    ":",
    "null",
    "true",
    "-1",
    "0",
    "1e309",
    "-1e309",
    "2147483648",
    "\\u0000",
    "\xff",
    "\xc3",
    "<",
    ">",
    "</b>",
    "<b>",
    "<size=",
    "<#",
    "<color=#",
    "<sprite=",
    "<align=",
    "<line-height=",
    "<br>",
    "em",
    std::string(4, '\0'),
    std::string("\xff\xff\xff\x7f", 4),
    std::string("\x00\x00\x00\x80", 4),
};

// Works on its own copy, so the seed it was given stays intact, and makes one to four edits that
// build on each other.
std::string Mutate(std::string input, engine::RandomGenerator& dice) {
    // RangeInt leaves out its upper bound, so the result runs from 0 to the size itself; the end
    // is a valid place to insert. The size is read at each call because edits change it.
    const auto place = [&] { return static_cast<size_t>(dice.RangeInt(0, static_cast<int>(input.size()) + 1)); };
    for (int edits = dice.RangeInt(1, 5); edits > 0; --edits) {
        const size_t at = place();
        switch (dice.RangeInt(0, 7)) {
            case 0:
                // Flips a single bit. The check is needed because the place may be the end, where
                // there is no byte to change; on empty input that is the sole place.
                if (at < input.size()) input[at] = static_cast<char>(input[at] ^ (1 << dice.RangeInt(0, 8)));
                break;
            case 1:
                if (at < input.size()) input[at] = static_cast<char>(dice.RangeInt(0, 256));
                break;
            case 2: input.insert(at, 1, static_cast<char>(dice.RangeInt(0, 256))); break;
            // Erasing past the end is clipped by std::string, and erasing at the end removes
            // nothing, so no check is needed.
            case 3: input.erase(at, static_cast<size_t>(dice.RangeInt(1, 16))); break;
            // Copies a stretch of up to 63 bytes to another place, which yields repeated keys,
            // tags or list entries.
            case 4: input.insert(place(), input.substr(at, static_cast<size_t>(dice.RangeInt(1, 64)))); break;
            case 5: input.insert(at, dice.Pick(Tokens)); break;
            // Cuts the input off, possibly down to nothing; the place is at most the size, so this
            // does not lengthen it.
            default: input.resize(at); break;
        }
    }
    return input;
}

/// Feeds `read` changes of the seeds, and of inputs it took, for so long; returns how many it read.
int Fuzz(std::vector<std::string> seeds, double seconds, const std::function<bool(const std::string&)>& read) {
    engine::RandomGenerator dice(7);
    int inputs = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // At least 20 inputs are read even when the time is already up, so a slow reader or a limit of
    // zero still gets some testing.
    for (; inputs < 20 || std::chrono::steady_clock::now() < end; ++inputs) {
        const std::string input = Mutate(dice.Pick(seeds), dice);
        // Inputs that a reader accepts are changed further in later rounds, which leads away from
        // the originals step by step. The cap of 200 bounds the memory used.
        if (read(input) && seeds.size() < 200) seeds.push_back(input);
    }
    fmt::print("{} inputs, {} taken as seeds\n", inputs, seeds.size());
    return inputs;
}

std::string Fixture(const std::string& name) {
    // A missing fixture throws here instead of quietly becoming an empty seed.
    return platform::ReadFile(test::DataPath("records/" + name)).value();
}

class RecordFuzz : public test::InstallTest {};

TEST_F(RecordFuzz, TheCipherRefusesOrDeciphersAnyBytes) {
    const std::string password = platform::SavePassword();
    std::vector<std::string> seeds;
    for (const char* name : {"SessionPlayer", "missionsWon", "resources", "selectedSuit", "wholeBlock"})
        seeds.push_back(Fixture(name));
    Fuzz(seeds, FuzzSeconds(1), [&](const std::string& bytes) {
        try {
            // The deciphered text does not matter. Returning and throwing std::runtime_error are
            // the two outcomes allowed; any other exception escapes the function and fails the
            // test.
            platform::DecodeRecord(bytes, password);
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    });
}

TEST_F(RecordFuzz, EveryKindOfRecordTakesAnyTextAsAValueOrAsAbsent) {
    const std::vector<std::string> seeds{
        R"({"_visit":3,"_plays":7})",
        R"({"jerrycan":5.5,"coin":12})",
        R"({"1_0":{"m_ref":"1_0","m_bestScore":61.25,"m_keyCollected":1,"m_starWon":3}})",
        R"("1a_civil_mecano_f")",
        "true",
        "-17",
        R"({"bike_1_cross":true})",
    };
    Fuzz(seeds, FuzzSeconds(1), [&](const std::string& json) {
        // The same text is stored once and then read as eight different types, so most readers
        // meet JSON of a shape they do not expect.
        PutRaw("fuzzed", json);
        // Every reader runs, in order, for the error lines it may write.
        const std::array read{Store().TryLoad<SessionPlayer>("fuzzed").has_value(),
                              Store().TryLoad<Table<float>>("fuzzed").has_value(),
                              Store().TryLoad<Table<MissionsWon>>("fuzzed").has_value(),
                              Store().TryLoad<Table<bool>>("fuzzed").has_value(),
                              Store().TryLoad<std::string>("fuzzed").has_value(),
                              Store().TryLoad<bool>("fuzzed").has_value(),
                              Store().TryLoad<int>("fuzzed").has_value(),
                              Store().TryLoad<float>("fuzzed").has_value()};
        // How many readers refuse an input varies, so the errors are taken without checking their
        // number.
        test::TakeErrors("\"fuzzed\"");
        // One reader that accepts the text is enough to make it worth changing further.
        return std::ranges::any_of(read, std::identity());
    });
}

TEST(GhostFuzz, AFileIsRefusedOrReadExactlyAsItWasWritten) {
    const std::vector<std::string> seeds{
        EncodeGhost({}),
        EncodeGhost({{0.02f, {1, 2, 3}, engine::NoRotation}, {0.04f, {5, -2, 0.5f}, {0.5f, 0.5f, 0.5f, 0.5f}}}),
        EncodeGhost({{0.02f, {1, 2, 3}, engine::NoRotation}}, ""),
    };
    Fuzz(seeds, FuzzSeconds(1), [&](const std::string& bytes) {
        try {
            const std::vector<GhostShot> shots = DecodeGhost(bytes);
            // Whatever is accepted must encode to the very same bytes, so the decoder has to
            // refuse a file holding anything that its shots do not carry.
            EXPECT_EQ(EncodeGhost(shots), bytes);
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    });
}

TEST(RichTextFuzz, AnyTextGivesNoMoreLettersThanItHasBytes) {
    // Apart from well-formed text, the seeds have tags that overlap or are not closed, and
    // characters of two and three bytes.
    const std::vector<std::string> seeds{
        "plain",
        "<b>bold <i>both</b> italic</i>",
        "<size=32><#ffcc00>gold</color> <sprite=3> and <br>more",
        "<align=right><line-height=1.5em>é ü 漢字 <font=title>T</font>",
        "<color=#12345678>x<size=50%>y",
    };
    Fuzz(seeds, FuzzSeconds(1), [&](const std::string& text) {
        const std::vector<engine::Letter> letters = engine::ParseRichText(text, {});
        // A letter needs at least one byte of input: "é" is two bytes and one letter. More letters
        // than bytes would mean that the parser makes some up or reads part of the text twice.
        EXPECT_LE(letters.size(), text.size()) << text;
        for (const engine::Letter& letter : letters) {
            // 0x10FFFF is the highest code point in Unicode, so broken UTF-8 must not decode to
            // anything beyond it.
            EXPECT_LE(letter.character, 0x10FFFFu);
            // The token 1e309 is too large for a double and can turn into infinity when read as a
            // size, which must not reach the letters.
            EXPECT_TRUE(std::isfinite(letter.style.size) && letter.style.size >= 0) << text;
        }
        return true;
    });
}

using MapFuzz = test::MissionTest;

TEST_F(MapFuzz, AMapIsBuiltOrRefusedAndARefusalLeavesNothingBehind) {
    using engine::Scenes;
    std::vector<std::string> seeds;
    for (const char* map : {"map0.json", "map3.json"})
        seeds.push_back(platform::ReadFile(engine::AssetPath(std::string("maps/") + map)).value());
    // Puts an ordinary scene in place first, so that a refusal of the very first map already has
    // something to fall back to and to be counted against.
    Begin(R"({"flat": 30})");
    int entities = engine::Entity::LiveCount();  // of the scene before
    Fuzz(seeds, FuzzSeconds(3), [&](const std::string& text) {
        // The builder refers to the text without copying it, so the scene must be loaded before
        // this function returns. Each round registers the same name anew.
        Scenes().Register("Fuzzed", [&text] { content::BuildLevel("fuzzed.json", text); });
        const bool built = Scenes().LoadNow("Fuzzed");
        if (built) {
            // A map that was built becomes the current scene, so its entity count is what the next
            // refusal must leave unchanged.
            entities = engine::Entity::LiveCount();
        } else {
            // A refusal is logged exactly once under the map's name, and the count shows that the
            // half-built map is gone while the scene before it still stands.
            EXPECT_EQ(test::TakeErrors("fuzzed.json"), 1) << text;
            EXPECT_EQ(engine::Entity::LiveCount(), entities);
        }
        return false;  // each map is large: the seeds stay the real ones
    });
}

class ConfigFuzz : public test::InstallTest {};

TEST_F(ConfigFuzz, AnyReplyLeavesTheGameReadyWithValuesItCanUse) {
    const std::vector<std::string> seeds{
        R"({"checkVersion":"1.2.0","monetizationModel":"b","additionalRewardVictory":"on",)"
        R"("additionalRewardVictory_b":"40|2","lastCheckpointSpawnCrashLimit":"-1",)"
        R"("unlockMissionWithObjectives":"Yes","missionPositionToAskRate":5,"startResource_coin":20})",
        R"({"startResource_bullet":10,"startResource_gem":30,"startResource_jerrycan":40})",
    };
    Fuzz(seeds, FuzzSeconds(1), [&](const std::string& body) {
        const test::LoopbackServer server(body, 200);
        Restart({.configUrl = server.Url()});
        GameConf& conf = GameConf::Instance();
        conf.Init();
        // Real time passes for the fetch while game time stands still, so the fallback measured in
        // game seconds cannot hide a reply that never finishes.
        for (int waits = 0; waits < 10'000 && !conf.CheckConfReady(); ++waits) {
            std::this_thread::sleep_for(1ms);
            world->Tick(0);
        }
        EXPECT_TRUE(conf.CheckConfReady()) << body;
        // A reply may be refused or accepted with changed numbers; either way the coins handed to
        // the game must not be negative.
        EXPECT_GE(conf.Get_startResource_coin(), 0) << body;
        test::TakeErrors("");
        test::TakeWarnings("");
        return false;
    });
}

}  // namespace
}  // namespace KQ
