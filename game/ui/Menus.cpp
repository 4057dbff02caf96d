/*
 * Tracks the open panels and the widget picked in the current one, and turns menu input into
 * moves, presses and back steps. A panel that becomes active enters through OnMenuEnable, which
 * stacks the former panel and has the widget list rebuilt; hub events then go to the selected
 * widget, while Step finds its live neighbours. Back unwinds the stack and, once that is empty,
 * closes the last panel or leaves the results for the main menu. Panels and widgets are held
 * weakly, so an entry can turn null between two uses.
 */
#include "ui/Menus.h"

#include "core/Constants.h"
#include "core/GameEventManager.h"
#include "core/GameServices.h"
#include "input/Inputs.h"
#include "input/KeepFocus.h"
#include "loc/Loc.h"
#include "model/GameStats.h"
#include "services/AnalyticsManager.h"
#include "ui/BackHandler.h"
#include "ui/ClosableMenu.h"
#include "ui/GenericPromptPanel.h"
#include "ui/LoadingScreen.h"
#include "ui/ModalPanelDetails.h"
#include "ui/UIItem.h"

#include "engine/app/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <memory>

namespace doorsworth {

namespace {
// The instance sits in the state of the current GameServices rather than in a plain static, so its
// lifetime follows that state.
std::unique_ptr<Menus>& Slot() {
    struct Held {
        std::unique_ptr<Menus> instance;
    };
    return GameServices::Current().State().Get<Held>().instance;
}

bool Live(const UIItem* item) {
    return item != nullptr && !item->IsDestroying() && item->ActiveAndEnabled();
}
} // namespace

Menus& Menus::Instance() {
    std::unique_ptr<Menus>& slot = Slot();
    if (!slot) {
        slot.reset(new Menus());
    }
    return *slot;
}

void Menus::Touch() {
    Instance();
}

void Menus::ResetInstance() {
    Slot().reset();
}

// The slot is still empty while this runs, so nothing here may call Instance(): it would construct
// another navigator, without end. The menu-open query reads Slot() for the same reason, since
// asking must not create one.
Menus::Menus() {
    auto& hub = GameEventManager::Instance();
    connections_.Add(hub.OnMenuUp.Subscribe(this, &Menus::OnMenuUp));
    connections_.Add(hub.OnMenuDown.Subscribe(this, &Menus::OnMenuDown));
    connections_.Add(hub.OnMenuLeft.Subscribe(this, &Menus::OnMenuLeft));
    connections_.Add(hub.OnMenuRight.Subscribe(this, &Menus::OnMenuRight));
    connections_.Add(hub.OnPressSelectedButton.Subscribe(this, &Menus::OnPressSelectedButton));
    unloadedListener = engine::SceneManager::AddUnloadedListener(
        [this](const engine::Scene& scene) { OnSceneUnloaded(scene); });
    // The gameplay keys keep quiet while a panel has the focus.
    Inputs::SetMenuOpenQuery([] { return Slot() && Slot()->CurrentMenu() != nullptr; });
    MenuNavigator::SetCurrent(this);
}

// The hub connections, the unload listener and the navigator pointer all lead back to this object,
// so each is withdrawn before the members go.
Menus::~Menus() {
    connections_.Clear();
    engine::SceneManager::RemoveListener(unloadedListener);
    Inputs::SetMenuOpenQuery(nullptr);
    if (MenuNavigator::Current() == this) {
        MenuNavigator::SetCurrent(nullptr);
    }
}

// The former panel is stacked at most once. Back relies on that check, because it reactivates a
// panel that is already current and still on the stack.
void Menus::OnMenuEnable(engine::GameObject& menu) {
    if (engine::GameObject* current = currentMenu.Get()) {
        const bool stacked = std::ranges::any_of(
            previousMenus, [current](const auto& entry) { return entry.Get() == current; });
        if (!stacked) {
            previousMenus.emplace_back(current);
        }
    }
    if (engine::EventSystem* events = engine::EventSystem::Current()) {
        events->SetSelectedGameObject(nullptr);
    }
    currentMenu = &menu;
    UpdateSelectableButtonsList();
}

// Step walks the widgets in the order GetComponentsInChildren gives them. Without a current panel
// the list simply ends up empty, which is how Back clears it after closing the last one.
void Menus::UpdateSelectableButtonsList() {
    selectedIndex = 0;
    items.clear();
    if (engine::GameObject* menu = currentMenu.Get()) {
        for (UIItem* item : menu->GetComponentsInChildren<UIItem>()) {
            items.emplace_back(item);
        }
    }
    if (!items.empty() && KeepFocus::Active()) {
        if (UIItem* first = items.front().Get()) {
            SelectItem(*first);
        }
    }
}

void Menus::SelectItem(UIItem& item) {
    item.OnPointerEnter();
    item.StartRoutine(item.SelectAfterOneFrame());
}

// A widget outside the current list leaves the index as it was.
void Menus::SelectMenuItem(UIItem& item) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].Get() == &item) {
            selectedIndex = static_cast<int>(i);
            return;
        }
    }
}

// Adding count before the modulo keeps a step back from going negative: with four widgets and
// index 0, Step(-1) tries (0 - 1 + 4) % 4 = 3. If that widget is not live, the next try is 2.
void Menus::Step(int delta) {
    const int count = static_cast<int>(items.size());
    if (count == 0) {
        return;
    }
    // At most one full turn: the selected widget itself ends the search when nothing else is
    // live (the widgets only ask while they are live themselves).
    int index = std::clamp(selectedIndex, 0, count - 1);
    for (int tries = 0; tries < count; ++tries) {
        index = (index + delta + count) % count;
        if (UIItem* item = items[static_cast<std::size_t>(index)].Get(); Live(item)) {
            selectedIndex = index;
            SelectItem(*item);
            return;
        }
    }
}

void Menus::SelectNextMenuItem() {
    Step(+1);
}

void Menus::SelectPreviousMenuItem() {
    Step(-1);
}

UIItem* Menus::SelectedLiveItem() const {
    if (items.empty() || selectedIndex < 0 || selectedIndex >= static_cast<int>(items.size())) {
        return nullptr;
    }
    UIItem* item = items[static_cast<std::size_t>(selectedIndex)].Get();
    return Live(item) ? item : nullptr;
}

// A direction goes to the widget and not straight to Step, so each kind of widget can give it its
// own meaning. It is dropped when the selected widget is not live.
void Menus::OnMenuUp() {
    if (UIItem* item = SelectedLiveItem()) {
        item->OnMenuUp();
    }
}

void Menus::OnMenuDown() {
    if (UIItem* item = SelectedLiveItem()) {
        item->OnMenuDown();
    }
}

void Menus::OnMenuLeft() {
    if (UIItem* item = SelectedLiveItem()) {
        item->OnMenuLeft();
    }
}

void Menus::OnMenuRight() {
    if (UIItem* item = SelectedLiveItem()) {
        item->OnMenuRight();
    }
}

void Menus::OnPressSelectedButton() {
    if (UIItem* item = SelectedLiveItem()) {
        item->Click();
    }
}

// With nothing stacked, an open panel can still be closed, except the main menu, which is
// recognised by its object name.
bool Menus::CanGoBack() const {
    if (!previousMenus.empty()) {
        return true;
    }
    if (engine::GameObject* menu = currentMenu.Get()) {
        return menu->Name() != MAIN_MENU_PANEL;
    }
    return false;
}

// A BackHandler on a stacked panel counts as well, so a panel opened on top of it keeps the back
// key working.
bool Menus::WantsBackKeyWithoutPlay() const {
    const engine::GameObject* menu = currentMenu.Get();
    if (menu == nullptr) {
        return false;
    }
    if (menu->Name() == RESULTS_MENU_PANEL || menu->GetComponent<BackHandler>() != nullptr) {
        return true;
    }
    return std::ranges::any_of(previousMenus, [](const engine::Weak<engine::GameObject>& below) {
        return below.Get() != nullptr && below.Get()->GetComponent<BackHandler>() != nullptr;
    });
}

// The stack comes first; BackHandler, results and pause are looked at only when no live panel is
// left on it.
void Menus::Back() {
    // A panel destroyed while it waited on the stack has nothing to come back to.
    while (!previousMenus.empty() && previousMenus.back().Get() == nullptr) {
        previousMenus.pop_back();
    }
    if (!previousMenus.empty()) {
        if (engine::GameObject* menu = currentMenu.Get()) {
            menu->SetActive(false);
        }
        engine::GameObject* previous = previousMenus.back().Get();
        currentMenu = previous;
        // Its registration finds it current and stacked: nothing is pushed, its widgets listed.
        previous->SetActive(true);
        // Popped only now: taken off earlier, the panel would be current but not stacked when it
        // registers, and OnMenuEnable would push it again.
        previousMenus.pop_back();
    } else if (engine::GameObject* menu = currentMenu.Get()) {
        // A handler that returns true has dealt with the key: the panel stays open and its widget
        // list and selection are kept.
        if (auto* handler = menu->GetComponent<BackHandler>(); handler && handler->HandleBack()) {
            return;
        }
        if (menu->Name() == RESULTS_MENU_PANEL) {
            // The results stopped the gameplay input; the menus' back key needs it back.
            Inputs::Enabled = true;
            GotoScene(Constants::SceneMainMenu);
            return;
        }
        if (menu->Name() == PAUSE_MENU_PANEL) {
            if (auto* closable = menu->GetComponentInChildren<ClosableMenu>()) {
                closable->Close();
            }
        }
        CloseCurrentMenu();
    }
    UpdateSelectableButtonsList();
}

void Menus::CloseCurrentMenu() {
    if (engine::GameObject* menu = currentMenu.Get()) {
        menu->SetActive(false);
    }
    currentMenu.Reset();
}

void Menus::ShowQuitGamePopup() {
    Loc& loc = Loc::Instance();
    ModalPanelDetails details;
    details.question = loc.Get("QuitQuestion");
    details.button1Details = EventButtonDetails{loc.Get("NoButton"), [] {}};
    details.button2Details = EventButtonDetails{loc.Get("YesButton"), [] { Quit(); }};
    GenericPromptPanel::Ask(details);
}

void Menus::DisplaySuperLevelPopup() {
    Inputs::Enabled = false;
    Loc& loc = Loc::Instance();
    ModalPanelDetails details;
    details.question = loc.Get("SuperLevelUnlockMessage");
    details.button1Details =
        EventButtonDetails{loc.Get("YesButton"), [] { GotoScene(Constants::SceneGame); }};
    GenericPromptPanel::Ask(details);
}

// The name has to be set first, since StartTransition takes none and reads the stored one. Its
// result can be ignored here because a refusal is logged there.
void Menus::GotoScene(const std::string& scene) {
    LoadingScreen::SetNextScene(scene);
    LoadingScreen::StartTransition();
}

void Menus::SaveBeforeQuit() {
    AnalyticsManager::Instance().SaveMoves();
    GameStats& stats = GameStats::Instance();
    stats.RefreshTotalPlayTime();
    stats.ActualizeLongestSession();
}

void Menus::Quit() {
    SaveBeforeQuit();
    engine::Log::Plain("Menus: quit");
    engine::Engine::Quit();
}

// The widget list is not cleared here; SelectedLiveItem turns away entries whose widgets are gone.
void Menus::OnSceneUnloaded(const engine::Scene& scene) {
    if (scene.Name() == Constants::SceneTransition) {
        return;
    }
    currentMenu.Reset();
    previousMenus.clear();
}

} // namespace doorsworth
