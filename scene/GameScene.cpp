#include "scene/GameScene.h"

#include "audio/AudioController.h"
#include "flow/EndScreen.h"
#include "flow/Finale.h"
#include "flow/GameController.h"
#include "flow/GameSounds.h"
#include "flow/HintController.h"
#include "flow/JunctionTutorial.h"
#include "flow/MenuController.h"
#include "flow/MenuFocus.h"
#include "flow/PackButton.h"
#include "flow/QuitOffer.h"
#include "flow/SettingsController.h"
#include "levels/SaveProblemWatch.h"
#include "localization/LanguageManager.h"
#include "platform/AudioChannel.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/ResourceStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "popups/PopupFactory.h"
#include "popups/PopupTemplates.h"
#include "presentation/CameraAspectFitter.h"
#include "presentation/PressableWhen.h"
#include "scene/LanguageListBuilder.h"
#include "scene/MenusBuilder.h"
#include "scene/SceneArt.h"
#include "scene/WorldBuilder.h"
#include "services/HouseAds.h"
#include "services/OpenPP.h"
#include "uikit/UiKit.h"

using namespace platform;

namespace GameScene {

namespace {

void BuildLanguageManager(Scene& scene) {
    auto& manager =
        scene.CreateObject("LanguageManager").AddComponent<Localization::LanguageManager>();
    manager.useDeviceLanguage = true;
    manager.supportedLanguages = Localization::LanguageManager::ShippedLanguages();
}

void BuildAudio(Scene& scene) {
    SceneObject& object = scene.CreateObject("AudioController");
    struct Channel {
        const char* name;
        const char* clip;
        bool loop;
        bool playOnAwake;
        float volume;
    };
    // In channel id order: the click, the turn's pop, the music, the desert wind, the water
    // running, the win chime and the loss. The music plays from the start; the wind waits for a
    // level (GameController), the sounds of play for their moments (GameSounds).
    const Channel channels[] = {{"UiButton", "Audio/click", false, false, 0.8f},
                                {"Pop", "Audio/pop", false, false, 0.9f},
                                {"Background", "Audio/music", true, true, 0.45f},
                                {"Ambient", "Audio/ambient", true, false, 0.35f},
                                {"Water", "Audio/water", true, false, 0.5f},
                                {"Win", "Audio/win", false, false, 0.8f},
                                {"Loss", "Audio/loss", false, false, 0.7f}};
    auto& controller = object.AddComponent<AudioController>();
    for (const Channel& c : channels) {
        auto& channel = scene.CreateObject(c.name, &object).AddComponent<AudioChannel>();
        channel.clip = c.clip;
        channel.loop = c.loop;
        channel.playOnAwake = c.playOnAwake;
        channel.SetVolume(c.volume);
        controller.m_audioSources.emplace_back(&channel);
    }
}

void BuildPlaySounds(Scene& scene, const World& world, const Menus& menus) {
    auto& sounds = scene.CreateObject("GameSounds").AddComponent<GameSounds>();
    sounds.m_board.Reset(world.board);
    sounds.m_gameplay.Reset(world.gameplay);
    sounds.m_menus.Reset(menus.navigation);
}

// Winning the last level of the last pack brings the finale, which offers the daily board.
void BuildFinale(Scene& scene, const World& world, const Menus& menus, PopupFactory& factory) {
    auto& finale = scene.CreateObject("Finale").AddComponent<Finale>();
    finale.m_menus.Reset(menus.navigation);
    finale.m_gameplay.Reset(world.gameplay);
    finale.m_popups.Reset(&factory);
    finale.m_icon =
        SceneArt::Load(scene.GetEngine().GetFacilities().GetResources(), "cactus_happy");
    GameController& game = *menus.game;
    finale.OnDailyChosen.Subscribe(game,
                                   [&game] { game.StartEndless(EndlessBoards::Kind::Daily); });
}

// The junction tutorial shows its tip under the board. The hint asks the level for a move and the
// board's glow for its cell; its button is pressable only while a hint is offered.
void BuildHints(Scene& scene, const World& world, const Menus& menus) {
    const ResourceStore& art = scene.GetEngine().GetFacilities().GetResources();
    auto& hints = scene.CreateObject("Hints").AddComponent<HintController>();
    hints.m_levelController.Reset(world.levels);
    hints.m_menus.Reset(menus.navigation);
    hints.m_glow.Reset(world.hintGlow);
    for (int turns = 1; turns <= 3; ++turns)
        hints.m_glowSprites.push_back(SceneArt::Load(art, "hint_glow_" + std::to_string(turns)));
    menus.hintButton->onClick.Subscribe(hints, [&hints] { hints.ShowHint(); });
    menus.hintButton->Owner().AddComponent<PressableWhen>().condition = [&hints] {
        return hints.Offered();
    };
    auto& tutorial = hints.Owner().AddComponent<JunctionTutorial>();
    tutorial.m_tip.Reset(menus.junctionTip);
    tutorial.m_levelController.Reset(world.levels);
    tutorial.m_menus.Reset(menus.navigation);
}

// Popups sit above the menus; they stop the game's clock while they are up.
PopupFactory& BuildPopups(Scene& scene, const Menus& menus) {
    PopupFactory& factory = PopupTemplates::BuildFactory(scene, 100);
    GameController& game = *menus.game;
    game.m_popupFactory.Reset(&factory);
    factory.OnPopupCreated.Subscribe(game, [&game](Popup&) { game.PopupCreated(); });
    factory.OnPopupDestroyed.Subscribe(game, [&game](Popup&) { game.PopupDestroyed(); });
    for (PackButton* pack : menus.packButtons)
        pack->OnLockedPackTapped.Subscribe(factory, [&factory](int) {
            factory.CreatePopup(PopupInfo(
                PopupType::Message, Localization::LanguageManager::GetShown("pack_locked_title"),
                Localization::LanguageManager::GetShown("pack_locked_message")));
        });
    // Once a run, when progress stops reaching the disk: the player keeps playing, told.
    auto& watch = scene.CreateObject("SaveProblemWatch").AddComponent<SaveProblemWatch>();
    watch.OnSaveProblem.Subscribe(factory, [&factory](PreferenceStore::Notice::Cause cause) {
        using Notice = PreferenceStore::Notice;
        const bool lost = cause == Notice::StartedAfresh;
        factory.CreatePopup(PopupInfo(PopupType::Message,
                                      Localization::LanguageManager::GetShown(
                                          lost ? "progress_lost_title" : "save_problem_title"),
                                      Localization::LanguageManager::GetShown(
                                          lost                        ? "progress_lost_message"
                                          : cause == Notice::DiskFull ? "save_problem_disk_full"
                                                                      : "save_problem_message")));
    });
    menus.quit->m_popupFactory.Reset(&factory);
    SettingsController& settings = *menus.settings;
    menus.resetButton->onClick.Subscribe(factory, [&factory, &settings] {
        using Localization::LanguageManager;
        PopupInfo question(PopupType::Message, LanguageManager::Get("reset_progress_title"),
                           LanguageManager::Get("reset_progress_message"));
        question.onPositiveAction.Subscribe(settings, [&settings] { settings.ResetProgress(); });
        question.positiveButtonText = LanguageManager::Get("reset_progress_confirm");
        factory.CreatePopup(std::move(question));
    });
    menus.helpButton->onClick.Subscribe(factory, [&factory] {
        factory.CreatePopup(PopupInfo(PopupType::MessageTutorial,
                                      Localization::LanguageManager::GetShown("tutorial_title"),
                                      Localization::LanguageManager::GetShown("tutorial_message")));
    });
    return factory;
}

// The privacy policy ships with the game and shows in a popup; its page on the site (in the
// browser) or its installed file (on a desktop) is an extra, and one that cannot open is said
// so, with where the file is.
void BuildServices(const Menus& menus, PopupFactory& factory) {
    using Localization::LanguageManager;
    auto& privacy = menus.privacyButton->Owner().AddComponent<OpenPP>();
    menus.privacyButton->onClick.Subscribe(privacy, [&factory, &privacy] {
        PopupInfo::PopupAction openThePage;
        openThePage.Subscribe(privacy, [&privacy] { privacy.OPP(); });
        PopupInfo policy(PopupType::MessageTutorial, LanguageManager::Get("privacy_policy"),
                         LanguageManager::Get("privacy_message"), std::move(openThePage));
        policy.positiveButtonText = LanguageManager::Get("privacy_online");
        factory.CreatePopup(std::move(policy));
    });
    privacy.OnFileOpenFailed.Subscribe(factory, [&factory](const std::string& file) {
        factory.CreatePopup(PopupInfo(PopupType::Message, LanguageManager::Get("link_failed_title"),
                                      LanguageManager::Get("privacy_file_failed") + "\n" + file));
    });
}

// The house advert counts the wins it waits for, and hands the won screen back to the player
// when it closes over it. The win is counted before the game controller asks for the win's
// advert: this listener comes first, the controller subscribes when it first runs.
void BuildHouseAdverts(Scene& scene, const World& world, const Menus& menus) {
    auto* house = dynamic_cast<HouseAds*>(&scene.GetEngine().GetFacilities().GetAds());
    if (house == nullptr)
        return;
    world.gameplay->OnGameWon.Subscribe(*world.gameplay, [house] { house->CountWin(); });
    GameController& game = *menus.game;
    MenuController& navigation = *menus.navigation;
    house->OnClosed.Subscribe(game, [&game, &navigation] {
        if (navigation.CurrentMenu() == MenuController::MenuID::EndWon)
            if (EndScreen* won = game.m_endScreen.Get())
                won->Replay();
    });
}

// The keyboard's focus ring draws above everything, adverts included: whatever can be pressed
// can be focused. A bright band with a dark edge next to the button, it shows on light and
// dark screens alike.
void BuildKeyboardFocus(Scene& scene, const World& world) {
    SceneObject& canvas = UiKit::MakeCanvas(scene, "FocusCanvas", 20000);
    auto& focus = canvas.AddComponent<MenuFocus>();
    focus.m_board.Reset(world.cursor);
    focus.m_firstChoices = {"NextButton", "RetryButton",    "ResumeButton",
                            "OkButton",   "ContinueButton", "PlayButton"};
    // The main menu: its main buttons, then the round ones beside them from the top, then the
    // small print, and the way out last.
    focus.m_ringOrder = {"PlayButton", "ContinueButton", "EndlessButton", "SettingsButton",
                         "HelpButton", "SoundToggle",    "PrivacyButton", "QuitButton"};
    RectTransform& ring = UiKit::Widget(canvas, "FocusRing", {});
    UiKit::Frame(ring.Owner(), "Outer", 12, {0.24f, 0.16f, 0.10f, 1});
    UiKit::Frame(ring.Owner(), "Inner", 7, {1.0f, 0.82f, 0.25f, 1});
    ring.Owner().SetActive(false);
    focus.m_ring.Reset(&ring);
}

} // namespace

void Register(Engine& engine) {
    engine.GetSceneLoader().SetBuilders({Build});
}

void Build(Scene& scene) {
    BuildLanguageManager(scene);
    BuildAudio(scene);
    const World world = WorldBuilder::Build(scene);
    const Menus menus = MenusBuilder::Build(scene, world);
    BuildPlaySounds(scene, world, menus);
    // Upright, the turned board is framed below the gameplay menu's top strip.
    world.view->hud.Reset(menus.canvas->GetComponent<Canvas>());
    BuildHints(scene, world, menus);
    LanguageListBuilder::Build(scene, menus);
    PopupFactory& factory = BuildPopups(scene, menus);
    BuildServices(menus, factory);
    BuildFinale(scene, world, menus, factory);
    BuildHouseAdverts(scene, world, menus);
    BuildKeyboardFocus(scene, world);
    scene.CreateObject("EventSystem").AddComponent<EventSystem>();
}

} // namespace GameScene
