#pragma once

#include <functional>
#include <map>

#include "core/BuildSettings.h"
#include "core/Settings.h"
#include "core/Singleton.h"
#include "core/tables/GameTables.h"
#include "engine/base/Format.h"

namespace engine {
class Camera;
class Label;
} // namespace engine

namespace prxm2 {

class KZPLocal;

enum class eKZPLogin { Dev, Guest, Google, GameCenter, Facebook, Count };

struct sLanguage {
    std::string_view code;
    std::string_view flag; ///< a sprite
    bool offered;
};

/// The data store: all that the game knows without asking the server. It outlives every scene.
class KZPDataManager : public Singleton<KZPDataManager>, public GameTables, public Settings {
public:
    static constexpr std::string_view filename_option = "Option.inl";
    static constexpr std::string_view filename_tutorial = "Tutorial.inl";
    static constexpr std::string_view filename_Cutout = "Cutout.inl";
    static constexpr std::string_view filename_currentMatch = "currentMatch.inl";
    static constexpr int kTutorialStages = 17;

    /// Reads the game's tables from that absolute folder in place of the shipped ones, from the next data
    /// store made in this run on. For the tests, which must not write into the shipped tables.
    static void SetTableFolder(std::filesystem::path folder);
    KZPDataManager();

    /// The first six are those of eDataString.
    static constexpr std::array<sLanguage, 11> m_strLangList{{
        {"ko", "flag_1", true},
        {"en", "flag_38", true},
        {"pt", "flag_47", true},
        {"id", "flag_62", true},
        {"fa", "flag_9", true},
        {"ar", "flag_98", true},
        {"zh-CN", "flag_2", false},
        {"ja", "flag_6", false},
        {"fr", "flag_34", false},
        {"tr", "flag_17", false},
        {"it", "flag_42", false},
    }};

    bool Build_IsLiveServer = BuildSettings::Get().isLiveServer;
    eQAServer QA_URL = BuildSettings::Get().qaServer;
    bool Build_IsDevelopMode = BuildSettings::Get().isDevelopMode;
    std::vector<std::string> mRightFont{"text", "text"}; ///< the theme's font for each language
    Ref<Label> m_lblFrameRate;

    bool binitial = false; ///< start-up has ended, and texts can be looked up
    bool bQuit = false;
    float deltaTime = 0; ///< the real frame time, smoothed
    bool bIsRewardDebug = false;
    std::string m_strDebugString = "DEBUG MODE";

    // Texts, in the current language. "" until start-up has ended, and "_empty" for a missing row.

    static std::string GetString(std::string_view szCategory, std::string_view szKey);
    static std::string GetString(std::string_view szCategory, int iKey);

    template <typename Key>
    static std::string GetPopupMessage(const Key& key) {
        return GetString("popupMsg", key);
    }
    template <typename Key>
    static std::string GetClientMessage(const Key& key) {
        return GetString("clientMsg", key);
    }

    /// An item's name in the item colour.
    template <typename Key>
    static std::string GetItemString(const Key& key) {
        return InItemColor(GetString("item", key));
    }

    /// A text that begins with "#" stands for the name of that item.
    template <typename Key>
    static std::string GetMailString(std::string_view szCategory, const Key& key) {
        const std::string text = GetString(szCategory, key);
        return text.starts_with('#') ? GetString("item", text.substr(1)) : text;
    }

    /// The text for a result code, which is a message id plus its result; "" for a code that has none.
    template <typename Code>
    static std::string GetServerErrorMessage(Code eServerError) {
        return ServerErrorText(static_cast<int>(eServerError));
    }

    /// In that language itself.
    static std::string GetLanguageName(eDataString eLang);

    using GameTables::GetPlayerName;
    const std::string& GetPlayerName(int iKey, eNameType type) const {
        return GetPlayerName(m_eCurrentLang, iKey, type);
    }

    // The language.

    static eDataString GetCurrentLang() { return inst().m_eCurrentLang; }
    static void SetCurrentLang(eDataString eType);
    static bool IsAlignRight();
    static const std::string& GetLocalFont();
    static void AddLocalLabel(KZPLocal& localLabel);

    // The login.

    bool m_bAutoLogin = true;
    eKZPLogin m_eLogin = eKZPLogin::Dev;

    static void SetAutoLogin(bool bAutoLogin) { inst().m_bAutoLogin = bAutoLogin; }
    static bool IsAutoLogin() { return inst().m_bAutoLogin; }
    static void SetLogin(eKZPLogin eLogin); ///< and switches automatic login on
    static eKZPLogin GetLogin() { return inst().m_eLogin; }

    // The local files. A writer returns false when the file could not be replaced.

    std::array<int, kTutorialStages> StageClear{}; ///< 1 for each tutorial stage that is cleared
    std::function<void()> skipTutorialStage;       ///< what the development key F1 does

    void ReadOptionFile();
    bool WriteOptionFile() const;
    void ReadTutorialFile();
    bool WritTutorialFile() const;

    // Chat.

    std::vector<std::string> m_mapCutout; ///< the blocked senders, in the order in which they were blocked

    /// Masks every filtered word, in any case.
    std::string ChatFiltering(std::string_view szString) const;
    void ReadCutOut();
    bool WriteCutOut() const;
    void SetCutout(const std::string& name); ///< blocks a sender, or frees a blocked one
    bool IsCutout(std::string_view chatString) const;

    // The check for repetitive play, which never finds any.

    bool m_bMacroChecking = false;
    std::vector<int> m_listRecordStartTime;

    bool CheckingMacro() const { return false; }
    void ClearCheckingMacroRecord() { m_listRecordStartTime.clear(); }

    /// An authoring aid: saves what the camera sees as a square PNG, under the working folder.
    void SreenShot(Camera& renderCam, const std::string& filename, bool isUniform);
    Routine ScreenShot(Ref<Camera> renderCam, std::string fileName);

    void OnCreate() override;
    void OnFrame() override;
    void OnQuit() override { bQuit = true; }

private:
    static std::string InItemColor(const std::string& text);
    static std::string ServerErrorText(int code);

    void SetServerErrorMessage();
    void AllowCharacters() const;
    void ChooseEdition() const;
    void HandleDevelopmentKeys();
    void OnDebugGui();

    std::map<int, int> m_mapServerError;
    std::vector<Ref<KZPLocal>> m_mapLocalLabel;
};

} // namespace prxm2
