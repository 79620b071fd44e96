#pragma once

#include "engine/audio/Sequencer.h"

/// The band. Each plays one note, at about full level.
namespace content::sounds::instruments {

using engine::synth::Note;
using engine::synth::Signal;

Signal Kick(Note note);
Signal Snare(Note note);
Signal Rim(Note note);
Signal Hat(Note note);
Signal Cymbal(Note note);
/// A goblet drum: deep when given a pitch, and a slap on its edge for a plain hit.
Signal HandDrum(Note note);

Signal SynthBass(Note note);
Signal DoubleBass(Note note);
/// A surf guitar.
Signal Twang(Note note);
Signal Lute(Note note);
Signal Keys(Note note);
Signal Vibes(Note note);
Signal Brass(Note note);
Signal Reed(Note note);
Signal Strings(Note note);

}  // namespace content::sounds::instruments
