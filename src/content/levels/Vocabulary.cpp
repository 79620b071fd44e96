/*
 * Builds the table of words that maps can use by passing one Vocabulary through each Add function
 * in turn, then keeps the result in a const static. The work happens on the first call, and later
 * calls return a reference to the same object.
 */
#include "content/levels/Level.h"

namespace content {

// Each is defined in the file of its name, in features/.
void AddLanePieces(Vocabulary& words);
void AddCourseMarks(Vocabulary& words);
void AddLandmarks(Vocabulary& words);
void AddPickups(Vocabulary& words);
void AddRideZones(Vocabulary& words);
void AddTraps(Vocabulary& words);
void AddFloors(Vocabulary& words);
void AddObjectives(Vocabulary& words);
void AddSpectacles(Vocabulary& words);
void AddEnemies(Vocabulary& words);
void AddFireZones(Vocabulary& words);
void AddTraffic(Vocabulary& words);

const Vocabulary& MapVocabulary() {
    // The language runs this initialiser once, even if two threads make the first call together.
    static const Vocabulary vocabulary = [] {
        Vocabulary words;
        AddLanePieces(words);
        AddCourseMarks(words);
        AddLandmarks(words);
        AddPickups(words);
        AddRideZones(words);
        AddTraps(words);
        AddFloors(words);
        AddObjectives(words);
        AddSpectacles(words);
        AddEnemies(words);
        AddFireZones(words);
        AddTraffic(words);
        return words;
    }();
    return vocabulary;
}

}  // namespace content
