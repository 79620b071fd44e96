/*
 * Holds the boards in memory, read once at construction, and writes all of them back after each
 * reported score.
 */
#include "platform/services/PlayerServices.h"

#include <algorithm>

#include "engine/scene/Templates.h"
#include "platform/storage/JsonFile.h"

namespace platform {

LocalPlayerServices::LocalPlayerServices(SaveStore& store, std::string fileName)
    : _store(store), _fileName(std::move(fileName)), _boards(ReadJsonFile<decltype(_boards)>(store, _fileName)) {}

void LocalPlayerServices::ReportScore(const std::string& board, int score) {
    std::vector<int>& scores = _boards[board];
    scores.push_back(score);
    std::ranges::sort(scores, std::greater());
    // On a full board of 90, 80, 70, 60 and 50, a score of 65 pushes out the 50, while a 40 is
    // itself cut off again.
    scores.resize(std::min(scores.size(), ScoresPerBoard));
    WriteJsonFile(_store, _fileName, _boards);
}

std::vector<int> LocalPlayerServices::BestScores(const std::string& board) const {
    return _boards.contains(board) ? _boards.at(board) : std::vector<int>();
}

void LocalPlayerServices::ShowLeaderboards() {
    engine::Instantiate(ScreenTemplate);
}

}  // namespace platform
