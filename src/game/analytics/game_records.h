/*
 * Extends the analytics client's records with a level record that carries an id and a time, and
 * with a log entry for a completed house. Each record lists its keys and values when it is asked
 * to describe itself, and the log entry wraps the house record as its message.
 */
#pragma once

#include "analytics/events/log_records.h"
#include "analytics/events/progress_records.h"

// What the game adds to the analytics client's records.

struct HyperCasualLevelData : Vornic::Quenfel::Events::Data::LevelData {
    HyperCasualLevelData(std::int64_t oldLevel, std::int64_t newLevel,
                         Vornic::Quenfel::Events::ProgressType progressType, std::string levelId,
                         std::optional<float> levelTime, std::optional<std::string> progressDetail)
        : LevelData(oldLevel, newLevel, progressType, std::move(progressDetail)),
          LevelId(std::move(levelId)),
          LevelTime(levelTime) {}

    void DescribeValues(Vornic::Quenfel::Events::Data::Keys& keys) override {
        // Lists the base record's keys first; without this call they would be missing, since this
        // override replaces the base's.
        LevelData::DescribeValues(keys);
        keys.Always("level_id", LevelId, Vornic::Quenfel::Events::Rules::MinLength(1));
        // The time may be absent, unlike the id, which is listed with a minimum length of 1.
        keys.Optional("level_time", LevelTime);
    }

    std::string LevelId;
    std::optional<float> LevelTime;
};

struct PelloryHouseCompleteData : Vornic::Quenfel::Events::Data::MessageData {
    PelloryHouseCompleteData(int progressIndex, int houseId) : ProgressIndex(progressIndex), HouseId(houseId) {}

    void Describe(Vornic::Quenfel::Events::Data::Keys& keys) override {
        keys.Always("progress_index", ProgressIndex);
        keys.Always("house_id", HouseId);
    }

    int ProgressIndex;
    int HouseId;
};

struct PelloryLogData : Vornic::Quenfel::Events::Data::LogData {
    // Copies the house record into a shared object of its own, so the caller's need not outlive
    // the log entry.
    PelloryLogData(std::string logType, const PelloryHouseCompleteData& houseCompleteData)
        : LogData(std::move(logType), std::make_shared<PelloryHouseCompleteData>(houseCompleteData)) {}
};
