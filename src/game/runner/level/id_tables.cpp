/*
 * Reads id records from content resources into dictionaries and resolves ids through one shared
 * LookUp, which throws a ContentError when the id has no record or its path has no template. A
 * handler's Initialize method must run before its lookups, and may run again because it clears the
 * table first. Stage and player records hold a whole path, whereas a collectible's path is put
 * together from its type's folder and its name.
 */
#include "game/runner/level/id_tables.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "game/runner/collectible/collectible_base.h"
#include "game/runner/player/player_manager.h"
#include "game/runner/stage/stage_base.h"

namespace {

// Throws instead of returning an empty asset, so callers use the result without a check.
template <class Data>
engine::Asset<Data> TableResource(std::string_view name) {
    engine::Asset<Data> data = engine::Content::FindAsset<Data>(name);
    if (!data) throw engine::ContentError(fmt::format("the resource \"{}\" is missing", name));
    return data;
}

/// Throws for an id that leads to no template.
template <class T, class Table, class Id>
engine::Template<T> LookUp(const Table& table, const Id& id, std::string_view folder = "") {
    const auto entry = table.find(id);
    if (entry == table.end()) throw engine::ContentError(fmt::format("the id \"{}\" is missing from its table", id));

    // Folder and name are joined as they are: "Collectibles/Key/" and a record named "Gold" give
    // "Collectibles/Key/Gold".
    const std::string path = std::string(folder) + entry->second;
    const engine::Template<T> found = engine::Content::FindTemplate<T>(path);
    if (!found) throw engine::ContentError(fmt::format("the id \"{}\" names \"{}\", which does not exist", id, path));
    return found;
}

}  // namespace

namespace RazivaRevorevu::Scripts::Stage {

constexpr std::string_view kStageInfos = "StageInfos";

void StageSaveInfo::Describe(engine::Fields<StageSaveInfo>& fields) {
    ENGINE_FIELDS(fields, id, path);
    // Checks the path of a record once it is loaded, so a wrong one is reported with its id before
    // a level asks for it.
    fields.AfterLoad([](const StageSaveInfo& info) {
        if (engine::Content::HasTemplate(info.path)) return;
        throw engine::ContentFault(fmt::format("the id \"{}\" names \"{}\", which does not exist", info.id, info.path));
    });
}

void StageSaveData::Describe(engine::Fields<StageSaveData>& fields) {
    ENGINE_FIELDS(fields, stageSaveInfos);
}

void StageSaveHandler::InitializeStages() {
    // Without this, a second fill would report the ids as duplicates and keep their old paths.
    _stageIdTable->clear();
    const auto data = TableResource<StageSaveData>(kStageInfos);
    for (const auto& [id, path] : data->stageSaveInfos) {
        // On a duplicate, emplace changes nothing and returns the entry already there. Records "7"
        // to "A" and then "7" to "B" leave "A" in the table and log 7, B and A in that order.
        const auto [kept, added] = _stageIdTable->emplace(id, path);
        if (!added) engine::Log::Error("Duplicated stage id: {} {} {}", id, path, kept->second);
    }
}

engine::Template<StageBase> StageSaveHandler::FindPart(std::string_view stageID) {
    return LookUp<StageBase>(*_stageIdTable, stageID);
}

bool StageSaveHandler::IsPartBuilt(std::string_view stageID) {
    const auto entry = _stageIdTable->find(std::string(stageID));
    // An unknown id gives false here, while FindPart throws for it.
    return entry != _stageIdTable->end() && engine::Content::IsTemplateBuilt(entry->second);
}

bool StageSaveHandler::IsListed(std::string_view stageID) {
    const auto data = TableResource<StageSaveData>(kStageInfos);
    // Does not touch _stageIdTable, so it needs no InitializeStages, but it walks the whole list
    // at each call and throws if the resource is missing.
    return std::ranges::count(data->stageSaveInfos, stageID, &StageSaveInfo::id) > 0;
}

// Uses the same record form as the stages but a table of its own, so a player and a stage may
// share an id. The ids "0" and "1" must be listed, because GetGirlPlayer and GetMenPlayer ask for
// them.
void PlayerSaveHandler::InitializePlayers() {
    _stageIdTable->clear();
    const auto data = TableResource<StageSaveData>("PlayerInfos");
    for (const auto& [id, path] : data->stageSaveInfos) {
        if (!_stageIdTable->emplace(id, path).second) engine::Log::Error("Duplicated player id: {}", id);
    }
}

engine::Template<PlayerManager> PlayerSaveHandler::GetPlayer(std::string_view id) {
    return LookUp<PlayerManager>(*_stageIdTable, id);
}

}  // namespace RazivaRevorevu::Scripts::Stage

namespace RazivaRevorevu::Scripts::Collectible {

void CollectibleSaveInfo::Describe(engine::Fields<CollectibleSaveInfo>& fields) {
    // The path cannot be checked on loading as it is for stages: the folder depends on the type,
    // which is known at lookup. A wrong name therefore first shows in FindCollectible.
    ENGINE_FIELDS(fields, id, name);
}

void CollectibleNameData::Describe(engine::Fields<CollectibleNameData>& fields) {
    ENGINE_FIELDS(fields, collectibleSaveInfos);
}

void CollectibleSaveHandler::InitializeStages() {
    _collectibleIdTable->clear();
    const auto data = TableResource<CollectibleNameData>("CollectibleInfos");
    for (const auto& [id, name] : data->collectibleSaveInfos) {
        if (!_collectibleIdTable->emplace(id, name).second) engine::Log::Error("Duplicated collection id: {0}", id);
    }
}

engine::Template<CollectibleBase> CollectibleSaveHandler::FindCollectible(int id, CollectibleTypeBase type) {
    // The id alone does not settle the template: the same id asked for with another type leads to
    // another folder.
    return LookUp<CollectibleBase>(*_collectibleIdTable, id, GetPrefabFolderName(type));
}

// The folders end in a slash because LookUp adds none between folder and name.
std::string_view CollectibleSaveHandler::GetPrefabFolderName(CollectibleTypeBase type) {
    switch (type) {
        case CollectibleTypeBase::Currency: return "Collectibles/Currency/";
        case CollectibleTypeBase::GirlDress: return "Collectibles/Girl/";
        case CollectibleTypeBase::ManDress: return "Collectibles/Man/";
        case CollectibleTypeBase::Stack: return "Collectibles/Stack/";
        case CollectibleTypeBase::Key: return "Collectibles/Key/";
    }
    return "";
}

}  // namespace RazivaRevorevu::Scripts::Collectible
