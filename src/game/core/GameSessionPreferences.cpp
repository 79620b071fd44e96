/*
 * Holds the player's display settings and a few remembered choices, and passes quality and frame
 * rate on to the screen. Loading replaces absent or unusable values with defaults in memory only;
 * SaveFirstPreferences then writes what differs from the store, and the setters save at once.
 */
#include "engine/render/Screen.h"
#include "game/core/GameSession.h"
#include "game/core/SaveAndLoad.h"

namespace KQ {

using namespace engine;

namespace {

constexpr const char* Quality = "recordedQualitySetting";
constexpr const char* FrameRate = "recordedFpsSetting";
constexpr const char* RateInvitationShown = "openedRateGamePopup";
constexpr const char* ColorPermanency = "bikeColorPermenency";

// Both defaults are indices, not amounts: the second one picks entry 1 of FrameRates.
constexpr int FirstQuality = 3;
constexpr int FirstFrameRate = 1;

}  // namespace

void GameSession::LoadPreferences() {
    SaveAndLoad& store = SaveAndLoad::Instance();
    _recordedQualitySetting = store.LoadInRange(Quality, 0, QualityRanks - 1).value_or(FirstQuality);
    _recordedFpsSetting = store.LoadInRange(FrameRate, 0, FrameRates.size() - 1).value_or(FirstFrameRate);
    _openedRateGamePopup = store.Load(RateInvitationShown, false);
    Screen::SetQualityLevel(_recordedQualitySetting);
    Screen::SetTargetFrameRate(FrameRates[_recordedFpsSetting]);
}

void GameSession::SaveFirstPreferences() {
    SaveAndLoad& store = SaveAndLoad::Instance();
    // TryLoad gives nothing for an absent or unreadable record, and nothing never equals a number,
    // so the default is written in that case too.
    if (store.TryLoad<int>(Quality) != _recordedQualitySetting) store.Save(Quality, _recordedQualitySetting);
    if (store.TryLoad<int>(FrameRate) != _recordedFpsSetting) store.Save(FrameRate, _recordedFpsSetting);
}

void GameSession::SetRecordedQualitySetting(int v) {
    // Checked before anything changes, so a bad rank reaches neither the screen nor the store.
    if (v < 0 || v >= QualityRanks) Fail("there is no quality rank {}", v);
    _recordedQualitySetting = v;
    Screen::SetQualityLevel(v);
    SaveAndLoad::Instance().Save(Quality, v);
}

void GameSession::SetRecordedFpsSetting(int v) {
    // at() throws for an index outside the list, before the member and the record change.
    Screen::SetTargetFrameRate(FrameRates.at(v));
    _recordedFpsSetting = v;
    SaveAndLoad::Instance().Save(FrameRate, v);
}

void GameSession::SetOpenedRateGamePopup() {
    _openedRateGamePopup = true;
    SaveAndLoad::Instance().Save(RateInvitationShown, true);
}

bool GameSession::GetBikeColorPermanency() const {
    // Read from the store on every call, as no member holds it. It is true without a record, but
    // false if the record does not parse.
    return SaveAndLoad::Instance().Load(ColorPermanency, true);
}

void GameSession::SetBikeColorPermanency(bool permanent) {
    SaveAndLoad::Instance().Save(ColorPermanency, permanent);
}

}  // namespace KQ
