/*
 * Synthesises every registered clip and holds its measured levels against the shared limits, with
 * one asynchronous task per clip. A companion test feeds deliberately faulty signals through the
 * same Measure and Faults pair, which shows that each limit can trip. The rest prints the figures
 * as a table and builds an engine sound for every vehicle.
 */
#include <fmt/format.h>

#include <future>

#include "content/sounds/Levels.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/Track.h"
#include "engine/scene/Resources.h"
#include "support/GameTest.h"

using namespace engine;
using synth::Signal;

namespace {

class Sounds : public test::GameTest {
protected:
    Sounds() { content::RegisterSounds(); }
};

using namespace test::levels;

TEST_F(Sounds, EveryClipIsAudibleWithoutClippingOffsetOrClicks) {
    const std::vector<std::string> paths = Resources<const AudioClip>::Paths();
    // Without this, an empty or badly shortened list of clips would let the loops below pass.
    ASSERT_GT(paths.size(), 250);
    std::vector<std::future<std::vector<std::string>>> faults;
    faults.reserve(paths.size());
    for (const std::string& path : paths) {
        // The clip is loaded in the capture, on the test's own thread; only synthesis and
        // measuring run in the task.
        faults.push_back(std::async(std::launch::async, [clip = LoadClip(path)] {
            return Faults(Measure(clip->Synthesise(), clip->Format().seamless), clip->Format().seamless);
        }));
    }
    // Futures are read by index, so faults are reported against the right path whichever task ends
    // first. An exception thrown in a task comes out of get().
    for (size_t i = 0; i < paths.size(); ++i) EXPECT_THAT(faults[i].get(), testing::IsEmpty()) << paths[i];
}

// Added to a tone, this shifts its mean by the level given. The 0.01 used below is five times
// LargestOffset.
Signal Offset(float level) {
    Signal offset(1);
    std::ranges::fill(offset.samples, level);
    return offset;
}

/// The checks above, shown to catch each fault.
TEST(SoundChecks, CatchEachFault) {
    using namespace synth;
    // Each text is the beginning of a message from Faults. The quiet sine has a root mean square
    // of 0.02 / 1.414 = 0.014, under Audible. At 100.25 Hz, one second ends a quarter cycle on,
    // near the peak, while the start is at zero: a jump. At 100.5 Hz it ends at zero with the
    // slope reversed: a kink.
    const struct {
        const char* fault;
        bool seamless;
        Signal signal;
    } cases[] = {
        {"too quiet", false, Tone(Wave::Sine, 1, 440) * 0.02f},
        {"clipped samples", false, Tone(Wave::Sine, 1, 440) * 1.3f},
        {"peak too near full scale", false, Tone(Wave::Sine, 1, 440) * 0.98f},
        {"held against full scale", false, Tone(Wave::Sine, 1, 440).Drive(6) * 0.95f},
        {"offset from zero", true, Tone(Wave::Sine, 1, 440) * 0.5f + Offset(0.01f)},
        {"a click at the start", false, Tone(Wave::Square, 1, 440) * 0.5f},
        {"a jump at the join", true, Tone(Wave::Sine, 1, 100.25f) * 0.5f},
        {"a kink at the join", true, Tone(Wave::Sine, 1, 100.5f) * 0.5f},
    };
    for (const auto& [fault, seamless, signal] : cases) {
        Track track({.seconds = 1, .seamless = seamless});
        track.Mix(signal);
        // A signal may trip other limits as well: the sine at 0.98 also spends too long near full
        // scale. Only the named fault has to be present.
        EXPECT_THAT(Faults(Measure(track, seamless), seamless), testing::Contains(testing::StartsWith(fault))) << fault;
    }
    // 100 whole cycles fit into the second, so the end runs smoothly into the start and no limit
    // may trip.
    Track clean({.seconds = 1, .seamless = true});
    clean.Mix(Tone(Wave::Sine, 1, 100) * 0.5f);
    EXPECT_THAT(Faults(Measure(clean, true), true), testing::IsEmpty());
}

/// Not a check: prints the figures of every clip, for whoever balances the sounds.
TEST_F(Sounds, DISABLED_PrintsTheLevelsOfEveryClip) {
    using namespace test::levels;
    const std::vector<std::string> paths = Resources<const AudioClip>::Paths();
    std::vector<std::future<std::string>> rows;
    for (const std::string& path : paths) {
        const ClipPtr clip = LoadClip(path);
        rows.push_back(std::async(std::launch::async, [clip, path] {
            const bool seamless = clip->Format().seamless;
            const Levels l = Measure(clip->Synthesise(), seamless);
            std::string row =
                fmt::format("| {} | {} | {:.2f} | {:.1f} | {:.1f} | {:.1f} | {} | {:.4f} | {:.4f} | {:.3f} | {:.3f} | ",
                            path, seamless ? "loop" : "once", l.seconds, Db(l.peak), Db(l.loudness), Db(l.loudest),
                            l.clipped, l.nearFull, l.dc, l.lead, l.trail);
            // Both forms fill the last four columns, with dashes for figures that do not apply, so
            // loops and single sounds line up under one header.
            row += seamless ? fmt::format("- | {:.2f} | {:.2f} | {:+.1f} |", l.seamJump, l.seamBend, l.seamLevel)
                            : fmt::format("{:.4f} | - | - | - |", l.ends);
            return row;
        }));
    }
    std::puts(
        "| clip | kind | s | peak dBFS | RMS dBFS | loudest 400 ms dBFS | clipped | >-1dB share | DC | lead s | trail "
        "s | ends | seam jump | seam bend | seam level dB |");
    std::puts("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|");
    for (auto& row : rows) std::puts(row.get().c_str());
}

TEST_F(Sounds, EveryVehicleOfTheCatalogueHasAnEngine) {
    for (const auto& [id, bike] : Catalogue().GetBikeList()) {
        // The engine is chosen by category, so a category without an engine sound shows up here as
        // an exception.
        EXPECT_NO_THROW(content::AddEngineSound(Object::Create(id), bike.m_category));
    }
}

}  // namespace
