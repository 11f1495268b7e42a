#pragma once
// The authored home scene with its variant panel, hosted as the home screen will host it: a stand-in
// host opens the panel for a product-set double, wires its close button and its purchase event to
// Hide, deactivates the panel when it has hidden and then brings the house back to the saved
// selection. The settings are the authored ones, with single entries changed where a test asks.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/GameDataManager.h"
#include "foundation/GameSettingsSupport.h"
#include "foundation/GameStatistics.h"
#include "foundation/Helpers.h"
#include "home/HomeHandler.h"
#include "home/HousePart.h"
#include "home/IPaidProduct.h"
#include "level/Vfx.h"
#include "level/VfxFactory.h"
#include "platform/ContentFolder.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/sdk/SdkStandIn.h"
#include "platform/sdk/ZeloKit.h"
#include "screens/SkinButtonBase.h"
#include "screens/SkinElement.h"
#include "screens/SkinElementsHandler.h"
#include "support/AuthoredContentSession.h"
#include "support/SdkFixture.h"
#include "ui/ScreenTestKit.h"

namespace testing_support {

// A product-set button as the panel sees it.
class PaidProductDouble : public IPaidProduct {
public:
    explicit PaidProductDouble(HousePartSetType type) : _type(type) {}
    HousePartSetType HouseType() const override { return _type; }
    bool IsAnyNewProductOfSetWasPurchase() const override { return _bought; }
    void SetIsAnyNewProductOfSetWasPurchase(bool value) override { _bought = value; }

private:
    HousePartSetType _type;
    bool _bought = false;
};

// What the home screen does with the panel.
class VariantPanelHost : public engine::Behaviour {
public:
    void Wire(SkinElementsHandler* handler) {
        panel = handler;
        _close = handler->CloseButton()->onClick.Subscribe([this] { Close(); });
        _bought = handler->OnSomeSkinWasPurchased.Subscribe([this](bool) {
            ++purchases;
            Close();
        });
        handler->SetBonusMoneyButtonEnabled(GameStatistics::Instance().HomeFirstProductWasBought());
    }
    void Open(std::shared_ptr<IPaidProduct> product) {
        panel->gameObject()->SetActive(true);
        panel->Initialize(std::move(product));
    }
    void Close() {
        ++closes;
        engine::Ref<SkinElementsHandler> handler = panel;
        panel->Hide([this, handler] {
            ++hidden;
            if (handler) handler->gameObject()->SetActive(false);
            if (HomeHandler* home = HomeHandler::Instance()) home->HousePartsHandler().UpdateProducts();
        });
    }

    engine::Ref<SkinElementsHandler> panel;
    int closes = 0, hidden = 0, purchases = 0;

private:
    engine::Subscription _close, _bought;
};

class VariantPanelFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    VariantPanelFixture() {
        engine::Random::InitState(5);
        Helpers::Random().Seed(5);
    }

    // The authored settings with each (from, to) text replaced once, e.g. to make a variant free; before
    // anything reads the saved progress.
    void UseSettings(const std::vector<std::pair<std::string, std::string>>& changes) {
        std::string text = engine::ContentFolder::ReadAsset("settings", "GameSettings").value_or("{}");
        for (const auto& [from, to] : changes) {
            const std::size_t at = text.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            text.replace(at, from.size(), to);
        }
        content.UseSettings(SettingsFrom(text));
    }
    static std::pair<std::string, std::string> Currency(const std::string& id, int price,
                                                        const std::string& to) {
        const std::string entry =
            "{\"_id\": \"" + id + "\", \"_price\": " + std::to_string(price) + ", \"_currencyType\": ";
        return {entry + "\"Bucks\"", entry + "\"" + to + "\""};
    }

    void StartSdk(const std::string& remoteConfig = {}) {
        if (!remoteConfig.empty()) engine::SdkStandIn::SetRemoteConfigText(remoteConfig);
        engine::ZeloKit::init(testing_support::SdkFixture::KeysOfTheRightShape());
        for (int i = 0; i < 10 && !engine::ZeloKit::isInitialized(); ++i) game.Tick(kFrame);
        ASSERT_TRUE(engine::ZeloKit::isInitialized());
        engine::SdkStandIn::ClearTrackedCalls();
    }

    // The main scene's parts the panel talks to (the HUD, the effect pool), then the home scene.
    void LoadHome() {
        main.Load();
        auto* factory = engine::GameObject::Create("VfxFactory")->AddComponent<VfxFactory>();
        puffs = factory->transform();
        engine::GameObject* puff = game.BuildPrefab([] {
            auto* vfx = engine::GameObject::Create("Puff")->AddComponent<Vfx>();
            vfx->_lifetime = -1;
            return vfx->gameObject();
        });
        factory->SetTemplates({puff->GetComponent<Vfx>()});
        ASSERT_TRUE(engine::SceneManager::LoadScene("HomeScreen").IsValid());
        Seconds(kFrame);
        panel = engine::FindObjectOfType<SkinElementsHandler>(true);
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->gameObject()->activeSelf()) << "the panel waits closed";
        host = engine::GameObject::Create("Host")->AddComponent<VariantPanelHost>();
        host->Wire(panel);
    }
    std::shared_ptr<PaidProductDouble> Open(HousePartSetType set) {
        auto product = std::make_shared<PaidProductDouble>(set);
        host->Open(product);
        return product;
    }
    void Seconds(float seconds) {
        for (float t = 0; t < seconds - kFrame / 2; t += kFrame) game.Tick(kFrame);
    }

    SkinElement* Cell(const std::string& id) const {
        for (const auto& cell : panel->SkinElements())
            if (cell && cell->Descriptor().Id() == id) return cell.get();
        ADD_FAILURE() << "no cell for " << id;
        return nullptr;
    }
    static void Tap(SkinElement* cell) { cell->_button->onClick.Raise(); }
    static void Press(SkinElement* cell) {
        ASSERT_NE(cell->SkinButton(), nullptr);
        cell->SkinButton()->Button()->onClick.Raise();
    }
    // The live action buttons in the cell's placeholder.
    static std::vector<SkinButtonBase*> Buttons(SkinElement* cell) {
        std::vector<SkinButtonBase*> buttons;
        engine::Transform* placeholder = cell->_skinButtonPlaceholder.get();
        for (int i = 0; i < placeholder->childCount(); ++i) {
            if (auto* button = placeholder->GetChild(i)->gameObject()->GetComponent<SkinButtonBase>())
                buttons.push_back(button);
        }
        return buttons;
    }
    static bool Shown(const std::string& id) {
        for (HousePart* part : engine::FindObjectsOfType<HousePart>(true))
            if (part->Id() == id) return part->gameObject()->activeSelf();
        ADD_FAILURE() << "no part " << id;
        return false;
    }
    int Puffs() const { return puffs ? puffs->childCount() : 0; }
    // The saved progress as a new run of the game reads it.
    static GameStatistics& Reloaded() {
        GameDataManager::ResetInstance();
        return GameStatistics::Instance();
    }
    static void PayAndSelect(const std::string& id) {
        GameStatistics::Instance().ProductWasPaid(id, "home", std::nullopt, false);
        GameStatistics::Instance().ProductWasSelected(id);
    }

    AuthoredContentSession content;
    engine::Engine& game = content.Game();
    MainScene main;
    SkinElementsHandler* panel = nullptr;
    VariantPanelHost* host = nullptr;
    engine::Transform* puffs = nullptr;
};

}  // namespace testing_support
