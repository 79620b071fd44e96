#include "platform/services/PlayerServices.h"

#include <algorithm>

#include "engine/scene/Templates.h"
#include "platform/storage/JsonFile.h"

namespace platform {

LocalPlayerServices::LocalPlayerServices(std::string path)
    : _path(std::move(path)), _boards(ReadJsonFile<decltype(_boards)>(_path)) {}

void LocalPlayerServices::ReportScore(const std::string& board, int score) {
    std::vector<int>& scores = _boards[board];
    scores.push_back(score);
    std::ranges::sort(scores, std::greater());
    scores.resize(std::min(scores.size(), ScoresPerBoard));
    try {
        WriteJsonFile(_path, _boards);
    } catch (const std::exception& error) {
        engine::Log::Warning("the scores are kept for this run, and written with the next one: {}", error.what());
    }
}

std::vector<int> LocalPlayerServices::BestScores(const std::string& board) const {
    return _boards.contains(board) ? _boards.at(board) : std::vector<int>();
}

void LocalPlayerServices::ShowLeaderboards() {
    engine::Instantiate(ScreenTemplate);
}

}  // namespace platform
