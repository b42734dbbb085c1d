#pragma once

#include "ui/panels/InterBase.h"

#include <vector>

class Toggle;
class UIKeeperCardManager;
class UIKeeperCardSummon;
class UIMineCombine;

/// The base's exchange building: the guardian cards, their summon and the soul-stone combine, a tab each. It is made
/// when it loads, with the three hidden.
class InterMineExchange : public InterBase, public IOldLoad {
public:
    /// The open window, or null.
    static Ref<InterMineExchange> Opened();

    /// Loads the base again for its guardian cards, then redraws the card page while it shows and asks the cards' red
    /// dots again, and then runs `then`. For the card windows and the summon result, which change the cards.
    static void ReloadGuardianCards(Callback<> then = {});

    void OnOpen() override;
    const Ref<UIKeeperCardSummon>& GetKeeperCardSummon() const { return uiKeeperCardSummon; }
    const Ref<UIKeeperCardManager>& GetKeeperCardManager() const { return uiKeeperCardManager; }

private:
    void OnCreate() override;

    std::vector<Ref<Toggle>> tabs;
    Ref<UIMineCombine> uiMineCombine;
    Ref<UIKeeperCardSummon> uiKeeperCardSummon;
    Ref<UIKeeperCardManager> uiKeeperCardManager;

    REFLECT(InterMineExchange, InterBase, FIELDS(tabs, uiMineCombine, uiKeeperCardSummon, uiKeeperCardManager));
};
