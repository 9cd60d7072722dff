/*
 * Keeps the static fields of marked classes from run to run, as JSON texts in the preferences or
 * in enciphered files. OnCreate copies the component's settings into one shared run state, which
 * the static functions read. A load goes from the key through Load to the deserializer, a save
 * from the serializer through Save to the chosen place. Loads read from the place recorded by the
 * latest save and saves write to the configured one, so a changed setting takes effect by loading
 * first and saving afterwards.
 */
#include "utilities/save/save_manager.h"

#include <algorithm>
#include <set>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/crypto/crypto.h"
#include "engine/describe/registry.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/storage/binary.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "utilities/save/save_system_deserializer.h"
#include "utilities/save/save_system_serializer.h"
#include "utilities/save/stored_forms.h"

namespace Vornic::Utility::GenericUtilities {
namespace {

namespace Log = engine::Log;
namespace Preferences = engine::Preferences;
using engine::FieldInfo;
using engine::TypeInfo;

constexpr std::string_view kLastMethodKey = "SaveManager_LastSaveMethodType";
constexpr int kBeforeOtherComponents = -200;

// What the static functions share. Without a pass phrase enciphering throws; an absent class list
// is scanned on first use. Cached defaults are keyed by the address of their FieldInfo.
struct SaveState {
    engine::Ref<SaveManager> instance;
    SaveMethodType saveMethod = SaveMethodType::PlayerPrefs;
    bool isShowDebugLog = false;
    std::optional<std::string> passPhrase;
    std::optional<std::vector<const TypeInfo*>> saveClassList;
    std::map<const FieldInfo*, std::shared_ptr<void>> cacheDefaultValues;
    std::set<std::string> damagedFiles;  ///< Those that could not be set aside yet.
};

engine::RunStatic<SaveState> state;

// The same key names the preferences entry and the file, so changing a class's key leaves its
// earlier data unread.
std::string KeyOf(const TypeInfo& type) {
    const auto* marker = type.markers.Find<SaveDefinitionClassAttribute>();
    return marker && !marker->CustomKeyName.empty() ? marker->CustomKeyName : type.name;
}

std::filesystem::path FileOf(const std::string& name) {
    return engine::Application::DataFolder() / (name + ".bin");
}

engine::PassPhraseCipher Cipher() {
    if (!state->passPhrase) throw std::logic_error("no SaveManager has given a pass phrase");
    return engine::PassPhraseCipher(*state->passPhrase);
}

void SetLastSaveMethodType(SaveMethodType method) {
    Preferences::SetInt(kLastMethodKey, static_cast<int>(method));
}

std::vector<const TypeInfo*> ScanSaveClasses() {
    std::vector<const TypeInfo*> types = engine::RunRegistry().TypesMarked<SaveDefinitionClassAttribute>();
    std::set<std::string> names;
    for (const TypeInfo* type : types) {
        const std::string& name = type->markers.Find<SaveDefinitionClassAttribute>()->CustomKeyName;
        // A class without a custom name goes by its type name, so empty names do not count as
        // duplicates. A repeated name is only logged, and both classes stay in the list.
        if (!name.empty() && !names.insert(name).second) {
            Log::Error("Duplicated CustomKeyName at SaveDefinitionClassAttribute is : {}", name);
        }
    }
    return types;
}

bool IsListed(const TypeInfo& type) {
    return std::ranges::count(SaveManager::SaveClassList(), &type) > 0;
}

bool CheckForSaveClasses() {
    if (!SaveManager::SaveClassList().empty()) return true;
    Log::Info("Could not find any class with SaveDefinitionClass attribute.");
    return false;
}

void LogSuccess(const TypeInfo& type, std::string_view json, std::string_view done) {
    if (!state->isShowDebugLog) return;
    Log::Info("{}", json);
    Log::Info("{} class has been {} successfully.", type.name, done);
}

// For the key Wallet the copy goes to Wallet.damaged, or to Wallet.damaged-2 if that is taken,
// then -3. The copy is written before the entry is emptied, and an empty entry reads as nothing
// stored.
void SetTextAside(const std::string& key) {
    std::string aside = key + ".damaged";
    for (int number = 2; Preferences::Has(aside); ++number) aside = fmt::format("{}.damaged-{}", key, number);
    Preferences::SetString(aside, Preferences::GetString(key));
    Preferences::SetString(key, "");
}

// Looks where Load has just read, by the last method rather than the configured one. A file that
// cannot be moved is remembered, and SaveSaveFile tries again before it writes there.
void SetAside(const std::string& key) {
    if (SaveManager::GetLastSaveMethodType() != SaveMethodType::File) return SetTextAside(key);
    try {
        engine::SetFileAside(FileOf(key));
    } catch (const std::system_error& error) {
        Log::Error("{}", error.what());
        state->damagedFiles.insert(key);
    }
}

}  // namespace

void SaveManager::Describe(engine::Fields<SaveManager>& fields) {
    fields.ExecutionOrder(kBeforeOtherComponents);
    ENGINE_FIELDS(fields, saveMethod, autoSaveMode, isAutoLoadAtAwake, isShowDebugLog, Hash);
}

void SaveManager::CheckAndCreateSaveManager() {
    if (state->instance) return;
    if (const auto configured = engine::Content::FindTemplate<SaveManager>("SaveManager")) {
        configured.Instantiate();
    } else {
        // Without a template the header's defaults apply: preferences, and no pass phrase.
        engine::Object::Create("SaveManager").Add<SaveManager>();
    }
}

void SaveManager::OnCreate() {
    if (state->instance) {
        Log::Error(
            "There is already another instance of SaveManager. You should avoid having two instances of SaveManager at "
            "the same time. Destroying second instance that is attached to : {}",
            Owner().Name());
        // Only the component goes; its owner stays, and so do the first instance's settings in the
        // shared state.
        DestroyComponent();
        return;
    }
    state->instance = this;
    engine::Scene::KeepAcrossLoads(Owner());  // it saves at pause and quit, which come in any scene
    state->saveMethod = saveMethod;
    state->isShowDebugLog = isShowDebugLog;
    if (!Hash.empty()) state->passPhrase = Hash;
    if (!isAutoLoadAtAwake) return;

    LoadAllClasses();
    // The stored data must be in memory before it moves: with preferences last used and files
    // configured, the classes are read from the preferences, then written to files. Saving first
    // would store unloaded values and make them the next load's source. The method is recorded
    // here as well because Save is not reached when no class has anything to write.
    if (GetLastSaveMethodType() != saveMethod && SaveAllClasses()) SetLastSaveMethodType(saveMethod);
}

void SaveManager::OnPause(bool paused) {
    if (paused) AutoSave(AutoSaveMode::Pause);
}

void SaveManager::OnFocus(bool focused) {
    if (!focused) AutoSave(AutoSaveMode::Focus);
}

void SaveManager::OnQuit() {
    AutoSave(AutoSaveMode::Quit);
}

// Each occasion must stand in the list by itself. The enum's values are powers of two, but a
// combined 5 (Pause and Quit) would match neither.
void SaveManager::AutoSave(AutoSaveMode occasion) const {
    if (std::ranges::count(autoSaveMode, occasion) > 0) SaveAllClasses();
}

SaveMethodType SaveManager::SaveMethod() {
    return state->saveMethod;
}

bool SaveManager::IsShowDebugLog() {
    return state->isShowDebugLog;
}

SaveMethodType SaveManager::GetLastSaveMethodType() {
    return static_cast<SaveMethodType>(Preferences::GetInt(kLastMethodKey));
}

// The scan happens once per run, at the first call; a class registered later is not picked up.
const std::vector<const TypeInfo*>& SaveManager::SaveClassList() {
    if (!state->saveClassList) state->saveClassList = ScanSaveClasses();
    return *state->saveClassList;
}

// Classes.

void SaveManager::LoadAllClasses() {
    if (!CheckForSaveClasses()) return;
    for (const TypeInfo* type : SaveClassList()) LoadClass(*type);
    // Reached even when some classes could not be read, because LoadClass catches their
    // exceptions.
    OnAllSaveClassesLoaded->Raise();
}

void SaveManager::LoadClass(const TypeInfo& type) {
    if (!IsListed(type)) return Log::Error("{} class is can not be loaded this type.", type.name);
    try {
        const std::string json = Load(KeyOf(type));
        // Nothing stored: the fields keep their values and no event is raised.
        if (json.empty()) return;
        SaveSystemDeserializer::Deserialize(json, type);
        LogSuccess(type, json, "loaded");
    } catch (const std::exception& error) {
        Log::Error("{} class could not be read, so what was stored is set aside: {}", type.name, error.what());
        return SetAside(KeyOf(type));
    }
    // Outside the try block, so that an exception from a listener does not set readable data
    // aside.
    OnSaveClassLoaded->Raise(type);
}

bool SaveManager::SaveAllClasses() {
    if (!CheckForSaveClasses()) return true;
    // Read before the loop, because a Save that succeeds records the configured method.
    const SaveMethodType lastMethod = GetLastSaveMethodType();
    bool savedAll = true;
    // The &= does not short-circuit, so one failing class does not keep the others from being
    // saved.
    for (const TypeInfo* type : SaveClassList()) savedAll &= SaveClass(*type);
    if (savedAll) {
        OnAllSaveClassesSaved->Raise();
    } else {
        SetLastSaveMethodType(lastMethod);  // after half a move, only the old place has every class
    }
    return savedAll;
}

bool SaveManager::SaveClass(const TypeInfo& type) {
    if (!IsListed(type)) {
        Log::Error("{} class is can not be saved this type.", type.name);
        return false;
    }
    const std::string json = SaveSystemSerializer::SerializeType(type);
    if (json.empty()) {
        Log::Warning("{} class is empty.", type.name);
        // Counts as success, or one class without content would block a change of method. The text
        // stored earlier stays in place.
        return true;
    }
    try {
        Save(KeyOf(type), json);
    } catch (const std::exception& error) {
        Log::Error("{} class could not be saved: {}", type.name, error.what());
        return false;
    }
    LogSuccess(type, json, "saved");
    OnSaveClassSaved->Raise(type);
    return true;
}

void SaveManager::DeleteAllSaveClasses() {
    for (const TypeInfo* type : SaveClassList()) DeleteSaveClass(*type);
    if (IsShowDebugLog()) Log::Info("All classes save data have been deleted successfully.");
    OnAllSaveClassesDeleted->Raise();
}

void SaveManager::DeleteSaveClass(const TypeInfo& type) {
    if (SaveMethod() == SaveMethodType::File) {
        DeleteSaveFile(KeyOf(type));
    } else {
        Preferences::SetString(KeyOf(type), "");
    }
    // Without this the next save would write the deleted values back. Fields marked with
    // SaveFieldAttribute keep theirs.
    ResetSaveClass(type);
    if (IsShowDebugLog()) Log::Info("{} save data has been deleted successfully.", type.name);
    OnSaveClassDeleted->Raise(type);
}

// Defaults.

void SaveManager::CacheSaveClassDefaults() {
    // Call this before the classes are loaded to keep their starting values; after a load it takes
    // the loaded ones, and a second call replaces the first. Fields without a static address are
    // skipped, as there is no instance to read.
    for (const TypeInfo* type : SaveClassList()) {
        for (const FieldInfo& field : type->fields) {
            if (!field.staticAddress) continue;
            const std::shared_ptr<void>& cached = state->cacheDefaultValues[&field] =
                SaveSystemDeserializer::DeserializeForCache(*field.type);
            field.Get(nullptr, cached.get());
        }
    }
}

void SaveManager::ResetSaveClass(const TypeInfo& type) {
    for (const FieldInfo& field : type.fields) {
        if (field.staticAddress && !field.markers.Find<SaveFieldAttribute>()) ResetField(field);
    }
}

// The cache is searched by the field's address, so pass the registry's own FieldInfo: a copy would
// miss its cached value and get a freshly made one.
void SaveManager::ResetField(const FieldInfo& field) {
    const auto cached = state->cacheDefaultValues.find(&field);
    ChangeFieldValue(field, (cached != state->cacheDefaultValues.end() ? cached->second : field.type->make()).get());
}

void SaveManager::ChangeFieldValue(const FieldInfo& field, const void* value) {
    field.Set(nullptr, value);
}

// Fields are paired by name, and the types must be the very same: an int called coins is not
// copied to a 64-bit coins. Source fields without a saved address are passed over.
void SaveManager::CopyObject(const TypeInfo& sourceType, const void* source, const TypeInfo& targetType, void* target) {
    for (const FieldInfo& from : sourceType.fields) {
        const void* value = SavedAddress(from, const_cast<void*>(source));
        const auto to = std::ranges::find(targetType.fields, from.name, &FieldInfo::name);
        if (value && to != targetType.fields.end() && to->type == from.type) to->Set(target, value);
    }
}

// Texts.

std::string SaveManager::Load(const std::string& key) {
    switch (GetLastSaveMethodType()) {
        case SaveMethodType::PlayerPrefs: return Preferences::GetString(key);
        case SaveMethodType::File: return ReadSaveFile(key);
    }
    // Reached when the recorded number is neither method; the class then counts as not stored.
    return {};
}

void SaveManager::Save(const std::string& key, std::string_view json) {
    if (SaveMethod() == SaveMethodType::File) {
        SaveSaveFile(key, json);
    } else if (SaveMethod() == SaveMethodType::PlayerPrefs) {
        Preferences::SetString(key, json);
    } else {
        throw std::invalid_argument("Invalid SaveMethodType");
    }
    // Comes after the write, so a failed one, which throws, leaves the record pointing to the old
    // place.
    SetLastSaveMethodType(SaveMethod());
}

std::string SaveManager::ReadSaveFile(const std::string& name) {
    const std::optional<std::string> bytes = engine::ReadFile(FileOf(name));
    return bytes ? Decrypt(engine::BinaryReader(*bytes).ReadString()) : "";
}

void SaveManager::SaveSaveFile(const std::string& name, std::string_view text) {
    // If the damaged file still cannot be moved, this throws: nothing is overwritten and the name
    // stays on the list for the next attempt. The file may have been deleted since, hence the
    // check that it exists.
    if (state->damagedFiles.contains(name) && std::filesystem::exists(FileOf(name))) engine::SetFileAside(FileOf(name));
    state->damagedFiles.erase(name);
    engine::BinaryWriter writer;
    writer.WriteString(Encrypt(text));
    engine::ReplaceFile(FileOf(name), writer.Bytes());
}

void SaveManager::DeleteSaveFile(const std::string& name) {
    engine::RemoveFile(FileOf(name));
}

std::string SaveManager::Encrypt(std::string_view text) {
    return Cipher().Encrypt(text);
}

std::string SaveManager::Decrypt(std::string_view base64) {
    std::optional<std::string> text = Cipher().Decrypt(base64);
    // An empty text instead would look to LoadClass like nothing stored, and the next save would
    // overwrite the file.
    if (!text) throw std::invalid_argument("the text is damaged or was enciphered with another pass phrase");
    return std::move(*text);
}

}  // namespace Vornic::Utility::GenericUtilities
