#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>

#include "game/core/StoredRecords.h"
#include "game/core/Table.h"

/// The JSON form of what SaveAndLoad stores.
namespace KQ::stored {

/// Keeps the order of keys, and writes a float with the digits of a float: 61.3, not 61.29999923706055.
using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

void VisitFields(SessionPlayer& record, auto visit) {
    visit("_visit", record._visit);
    visit("_plays", record._plays);
}

void VisitFields(MissionsWon& record, auto visit) {
    visit("m_ref", record.m_ref);
    visit("m_bestScore", record.m_bestScore);
    visit("m_keyCollected", record.m_keyCollected);
    visit("m_gemCollected", record.m_gemCollected);
    visit("m_starWon", record.m_starWon);
}

void VisitFields(MissionNote& record, auto visit) {
    visit("m_noteNum", record.m_noteNum);
    visit("m_noteLetter", record.m_noteLetter);
    visit("m_rankNote", record.m_rankNote);
}

void VisitFields(BestRaceReplay& record, auto visit) {
    visit("_raceId", record._raceId);
    visit("_bestTime", record._bestTime);
    visit("_replayDatas", record._replayDatas);
}

void VisitFields(GameConfDatas& record, auto visit) {
    visit("_checkVersion", record._checkVersion);
    visit("_monetizationModel", record._monetizationModel);
    visit("_additionalRewardVictory", record._additionalRewardVictory);
    visit("_additionalRewardVictory_a", record._additionalRewardVictory_a);
    visit("_additionalRewardVictory_b", record._additionalRewardVictory_b);
    visit("_additionalRewardVictory_c", record._additionalRewardVictory_c);
    visit("_additionalRewardVictory_coins", record._additionalRewardVictory_coins);
    visit("_additionalRewardVictory_gems", record._additionalRewardVictory_gems);
    visit("_lastCheckpointSpawnCrashLimit", record._lastCheckpointSpawnCrashLimit);
    visit("_unlockMissionWithObjectives", record._unlockMissionWithObjectives);
    visit("_missionPositionToAskRate", record._missionPositionToAskRate);
    visit("_startResource_bullet", record._startResource_bullet);
    visit("_startResource_coin", record._startResource_coin);
    visit("_startResource_gem", record._startResource_gem);
    visit("_startResource_jerrycan", record._startResource_jerrycan);
}

/// Refuses a text of more keys than any record holds (the largest, "missionsWon", has one a mission), since the ordered
/// map looks every key up among those before it: 100,000 keys would take seconds.
inline Json Parse(const std::string& text) {
    static constexpr size_t mostKeys = 10'000;
    size_t keys = 0;
    return Json::parse(text, [&keys](int, Json::parse_event_t event, const Json&) {
        if (event == Json::parse_event_t::key && ++keys > mostKeys) engine::Fail("it has more than {} keys", mostKeys);
        return true;
    });
}

template <class T>
concept Record = requires(T record) {
    VisitFields(record, [](const char*, auto&) {});
};

template <class T>
concept Dictionary = requires {
    typename T::mapped_type;
};

template <class T>
Json ToJson(T value) {
    Json json = Json::object();
    if constexpr (Record<T>) {
        VisitFields(value, [&](const char* name, const auto& field) { json[name] = ToJson(field); });
    } else if constexpr (Dictionary<T>) {
        for (const auto& [key, entry] : value) json[key] = ToJson(entry);
    } else {
        json = value;
    }
    // It would be written as null, and take the whole record with it at the next start.
    if (json.is_number_float() && !std::isfinite(json.get<float>())) engine::Fail("only finite numbers can be saved");
    return json;
}

/// Throws on a value of another type. A field that is missing or null keeps its default.
template <class T>
T FromJson(const Json& json) {
    if ((Record<T> || Dictionary<T>)&&!json.is_object()) engine::Fail("expected an object");
    T value{};
    if constexpr (Record<T>) {
        VisitFields(value, [&]<class Field>(const char* name, Field& field) {
            if (json.contains(name) && !json[name].is_null()) field = FromJson<Field>(json[name]);
        });
    } else if constexpr (Dictionary<T>) {
        for (const auto& [key, entry] : json.items()) value[key] = FromJson<typename T::mapped_type>(entry);
    } else if constexpr (std::is_same_v<T, int>) {
        if (!json.is_number_integer() || !std::in_range<int>(json.get<std::int64_t>())) {
            engine::Fail("expected a 32-bit integer");
        }
        value = json.get<int>();
    } else {
        value = json.get<T>();
    }
    return value;
}

}  // namespace KQ::stored
