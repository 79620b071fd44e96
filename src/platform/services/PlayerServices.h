#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

class SaveStore;

/// Sign-in and leaderboards.
class PlayerServices {
public:
    virtual ~PlayerServices() = default;

    /// Calls `done` on the main thread, perhaps inside this call.
    virtual void Authenticate(std::function<void(bool success)> done) = 0;
    /// Never fails; a score that cannot be delivered is lost.
    virtual void ReportScore(const std::string& board, int score) = 0;
    /// Best first; empty for a board without scores.
    virtual std::vector<int> BestScores(const std::string& board) const = 0;
    virtual void ShowLeaderboards() = 0;
};

/// A local player who is always signed in, and whose best scores are kept in a file.
class LocalPlayerServices : public PlayerServices {
public:
    /// The template that shows BestScores. It destroys itself when the player closes it.
    static constexpr const char* ScreenTemplate = "Services/LeaderboardScreen";
    static constexpr size_t ScoresPerBoard = 5;

    /// The scores are kept in the file `fileName` of the store, which outlasts this.
    LocalPlayerServices(SaveStore& store, std::string fileName);

    void Authenticate(std::function<void(bool success)> done) override { done(true); }
    void ReportScore(const std::string& board, int score) override;
    std::vector<int> BestScores(const std::string& board) const override;
    void ShowLeaderboards() override;

private:
    SaveStore& _store;
    std::string _fileName;
    std::map<std::string, std::vector<int>> _boards;
};

}  // namespace platform
