#pragma once

#include <string>
#include <vector>

#include "engine/core/run_static.h"
#include "engine/scene/component.h"

namespace engine {
struct FieldInfo;
}

namespace Vornic::Utility::GenericUtilities {

/// Marks a registered class whose described static fields are kept from run to run.
///
///     void Wallet::Describe(engine::Fields<Wallet>& fields) {
///         fields.Mark(SaveDefinitionClassAttribute{"Wallet"});
///         ENGINE_FIELDS(fields, coins);
///     }
struct SaveDefinitionClassAttribute {
    std::string CustomKeyName;  ///< When empty, the class is stored under its full name.
};

/// Marks a saved field as the class's private affair, which ResetSaveClass leaves alone.
struct SaveFieldAttribute {};

ENGINE_ENUM(SaveMethodType, PlayerPrefs, File);
ENGINE_ENUM(AutoSaveMode, None = 0, Pause = 1, Focus = 2, Quit = 4);

/// Keeps the marked classes in the preferences or in enciphered files: loads them at start, and saves them at pause
/// and quit. What cannot be read is set aside, never overwritten.
class SaveManager : public engine::Component {
public:
    using SaveClassType = engine::TypeInfo;
    using ClassEvent = engine::RunStatic<engine::Event<const SaveClassType&>>;

    static void Describe(engine::Fields<SaveManager>& fields);

    static inline ClassEvent OnSaveClassSaved, OnSaveClassLoaded, OnSaveClassDeleted;
    static inline engine::RunStatic<engine::Event<>> OnAllSaveClassesSaved, OnAllSaveClassesLoaded,
        OnAllSaveClassesDeleted;

    /// The load-time hook. A template resource named "SaveManager", if there is one, gives the settings.
    static void CheckAndCreateSaveManager();

    static SaveMethodType SaveMethod();
    static bool IsShowDebugLog();
    /// The method of the latest save, by which the next load reads.
    static SaveMethodType GetLastSaveMethodType();
    static const std::vector<const SaveClassType*>& SaveClassList();

    static void LoadAllClasses();
    /// These two log a failure and return false.
    static bool SaveAllClasses();
    static bool SaveClass(const SaveClassType& type);
    static void LoadClass(const SaveClassType& type);
    static void DeleteAllSaveClasses();
    static void DeleteSaveClass(const SaveClassType& type);

    /// Takes the classes' present values as those that a reset goes back to. Without it a reset empties the fields.
    static void CacheSaveClassDefaults();
    static void ResetSaveClass(const SaveClassType& type);
    static void ResetField(const engine::FieldInfo& field);
    /// `value` points at a value of the field's type.
    static void ChangeFieldValue(const engine::FieldInfo& field, const void* value);

    /// Copies each field of the source to the target's field of the same name and type.
    static void CopyObject(const engine::TypeInfo& sourceType, const void* source, const engine::TypeInfo& targetType,
                           void* target);

    // The texts themselves; empty where nothing is stored. A failure throws.
    static std::string Load(const std::string& key);
    static void Save(const std::string& key, std::string_view json);
    static std::string ReadSaveFile(const std::string& name);
    static void SaveSaveFile(const std::string& name, std::string_view text);
    static void DeleteSaveFile(const std::string& name);
    static std::string Encrypt(std::string_view text);
    static std::string Decrypt(std::string_view base64);

private:
    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override;

    void AutoSave(AutoSaveMode occasion) const;

    SaveMethodType saveMethod = SaveMethodType::PlayerPrefs;
    std::vector<AutoSaveMode> autoSaveMode{AutoSaveMode::Pause, AutoSaveMode::Quit};
    bool isAutoLoadAtAwake = true;
    bool isShowDebugLog = false;
    std::string Hash;  ///< The files' pass phrase. Without one no file is read or written.
};

}  // namespace Vornic::Utility::GenericUtilities
