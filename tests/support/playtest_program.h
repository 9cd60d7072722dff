#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

#include "tests/support/child_process.h"

/// The program `playtest` of this build, with these flags.
inline std::vector<std::string> PlaytestCommand(const std::vector<std::string>& flags) {
    std::vector<std::string> command{std::filesystem::read_symlink("/proc/self/exe").replace_filename("playtest")};
    command.insert(command.end(), flags.begin(), flags.end());
    return command;
}

/// All that one run of `playtest` reported.
struct Played {
    explicit Played(const std::vector<std::string>& flags) {
        ChildProcess program(PlaytestCommand(flags));
        while (const std::optional<std::string> line = program.ReadLine())
            levels.push_back(nlohmann::json::parse(*line));
        status = program.Wait();
        if (levels.empty()) return;
        summary = levels.back();
        levels.pop_back();
    }

    /// The modes of the levels that ended so: "won" or "lost".
    std::vector<std::string> Modes(std::string_view result) const {
        std::vector<std::string> modes;
        for (const nlohmann::json& level : levels) {
            if (level["result"] == result) modes.push_back(level["mode"]);
        }
        return modes;
    }

    int status = -1;
    std::vector<nlohmann::json> levels;
    nlohmann::json summary;
};

inline const std::vector<std::string> kModesOfALoop{"GirlDress",  "CakeStack", "ManDress", "RingStack",
                                                    "WeddingCar", "Wedding",   "Pool",     "BreakingUp"};

/// What stored preferences say was paid into the garden's rooms, all houses together.
inline int PaidIntoRooms(const nlohmann::json& stored) {
    int paid = 0;
    for (const auto& entry : stored.items()) {
        if (entry.key().ends_with(" IdleSaveDataCurrency")) paid += entry.value().get<int>();
    }
    return paid;
}
