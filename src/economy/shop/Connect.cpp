#include "economy/shop/InterShop.h"
#include "net/PushHooks.h"

void ConnectShop() {
    // A new day gives back the limited purchases: the shop works out its products again from the top.
    PushHooks::shopLimitsReset.Connect([] {
        if (const Ref<InterShop> shop = UGUIManager::GetOpened<InterShop>())
            shop->UpdateData(true, false);
    });
}
