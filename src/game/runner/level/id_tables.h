#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/run_static.h"
#include "engine/describe/forward.h"
#include "engine/scene/template.h"
#include "game/forward.h"
#include "game/runner/collectible/collectible_types.h"
#include "game/runner/level/serialized_dictionary.h"

// The three tables that turn ids into templates. The level builder fills them; the first record of an id wins.

namespace RazivaRevorevu::Scripts::Stage {

struct StageSaveInfo {
    static void Describe(engine::Fields<StageSaveInfo>& fields);

    std::string id;
    std::string path;
};

/// The form of the resources "StageInfos" and "PlayerInfos".
struct StageSaveData {
    static void Describe(engine::Fields<StageSaveData>& fields);

    std::vector<StageSaveInfo> stageSaveInfos;
};

using StageDictionary = Utils::SerializedDictionary<std::string, std::string>;

class StageSaveHandler {
public:
    static void InitializeStages();
    static engine::Template<StageBase> FindPart(std::string_view stageID);
    static bool IsPartBuilt(std::string_view stageID);
    /// Asks the resource itself, so it works while content is still being read.
    static bool IsListed(std::string_view stageID);

private:
    static inline engine::RunStatic<StageDictionary> _stageIdTable;
};

class PlayerSaveHandler {
public:
    static void InitializePlayers();
    static engine::Template<PlayerManager> GetPlayer(std::string_view id);
    static engine::Template<PlayerManager> GetGirlPlayer() { return GetPlayer("0"); }
    static engine::Template<PlayerManager> GetMenPlayer() { return GetPlayer("1"); }

private:
    static inline engine::RunStatic<StageDictionary> _stageIdTable;
};

}  // namespace RazivaRevorevu::Scripts::Stage

namespace RazivaRevorevu::Scripts::Collectible {

struct CollectibleSaveInfo {
    static void Describe(engine::Fields<CollectibleSaveInfo>& fields);

    int id = 0;
    std::string name;  ///< Of the visual, within the folder of its type.
};

/// The form of the resource "CollectibleInfos".
struct CollectibleNameData {
    static void Describe(engine::Fields<CollectibleNameData>& fields);

    std::vector<CollectibleSaveInfo> collectibleSaveInfos;
};

class CollectibleSaveHandler {
public:
    using CollectibleDictionary = Utils::SerializedDictionary<int, std::string>;

    static void InitializeStages();
    static engine::Template<CollectibleBase> FindCollectible(int id, CollectibleTypeBase type);
    static std::string_view GetPrefabFolderName(CollectibleTypeBase type);

private:
    static inline engine::RunStatic<CollectibleDictionary> _collectibleIdTable;
};

}  // namespace RazivaRevorevu::Scripts::Collectible

using RazivaRevorevu::Scripts::Collectible::CollectibleSaveHandler;
using RazivaRevorevu::Scripts::Stage::PlayerSaveHandler;
using RazivaRevorevu::Scripts::Stage::StageSaveHandler;
