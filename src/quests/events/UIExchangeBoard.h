#pragma once

#include "engine/Prelude.h"

class Image;
class ScrollView;
class ShopItem;
class Text;
class UIBuyQuantity;

/// The event window's market: the goods of the trade shop, bought with the event's coin through the shop's own cells.
/// Its tab stays after the coin stops dropping, until the event ends.
class UIExchangeBoard : public Component {
public:
    /// `isEvent`: the coin still drops, which chooses the count-down shown.
    void Open(bool isEvent);
    void OnClose();
    /// Closes the quantity popup if it is showing.
    void CloseBuyQuantity();

    void SetTitle();
    /// Builds the cells once for the board's life; afterwards only redraws them.
    void SetTable();
    void UpdateTable();
    /// After a purchase and when the coins change: the exchange's red dot may have changed.
    void UpdateData();

    /// The quantity popup that this board's cells use.
    Ref<UIBuyQuantity> uiBuyQuantity;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Text> _textTitle;
    Ref<Text> _textCoin;
    Ref<Image> _imgCoin;
    Ref<SceneObject> textTimeObj;
    Ref<Text> _textRemainTime;
    Ref<SceneObject> textObj;
    Ref<Text> _textRemainChangeTime;
    Ref<Image> _imgThumbnail;
    Ref<ShopItem> baseShopItem;
    Ref<ScrollView> scrollRect;

    std::map<int32_t, Ref<ShopItem>> dicShopItem;
    bool bSetTable = false;
    int32_t _sendIndex = 0;
    int64_t _coin = 0;

    REFLECT(UIExchangeBoard, Component, OPTIONAL_FIELDS(_imgThumbnail),
            FIELDS(_textTitle, _textCoin, _imgCoin, textTimeObj, _textRemainTime, textObj, _textRemainChangeTime,
                   baseShopItem, scrollRect, uiBuyQuantity),
            OPERATIONS(OnClose));
};
