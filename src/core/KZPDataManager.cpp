/*
 * Starts the data store and runs its work of each frame. OnCreate picks a language, reads the
 * local files and the tables, chooses the edition and only then opens the store for text lookups.
 * After that OnFrame smooths the frame time, shows the frame rate and handles the development
 * keys. The screenshot aid runs apart from this, as a routine that finishes after its caller.
 */
#include "core/KZPDataManager.h"

#include <fmt/core.h>

#include "core/KZPGlobal.h"
#include "core/TrevinString.h"
#include "core/Utils.h"
#include "core/local/KZPLocalLabel.h"
#include "engine/Engine.h"
#include "engine/base/SafeWrite.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/xml/Layouts.h"

namespace prxm2 {
namespace {

using CodeRange = std::pair<int, int>;

constexpr CodeRange kAscii{0x0000, 0x007F};
constexpr CodeRange kArabicScript[] = {
    {0x0600, 0x06FF}, {0x0750, 0x077F}, {0x08A0, 0x08FF}, {0xFB50, 0xFC3F}, {0xFE70, 0xFEFF}};
constexpr CodeRange kHangul[] = {{0x1100, 0x11FF}, {0x3130, 0x318F}, {0xAC00, 0xD7AF}};

// The underscore in the prefix keeps out longer codes that begin alike: "ko_KR" is Korean,
// "kok_IN" is not.
eDataString DefaultLanguage() {
    const std::string& system = Engine::SystemLocale();
    if (KZPGlobal::State().PACKAGE_TYPE == ePACKAGE_TYPE::OneStore || system.starts_with("ko_") ||
        system == "ko")
        return eDataString::KOR;
    return system.starts_with("id_") || system == "id" ? eDataString::IDN : eDataString::ENG;
}

// Kept outside the store, because the path has to be there before the store's constructor runs.
struct TableFolder {
    std::filesystem::path folder;
};

} // namespace

void KZPDataManager::SetTableFolder(std::filesystem::path folder) {
    RunState<TableFolder>().folder = std::move(folder);
}

KZPDataManager::KZPDataManager() : GameTables(RunState<TableFolder>().folder) {}

void KZPDataManager::OnCreate() {
    GetObject().SetParent(Scenes::Persistent());
    m_eCurrentLang = DefaultLanguage();
    ReadOptionFile();
    ReadTutorialFile();
    ReadAllTables();
    ReadCutOut();
    SetServerErrorMessage();
    AllowCharacters();
    for (Object* child : GetObject().Children())
        child->Show();
    ChooseEdition();
    // The flag goes up before the localizer is set, since texts read as "" until then.
    binitial = true;
    Layouts::SetLocalizer(KZPLocalLabel::Attach);
}

void KZPDataManager::AllowCharacters() const {
    TrevinString::AddValidateDataRange(kAscii.first, kAscii.second);
    // Only one script joins ASCII: the Arabic ranges for a right-aligned language, Hangul for the
    // others.
    for (const auto& [first, last] : IsAlignRight() ? std::span<const CodeRange>(kArabicScript) : kHangul)
        TrevinString::AddValidateDataRange(first, last);
}

void KZPDataManager::ChooseEdition() const {
    constexpr std::string_view kTag = "Product Package";
    const std::string& product = BuildSettings::Get().productName;
    // Any other product name is logged and asks the engine to quit, with PACKAGE_TYPE left as it
    // was.
    if (product == "PRXM2" || product == "PRXM2O") {
        const bool isGlobal = product == "PRXM2";
        KZPGlobal::State().PACKAGE_TYPE = isGlobal ? ePACKAGE_TYPE::Global : ePACKAGE_TYPE::OneStore;
        Utils::Log(kTag, isGlobal ? "PRXM2 Global" : "PRXM2 OneStore");
    } else {
        Utils::LogError(kTag, "Illegal Product Name: " + product);
        Engine::Quit();
    }
}

void KZPDataManager::SetLogin(eKZPLogin eLogin) {
    inst().m_eLogin = eLogin;
    SetAutoLogin(true);
}

void KZPDataManager::OnFrame() {
    // Moves a tenth of the way to the newest frame: from 0.020, a frame of 0.030 gives 0.021, so
    // one slow frame hardly moves the display.
    deltaTime += (Time::RealDelta() - deltaTime) * 0.1f;
    OnDebugGui();
    HandleDevelopmentKeys();
}

void KZPDataManager::HandleDevelopmentKeys() {
    if (Input::WasKeyPressed(Key::F1)) {
        if (skipTutorialStage)
            skipTutorialStage();
        Utils::Log(Name(), "Func F1 : Skip Tutorial");
    }
    if (Input::WasKeyPressed(Key::F2)) {
        StageClear.fill(0);
        Utils::Log(Name(), "Func F2 : Tutorial Init");
    } else if (Input::WasKeyPressed(Key::F3)) {
        return;
    } else if (Input::WasKeyPressed(Key::F4)) {
        // The remainder leads from the last language back to the first: with six, index 5 gives 6
        // % 6 = 0.
        SetCurrentLang(static_cast<eDataString>((Index(m_eCurrentLang) + 1) % Index(eDataString::Num)));
        Utils::Log(Name(), Format("Change Language : {0}", EnumName(m_eCurrentLang)));
    } else if (Input::WasKeyPressed(Key::F5)) {
        ReadString();
        SetCurrentLang(m_eCurrentLang);
        Utils::Log(Name(), "Reload String!!");
    }
}

void KZPDataManager::OnDebugGui() {
    // deltaTime starts at 0, which must not reach the division; 0.02 shows as 50.
    if (Build_IsDevelopMode && m_lblFrameRate && deltaTime > 0)
        m_lblFrameRate->SetText(Format("({0:0.} FPS)", 1 / deltaTime));
}

void KZPDataManager::SreenShot(Camera& renderCam, const std::string& filename, bool isUniform) {
    // The uniform prefix ends in the start of a file name, so "12" becomes Uniform12.png, while a
    // player's name is used whole.
    const char* start = isUniform ? "Assets/Main/Sprites/Uniform/Uniform" : "Assets/Main/Sprites/Players/";
    StartRoutine(ScreenShot(renderCam, start + filename));
}

// The arguments are held by value, because the routine goes on after its caller has returned and
// references could dangle.
Routine KZPDataManager::ScreenShot(Ref<Camera> renderCam, std::string fileName) {
    co_await EndOfFrame();
    // Makes the picture square: a camera of 512 by 256 captures 512 by 512, and keeps that size.
    renderCam->resolution.y = renderCam->resolution.x;
    if (const std::error_code error = WriteFileSafely(fileName + ".png", EncodePng(renderCam->Capture())))
        Utils::LogError(Name(), fmt::format("cannot write {}.png: {}", fileName, error.message()));
}

ENGINE_COMPONENT(KZPDataManager, Component) {
    ENGINE_FIELDS(mRightFont, m_lblFrameRate);
}

} // namespace prxm2
